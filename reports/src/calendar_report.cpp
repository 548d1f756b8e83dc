// The CAL report: the year's month pairs with their ISO week numbers, then the events
// window's list in report form (the `CAL` report; the events list's report form).

#include <string>

#include "almanac/eclipse_views.h"
#include "almanac/events_list.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "reports/report_text.h"
#include "reports/year_reports.h"
#include "resources/translate.h"

namespace reports {

namespace {

using text::Spaces;

// One month of a pair: its first row's empty cells and its length.
struct MonthGrid {
  int leadingCells;  // empty cells before day 1
  int days;
  calendar::MonthLayoutResult layout;
};

MonthGrid GridOf(int month, int year, calendar::CalendarMode mode) {
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(month, year, mode);
  const int s = mode.weekStartSunday ? 1 : 0;
  return {(layout.firstWeekday + s) % 7, layout.daysInMonth, layout};
}

// The seven day cells of a row (4 characters each) and whether the row holds a day.
std::string RowCells(const MonthGrid& grid, int row, bool* holdsDay) {
  std::string cells;
  *holdsDay = false;
  for (int column = 0; column < 7; ++column) {
    const int day = row * 7 + column - grid.leadingCells + 1;
    if (day >= 1 && day <= grid.days) {
      cells += text::RightAligned(day, 2) + "  ";
      *holdsDay = true;
    } else {
      cells += "    ";
    }
  }
  return cells;
}

// "(53)", "( 1)": the row's ISO week number.
std::string WeekField(const MonthGrid& grid, int row) { return "(" + text::RightAligned(grid.layout.weekNumbers[row], 2) + ")"; }

void MonthPair(int left, int right, int year, calendar::CalendarMode mode, const std::string& indent, LineSink& out) {
  const std::string yearText = calendar::FourDigitYear(year);
  std::string title = indent;
  for (const int month : {left, right}) {
    // Counted in characters: a translated name may hold letters of two bytes. The name's
    // translation is the calendar's (context "month").
    title += text::Fit(calendar::MonthNameText(month), 22) + yearText + Spaces(10);
  }
  out.Line(title);
  std::string heads;  // each day's two letters over its four-character column
  for (int column = 0; column < 7; ++column)
    heads += (column ? "  " : "") + text::WeekdayHead(mode.weekStartSunday ? column : (column + 1) % 7);
  out.Line(indent + heads + Spaces(10) + heads);
  const MonthGrid l = GridOf(left, year, mode), r = GridOf(right, year, mode);
  const bool weekNumbers = !mode.weekStartSunday;
  for (int row = 0; row < 6; ++row) {
    bool leftDays = false, rightDays = false;
    std::string line = indent + RowCells(l, row, &leftDays);
    line += (weekNumbers && leftDays ? WeekField(l, row) : Spaces(4)) + Spaces(4);
    line += RowCells(r, row, &rightDays);
    if (rightDays) line += weekNumbers ? WeekField(r, row) : Spaces(4);
    out.Line(line);
  }
  out.Line("");
}

}  // namespace

void CalendarReport(const orbit::Api& api, const ReportPlace& place, int year, const ReportOptions& options,
                    LineSink& out) {
  const calendar::Settings& s = *place.settings;
  if (s.JulianCalendar && year == (s.DstCountry == 6 ? 1582 : 1752)) return;  // the changeover year
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  const std::string indent = options.indent ? Spaces(6) : "";
  out.Line("");
  out.Line("");
  for (int left = 1; left <= 11; left += 2) MonthPair(left, left + 1, year, mode, indent, out);
  if (s.JulianCalendar) {
    out.Line("");
    return;
  }
  const almanac::EventsPlace where{place.location->Latitude, place.location->TimeZoneHours};
  std::vector<almanac::EventEntry> entries = almanac::BuildEventsList(year, s, where, &api);
  // The year's eclipses at the report's place, as the events window lists them.
  almanac::AddEclipses(entries, almanac::ShownEclipsesOfYear(api, year, *place.location, s), s.Clock24Hour);
  const std::vector<std::string> lines =
      almanac::EventsReportLines(entries, almanac::EventsTitle(s.DstCountry, year), options.indent);
  out.Line(lines[0]);
  out.Line("");
  for (size_t i = 1; i < lines.size(); ++i) out.Line(lines[i]);
}

}  // namespace reports
