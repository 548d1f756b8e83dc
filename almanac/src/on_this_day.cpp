#include "almanac/on_this_day.h"

namespace almanac {

int LeapYearDayNumber(int day, int month) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return 0;
  int n = day;
  for (int m = 1; m < month; ++m) n += kDays[m - 1];
  return n;
}

int OnThisDayFirstId(int day, int month) {
  const int n = LeapYearDayNumber(day, month);
  return n == 0 ? 0 : 366 + 8 * (n - 1);
}

OnThisDayEntries OnThisDay(int day, int month, const std::function<std::string_view(int id)>& strings) {
  OnThisDayEntries out;
  const int first = OnThisDayFirstId(day, month);
  if (first == 0) return out;
  for (int i = 0; i < 4; ++i) {
    out.events[i] = std::string(strings(first + i));
    out.births[i] = std::string(strings(first + 4 + i));
  }
  return out;
}

}  // namespace almanac
