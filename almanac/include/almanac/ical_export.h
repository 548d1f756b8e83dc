#pragma once
// The almanac as an iCalendar file (RFC 5545): holidays and feasts as all-day events, the
// Moon's phases and the seasons as instants in UTC, the clock-change days, and on request
// each day's rise and set of the Sun or the Moon at a place. Also the rise, transit and
// set of a day in their true order, which the command line shares. SUMMARY and
// DESCRIPTION (and IcalExportScope) are in the current language; every other field is
// English in every language.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"
#include "ephemeris/orbit_calls.h"

namespace almanac {

// ---- A day's rise, transit and set in their true meaning -----------------------------

struct ClockEvent {
  int hour = 0, minute = 0;   // local clock time, 0..23 and 0..59
  bool nextDay = false;       // the Sun's set (or dusk) past local midnight: the next morning's clock
  bool previousDay = false;   // the Sun's rise (or dawn) before midnight: the evening before's clock
};

enum class DayStatus { Normal, PolarDay, PolarNight, NoRise, NoSet, NoTransit };

struct DayEvents {
  std::optional<ClockEvent> rise, transit, set;
  // The Moon's further rises and sets of the date, in order (above the polar circles).
  std::vector<ClockEvent> laterRises, laterSets;
  std::optional<double> transitAltitude;  // degrees, seen from the place, without refraction
  DayStatus status = DayStatus::Normal;
};

// The Sun's (sun) or the Moon's day at a place from DAYEVENTS: the Sun's rise before the
// date's transit and its set after it, the Moon's every rise and set within the date, the
// transit and its altitude on every day that has one, polar days and nights too.
DayEvents DayEventsAt(const orbit::Api& api, bool sun, int day, int month, int year, const orbit::Place& at,
                      const orbit::DstRules& rules);

// A twilight of the Sun (depression 6, 12 or 18 degrees): its dawn before the date's
// transit and its dusk after it, each when it happens.
struct Twilight {
  std::optional<ClockEvent> dawn, dusk;
  bool alwaysAbove = false;  // neither: the Sun stays above the depression (or below it)
};
// The depression of the settings' twilight type: 0 civil 6, 1 nautical 12, 2 astronomical
// 18 (an unknown type counts as civil).
int TwilightDepression(int twilightType);
Twilight TwilightAt(const orbit::Api& api, int depression, int day, int month, int year, const orbit::Place& at,
                    const orbit::DstRules& rules);

// "normal", "polar-day", "polar-night", "no-rise", "no-set", "no-transit".
const char* StatusWord(DayStatus status);

// ---- iCalendar --------------------------------------------------------------------------

// What goes into the file.
struct IcalContent {
  bool holidays = true, feasts = true, phases = true, seasons = true, dst = true;
  bool sun = false, moon = false;  // a rise and a set event for every day
  bool eclipses = false;           // each eclipse, from its first to its last contact, seen from the place
  bool dark = false;               // each night's astronomical darkness at the place, from dusk to dawn
};

// Reads "holidays,feasts,phases,seasons,dst,sun,moon,eclipses,dark" (any of them, comma-separated).
// False, with *bad the first unknown word, for anything else.
bool ParseIcalContent(std::string_view list, IcalContent* content, std::string* bad);

struct IcalPlace {
  std::string name;             // UTF-8, as the calendar's LOCATION
  double latitudeDeg = 51.5;    // north positive
  double longitudeWestDeg = 0;  // west positive, as the library takes it
  double timeZoneHours = 0;     // east positive
  int dstCountry = 0;           // 0..27: the holiday list and the clock rules
  int dstMode = 0;              // 0 Automatic, 1 Manual, 2 None
  bool dstNotAutomatic = false;
};

// The place as the program holds it: a Location, its name and the settings' rules.
IcalPlace IcalPlaceOf(const std::string& name, const almanac::Location& location, const calendar::Settings& settings);

// What the window's export of a year holds, for its dialog: "The year 2027 AD at London,
// England [51°30'N] [000°10'W], with the holidays of England".
std::string IcalExportScope(int year, const std::string& cityName, const almanac::Location& location, int dstCountry);

struct UtcStamp {
  int year, month, day, hour, minute, second;  // the DTSTAMP of every event
};

// Takes the next piece of the document; false stops the export.
using IcalSink = std::function<bool(std::string_view bytes)>;

// The whole VCALENDAR for the years firstYear..lastYear (1583..2153, first <= last), lines
// ended by CR LF and folded at 75 octets. UIDs come from the kind, the date and the place,
// so that a new export of the same year replaces the events of an older one.
std::string IcalCalendar(const orbit::Api& api, int firstYear, int lastYear, const IcalPlace& place,
                         const IcalContent& content, const UtcStamp& stamp);
// The same document handed to sink as it is computed, in pieces of a few hundred
// kilobytes, so that memory stays the same for any number of years. False when the sink
// refused a piece; nothing more is computed or handed on after that.
bool WriteIcalCalendar(const orbit::Api& api, int firstYear, int lastYear, const IcalPlace& place,
                       const IcalContent& content, const UtcStamp& stamp, const IcalSink& sink);

// A TEXT value escaped: backslash, semicolon, comma and line breaks.
std::string IcalEscape(std::string_view text);
// One content line folded into lines of at most 75 octets (a continuation line starts with
// a space; a UTF-8 character is never split), each ended by CR LF.
std::string IcalFold(std::string_view line);

}  // namespace almanac
