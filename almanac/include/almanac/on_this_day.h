#pragma once
// "On this day": four events and four births for each of the 366 days of a leap year,
// in the string table from id 366, eight ids a day.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace almanac {

// Day number of a date in a leap year (1 January = 1, 29 February = 60, 1 March = 61,
// 31 December = 366), the same in every year. 0 for a date that does not exist.
int LeapYearDayNumber(int day, int month);

// The first string id of a day: 366 + 8 * (n - 1).
int OnThisDayFirstId(int day, int month);

struct OnThisDayEntries {
  std::array<std::string, 4> events;
  std::array<std::string, 4> births;
};
OnThisDayEntries OnThisDay(int day, int month, const std::function<std::string_view(int id)>& strings);

}  // namespace almanac
