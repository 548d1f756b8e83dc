#pragma once
// almanac/: what a day and a year hold, for the windows, the reports and the command line:
// the events list, the place (city table, own-city file, settings file, Location), the
// Astronomical Data and Moon Data lines, the moon-phase lists, On This Day, the iCalendar
// document. Uses calendar/, the ephemeris' headers and platform's files; never Qt nor a
// window, dialog or painter header.
//
// The year's events list: the main holidays, feasts, daylight-saving change days and
// season starts of one country, sorted by date, with the run of lines that is next from
// today; and the same list as the two-column section of the calendar report. The events
// window (shell/events_window.h) paints it.

#include <array>
#include <string>
#include <vector>

#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace almanac {

enum class EventKind { Holiday, Feast, Dst, Season };

// One line of the list.
struct EventEntry {
  int day = 0, month = 0;  // in the list's year; 1..31, 1..12
  std::string label;       // as drawn: leading spaces that line the colons up, the name, ":",
                           // then the weekday column (" Mon    ")
  std::string dateText;    // two-digit day, then the month column ("01  January     ")
  int labelX = 0;          // pixels from the left: 1..4, or 14 for New Year's Day
  bool holiday = false;    // a day off in the country: drawn red
  EventKind kind = EventKind::Feast;  // Holiday exactly when `holiday`; Feast for every other
                                      // day that is neither a clock change nor a season start
};

// The place the season starts are computed for.
struct EventsPlace {
  double latitudeDeg = 51.5;    // negative south: turns the season names
  double timeZoneHours = 0.0;   // east positive
};

inline constexpr int kEventsLineCount = 28;  // the list's length when every rule has a day

// The list of `year` (AD, Gregorian) for settings.DstCountry (0..27; 11..27 read as World),
// in date order, lines of one date in the order of the rules. The season starts come from
// api->FIRSTEQUINOX with the settings' DstMode and DstNotAutomatic; without the export they
// are left out. A rule whose day the year lacks (no daylight saving in the time-zone
// database that year) gives no line, and the fill-up rules at the end then add more; so the
// list holds 28 lines in the years of today's rules and may hold fewer in others.
std::vector<EventEntry> BuildEventsList(int year, const calendar::Settings& settings, const EventsPlace& place,
                                        const orbit::Api* api);

// The name of a line: its label from the first non-space character up to the colon
// ("New Year's Day").
std::string EventName(const EventEntry& entry);

// "Events (England): 2025 AD": the country caption by code (11..27 read as World), the year.
std::string EventsTitle(int dstCountry, int year);
// The country of that caption: "England", "U.S.A", "World".
std::string EventsCountry(int dstCountry);

struct Today {
  int day, month, year;  // the system date
};

// Today's run in a sorted list: [first, last) are the lines of the first date on or after
// today, all of which are drawn blue. Empty (first == last) when the list's year is not
// today's year, or when no line is on or after today. Every full list ends with New Year's
// Eve, so in the current year the run is never empty; the next year's first event (say
// 1 January while today is 31 December) is not marked, since only the current year's
// list marks anything.
struct LineRun {
  int first = 0, last = 0;  // 0-based line indices
};
LineRun TodaysRun(const std::vector<EventEntry>& entries, int listYear, const Today& today);

// The calendar report's events section, 15 lines: line 0 the title centred in 69 columns,
// lines 1..14 two cells each ("Mon 01 Jan: New Year's Day", padded to 36 columns, then the
// cell of line r + 14). `indentReport` (the report option "Indent Report") moves it all six
// columns right. A list shorter than 28 leaves its cells out.
std::array<std::string, 15> EventsReportLines(const std::vector<EventEntry>& entries, const std::string& title,
                                              bool indentReport);

}  // namespace almanac
