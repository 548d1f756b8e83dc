// The Moon data lines for real instants over both builds, the order of the day's Moon
// events and the drawing angle.
// Expected positions and fractions were checked against an independent low-precision
// lunar theory (agreement within 0.1 degree and 0.1 %), the Moon's altitude and azimuth
// and the bright limb as the place sees it against the reference ephemeris of
// tools/reference, topocentric and unrefracted (within 0.05 degree); phase instants
// against published tables; the 1997 rise and set times are the worked values of the
// rise-and-set rules.

#include "almanac/moon_data.h"

#include <gtest/gtest.h>

#include "support/orbit_builds.h"
#include "support/scoped_locale.h"

namespace {

ORBIT_BUILD_SUITE(MoonData);

almanac::Location Place(const almanac::CityRecord& record) {
  almanac::Location loc;
  almanac::ReadCityRecord(record, loc);
  return loc;
}
const almanac::CityRecord kLondon{"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"};
const almanac::CityRecord kLongyearbyen{"Longyearbyen", "78", "13", "NE", "15", "38", "6", "+01.0"};

TEST_P(MoonData, EveningOfAWaxingGibbousMoonInLondon) {
  const calendar::Settings s;  // 12-hour clock, day first, automatic summer time
  const almanac::MoonData d = almanac::BuildMoonData(api(), s, Place(kLondon), "London, England",
                                                     {21, 1, 2024, 21, 30, 0});
  EXPECT_EQ(d.dateTime, "Sunday, 21 January, 2024 at 9:30 pm");
  EXPECT_EQ(d.city, "London, England");
  EXPECT_EQ(d.place, "Latitude: [51\u00B030'N], Longitude: [000\u00B010'W]");
  EXPECT_EQ(d.riseSet, "Moonset: 4:49 am, Moonrise: 12:07 pm, Transit: 8:58 pm") << "status 2: the set comes first";
  EXPECT_EQ(d.azimuth, "Azimuth: 196.1\u00B0 (SSW), Altitude: 64.5\u00B0") << "past the transit: sinking, no (+)";
  EXPECT_EQ(d.fraction, "Illuminated Fraction: 85.75%");
  EXPECT_EQ(d.limb, "Angle of Limb: 268.60\u00B0");
  EXPECT_EQ(d.nextPhase, "Next Phase - Full Moon:  Thu,  25  Jan  at  5:54 pm");
  EXPECT_NEAR(d.percentNow, 85.753, 0.001);
  EXPECT_NEAR(d.percentLater - d.percentNow, 0.706, 0.001) << "F2 is 0.1 day later";
  // From the north the bright limb stands at 268.6 degrees; seen from London, with the
  // zenith 11.1 degrees east of north on the disc, at 257.5 (the reference: 257.0).
  EXPECT_NEAR(d.limbSeen, 257.0, 0.5);
  EXPECT_EQ(d.drawingAngle, 347) << "round(257.5 - 90) + 180 while waxing";
}

// Under a language with a decimal comma (the window's toolkit sets the process locale)
// the lines keep their points.
TEST_P(MoonData, LinesUnderADecimalComma) {
  const test::ScopedLocale german("de_DE.UTF-8");
  if (!german.Active()) GTEST_SKIP() << german.Missing();
  const almanac::MoonData d = almanac::BuildMoonData(api(), calendar::Settings{}, Place(kLondon), "London, England",
                                                     {21, 1, 2024, 21, 30, 0});
  EXPECT_EQ(d.azimuth, "Azimuth: 196.1\u00B0 (SSW), Altitude: 64.5\u00B0");
  EXPECT_EQ(d.fraction, "Illuminated Fraction: 85.75%");
  EXPECT_EQ(d.limb, "Angle of Limb: 268.60\u00B0");
}

TEST_P(MoonData, MorningAfterFullMoonOnThe24HourClockMonthFirst) {
  calendar::Settings s;
  s.Clock24Hour = true;
  s.DateFormatMDY = true;
  const almanac::MoonData d = almanac::BuildMoonData(api(), s, Place(kLondon), "London, England",
                                                     {26, 1, 2024, 7, 5, 5});
  EXPECT_EQ(d.dateTime, "Friday, January 26, 2024 at 07:05");
  EXPECT_EQ(d.riseSet, "Transit: 00:31, Moonset: 08:44, Moonrise: 17:15") << "status 4: the transit first";
  EXPECT_EQ(d.azimuth, "Azimuth: 287.9\u00B0 (WNW), Altitude: 12.6\u00B0") << "0.9 degree below the geocentric 13.5";
  EXPECT_EQ(d.fraction, "Illuminated Fraction: 99.56%");
  EXPECT_EQ(d.limb, "Angle of Limb: 69.75\u00B0");
  EXPECT_EQ(d.nextPhase, "Next Phase - Last Quarter:  Fri  Feb  2  at  23:18") << "the next month's first phase";
  EXPECT_LT(d.percentLater, d.percentNow);
  EXPECT_NEAR(d.limbSeen, 33.9, 0.5) << "setting in the west-north-west: the limb turned 39 degrees";
  EXPECT_EQ(d.drawingAngle, -236) << "round(limbSeen - 90) - 180 while waning";
}

TEST_P(MoonData, RisingMoonAndTheHoursAroundMidnight) {
  const calendar::Settings s;
  const almanac::Location london = Place(kLondon);
  const almanac::MoonData afternoon = almanac::BuildMoonData(api(), s, london, "", {21, 1, 2024, 15, 0, 0});
  EXPECT_EQ(afternoon.dateTime, "Sunday, 21 January, 2024 at 3:00 pm");
  EXPECT_EQ(afternoon.azimuth, "Azimuth: 75.4\u00B0 (ENE), Altitude: 21.8\u00B0 (+)") << "three hours after rising";
  const almanac::MoonData midnight = almanac::BuildMoonData(api(), s, london, "", {21, 1, 2024, 0, 15, 0});
  EXPECT_EQ(midnight.dateTime, "Sunday, 21 January, 2024 at 12:15 am") << "hour 0 is 12 am";
  EXPECT_EQ(midnight.azimuth, "Azimuth: 263.6\u00B0 (W), Altitude: 36.6\u00B0");
}

// The summer hour reaches NOWTIMES: 22:00 summer time is the same instant as 21:00 without it.
TEST_P(MoonData, SummerTimeMovesTheClockNotTheMoon) {
  calendar::Settings summer, none;
  none.DstMode = 2;
  none.DstNotAutomatic = true;
  const almanac::Location london = Place(kLondon);
  const almanac::MoonData a = almanac::BuildMoonData(api(), summer, london, "", {15, 7, 2024, 22, 0, 1});
  const almanac::MoonData b = almanac::BuildMoonData(api(), none, london, "", {15, 7, 2024, 21, 0, 1});
  EXPECT_EQ(a.azimuth, "Azimuth: 206.6\u00B0 (SSW), Altitude: 14.5\u00B0");
  EXPECT_EQ(b.azimuth, a.azimuth);
  EXPECT_EQ(b.fraction, a.fraction);
  EXPECT_EQ(b.limb, a.limb);
  EXPECT_EQ(a.riseSet, "Moonset: 12:14 am, Moonrise: 3:37 pm, Transit: 8:08 pm")
      << "on summer time the previous night's set falls after midnight";
  EXPECT_EQ(b.riseSet, "Moonrise: 2:37 pm, Transit: 7:08 pm, Moonset: 11:29 pm");
}

TEST_P(MoonData, RiseAndSetLineOfTheDay) {
  calendar::Settings none;
  none.DstMode = 2;
  none.DstNotAutomatic = true;
  struct Row {
    const char* note;
    almanac::CityRecord city;
    int day, month, year;
    const char* line;
  } const rows[] = {
      {"no moonrise that date", kLondon, 1, 1, 1997, "Moonrise: N/A, Transit: 5:22 am, Moonset: 11:24 am"},
      {"no moonset that date", kLondon, 15, 1, 1997, "Moonrise: 11:08 am, Transit: 5:53 pm, Moonset: N/A"},
      {"status 2: set, rise, transit", kLondon, 20, 1, 1997, "Moonset: 5:06 am, Moonrise: 2:09 pm, Transit: 10:03 pm"},
      {"status 4: transit, set, rise", kLondon, 28, 1, 1997, "Transit: 3:19 am, Moonset: 9:30 am, Moonrise: 10:02 pm"},
      {"above the horizon all day (declination +23)", kLongyearbyen, 20, 1, 2024,
       "The Moon is constantly above the horizon! Transit: 7:58 pm"},
      {"below the horizon all day (declination -25)", kLongyearbyen, 8, 1, 2024,
       "The Moon is constantly below the horizon! Transit: 9:02 am"},
      // Two rises: 00:02 and 22:45 (the reference's, at zone +1).
      {"two rises on one date", kLongyearbyen, 22, 6, 1650, "Moonrise: 12:02 am (twice), Transit: 7:01 am, Moonset: 3:17 pm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const almanac::MoonData d =
        almanac::BuildMoonData(api(), none, Place(row.city), "", {row.day, row.month, row.year, 12, 0, 0});
    EXPECT_EQ(d.riseSet, row.line);
  }
}

TEST_P(MoonData, CircumpolarMoonStillHasItsPosition) {
  calendar::Settings s;
  s.DstCountry = 6;
  s.Clock24Hour = true;
  const almanac::MoonData d =
      almanac::BuildMoonData(api(), s, Place(kLongyearbyen), "Longyearbyen", {20, 1, 2024, 12, 0, 6});
  EXPECT_EQ(d.place, "Latitude: [78\u00B013'N], Longitude: [015\u00B038'E]");
  EXPECT_EQ(d.azimuth, "Azimuth: 60.7\u00B0 (ENE), Altitude: 16.5\u00B0 (+)")
      << "climbing again after its lowest point, in the north";
  EXPECT_EQ(d.fraction, "Illuminated Fraction: 73.91%");
  EXPECT_EQ(d.nextPhase, "Next Phase - Full Moon:  Thu,  25  Jan  at  18:54") << "17:54 UT in Central European Time";
}

TEST(MoonEventsLine, OrderAndMissingEvents) {
  const auto day = [](int status, int h1, int m1, int ht, int mt, int h2, int m2, bool above = false) {
    orbit::RiseSetDay d{};
    d.status = status;
    d.riseHour = h1;
    d.riseMinute = m1;
    d.transitHour = ht;
    d.transitMinute = mt;
    d.setHour = h2;
    d.setMinute = m2;
    d.alwaysAbove = above;
    return d;
  };
  struct Row {
    const char* note;
    orbit::RiseSetDay moon;
    const char* line;
  } const rows[] = {
      {"status 0: rise, transit, set", day(0, 7, 5, 13, 40, 20, 15), "Moonrise: 07:05, Transit: 13:40, Moonset: 20:15"},
      {"status 0 without a set", day(0, 11, 8, 17, 53, 88, 88), "Moonrise: 11:08, Transit: 17:53, Moonset: N/A"},
      {"status 2: the set in the rise fields, transit last", day(2, 5, 6, 22, 3, 14, 9),
       "Moonset: 05:06, Moonrise: 14:09, Transit: 22:03"},
      {"status 2 without a rise", day(2, 5, 6, 22, 3, 88, 88), "Moonset: 05:06, Moonrise: N/A, Transit: 22:03"},
      {"status 3: transit first, rise and set in their fields", day(3, 15, 57, 3, 25, 16, 28),
       "Transit: 03:25, Moonrise: 15:57, Moonset: 16:28"},
      {"status 4: transit first, set first", day(4, 9, 30, 3, 19, 22, 2),
       "Transit: 03:19, Moonset: 09:30, Moonrise: 22:02"},
      {"status 1 above", day(1, 0, 0, 88, 88, 0, 0, true), "The Moon is constantly above the horizon!"},
      {"status 1 below", day(1, 0, 0, 88, 88, 0, 0, false), "The Moon is constantly below the horizon!"},
      {"status 1 with its transit", day(1, 88, 88, 19, 58, 88, 88, true),
       "The Moon is constantly above the horizon! Transit: 19:58"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(almanac::MoonEventsLine(true, row.moon), row.line);
  }
  // The first rise and set are shown; one the date holds another of is marked, the set in
  // the rise fields (status 2) too.
  EXPECT_EQ(almanac::MoonEventsLine(true, day(0, 0, 2, 7, 1, 15, 16), true, false),
            "Moonrise: 00:02 (twice), Transit: 07:01, Moonset: 15:16");
  EXPECT_EQ(almanac::MoonEventsLine(true, day(2, 1, 16, 19, 57, 15, 5), false, true),
            "Moonset: 01:16 (twice), Moonrise: 15:05, Transit: 19:57");
  EXPECT_EQ(almanac::MoonEventsLine(false, day(0, 0, 5, 12, 0, 23, 59)),
            "Moonrise: 12:05 am, Transit: 12:00 pm, Moonset: 11:59 pm");
}

TEST(MoonDrawingAngle, LimbLessNinetyTurnedOverBeyondHalf) {
  struct Row {
    const char* note;
    double limb, percent, later;
    int angle;
  } const rows[] = {
      {"waxing crescent: only the quarter turn", 268.6, 20, 21, 179},
      {"waning crescent", 95.2, 11.8, 11.1, 5},
      {"a half degree rounds away from zero", 90.5, 30, 31, 1},
      {"a negative half degree too", 89.5, 30, 29, -1},
      {"waxing gibbous: 180 more", 268.6, 85.75, 86.46, 359},
      {"waning gibbous: 180 less", 69.75, 99.56, 99.45, -200},
      {"exactly half is not turned over", 270, 50, 51, 180},
      {"just above half is", 90, 50.01, 49.9, -180},
      {"no change above half counts as waxing", 270, 70, 70, 360},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(almanac::MoonDrawingAngle(row.limb, row.percent, row.later), row.angle);
  }
}

}  // namespace
