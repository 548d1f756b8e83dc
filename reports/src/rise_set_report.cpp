// The rise/set report: a line a day for the shown month and the next, the Sun's dawn,
// rise, transit, set and dusk (or its azimuths), the Moon's three events, with azimuths
// its illuminated fraction, and last the hours of astronomical darkness of the night
// after the day.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "almanac/astro_data.h"
#include "almanac/dark_hours.h"
#include "almanac/ical_export.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "reports/report_text.h"
#include "reports/year_reports.h"
#include "resources/translate.h"

namespace reports {

namespace {

using resources::TrC;
using text::Spaces;

// A heading line of named columns: each name at its column's first character, cut to
// leave a space before the next one; the last name at most `last` characters.
std::string Headings(std::initializer_list<std::pair<std::string, int>> columns, int last) {
  std::string line;
  size_t i = 0;
  for (const auto& [name, width] : columns) {
    const bool final = ++i == columns.size();
    const std::string cut = text::Fit(name, std::min(final ? last : width - 1, text::CharacterCount(name)));
    line += final ? cut : text::Fit(cut, width);
  }
  return line;
}

// The Sun's columns of a day (steps 3-6); the dawn and dusk are the twilight's own
// crossings of its depression.
std::string SunColumns(const orbit::RiseSetDay& sun, const almanac::Twilight& twilight, bool azimuths) {
  const bool noRiseOrSet = sun.status == 1;
  // A set past midnight (and a dusk) is the next morning's: a "+" in the gap after the
  // time marks it without moving a column.
  const bool nextMorning =
      calendar::SunSetIsNextMorning(sun.status, sun.riseHour, sun.riseMinute, sun.transitHour, sun.transitMinute,
                                    sun.setHour, sun.setMinute);
  const char* afterSet = nextMorning ? "+ " : "  ";
  std::string line;
  if (!azimuths) {
    // Dawn: shown when the twilight begins on this date.
    const auto& d = twilight.dawn;
    line += text::TwilightCell(d && !d->previousDay, d ? d->hour : 0, d ? d->minute : 0);
  }
  if (noRiseOrSet) {
    if (azimuths) line += text::Fit(text::NotAvailable(), 5);
    const std::string where =
        sun.alwaysAbove ? TrC("rise/set report", "Above Horizon") : TrC("rise/set report", "Below Horizon");
    line += "   " + text::Fit(text::Fit(where, std::min(17, text::CharacterCount(where))), 18);
    if (azimuths) line += text::Fit(text::NotAvailable(), 5);
  } else {
    const auto azimuth = [&](int hour, double degrees) {
      return hour == 88 ? text::FitRight(text::NotAvailable(), 4) + "  "
                        : text::RightAligned(static_cast<int>(std::lround(degrees)), 3) + "  ";
    };
    if (azimuths) line += azimuth(sun.riseHour, sun.riseAzimuth);
    line += text::SunTimeCell(sun.riseHour, sun.riseMinute) + "  ";
    line += (sun.status == 2 ? Spaces(5) : text::SunTimeCell(sun.transitHour, sun.transitMinute)) + "  ";
    line += text::SunTimeCell(sun.setHour, sun.setMinute) + afterSet;
    if (azimuths) line += azimuth(sun.setHour, sun.setAzimuth);
  }
  if (!azimuths) {
    // Dusk: the next morning's is marked as the set is.
    const auto& d = twilight.dusk;
    std::string dusk = text::TwilightCell(d.has_value(), d ? d->hour : 0, d ? d->minute : 0);
    if (d && d->nextDay) dusk[5] = '+';
    line += dusk;
  }
  return line;
}

// The Moon's columns of a day (step 7), in the order the events happen: its first rise,
// transit and first set.
std::string MoonColumns(const almanac::DayEvents& moon) {
  if (moon.status == almanac::DayStatus::PolarDay)
    return text::Fit(TrC("rise/set report", "* Constantly Above Horizon *"), 28);
  if (moon.status == almanac::DayStatus::PolarNight)
    return text::Fit(TrC("rise/set report", "* Constantly Below Horizon *"), 28);
  const auto minutes = [](const std::optional<almanac::ClockEvent>& e) { return e->hour * 60 + e->minute; };
  const auto cell = [](char letter, const std::optional<almanac::ClockEvent>& e) {
    return e ? text::MoonTimeCell(letter, e->hour, e->minute) : text::MoonTimeCell(letter, 88, 88);
  };
  // A set before the rise leads; a transit before the rise leads the two.
  const bool setFirst = moon.rise && moon.set && minutes(moon.set) < minutes(moon.rise);
  const bool transitFirst = moon.rise && moon.transit && minutes(moon.transit) < minutes(moon.rise);
  const std::string rise = cell('R', moon.rise), set = cell('S', moon.set);
  const std::string first = setFirst ? set : rise, second = setFirst ? rise : set;
  const std::string transit = cell('T', moon.transit);
  if (transitFirst) return transit + "  " + first + "  " + second;
  if (setFirst) return first + "  " + second + "  " + transit;
  return first + "  " + transit + "  " + second;
}

// The Moon's further rises and sets of a date, each under the Moon's columns on a line
// of its own ("" when there are none).
std::string MoonLaterLine(const almanac::DayEvents& moon, size_t column) {
  std::vector<std::pair<int, std::string>> cells;
  for (const auto& e : moon.laterRises) cells.push_back({e.hour * 60 + e.minute, text::MoonTimeCell('R', e.hour, e.minute)});
  for (const auto& e : moon.laterSets) cells.push_back({e.hour * 60 + e.minute, text::MoonTimeCell('S', e.hour, e.minute)});
  if (cells.empty()) return "";
  std::sort(cells.begin(), cells.end());
  std::string line(column, ' ');
  for (size_t i = 0; i < cells.size(); ++i) line += (i > 0 ? "  " : "") + cells[i].second;
  return line;
}

// The illuminated fraction at 0 h of the date, "  45%".
std::string Illumination(const orbit::Api& api, int day, int month, int year) {
  Real6 jd{}, fraction{};
  api.GREGTOJUL(orbit::Real6FromDouble(day), month, year, &jd);
  api.CALCMOONSFRACTION(jd, &fraction);
  return " " + text::RightAligned(static_cast<int>(std::lround(orbit::Real6ToDouble(fraction) * 100)), 3) + "%";
}

// The night's astronomical darkness, "   7:23" (hours and minutes, right-aligned under
// "Dark"), or "    N/A" when the Sun stays above -18 degrees.
std::string DarkCell(const orbit::Api& api, const calendar::Date& evening, const orbit::Place& at) {
  const almanac::DarkNight night = almanac::DarkNightOf(api, evening.day, evening.month, evening.year, at);
  if (night.darkness == almanac::Darkness::NoDarkness) return text::FitRight(text::NotAvailable(), 7);
  const int minutes = night.dark.to - night.dark.from;
  const std::string cell = std::to_string(minutes / 60) + ":" + calendar::TwoDigits(minutes % 60);
  return Spaces(7 - static_cast<int>(cell.size())) + cell;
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
  const auto monthYear = [](int m, int y) {
    return calendar::MonthNameText(m) + " " + calendar::FourDigitYear(y);
  };
  const std::string period =
      months == 1 ? monthYear(month, year)
      : months == 2
          ? resources::Fill(TrC("rise/set report", "%1, %2"), {monthYear(month, year), monthYear(nextMonth, nextYear)})
          : resources::Fill(TrC("rise/set report", "%1 to %2"),
                            {monthYear(month, year), monthYear(lastShownMonth, lastShownYear)});
  out.Line("");
  out.Line("");
  out.Line(Spaces(std::max(1, (71 - k) / 2 + (options.indent ? 3 : 0))) + where);
  out.Line(Spaces(3 + ((options.indent ? 68 : 65) - text::CharacterCount(saving)) / 2) + saving);
  out.Line(Spaces(3 + ((options.indent ? 72 : 68) - text::CharacterCount(period)) / 2) + period);
  out.Line("");
  const std::string date = TrC("rise/set report", "Date"), sun = TrC("rise/set report", "Sunrise/Transit/Set"),
                    moon = TrC("rise/set report", "Moonrise/Transit/Set"), dark = TrC("rise/set report", "Dark");
  out.Line(std::string(options.indent ? "   " : " ") + (options.azimuths
                                                            ? Headings({{date, 8},
                                                                        {TrC("rise/set report", "AzR°"), 5},
                                                                        {sun, 21},
                                                                        {TrC("rise/set report", "AzS°"), 9},
                                                                        {moon, 26},
                                                                        {TrC("rise/set report", "Lum"), 6},
                                                                        {dark, 0}},
                                                                       5)
                                                            : Headings({{date, 8},
                                                                        {TrC("rise/set report", "Dawn"), 7},
                                                                        {sun, 22},
                                                                        {TrC("rise/set report", "Dusk"), 10},
                                                                        {moon, 26},
                                                                        {dark, 0}},
                                                                       5)));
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
      std::string line = indent + text::WeekdayColumn((first + day) % 7) + " " + text::RightAligned(day, 2) + ":  ";
      // A Julian day after the reform reaches the library as the same day in its calendar.
      const calendar::Date at = calendar::LibraryDate({day, m, y}, mode);
      const int atJan1 = at == calendar::Date{day, m, y} ? jan1 : calendar::YearStartWeekday(at.year, {false, false});
      const orbit::RiseSetDay sun = orbit::RiseAndSet(api, true, atJan1, at.day, at.month, at.year, where_, rules);
      const almanac::Twilight twilight =
          options.azimuths ? almanac::Twilight{}
                           : almanac::TwilightAt(api, almanac::TwilightDepression(s.TwilightType), at.day, at.month, at.year,
                                                 where_, rules);
      line += SunColumns(sun, twilight, options.azimuths);
      const almanac::DayEvents moon = almanac::DayEventsAt(api, false, at.day, at.month, at.year, where_, rules);
      const size_t moonColumn = text::CharacterCount(line);
      line += MoonColumns(moon);
      if (options.azimuths) line += Illumination(api, at.day, at.month, at.year);
      line += DarkCell(api, at, where_);
      out.Line(line);
      if (const std::string later = MoonLaterLine(moon, moonColumn); !later.empty()) out.Line(later);
      ended = s.JulianCalendar && y == lastYear && m == lastMonth && day == lastDay;
    }
    if (part + 1 < months) out.Line(indent + std::string(options.azimuths ? 80 : 79, '-'));
  }
  out.Line("");
}

}  // namespace reports
