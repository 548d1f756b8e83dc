#include "almanac/moon_data.h"

#include <cmath>

#include "almanac/almanac_text.h"
#include "almanac/astro_data.h"
#include "almanac/ical_export.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace almanac {

using orbit::Real6ToDouble;

std::string MoonEventsLine(bool clock24, const orbit::RiseSetDay& moon, bool risesAgain, bool setsAgain) {
  if (moon.status == 1)
    return ConstantlyLine(false, moon.alwaysAbove,
                          moon.transitHour != kNoEventHour ? EventTime(clock24, moon.transitHour, moon.transitMinute)
                                                           : std::string());
  return MoonEventsInOrder(clock24, moon, risesAgain, setsAgain);
}

int MoonDrawingAngle(double limb, double percentNow, double percentLater) {
  int d = static_cast<int>(std::lround(limb - 90));
  if (percentNow > 50) d += percentLater >= percentNow ? 180 : -180;
  return d;
}

MoonPicture MoonPictureAt(const orbit::Api& api, const Location& loc, double clockJd, bool dst) {
  const SkyNow at = NowTimesAt(api, loc, clockJd, dst, 3);
  const SkyNow later = NowTimesAt(api, loc, clockJd + 0.1, dst, 3);
  const MoonSeen seen = MoonSeenAt(api, loc, UniversalJulianDay(clockJd, loc, dst));
  MoonPicture picture;
  picture.percentNow = at.moonPercent;
  picture.percentLater = later.moonPercent;
  double limb = BrightLimbAngle(api, at.sunRa, at.sunDec, seen.ra, seen.dec) - seen.parallactic;
  if (limb < 0) limb += 360;
  picture.limbSeen = limb;
  picture.drawingAngle = MoonDrawingAngle(limb, picture.percentNow, picture.percentLater);
  return picture;
}

MoonData BuildMoonData(const orbit::Api& api, const calendar::Settings& s, const Location& loc,
                       const std::string& cityName, const MoonDataMoment& now) {
  const calendar::CalendarMode gregorian{false, false};
  const int jan1 = calendar::YearStartWeekday(now.year, gregorian);
  const orbit::DstRules rules{s.DstCountry, s.DstNotAutomatic, s.DstMode};
  MoonData out;

  out.dateTime = DateTimeInWords(s.DateFormatMDY, now.weekday, now.day, now.month, std::to_string(now.year),
                                 calendar::CurrentTimeText(now.hour, now.minute, s.Clock24Hour));
  out.city = cityName;
  out.place = resources::Fill(resources::Tr("Latitude: %1, Longitude: %2"), {loc.LatitudeText, loc.LongitudeText});

  const orbit::RiseSetDay moon = orbit::RiseAndSet(api, false, jan1, now.day, now.month, now.year,
                                                   {loc.Latitude, loc.Longitude, loc.TimeZoneHours}, rules);
  const DayEvents all = DayEventsAt(api, false, now.day, now.month, now.year,
                                    {loc.Latitude, loc.Longitude, loc.TimeZoneHours}, rules);
  out.riseSet = MoonEventsLine(s.Clock24Hour, moon, !all.laterRises.empty(), !all.laterSets.empty());

  const double jd = Real6ToDouble(JulianDayOf(api, now.day, now.month, now.year, now.hour, now.minute));
  // The clock of the moment includes the summer hour or not; 0.1 day later keeps it.
  const bool dst = DaylightSavingActive(api, s, now.day, now.month, now.year, now.hour);
  const SkyNow at = NowTimesAt(api, loc, jd, dst, 3);
  const double ut = UniversalJulianDay(jd, loc, dst);
  // Where the Moon stands as the place sees it, and whether it is climbing.
  const MoonSeen seen = MoonSeenAt(api, loc, ut), seenLater = MoonSeenAt(api, loc, ut + 0.1);
  out.azimuth = resources::Fill(resources::Tr("Azimuth: %1, Altitude: %2"),
                                {AzimuthText(seen.azimuth), AngleDegrees(seen.altitude)}) +
                (seenLater.altitude >= seen.altitude ? " (+)" : "");
  out.fraction = resources::Fill(resources::Tr("Illuminated Fraction: %1%"), {Fixed(at.moonPercent, 2)});
  // The line gives the bright limb from north, the picture from the place's zenith.
  out.limb = resources::Fill(resources::Tr("Angle of Limb: %1"),
                             {Fixed(BrightLimbAngle(api, at.sunRa, at.sunDec, at.moonRa, at.moonDec), 2) + kDegreeSign});
  const MoonPicture picture = MoonPictureAt(api, loc, jd, dst);
  out.percentNow = picture.percentNow;
  out.percentLater = picture.percentLater;
  out.limbSeen = picture.limbSeen;
  out.drawingAngle = picture.drawingAngle;

  const calendar::PhaseContext phases{&api,      loc.TimeZoneHours, s.DstCountry,   s.DstNotAutomatic, s.DstMode,
                                      s.Clock24Hour, s.ApproxPhases,  s.DateFormatMDY, gregorian};
  out.nextPhase = calendar::NextPhaseText(false, now.day, now.month, now.year, now.hour, now.minute, phases);
  return out;
}

}  // namespace almanac
