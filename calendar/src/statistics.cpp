#include "calendar/statistics.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "ephemeris/real6.h"

namespace calendar {
namespace {

std::string DateLine(const char* label, const DatedWeekday& d) {
  static constexpr const char* kWeekdays[] = {"Monday, ", "Tuesday, ", "Wednesday, ", "Thursday, ",
                                              "Friday, ", "Saturday, ", "Sunday, "};
  static constexpr const char* kMonths[] = {" January ", " February ", " March ",     " April ",
                                            " May ",     " June ",     " July ",      " August ",
                                            " September ", " October ", " November ", " December "};
  const char* weekday = d.weekday >= 0 && d.weekday < 7 ? kWeekdays[d.weekday] : "";
  const char* month = d.month >= 1 && d.month <= 12 ? kMonths[d.month - 1] : " ";
  return std::string(label) + weekday + std::to_string(d.day) + month + std::to_string(d.year);
}

std::string WeeksAndDays(int weeks, int days) {
  return std::to_string(weeks) + (weeks == 1 ? " Week, " : " Weeks, ") + std::to_string(days) +
         (days == 1 ? " Day)" : " Days)");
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
  lines[0] = DateLine("Start Date: ", start);
  lines[1] = DateLine("End Date: ", end);
  int32_t n = 0;
  api.DATEDIFFERENCE(startAsked.day, startAsked.month, startAsked.year, endAsked.day, endAsked.month, endAsked.year,
                     &n);
  const int span = std::abs(n);
  lines[2] = "Days: " + std::to_string(n) + " (" + WeeksAndDays(span / 7, span % 7);
  if (n < 0) std::swap(start, end);  // count forwards from the earlier date

  int counts[7];
  for (int w = 0; w < 7; ++w) {
    const int b = ((w - start.weekday) % 7 + 7) % 7;  // days to the first such weekday
    counts[w] = (span - b + 7) / 7;
  }
  const int working = span + 1 - counts[5] - counts[6];
  lines[3] = "Working Days: " + std::to_string(working) + " (" + WeeksAndDays(working / 5, working % 5);
  lines[4] = "Weekends: " + std::to_string(counts[5] - (end.weekday == 5 ? 1 : 0));
  static constexpr const char* kCounts[] = {"Mondays: ", "Tuesdays: ", "Wednesdays: ", "Thursdays: ",
                                            "Fridays: ", "Saturdays: ", "Sundays: "};
  for (int w = 0; w < 7; ++w) lines[5 + w] = kCounts[w] + std::to_string(counts[w]);
  lines[12] = "Working Hours: " + std::to_string(working * 7) + " (35), " + std::to_string(working * 8) + " (40)";
  return lines;
}

}  // namespace calendar
