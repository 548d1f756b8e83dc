#pragma once
// The facts about the machine that the system information dialog shows, collected in
// one go by a source: the real one reads the running system, tests pass their own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One mounted file system, as the user may write to it.
struct FileSystemFacts {
  std::string mountPoint;       // "/", "/home"
  std::uint64_t freeBytes = 0;  // available to the user (reserved blocks not counted)
  std::uint64_t totalBytes = 0;
};

// Memory figures in bytes.
struct MemoryFacts {
  std::uint64_t ramTotalBytes = 0;
  std::uint64_t ramFreeBytes = 0;  // what programs can still get (cache included), not just unused pages
  std::uint64_t swapTotalBytes = 0;  // 0: no swap
  std::uint64_t swapFreeBytes = 0;
};

// The primary screen in device pixels.
struct ScreenFacts {
  int width = 0, height = 0;
  int depthBits = 0;  // colour depth per pixel
};

struct MachineFacts {
  std::string processorModel;  // "AMD EPYC"; "" when the system does not name it
  std::string architecture;    // "x86_64", "arm64"; stands in for an unnamed model
  int coreCount = 0;           // logical processors; 0 unknown
  std::optional<bool> floatingPointUnit;  // nothing when the system does not say
  std::string kernelRelease;   // "6.1.0-18-amd64"
  std::string distribution;    // the os-release pretty name, "Debian GNU/Linux 12 (bookworm)"
  std::string sessionType;     // "x11", "wayland", "tty" or a Qt platform name; "" unknown
  std::string desktopName;     // XDG_CURRENT_DESKTOP form: "GNOME", "ubuntu:GNOME"; "" unknown
  std::optional<std::int64_t> uptimeSeconds;
  std::optional<MemoryFacts> memory;
  std::vector<FileSystemFacts> fileSystems;  // up to three, distinct mounts: root, home, documents
  std::optional<ScreenFacts> screen;         // nothing without a screen
  std::string defaultPrinter;                // "" when none is set up
};

// Collects all the facts at once, just before they are shown.
class MachineFactsSource {
 public:
  virtual ~MachineFactsSource() = default;
  virtual MachineFacts Collect() const = 0;
};

// From the text of /proc/cpuinfo: the first "model name" (nothing on processors that
// give none, such as most ARM ones) and the floating-point unit: the x86 "fpu" flag or
// an ARM "fp"/"vfp…" feature; nothing when the text has no flags or features line.
struct CpuInfoFacts {
  std::string modelName;
  std::optional<bool> floatingPointUnit;
};
CpuInfoFacts CpuInfoOf(const std::string& cpuinfo);

}  // namespace platform
