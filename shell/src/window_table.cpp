#include "shell/window_table.h"

#include <array>

namespace shell {

namespace {

constexpr std::array kUnits = {
    WindowUnit{ids::kPositionOnEarth, &OpenPositionOnEarth},
    WindowUnit{ids::kAbout, &OpenAbout},
    WindowUnit{ids::kInternalClock, &OpenInternalClock},
    WindowUnit{ids::kPreferences, &OpenPreferences},
    WindowUnit{ids::kWorldTimeZones, &OpenWorldTimeZones},
    WindowUnit{ids::kAstroData, &OpenAstroData},
    WindowUnit{kMoonDataHandler, &OpenMoonData},
    WindowUnit{ids::kMoonPhases, &OpenMoonPhases},
    WindowUnit{ids::kEvents, &OpenEvents},
    WindowUnit{ids::kOnThisDay, &OpenOnThisDay},
    WindowUnit{kStatisticsHandler, &OpenStatistics},
    WindowUnit{ids::kSystemInfo, &OpenSystemInfo},
    WindowUnit{ids::kSaveReports, &OpenReports},
    WindowUnit{ids::kExportCalendar, &OpenCalendarExport},
};

}  // namespace

const WindowUnit* FindWindowUnit(int handler) {
  for (const WindowUnit& unit : kUnits)
    if (unit.handler == handler) return &unit;
  return nullptr;
}

Features FeaturesOfWindowTable() {
  const auto has = [](int handler) { return FindWindowUnit(handler) != nullptr; };
  Features f;
  f.internalClock = has(ids::kInternalClock);
  f.reports = has(ids::kSaveReports);
  f.worldTimeZones = has(ids::kWorldTimeZones);
  f.preferences = has(ids::kPreferences);
  f.positionOnEarth = has(ids::kPositionOnEarth);
  f.systemInfo = has(ids::kSystemInfo);
  f.moonPhases = has(ids::kMoonPhases);
  f.events = has(ids::kEvents);
  f.onThisDay = has(ids::kOnThisDay);
  f.astroData = has(ids::kAstroData);
  f.about = has(ids::kAbout);
  f.exportCalendar = has(ids::kExportCalendar);
  return f;
}

}  // namespace shell
