// The date unit: leap years, weekdays, month grids with ISO weeks, Easter, Advent,
// the rule days and the zodiac.

#include "calendar/date_arithmetic.h"

#include <gtest/gtest.h>

#include "calendar/holiday_rules.h"
#include "support/orbit_builds.h"

namespace {

using namespace calendar;

constexpr CalendarMode kGregorian{false, false};
constexpr CalendarMode kJulian{true, false};
constexpr CalendarMode kSundayFirst{false, true};

// Independent day count (days from 1 March 0, Gregorian) for the sweeps below.
long DayNumber(int y, int m, int d) {
  if (m <= 2) {
    --y;
    m += 12;
  }
  const long era = y >= 0 ? y / 400 : (y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m - 3) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}
int Weekday(long dayNumber) { return static_cast<int>(((dayNumber + 2) % 7 + 7) % 7); }  // 0 = Monday

// ISO 8601 week of a date, computed from the Thursday of its week.
int IsoWeek(long dayNumber) {
  const long thursday = dayNumber - Weekday(dayNumber) + 3;
  // Find the year of that Thursday by stepping from an estimate.
  int year = static_cast<int>(thursday / 365.2425) ;
  while (DayNumber(year + 1, 1, 1) <= thursday) ++year;
  while (DayNumber(year, 1, 1) > thursday) --year;
  return static_cast<int>((thursday - DayNumber(year, 1, 1)) / 7 + 1);
}

TEST(IsLeapYear, CenturyRuleAndJulian) {
  EXPECT_FALSE(IsLeapYear(1900, kGregorian));
  EXPECT_TRUE(IsLeapYear(2000, kGregorian));
  EXPECT_TRUE(IsLeapYear(1900, kJulian));
  EXPECT_TRUE(IsLeapYear(2000, kJulian));
  EXPECT_FALSE(IsLeapYear(2023, kJulian));
}

TEST(YearStartWeekday, AnchorsAndSweep) {
  struct Row {
    const char* note;
    int year;
    CalendarMode mode;
    int weekday;
  };
  const Row rows[] = {
      {"anchor 1990, a Monday", 1990, kGregorian, 0}, {"anchor 1753", 1753, kGregorian, 0},
      {"anchor 1583, a Saturday", 1583, kGregorian, 5}, {"1998, a Thursday", 1998, kGregorian, 3},
      {"2000, a Saturday", 2000, kGregorian, 5},      {"Julian year 1, a Saturday", 1, kJulian, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(YearStartWeekday(row.year, row.mode), row.weekday);
  }
  for (int year = 1583; year <= 2153; ++year)
    ASSERT_EQ(YearStartWeekday(year, kGregorian), Weekday(DayNumber(year, 1, 1))) << year;
}

TEST(EasterDate, KnownYearsAndEveryYear) {
  struct Row {
    int year, day, month;
  };
  const Row rows[] = {{1998, 12, 4}, {2000, 23, 4}, {2024, 31, 3}, {1818, 22, 3}, {1943, 25, 4}};
  for (const Row& row : rows) {
    const DayMonth e = EasterDate(row.year);
    EXPECT_EQ(e.day, row.day) << row.year;
    EXPECT_EQ(e.month, row.month) << row.year;
  }
  // Against the anonymous Gregorian computus.
  for (int y = 1583; y <= 2153; ++y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
    const int g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    const DayMonth easter = EasterDate(y);
    ASSERT_EQ(easter.month, month) << y;
    ASSERT_EQ(easter.day, day) << y;
  }
}

TEST(WeekNumbers, DocumentedMonths) {
  const auto january2005 = MonthLayout(1, 2005, kGregorian).weekNumbers;
  EXPECT_EQ(january2005, (std::array<int, 6>{53, 1, 2, 3, 4, 5}));
  const auto january2006 = MonthLayout(1, 2006, kGregorian).weekNumbers;
  EXPECT_EQ(january2006, (std::array<int, 6>{52, 1, 2, 3, 4, 5}));
  const MonthLayoutResult december2003 = MonthLayout(12, 2003, kGregorian);
  const int row = (december2003.firstWeekday + 29 - 1) / 7;  // the row holding 29 December
  EXPECT_EQ(december2003.weekNumbers[row], 1);
}

// Every row of every month 1583-2153 carries the ISO week of its Monday.
TEST(WeekNumbers, IsoRuleEveryMonth) {
  int mismatches = 0;
  for (int year = 1583; year <= 2153; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthLayoutResult layout = MonthLayout(month, year, kGregorian);
      const long first = DayNumber(year, month, 1);
      for (int row = 0; row < 6; ++row) {
        const long monday = first - layout.firstWeekday + 7 * row;
        if (layout.weekNumbers[row] != IsoWeek(monday) && ++mismatches < 10)
          ADD_FAILURE() << month << "/" << year << " row " << row + 1 << ": " << layout.weekNumbers[row]
                        << " instead of " << IsoWeek(monday);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(GridStart, FirstCellOfBothWeekStarts) {
  // March 2021 starts on a Monday; February 2021 has 28 days.
  const GridStartResult monday = GridStart(3, 2021, 0, kGregorian);
  EXPECT_EQ(monday.previousMonthLength, 28);
  EXPECT_EQ(monday.firstCellDay, 29) << "29 = previous length + 1: the grid starts with day 1";
  // August 2021 starts on a Sunday: with Sunday-first rows a whole row of July comes first.
  EXPECT_EQ(GridStart(8, 2021, 6, kSundayFirst).firstCellDay, 31 - 6);
  EXPECT_EQ(GridStart(1, 2021, 4, kGregorian).previousMonthLength, 31) << "January looks back to December";
}

TEST(DateOfDayOfYear, SweepAgainstIndependentCount) {
  for (int year = 1583; year <= 2153; year += 7) {
    const int jan1 = YearStartWeekday(year, kGregorian);
    const int days = IsLeapYear(year, kGregorian) ? 366 : 365;
    for (int k = 1; k <= days; ++k) {
      const WeekdayDate d = DateOfDayOfYear(k, jan1, year, kGregorian);
      ASSERT_EQ(DayNumber(year, d.month, d.day) - DayNumber(year, 1, 1) + 1, k) << year << " " << k;
      ASSERT_EQ(d.weekday, Weekday(DayNumber(year, d.month, d.day)));
      ASSERT_EQ(DayOfYear(d.day, d.month, year, kGregorian), k);
    }
  }
}

TEST(MovableFeasts, OffsetsFromEaster) {
  const int jan1 = YearStartWeekday(2024, kGregorian);
  const DayMonth easter = EasterDate(2024);  // 31 March
  const auto f = MovableFeasts(DayOfYear(easter.day, easter.month, 2024, kGregorian), 2024, jan1, kGregorian);
  EXPECT_EQ(f[kShroveTuesday], (WeekdayDate{1, 13, 2}));
  EXPECT_EQ(f[kAshWednesday], (WeekdayDate{2, 14, 2}));
  EXPECT_EQ(f[kGoodFriday], (WeekdayDate{4, 29, 3}));
  EXPECT_EQ(f[kEasterMonday], (WeekdayDate{0, 1, 4}));
  EXPECT_EQ(f[kAscensionDay], (WeekdayDate{3, 9, 5}));
  EXPECT_EQ(f[kWhitMonday], (WeekdayDate{0, 20, 5}));
  EXPECT_EQ(f[kCorpusChristi], (WeekdayDate{3, 30, 5}));
}

TEST(AdventSunday, ChristmasOnSundayAndMonday) {
  EXPECT_EQ(AdventSunday(YearStartWeekday(2022, kGregorian), 2022, kGregorian), (WeekdayDate{6, 27, 11}));
  EXPECT_EQ(AdventSunday(YearStartWeekday(2017, kGregorian), 2017, kGregorian), (WeekdayDate{6, 3, 12}));
}

TEST(HolidayRules, ClockChangesFromTheTzDatabase) {
  struct Row {
    const char* note;
    int code, year;
    DayMonth begin, end;
  };
  const Row rows[] = {
      {"European 1995 ended on the last Sunday of September", 6, 1995, {26, 3}, {24, 9}},
      {"European 1996 ended on the last Sunday of October", 6, 1996, {31, 3}, {27, 10}},
      // tz database: the European end was the last Sunday of October (31st) in 1999, not the 24th.
      {"European 1999", 6, 1999, {28, 3}, {31, 10}},
      {"British 1997 ended on the fourth Sunday of October", 0, 1997, {30, 3}, {26, 10}},
      {"British 2025", 0, 2025, {30, 3}, {26, 10}},
      {"North American 2025: second Sunday of March, first of November", 5, 2025, {9, 3}, {2, 11}},
      {"Australian 2025 ends in April and begins in October", 9, 2025, {5, 10}, {6, 4}},
      {"New Zealand 2025", 10, 2025, {28, 9}, {6, 4}},
      // Chile's clocks go back at midnight between Saturday and Sunday by the summer clock.
      {"Chile 2023: ends Sunday 2 April, begins Sunday 3 September", 16, 2023, {3, 9}, {2, 4}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const std::vector<ClockChange> changes = ClockChanges(row.code, row.year);
    ASSERT_EQ(changes.size(), 2u);
    for (const ClockChange& c : changes) {
      const DayMonth& expected = c.begins ? row.begin : row.end;
      EXPECT_EQ(c.date.day, expected.day) << (c.begins ? "begin" : "end");
      EXPECT_EQ(c.date.month, expected.month) << (c.begins ? "begin" : "end");
    }
  }
  EXPECT_TRUE(ClockChanges(0, 1900).empty()) << "no summer time before 1916";
  EXPECT_TRUE(ClockChanges(8, 2025).empty()) << "the World code has no zone of its own";
}

TEST(ZodiacSign, LeapYearShiftsFromPisces) {
  EXPECT_STREQ(ZodiacSign(2023, 80, kGregorian), "Aries");
  EXPECT_STREQ(ZodiacSign(2024, 80, kGregorian), "Pisces");
  EXPECT_STREQ(ZodiacSign(2024, 1, kGregorian), "Capricorn");
  EXPECT_STREQ(ZodiacSign(2024, 366, kGregorian), "Capricorn");
  EXPECT_STREQ(ZodiacSign(2023, 50, kGregorian), "Aquarius");
  EXPECT_EQ(ZodiacSign(2023, 366, kGregorian), nullptr);
  EXPECT_EQ(ZodiacSign(2023, 0, kGregorian), nullptr);
}

}  // namespace

namespace {

TEST(LibraryDate, JulianDaysAfterTheReformAreTheGregorianDay) {
  struct Row {
    const char* note;
    Date shown, library;
  } rows[] = {
      {"before the reform the library is Julian too", {4, 10, 1582}, {4, 10, 1582}},
      {"the first Julian day the library reads as Gregorian", {5, 10, 1582}, {15, 10, 1582}},
      {"ten days until the Gregorian February 1700 ends", {18, 2, 1700}, {28, 2, 1700}},
      {"eleven days from then: Gregorian 1700 has no 29 February", {19, 2, 1700}, {1, 3, 1700}},
      {"the Julian leap day", {29, 2, 1700}, {11, 3, 1700}},
      {"Britain's held 1 September 1752", {1, 9, 1752}, {12, 9, 1752}},
      {"Britain's last Julian day", {2, 9, 1752}, {13, 9, 1752}},
      {"a year's end crosses into the next year", {25, 12, 1752}, {5, 1, 1753}},
      {"early years stay", {1, 1, 50}, {1, 1, 50}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    EXPECT_EQ(LibraryDate(r.shown, kJulian), r.library);
    EXPECT_EQ(ShownDate(r.library, kJulian), r.shown);
  }
}

TEST(LibraryDate, GregorianViewAndEveryJulianDayRoundTrip) {
  EXPECT_EQ(LibraryDate({1, 9, 1752}, kGregorian), (Date{1, 9, 1752}));
  EXPECT_EQ(ShownDate({12, 9, 1752}, kGregorian), (Date{12, 9, 1752}));
  // Every shown day of Julian 1583-1760 maps to the day after its predecessor's library
  // day (the Gregorian count) and back.
  long previous = 0;
  for (int y = 1583; y <= 1760; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DaysInMonth(m, y, kJulian); ++d) {
        const Date library = LibraryDate({d, m, y}, kJulian);
        ASSERT_EQ(ShownDate(library, kJulian), (Date{d, m, y})) << d << "." << m << "." << y;
        const long n = DayNumber(library.year, library.month, library.day);
        if (previous != 0) {
          ASSERT_EQ(n, previous + 1) << d << "." << m << "." << y;
        }
        previous = n;
      }
}

TEST(Weekdays, BothCountsNameTheSameDay) {
  // 1 January 2000 was a Saturday: 5 counted from Monday, 6 from Sunday.
  EXPECT_EQ(SundayBasedWeekday(YearStartWeekday(2000, kGregorian)), 6);
  const std::pair<int, int> rows[] = {{0, 1}, {1, 2}, {4, 5}, {5, 6}, {6, 0}};  // Monday-based, Sunday-based
  for (const auto& [monday, sunday] : rows) {
    EXPECT_EQ(SundayBasedWeekday(monday), sunday) << monday;
    EXPECT_EQ(MondayBasedWeekday(sunday), monday) << sunday;
  }
}

TEST(JulianDayNumber, KnownDaysOfBothCalendars) {
  const struct {
    const char* note;
    Date date;
    bool julianCalendar;
    long number;
  } rows[] = {
      {"the count's day 0, Julian 1 January 4713 BC", {1, 1, -4712}, true, 0},
      {"Julian 1 January AD 1", {1, 1, 1}, true, 1721424},
      {"proleptic Gregorian 1 January AD 1", {1, 1, 1}, false, 1721426},
      {"the last Julian day, 4 October 1582", {4, 10, 1582}, true, 2299160},
      {"the first Gregorian day, 15 October 1582", {15, 10, 1582}, false, 2299161},
      {"day 0 of the Modified Julian Date, 17 November 1858", {17, 11, 1858}, false, 2400001},
      {"the J2000 epoch's day, 1 January 2000", {1, 1, 2000}, false, 2451545},
      {"a century leap day, 29 February 2000", {29, 2, 2000}, false, 2451604},
      {"the last day of 2153", {31, 12, 2153}, false, 2507792},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(JulianDayNumber(row.date, row.julianCalendar), row.number);
    EXPECT_EQ(DateOfJulianDayNumber(row.number, row.julianCalendar), row.date);
  }
}

TEST(JulianDayNumber, EveryDayFollowsTheDayBefore) {
  // Both calendars from AD 1 to 2200: each day's number is one more than the day before's,
  // and the number reads back as the date.
  for (const bool julian : {false, true}) {
    const CalendarMode mode{julian, false};
    long previous = JulianDayNumber({31, 12, 0}, julian);
    for (int y = 1; y <= 2200; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DaysInMonth(m, y, mode); ++d) {
          const long n = JulianDayNumber({d, m, y}, julian);
          ASSERT_EQ(n, previous + 1) << d << "." << m << "." << y << (julian ? " Julian" : "");
          ASSERT_EQ(DateOfJulianDayNumber(n, julian), (Date{d, m, y})) << n;
          previous = n;
        }
  }
}

TEST(LibraryDayNumber, TheReformSkipsTenDays) {
  EXPECT_EQ(LibraryDayNumber({15, 10, 1582}), LibraryDayNumber({4, 10, 1582}) + 1);
  EXPECT_EQ(DateOfLibraryDayNumber(2299160), (Date{4, 10, 1582}));
  EXPECT_EQ(DateOfLibraryDayNumber(2299161), (Date{15, 10, 1582}));
  EXPECT_EQ(LibraryDayNumber({1, 1, 1}), 1721424);  // Julian before the reform
}

// The command line counts days with LibraryDayNumber where it once asked GREGTOJUL and
// JULTOGREG: the two must agree on every day the program reaches.
ORBIT_BUILD_SUITE(LibraryDayNumberAgainstTheEphemeris);

TEST_P(LibraryDayNumberAgainstTheEphemeris, EveryDayFromAD1To2153) {
  for (int y = 1; y <= 2153; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DaysInMonth(m, y, {y < 1582, false}); ++d) {
        if (y == 1582 && m == 10 && d > 4 && d < 15) continue;  // days that never were
        Real6 jd{};
        api().GREGTOJUL(test::R6(d), m, y, &jd);
        const long n = LibraryDayNumber({d, m, y});
        ASSERT_EQ(test::D(jd), n - 0.5) << d << "." << m << "." << y;  // midnight, exact in six bytes
        int16_t day = 0, month = 0, year = 0;
        Real6 fraction{};
        api().JULTOGREG(test::R6(n - 0.5), &day, &month, &year, &fraction);
        ASSERT_EQ((Date{day, month, year}), DateOfLibraryDayNumber(n)) << n;
      }
}

}  // namespace
