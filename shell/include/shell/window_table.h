#pragma once
// Every window the shell opens by command, in one table: a window is a unit of its own
// (its logic, its template, its opener) and one row here.

#include "almanac/astro_data.h"
#include "platform/clock.h"
#include "shell/main_window.h"

namespace shell {

class Desk;

// The Moon Data dialog has no menu item: the month view's bottom band opens it.
inline constexpr int kMoonDataHandler = 5555;
// Nor do the statistics: the month view's Alt+click on an end date opens them.
inline constexpr int kStatisticsHandler = 15000;

struct WindowUnit {
  int handler;  // the system item's number, or one of the two above
  void (*open)(Desk& desk);
};

// The unit of a handler, or nullptr when that window does not exist.
const WindowUnit* FindWindowUnit(int handler);

// The menu items and buttons that are live: those whose windows exist.
Features FeaturesOfWindowTable();

struct DayAsked;
// The instant Astronomical Data describes: a given day at the internal clock's time, or now.
almanac::SnapshotInstant AstroDataInstant(const DayAsked& day, const platform::LocalDateTime& now, int clockHour,
                                          int clockMinute);

// The openers, one file each.
void OpenPositionOnEarth(Desk& desk);
void OpenAbout(Desk& desk);
void OpenInternalClock(Desk& desk);
void OpenPreferences(Desk& desk);
void OpenWorldTimeZones(Desk& desk);
void OpenAstroData(Desk& desk);
void OpenMoonData(Desk& desk);
void OpenMoonPhases(Desk& desk);
void OpenEvents(Desk& desk);
void OpenOnThisDay(Desk& desk);
void OpenStatistics(Desk& desk);
void OpenSystemInfo(Desk& desk);
void OpenReports(Desk& desk);
void OpenCalendarExport(Desk& desk);

}  // namespace shell
