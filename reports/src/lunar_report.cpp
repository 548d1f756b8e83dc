// The LUN report: the phase instants of the year by the report's own lunation walk, in
// local clock time (the `LUN` report).

#include <cmath>
#include <cstdint>
#include <string>

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "reports/report_text.h"
#include "reports/year_reports.h"
#include "resources/translate.h"

namespace reports {

namespace {

using text::Spaces;

// One phase instant in local clock time.
struct Instant {
  int kind;                      // 0 new moon .. 3 last quarter
  int day, month, year;          // the local date
  int hour, minute;              // local clock time
  int weekday;                   // 0 = Sunday .. 6 = Saturday
};

// Phase p of lunation n, by the report's lunation steps: the library's dynamical-time instant
// moved by the zone and ΔT, read as a date and hour, then daylight saving applied.
Instant PhaseInstant(const orbit::Api& api, const calendar::Settings& s, int jan1Weekday, double zoneHours,
                     double deltaTHours, int32_t n, int p) {
  int32_t whole = 0;
  Real6 fraction{};
  api.FLMOON(n, p, s.ApproxPhases, &whole, &fraction);
  double h = (orbit::Real6ToDouble(fraction) + zoneHours / 24) * 24 - deltaTHours;
  int32_t j = whole;  // the Julian Day whose noon starts the count of h
  if (h < 0) {
    --j;
    h += 24;
  }
  if (h <= 12) {
    h += 12;
  } else {
    ++j;
    h -= 12;
  }
  int16_t day = 0, month = 0, year = 0;
  Real6 dayFraction{};
  api.JULTOGREG(orbit::Real6FromDouble(static_cast<double>(j)), &day, &month, &year, &dayFraction);
  const int hour = static_cast<int>(h);
  const int minute = static_cast<int>((h - hour) * 60);
  int16_t d = day, m = month, hh = static_cast<int16_t>(hour);
  api.LOCAL_TIME(year, s.DstCountry, static_cast<int16_t>(jan1Weekday), s.DstNotAutomatic, s.DstMode, &d, &m, &hh);
  const bool rolled = d != day || m != month;  // daylight saving pushed the instant past midnight
  int localYear = year;
  if (m == 13) {  // the library's roll-over out of 31 December
    m = 1;
    ++localYear;
  }
  const int weekday = static_cast<int>(((static_cast<int64_t>(j) + 1 + (rolled ? 1 : 0)) % 7 + 7) % 7);
  // The library's date in the calendar the report is shown in (Julian months after 1582).
  const calendar::Date shown = calendar::ShownDate({d, m, localYear}, calendar::ModeOf(s));
  return {p, shown.day, shown.month, shown.year, hh, minute, weekday};
}

std::string PhaseLine(const Instant& t, const calendar::Settings& s, const std::string& margin) {
  using resources::TrC;
  // The names end in one column, fourteen characters from the margin.
  const int kind = t.kind & 3;
  const std::string name = kind == 0   ? TrC("lunar report", "New Moon:")
                           : kind == 1 ? TrC("lunar report", "First Quarter:")
                           : kind == 2 ? TrC("lunar report", "Full Moon:")
                                       : TrC("lunar report", "Last Quarter:");
  const std::string dayText = text::RightAligned(t.day, 2), monthText = text::MonthColumn(t.month);
  std::string date = text::WeekdayColumn(t.weekday) + " " +
                     calendar::DayMonthText(s.DateFormatMDY, dayText, monthText) + " " +
                     calendar::FourDigitYear(t.year);
  int hour = t.hour;
  const std::string suffix = calendar::ClockHour(s.Clock24Hour, hour);
  const std::string time = calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(t.minute) + suffix;
  return margin + text::FitRight(name, 14) + " " + resources::Fill(TrC("lunar report", "%1 at %2"), {date, time});
}

}  // namespace

void LunarReport(const orbit::Api& api, const ReportPlace& place, int year, const ReportOptions& options,
                 LineSink& out) {
  const calendar::Settings& s = *place.settings;
  const almanac::Location& location = *place.location;
  const calendar::CalendarMode mode = calendar::ModeOf(s);

  // Header.
  const std::string where = text::LocationText(place.cityName, location.LatitudeText, location.LongitudeText);
  const int k = text::LengthToSecondBracket(where);
  const std::string saving = text::DaylightSavingLine(s.DstMode, location.TimeZoneHours);
  out.Line("");
  out.Line("");
  // A translated title keeps the English one's middle.
  const std::string title =
      resources::Fill(resources::TrC("lunar report", "Moon Phases: %1 AD"), {std::to_string(year)});
  out.Line(Spaces((s.Clock24Hour ? 28 : 25) + 7 + (20 - text::CharacterCount(title)) / 2) + title);
  out.Line(Spaces(std::max(1, (77 - k) / 2 + 3)) + where);
  out.Line(Spaces(3 + (75 - text::CharacterCount(saving)) / 2) + saving);
  out.Line("");
  out.Line("");

  // The walk starts at the lunation of the new moon near 1 November of the year before.
  double deltaT = 0;
  if (!s.ApproxPhases) {
    Real6 seconds{};
    api.EPHEMERISTIME(year - 1, &seconds);
    deltaT = orbit::Real6ToDouble(seconds) / 3600;
  }
  int32_t n = static_cast<int32_t>((year - 1 - 1900) * 12.3685);
  Real6 november{};
  const calendar::Date start = calendar::LibraryDate({1, 11, year - 1}, mode);
  api.GREGTOJUL(orbit::Real6FromDouble(start.day), start.month, start.year, &november);
  int32_t whole = 0;
  Real6 fraction{};
  api.FLMOON(n, 0, s.ApproxPhases, &whole, &fraction);
  n += static_cast<int32_t>((orbit::Real6ToDouble(november) - whole) / 28);

  // With the Julian calendar the walk ends with the last Julian month of the changeover
  // year: September 1752, or October 1582 for DstCountry 6.
  const int lastYear = s.DstCountry == 6 ? 1582 : 1752, lastMonth = s.DstCountry == 6 ? 10 : 9;
  const int jan1 = calendar::YearStartWeekday(year, mode);
  const std::string margin = std::string(s.Clock24Hour ? "  " : "") + (options.indent ? Spaces(20) : "");
  int printedMonth = 0;  // none yet
  bool done = false;
  // About 14 lunations reach past the year's end; the bound only guards the loop.
  for (int lunations = 0; !done && lunations < 40; ++lunations, ++n) {
    for (int p = 0; p < 4 && !done; ++p) {
      const Instant t = PhaseInstant(api, s, jan1, location.TimeZoneHours, deltaT, n, p);
      if (t.year > year ||
          (s.JulianCalendar && (t.year > lastYear || (t.year == lastYear && t.month > lastMonth)))) {
        done = true;  // the instant past the report's end is not listed
        break;
      }
      if (t.year != year) continue;
      if (t.month != printedMonth) {
        std::string separator = margin;
        if (printedMonth != 0) separator += std::string(s.Clock24Hour ? "" : "---") + std::string(39, '-');
        out.Line(separator);
        printedMonth = t.month;
      }
      out.Line(PhaseLine(t, s, margin));
    }
  }

  out.Line("");
  out.Line("");
  const std::string note = resources::TrC("lunar report", "N.B. All times shown are in local time!");
  out.Line(Spaces(22 + (39 - text::CharacterCount(note)) / 2) + note);
}

}  // namespace reports
