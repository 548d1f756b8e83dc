#pragma once
// The one table of holidays, observances, feasts, season starts and clock changes of
// every country code, and the two questions every view asks of it: all the events of a
// date, in precedence order, and all the events of a year, in date order. The day's
// events, the month view's headline, the events window, the calendar report, the
// iCalendar export, the command line and the development checker read only these.
//
// Languages: the table's names are English (TR_NOOP); the events a year gives carry them
// as keys and show them translated (DatedEvent). KindWord and SubstituteSuffix are
// English, for machine-readable output; KindText and SubstituteName are shown texts.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/date_arithmetic.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace calendar {

// What a day's event is, in the order a day lists them: days off first, then clock
// changes, season starts, feasts and observances. An eclipse is not the table's: the
// almanac merges the place's eclipses into a day's list after its days off.
enum class EventKind : uint8_t { PublicHoliday, BankHoliday, ClockChange, Season, Feast, Observance, Eclipse };

// "public holiday", "bank holiday", "clock change", "season", "feast", "observance",
// "eclipse": English in every language, for machine-readable output.
const char* KindWord(EventKind kind);
// The same word in the current language, to show ("gesetzlicher Feiertag", "jour férié").
std::string KindText(EventKind kind);
// Public and bank holidays: the days off, drawn red.
inline bool IsDayOff(EventKind kind) { return kind == EventKind::PublicHoliday || kind == EventKind::BankHoliday; }

struct EventContext {
  const Settings* settings;   // the four Event Detail flags, Clock24Hour, DstCountry, DstMode,
                              // DstNotAutomatic
  double latitudeDeg;         // the Location's, negative south
  double timeZoneHours;       // the Location's, east positive
  const orbit::Api* api;      // for the season starts; nullptr skips them
  // The fixed-date text of string id 1..365 with its trailing " 0"/" 1" flag.
  std::function<std::string(int id)> fixedDateText;
};

// One event of a date. name and text are in the language current when the list was made
// (resources::Tr), ready to show: a view must not translate them again. key is the English
// name, the same in every language: compare it, never name or text.
struct DatedEvent {
  int day = 0, month = 0;  // in the year asked about
  int weekday = 0;         // 0 = Monday
  EventKind kind = EventKind::Observance;
  std::string name;        // "Matariki", "Spring Begins", "Christmas Day (substitute)"
  std::string text;        // the name with its clock time where it has one: "Spring Begins (9:01 pm)"
  std::string key = {};    // the English name: "Christmas Day (substitute)" also in German
  bool operator==(const DatedEvent&) const = default;
};

// All the events of `year` (Gregorian, 1583..2153) for settings.DstCountry (0..27), by
// date, the events of one date in precedence order (kind, then table order). The Event
// Detail flags choose them as for a day: national events (holidays, observances, clock
// changes, seasons) with ShowNationalEvents, feasts with ShowChristianEvents (Europe's
// always). Season starts need context.api->FIRSTEQUINOX and are left out without it.
std::vector<DatedEvent> YearEvents(int year, const EventContext& context);

// The events of one date (day 1..31, month 1..12), in precedence order; empty for none.
// The same as the date's lines of YearEvents: the year's list is kept for the last year
// (and language) asked about, so sweeping the days of a year computes it once.
std::vector<DatedEvent> DayEvents(int day, int month, int year, const EventContext& context);

// ---- The table ---------------------------------------------------------------------------

// A set of country codes 0..27, one bit each.
using CodeSet = uint32_t;
constexpr CodeSet CodeBit(int code) { return CodeSet{1} << code; }
constexpr CodeSet CodeRange(int first, int last) {
  CodeSet set = 0;
  for (int c = first; c <= last; ++c) set |= CodeBit(c);
  return set;
}

// How a row's date is found in a year.
enum class DateRuleKind : uint8_t {
  Fixed,        // day a of month b
  Easter,       // Easter Sunday + a days
  NthWeekday,   // the a-th (1..5) weekday b (0 = Monday) of month c
  LastWeekday,  // the last weekday b of month c
  Before,       // the last weekday b before day a of month c (Victoria Day: Monday before 25 May)
  Special,      // answered by `special` (nothing for a year without the day)
  OneOff,       // only the row's proclaimed dates
  Season,       // the season start a (0 March equinox .. 3 December solstice) from the ephemeris
  ClockBegins,  // each start of daylight saving in the tz table of code a
  ClockEnds,    // each end of it
};

struct DateRule {
  DateRuleKind kind;
  int8_t a = 0, b = 0, c = 0;
  std::optional<DayMonth> (*special)(int year) = nullptr;
};

// What happens when the day falls on a Saturday or Sunday.
enum class Substitute : uint8_t {
  None,
  NextFreeWeekday,  // the first weekday after it that is not already a day off (British,
                    // Irish, Canadian, New Zealand, Australian law)
  NearestWeekday,   // a Saturday on the Friday before, a Sunday on the Monday after (U.S. federal)
  SundayToMonday,   // a Sunday on the Monday after; a Saturday stays
  SundayToNextFreeWeekday,  // a Sunday on the first weekday after it not already a day off;
                            // a Saturday stays (Irish law)
};

// A date fixed by proclamation.
struct ProclaimedDate {
  int16_t year;
  int8_t day, month;
};

// Which Event Detail flag shows a row.
enum class Shown : uint8_t { National, Christian };

struct HolidayRow {
  CodeSet codes;
  const char* text;       // the English name (TR_NOOP); a season row names the northern hemisphere's season
  EventKind kind;
  DateRule date;
  int16_t firstYear = 0, lastYear = 9999;  // the years it applies, inclusive
  Substitute substitute = Substitute::None;
  int16_t substituteFrom = 0;              // the first year of the substitute rule
  // For a OneOff row its dates; for another row the years whose date a proclamation
  // moved (that year's day is the proclaimed one instead of the rule's).
  std::span<const ProclaimedDate> proclaimed = {};
  const char* source = "";                 // where the rule comes from
  Shown shown = Shown::National;
};

std::span<const HolidayRow> HolidayTable();

// The suffix of a row's substitute day: " (substitute)" in the United Kingdom, else
// " (observed)" (English: the key's).
const char* SubstituteSuffix(int code);
// A substitute day's shown name from the row's shown name, in the current language:
// "Christmas Day (substitute)", "1. Weihnachtstag (Ersatztag)".
std::string SubstituteName(int code, const std::string& shownName);

}  // namespace calendar
