#pragma once
// The date rules of the holiday table (calendar/holiday_table.h) that are more than a
// fixed day, an Easter offset or an n-th weekday: St Brigid's Day, the Matariki days the
// law lists, and the days the clocks change under each country code's tz rules. The years
// the newer holidays came into force are named here for the table's rows.

#include <optional>
#include <vector>

#include "calendar/date_arithmetic.h"

namespace calendar {

inline constexpr int kIndependenceDayFrom = 1870;         // U.S.A., Act of 28 June 1870
inline constexpr int kJuneteenthFrom = 2021;              // U.S.A., Act of 17 June 2021
inline constexpr int kEireMayDayFrom = 1994;              // Eire, first kept 2 May 1994
inline constexpr int kStBrigidsDayFrom = 2023;            // Eire, first kept 6 February 2023
inline constexpr int kTruthAndReconciliationFrom = 2021;  // Canada, federal, Act of 3 June 2021
inline constexpr int kStAndrewsSubstituteFrom = 2007;     // Scotland, Act of 2007

// St Brigid's Day (day of February): the first Monday of February, or 1 February when
// that is a Friday; nothing before 2023.
std::optional<int> StBrigidsDay(int year, int jan1Weekday, CalendarMode mode);

// New Zealand's Matariki holiday on the Friday the law fixes for each year, 2022-2052;
// nothing outside the law's table.
std::optional<DayMonth> MatarikiDay(int year);
inline constexpr int kMatarikiFrom = 2022, kMatarikiTo = 2052;

// Every change of the clocks in a year under the rule set of country code 0..27 (none for
// code 8), in date order, from the same year-by-year tz table as the ephemeris's local
// time: the starts of daylight saving at their standard-time hour, the ends at their
// summer-time hour (an end at the summer clock's midnight on the next day, at 0).
struct ClockChange {
  DayMonth date;
  int hour;
  bool begins;
};
std::vector<ClockChange> ClockChanges(int code, int year);

}  // namespace calendar
