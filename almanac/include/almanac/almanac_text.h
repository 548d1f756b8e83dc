#pragma once
// Text and ephemeris pieces that "Astronomical Data" and "Moon Data" both build their
// lines from, kept in one place so the two dialogs cannot drift apart.
// Pure logic over the bound ephemeris; no Qt. Every text returned here is in the current
// language (resources::Tr) already: a view shows it as it is.

#include <cstdint>
#include <string>

#include "almanac/city_table.h"
#include "ephemeris/orbit_api.h"
#include "ephemeris/orbit_calls.h"

namespace almanac {

// The degree sign, UTF-8.
inline constexpr char kDegreeSign[] = "\u00B0";

// The library's hour for an event that does not happen on the date.
inline constexpr int kNoEventHour = 88;

// A value with a fixed number of decimals ("%.*f" of the C locale: a point under every
// locale, no grouping).
std::string Fixed(double value, int decimals);

// An angle with one decimal, three characters at least ("%3.1f" of the C locale), no sign
// after it.
std::string Angle(double degrees);

// The same angle with the degree sign: "58.1°".
std::string AngleDegrees(double degrees);

// "231.4° (SW)".
std::string AzimuthText(double degrees);

// An event's clock time, "N/A" (translated) for the library's hour 88.
std::string EventTime(bool clock24Hour, int hour, int minute);

// The Julian Day of a local clock date and time (GREGTOJUL of the day's fraction).
Real6 JulianDayOf(const orbit::Api& api, int day, int month, int year, int hour, int minute);

// NOWTIMES' ten results, in its order.
struct SkyNow {
  double sunRa = 0, sunDec = 0, moonRa = 0, moonDec = 0;
  double sunAltitude = 0, sunAzimuth = 0, moonAltitude = 0, moonAzimuth = 0, moonPercent = 0, parallactic = 0;
};

// NOWTIMES at a Julian Day of the local clock, which includes the summer hour when dst
// holds; objectCode is the library's choice of bodies (0 Sun, 1 Moon, 3 both with the fraction).
SkyNow NowTimesAt(const orbit::Api& api, const Location& location, double julianDay, bool dst, int16_t objectCode);

// The Julian Day of universal time for a Julian Day of the local clock: the zone taken
// off, and the summer hour when the clock keeps it (dst).
double UniversalJulianDay(double clockJulianDay, const Location& location, bool dst);

// The Moon as the place sees it (MOONTOPOCENTRIC): topocentric right ascension and
// declination, altitude and azimuth, degrees; the horizontal parallax of the instant,
// degrees; the parallactic angle, degrees 0..360.
struct MoonSeen {
  double ra = 0, dec = 0, altitude = 0, azimuth = 0, parallax = 0, parallactic = 0;
};
MoonSeen MoonSeenAt(const orbit::Api& api, const Location& location, double universalJulianDay);

// MOONS_ANGLE: the bright limb's position angle, degrees from north through east, of
// the Moon at (moonRa, moonDec) lit by the Sun at (sunRa, sunDec).
double BrightLimbAngle(const orbit::Api& api, double sunRa, double sunDec, double moonRa, double moonDec);

// Whether RISEANDSET reports the Moon's set in its rise fields (status 2 and 4).
bool MoonSetsFirst(int status);

// The Moon's rise, transit and set with their times in the order they happen that day, for
// any status but 1: the set first for status 2 and 4, the transit first for 3 and 4. The
// first rise and set of the date are shown; risesAgain and setsAgain mark " (twice)" on
// the one the date holds another of (above the polar circles).
std::string MoonEventsInOrder(bool clock24Hour, const orbit::RiseSetDay& moon, bool risesAgain = false,
                              bool setsAgain = false);

}  // namespace almanac
