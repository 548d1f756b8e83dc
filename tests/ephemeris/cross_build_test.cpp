// The two builds differ only in the rounding of intermediates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "support/orbit_builds.h"

namespace {

using platform::OrbitBuild;
using test::D;
using test::R6;

struct Both {
  const orbit::Api* fp = nullptr;
  const orbit::Api* sw = nullptr;
};

Both LoadBoth() {
  Both both;
  std::string error;
  if (const auto* l = test::Orbit(OrbitBuild::Fp, &error)) both.fp = &l->Api();
  if (const auto* l = test::Orbit(OrbitBuild::Sw, &error)) both.sw = &l->Api();
  return both;
}

TEST(CrossBuild, CalendarConversionsAgree) {
  const Both both = LoadBoth();
  ASSERT_TRUE(both.fp && both.sw);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> year(-4000, 3000), month(1, 12), day(1, 28), quarter(0, 3);
  for (int i = 0; i < 50000; ++i) {
    const int y = year(random), m = month(random);
    const double d = day(random) + quarter(random) * 0.25;
    Real6 jdFp{}, jdSw{};
    both.fp->GREGTOJUL(R6(d), m, y, &jdFp);
    both.sw->GREGTOJUL(R6(d), m, y, &jdSw);
    // Whole days and quarters are exact in both: the results are identical.
    ASSERT_EQ(D(jdFp), D(jdSw)) << d << "." << m << "." << y;
    int16_t dFp, mFp, yFp, dSw, mSw, ySw;
    Real6 fFp{}, fSw{};
    both.fp->JULTOGREG(jdFp, &dFp, &mFp, &yFp, &fFp);
    both.sw->JULTOGREG(jdFp, &dSw, &mSw, &ySw, &fSw);
    ASSERT_EQ(dFp, dSw);
    ASSERT_EQ(mFp, mSw);
    ASSERT_EQ(yFp, ySw);
    ASSERT_NEAR(D(fFp), D(fSw), 1e-9);
  }
}

TEST(CrossBuild, DeltaTAgreesToTheLastDigits) {
  const Both both = LoadBoth();
  ASSERT_TRUE(both.fp && both.sw);
  for (int year = -3000; year <= 3000; ++year) {
    Real6 fp{}, sw{};
    both.fp->EPHEMERISTIME(year, &fp);
    both.sw->EPHEMERISTIME(year, &sw);
    // Polynomials of degree six round in every step of the SW build: allow 1e-9 relative.
    ASSERT_NEAR(D(fp), D(sw), 1e-9 * std::fabs(D(fp)) + 1e-9) << year;
  }
}

TEST(CrossBuild, RiseSetAndPhasesAgree) {
  const Both both = LoadBoth();
  ASSERT_TRUE(both.fp && both.sw);
  int differentMinutes = 0, events = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 28; day += 3) {
      for (const int16_t body : {int16_t{0}, int16_t{1}}) {
        int16_t a[6], b[6];
        Real6 ra[9], rb[9];
        Str255 ta{}, tb{};
        int16_t sa = 0, sb = 0;
        uint8_t aa = 0, ab = 0;
        for (const auto* api : {both.fp, both.sw}) {
          const bool fp = api == both.fp;
          int16_t* h = fp ? a : b;
          Real6* r = fp ? ra : rb;
          api->RISEANDSET(body, 0, 6, static_cast<int16_t>(day), static_cast<int16_t>(month), 2025, R6(48.85),
                          R6(-2.35), R6(1), 0, 0, &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &r[0], &r[1],
                          &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], fp ? &ta : &tb,
                          fp ? &sa : &sb, fp ? &aa : &ab);
        }
        ASSERT_EQ(sa, sb) << day << "." << month << " body " << body;
        for (int i = 0; i < 6; i += 2) {
          const int ma = a[i] * 60 + a[i + 1], mb = b[i] * 60 + b[i + 1];
          ++events;
          // A time on the edge of a minute may round either way.
          if (ma != mb) ++differentMinutes;
          ASSERT_LE(std::abs(ma - mb), 1) << day << "." << month << " body " << body << " event " << i;
        }
      }
    }
  }
  EXPECT_LE(differentMinutes * 20, events) << "the builds should agree on almost every minute";
  // The agreement figure, for the record: how many shown minutes the builds disagree on.
  RecordProperty("differentMinutes", differentMinutes);
  RecordProperty("events", events);
  std::printf("FP/SW rise/set minutes: %d of %d differ by one\n", differentMinutes, events);
  for (int year = 1900; year <= 2100; year += 7) {
    for (int phase = 0; phase < 4; ++phase) {
      int32_t wa = 0, wb = 0;
      Real6 fa{}, fb{};
      both.fp->FLMOON((year - 1900) * 12, phase, 0, &wa, &fa);
      both.sw->FLMOON((year - 1900) * 12, phase, 0, &wb, &fb);
      ASSERT_NEAR(wa + D(fa), wb + D(fb), 1e-6) << year << " " << phase;  // well under a second
    }
  }
}

// The Moon seen from a place: one series in both builds, so the results agree to the
// last digits of a Real6 of the Julian Day (2^-18 day, in which the Moon moves 0.002
// degree and the sky turns 0.001).
TEST(CrossBuild, TheMoonSeenFromAPlaceAgrees) {
  const Both both = LoadBoth();
  ASSERT_TRUE(both.fp && both.sw);
  for (int k = 0; k < 200; ++k) {
    const double jd = 2415020.5 + k * 367.123, lat = -89 + (k * 37) % 179, lonWest = -180 + (k * 53) % 360;
    Real6 a[6], b[6];
    both.fp->MOONTOPOCENTRIC(R6(jd), R6(lat), R6(lonWest), &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
    both.sw->MOONTOPOCENTRIC(R6(jd), R6(lat), R6(lonWest), &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
    SCOPED_TRACE(testing::Message() << jd << " " << lat << " " << lonWest);
    for (const int i : {0, 3, 5}) {  // the angles of a full circle
      const double d = std::fabs(D(a[i]) - D(b[i]));
      EXPECT_LT(std::min(d, 360 - d), 0.01) << "result " << i;
    }
    EXPECT_NEAR(D(a[1]), D(b[1]), 0.01);
    EXPECT_NEAR(D(a[2]), D(b[2]), 0.01);
    EXPECT_NEAR(D(a[4]), D(b[4]), 1e-6);
  }
}

// Every phase of the month lists and every season 1583-2153, as shown: the builds agree
// on the day and the kind, and on the minute but where an instant lies within rounding of
// a minute's edge (none of the 30,534 here; a handful would still be rounding).
TEST(CrossBuild, PhasesAndSeasonsAgreeToTheShownMinute) {
  const Both both = LoadBoth();
  ASSERT_TRUE(both.fp && both.sw);
  int instants = 0, differentMinutes = 0;
  const auto minutes = [](const Str255& t) {
    return std::stoi(std::string(t.text, 2)) * 60 + std::stoi(std::string(t.text + 3, 2));
  };
  for (int year = 1583; year <= 2153; ++year) {
    for (int month = 1; month <= 12; ++month) {
      int32_t days[2][6] = {}, kinds[2][6] = {}, count[2] = {};
      int16_t nd = 0, nm = 0, ny = 0;
      Str255 times[2][6] = {};
      int b = 0;
      for (const auto* api : {both.fp, both.sw}) {
        api->CALCNEXTMOONPHASES(8, static_cast<int16_t>(month), year, 0, R6(0), 1, 2, 1, 0, days[b], kinds[b],
                                &count[b], &nd, &nm, &ny, times[b]);
        ++b;
      }
      ASSERT_EQ(count[0], count[1]) << month << "/" << year;
      for (int i = 0; i < count[0]; ++i) {
        ++instants;
        ASSERT_EQ(days[0][i], days[1][i]) << month << "/" << year;
        ASSERT_EQ(kinds[0][i], kinds[1][i]) << month << "/" << year;
        const int d = std::abs(minutes(times[0][i]) - minutes(times[1][i]));
        ASSERT_LE(d, 1) << month << "/" << year;
        differentMinutes += d;
      }
    }
    for (int kind = 0; kind < 4; ++kind) {
      int16_t r[2][5] = {};
      int b = 0;
      for (const auto* api : {both.fp, both.sw}) {
        api->FIRSTEQUINOX(R6(0), year, kind, 0, 8, 1, 2, &r[b][0], &r[b][1], &r[b][2], &r[b][3], &r[b][4]);
        ++b;
      }
      ++instants;
      ASSERT_EQ(r[0][0], r[1][0]) << year << " kind " << kind;
      const int d = std::abs((r[0][3] * 60 + r[0][4]) - (r[1][3] * 60 + r[1][4]));
      ASSERT_LE(d, 1) << year << " kind " << kind;
      differentMinutes += d;
    }
  }
  std::printf("FP/SW phase and season minutes: %d of %d differ by one\n", differentMinutes, instants);
  EXPECT_LE(differentMinutes, 10);
}

}  // namespace

namespace {

// The eclipses of a few years at places from pole to pole: the same eclipses of the same
// kinds in both builds, the instants within a second, altitudes and magnitudes within the
// rounding of a search that stops at a tenth of a second.
TEST(CrossBuild, EclipsesAgree) {
  const Both both = LoadBoth();
  ASSERT_TRUE(both.fp && both.sw);
  const double places[][2] = {{64.15, 21.94}, {-33.87, -151.21}, {0, 0}, {89.9, 0}, {-89.9, 120}};
  int eclipses = 0;
  for (int32_t lunation = 1550; lunation < 1600; ++lunation) {
    for (const auto& p : places) {
      int16_t kind[2] = {}, globalKind[2] = {}, localKind[2] = {};
      Real6 times[2][7]{}, alt[2][7]{}, mag[2]{}, other[2]{}, from[2]{}, to[2]{}, greatest[2]{};
      const orbit::Api* apis[2] = {both.fp, both.sw};
      for (int b = 0; b < 2; ++b)
        apis[b]->LUNARECLIPSE(lunation, R6(p[0]), R6(p[1]), &kind[b], times[b], alt[b], &mag[b], &other[b], &from[b],
                              &to[b]);
      ASSERT_EQ(kind[0], kind[1]) << lunation;
      for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(D(times[0][i]), D(times[1][i]), 1.0 / 86400) << lunation << " contact " << i;
        EXPECT_NEAR(D(alt[0][i]), D(alt[1][i]), 0.01) << lunation << " contact " << i;
      }
      EXPECT_NEAR(D(mag[0]), D(mag[1]), 1e-4) << lunation;
      eclipses += kind[0] > 0;
      for (int b = 0; b < 2; ++b)
        apis[b]->SOLARECLIPSE(lunation, R6(p[0]), R6(p[1]), &globalKind[b], &greatest[b], &localKind[b], times[b],
                              alt[b], &mag[b], &other[b], &from[b], &to[b]);
      ASSERT_EQ(globalKind[0], globalKind[1]) << lunation;
      ASSERT_EQ(localKind[0], localKind[1]) << lunation;
      EXPECT_NEAR(D(greatest[0]), D(greatest[1]), 1.0 / 86400) << lunation;
      for (int i = 0; i < 5; ++i) EXPECT_NEAR(D(times[0][i]), D(times[1][i]), 1.0 / 86400) << lunation << " contact " << i;
      EXPECT_NEAR(D(other[0]), D(other[1]), 1e-4) << lunation << " obscuration";
      eclipses += globalKind[0] > 0;
    }
  }
  EXPECT_GT(eclipses, 80);
}

}  // namespace
