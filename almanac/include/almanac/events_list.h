#pragma once
// almanac/: what a day and a year hold, for the windows, the reports and the command line:
// the events list, the place (city table, own-city file, settings file, Location), the
// Astronomical Data and Moon Data lines, the moon-phase lists, On This Day, the iCalendar
// document. Uses calendar/, the ephemeris' headers and platform's files; never Qt nor a
// window, dialog or painter header.
//
// The year's events list: every event of the holiday table for one country and year
// (calendar/holiday_table.h), sorted by date, with the run of lines that is next from
// today; and the same list as the two-column section of the calendar report. The events
// window (shell/events_window.h) paints it.

#include <string>
#include <vector>

#include "calendar/holiday_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace almanac {

// One line of the list: one event of the table. name and text are in the language current
// when the list was built, ready to show (calendar::DatedEvent's); key is the English name.
struct EventEntry {
  int day = 0, month = 0;  // in the list's year; 1..31, 1..12
  int weekday = 0;         // 0 = Monday
  calendar::EventKind kind = calendar::EventKind::Observance;
  std::string name;        // "New Year's Day", "Spring Begins"
  std::string text;        // the day's text: the name with its clock time where it has one
  bool holiday = false;    // a day off in the country (a public or bank holiday): drawn red
  std::string key = {};    // the English name, the same in every language
};

// The place the season starts are computed for.
struct EventsPlace {
  double latitudeDeg = 51.5;    // negative south: turns the season names
  double timeZoneHours = 0.0;   // east positive
};

// The list of `year` (AD, Gregorian) for settings.DstCountry (0..27): the year's events of
// the holiday table as the day events give them (calendar::YearEvents) with the same
// Event Detail flags, in date order, lines of one date in their precedence order. The
// season starts come from api->FIRSTEQUINOX with the settings' DstMode and
// DstNotAutomatic; without the export they are left out.
std::vector<EventEntry> BuildEventsList(int year, const calendar::Settings& settings, const EventsPlace& place,
                                        const orbit::Api* api);

// The name of a line ("New Year's Day"), in the list's language (already translated).
std::string EventName(const EventEntry& entry);
// Its weekday and date, "Wed 01 Jan", in the current language ("Mi 01 Jan").
std::string EventDateText(const EventEntry& entry);

// "Events (England): 2025 AD": the country caption by code (11..27 read as World), the
// year; in the current language.
std::string EventsTitle(int dstCountry, int year);
// The country of that caption: "England", "U.S.A", "World"; in the current language.
std::string EventsCountry(int dstCountry);

struct Today {
  int day, month, year;  // the system date
};

// Today's run in a sorted list: [first, last) are the lines of the first date on or after
// today, all of which are drawn blue. Empty (first == last) when the list's year is not
// today's year, or when no line is on or after today.
struct LineRun {
  int first = 0, last = 0;  // 0-based line indices
};
LineRun TodaysRun(const std::vector<EventEntry>& entries, int listYear, const Today& today);

// The calendar report's events section (in the entries' and the title's language; the
// columns count characters, not bytes): line 0 the title centred in 69 columns, then
// rows of two cells ("Mon 01 Jan: New Year's Day"), the left column holding the first
// half of the list (the odd line in it) and the right column the rest; the left cells
// padded to one width, at least 36 columns. `indentReport` (the report option "Indent
// Report") moves it all six columns right.
std::vector<std::string> EventsReportLines(const std::vector<EventEntry>& entries, const std::string& title,
                                           bool indentReport);

}  // namespace almanac
