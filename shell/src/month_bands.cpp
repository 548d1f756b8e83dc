// The month view's band texts and its sums: today's sunrise and sunset, the date band,
// the daylight-saving state, the Astro Watch line and the minimised window's caption.
// Plain functions; the painting is month_view.cpp's.

#include <cmath>

#include "almanac/almanac_text.h"
#include "almanac/astro_data.h"
#include "calendar/events.h"
#include "calendar/numbers.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "shell/month_view.h"

namespace shell {

SunRiseSet ComputeSunRiseSet(const orbit::Api& api, const calendar::Settings& s, const almanac::Location& loc,
                             int day, int month, int year) {
  const orbit::RiseSetDay sun =
      orbit::RiseAndSet(api, true, calendar::YearStartWeekday(year, {false, false}), day, month, year,
                        {loc.Latitude, loc.Longitude, loc.TimeZoneHours}, {s.DstCountry, s.DstNotAutomatic, s.DstMode});
  SunRiseSet out;
  out.alwaysAbove = sun.alwaysAbove;
  out.status = sun.status;
  if (sun.status == 1) return out;
  out.riseHour = sun.riseHour;
  out.riseMinute = sun.riseMinute;
  out.setHour = sun.setHour;
  out.setMinute = sun.setMinute;
  out.transitHour = sun.transitHour;
  out.transitMinute = sun.transitMinute;
  return out;
}

std::string SunBandText(const calendar::Settings& s, const almanac::Location& loc, const SunRiseSet& sun) {
  std::string text;
  if (s.ShowEarthPosition) text += loc.LatitudeText;
  if (sun.riseHour == -1) {
    text += sun.alwaysAbove ? " Sun constantly above the horizon!" : " Sun constantly below the horizon!";
  } else {
    text += s.ShowEarthPosition ? " Sunrise: " : "Sunrise: ";
    // Days with a rise or a set come here (their Status 0 or 3); the first or last day of a
    // polar day or night lacks one of them.
    const auto time = [&](int hour, int minute) {
      return hour == 88 ? std::string("N/A") : calendar::CurrentTimeText(hour, minute, s.Clock24Hour);
    };
    text += time(sun.riseHour, sun.riseMinute) + ", Sunset: " +
            calendar::SetTimeText(time(sun.setHour, sun.setMinute),
                                  calendar::SunSetIsNextMorning(sun.status, sun.riseHour, sun.riseMinute,
                                                                sun.transitHour, sun.transitMinute, sun.setHour,
                                                                sun.setMinute));
  }
  if (s.ShowEarthPosition) text += " " + loc.LongitudeText;
  return text;
}

std::string DateBandText(const calendar::Settings& s, const platform::LocalDateTime& now) {
  const calendar::CalendarMode mode{false, false};
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(now.month, now.year, mode);
  const int sundayBased = (layout.firstWeekday + now.day) % 7;
  const std::string day = std::to_string(now.day), month = calendar::MonthAbbrev(now.month);
  const int week = layout.weekNumbers[(layout.firstWeekday + now.day - 1) / 7];
  const int dayOfYear = calendar::DayOfYear(now.day, now.month, now.year, mode);
  return std::string(calendar::WeekdayAbbrev(sundayBased)) + ", " +
         calendar::DayMonthText(s.DateFormatMDY, day, month) + ", " + std::to_string(now.year) + ", " +
         calendar::CurrentTimeText(now.hour, now.minute, s.Clock24Hour) + ", Week: " + std::to_string(week) +
         ", Day: " + std::to_string(dayOfYear) + "-" +
         std::to_string(calendar::DaysLeftInYear(dayOfYear, now.year, mode));
}

bool DaylightSavingNow(const orbit::Api& api, const calendar::Settings& s, const platform::LocalDateTime& now) {
  return almanac::DaylightSavingActive(api, s, now.day, now.month, now.year, now.hour);
}

std::string AstroWatchText(const orbit::Api& api, const calendar::Settings& s, const almanac::Location& loc,
                           const platform::LocalDateTime& now) {
  const double jd =
      orbit::Real6ToDouble(almanac::JulianDayOf(api, now.day, now.month, now.year, now.hour, now.minute));
  const bool dst = DaylightSavingNow(api, s, now);
  const almanac::SkyNow sun = almanac::NowTimesAt(api, loc, jd, dst, 0);
  // The Moon as the place sees it, as Astronomical Data and Moon Data show it.
  const almanac::MoonSeen moon = almanac::MoonSeenAt(api, loc, almanac::UniversalJulianDay(jd, loc, dst));
  using almanac::AngleDegrees;
  return "SAz: " + AngleDegrees(sun.sunAzimuth) + ", SAlt: " + AngleDegrees(sun.sunAltitude) +
         "; MAz: " + AngleDegrees(moon.azimuth) + ", MAlt: " + AngleDegrees(moon.altitude);
}

std::string IconCaption(const calendar::Settings& s, const platform::LocalDateTime& now) {
  if (!s.IconTime && !s.IconDate) return "Sorvanta";
  std::string text = " ";
  if (s.IconDate) {
    const int sundayBased = calendar::SundayBasedWeekday(now.weekday);
    const std::string day = std::to_string(now.day), month = calendar::MonthAbbrev(now.month);
    text += std::string(calendar::WeekdayAbbrev(sundayBased)) + ", " + calendar::DayMonthText(s.DateFormatMDY, day, month);
    text += s.IconTime ? ", " : "  ";
  }
  if (s.IconTime) {
    int hour = now.hour;
    const std::string suffix = calendar::ClockHour(s.Clock24Hour, hour);
    text += (s.Clock24Hour ? calendar::TwoDigits(hour) : std::to_string(hour)) + ":" + calendar::TwoDigits(now.minute);
    if (s.IconSeconds) text += ":" + calendar::TwoDigits(now.second);
    text += suffix + " ";
  }
  return text;
}

std::string ShownAstroWatchText(const MonthViewState& st) {
  const std::string text = AstroWatchText(*st.api, *st.settings, *st.location, st.now);
  return st.habits ? calendar::WithSeparators(text, st.habits->decimalPoint, st.habits->groupSeparator) : text;
}

}  // namespace shell
