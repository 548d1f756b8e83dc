// RISEANDSET: the Sun's and the Moon's local rise, transit and set.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/orbit_builds.h"

namespace {

using test::D;
using test::R6;

ORBIT_BUILD_SUITE(RISEANDSET);

constexpr int16_t kSun = 1, kMoon = 0, kNotToday = 88;

struct Result {
  int16_t riseHour = -7, riseMinute = -7, transitHour = -7, transitMinute = -7, setHour = -7, setMinute = -7;
  Real6 riseAzimuth = R6(-7), setAzimuth = R6(-7), declination = R6(-7), riseHourAngle = R6(-7);
  Real6 sunRa = R6(-7), sunDec = R6(-7), moonRa = R6(-7), moonDec = R6(-7), moonParallax = R6(-7);
  Str255 text{};
  int16_t status = 7;     // junk: the call must clear it
  uint8_t alwaysAbove = 9;
  std::string Text() const { return std::string(text.text, text.length); }
};

struct Place {
  double latitude, longitudeWest, timeZone;
};
constexpr Place kLondon{51.5, 0.12, 0};

Result RiseSet(const orbit::Api& api, int16_t body, int day, int month, int year, Place p,
           int16_t country = 8, int16_t mode = 2) {
  Result r;
  api.RISEANDSET(body, 0, country, static_cast<int16_t>(day), static_cast<int16_t>(month), year,
                 R6(p.latitude), R6(p.longitudeWest), R6(p.timeZone), 0, mode, &r.riseHour,
                 &r.riseMinute, &r.transitHour, &r.transitMinute, &r.setHour, &r.setMinute,
                 &r.riseAzimuth, &r.setAzimuth, &r.declination, &r.riseHourAngle, &r.sunRa, &r.sunDec,
                 &r.moonRa, &r.moonDec, &r.moonParallax, &r.text, &r.status, &r.alwaysAbove);
  return r;
}

TEST_P(RISEANDSET, LondonWorkedDays) {
  struct Row {
    const char* note;
    int16_t body;
    int day, month;
    int rise[2], transit[2], set[2];
    int16_t status;
  };
  // London 1997, GMT, no daylight saving. ΔT of 1997 is the table's 63 s, as before.
  const Row rows[] = {
      {"Sun, midsummer", kSun, 21, 6, {3, 43}, {12, 2}, {20, 21}, 0},
      {"Sun, midwinter", kSun, 21, 12, {8, 3}, {11, 58}, {15, 53}, 0},
      {"Moon without a rise that date", kMoon, 1, 1, {88, 88}, {5, 22}, {11, 24}, 0},
      {"Moon without a set that date", kMoon, 15, 1, {11, 8}, {17, 53}, {88, 88}, 0},
      // Status 2 and 4: the set comes first and stands in the rise fields.
      {"Moon sets before it rises", kMoon, 20, 1, {5, 6}, {22, 2}, {14, 9}, 2},
      {"Moon sets first, rise after transit", kMoon, 28, 1, {9, 30}, {3, 19}, {22, 2}, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Result r = RiseSet(api(), row.body, row.day, row.month, 1997, kLondon);
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.riseHour, row.rise[0]);
    EXPECT_EQ(r.riseMinute, row.rise[1]);
    EXPECT_EQ(r.transitHour, row.transit[0]);
    EXPECT_EQ(r.transitMinute, row.transit[1]);
    EXPECT_EQ(r.setHour, row.set[0]);
    EXPECT_EQ(r.setMinute, row.set[1]);
  }
}

TEST_P(RISEANDSET, SunTextAzimuthsAndPositions) {
  const Result r = RiseSet(api(), kSun, 21, 6, 1997, kLondon);
  EXPECT_EQ(r.Text(), "(16h 38m 24s)");
  EXPECT_GT(D(r.riseAzimuth), 0.0);
  EXPECT_LT(D(r.riseAzimuth), 90.0) << "midsummer sunrise is north of east";
  EXPECT_GT(D(r.setAzimuth), 270.0);
  EXPECT_NEAR(D(r.sunDec), 23.43, 0.05);
  EXPECT_NEAR(D(r.declination), D(r.sunDec), 1e-9);
  EXPECT_GT(D(r.riseHourAngle), 90.0);
  EXPECT_LT(D(r.riseHourAngle), 180.0);
  EXPECT_EQ(D(r.moonRa), -7.0) << "the Moon's fields are not the Sun's business";
}

TEST_P(RISEANDSET, MoonAzimuthsInItsText) {
  // The rise has no time that date: its part reads N/A.
  const Result noRise = RiseSet(api(), kMoon, 1, 1, 1997, kLondon);
  EXPECT_EQ(noRise.Text().rfind("(N/A, ", 0), 0u) << noRise.Text();
  const Result normal = RiseSet(api(), kMoon, 15, 1, 1997, kLondon);
  char expected[64];
  std::snprintf(expected, sizeof expected, "(%.1f\xB0, N/A)", D(normal.riseAzimuth));
  EXPECT_EQ(normal.Text(), expected);
  EXPECT_GT(D(normal.riseAzimuth), 0.0);
  EXPECT_LT(D(normal.riseAzimuth), 180.0) << "the Moon rises in the east";
  EXPECT_GT(D(normal.setAzimuth), 180.0);
  EXPECT_NEAR(D(normal.moonParallax), 0.95, 0.07);
  // Set first (Status 2): the azimuths are swapped with their times.
  const Result setFirst = RiseSet(api(), kMoon, 20, 1, 1997, kLondon);
  EXPECT_GT(D(setFirst.riseAzimuth), 180.0) << "the rise fields hold the set";
  EXPECT_LT(D(setFirst.setAzimuth), 180.0);
}

TEST_P(RISEANDSET, PolarDayAndNight) {
  const Place tromso{69.65, -18.96, 1};
  const Result summer = RiseSet(api(), kSun, 21, 6, 2025, tromso);
  EXPECT_EQ(summer.status, 1);
  EXPECT_EQ(summer.alwaysAbove, 1);
  EXPECT_EQ(summer.riseHour, 88);
  EXPECT_EQ(summer.setHour, 88);
  // The Sun still culminates: the transit is written.
  EXPECT_EQ(summer.transitHour, 11);
  const Result winter = RiseSet(api(), kSun, 21, 12, 2025, tromso);
  EXPECT_EQ(winter.status, 1);
  EXPECT_EQ(winter.alwaysAbove, 0);
  EXPECT_EQ(winter.transitHour, 11);
  const Result pole = RiseSet(api(), kSun, 21, 6, 2025, {90, 0, 0});
  EXPECT_EQ(pole.status, 1);
}

// The edges of the polar day and night, where the declination at 0 h decided wrongly:
// the day the midnight Sun begins keeps its rise (the evening before) and has no set; a
// day of 38 minutes is a day.
TEST_P(RISEANDSET, EdgesOfThePolarDayAndNight) {
  const Place tromso{69.65, -18.96, 1};
  const Result begins = RiseSet(api(), kSun, 18, 5, 2026, tromso);
  EXPECT_EQ(begins.status, 3) << "the rise is the evening before's";
  EXPECT_EQ(begins.riseHour, 23);
  EXPECT_EQ(begins.setHour, 88) << "no set: the midnight Sun begins";
  EXPECT_EQ(begins.Text(), "");
  const Result shortDay = RiseSet(api(), kSun, 15, 1, 2027, tromso);
  EXPECT_EQ(shortDay.status, 0);
  EXPECT_EQ(shortDay.riseHour * 60 + shortDay.riseMinute, 11 * 60 + 34);
  EXPECT_EQ(shortDay.setHour * 60 + shortDay.setMinute, 12 * 60 + 12);
  EXPECT_EQ(shortDay.Text().rfind("(0h 3", 0), 0u) << shortDay.Text();
}

TEST_P(RISEANDSET, EquatorAtTheEquinox) {
  const Result r = RiseSet(api(), kSun, 20, 3, 2000, {0, 0, 0});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.riseHour, 6);
  EXPECT_EQ(r.setHour, 18);
  // A little over 12 hours: refraction and the Sun's radius (h0 = -0.8333).
  int hours = 0, minutes = 0, seconds = 0;
  ASSERT_EQ(std::sscanf(r.Text().c_str(), "(%dh %dm %ds)", &hours, &minutes, &seconds), 3) << r.Text();
  EXPECT_EQ(hours, 12);
  EXPECT_GT(minutes, 0);
  EXPECT_LT(minutes, 15);
}

TEST_P(RISEANDSET, DaylightSavingOnLocalTimes) {
  const Result gmt = RiseSet(api(), kSun, 21, 6, 2025, kLondon, 0, 2);
  const Result bst = RiseSet(api(), kSun, 21, 6, 2025, kLondon, 0, 0);
  EXPECT_EQ(bst.riseHour, gmt.riseHour + 1);
  EXPECT_EQ(bst.transitHour, gmt.transitHour + 1);
  EXPECT_EQ(bst.setHour, gmt.setHour + 1);
  EXPECT_EQ(bst.riseMinute, gmt.riseMinute);
}

TEST_P(RISEANDSET, EveryDayOfAYearGivesSaneResults) {
  const Place places[] = {kLondon, {-33.87, -151.21, 10}, {40.71, 74.01, -5}, {64.15, 21.95, 0}};
  for (const Place& p : places) {
    for (int doy = 0; doy < 365; doy += 3) {
      const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      int month = 1, day = doy + 1;
      while (day > monthDays[month - 1]) day -= monthDays[month++ - 1];
      for (const int16_t body : {kSun, kMoon}) {
        const Result r = RiseSet(api(), body, day, month, 2025, p);
        SCOPED_TRACE(std::to_string(day) + "." + std::to_string(month) + " body " + std::to_string(body));
        ASSERT_GE(r.status, 0);
        ASSERT_LE(r.status, 4);
        if (r.status == 1) continue;
        // The Moon's lunar day is longer than a day: some dates have no rise, no
        // transit or no set of their own.
        for (const int16_t h : {r.riseHour, r.transitHour, r.setHour})
          ASSERT_TRUE((h >= 0 && h < 24) || (body == kMoon && h == kNotToday)) << h;
        ASSERT_GE(D(r.riseAzimuth), 0.0);
        ASSERT_LT(D(r.riseAzimuth), 360.0);
      }
    }
  }
}

}  // namespace

namespace {

ORBIT_BUILD_SUITE(DAYEVENTS);

// DAYEVENTS' list as "kind hh:mm days" words, then the status.
std::string Listed(const orbit::Api& api, int16_t body, int16_t depression, int day, int month, int year, Place p) {
  int16_t count = -1, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, days[6] = {}, th = 0, tm = 0, status = -1;
  Real6 altitude{};
  uint8_t above = 9;
  api.DAYEVENTS(body, depression, 8, static_cast<int16_t>(day), static_cast<int16_t>(month), year, R6(p.latitude),
                R6(p.longitudeWest), R6(p.timeZone), 1, 2, &count, kinds, hours, minutes, days, &th, &tm, &altitude,
                &status, &above);
  std::string out;
  char word[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(word, sizeof word, "%s %02d:%02d%s ", kinds[i] == 1 ? "up" : "down", hours[i], minutes[i],
                  days[i] > 0 ? "+1" : days[i] < 0 ? "-1" : "");
    out += word;
  }
  std::snprintf(word, sizeof word, "status %d%s", status, status == 1 ? (above ? " above" : " below") : "");
  return out + word;
}

// Twilight is its own crossing of the depression (the reference's times in the
// comments, minutes of the fixed clock): a polar night's twilight happens, a dusk past
// midnight is the next morning's, a white night has neither.
TEST_P(DAYEVENTS, TwilightsAsTheirOwnCrossings) {
  const Place tromso{69.65, -18.96, 1}, anchorage{61.22, 149.90, -9};
  // 09:31.3 and 13:53.1; no sunrise that day.
  EXPECT_EQ(Listed(api(), kSun, 6, 21, 12, 2026, tromso), "up 09:31 down 13:53 status 0");
  EXPECT_EQ(Listed(api(), kSun, 0, 21, 12, 2026, tromso), "status 1 below");
  // The astronomical dusk at 00:53.6 the next morning; no dawn (the Sun stayed above -18
  // degrees through the night before).
  EXPECT_EQ(Listed(api(), kSun, 18, 24, 8, 2027, anchorage), "down 00:53+1 status 0");
  // The civil dawn at 01:52.0 and dusk at 00:07.8 the next morning; the Sun never reaches
  // -12 degrees that night.
  EXPECT_EQ(Listed(api(), kSun, 6, 1, 6, 2027, anchorage), "up 01:51 down 00:07+1 status 0");
  EXPECT_EQ(Listed(api(), kSun, 12, 1, 6, 2027, anchorage), "status 1 above");
  EXPECT_EQ(Listed(api(), kMoon, 6, 1, 6, 2027, anchorage), "status 1 below") << "the Moon has no twilight";
}

// The Moon's every rise and set of a date, in order: two rises at Longyearbyen on 22 June
// 1650 (the reference's 00:02.1 and 22:45.2, the set 15:16.8).
TEST_P(DAYEVENTS, BothRisesOfADate) {
  EXPECT_EQ(Listed(api(), kMoon, 0, 22, 6, 1650, {78.22, -15.65, 1}), "up 00:02 down 15:17 up 22:46 status 0");
}

}  // namespace
