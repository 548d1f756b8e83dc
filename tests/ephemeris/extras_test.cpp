// FIRSTEQUINOX, ASTROEXTRAS, ASTROEXTRAS2 and NOWTIMES.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/orbit_builds.h"

namespace {

using test::D;
using test::R6;

ORBIT_BUILD_SUITE(FIRSTEQUINOX);
ORBIT_BUILD_SUITE(ASTROEXTRAS);
ORBIT_BUILD_SUITE(ASTROEXTRAS2);
ORBIT_BUILD_SUITE(NOWTIMES);

double Jd(const orbit::Api& api, double day, int month, int year) {
  Real6 jd{};
  api.GREGTOJUL(R6(day), month, year, &jd);
  return D(jd);
}

TEST_P(FIRSTEQUINOX, SeasonsOf2000) {
  struct Row {
    const char* note;
    int kind, day, month, hour, minute;
  };
  // Published instants (UT): 20 Mar 07:35, 21 Jun 01:48, 22 Sep 17:27, 21 Dec 13:37. With
  // its periodic terms the series is good to a minute or two (the mean instant alone gave
  // 07:25 for March and 17:12 for September).
  const Row rows[] = {
      {"March equinox", 0, 20, 3, 7, 35},
      {"June solstice", 1, 21, 6, 1, 48},
      {"September equinox", 2, 22, 9, 17, 27},
      {"December solstice", 3, 21, 12, 13, 37},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    int16_t day = -1, month = -1, year = -1, hour = -1, minute = -1;
    api().FIRSTEQUINOX(R6(0), 2000, row.kind, 5, 8, 1, 2, &day, &month, &year, &hour, &minute);
    EXPECT_EQ(day, row.day);
    EXPECT_EQ(month, row.month);
    EXPECT_EQ(year, 2000);
    const int tolerance = 2;  // minutes: the method's error and the truncated minute
    EXPECT_NEAR(hour * 60 + minute, row.hour * 60 + row.minute, tolerance);
  }
}

// The series' published worked instant, the June solstice of 1962 at 21:25:08 dynamical
// time (JDE 2437837.38589), less that year's ΔT of 34 s: 21:24:34 UT, shown as 21:24.
TEST_P(FIRSTEQUINOX, PublishedWorkedSolstice) {
  int16_t day = -1, month = -1, year = -1, hour = -1, minute = -1;
  api().FIRSTEQUINOX(R6(0), 1962, 1, 0, 8, 1, 2, &day, &month, &year, &hour, &minute);
  EXPECT_EQ(day, 21);
  EXPECT_EQ(month, 6);
  EXPECT_EQ(year, 1962);
  EXPECT_EQ(hour * 60 + minute, 21 * 60 + 24);
}

TEST_P(FIRSTEQUINOX, ZoneAndDaylightSaving) {
  int16_t day, month, year, hour, minute;
  // June solstice 2025 at 02:42 UT: 03:42 in London standard time plus summer time.
  api().FIRSTEQUINOX(R6(0), 2025, 1, 2, 0, 0, 0, &day, &month, &year, &hour, &minute);
  EXPECT_EQ(day, 21);
  EXPECT_EQ(hour, 3);
  // At UT-5 the December solstice of 2025 (21 Dec 15:03 UT) is 10:03.
  api().FIRSTEQUINOX(R6(-5), 2025, 3, 2, 5, 0, 0, &day, &month, &year, &hour, &minute);
  EXPECT_EQ(day, 21);
  EXPECT_EQ(month, 12);
  EXPECT_EQ(hour, 10);
}

struct Extras {
  Real6 extraResult = R6(-7), sunDistance = R6(-7), twilightHours = R6(-7), equationOfTime = R6(-7);
  Str255 text{};
  std::string Text() const { return std::string(text.text, text.length); }
};

Extras RunExtras(const orbit::Api& api, double jd, int16_t unit, int16_t twilight = 0,
                 int16_t status = 0, double latitude = 51.5, double declination = 0,
                 double riseHourAngle = 90) {
  Extras e;
  api.ASTROEXTRAS(status, unit, twilight, R6(jd), R6(latitude), R6(declination), R6(riseHourAngle),
                  R6(0.95), &e.extraResult, &e.sunDistance, &e.twilightHours, &e.equationOfTime, &e.text);
  return e;
}

TEST_P(ASTROEXTRAS, SunDistanceThroughTheYear) {
  struct Row {
    const char* note;
    double day;
    int month;
    int16_t unit;
    double value, tolerance;
  };
  const Row rows[] = {
      {"perihelion, AU", 3, 1, 3, 0.9833, 0.0005},
      {"perihelion, km", 3, 1, 1, 147.1e6, 0.1e6},
      {"perihelion, miles", 3, 1, 0, 91.4e6, 0.1e6},
      {"perihelion, Earth radii", 3, 1, 2, 23063, 15},
      {"aphelion, AU", 4, 7, 3, 1.0167, 0.0005},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Extras e = RunExtras(api(), Jd(api(), row.day, row.month, 2025), row.unit);
    EXPECT_NEAR(D(e.sunDistance), row.value, row.tolerance);
    EXPECT_EQ(D(e.extraResult), -7.0) << "never written";
  }
  EXPECT_EQ(D(RunExtras(api(), Jd(api(), 3, 1, 2025), 9).sunDistance), -7.0) << "unknown unit";
}

TEST_P(ASTROEXTRAS, EquationOfTime) {
  // Sundial ahead of the clock by about 16.4 minutes early in November, behind by 14.2 in mid-February.
  EXPECT_NEAR(D(RunExtras(api(), Jd(api(), 3, 11, 2025), 1).equationOfTime), 16.45 / 60, 0.01);
  EXPECT_NEAR(D(RunExtras(api(), Jd(api(), 12, 2, 2025), 1).equationOfTime), -14.2 / 60, 0.01);
}

TEST_P(ASTROEXTRAS, Twilight) {
  Real6 jd = R6(Jd(api(), 21, 6, 2025));
  // From RISEANDSET for London midsummer: declination 23.43, rise hour angle 127.5.
  const Extras civil = RunExtras(api(), D(jd), 1, 0, 0, 51.5, 23.43, 127.5);
  EXPECT_GT(D(civil.twilightHours), 0.6);
  EXPECT_LT(D(civil.twilightHours), 0.9);
  int h = -1, m = -1;
  ASSERT_EQ(std::sscanf(civil.Text().c_str(), "(%dh %dm)", &h, &m), 2) << civil.Text();
  EXPECT_EQ(h * 60 + m, static_cast<int>(std::lround(D(civil.twilightHours) * 60)));
  // The Sun never gets 18 degrees below the horizon at London in midsummer.
  const Extras astronomical = RunExtras(api(), D(jd), 1, 2, 0, 51.5, 23.43, 127.5);
  EXPECT_EQ(D(astronomical.twilightHours), 0.0);
  EXPECT_EQ(astronomical.Text(), "");
  // No day (Status 1): no twilight either. An unknown type counts as civil.
  EXPECT_EQ(RunExtras(api(), D(jd), 1, 0, 1, 51.5, 23.43, 127.5).Text(), "");
  EXPECT_EQ(RunExtras(api(), D(jd), 1, 5, 0, 51.5, 23.43, 127.5).Text(), civil.Text());
}

TEST_P(ASTROEXTRAS2, MoonDistanceFromParallax) {
  struct Row {
    int16_t unit;
    double value, tolerance;
  };
  const Row rows[] = {{1, 384692, 1}, {2, 60.31, 0.01}, {0, 384692 * 0.6214, 1}, {3, 384692 / 149600000.0, 1e-8}};
  for (const Row& row : rows) {
    Real6 distance = R6(-7);
    api().ASTROEXTRAS2(row.unit, R6(0.95), &distance);
    EXPECT_NEAR(D(distance), row.value, row.tolerance) << row.unit;
  }
  Real6 untouched = R6(-7);
  api().ASTROEXTRAS2(4, R6(0.95), &untouched);
  EXPECT_EQ(D(untouched), -7.0);
}

struct Now {
  Real6 sunRa = R6(-7), sunDec = R6(-7), moonRa = R6(-7), moonDec = R6(-7), sunAlt = R6(-7),
        sunAz = R6(-7), moonAlt = R6(-7), moonAz = R6(-7), percent = R6(-7), parallactic = R6(-7);
};

Now RunNow(const orbit::Api& api, double jd, double lat, double lonWest, double tz, bool dst, int16_t mode) {
  Now n;
  api.NOWTIMES(R6(jd), R6(lat), R6(lonWest), R6(tz), dst, mode, &n.sunRa, &n.sunDec, &n.moonRa,
               &n.moonDec, &n.sunAlt, &n.sunAz, &n.moonAlt, &n.moonAz, &n.percent, &n.parallactic);
  return n;
}

TEST_P(NOWTIMES, SunAtNoonAndModes) {
  // Greenwich, local clock 12:00 on 21 June 2000 (transit at 12:02): the Sun due south,
  // 90 - 51.48 + 23.44 degrees high.
  const Now n = RunNow(api(), Jd(api(), 21.5, 6, 2000), 51.48, 0, 0, false, 0);
  EXPECT_NEAR(D(n.sunAlt), 61.96, 0.1);
  EXPECT_NEAR(D(n.sunAz), 180.0, 1.0);
  EXPECT_EQ(D(n.moonAlt), 0.0) << "Mode 0 leaves the Moon at 0";
  EXPECT_EQ(D(n.moonRa), -7.0) << "and does not write its place";
  EXPECT_EQ(D(n.parallactic), -7.0);
  const Now moonOnly = RunNow(api(), Jd(api(), 21.5, 6, 2000), 51.48, 0, 0, false, 1);
  EXPECT_EQ(D(moonOnly.sunRa), -7.0);
  EXPECT_EQ(D(moonOnly.sunAlt), 0.0);
  EXPECT_NE(D(moonOnly.moonRa), -7.0);
}

// The caller passes its clock instant; the positions are those of the universal instant.
TEST_P(NOWTIMES, PositionsAtTheUniversalInstant) {
  const double utc = Jd(api(), 15.25, 3, 2025);
  const Now greenwich = RunNow(api(), utc, 0, 0, 0, false, 2);
  const Now sydney = RunNow(api(), utc + 11.0 / 24, 0, 0, 10, true, 2);  // +10 and summer time
  EXPECT_NEAR(D(sydney.moonRa), D(greenwich.moonRa), 1e-6);
  EXPECT_NEAR(D(sydney.sunRa), D(greenwich.sunRa), 1e-6);
  EXPECT_NEAR(D(sydney.moonAlt), D(greenwich.moonAlt), 1e-4) << "same place, same instant";
  EXPECT_NEAR(D(sydney.sunAz), D(greenwich.sunAz), 1e-4);
}

TEST_P(NOWTIMES, IlluminationAtFullAndNewMoon) {
  const Now full = RunNow(api(), Jd(api(), 21 + 4.67 / 24, 1, 2000), 51.5, 0, 0, false, 3);
  EXPECT_GT(D(full.percent), 99.0);
  const Now newMoon = RunNow(api(), Jd(api(), 6 + 18.2 / 24, 1, 2000), 51.5, 0, 0, false, 3);
  EXPECT_LT(D(newMoon.percent), 1.0);
  EXPECT_GE(D(full.parallactic), 0.0);
  EXPECT_LE(D(full.parallactic), 360.0);
}

}  // namespace
