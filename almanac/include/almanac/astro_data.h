#pragma once
// The lines of Astronomical Data: the eighteen text slots of one instant at the
// Location, their order on paper, and the place and daylight-saving lines that World
// Time Zones shares. Pure logic over the bound ephemeris (orbit::Api); the dialog
// (dialogs/astro_data_dialog.h) and the printout are built on it. Every line and piece
// returned here is in the current language (resources::Tr) already: views show them as
// they are.

#include <array>
#include <string>
#include <vector>

#include "almanac/almanac_text.h"  // AzimuthText and the other pieces shared with Moon Data
#include "almanac/city_table.h"
#include "almanac/ical_export.h"  // Twilight
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace almanac {

// ---- The place and daylight-saving lines (World Time Zones shows them too) -------------

// The place line: "London, England at [51°30'N], [000°10'W]". The caller resolves the name
// (the user city file's first line for CityIndex -1, else the table's field 0).
std::string PlaceLine(const std::string& cityName, const Location& location);
// The daylight-saving line: "Daylight Saving: Automatic (Inactive); Time Zone: (+01.0)"; active is the
// DST-active test of the instant.
std::string DaylightSavingLine(const calendar::Settings& settings, const Location& location, bool active);

// The DST-active test: LOCAL_TIME with the settings' rules moves the given hour of the
// date (or gives a negative hour). Manual is always active, None never.
bool DaylightSavingActive(const orbit::Api& api, const calendar::Settings& settings, int day, int month, int year,
                          int hour);

// Both lines for one day, month, year and hour, as World Time Zones asks for them.
struct PlaceLines {
  std::string place, daylightSaving;
};
PlaceLines PlaceAndDaylightSaving(const orbit::Api& api, const calendar::Settings& settings, const Location& location,
                                  const std::string& cityName, int day, int month, int year, int hour);

// ---- The snapshot -----------------------------------------------------------------------

// The instant described. A given day is the view's date (Julian with the Julian calendar
// on); the snapshot asks the library about the same day in its own calendar.
struct SnapshotInstant {
  int day = 1, month = 1, year = 2000;
  int hour = 12, minute = 0;
  int weekday = 0;     // the system's weekday, 0 = Sunday; read only when !given
  bool given = true;   // a selected day at the internal clock time; false: now
};

inline constexpr int kSnapshotSlots = 18;
inline constexpr size_t kSnapshotLineCharacters = 80;  // a slot holds 80 characters of English

// The characters a line keeps in the current language: the slot's 80 in English; a
// translation is not cut by the English limit, its dialog widens to hold it.
size_t SnapshotLineLimit();
using Snapshot = std::array<std::string, kSnapshotSlots>;

// The eighteen lines in slot order (UTF-8), each cut at SnapshotLineLimit(). Reads the
// settings' rules, clock, date order, distance unit and twilight type, and the
// Location's place and zone.
Snapshot FillSnapshot(const orbit::Api& api, const calendar::Settings& settings, const Location& location,
                      const std::string& cityName, const SnapshotInstant& instant);

// Element k is the slot printed as line k + 1 (the dialog's top-to-bottom order).
const std::array<int, kSnapshotSlots>& SnapshotPrintedOrder();
// The slots in printed order.
std::array<std::string, kSnapshotSlots> PrintedLines(const Snapshot& snapshot);
// The printed page "Astronomical Snapshot": the title, its rule, a blank line, then the
// lines in printed order centred on the page, a blank line after the 4th and the 11th.
std::vector<std::string> SnapshotPrintout(const Snapshot& snapshot);

// ---- Format pieces (pure; the tests reach the rules through them) -----------------------

// "Thursday, 24 December, 2026 AD at 7:05 pm" (monthFirst: "Thursday, December 24, ...")
// in the current language: weekday 0 = Sunday, month 1..12, the year and the time as
// given. Astronomical Data's first line and Moon Data's.
// The library's day length, "(16h 38m 25s)", in the current language; a text of any
// other shape is returned as it comes.
std::string DayLengthText(const std::string& libraryText);

std::string DateTimeInWords(bool monthFirst, int weekday, int day, int month, const std::string& year,
                            const std::string& time);

// "The Sun is constantly above the horizon!" (sun, above), followed by " Transit: 12:03"
// when transitTime is not empty.
std::string ConstantlyLine(bool sun, bool above, const std::string& transitTime);

// The first n characters (code points) of a UTF-8 text.
std::string CutCharacters(const std::string& utf8, size_t n);

// "Current Phase - Waxing Crescent" from the illuminated fraction in percent: below 5
// new, below 45 crescent, below 55 quarter, below 95 gibbous, else full.
std::string PhaseName(double fractionPercent, bool waxing);

// Slot 9 from the twilight's own dawn and dusk: a start the evening before reads N/A, an
// end past midnight is the next morning's ("(+1)").
std::string TwilightTimesLine(bool clock24Hour, const Twilight& twilight);

// "Time Equation: -3 mins 12 secs" from the equation of time in hours: whole minutes
// toward zero, then the whole seconds left; the sign stays between -1 and 0 minutes
// ("-0 mins 9 secs").
std::string EquationOfTimeText(double hours);
// A distance with its unit (0 miles, 1 kilometres, 2 Earth radii, 3 AU), by the Sun's
// or the Moon's layout.
std::string DistanceText(double value, int unit, bool moon);

}  // namespace almanac
