// GREGTOJUL, JULTOGREG and DATEDIFFERENCE in both builds.

#include <gtest/gtest.h>

#include <cmath>

#include "support/orbit_builds.h"

namespace {

using test::D;
using test::R6;

ORBIT_BUILD_SUITE(GREGTOJUL);
ORBIT_BUILD_SUITE(JULTOGREG);
ORBIT_BUILD_SUITE(DATEDIFFERENCE);

// A Real6 near 2.45e6 resolves 2^-18 day; fractions of the tables below are exact in it.
constexpr double kJdTolerance = 1.0 / (1 << 18);

TEST_P(GREGTOJUL, KnownDates) {
  struct Row {
    const char* note;
    double day;
    int month, year;
    double jd;
  };
  const Row rows[] = {
      {"epoch day at 0 h", 1.0, 1, 2000, 2451544.5},
      {"a fraction rides along: noon", 1.5, 1, 2000, 2451545.0},
      {"last Julian day", 4.0, 10, 1582, 2299159.5},
      {"first Gregorian day follows it", 15.0, 10, 1582, 2299160.5},
      {"a day of the gap counts as Julian", 10.0, 10, 1582, 2299165.5},
      {"century year 1900 is not leap", 1.0, 3, 1900, 2415079.5},
      {"2000 is leap", 1.0, 3, 2000, 2451604.5},
      {"first day of year 1", 1.0, 1, 1, 1721423.5},
      {"month 13 acts as January of the next year", 1.0, 13, 1999, 2451544.5},
      {"last day the program shows", 31.0, 12, 2153, 2507791.5},
      {"year 0 March: the formula is exact", 1.0, 3, 0, 1721117.5},
      // Before year 1 the original truncation toward zero is kept: January of year 0
      // and earlier land one day after the true Julian Day (1721057.5 and 1720692.5).
      {"year 0 January: truncation, not floor", 1.0, 1, 0, 1721058.5},
      {"year -1 January: truncation, not floor", 1.0, 1, -1, 1720693.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Real6 jd{};
    api().GREGTOJUL(R6(row.day), row.month, row.year, &jd);
    EXPECT_NEAR(D(jd), row.jd, kJdTolerance);
  }
}

TEST_P(JULTOGREG, KnownDays) {
  struct Row {
    const char* note;
    double jd;
    int day, month, year;
    double fraction;
  };
  const Row rows[] = {
      {"first Gregorian day", 2299160.5, 15, 10, 1582, 0.0},
      {"last Julian day", 2299159.5, 4, 10, 1582, 0.0},
      {"fraction counts from 0 h", 2451545.25, 1, 1, 2000, 0.75},
      {"end of February in a leap year", 2451603.5, 29, 2, 2000, 0.0},
      {"31 December", 2451909.5, 31, 12, 2000, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    int16_t day = -1, month = -1, year = -1;
    Real6 fraction = R6(-1);
    api().JULTOGREG(R6(row.jd), &day, &month, &year, &fraction);
    EXPECT_EQ(day, row.day);
    EXPECT_EQ(month, row.month);
    EXPECT_EQ(year, row.year);
    EXPECT_NEAR(D(fraction), row.fraction, kJdTolerance);
  }
}

TEST_P(DATEDIFFERENCE, WholeDaysBetweenDates) {
  struct Row {
    const char* note;
    int d1, m1, y1, d2, m2, y2;
    int days;
  };
  const Row rows[] = {
      {"January and February of a leap year", 1, 1, 2000, 1, 3, 2000, 60},
      {"swapped dates are negative", 1, 3, 2000, 1, 1, 2000, -60},
      {"across the calendar reform", 4, 10, 1582, 15, 10, 1582, 1},
      {"a century with one leap day fewer", 1, 1, 1900, 1, 1, 2000, 36524},
      {"the same day", 22, 12, 2026, 22, 12, 2026, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    int32_t days = 12345;
    api().DATEDIFFERENCE(row.d1, row.m1, row.y1, row.d2, row.m2, row.y2, &days);
    EXPECT_EQ(days, row.days);
  }
}

bool IsLeapInCalendar(int year, bool gregorian) {
  if (!gregorian) return year % 4 == 0;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Walks every day from 1 January 1 to 31 December 2153 with a calendar of its own:
// each date's Julian Day is one more than the day before, the round trip gives the
// date back, and the weekday (from a known anchor) advances by one.
TEST_P(GREGTOJUL, DayByDaySweepRoundTrips) {
  int day = 1, month = 1, year = 1;
  Real6 jd{};
  api().GREGTOJUL(R6(1.0), 1, 1, &jd);
  double previous = D(jd) - 1;
  int failures = 0;
  while (year <= 2153 && failures < 10) {
    api().GREGTOJUL(R6(day), month, year, &jd);
    const double value = D(jd);
    if (value != previous + 1) {
      ADD_FAILURE() << day << "." << month << "." << year << ": JD " << value << " after " << previous;
      ++failures;
    }
    int16_t d = 0, m = 0, y = 0;
    Real6 fraction{};
    api().JULTOGREG(jd, &d, &m, &y, &fraction);
    if (d != day || m != month || y != year || D(fraction) != 0.0) {
      ADD_FAILURE() << day << "." << month << "." << year << " came back as " << d << "." << m
                    << "." << y << " + " << D(fraction);
      ++failures;
    }
    previous = value;
    const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
    const int monthDays[] = {31, IsLeapInCalendar(year, gregorian) ? 29 : 28, 31, 30, 31, 30,
                             31, 31, 30, 31, 30, 31};
    if (year == 1582 && month == 10 && day == 4) {
      day = 15;  // the reform dropped ten days
    } else if (++day > monthDays[month - 1]) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // Weekdays: 1 January 2000 was a Saturday, 15 October 1582 a Friday, and the days
  // counted between them agree with the Julian Days.
  Real6 jd2000{}, jdReform{};
  api().GREGTOJUL(R6(1.0), 1, 2000, &jd2000);
  api().GREGTOJUL(R6(15.0), 10, 1582, &jdReform);
  const auto weekday = [](double j) { return static_cast<int>(std::fmod(std::floor(j + 0.5), 7.0)); };
  EXPECT_EQ(weekday(D(jd2000)), 5);  // 0 = Monday
  EXPECT_EQ(weekday(D(jdReform)), 4);
}

TEST_P(JULTOGREG, FractionOfTheDaySurvives) {
  // Quarter days near the present and far back: the fraction keeps Real6 precision.
  for (const double base : {2299160.5, 2451544.5, 2507788.5, 1721423.5}) {
    for (const double fraction : {0.0, 0.25, 0.5, 0.75, 0.999}) {
      SCOPED_TRACE(base + fraction);
      int16_t d = 0, m = 0, y = 0;
      Real6 out{};
      api().JULTOGREG(R6(base + fraction), &d, &m, &y, &out);
      EXPECT_NEAR(D(out), fraction, kJdTolerance);
    }
  }
}

}  // namespace
