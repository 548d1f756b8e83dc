#pragma once
// The lines of Moon Data: the Moon at the present moment for the Location, as eight
// lines and the values its picture is drawn from (the lit share and the turn toward the
// bright limb). The dialog and the picture are dialogs/moon_data_dialog.h's.
// Pure logic over the bound ephemeris. The lines are in the current language already
// (resources::Tr); the city is the caller's.

#include <string>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"
#include "ephemeris/orbit_calls.h"

namespace almanac {

// The system's date and time when the dialog opens.
struct MoonDataMoment {
  int day, month, year;
  int hour, minute;
  int weekday;  // 0 = Sunday .. 6 = Saturday
};

// What the dialog shows: its eight lines (UTF-8) and the values its picture is drawn from.
struct MoonData {
  std::string dateTime;   // 1001 "Tuesday, 21 January, 1997 at 9:30 pm"
  std::string city;       // 1002
  std::string place;      // 1003 "Latitude: [51°30'N], Longitude: [000°10'W]"
  std::string riseSet;    // 1008 the day's moonrise, transit and moonset in the order they happen
  std::string azimuth;    // 1004 "Azimuth: 172.3° (S), Altitude: 58.1° (+)"
  std::string fraction;   // 1005 "Illuminated Fraction: 84.12%"
  std::string limb;       // 1006 "Angle of Limb: 271.45°"
  std::string nextPhase;  // 1007 the wide next-phase line
  double percentNow = 0;    // F: the lit share in percent now
  double percentLater = 0;  // F2: the same 0.1 day later
  double limbSeen = 0;      // the bright limb as the place sees it, see MoonPicture
  int drawingAngle = 0;     // D: degrees, see MoonDrawingAngle
};

// The drawn Moon as the place sees it: the lit percent now and 0.1 day later (their
// order tells waxing from waning), the bright limb's angle from the top of the disc
// with the zenith up (degrees 0..360, counted toward the left as north through east is
// on a northern view): MOONS_ANGLE of the Moon seen from the place less the parallactic
// angle, so the southern view and the tilt near the horizon come out; and the picture's
// drawing angle D from them.
struct MoonPicture {
  double percentNow = 0, percentLater = 0;
  double limbSeen = 0;
  int drawingAngle = 0;
};
// At a local clock instant (its Julian Day; dst: the clock keeps the summer hour) at the
// Location. Moon Data and the minimised window draw it.
MoonPicture MoonPictureAt(const orbit::Api& api, const Location& location, double clockJulianDay, bool dst);

// Fills the dialog's lines for the moment at the Location. cityName is the place's name
// as the caller resolved it (the user city file's first line, or the table's field 0).
// Reads the settings' clock, date order, daylight-saving rules and phase options.
MoonData BuildMoonData(const orbit::Api& api, const calendar::Settings& settings, const Location& location,
                       const std::string& cityName, const MoonDataMoment& now);

// The angle D the picture is turned by, from the bright limb's position angle (degrees
// from north through east) and the lit percent now and 0.1 day later: round(limb - 90),
// then, above half lit, 180 more while waxing or 180 less while waning. A percent that
// does not change counts as waxing. Not reduced to 0..359.
int MoonDrawingAngle(double limbAngleDeg, double percentNow, double percentLater);

// Line 1008 from RISEANDSET for the Moon: "Moonrise: ", "Transit: " and "Moonset: " with
// their times (hour 88: "N/A") in the order they happen that day, the set first for
// status 2 and 4, the transit first for 3 and 4, " (twice)" after a rise or set the date
// holds another of; for status 1 the sentence about the Moon staying above or below the
// horizon and its transit.
std::string MoonEventsLine(bool clock24Hour, const orbit::RiseSetDay& moon, bool risesAgain = false,
                           bool setsAgain = false);

}  // namespace almanac
