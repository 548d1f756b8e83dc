#include "dialogs/system_info.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "almanac/astro_data.h"
#include "resources/translate.h"

namespace dialogs {

namespace {

using platform::ControlKind;

// The slots' texts are in the user's language; a missing fact reads the same everywhere.
std::string Unknown() { return resources::Tr("Unknown"); }
std::string NotAvailable() { return resources::Tr("N/A"); }

// A count in its pattern for one or for more ("%1 day", "%1 days"), translated whole.
std::string Count(std::int64_t n, const char* one, const char* many) {
  return resources::Fill(resources::Tr(n == 1 ? one : many), {std::to_string(n)});
}

// round(part / whole × 100); 0 for an empty whole.
int SharePercent(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return 0;
  return static_cast<int>(std::llround(100.0 * static_cast<double>(part) / static_cast<double>(whole)));
}

std::string WithShare(std::uint64_t bytes, int percent) {
  return resources::Fill(resources::Tr("%1 (%2%%)"), {SizeText(bytes), std::to_string(percent)});
}

std::string ProcessorText(const platform::MachineFacts& f) {
  const std::string text = !f.processorModel.empty() ? f.processorModel
                           : !f.architecture.empty()  ? f.architecture
                                                      : Unknown();
  if (f.coreCount <= 0) return text;
  return resources::Fill(resources::Tr(f.coreCount == 1 ? TR_NOOP("%1 (%2 core)") : TR_NOOP("%1 (%2 cores)")),
                         {text, std::to_string(f.coreCount)});
}

std::string FpuText(const std::optional<bool>& fpu) {
  if (!fpu) return Unknown();
  return *fpu ? resources::Tr("Installed") : resources::Tr("Not Installed");
}

std::string DisplayServerText(const std::string& session) {
  if (session.empty()) return Unknown();
  std::string lower;
  for (const char c : session) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // Qt's platform names stand in when the session does not say ("xcb" is X11).
  if (lower == "x11" || lower == "xcb") return "X11";
  if (lower == "wayland") return "Wayland";
  if (lower == "tty") return resources::Tr("Console");
  return session;
}

std::string DesktopText(const std::string& desktop) {
  if (desktop.empty()) return Unknown();
  // XDG_CURRENT_DESKTOP lists the desktop and what it derives from, colon-separated.
  std::string text;
  for (const char c : desktop) text += c == ':' ? std::string(", ") : std::string(1, c);
  return text;
}

std::string FileSystemText(const platform::FileSystemFacts& fs) {
  return "[" + fs.mountPoint + "] " + WithShare(fs.freeBytes, SharePercent(fs.freeBytes, fs.totalBytes));
}

std::string ScreenText(const std::optional<platform::ScreenFacts>& s) {
  if (!s) return NotAvailable();
  return resources::Fill(resources::Tr("%1 x %2, %3-bit colour"),
                         {std::to_string(s->width), std::to_string(s->height), std::to_string(s->depthBits)});
}

void FillMemory(const std::optional<platform::MemoryFacts>& memory, SystemInfoSlots& slot) {
  if (!memory) {
    for (const int k : {5, 9, 10, 11, 12, 13, 14, 15, 16}) slot[k] = NotAvailable();
    return;
  }
  const platform::MemoryFacts& m = *memory;
  // Free figures above their totals would make negative used ones.
  const std::uint64_t ramFree = std::min(m.ramFreeBytes, m.ramTotalBytes);
  const std::uint64_t swapFree = std::min(m.swapFreeBytes, m.swapTotalBytes);
  const std::uint64_t ramUsed = m.ramTotalBytes - ramFree, swapUsed = m.swapTotalBytes - swapFree;
  const std::uint64_t total = m.ramTotalBytes + m.swapTotalBytes, used = ramUsed + swapUsed;

  // Each group's free share is 100 minus its used share, so the two add up to 100.
  const int p = SharePercent(used, total);
  slot[9] = SizeText(total);
  slot[10] = WithShare(used, p);
  slot[5] = WithShare(total - used, total == 0 ? 0 : 100 - p);

  const int q = SharePercent(ramUsed, m.ramTotalBytes);
  slot[11] = SizeText(m.ramTotalBytes);
  slot[13] = WithShare(ramUsed, q);
  slot[15] = WithShare(ramFree, m.ramTotalBytes == 0 ? 0 : 100 - q);

  // Without swap both shares are 0.
  const int r = SharePercent(swapUsed, m.swapTotalBytes);
  slot[12] = SizeText(m.swapTotalBytes);
  slot[14] = WithShare(swapUsed, r);
  slot[16] = WithShare(swapFree, m.swapTotalBytes == 0 ? 0 : 100 - r);
}

}  // namespace

std::string SizeText(std::uint64_t bytes) {
  const std::uint64_t kb = bytes / 1024;
  if (kb < 1000) return resources::Fill(resources::Tr("%1 KB"), {std::to_string(kb)});
  // Hundredths of the unit, rounded once, so the unit matches the digits shown.
  std::uint64_t hundredths = (kb + 5) / 10;  // of MB (1000 KB)
  // The pattern holds the unit and the decimal mark of the user's language.
  const char* pattern = TR_NOOP("%1.%2 MB");
  if (hundredths >= 100000) {
    hundredths = (kb + 5000) / 10000;  // of GB (1,000,000 KB)
    pattern = TR_NOOP("%1.%2 GB");
  }
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, "%02llu", static_cast<unsigned long long>(hundredths % 100));
  return resources::Fill(resources::Tr(pattern), {std::to_string(hundredths / 100), fraction});
}

std::string UptimeText(std::int64_t seconds) {
  const std::int64_t minutes = seconds > 0 ? seconds / 60 : 0;
  const std::int64_t days = minutes / 1440, hours = minutes / 60 % 24, rest = minutes % 60;
  std::string text;
  if (days > 0) text = Count(days, TR_NOOP("%1 day"), TR_NOOP("%1 days")) + " ";
  if (days > 0 || hours > 0) text += Count(hours, TR_NOOP("%1 hr"), TR_NOOP("%1 hrs")) + " ";
  return text + Count(rest, TR_NOOP("%1 min"), TR_NOOP("%1 mins"));
}

SystemInfoSlots FillSystemInfo(const platform::MachineFacts& f) {
  SystemInfoSlots slot;
  slot[0] = ProcessorText(f);
  slot[1] = f.kernelRelease.empty() ? Unknown() : f.kernelRelease;
  slot[2] = FpuText(f.floatingPointUnit);
  slot[3] = f.distribution.empty() ? Unknown() : f.distribution;
  slot[4] = DisplayServerText(f.sessionType);
  slot[7] = DesktopText(f.desktopName);
  slot[8] = f.uptimeSeconds ? UptimeText(*f.uptimeSeconds) : Unknown();
  FillMemory(f.memory, slot);
  // The rows name their mount points: rows beyond the disks stay empty, and one "N/A"
  // says that no disk could be read at all.
  static constexpr int kFileSystemSlots[] = {17, 18, 6};
  for (size_t i = 0; i < 3; ++i)
    slot[kFileSystemSlots[i]] = i < f.fileSystems.size() ? FileSystemText(f.fileSystems[i])
                                : i == 0                 ? NotAvailable()
                                                         : "";
  slot[19] = ScreenText(f.screen);
  slot[20] = f.defaultPrinter.empty() ? resources::TrC("printer", "none") : f.defaultPrinter;
  for (std::string& s : slot) s = almanac::CutCharacters(s, kSystemInfoSlotCharacters);
  return slot;
}

const platform::DialogTemplate& SystemInfoTemplate() {
  static const platform::DialogTemplate t = [] {
    // Values in Qt's default 9-point sans take about 7 px a character: the processor and
    // the file systems get the whole width, the distribution and the printer about 40
    // characters, the session and the screen about 25.
    constexpr int kWidth = 720, kLine = 22;
    constexpr int kLeft = 10, kRight = kWidth - 10, kSplit = 410, kVideoSplit = 290;
    platform::DialogTemplate d{"SYSTEM_INFO", TR_NOOP("System Info"), kWidth, 0, {}};
    auto add = [&d](platform::ControlSpec c) { d.controls.push_back(std::move(c)); };
    // A group box from left to right at top with its rows of label and value (a label
    // of "" gives the value the row's whole width); returns the box's bottom.
    struct Row {
      const char* label;
      int id;
    };
    auto group = [&](const char* caption, int left, int right, int top, int labelWidth,
                     std::initializer_list<Row> rows) {
      add({0, ControlKind::GroupBox, caption, {left, top, right, top + 26 + kLine * static_cast<int>(rows.size())}});
      int y = top + 20;
      for (const Row& r : rows) {
        const int valueLeft = r.label[0] ? left + 10 + labelWidth : left + 10;
        if (r.label[0]) add({0, ControlKind::Static, r.label, {left + 10, y, valueLeft - 4, y + kLine}});
        add({r.id, ControlKind::Static, "", {valueLeft, y, right - 8, y + kLine}, 80});
        y += kLine;
      }
      return top + 26 + kLine * static_cast<int>(rows.size());
    };
    int y = group(TR_NOOP("Hardware Configuration"), kLeft, kRight, 8, 140,
                  {{TR_NOOP("Central Processor:"), 700}, {TR_NOOP("Math Co-processor:"), 701}}) + 8;
    group(TR_NOOP("Operating Systems"), kLeft, kSplit, y, 110, {{TR_NOOP("Kernel Version:"), 702}, {TR_NOOP("Distribution:"), 703}});
    y = group(TR_NOOP("Desktop Session"), kSplit + 10, kRight, y, 100,
              {{TR_NOOP("Display Server:"), 704}, {TR_NOOP("Desktop:"), 709}, {TR_NOOP("Uptime:"), 705}}) + 8;
    // The file systems name their mount points in their values.
    y = group(TR_NOOP("Hard Drive Space"), kLeft, kRight, y, 0, {{"", 718}, {"", 719}, {"", 707}}) + 8;
    group(TR_NOOP("Video Card"), kLeft, kVideoSplit, y, 0, {{"", 720}});
    y = group(TR_NOOP("Printer"), kVideoSplit + 10, kRight, y, 0, {{"", 721}}) + 8;
    constexpr int kThird = (kWidth - 40) / 3;
    const char* const kMemoryGroups[] = {TR_NOOP("Memory and Swap"), TR_NOOP("Physical RAM"), TR_NOOP("Virtual RAM")};
    constexpr int kMemoryIds[3][3] = {{710, 711, 708}, {712, 714, 716}, {713, 715, 717}};  // total, used, free
    int bottom = y;
    for (int g = 0; g < 3; ++g) {
      const int left = kLeft + g * (kThird + 10);
      bottom = group(kMemoryGroups[g], left, left + kThird, y, 48,
                     {{TR_NOOP("Total:"), kMemoryIds[g][0]}, {TR_NOOP("Used:"), kMemoryIds[g][1]}, {TR_NOOP("Free:"), kMemoryIds[g][2]}});
    }
    y = bottom + 12;
    // OK and Help centred; the hidden Cancel, which Escape reports, sits at the right.
    const int x0 = (kWidth - (2 * 90 + 20)) / 2;
    add({kSystemInfoOk, ControlKind::DefaultButton, TR_NOOP("OK"), {x0, y, x0 + 90, y + 30}});
    add({kSystemInfoHelp, ControlKind::Button, TR_NOOP("Help"), {x0 + 110, y, x0 + 200, y + 30}});
    add({kSystemInfoCancel, ControlKind::Button, TR_NOOP("Cancel"), {kRight - 90, y, kRight, y + 30}});
    d.height = y + 30 + 12;
    return d;
  }();
  return t;
}

void ShowSystemInfo(platform::DialogView& view, const SystemInfoSlots& texts) {
  for (size_t k = 0; k < texts.size(); ++k) view.SetText(kSystemInfoControls[k], texts[k]);
  view.Show(kSystemInfoCancel, false);
}

}  // namespace dialogs
