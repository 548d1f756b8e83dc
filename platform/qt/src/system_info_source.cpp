#include "platform/qt/system_info_source.h"

#include <sys/sysinfo.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <sstream>
#include <thread>

#include "platform/qt/print_module.h"

namespace platform::qt {

namespace {

std::string ReadText(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// MemAvailable counts the cache the kernel would give back; sysinfo(2) has no such
// figure, so it comes from /proc/meminfo. Nothing on kernels before 3.14.
std::optional<std::uint64_t> AvailableMemoryBytes() {
  std::istringstream in(ReadText("/proc/meminfo"));
  in.imbue(std::locale::classic());  // the kernel's plain digits, whatever locale the program set
  for (std::string key; in >> key;) {
    std::uint64_t kb = 0;
    in >> kb;
    if (key == "MemAvailable:") return kb * 1024;
    in.ignore(1 << 10, '\n');
  }
  return std::nullopt;
}

void AddFileSystems(MachineFacts& facts) {
  const QString paths[] = {QStringLiteral("/"), QDir::homePath(),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
  QStringList seen;
  for (const QString& path : paths) {
    if (path.isEmpty()) continue;
    const QStorageInfo storage(path);
    // Home and documents usually lie on the root's file system; each mount is shown once.
    if (!storage.isValid() || !storage.isReady() || seen.contains(storage.rootPath())) continue;
    seen << storage.rootPath();
    facts.fileSystems.push_back({storage.rootPath().toStdString(), static_cast<std::uint64_t>(storage.bytesAvailable()),
                                 static_cast<std::uint64_t>(storage.bytesTotal())});
  }
}

}  // namespace

MachineFacts SystemInfoSource::Collect() const {
  MachineFacts facts;
  // Qt has no call for the processor's name or its FPU flag.
  const CpuInfoFacts cpu = CpuInfoOf(ReadText("/proc/cpuinfo"));
  facts.processorModel = cpu.modelName;
  facts.floatingPointUnit = cpu.floatingPointUnit;
  facts.architecture = QSysInfo::currentCpuArchitecture().toStdString();
  facts.coreCount = static_cast<int>(std::thread::hardware_concurrency());
  facts.kernelRelease = QSysInfo::kernelVersion().toStdString();
  facts.distribution = QSysInfo::prettyProductName().toStdString();

  facts.sessionType = Env("XDG_SESSION_TYPE");
  if (facts.sessionType.empty() && qGuiApp) facts.sessionType = QGuiApplication::platformName().toStdString();
  facts.desktopName = Env("XDG_CURRENT_DESKTOP");
  if (facts.desktopName.empty()) facts.desktopName = Env("DESKTOP_SESSION");

  struct sysinfo info {};
  if (sysinfo(&info) == 0) {
    const std::uint64_t unit = info.mem_unit;
    facts.uptimeSeconds = info.uptime;
    MemoryFacts m;
    m.ramTotalBytes = info.totalram * unit;
    m.ramFreeBytes = AvailableMemoryBytes().value_or((info.freeram + info.bufferram) * unit);
    m.swapTotalBytes = info.totalswap * unit;
    m.swapFreeBytes = info.freeswap * unit;
    facts.memory = m;
  }

  AddFileSystems(facts);

  if (const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr) {
    // Device pixels: a scaled desktop reports its logical size.
    const double ratio = screen->devicePixelRatio();
    facts.screen = ScreenFacts{static_cast<int>(std::lround(screen->size().width() * ratio)),
                               static_cast<int>(std::lround(screen->size().height() * ratio)), screen->depth()};
  }

  // From the print module; without it the slot says none.
  if (const PrintModule* module = LoadPrintModule()) module->defaultPrinterName(&facts.defaultPrinter);
  return facts;
}

}  // namespace platform::qt
