// The system information dialog: slots from the machine's facts, their units, the
// template and the slots in their controls; and the /proc/cpuinfo reading.

#include "dialogs/system_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/fake/scripted_dialog.h"
#include "platform/machine_facts.h"

namespace {

using platform::ControlKind;
using platform::MachineFacts;

constexpr std::uint64_t kKiB = 1024, kGiB = kKiB * kKiB * kKiB;

// A source with known facts, as the dialog's caller would pass the real one.
class FakeSource final : public platform::MachineFactsSource {
 public:
  explicit FakeSource(MachineFacts facts) : m_facts(std::move(facts)) {}
  MachineFacts Collect() const override { return m_facts; }

 private:
  MachineFacts m_facts;
};

MachineFacts KnownMachine() {
  MachineFacts f;
  f.processorModel = "AMD EPYC 7763 64-Core Processor";
  f.architecture = "x86_64";
  f.coreCount = 16;
  f.floatingPointUnit = true;
  f.kernelRelease = "6.1.0-18-amd64";
  f.distribution = "Debian GNU/Linux 12 (bookworm)";
  f.sessionType = "wayland";
  f.desktopName = "ubuntu:GNOME";
  f.uptimeSeconds = 3 * 86400 + 4 * 3600 + 5 * 60 + 59;
  f.memory = platform::MemoryFacts{16 * kGiB, 4 * kGiB, 2 * kGiB, 3 * kGiB / 2};
  f.fileSystems = {{"/", 2500000 * kKiB, 10000000 * kKiB},
                   {"/home", 512 * kKiB, 1000000 * kKiB},
                   {"/media/data", 999999 * kKiB, 1999998 * kKiB}};
  f.screen = platform::ScreenFacts{2560, 1440, 24};
  f.defaultPrinter = "Office_LaserJet";
  return f;
}

TEST(FillSystemInfo, EverySlotOfAKnownMachine) {
  const FakeSource source(KnownMachine());
  const dialogs::SystemInfoSlots slots = dialogs::FillSystemInfo(source.Collect());
  // Sizes by hand: 16 GiB = 16,777,216 KB -> 16.78 GB; RAM used 12 GiB of 16 (75%);
  // swap used 0.5 GiB = 524,288 KB -> 524.29 MB of 2 GiB (25%); together 12.5 of 18 GiB
  // used, round(69.4) = 69%.
  const dialogs::SystemInfoSlots expected = {
      "AMD EPYC 7763 64-Core Processor (16 cores)",  // 0 processor
      "6.1.0-18-amd64",                              // 1 kernel
      "Installed",                                   // 2 FPU
      "Debian GNU/Linux 12 (bookworm)",              // 3 distribution
      "Wayland",                                     // 4 display server
      "5.77 GB (31%)",                               // 5 RAM and swap free
      "[/media/data] 1.00 GB (50%)",                 // 6 third file system
      "ubuntu, GNOME",                               // 7 desktop
      "3 days 4 hrs 5 mins",                         // 8 uptime
      "18.87 GB",                                    // 9 RAM and swap total
      "13.11 GB (69%)",                              // 10 RAM and swap used
      "16.78 GB",                                    // 11 RAM total
      "2.10 GB",                                     // 12 swap total
      "12.58 GB (75%)",                              // 13 RAM used
      "524.29 MB (25%)",                             // 14 swap used
      "4.19 GB (25%)",                               // 15 RAM free
      "1.57 GB (75%)",                               // 16 swap free
      "[/] 2.50 GB (25%)",                           // 17 first file system
      "[/home] 512 KB (0%)",                         // 18 second file system
      "2560 x 1440, 24-bit colour",                  // 19 screen
      "Office_LaserJet",                             // 20 printer
  };
  for (int k = 0; k < dialogs::kSystemInfoSlotCount; ++k) EXPECT_EQ(slots[k], expected[k]) << "slot " << k;
}

TEST(FillSystemInfo, MissingAndUnusualFacts) {
  struct Row {
    const char* note;
    std::function<void(MachineFacts&)> change;
    std::map<int, std::string> expected;  // slot -> its whole text
  };
  std::string accents80, accents90;  // two bytes a character
  for (int i = 0; i < 90; ++i) (i < 80 ? accents80 : accents90) += "\xC3\xA9";
  accents90 = accents80 + accents90;
  const Row rows[] = {
      {"documents on home's mount: two file systems, the third row empty rather than an unlabeled N/A",
       [](MachineFacts& f) { f.fileSystems.resize(2); },
       {{17, "[/] 2.50 GB (25%)"}, {18, "[/home] 512 KB (0%)"}, {6, ""}}},
      {"one file system: the two rows under it empty",
       [](MachineFacts& f) { f.fileSystems.resize(1); },
       {{17, "[/] 2.50 GB (25%)"}, {18, ""}, {6, ""}}},
      {"no printer and no screen",
       [](MachineFacts& f) {
         f.defaultPrinter.clear();
         f.screen.reset();
       },
       {{20, "none"}, {19, "N/A"}}},
      {"no swap: swap shares are 0, the totals are RAM's",
       [](MachineFacts& f) { f.memory->swapTotalBytes = f.memory->swapFreeBytes = 0; },
       {{12, "0 KB"}, {14, "0 KB (0%)"}, {16, "0 KB (0%)"}, {9, "16.78 GB"}, {10, "12.58 GB (75%)"},
        {5, "4.19 GB (25%)"}}},
      {"free above total counts as all free",
       [](MachineFacts& f) { f.memory->ramFreeBytes = 20 * kGiB; },
       {{13, "0 KB (0%)"}, {15, "16.78 GB (100%)"}}},
      {"architecture for an unnamed model, one core, no FPU",
       [](MachineFacts& f) {
         f.processorModel.clear();
         f.architecture = "arm64";
         f.coreCount = 1;
         f.floatingPointUnit = false;
       },
       {{0, "arm64 (1 core)"}, {2, "Not Installed"}}},
      {"Qt's X11 platform name", [](MachineFacts& f) { f.sessionType = "xcb"; }, {{4, "X11"}}},
      {"text console", [](MachineFacts& f) { f.sessionType = "tty"; }, {{4, "Console"}}},
      {"other platforms by their own name", [](MachineFacts& f) { f.sessionType = "offscreen"; }, {{4, "offscreen"}}},
      {"a long printer name is cut at 80 characters",
       [](MachineFacts& f) { f.defaultPrinter = std::string(100, 'P'); },
       {{20, std::string(80, 'P')}}},
      {"cut by characters, not bytes", [&](MachineFacts& f) { f.defaultPrinter = accents90; }, {{20, accents80}}},
      {"nothing known",
       [](MachineFacts& f) { f = MachineFacts{}; },
       {{0, "Unknown"}, {1, "Unknown"}, {2, "Unknown"},  {3, "Unknown"}, {4, "Unknown"},  {7, "Unknown"},
        {8, "Unknown"}, {5, "N/A"},     {9, "N/A"},      {10, "N/A"},    {11, "N/A"},      {12, "N/A"},
        {13, "N/A"},    {14, "N/A"},    {15, "N/A"},     {16, "N/A"},    {17, "N/A"},      {18, ""},
        {6, ""},        {19, "N/A"},    {20, "none"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    MachineFacts facts = KnownMachine();
    row.change(facts);
    const auto slots = dialogs::FillSystemInfo(FakeSource(facts).Collect());
    for (const auto& [slot, text] : row.expected) EXPECT_EQ(slots[slot], text) << "slot " << slot;
  }
}

TEST(SizeText, UnitBoundaries) {
  struct Row {
    const char* note;
    std::uint64_t bytes;
    const char* expected;
  };
  const Row rows[] = {
      {"nothing", 0, "0 KB"},
      {"under a KB drops to 0", 1023, "0 KB"},
      {"one KB", 1024, "1 KB"},
      {"512 KB stays in KB", 512 * kKiB, "512 KB"},
      {"last whole KB figure", 999 * kKiB, "999 KB"},
      {"1000 KB is the first MB", 1000 * kKiB, "1.00 MB"},
      {"hundredth rounded down", 1004 * kKiB, "1.00 MB"},
      {"hundredth rounded up", 1005 * kKiB, "1.01 MB"},
      {"last MB figure", 999994 * kKiB, "999.99 MB"},
      {"rounds into GB, not 1000.00 MB", 999995 * kKiB, "1.00 GB"},
      {"2,500,000 KB", 2500000 * kKiB, "2.50 GB"},
      {"beyond a thousand GB stays GB", 3500000000ULL * kKiB, "3500.00 GB"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(dialogs::SizeText(row.bytes), row.expected);
  }
}

TEST(UptimeText, MinutesHoursDays) {
  struct Row {
    const char* note;
    std::int64_t seconds;
    const char* expected;
  };
  const Row rows[] = {
      {"just started", 0, "0 mins"},
      {"under a minute", 59, "0 mins"},
      {"a clock step back", -5, "0 mins"},
      {"one minute", 60, "1 min"},
      {"59 minutes: no hour part", 59 * 60, "59 mins"},
      {"61 minutes", 61 * 60 + 30, "1 hr 1 min"},
      {"whole hours", 2 * 3600, "2 hrs 0 mins"},
      {"last minute of the first day", 86399, "23 hrs 59 mins"},
      {"one day", 86400, "1 day 0 hrs 0 mins"},
      {"over days", 3 * 86400 + 4 * 3600 + 5 * 60, "3 days 4 hrs 5 mins"},
      {"a year", 365LL * 86400 + 3600 + 120, "365 days 1 hr 2 mins"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(dialogs::UptimeText(row.seconds), row.expected);
  }
}

const platform::ControlSpec* Find(const platform::DialogTemplate& t, int id) {
  for (const auto& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

TEST(SystemInfoTemplate, SlotsInTheirGroupsWithLabels) {
  const auto& t = dialogs::SystemInfoTemplate();
  EXPECT_EQ(t.name, "SYSTEM_INFO");
  EXPECT_EQ(t.caption, "System Info");
  std::map<std::string, platform::Rect> groups;
  std::vector<std::string> captions;
  for (const auto& c : t.controls) {
    EXPECT_EQ(c.text.find("Windows"), std::string::npos) << c.text;
    EXPECT_TRUE(c.place.left >= 0 && c.place.right <= t.width && c.place.bottom <= t.height) << c.id << c.text;
    if (c.kind == ControlKind::GroupBox) {
      groups[c.text] = c.place;
      captions.push_back(c.text);
    }
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Hardware Configuration", "Operating Systems", "Desktop Session",
                                                "Hard Drive Space", "Video Card", "Printer", "Memory and Swap",
                                                "Physical RAM", "Virtual RAM"}));
  struct Row {
    int id;
    const char* group;
    const char* label;  // "" when the value names itself
  };
  const Row rows[] = {
      {700, "Hardware Configuration", "Central Processor:"}, {701, "Hardware Configuration", "Math Co-processor:"},
      {702, "Operating Systems", "Kernel Version:"},         {703, "Operating Systems", "Distribution:"},
      {704, "Desktop Session", "Display Server:"},           {709, "Desktop Session", "Desktop:"},
      {705, "Desktop Session", "Uptime:"},                   {718, "Hard Drive Space", ""},
      {719, "Hard Drive Space", ""},                         {707, "Hard Drive Space", ""},
      {720, "Video Card", ""},                               {721, "Printer", ""},
      {710, "Memory and Swap", "Total:"},                    {711, "Memory and Swap", "Used:"},
      {708, "Memory and Swap", "Free:"},                     {712, "Physical RAM", "Total:"},
      {714, "Physical RAM", "Used:"},                        {716, "Physical RAM", "Free:"},
      {713, "Virtual RAM", "Total:"},                        {715, "Virtual RAM", "Used:"},
      {717, "Virtual RAM", "Free:"},
  };
  std::set<int> seen;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    seen.insert(row.id);
    const auto* value = Find(t, row.id);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->kind, ControlKind::Static);
    EXPECT_GE(value->maxLength, 80);
    EXPECT_TRUE(Inside(value->place, groups.at(row.group)));
    // The label: a plain static on the value's row, to its left, in the same group.
    std::string label;
    for (const auto& c : t.controls)
      if (c.id == 0 && c.kind == ControlKind::Static && c.place.top == value->place.top &&
          c.place.right <= value->place.left && Inside(c.place, groups.at(row.group)))
        label = c.text;
    EXPECT_EQ(label, row.label);
  }
  std::set<int> slotControls(dialogs::kSystemInfoControls.begin(), dialogs::kSystemInfoControls.end());
  EXPECT_EQ(slotControls, seen);
  const auto* ok = Find(t, 1);
  ASSERT_TRUE(ok && Find(t, 998) && Find(t, 2));
  EXPECT_EQ(ok->kind, ControlKind::DefaultButton);
  for (const auto& [caption, box] : groups) EXPECT_GT(ok->place.top, box.bottom) << caption;
}

TEST(ShowSystemInfo, SlotsInTheirControlsCancelHidden) {
  dialogs::SystemInfoSlots slots;
  for (int k = 0; k < dialogs::kSystemInfoSlotCount; ++k) slots[k] = "slot " + std::to_string(k);
  platform::fake::ScriptedDialog view;
  dialogs::ShowSystemInfo(view, slots);
  // Part of the order check: slot 1 (kernel) goes to 702, slot 2 (FPU) to 701.
  EXPECT_EQ(view.Text(701), "slot 2");
  EXPECT_EQ(view.Text(702), "slot 1");
  for (int k = 0; k < dialogs::kSystemInfoSlotCount; ++k)
    EXPECT_EQ(view.Text(dialogs::kSystemInfoControls[k]), slots[k]) << "slot " << k;
  EXPECT_EQ(view.texts.size(), 21u);
  EXPECT_FALSE(view.shown.at(2));
}

TEST(CpuInfoOf, ModelAndFloatingPointUnit) {
  struct Row {
    const char* note;
    const char* cpuinfo;
    const char* model;
    std::optional<bool> fpu;
  };
  const Row rows[] = {
      {"x86, the first processor's model",
       "processor\t: 0\nmodel name\t: AMD EPYC\nfpu\t\t: yes\nflags\t\t: de fpu pse\n\n"
       "processor\t: 1\nmodel name\t: Other\nflags\t\t: de pse\n",
       "AMD EPYC", true},
      {"x86 flags without the whole word fpu", "model name\t: Old Chip\nflags\t\t: de fpu_exception pse\n",
       "Old Chip", false},
      {"aarch64: no model name, fp feature", "processor\t: 0\nFeatures\t: fp asimd evtstrm\nCPU part\t: 0xd08\n", "",
       true},
      {"32-bit ARM with vfpv4", "model name\t: ARMv7 Processor rev 4 (v7l)\nFeatures\t: half thumb vfpv4 neon\n",
       "ARMv7 Processor rev 4 (v7l)", true},
      {"ARM without floating point", "Features\t: swp half thumb\n", "", false},
      {"nothing readable", "", "", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const platform::CpuInfoFacts facts = platform::CpuInfoOf(row.cpuinfo);
    EXPECT_EQ(facts.modelName, row.model);
    EXPECT_EQ(facts.floatingPointUnit, row.fpu);
  }
}

}  // namespace
