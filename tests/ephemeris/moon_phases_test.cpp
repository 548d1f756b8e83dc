// FLMOON, CALCNEXTMOONPHASES, NEXTGIVENPHASE, CALCMOONSFRACTION and MOONS_ANGLE.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/orbit_builds.h"

namespace {

using test::D;
using test::R6;

ORBIT_BUILD_SUITE(FLMOON);
ORBIT_BUILD_SUITE(CALCNEXTMOONPHASES);
ORBIT_BUILD_SUITE(NEXTGIVENPHASE);
ORBIT_BUILD_SUITE(CALCMOONSFRACTION);
ORBIT_BUILD_SUITE(MOONS_ANGLE);

constexpr int16_t kWorld = 8, kEngland = 0;
constexpr int16_t kAutomatic = 0, kNone = 2;

struct Listing {
  int32_t days[6] = {-1, -1, -1, -1, -1, -1};
  int32_t kinds[6] = {-1, -1, -1, -1, -1, -1};
  int32_t count = -1;
  int16_t nextDay = -1, nextMonth = -1, nextYear = -1;
  Str255 times[6] = {};
  std::string Time(int i) const { return std::string(times[i].text, times[i].length); }
};

struct Request {
  int month, year;
  double timeZone = 0;
  int16_t country = kWorld;
  int16_t mode = kNone;
  bool clock24 = true;
  bool approximate = false;
};

Listing List(const orbit::Api& api, const Request& r) {
  Listing l;
  api.CALCNEXTMOONPHASES(r.country, r.month, r.year, 0, R6(r.timeZone), 0, r.mode, r.clock24,
                         r.approximate, l.days, l.kinds, &l.count, &l.nextDay, &l.nextMonth,
                         &l.nextYear, l.times);
  return l;
}

int Minutes(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

TEST_P(FLMOON, NewMoonOfJanuary1900) {
  int32_t whole = 0;
  Real6 fraction{};
  api().FLMOON(0, 0, 0, &whole, &fraction);
  EXPECT_EQ(whole, 2415021);
  // The reference's instant, 13:51:54 dynamical time (0.07771 day after noon UT, ΔT -2.7 s),
  // within 15 s; the shorter series gave 13:50.
  EXPECT_NEAR(D(fraction), 0.07768, 0.00017);
}

// The series' published worked instant, the new moon of 18 February 1977 at 3:37:42
// dynamical time (JDE 2443192.65118), to two seconds: a lost or mistyped term larger than
// that shows.
TEST_P(FLMOON, PublishedWorkedNewMoon) {
  int32_t whole = 0;
  Real6 fraction{};
  api().FLMOON(954, 0, 0, &whole, &fraction);
  EXPECT_NEAR(whole + D(fraction), 2443192.65118, 2.0 / 86400);
}

TEST_P(FLMOON, FractionStaysInTheDayForEveryPhase) {
  for (int lunation = -30000; lunation <= 30000; lunation += 997) {
    for (int phase = 0; phase < 4; ++phase) {
      int32_t whole = 0;
      Real6 fraction{};
      api().FLMOON(lunation, phase, 0, &whole, &fraction);
      ASSERT_GE(D(fraction), 0.0) << lunation << " " << phase;
      ASSERT_LT(D(fraction), 1.0) << lunation << " " << phase;
      // Mean lunation 29.530589 days; the corrections stay within a day.
      const double mean = 2415020.75933 + 29.530589 * (lunation + phase / 4.0);
      ASSERT_NEAR(whole + D(fraction), mean, 1.0) << lunation << " " << phase;
    }
  }
}

TEST_P(CALCNEXTMOONPHASES, January2000) {
  const Listing l = List(api(), {1, 2000});
  ASSERT_EQ(l.count, 4);
  struct Row {
    int day, kind;
    const char* time;
  };
  // The worked month; ΔT of 2000 is the table's 66 s. Each minute is the reference's
  // instant truncated (18:13:38, 13:34:09, 04:40:23, 07:56:39, then 13:03:17).
  const Row rows[] = {{6, 0, "18:13"}, {14, 1, "13:34"}, {21, 2, "04:40"}, {28, 3, "07:56"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l.days[i], rows[i].day);
    EXPECT_EQ(l.kinds[i], rows[i].kind);
    EXPECT_EQ(l.Time(i), rows[i].time);
  }
  EXPECT_EQ(l.days[4], -1) << "an element not used keeps the caller's value";
  EXPECT_EQ(l.days[5], 5);
  EXPECT_EQ(l.kinds[5], 0);
  EXPECT_EQ(l.Time(5), "13:03");
  EXPECT_EQ(l.nextDay, 5);
  EXPECT_EQ(l.nextMonth, 2);
  EXPECT_EQ(l.nextYear, 2000);
}

TEST_P(CALCNEXTMOONPHASES, MonthsListThreeToFivePhasesInOrder) {
  bool sawFive = false;
  for (int year = 1990; year <= 2030; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const Listing l = List(api(), {month, year});
      ASSERT_GE(l.count, 3) << month << "/" << year;
      ASSERT_LE(l.count, 5) << month << "/" << year;
      for (int i = 1; i < l.count; ++i) {
        ASSERT_GT(l.days[i], l.days[i - 1]) << month << "/" << year;
        ASSERT_EQ(l.kinds[i], (l.kinds[i - 1] + 1) % 4) << month << "/" << year;
      }
      ASSERT_EQ(l.kinds[5], (l.kinds[l.count - 1] + 1) % 4) << "the next phase follows on";
      ASSERT_EQ(l.nextMonth, month % 12 + 1);
      ASSERT_EQ(l.nextYear, month == 12 ? year + 1 : year) << "December's next phase is in January";
      sawFive = sawFive || l.count == 5;
    }
  }
  EXPECT_TRUE(sawFive);
  // January 2018 had two full moons, on the 2nd and the 31st.
  const Listing twoFull = List(api(), {1, 2018});
  ASSERT_EQ(twoFull.count, 5);
  EXPECT_EQ(twoFull.kinds[0], 2);
  EXPECT_EQ(twoFull.days[0], 2);
  EXPECT_EQ(twoFull.kinds[4], 2);
  EXPECT_EQ(twoFull.days[4], 31);
}

TEST_P(CALCNEXTMOONPHASES, ApproximatePhasesDifferByMinutes) {
  for (const int month : {1, 4, 7, 10}) {
    const Listing full = List(api(), {month, 2000});
    Request r{month, 2000};
    r.approximate = true;
    const Listing rough = List(api(), r);
    ASSERT_EQ(rough.count, full.count);
    for (int i = 0; i < full.count; ++i) {
      EXPECT_EQ(rough.kinds[i], full.kinds[i]);
      const int diff = (rough.days[i] - full.days[i]) * 1440 + Minutes(rough.Time(i)) - Minutes(full.Time(i));
      EXPECT_LE(std::abs(diff), 40) << month << " phase " << i;
    }
  }
}

TEST_P(CALCNEXTMOONPHASES, TwelveHourClockTexts) {
  Request r{1, 2000};
  r.clock24 = false;
  const Listing l = List(api(), r);
  EXPECT_EQ(l.Time(0), "06:13 pm");
  EXPECT_EQ(l.Time(1), "01:34 pm");
  EXPECT_EQ(l.Time(2), "04:40 am");
  EXPECT_EQ(l.Time(5), "01:03 pm");
  // Hour 0 reads 12 am: the full moon of 21 January 2000 at 04:40 UT is 00:40 at UT-4.
  Request west{1, 2000, -4.0};
  west.clock24 = false;
  EXPECT_EQ(List(api(), west).Time(2), "12:40 am");
}

// A phase in British summer time at 23:xx GMT is listed at 0:xx of the next day, or
// becomes the following-month phase at a month end.
TEST_P(CALCNEXTMOONPHASES, DaylightSavingMovesLatePhasesToTheNextDay) {
  int moved = 0;
  for (int year = 1997; year <= 2030; ++year) {
    for (int month = 4; month <= 9; ++month) {
      Request standard{month, year};
      standard.country = kEngland;
      const Listing gmt = List(api(), standard);
      standard.mode = kAutomatic;
      const Listing bst = List(api(), standard);
      for (int i = 0; i < gmt.count; ++i) {
        if (Minutes(gmt.Time(i)) < 23 * 60) continue;
        ++moved;
        const int lastDay = month == 4 || month == 6 || month == 9 ? 30 : 31;
        if (gmt.days[i] == lastDay) {
          EXPECT_EQ(bst.days[5], 1) << month << "/" << year;
          EXPECT_EQ(bst.kinds[5], gmt.kinds[i]);
        } else {
          bool found = false;
          for (int j = 0; j < bst.count; ++j)
            found = found || (bst.days[j] == gmt.days[i] + 1 && bst.kinds[j] == gmt.kinds[i] &&
                              Minutes(bst.Time(j)) == Minutes(gmt.Time(i)) - 23 * 60);
          EXPECT_TRUE(found) << gmt.days[i] << "/" << month << "/" << year;
        }
      }
    }
  }
  EXPECT_GT(moved, 5);
}

TEST_P(NEXTGIVENPHASE, SameDayEarlierOrLater) {
  struct Row {
    const char* note;
    int day, month, year, hour, minute;
    int16_t wanted;
    int foundDay, foundMonth, foundYear;
    const char* time;
  };
  // Times are published instants (UT); the series lands within a few minutes of them.
  const Row rows[] = {
      {"earlier on the day of the full moon", 21, 1, 2000, 4, 0, 2, 21, 1, 2000, "04:40"},
      {"later on that day: the next full moon", 21, 1, 2000, 5, 0, 2, 19, 2, 2000, "16:27"},
      {"from the start of the month", 1, 1, 2000, 0, 0, 0, 6, 1, 2000, "18:13"},
      {"after the last quarter of January", 29, 1, 2000, 0, 0, 3, 27, 2, 2000, "03:53"},
      {"across the year end", 30, 12, 1999, 0, 0, 0, 6, 1, 2000, "18:13"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    int16_t d = -1, m = -1, y = -1, weekday = -1;
    Str255 time{};
    api().NEXTGIVENPHASE(kWorld, 4, row.day, row.month, row.year, static_cast<int16_t>(row.hour),
                         static_cast<int16_t>(row.minute), R6(0), kNone, 1, 0, 0, row.wanted, &d, &m, &y,
                         &weekday, &time);
    EXPECT_EQ(d, row.foundDay);
    EXPECT_EQ(m, row.foundMonth);
    EXPECT_EQ(y, row.foundYear);
    EXPECT_NEAR(Minutes(std::string(time.text, time.length)), Minutes(row.time), 3);
  }
}

TEST_P(NEXTGIVENPHASE, TwelveHourTimesAreReadBack) {
  // 00:40 at UT-4 on 21 January 2000 reads "12:40 am": asked at 00:30 the phase is still to come.
  for (const bool clock24 : {true, false}) {
    SCOPED_TRACE(clock24);
    int16_t d = -1, m = -1, y = -1, weekday = -1;
    Str255 time{};
    api().NEXTGIVENPHASE(kWorld, 5, 21, 1, 2000, 0, 30, R6(-4), kNone, clock24, 0, 0, 2, &d, &m, &y,
                         &weekday, &time);
    EXPECT_EQ(d, 21);
    api().NEXTGIVENPHASE(kWorld, 5, 21, 1, 2000, 0, 50, R6(-4), kNone, clock24, 0, 0, 2, &d, &m, &y,
                         &weekday, &time);
    EXPECT_EQ(m, 2) << "00:50 is after 12:40 am";
  }
}

TEST_P(CALCMOONSFRACTION, FullNewAndQuarters) {
  struct Row {
    const char* note;
    double jd, fraction, tolerance;
  };
  const Row rows[] = {
      {"full moon 21 January 2000 04:40 UT", 2451564.694, 1.0, 0.01},
      {"new moon 6 January 2000 18:13 UT", 2451550.259, 0.0, 0.01},
      {"first quarter 14 January 2000 13:33 UT", 2451558.065, 0.5, 0.03},
      {"last quarter 28 January 2000 07:57 UT", 2451571.831, 0.5, 0.03},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Real6 fraction = R6(-1);
    api().CALCMOONSFRACTION(R6(row.jd), &fraction);
    EXPECT_NEAR(D(fraction), row.fraction, row.tolerance);
  }
}

TEST_P(MOONS_ANGLE, BrightLimbFacesTheSun) {
  struct Row {
    const char* note;
    double sunRa, sunDec, moonRa, moonDec, angle;
  };
  const Row rows[] = {
      {"Sun west of the Moon: limb to the west", 0, 0, 90, 0, 270},
      {"Sun east of the Moon: limb to the east", 0, 0, 270, 0, 90},
      {"Sun due north", 40, 20, 40, 0, 0},
      {"Sun due south", 40, -20, 40, 0, 180},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Real6 angle = R6(-1);
    api().MOONS_ANGLE(R6(row.sunRa), R6(row.sunDec), R6(row.moonRa), R6(row.moonDec), &angle);
    const double diff = std::remainder(D(angle) - row.angle, 360.0);
    EXPECT_NEAR(diff, 0.0, 1e-6);
    EXPECT_GE(D(angle), 0.0);
    EXPECT_LT(D(angle), 360.0);
  }
}

}  // namespace
