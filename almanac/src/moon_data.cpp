#include "almanac/moon_data.h"

#include <cmath>
#include <numbers>

#include "almanac/almanac_text.h"
#include "almanac/astro_data.h"
#include "almanac/ical_export.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"

namespace almanac {
namespace {

using orbit::Real6FromDouble;
using orbit::Real6ToDouble;

}  // namespace

std::string MoonEventsLine(bool clock24, const orbit::RiseSetDay& moon, bool risesAgain, bool setsAgain) {
  if (moon.status == 1)
    return std::string(moon.alwaysAbove ? "The Moon is constantly above the horizon!"
                                        : "The Moon is constantly below the horizon!") +
           (moon.transitHour != kNoEventHour ? " Transit: " + EventTime(clock24, moon.transitHour, moon.transitMinute)
                                             : "");
  return MoonEventsInOrder(clock24, moon, risesAgain, setsAgain);
}

int MoonDrawingAngle(double limb, double percentNow, double percentLater) {
  int d = static_cast<int>(std::lround(limb - 90));
  if (percentNow > 50) d += percentLater >= percentNow ? 180 : -180;
  return d;
}

MoonData BuildMoonData(const orbit::Api& api, const calendar::Settings& s, const Location& loc,
                       const std::string& cityName, const MoonDataMoment& now) {
  const calendar::CalendarMode gregorian{false, false};
  const int jan1 = calendar::YearStartWeekday(now.year, gregorian);
  const orbit::DstRules rules{s.DstCountry, s.DstNotAutomatic, s.DstMode};
  MoonData out;

  const char* month = calendar::MonthName(now.month);
  const std::string monthText = month ? month : "", dayText = std::to_string(now.day);
  const char* weekday = calendar::WeekdayName(now.weekday);
  out.dateTime = std::string(weekday ? weekday : "") + ", " +
                 calendar::DayMonthText(s.DateFormatMDY, dayText, monthText) + ", " +
                 std::to_string(now.year) + " at " + calendar::CurrentTimeText(now.hour, now.minute, s.Clock24Hour);
  out.city = cityName;
  out.place = "Latitude: " + loc.LatitudeText + ", " + "Longitude: " + loc.LongitudeText;

  const orbit::RiseSetDay moon = orbit::RiseAndSet(api, false, jan1, now.day, now.month, now.year,
                                                   {loc.Latitude, loc.Longitude, loc.TimeZoneHours}, rules);
  const DayEvents all = DayEventsAt(api, false, now.day, now.month, now.year,
                                    {loc.Latitude, loc.Longitude, loc.TimeZoneHours}, rules);
  out.riseSet = MoonEventsLine(s.Clock24Hour, moon, !all.laterRises.empty(), !all.laterSets.empty());

  const double jd = Real6ToDouble(JulianDayOf(api, now.day, now.month, now.year, now.hour, now.minute));
  // The clock of the moment includes the summer hour or not; 0.1 day later keeps it.
  const bool dst = DaylightSavingActive(api, s, now.day, now.month, now.year, now.hour);
  const SkyNow at = NowTimesAt(api, loc, jd, dst, 3);
  const SkyNow later = NowTimesAt(api, loc, jd + 0.1, dst, 3);
  out.percentNow = at.moonPercent;
  out.percentLater = later.moonPercent;

  out.azimuth = "Azimuth: " + AzimuthText(at.moonAzimuth) + ", Altitude: " + AngleDegrees(at.moonAltitude) +
                (later.moonAltitude >= at.moonAltitude ? " (+)" : "");
  out.fraction = "Illuminated Fraction: " + Fixed(at.moonPercent, 2) + "%";

  Real6 limb{};
  api.MOONS_ANGLE(Real6FromDouble(at.sunRa), Real6FromDouble(at.sunDec), Real6FromDouble(at.moonRa),
                  Real6FromDouble(at.moonDec), &limb);
  const double limbDeg = Real6ToDouble(limb);
  out.limb = "Angle of Limb: " + Fixed(limbDeg, 2) + kDegreeSign;
  out.drawingAngle = MoonDrawingAngle(limbDeg, out.percentNow, out.percentLater);

  const calendar::PhaseContext phases{&api,      loc.TimeZoneHours, s.DstCountry,   s.DstNotAutomatic, s.DstMode,
                                      s.Clock24Hour, s.ApproxPhases,  s.DateFormatMDY, gregorian};
  out.nextPhase = calendar::NextPhaseText(false, now.day, now.month, now.year, now.hour, now.minute, phases);
  return out;
}

}  // namespace almanac
