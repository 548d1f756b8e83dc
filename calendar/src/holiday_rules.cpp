#include "calendar/holiday_rules.h"

#include "ephemeris/dst_table.h"

namespace calendar {

std::optional<int> StBrigidsDay(int year, int jan1Weekday, CalendarMode mode) {
  if (year < kStBrigidsDayFrom) return std::nullopt;
  const int first = MonthStartWeekday(2, year, jan1Weekday, mode);  // 0 = Monday
  if (first == 4) return 1;
  return first == 0 ? 1 : 8 - first;
}

std::optional<DayMonth> MatarikiDay(int year) {
  // Schedule 1 of Te Kahui o Matariki Public Holiday Act 2022: the day and month of each
  // year's holiday, 2022 first.
  static constexpr DayMonth kDays[kMatarikiTo - kMatarikiFrom + 1] = {
      {24, 6}, {14, 7}, {28, 6}, {20, 6}, {10, 7}, {25, 6}, {14, 7}, {6, 7},  {21, 6}, {11, 7}, {2, 7},
      {24, 6}, {7, 7},  {29, 6}, {18, 7}, {10, 7}, {25, 6}, {15, 7}, {6, 7},  {19, 7}, {11, 7}, {3, 7},
      {24, 6}, {7, 7},  {29, 6}, {19, 7}, {3, 7},  {25, 6}, {15, 7}, {30, 6}, {21, 6}};
  if (year < kMatarikiFrom || year > kMatarikiTo) return std::nullopt;
  return kDays[year - kMatarikiFrom];
}

std::vector<ClockChange> ClockChanges(int code, int year) {
  std::vector<ClockChange> out;
  const orbit::dst::ZoneTable* zone = orbit::dst::ZoneOfCode(code);
  if (zone == nullptr) return out;
  for (int i = 0; i < zone->count; ++i) {
    const orbit::dst::Period& p = zone->periods[i];
    if (p.year < year) continue;
    if (p.year > year) break;
    // A period that runs on from the year before or into the next has no change there.
    if (!(p.startMonth == 1 && p.startDay == 1 && p.startHour == 0))
      out.push_back({{p.startDay, p.startMonth}, p.startHour, true});
    // The table counts standard time; the zones save one hour. An end at midnight by the
    // summer clock (Chile's, Paraguay's) is on the next day, at 0:00.
    if (!(p.endMonth == 12 && p.endDay == 31 && p.endHour == 24)) {
      const CalendarMode gregorian{false, false};
      DayMonth end{p.endDay, p.endMonth};
      int hour = p.endHour + 1;
      if (hour >= 24) {
        const int next = DayOfYear(end.day, end.month, year, gregorian) + 1;
        if (next <= DayOfYear(31, 12, year, gregorian)) {
          const WeekdayDate d = DateOfDayOfYear(next, YearStartWeekday(year, gregorian), year, gregorian);
          end = {d.day, d.month};
          hour -= 24;
        }
      }
      out.push_back({end, hour, false});
    }
  }
  return out;
}

}  // namespace calendar
