#pragma once
// The events window's contents: the year's main holidays, feasts, daylight-saving change
// days and season starts of one country, sorted by date, holidays in red and the next
// event from today in blue; and the same list as the two-column section of the calendar
// report. The window itself (at most one, beside the main window) belongs to the main
// window.

#include <array>
#include <string>
#include <vector>

#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"
#include "platform/painter.h"
#include "platform/window_host.h"

namespace shell {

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
inline constexpr int kEventsDateX = 166;     // left edge of every date text, pixels
inline constexpr int kEventsWidth = 260, kEventsHeight = 395;  // the window; tall screens add 16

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

// Where the window goes (screen pixels; right = left + width, bottom = top + height):
// beside the main window's left edge at mainX + 291, level with its top, or 72 pixels
// higher while the main window is shown and the moon phases window is closed (the two
// then share the height). Screens above 600 pixels make it 16 pixels taller.
platform::Rect EventsWindowPlace(int mainX, int mainY, bool mainMinimized, bool moonPhasesOpen, int screenHeight);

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

// The client area: line i (0-based) at y = 13 i + 5 (+ 4 on screens above 600 pixels),
// its label at its label x and its date at x 166 in the label font; today's run blue,
// other holiday lines red, the rest black.
void PaintEvents(platform::Painter& painter, const std::vector<EventEntry>& entries, int listYear,
                 const Today& today, int screenHeight);

// The calendar report's events section, 15 lines: line 0 the title centred in 69 columns,
// lines 1..14 two cells each ("Mon 01 Jan: New Year's Day", padded to 36 columns, then the
// cell of line r + 14). `indentReport` (the report option "Indent Report") moves it all six
// columns right. A list shorter than 28 leaves its cells out.
std::array<std::string, 15> EventsReportLines(const std::vector<EventEntry>& entries, const std::string& title,
                                              bool indentReport);

}  // namespace shell
