// The rise/set report: a line a day for the shown month and the next, the Sun's dawn,
// rise, transit, set and dusk (or its azimuths), the Moon's three events and, with
// azimuths, its illuminated fraction (the rise/set report).

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "almanac/astro_data.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "reports/report_text.h"
#include "reports/year_reports.h"

namespace reports {

namespace {

using text::Spaces;

constexpr double kRadians = 3.14159265358979323846 / 180;


// The twilight length in hours (step 3), 0 when the Sun does not reach the twilight's
// depression that day.
double TwilightHours(const orbit::RiseSetDay& sun, double latitude, int twilightType) {
  const double zenith = twilightType == 1 ? 102 : twilightType == 2 ? 108 : 96;
  const double phi = latitude * kRadians, delta = sun.declination * kRadians;
  const double v = (std::cos(zenith * kRadians) - std::sin(delta) * std::sin(phi)) / (std::cos(delta) * std::cos(phi));
  if (!(std::fabs(v) <= 1)) return 0;
  const double h = std::acos(v) / kRadians;
  return (h - sun.riseHourAngle) / 15 * 0.9973;
}

// The Sun's columns of a day (steps 3-6).
std::string SunColumns(const orbit::RiseSetDay& sun, double latitude, int twilightType, bool azimuths) {
  const bool noRiseOrSet = sun.status == 1;
  const double length = noRiseOrSet ? 0 : TwilightHours(sun, latitude, twilightType);
  // A set past midnight (and its dusk) is the next morning's: a "+" in the gap after the
  // time marks it without moving a column.
  const bool nextMorning =
      calendar::SetIsNextMorning(sun.status, sun.riseHour, sun.riseMinute, sun.setHour, sun.setMinute);
  const char* afterSet = nextMorning ? "+ " : "  ";
  std::string line;
  if (!azimuths) {
    // Dawn: shown when there is a twilight and it begins on this date.
    const double dawn = sun.riseHour + sun.riseMinute / 60.0 - length;
    const almanac::HourMinute d = almanac::SplitHours(dawn);
    line += text::TwilightCell(length != 0 && sun.riseHour != 88 && dawn >= 0, d.hour, d.minute);
  }
  if (noRiseOrSet) {
    if (azimuths) line += "N/A  ";
    line += sun.alwaysAbove ? "   Above Horizon     " : "   Below Horizon     ";
    if (azimuths) line += "N/A  ";
  } else {
    if (azimuths) line += text::RightAligned(static_cast<int>(std::lround(sun.riseAzimuth)), 3) + "  ";
    line += text::SunTimeCell(sun.riseHour, sun.riseMinute) + "  ";
    line += (sun.status == 2 ? Spaces(5) : text::SunTimeCell(sun.transitHour, sun.transitMinute)) + "  ";
    line += text::SunTimeCell(sun.setHour, sun.setMinute) + afterSet;
    if (azimuths) line += text::RightAligned(static_cast<int>(std::lround(sun.setAzimuth)), 3) + "  ";
  }
  if (!azimuths) {
    // Dusk: shown when there is a twilight and it ends, rounded, before midnight.
    const almanac::HourMinute d = almanac::SplitHours(sun.setHour + sun.setMinute / 60.0 + length);
    std::string dusk = text::TwilightCell(length != 0 && sun.setHour != 88 && d.hour < 24, d.hour, d.minute);
    if (nextMorning && dusk[0] != ' ') dusk[5] = '+';
    line += dusk;
  }
  return line;
}

// The Moon's columns of a day (step 7), in the order the events happen.
std::string MoonColumns(const orbit::RiseSetDay& moon) {
  if (moon.status == 1) return moon.alwaysAbove ? "* Constantly Above Horizon *" : "* Constantly Below Horizon *";
  const bool setFirst = moon.status == 2 || moon.status == 4;
  const std::string first = text::MoonTimeCell(setFirst ? 'S' : 'R', moon.riseHour, moon.riseMinute);
  const std::string second = text::MoonTimeCell(setFirst ? 'R' : 'S', moon.setHour, moon.setMinute);
  const bool noTransit = moon.transitHour == 88 || (moon.status == 2 && moon.setHour == 88);
  const std::string transit = noTransit ? text::MoonTimeCell('T', 88, 88)
                                        : text::MoonTimeCell('T', moon.transitHour, moon.transitMinute);
  switch (moon.status) {
    case 2: return first + "  " + second + "  " + transit;
    case 3: return transit + "  " + first + "  " + second;
    case 4: return transit + "  " + first + "  " + second;
    default: return first + "  " + transit + "  " + second;
  }
}

// The illuminated fraction at 0 h of the date, "  45%".
std::string Illumination(const orbit::Api& api, int day, int month, int year) {
  Real6 jd{}, fraction{};
  api.GREGTOJUL(orbit::Real6FromDouble(day), month, year, &jd);
  api.CALCMOONSFRACTION(jd, &fraction);
  return " " + text::RightAligned(static_cast<int>(std::lround(orbit::Real6ToDouble(fraction) * 100)), 3) + "%";
}

}  // namespace

void RiseSetReport(const orbit::Api& api, const ReportPlace& place, int month, int year, const ReportOptions& options,
                   LineSink& out, int months) {
  const calendar::Settings& s = *place.settings;
  const almanac::Location& location = *place.location;
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  months = std::max(1, months);
  // The months in order, December running into January of the next year.
  const auto monthAt = [month, year](int part) {
    const int index = month - 1 + part;
    return std::pair{index % 12 + 1, year + index / 12};
  };
  const auto [nextMonth, nextYear] = monthAt(1);
  const auto [lastShownMonth, lastShownYear] = monthAt(months - 1);

  // Header.
  const std::string where = text::LocationText(place.cityName, location.LatitudeText, location.LongitudeText);
  const int k = text::LengthToSecondBracket(where);
  const std::string saving = text::DaylightSavingLine(s.DstMode, location.TimeZoneHours);
  const auto monthYear = [](int m, int y) { return std::string(calendar::MonthName(m)) + " " + calendar::FourDigitYear(y); };
  const std::string period = months == 1   ? monthYear(month, year)
                             : months == 2 ? monthYear(month, year) + ", " + monthYear(nextMonth, nextYear)
                                           : monthYear(month, year) + " to " + monthYear(lastShownMonth, lastShownYear);
  out.Line("");
  out.Line("");
  out.Line(Spaces(std::max(1, (71 - k) / 2 + (options.indent ? 3 : 0))) + where);
  out.Line(Spaces(3 + ((options.indent ? 68 : 65) - text::CharacterCount(saving)) / 2) + saving);
  out.Line(Spaces(3 + ((options.indent ? 72 : 68) - text::CharacterCount(period)) / 2) + period);
  out.Line("");
  out.Line(std::string(options.indent ? "   " : " ") +
           (options.azimuths ? "Date    AzR\u00B0 Sunrise/Transit/Set  AzS\u00B0     Moonrise/Transit/Set      Lum"
                             : "Date    Dawn   Sunrise/Transit/Set   Dusk      Moonrise/Transit/Set   "));
  out.Line("");

  // With the Julian calendar the table ends with the last Julian day: 2 September 1752,
  // or 4 October 1582 for DstCountry 6.
  const int lastYear = s.DstCountry == 6 ? 1582 : 1752, lastMonth = s.DstCountry == 6 ? 10 : 9,
            lastDay = s.DstCountry == 6 ? 4 : 2;
  const orbit::Place where_{location.Latitude, location.Longitude, location.TimeZoneHours};
  const orbit::DstRules rules{s.DstCountry, s.DstNotAutomatic, s.DstMode};
  const std::string indent = options.indent ? "  " : "";
  bool ended = false;
  for (int part = 0; part < months && !ended; ++part) {
    const auto [m, y] = monthAt(part);
    const int jan1 = calendar::YearStartWeekday(y, mode);
    const int first = calendar::MonthStartWeekday(m, y, jan1, mode);  // 0 = Monday
    const int days = calendar::DaysInMonth(m, y, mode);
    for (int day = 1; day <= days && !ended; ++day) {
      std::string line = indent + calendar::WeekdayAbbrev((first + day) % 7) + " " + text::RightAligned(day, 2) + ":  ";
      // A Julian day after the reform reaches the library as the same day in its calendar.
      const calendar::Date at = calendar::LibraryDate({day, m, y}, mode);
      const int atJan1 = at == calendar::Date{day, m, y} ? jan1 : calendar::YearStartWeekday(at.year, {false, false});
      const orbit::RiseSetDay sun = orbit::RiseAndSet(api, true, atJan1, at.day, at.month, at.year, where_, rules);
      line += SunColumns(sun, location.Latitude, s.TwilightType, options.azimuths);
      const orbit::RiseSetDay moon = orbit::RiseAndSet(api, false, atJan1, at.day, at.month, at.year, where_, rules);
      line += MoonColumns(moon);
      if (options.azimuths) line += Illumination(api, at.day, at.month, at.year);
      out.Line(line);
      ended = s.JulianCalendar && y == lastYear && m == lastMonth && day == lastDay;
    }
    if (part + 1 < months) out.Line(indent + std::string(options.azimuths ? 73 : 72, '-'));
  }
  out.Line("");
}

}  // namespace reports
