#include "calendar/statistics.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace calendar {
namespace {

// "Thursday, 24 December 2026" in the current language.
std::string DateInWords(const DatedWeekday& d) {
  const std::string weekday = d.weekday >= 0 && d.weekday < 7 ? WeekdayNameText((d.weekday + 1) % 7) : "";
  // %1 the weekday, %2 the day, %3 the month, %4 the year.
  return resources::Fill(resources::TrC("date in words", "%1, %2 %3 %4"),
                         {weekday, DayNumberText(d.day), MonthNameText(d.month), std::to_string(d.year)});
}

// "3 Weeks, 1 Day": the two counts of a span in the current language.
std::string WeeksAndDays(int weeks, int days) {
  const std::string w = std::to_string(weeks), d = std::to_string(days);
  const std::string weekText =
      weeks == 1 ? resources::Fill(resources::Tr("%1 Week"), {w}) : resources::Fill(resources::Tr("%1 Weeks"), {w});
  const std::string dayText =
      days == 1 ? resources::Fill(resources::Tr("%1 Day"), {d}) : resources::Fill(resources::Tr("%1 Days"), {d});
  return weekText + ", " + dayText;
}

}  // namespace

int WeekdayOfJulianDay(double jd) { return static_cast<int>(static_cast<long long>(std::trunc(jd + 1)) % 7); }

std::array<std::string, 13> CalendarStatistics(const DatedWeekday& startIn, int endDay, int endMonth, int endYear,
                                               const orbit::Api& api, CalendarMode startShown,
                                               CalendarMode endShown) {
  DatedWeekday start = startIn;
  const Date startAsked = LibraryDate({start.day, start.month, start.year}, startShown);
  const Date endAsked = LibraryDate({endDay, endMonth, endYear}, endShown);
  Real6 jd{};
  api.GREGTOJUL(orbit::Real6FromDouble(endAsked.day), endAsked.month, endAsked.year, &jd);
  DatedWeekday end{endDay, endMonth, endYear, WeekdayOfJulianDay(orbit::Real6ToDouble(jd))};
  std::array<std::string, 13> lines;
  lines[0] = resources::Fill(resources::Tr("Start Date: %1"), {DateInWords(start)});
  lines[1] = resources::Fill(resources::Tr("End Date: %1"), {DateInWords(end)});
  int32_t n = 0;
  api.DATEDIFFERENCE(startAsked.day, startAsked.month, startAsked.year, endAsked.day, endAsked.month, endAsked.year,
                     &n);
  const int span = std::abs(n);
  lines[2] = resources::Fill(resources::Tr("Days: %1 (%2)"), {std::to_string(n), WeeksAndDays(span / 7, span % 7)});
  if (n < 0) std::swap(start, end);  // count forwards from the earlier date

  int counts[7];
  for (int w = 0; w < 7; ++w) {
    const int b = ((w - start.weekday) % 7 + 7) % 7;  // days to the first such weekday
    counts[w] = (span - b + 7) / 7;
  }
  const int working = span + 1 - counts[5] - counts[6];
  lines[3] = resources::Fill(resources::Tr("Working Days: %1 (%2)"),
                             {std::to_string(working), WeeksAndDays(working / 5, working % 5)});
  lines[4] = resources::Fill(resources::Tr("Weekends: %1"), {std::to_string(counts[5] - (end.weekday == 5 ? 1 : 0))});
  static constexpr const char* kCounts[] = {TR_NOOP("Mondays: %1"),   TR_NOOP("Tuesdays: %1"), TR_NOOP("Wednesdays: %1"),
                                            TR_NOOP("Thursdays: %1"), TR_NOOP("Fridays: %1"),  TR_NOOP("Saturdays: %1"),
                                            TR_NOOP("Sundays: %1")};
  for (int w = 0; w < 7; ++w) lines[5 + w] = resources::Fill(resources::Tr(kCounts[w]), {std::to_string(counts[w])});
  lines[12] = resources::Fill(resources::Tr("Working Hours: %1 (35), %2 (40)"),
                              {std::to_string(working * 7), std::to_string(working * 8)});
  return lines;
}

}  // namespace calendar
