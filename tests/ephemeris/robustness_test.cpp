// Every export on inputs at and beyond the edges: zeros, poles, far years, odd codes.
// The results must be finite and nothing may trap (this runs under the sanitizers too).

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "support/orbit_builds.h"

namespace {

using test::D;
using test::R6;

ORBIT_BUILD_SUITE(OrbitEdges);

bool Finite(Real6 r) { return std::isfinite(D(r)); }

TEST_P(OrbitEdges, FiniteResultsEverywhere) {
  const int years[] = {-100000, -4713, 0, 1, 1582, 2000, 2153, 9999, 100000};
  const double latitudes[] = {-90, -66.6, 0, 51.5, 89.99, 90};
  const double longitudes[] = {-180, 0, 0.12, 180};
  const double zones[] = {-12, 0, 5.5, 13};
  for (const int year : years) {
    Real6 jd{};
    api().GREGTOJUL(R6(1), 6, year, &jd);
    for (const double lat : latitudes) {
      for (const double lon : longitudes) {
        for (const double tz : zones) {
          SCOPED_TRACE(testing::Message() << year << " " << lat << " " << lon << " " << tz);
          for (const int16_t body : {int16_t{0}, int16_t{1}}) {
            int16_t h[6];
            Real6 r[9];
            Str255 text{};
            int16_t status = 0;
            uint8_t above = 0;
            api().RISEANDSET(body, 0, 0, 21, 6, year, R6(lat), R6(lon), R6(tz), 0, 0, &h[0], &h[1], &h[2],
                             &h[3], &h[4], &h[5], &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                             &r[8], &text, &status, &above);
            EXPECT_GE(status, 0);
            EXPECT_LE(status, 4);
          }
          Real6 n[10];
          for (Real6& v : n) v = R6(0);
          api().NOWTIMES(jd, R6(lat), R6(lon), R6(tz), 1, 3, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5],
                         &n[6], &n[7], &n[8], &n[9]);
          for (const Real6& v : n) EXPECT_TRUE(Finite(v));
          Real6 seen[6];
          for (Real6& v : seen) v = R6(-999);
          api().MOONTOPOCENTRIC(jd, R6(lat), R6(lon), &seen[0], &seen[1], &seen[2], &seen[3], &seen[4], &seen[5]);
          for (const Real6& v : seen) EXPECT_TRUE(Finite(v) && D(v) > -91 && D(v) < 360);
          Real6 e[4] = {R6(0), R6(0), R6(0), R6(0)};
          Str255 twilight{};
          for (int16_t type = -1; type <= 3; ++type)
            api().ASTROEXTRAS(0, 1, type, jd, R6(lat), R6(lat / 4), R6(90), R6(0), &e[0], &e[1], &e[2], &e[3], &twilight);
          for (const Real6& v : e) EXPECT_TRUE(Finite(v));
        }
      }
    }
    for (int month = 1; month <= 12; month += 11) {
      int32_t days[6] = {}, kinds[6] = {}, count = 0;
      int16_t nd = 0, nm = 0, ny = 0;
      Str255 times[6] = {};
      api().CALCNEXTMOONPHASES(0, month, year, 0, R6(13), 0, 0, 0, 0, days, kinds, &count, &nd, &nm, &ny, times);
      EXPECT_LE(count, 5);
      int16_t fd, fm, fy, fw;
      Str255 ft{};
      api().NEXTGIVENPHASE(0, 0, 31, month, year, 23, 59, R6(-12), 1, 0, 0, 1, 2, &fd, &fm, &fy, &fw, &ft);
    }
    for (const int kind : {-1, 0, 3, 4}) {
      int16_t d, m, y, hh, mm;
      api().FIRSTEQUINOX(R6(13), year, kind, 0, 5, 0, 1, &d, &m, &y, &hh, &mm);
    }
    Real6 dt{};
    api().EPHEMERISTIME(year, &dt);
    EXPECT_TRUE(Finite(dt));
  }
  Real6 distance = R6(0);
  api().ASTROEXTRAS2(1, R6(0), &distance);  // zero parallax: saturates, no trap
  EXPECT_TRUE(Finite(distance));
  for (const double jd : {-1e7, 0.0, 1e9}) {
    Real6 fraction{};
    api().CALCMOONSFRACTION(R6(jd), &fraction);
    EXPECT_TRUE(Finite(fraction));
    int16_t d, m, y;
    api().JULTOGREG(R6(jd), &d, &m, &y, &fraction);
  }
  Real6 angle{};
  api().MOONS_ANGLE(R6(0), R6(0), R6(0), R6(0), &angle);  // Sun and Moon together
  EXPECT_EQ(D(angle), 0.0);
  int32_t whole = 0;
  Real6 fraction{};
  api().FLMOON(2000000000, 7, 0, &whole, &fraction);
}

// Calendar dates of any Julian Day, negative and absurd ones included: always a real date
// with a fraction in [0, 1) (the floor, not the truncation, before JD 0).
TEST_P(OrbitEdges, JulToGregGivesADateForEveryJulianDay) {
  struct Row {
    const char* note;
    double jd;
    int day, month, year;  // 0 = only the ranges are checked
  };
  const Row rows[] = {
      {"a negative day: 25 September 4949 BC (Julian), 0.01 into it", -85931.49, 25, 9, -4948},
      {"JD 0 is noon of 1 January 4713 BC", 0.0, 1, 1, -4712},
      {"half a day before: midnight that day", -0.5, 1, 1, -4712},
      {"a moment before: 31 December 4714 BC", -0.5000001, 31, 12, -4713},
      {"a huge JD clamps to year 30000", 1.7e38, 0, 0, 0},
      {"a huge negative JD clamps to year -30000", -1.7e38, 0, 0, 0},
      {"beyond the Int16 year", 3.0e8, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    int16_t d = -99, m = -99, y = -99;
    Real6 fraction = R6(-9);
    api().JULTOGREG(R6(row.jd), &d, &m, &y, &fraction);
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 31);
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 12);
    EXPECT_GE(D(fraction), 0.0);
    EXPECT_LT(D(fraction), 1.0);
    if (row.day != 0) {
      EXPECT_EQ(d, row.day);
      EXPECT_EQ(m, row.month);
      EXPECT_EQ(y, row.year);
    }
  }
  // Day by day across JD 0: each day follows the one before.
  int16_t pd = 0, pm = 0, py = 0;
  Real6 f{};
  api().JULTOGREG(R6(-400.5), &pd, &pm, &py, &f);
  for (int k = -399; k <= 400; ++k) {
    int16_t d, m, y;
    api().JULTOGREG(R6(k - 0.5), &d, &m, &y, &f);
    SCOPED_TRACE(k);
    const bool nextDay = d == pd + 1 && m == pm && y == py;
    const bool nextMonth = d == 1 && (m == pm + 1 && y == py);
    const bool nextYear = d == 1 && m == 1 && pm == 12 && y == py + 1;
    ASSERT_TRUE(nextDay || nextMonth || nextYear) << pd << "." << pm << "." << py << " then " << d << "." << m << "." << y;
    pd = d, pm = m, py = y;
  }
}

// Far years: ΔT grows past a day, and a phase's hour must still be a clock hour.
TEST_P(OrbitEdges, FarYearPhaseTimesAreClockTimes) {
  for (const int year : {6640, 9999, 20000, -20000, -513133700, 513133700}) {
    for (const double zone : {-12.0, 0.0, 14.0, 1e29}) {
      SCOPED_TRACE(testing::Message() << year << " zone " << zone);
      int32_t days[6] = {}, kinds[6] = {}, count = 0;
      int16_t nd = 0, nm = 0, ny = 0;
      Str255 times[6] = {};
      api().CALCNEXTMOONPHASES(8, 6, year, 0, R6(zone), 1, 2, 1, 0, days, kinds, &count, &nd, &nm, &ny, times);
      EXPECT_LE(count, 5);
      // Three or four phases in the years where ΔT first exceeds a day; none beyond the
      // Int16 year. (Around +-20000 ΔT is weeks and the month search may come back empty.)
      if (year == 6640 || year == 9999) {
        EXPECT_GE(count, 3);
      }
      if (year < -30000 || year > 30000) {
        EXPECT_EQ(count, 0);
      }
      for (int i = 0; i < count; ++i) {
        const std::string text(times[i].text, times[i].length);
        ASSERT_EQ(text.size(), 5u) << text;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[0])) && std::isdigit(static_cast<unsigned char>(text[1])) &&
                    text[2] == ':' && std::isdigit(static_cast<unsigned char>(text[3])) &&
                    std::isdigit(static_cast<unsigned char>(text[4])))
            << text;
        EXPECT_LE(std::stoi(text.substr(0, 2)), 23) << text;
        EXPECT_GE(days[i], 1);
        EXPECT_LE(days[i], 31);
      }
      for (const int kind : {0, 1, 2, 3}) {
        int16_t d = -1, m = -1, y = -1, hh = -1, mm = -1;
        api().FIRSTEQUINOX(R6(zone), year, kind, 0, 8, 1, 2, &d, &m, &y, &hh, &mm);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 31);
        EXPECT_GE(m, 1);
        EXPECT_LE(m, 12);
        EXPECT_GE(hh, 0);
        EXPECT_LE(hh, 23);
        EXPECT_GE(mm, 0);
        EXPECT_LE(mm, 59);
      }
    }
  }
}

// The sanitizers' absurd inputs: huge Julian days, zones and years must not overflow.
TEST_P(OrbitEdges, AbsurdInputsStayDefined) {
  for (const double jd : {1.7e38, -1.7e38, 9.3e18, -9.3e18}) {
    int16_t d, m, y;
    Real6 fraction{};
    api().JULTOGREG(R6(jd), &d, &m, &y, &fraction);
    EXPECT_TRUE(Finite(fraction));
    api().CALCMOONSFRACTION(R6(jd), &fraction);
    EXPECT_TRUE(Finite(fraction));
  }
  for (const int32_t year : {INT32_MIN, INT32_MAX, -513133700}) {
    int32_t whole = 0, days = 0;
    Real6 fraction{}, jd{};
    api().FLMOON(year, 3, 0, &whole, &fraction);
    api().GREGTOJUL(R6(1.7e38), 14, year, &jd);
    api().DATEDIFFERENCE(INT32_MAX, INT32_MIN, year, INT32_MIN, INT32_MAX, year == INT32_MIN ? INT32_MAX : -year, &days);
    int16_t fd, fm, fy, fw;
    Str255 ft{};
    api().NEXTGIVENPHASE(0, 0, 31, 12, year, 23, 59, R6(1e29), 0, 1, 0, 0, 2, &fd, &fm, &fy, &fw, &ft);
    int16_t h[6];
    Real6 r[9];
    Str255 text{};
    int16_t status = 0;
    uint8_t above = 0;
    api().RISEANDSET(0, 0, 0, 31, 12, year, R6(1e30), R6(-1e30), R6(1e29), 0, 1, &h[0], &h[1], &h[2], &h[3], &h[4],
                     &h[5], &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &text, &status, &above);
    EXPECT_GE(status, 0);
    EXPECT_LE(status, 4);
  }
}

}  // namespace

namespace {

// The eclipse exports at the edges: the first and last lunations served, lunations far
// beyond them (no eclipse), the poles and the date line. Every result is finite, the kinds
// are in range, and an eclipse's contacts keep their order.
TEST_P(OrbitEdges, EclipsesAtTheEdges) {
  const int32_t lunations[] = {INT32_MIN, -150000, -149999, -5000, -3998, 3055, 20000, 149999, 150000, INT32_MAX};
  const double places[][2] = {{90, 0}, {-90, 0}, {0, 180}, {0, -180}, {51.5, 0.12}};
  for (const int32_t k : lunations) {
    for (const auto& p : places) {
      int16_t kind = -1, globalKind = -1, localKind = -1;
      Real6 times[7]{}, alt[7]{}, a{}, b{}, from{}, to{}, greatest{};
      api().LUNARECLIPSE(k, R6(p[0]), R6(p[1]), &kind, times, alt, &a, &b, &from, &to);
      EXPECT_TRUE(kind >= 0 && kind <= 3) << k;
      for (int i = 0; i < 7; ++i) EXPECT_TRUE(Finite(times[i]) && Finite(alt[i])) << k;
      EXPECT_TRUE(Finite(a) && Finite(b) && Finite(from) && Finite(to)) << k;
      EXPECT_TRUE(kind == 0 || (D(times[0]) < D(times[3]) && D(times[3]) < D(times[6]))) << k;
      api().SOLARECLIPSE(k, R6(p[0]), R6(p[1]), &globalKind, &greatest, &localKind, times, alt, &a, &b, &from, &to);
      EXPECT_TRUE(globalKind >= 0 && globalKind <= 4) << k;
      EXPECT_TRUE(localKind >= 0 && localKind <= 3) << k;
      EXPECT_TRUE(localKind == 0 || globalKind > 0) << k;
      for (int i = 0; i < 5; ++i) EXPECT_TRUE(Finite(times[i]) && Finite(alt[i])) << k;
      EXPECT_TRUE(Finite(greatest) && Finite(a) && Finite(b) && Finite(from) && Finite(to)) << k;
      EXPECT_TRUE(localKind == 0 || (D(times[0]) < D(times[2]) && D(times[2]) < D(times[4]))) << k;
      EXPECT_TRUE((k > -150000 && k < 150000) || (kind == 0 && globalKind == 0)) << k;
    }
  }
}

}  // namespace
