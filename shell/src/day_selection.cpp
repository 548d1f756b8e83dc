#include "shell/day_selection.h"

#include <algorithm>
#include <tuple>

#include "calendar/date_arithmetic.h"
#include "shell/start_up.h"

namespace shell {
namespace {

int DaysIn(int month, int year, const calendar::Settings& s) {
  return calendar::MonthLayout(month, year, calendar::ModeOf(s)).daysInMonth;
}

bool Before(const CellDate& a, const CellDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// A month index that counts across years: month 13 of a year is January of the next.
CellDate MonthsOn(const CellDate& from, int months, const calendar::Settings& s) {
  const int index = from.year * 12 + (from.month - 1) + months;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = index - year * 12 + 1;
  return {std::min(from.day, DaysIn(month, year, s)), month, year};
}

CellDate DaysOn(CellDate d, int days, const calendar::Settings& s) {
  // Steps of at most a month at a time: the arrows move by a day or a week.
  while (days > 0) {
    const int left = DaysIn(d.month, d.year, s) - d.day;
    if (days <= left) {
      d.day += days;
      break;
    }
    days -= left + 1;
    d = {1, d.month == 12 ? 1 : d.month + 1, d.month == 12 ? d.year + 1 : d.year};
  }
  while (days < 0) {
    if (-days < d.day) {
      d.day += days;
      break;
    }
    days += d.day;
    const int month = d.month == 1 ? 12 : d.month - 1, year = d.month == 1 ? d.year - 1 : d.year;
    d = {DaysIn(month, year, s), month, year};
  }
  return d;
}

}  // namespace

CellDate FirstSelectableDay(const calendar::Settings& s) { return {1, 1, YearRangeOf(s).first}; }

CellDate LastSelectableDay(const calendar::Settings& s) {
  const int year = YearRangeOf(s).last;
  const int month = AllowedMonth(12, year, s);
  return {DaysIn(month, year, s), month, year};
}

CellDate ClampedDay(const CellDate& day, const calendar::Settings& s) {
  const CellDate first = FirstSelectableDay(s), last = LastSelectableDay(s);
  if (Before(day, first)) return first;
  if (Before(last, day)) return last;
  return day;
}

CellDate MovedDay(const CellDate& from, DayStep step, int by, const calendar::Settings& s) {
  // Far outside the range the count of days is cut short: the result is clamped anyway.
  const CellDate moved = step == DayStep::Day    ? DaysOn(from, std::clamp(by, -400, 400), s)
                         : step == DayStep::Week ? DaysOn(from, 7 * std::clamp(by, -60, 60), s)
                         : step == DayStep::Month ? MonthsOn(from, by, s)
                                                  : MonthsOn(from, 12 * by, s);
  return ClampedDay(moved, s);
}

CellDate DayInMonth(int dayOfMonth, int month, int year, const calendar::Settings& s) {
  return ClampedDay({std::min(dayOfMonth, DaysIn(month, year, s)), month, year}, s);
}

CellPlace CellOfDay(const CellDate& day, const calendar::Settings& s) {
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(day.month, day.year, calendar::ModeOf(s));
  // The grid's first row starts with the previous month's days: as many as the weekday
  // of the 1st, one more when the week starts on Sunday (as DayOfCell counts).
  const int leading = layout.firstWeekday + (s.WeekStartSunday ? 1 : 0);
  const int index = leading + day.day - 1;  // 0..41
  return {index / 7 + 1, index % 7 + 1};
}

}  // namespace shell
