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
#include "resources/translate.h"
#include "shell/month_view.h"

namespace shell {

using resources::Fill;
using resources::Tr;
using resources::TrC;

// Each abbreviation is a literal of its own, so that the catalogue holds it; the
// context keeps the bands' short forms apart from the names elsewhere.
std::string ShortWeekdayText(int sundayBasedWeekday) {
  switch (sundayBasedWeekday) {
    case 0: return TrC("abbreviated weekday", "Sun");
    case 1: return TrC("abbreviated weekday", "Mon");
    case 2: return TrC("abbreviated weekday", "Tue");
    case 3: return TrC("abbreviated weekday", "Wed");
    case 4: return TrC("abbreviated weekday", "Thu");
    case 5: return TrC("abbreviated weekday", "Fri");
    case 6: return TrC("abbreviated weekday", "Sat");
    default: return "";
  }
}

std::string ShortMonthText(int month) {
  switch (month) {
    case 1: return TrC("abbreviated month", "Jan");
    case 2: return TrC("abbreviated month", "Feb");
    case 3: return TrC("abbreviated month", "Mar");
    case 4: return TrC("abbreviated month", "Apr");
    case 5: return TrC("abbreviated month", "May");
    case 6: return TrC("abbreviated month", "Jun");
    case 7: return TrC("abbreviated month", "Jul");
    case 8: return TrC("abbreviated month", "Aug");
    case 9: return TrC("abbreviated month", "Sep");
    case 10: return TrC("abbreviated month", "Oct");
    case 11: return TrC("abbreviated month", "Nov");
    case 12: return TrC("abbreviated month", "Dec");
    default: return "";
  }
}

std::string ShortDayMonthText(bool monthFirst, const std::string& day, int month) {
  return Fill(monthFirst ? TrC("month then day", "%2 %1") : TrC("day then month", "%1 %2"),
              {day, ShortMonthText(month)});
}

std::string NameOfMonth(int month) { return calendar::MonthNameText(month); }

std::string NameOfWeekday(int sundayBasedWeekday) { return calendar::WeekdayNameText(sundayBasedWeekday); }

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
  if (sun.riseHour == -1) {
    text = sun.alwaysAbove ? Tr("Sun constantly above the horizon!") : Tr("Sun constantly below the horizon!");
  } else {
    // Days with a rise or a set come here (their Status 0 or 3); the first or last day of a
    // polar day or night lacks one of them.
    const auto time = [&](int hour, int minute) {
      return hour == 88 ? TrC("no time", "N/A") : calendar::CurrentTimeText(hour, minute, s.Clock24Hour);
    };
    text = Fill(Tr("Sunrise: %1, Sunset: %2"),
                {time(sun.riseHour, sun.riseMinute),
                 calendar::SetTimeText(time(sun.setHour, sun.setMinute),
                                       calendar::SunSetIsNextMorning(sun.status, sun.riseHour, sun.riseMinute,
                                                                     sun.transitHour, sun.transitMinute, sun.setHour,
                                                                     sun.setMinute))});
  }
  if (s.ShowEarthPosition) return loc.LatitudeText + " " + text + " " + loc.LongitudeText;
  return sun.riseHour == -1 ? " " + text : text;  // the polar text has always stood one space in
}

std::string DateBandText(const calendar::Settings& s, const platform::LocalDateTime& now) {
  const calendar::CalendarMode mode{false, false};
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(now.month, now.year, mode);
  const int sundayBased = (layout.firstWeekday + now.day) % 7;
  const int week = layout.weekNumbers[(layout.firstWeekday + now.day - 1) / 7];
  const int dayOfYear = calendar::DayOfYear(now.day, now.month, now.year, mode);
  return Fill(Tr("%1, %2, %3, %4, Week: %5, Day: %6-%7"),
              {ShortWeekdayText(sundayBased), ShortDayMonthText(s.DateFormatMDY, std::to_string(now.day), now.month),
               std::to_string(now.year), calendar::CurrentTimeText(now.hour, now.minute, s.Clock24Hour),
               std::to_string(week), std::to_string(dayOfYear),
               std::to_string(calendar::DaysLeftInYear(dayOfYear, now.year, mode))});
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
  return Fill(Tr("SAz: %1, SAlt: %2; MAz: %3, MAlt: %4"), {AngleDegrees(sun.sunAzimuth), AngleDegrees(sun.sunAltitude),
                                                          AngleDegrees(moon.azimuth), AngleDegrees(moon.altitude)});
}

std::string IconCaption(const calendar::Settings& s, const platform::LocalDateTime& now) {
  if (!s.IconTime && !s.IconDate) return "Sorvanta";
  std::string text = " ";
  if (s.IconDate) {
    const int sundayBased = calendar::SundayBasedWeekday(now.weekday);
    text += ShortWeekdayText(sundayBased) + ", " + ShortDayMonthText(s.DateFormatMDY, std::to_string(now.day), now.month);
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
