#include "calendar/date_arithmetic.h"

#include "calendar/text_mark.h"

namespace calendar {

bool IsLeapYear(int year, CalendarMode mode) {
  if (mode.julianCalendar) return year % 4 == 0;
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int DaysInMonth(int month, int year, CalendarMode mode) {
  switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return IsLeapYear(year, mode) ? 29 : 28;
    default: return 31;
  }
}

int YearStartWeekday(int year, CalendarMode mode) {
  // Count forward from an anchor whose 1 January is known: at most a few hundred years.
  int anchor, weekday;
  if (year >= 1990) {
    anchor = 1990;
    weekday = 0;
  } else if (year >= 1753) {
    anchor = 1753;
    weekday = 0;
  } else if (mode.julianCalendar) {
    anchor = 1;
    weekday = 5;
  } else {
    anchor = 1583;
    weekday = 5;
  }
  for (int y = anchor; y < year; ++y) weekday = (weekday + (IsLeapYear(y, mode) ? 2 : 1)) % 7;
  return weekday;
}

int MonthStartWeekday(int month, int year, int jan1Weekday, CalendarMode mode) {
  int weekday = jan1Weekday;
  for (int m = 1; m < month; ++m) weekday = (weekday + DaysInMonth(m, year, mode)) % 7;
  return weekday;
}

int DayOfYear(int day, int month, int year, CalendarMode mode) {
  int total = day;
  for (int m = 1; m < month; ++m) total += DaysInMonth(m, year, mode);
  return total;
}

int DaysLeftInYear(int dayOfYear, int year, CalendarMode mode) {
  return (IsLeapYear(year, mode) ? 366 : 365) - dayOfYear;
}

GridStartResult GridStart(int month, int year, int firstWeekday, CalendarMode mode) {
  const int previous = month == 1 ? DaysInMonth(12, year - 1, mode) : DaysInMonth(month - 1, year, mode);
  const int first = mode.weekStartSunday ? previous - firstWeekday : previous - firstWeekday + 1;
  return {previous, first};
}

std::array<int, 6> WeekNumbers(int year, int month, int jan1Weekday, int firstWeekday, int daysInMonth,
                               CalendarMode mode) {
  const int j = jan1Weekday;
  int w;
  if (month == 1 && j > 3) {
    // 1 January is a Friday, Saturday or Sunday: the row is the previous year's last week.
    const int pj = YearStartWeekday(year - 1, mode);
    const int a = 7 - pj;
    const int length = IsLeapYear(year - 1, mode) ? 366 : 365;
    w = (length - a) / 7 + 1;
    if (pj <= 3) ++w;
  } else if (month == 1) {
    w = 1;
  } else {
    const int firstSunday = 7 - firstWeekday;
    const int d = DayOfYear(firstSunday, month, year, mode);
    w = (d + j) / 7;
    if ((d + j) % 7 != 0) ++w;
    if (j > 3) --w;
  }
  const int t = firstWeekday + daysInMonth;
  const int rows = t / 7 + (t % 7 != 0 ? 1 : 0);  // 4..6
  int e = w + t / 7 - (t % 7 == 0 ? 1 : 0);
  if (e > 53) e -= w;
  if (e == 53 && t % 7 > 0 && t % 7 < 4) e = 1;  // the last day is a Monday-Wednesday

  std::array<int, 6> out{};
  out[0] = w;
  out[rows - 1] = e;
  int next = w;
  for (int r = 1; r < rows - 1; ++r) {
    ++next;
    if (r == 1 && next > 52) next = 1;
    out[r] = next;
  }
  next = e;
  for (int r = rows; r < 6; ++r) {
    ++next;
    if (r == rows && next > 52) next = 1;
    out[r] = next;
  }
  return out;
}

MonthLayoutResult MonthLayout(int month, int year, CalendarMode mode) {
  MonthLayoutResult out{};
  out.jan1Weekday = YearStartWeekday(year, mode);
  out.firstWeekday = MonthStartWeekday(month, year, out.jan1Weekday, mode);
  out.daysInMonth = DaysInMonth(month, year, mode);
  const GridStartResult grid = GridStart(month, year, out.firstWeekday, mode);
  out.firstCellDay = grid.firstCellDay;
  out.previousMonthLength = grid.previousMonthLength;
  out.weekNumbers = WeekNumbers(year, month, out.jan1Weekday, out.firstWeekday, out.daysInMonth, mode);
  return out;
}

DayMonth EasterDate(int year) {
  const int g = year % 19 + 1;
  const int c = year / 100 + 1;
  const int x = (3 * c) / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int d = (5 * year) / 4 - x - 10;
  int e = (11 * g + 20 + z - x) % 30;
  if (e < 0) e += 30;
  if ((e == 25 && g > 11) || e == 24) ++e;
  int n = 44 - e;
  if (n < 21) n += 30;
  n = n + 7 - ((d + n) % 7);
  if (n > 31) return {n - 31, 4};
  return {n, 3};
}

WeekdayDate DateOfDayOfYear(int dayOfYear, int jan1Weekday, int year, CalendarMode mode) {
  int month = 1;
  int rest = dayOfYear;
  while (month < 12 && rest > DaysInMonth(month, year, mode)) rest -= DaysInMonth(month++, year, mode);
  const int weekday = (MonthStartWeekday(month, year, jan1Weekday, mode) + rest - 1) % 7;
  return {weekday, rest, month};
}

std::array<WeekdayDate, kMovableFeastCount> MovableFeasts(int easterDayOfYear, int year, int jan1Weekday,
                                                          CalendarMode mode) {
  static constexpr int kOffsets[kMovableFeastCount] = {-47, -46, -21, -7, -2, 0, 1, 39, 49, 56, 60, -3, 50, -1};
  std::array<WeekdayDate, kMovableFeastCount> out{};
  for (int i = 0; i < kMovableFeastCount; ++i)
    out[i] = DateOfDayOfYear(easterDayOfYear + kOffsets[i], jan1Weekday, year, mode);
  return out;
}

WeekdayDate AdventSunday(int jan1Weekday, int year, CalendarMode mode) {
  const int christmasWeekday = (MonthStartWeekday(12, year, jan1Weekday, mode) + 24) % 7;
  const int christmas = DayOfYear(25, 12, year, mode);
  return DateOfDayOfYear(christmas - 28 + (6 - christmasWeekday), jan1Weekday, year, mode);
}

const char* ZodiacSign(int year, int dayOfYear, CalendarMode mode) {
  struct Range {
    int last;  // last day of year of the sign in a common year
    const char* name;
  };
  static constexpr Range kSigns[] = {
      {20, TR_NOOP("Capricorn")}, {50, TR_NOOP("Aquarius")}, {79, TR_NOOP("Pisces")},  {110, TR_NOOP("Aries")},
      {141, TR_NOOP("Taurus")},   {172, TR_NOOP("Gemini")},  {204, TR_NOOP("Cancer")}, {235, TR_NOOP("Leo")},
      {266, TR_NOOP("Virgo")},    {296, TR_NOOP("Libra")},   {326, TR_NOOP("Scorpio")}, {355, TR_NOOP("Sagittarius")},
      {365, "Capricorn"},
  };
  const bool leap = IsLeapYear(year, mode);
  if (dayOfYear < 1 || dayOfYear > (leap ? 366 : 365)) return nullptr;
  for (const Range& r : kSigns) {
    // From Pisces on, a leap year's ranges end a day later.
    const int last = leap && r.last >= 79 ? r.last + 1 : r.last;
    if (dayOfYear <= last) return r.name;
  }
  return nullptr;
}

namespace {

constexpr long kFirstGregorianDay = 2299161;  // 15 October 1582, Julian 5 October

bool BeforeReform(Date d) { return d.year != 1582 ? d.year < 1582 : d.month != 10 ? d.month < 10 : d.day < 15; }

}  // namespace

long JulianDayNumber(Date d, bool julianCalendar) {
  // Years counted from 4801 BC and starting in March, so that the leap day ends a year.
  const long a = (14 - d.month) / 12, y = d.year + 4800L - a, m = d.month + 12 * a - 3;
  const long days = d.day + (153 * m + 2) / 5 + 365 * y + y / 4;
  return julianCalendar ? days - 32083 : days - y / 100 + y / 400 - 32045;
}

Date DateOfJulianDayNumber(long n, bool julianCalendar) {
  long b, c;
  if (julianCalendar) {
    b = 0;
    c = n + 32082;
  } else {
    const long a = n + 32044;
    b = (4 * a + 3) / 146097;
    c = a - 146097 * b / 4;
  }
  const long d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
  return {static_cast<int>(e - (153 * m + 2) / 5 + 1), static_cast<int>(m + 3 - 12 * (m / 10)),
          static_cast<int>(100 * b + d - 4800 + m / 10)};
}

long LibraryDayNumber(Date d) { return JulianDayNumber(d, BeforeReform(d)); }

Date DateOfLibraryDayNumber(long n) { return DateOfJulianDayNumber(n, n < kFirstGregorianDay); }

Date LibraryDate(Date shown, CalendarMode mode) {
  if (!mode.julianCalendar) return shown;
  const long n = JulianDayNumber(shown, true);
  return n < kFirstGregorianDay ? shown : DateOfJulianDayNumber(n, false);
}

Date ShownDate(Date library, CalendarMode mode) {
  if (!mode.julianCalendar) return library;
  return BeforeReform(library) ? library : DateOfJulianDayNumber(JulianDayNumber(library, false), true);
}

}  // namespace calendar
