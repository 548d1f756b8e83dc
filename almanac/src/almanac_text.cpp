#include "almanac/almanac_text.h"

#include "calendar/numbers.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace almanac {

using orbit::Real6FromDouble;
using orbit::Real6ToDouble;

std::string Fixed(double value, int decimals) { return calendar::FixedDecimals(value, decimals); }

// One decimal always makes three characters at least ("0.0"): "%3.1f" never pads.
std::string Angle(double degrees) { return calendar::FixedDecimals(degrees, 1); }

std::string AngleDegrees(double degrees) { return Angle(degrees) + kDegreeSign; }

std::string AzimuthText(double degrees) { return AngleDegrees(degrees) + " " + calendar::CompassPoint(degrees); }

std::string EventTime(bool clock24, int hour, int minute) {
  return hour == kNoEventHour ? resources::Tr("N/A") : calendar::CurrentTimeText(hour, minute, clock24);
}

Real6 JulianDayOf(const orbit::Api& api, int day, int month, int year, int hour, int minute) {
  Real6 jd{};
  api.GREGTOJUL(Real6FromDouble(day + (hour + minute / 60.0) / 24), month, year, &jd);
  return jd;
}

SkyNow NowTimesAt(const orbit::Api& api, const Location& loc, double jd, bool dst, int16_t objectCode) {
  Real6 r[10] = {};
  api.NOWTIMES(Real6FromDouble(jd), Real6FromDouble(loc.Latitude), Real6FromDouble(loc.Longitude),
               Real6FromDouble(loc.TimeZoneHours), dst ? 1 : 0, objectCode, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
               &r[6], &r[7], &r[8], &r[9]);
  SkyNow n;
  n.sunRa = Real6ToDouble(r[0]);
  n.sunDec = Real6ToDouble(r[1]);
  n.moonRa = Real6ToDouble(r[2]);
  n.moonDec = Real6ToDouble(r[3]);
  n.sunAltitude = Real6ToDouble(r[4]);
  n.sunAzimuth = Real6ToDouble(r[5]);
  n.moonAltitude = Real6ToDouble(r[6]);
  n.moonAzimuth = Real6ToDouble(r[7]);
  n.moonPercent = Real6ToDouble(r[8]);
  n.parallactic = Real6ToDouble(r[9]);
  return n;
}

double UniversalJulianDay(double clockJd, const Location& loc, bool dst) {
  return clockJd - (loc.TimeZoneHours + (dst ? 1 : 0)) / 24;
}

MoonSeen MoonSeenAt(const orbit::Api& api, const Location& loc, double ut) {
  Real6 r[6] = {};
  api.MOONTOPOCENTRIC(Real6FromDouble(ut), Real6FromDouble(loc.Latitude), Real6FromDouble(loc.Longitude), &r[0],
                      &r[1], &r[2], &r[3], &r[4], &r[5]);
  return {Real6ToDouble(r[0]), Real6ToDouble(r[1]), Real6ToDouble(r[2]),
          Real6ToDouble(r[3]), Real6ToDouble(r[4]), Real6ToDouble(r[5])};
}

double BrightLimbAngle(const orbit::Api& api, double sunRa, double sunDec, double moonRa, double moonDec) {
  Real6 angle{};
  api.MOONS_ANGLE(Real6FromDouble(sunRa), Real6FromDouble(sunDec), Real6FromDouble(moonRa), Real6FromDouble(moonDec),
                  &angle);
  return Real6ToDouble(angle);
}

bool MoonSetsFirst(int status) { return status == 2 || status == 4; }

std::string MoonEventsInOrder(bool clock24, const orbit::RiseSetDay& moon, bool risesAgain, bool setsAgain) {
  using resources::Fill;
  using resources::Tr;
  const bool setFirst = MoonSetsFirst(moon.status);
  // The first of each event is shown; " (twice)" says the date holds another.
  const auto again = [](const std::string& time, bool more) {
    return more ? Fill(Tr("%1 (twice)"), {time}) : time;
  };
  const std::string first = again(EventTime(clock24, moon.riseHour, moon.riseMinute), setFirst ? setsAgain : risesAgain);
  const std::string second = again(EventTime(clock24, moon.setHour, moon.setMinute), setFirst ? risesAgain : setsAgain);
  // A day whose transit falls on the neighbouring dates has none of its own (hour 88).
  const std::string transit = EventTime(clock24, moon.transitHour, moon.transitMinute);
  // Whole lines, not glued labels: a language may write the later labels differently.
  if (moon.status == 2) return Fill(Tr("Moonset: %1, Moonrise: %2, Transit: %3"), {first, second, transit});
  if (moon.status == 3) return Fill(Tr("Transit: %1, Moonrise: %2, Moonset: %3"), {transit, first, second});
  if (moon.status == 4) return Fill(Tr("Transit: %1, Moonset: %2, Moonrise: %3"), {transit, first, second});
  return Fill(Tr("Moonrise: %1, Transit: %2, Moonset: %3"), {first, transit, second});
}

}  // namespace almanac
