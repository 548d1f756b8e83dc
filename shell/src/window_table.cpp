#include "shell/window_table.h"

#include <array>

#include "resources/translate.h"

namespace shell {

// The openers, one file each in windows/, in the table's order.
void OpenInternalClock(WindowContext& context);
void OpenReports(WindowContext& context);
void OpenCalendarExport(WindowContext& context);
void OpenWorldTimeZones(WindowContext& context);
void OpenPreferences(WindowContext& context);
void OpenPositionOnEarth(WindowContext& context);
void OpenSystemInfo(WindowContext& context);
void OpenMoonPhases(WindowContext& context);
void OpenEvents(WindowContext& context);
void OpenOnThisDay(WindowContext& context);
void OpenAstroData(WindowContext& context);
void OpenAbout(WindowContext& context);
void OpenMoonData(WindowContext& context);
void OpenEclipses(WindowContext& context);
void OpenStatistics(WindowContext& context);
void OpenNightChart(WindowContext& context);

namespace {

using enum MenuPlace;

constexpr std::array kUnits = {
    // The clock's item carries its time: the system menu composes it in the user's words.
    WindowUnit{.handler = ids::kInternalClock, .place = ClockItem, .menuText = "Internal Clock (12:00) ...",
               .open = &OpenInternalClock},
    WindowUnit{.handler = ids::kSaveReports, .place = Options, .menuText = TR_NOOP("&Save reports..."), .functionKey = 6,
               .command = ids::kCmdReports, .toolbarButton = true, .helpTopic = help::kReports,
               .open = &OpenReports},
    WindowUnit{.handler = ids::kExportCalendar, .place = Options, .menuText = TR_NOOP("Export to calendar..."),
               .helpTopic = help::kExportCalendar, .open = &OpenCalendarExport},
    WindowUnit{.handler = ids::kWorldTimeZones, .place = Options, .menuText = TR_NOOP("World time &zones..."),
               .functionKey = 7, .command = ids::kCmdWorldTimeZones, .toolbarButton = true,
               .helpTopic = help::kWorldTimeZones, .open = &OpenWorldTimeZones},
    WindowUnit{.handler = ids::kPreferences, .place = Options, .menuText = TR_NOOP("P&references..."), .functionKey = 8,
               .command = ids::kCmdPreferences, .toolbarButton = true, .helpTopic = help::kPreferences,
               .open = &OpenPreferences},
    WindowUnit{.handler = ids::kPositionOnEarth, .place = Options, .menuText = TR_NOOP("Position on &Earth..."),
               .functionKey = 9, .command = ids::kCmdPosition, .toolbarButton = true,
               .helpTopic = help::kPositionOnEarth, .open = &OpenPositionOnEarth},
    WindowUnit{.handler = ids::kSystemInfo, .place = Options, .menuText = TR_NOOP("System in&fo..."), .functionKey = 10,
               .command = ids::kCmdSystemInfo, .toolbarButton = true, .helpTopic = help::kSystemInfo,
               .open = &OpenSystemInfo},
    WindowUnit{.handler = ids::kMoonPhases, .place = DayWindows, .menuText = TR_NOOP("&Moon phases..."), .functionKey = 2,
               .command = ids::kCmdMoonPhases, .toolbarButton = true, .oneAtATime = true,
               .helpTopic = help::kMoonPhases, .open = &OpenMoonPhases},
    WindowUnit{.handler = ids::kEvents, .place = DayWindows, .menuText = TR_NOOP("&Events..."), .functionKey = 3,
               .command = ids::kCmdEvents, .toolbarButton = true, .oneAtATime = true, .notJulian = true,
               .helpTopic = help::kEvents, .open = &OpenEvents},
    WindowUnit{.handler = ids::kOnThisDay, .place = DayWindows, .menuText = TR_NOOP("&On this day..."), .functionKey = 4,
               .command = ids::kCmdOnThisDay, .toolbarButton = true, .helpTopic = help::kOnThisDay,
               .open = &OpenOnThisDay},
    WindowUnit{.handler = ids::kAstroData, .place = DayWindows, .menuText = TR_NOOP("Astro &data...    "), .functionKey = 5,
               .command = ids::kCmdAstroData, .toolbarButton = true, .helpTopic = help::kAstroData,
               .open = &OpenAstroData},
    WindowUnit{.handler = ids::kAbout, .place = AboutItem, .menuText = TR_NOOP("&About..."), .command = ids::kCmdAbout,
               .helpTopic = help::kAbout, .open = &OpenAbout},
    WindowUnit{.handler = kMoonDataHandler, .place = DayWindows, .menuText = TR_NOOP("Moon da&ta..."), .shortcut = "Ctrl+M",
               .open = &OpenMoonData},
    WindowUnit{.handler = kNightChartHandler, .place = DayWindows, .menuText = TR_NOOP("&Night at a glance..."),
               .helpTopic = help::kNightChart, .shortcut = "Ctrl+N", .open = &OpenNightChart},
    WindowUnit{.handler = kEclipsesHandler, .place = DayWindows, .menuText = TR_NOOP("E&clipses..."), .shortcut = "Ctrl+E",
               .open = &OpenEclipses},
    WindowUnit{.handler = kStatisticsHandler, .open = &OpenStatistics},
};

template <typename Match>
const WindowUnit* Find(std::span<const WindowUnit> table, Match match) {
  for (const WindowUnit& unit : table)
    if (match(unit)) return &unit;
  return nullptr;
}

}  // namespace

std::span<const WindowUnit> WindowTable() { return kUnits; }

const WindowUnit* FindWindowUnit(std::span<const WindowUnit> table, int handler) {
  return Find(table, [handler](const WindowUnit& u) { return u.handler == handler; });
}

const WindowUnit* FindWindowOfCommand(std::span<const WindowUnit> table, int command) {
  return command == 0 ? nullptr : Find(table, [command](const WindowUnit& u) { return u.command == command; });
}

const WindowUnit* FindWindowOfKey(std::span<const WindowUnit> table, int functionKey) {
  return functionKey == 0 ? nullptr
                          : Find(table, [functionKey](const WindowUnit& u) { return u.functionKey == functionKey; });
}

}  // namespace shell
