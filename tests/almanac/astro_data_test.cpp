// The astronomical data lines over both ephemeris builds, the pure rules behind them and
// the printout.
//
// The expected lines were computed once with the library and then checked by hand
// against almanac figures within the method's precision, e.g. London 21 June 1997:
// sunrise 4:43 and sunset 9:21 pm BST (3:43/8:21 GMT, the method's reference values), the Sun
// 61.9 degrees high at transit (90 - 51.5 + 23.44), 1.0163 AU away (94.5 million miles),
// the equation of time -1 min 45 s, civil twilight 48 min; last quarter on 27 June 1997
// at 12:42 UT; Tromso has midnight sun on 21 June and polar night on 21 December; the new
// moon of 20 December 2025 and first quarter of 27 December 2025 19:10 UT; Buenos Aires'
// Sun 0.98371 AU away at the December solstice; Mumbai's equation of time +16 min 26 s
// in early November. The Julian Date is that of universal time; the Moon's current
// altitude and azimuth (as the place sees it), its distance and the bright limb at the
// instant agree with the reference ephemeris of tools/reference within the shown digits
// (distances within 0.01 %, e.g. 230,348.0 miles at London's noon of 21 June 1997 where
// the geocentric distance is 370,680 km).

#include "almanac/astro_data.h"

#include <gtest/gtest.h>

#include "resources/translate.h"

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <utility>
#include <vector>

#include "almanac/moon_data.h"
#include "ephemeris/orbit_calls.h"
#include "support/orbit_builds.h"
#include "support/scoped_locale.h"

namespace {

using almanac::FillSnapshot;
using almanac::Snapshot;
using almanac::SnapshotInstant;

// City records as the table holds them (name, latitude, hemispheres, longitude, rule
// code, zone).
const almanac::CityRecord kLondon = {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"};
const almanac::CityRecord kTromso = {"Tromso, Norway", "69", "39", "NE", "18", "57", "6", "+01.0"};
const almanac::CityRecord kStJohns = {"St. John's, Nfld - Canada", "47", "34", "NW", "52", "43", "7", "-03.5"};
const almanac::CityRecord kMumbai = {"Mumbai, India", "19", "4", "NE", "72", "53", "8", "+05.5"};
const almanac::CityRecord kBuenosAires = {"Buenos Aires, Argentina", "34", "37", "SW", "58", "23", "8", "-03.0"};
const almanac::CityRecord kAdelaide = {"Adelaide, Australia", "34", "55", "SE", "138", "35", "9", "+09.5"};
const almanac::CityRecord kStockholm = {"Stockholm, Sweden", "59", "20", "NE", "18", "4", "6", "+01.0"};
const almanac::CityRecord kCapeTown = {"Cape Town, South Africa", "33", "56", "SE", "18", "25", "8", "+02.0"};

almanac::Location LocationOf(const almanac::CityRecord& record) {
  almanac::Location location;
  almanac::ReadCityRecord(record, location);
  return location;
}

struct When {
  int day, month, year, hour, minute;
};

struct Choices {
  int dstMode;   // 0 Automatic, 1 Manual, 2 None
  int unit;      // DistanceUnit
  int twilight;  // TwilightType
  bool clock24, mdy;
};

// The settings of a place: its rule code; None and Manual switch the country rules off
// as the Preferences dialog does.
calendar::Settings SettingsFor(const almanac::Location& location, const Choices& c) {
  calendar::Settings s;
  s.DstCountry = static_cast<int16_t>(location.DstCountry);
  s.DstMode = static_cast<int16_t>(c.dstMode);
  s.DstNotAutomatic = c.dstMode != 0;
  s.DistanceUnit = static_cast<int16_t>(c.unit);
  s.TwilightType = static_cast<int16_t>(c.twilight);
  s.Clock24Hour = c.clock24;
  s.DateFormatMDY = c.mdy;
  return s;
}

struct Row {
  const char* note;
  const almanac::CityRecord* place;
  When when;
  Choices choices;
  std::array<const char*, almanac::kSnapshotSlots> lines;  // in slot order
  // Lines in which the SW build rounds the last digit the other way (slot, line).
  std::vector<std::pair<int, const char*>> softwareLines;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
    {"London, 21 June 1997, summer time: miles, civil twilight, 12-hour clock, day first",
     &kLondon, {21, 6, 1997, 12, 0}, {0, 0, 0, false, false},
     {{
         "Saturday, 21 June, 1997 AD at 12:00 pm",
         "Julian Date: 2450620.9583",
         "London, England at [51\u00B030'N], [000\u00B010'W]",
         "Daylight Saving: Automatic (Active); Time Zone: (+00.0)",
         "Sunrise: 4:43 am, Transit: 1:02 pm, Sunset: 9:21 pm",
         "Distance to Earth: 94,475,079.3 miles",
         "Altitude at Transit: 61.9\u00B0 (180.0\u00B0), Time Equation: -1 min 45 secs",
         "Azimuth at rise: 48.9\u00B0 (NE), Azimuth at set: 311.1\u00B0 (NW)",
         "Daylight: (16h 38m 24s), Civil Twilight: (0h 48m)",
         "Twilight Start: 3:55 am, Twilight End: 10:09 pm",
         "Transit: 1:14 am, Moonset: 5:45 am, Moonrise: 9:39 pm",
         "Illuminated Fraction: 99.25%, Angle of Limb: 57.50\u00B0",
         "Azimuth at set: 239.3\u00B0 (WSW), Azimuth at rise: 119.9\u00B0 (ESE)",
         "Distance to Earth: 230,348.0 miles",
         "Altitude at Transit: 19.1\u00B0 (180.0\u00B0), Current Phase - Full Moon",
         "Next Phase - Last Quarter: Fri, 27 Jun at 1:42 pm",
         "Current Azimuth: 320.3\u00B0 (NW), Current Altitude: -52.1\u00B0",
         "Current Azimuth: 150.9\u00B0 (SSE), Current Altitude: 59.5\u00B0",
     }},
     {}},
    {"the same without daylight saving: the reference times 3:43, 12:02, 20:21",
     &kLondon, {21, 6, 1997, 12, 0}, {2, 0, 0, false, false},
     {{
         "Saturday, 21 June, 1997 AD at 12:00 pm",
         "Julian Date: 2450621.0000",
         "London, England at [51\u00B030'N], [000\u00B010'W]",
         "Daylight Saving: None; (Inactive); Time Zone: (+00.0)",
         "Sunrise: 3:43 am, Transit: 12:02 pm, Sunset: 8:21 pm",
         "Distance to Earth: 94,475,325.1 miles",
         "Altitude at Transit: 61.9\u00B0 (180.0\u00B0), Time Equation: -1 min 45 secs",
         "Azimuth at rise: 48.9\u00B0 (NE), Azimuth at set: 311.1\u00B0 (NW)",
         "Daylight: (16h 38m 24s), Civil Twilight: (0h 48m)",
         "Twilight Start: 2:55 am, Twilight End: 9:09 pm",
         "Transit: 12:14 am, Moonset: 4:45 am, Moonrise: 8:39 pm",
         "Illuminated Fraction: 99.18%, Angle of Limb: 58.81\u00B0",
         "Azimuth at set: 239.3\u00B0 (WSW), Azimuth at rise: 119.9\u00B0 (ESE)",
         "Distance to Earth: 230,269.1 miles",
         "Altitude at Transit: 19.1\u00B0 (180.0\u00B0), Current Phase - Full Moon",
         "Next Phase - Last Quarter: Fri, 27 Jun at 12:42 pm",
         "Current Azimuth: 342.4\u00B0 (NNW), Current Altitude: -56.3\u00B0",
         "Current Azimuth: 178.8\u00B0 (S), Current Altitude: 61.9\u00B0",
     }},
     {}},
    {"polar day: no rise, set or transit of the Sun",
     &kTromso, {21, 6, 2025, 12, 0}, {0, 0, 0, false, false},
     {{
         "Saturday, 21 June, 2025 AD at 12:00 pm",
         "Julian Date: 2460847.9167",
         "Tromso, Norway at [69\u00B039'N], [018\u00B057'E]",
         "Daylight Saving: Automatic (Active); Time Zone: (+01.0)",
         "The Sun is constantly above the horizon! Transit: 12:46 pm",
         "Distance to Earth: 94,473,216.9 miles",
         "Altitude at Transit: 43.8\u00B0 (180.0\u00B0), Time Equation: -1 min 51 secs",
         "Azimuth at rise: N/A, Azimuth at set: N/A",
         "Daylight: Continuous, Civil Twilight: Continuous",
         "Twilight Start: N/A, Twilight End: N/A",
         "Transit: 8:43 am, Moonset: 7:09 pm, Moonrise: 10:50 pm",
         "Illuminated Fraction: 21.75%, Angle of Limb: 72.48\u00B0",
         "Azimuth at set: 332.2\u00B0 (NNW), Azimuth at rise: 22.4\u00B0 (NNE)",
         "Distance to Earth: 226,957.4 miles",
         "Altitude at Transit: 35.1\u00B0 (180.0\u00B0), Current Phase - Waning Crescent",
         "Next Phase - New Moon: Wed, 25 Jun at 12:31 pm",
         "Current Azimuth: 234.1\u00B0 (SW), Current Altitude: 28.5\u00B0",
         "Current Azimuth: 165.4\u00B0 (SSE), Current Altitude: 43.3\u00B0",
     }},
     {}},
    {"polar night: the Sun and the Moon stay below",
     &kTromso, {21, 12, 2025, 12, 0}, {0, 0, 0, false, false},
     {{
         "Sunday, 21 December, 2025 AD at 12:00 pm",
         "Julian Date: 2461030.9583",
         "Tromso, Norway at [69\u00B039'N], [018\u00B057'E]",
         "Daylight Saving: Automatic (Inactive); Time Zone: (+01.0)",
         "The Sun is constantly below the horizon! Transit: 11:42 am",
         "Distance to Earth: 91,449,890.3 miles",
         "Altitude at Transit: -3.1\u00B0 (180.0\u00B0), Time Equation: 1 min 49 secs",
         "Azimuth at rise: N/A, Azimuth at set: N/A",
         "Daylight: None, Civil Twilight: (4h 22m)",
         "Twilight Start: 9:31 am, Twilight End: 1:53 pm",
         "Moonrise: N/A, Transit: 12:53 pm, Moonset: N/A",
         "Illuminated Fraction: 1.93%, Angle of Limb: 278.13\u00B0",
         "The Moon is constantly below the horizon!",
         "Distance to Earth: 248,836.5 miles",
         "Altitude at Transit: -7.2\u00B0 (180.0\u00B0), Current Phase - New Moon",
         "Next Phase - First Quarter: Sat, 27 Dec at 8:09 pm",
         "Current Azimuth: 168.5\u00B0 (SSE), Current Altitude: -7.7\u00B0",
         "Current Azimuth: 184.0\u00B0 (S), Current Altitude: -3.1\u00B0",
     }},
     {}},
    {"a Moon day without a rise (a reference day of the method)",
     &kLondon, {1, 1, 1997, 12, 0}, {0, 0, 0, false, false},
     {{
         "Wednesday, 1 January, 1997 AD at 12:00 pm",
         "Julian Date: 2450450.0000",
         "London, England at [51\u00B030'N], [000\u00B010'W]",
         "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)",
         "Sunrise: 8:06 am, Transit: 12:04 pm, Sunset: 4:02 pm",
         "Distance to Earth: 91,408,766.6 miles",
         "Altitude at Transit: 15.5\u00B0 (180.0\u00B0), Time Equation: -3 mins 39 secs",
         "Azimuth at rise: 127.5\u00B0 (SE), Azimuth at set: 232.5\u00B0 (SW)",
         "Daylight: (7h 56m 10s), Civil Twilight: (0h 40m)",
         "Twilight Start: 7:26 am, Twilight End: 4:42 pm",
         "Moonrise: N/A, Transit: 5:22 am, Moonset: 11:24 am",
         "Illuminated Fraction: 55.69%, Angle of Limb: 113.34\u00B0",
         "Azimuth at rise: N/A, Azimuth at set: 267.3\u00B0 (W)",
         "Distance to Earth: 248,203.5 miles",
         "Altitude at Transit: 37.1\u00B0 (180.0\u00B0), Current Phase - Waning Gibbous",
         "Next Phase - Last Quarter: Thu, 2 Jan at 1:45 am",
         "Current Azimuth: 274.1\u00B0 (W), Current Altitude: -6.3\u00B0",
         "Current Azimuth: 179.0\u00B0 (S), Current Altitude: 15.5\u00B0",
     }},
     {}},
    {"Moon status 2: set, rise, transit; kilometres and the 24-hour clock",
     &kLondon, {20, 1, 1997, 12, 0}, {0, 1, 0, true, false},
     {{
         "Monday, 20 January, 1997 AD at 12:00",
         "Julian Date: 2450469.0000",
         "London, England at [51\u00B030'N], [000\u00B010'W]",
         "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)",
         "Sunrise: 07:54, Transit: 12:11, Sunset: 16:29",
         "Distance to Earth: 147,213,252.5 kilometres",
         "Altitude at Transit: 18.5\u00B0 (180.0\u00B0), Time Equation: -11 mins 5 secs",
         "Azimuth at rise: 122.2\u00B0 (ESE), Azimuth at set: 237.9\u00B0 (WSW)",
         "Daylight: (8h 34m 25s), Civil Twilight: (0h 38m)",
         "Twilight Start: 07:16, Twilight End: 17:07",
         "Moonset: 05:06, Moonrise: 14:09, Transit: 22:03",
         "Illuminated Fraction: 90.92%, Angle of Limb: 260.98\u00B0",
         "Azimuth at set: 300.0\u00B0 (WNW), Azimuth at rise: 59.8\u00B0 (ENE)",
         "Distance to Earth: 397,961.0 kilometres",
         "Altitude at Transit: 56.4\u00B0 (180.0\u00B0), Current Phase - Waxing Gibbous",
         "Next Phase - Full Moon: Thu, 23 Jan at 15:10",
         "Current Azimuth: 33.5\u00B0 (NNE), Current Altitude: -14.9\u00B0",
         "Current Azimuth: 177.1\u00B0 (S), Current Altitude: 18.4\u00B0",
     }},
     {{5, "Distance to Earth: 147,213,252.4 kilometres"}}},
    {"Moon status 4: transit, set, rise; Earth radii",
     &kLondon, {28, 1, 1997, 12, 0}, {0, 2, 0, false, false},
     {{
         "Tuesday, 28 January, 1997 AD at 12:00 pm",
         "Julian Date: 2450477.0000",
         "London, England at [51\u00B030'N], [000\u00B010'W]",
         "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)",
         "Sunrise: 7:44 am, Transit: 12:13 pm, Sunset: 4:43 pm",
         "Distance to Earth: 23100.789 Earth radii",
         "Altitude at Transit: 20.4\u00B0 (180.0\u00B0), Time Equation: -13 mins 0 secs",
         "Azimuth at rise: 118.8\u00B0 (ESE), Azimuth at set: 241.3\u00B0 (WSW)",
         "Daylight: (8h 58m 12s), Civil Twilight: (0h 36m)",
         "Twilight Start: 7:08 am, Twilight End: 5:19 pm",
         "Transit: 3:19 am, Moonset: 9:30 am, Moonrise: 10:02 pm",
         "Illuminated Fraction: 80.39%, Angle of Limb: 113.33\u00B0",
         "Azimuth at set: 269.9\u00B0 (W), Azimuth at rise: 93.3\u00B0 (E)",
         "Distance to Earth: 63.172 Earth radii",
         "Altitude at Transit: 38.8\u00B0 (180.0\u00B0), Current Phase - Waning Gibbous",
         "Next Phase - Last Quarter: Fri, 31 Jan at 7:40 pm",
         "Current Azimuth: 299.7\u00B0 (WNW), Current Altitude: -22.8\u00B0",
         "Current Azimuth: 176.5\u00B0 (S), Current Altitude: 20.3\u00B0",
     }},
     {}},
    {"zone -3.5 in summer time; nautical twilight, month first, 24-hour clock",
     &kStJohns, {20, 3, 2024, 8, 0}, {0, 1, 1, true, true},
     {{
         "Wednesday, March 20, 2024 AD at 08:00",
         "Julian Date: 2460389.9375",
         "St. John's, Nfld - Canada at [47\u00B034'N], [052\u00B043'W]",
         "Daylight Saving: Automatic (Active); Time Zone: (-3.5)",
         "Sunrise: 07:02, Transit: 13:08, Sunset: 19:14",
         "Distance to Earth: 148,996,254.5 kilometres",
         "Altitude at Transit: 42.6\u00B0 (180.0\u00B0), Time Equation: -7 mins 18 secs",
         "Azimuth at rise: 88.9\u00B0 (E), Azimuth at set: 271.4\u00B0 (W)",
         "Daylight: (12h 11m 32s), Nautical Twilight: (1h 6m)",
         "Twilight Start: 05:56, Twilight End: 20:21",
         "Moonset: 05:41, Moonrise: 14:19, Transit: 22:19",
         "Illuminated Fraction: 80.21%, Angle of Limb: 288.98\u00B0",
         "Azimuth at set: 306.0\u00B0 (NW), Azimuth at rise: 56.2\u00B0 (NE)",
         "Distance to Earth: 402,120.4 kilometres",
         "Altitude at Transit: 62.9\u00B0 (180.0\u00B0), Current Phase - Waxing Gibbous",
         "Next Phase - Full Moon: Mon, Mar 25 at 04:30",
         "Current Azimuth: 333.4\u00B0 (NNW), Current Altitude: -15.8\u00B0",
         "Current Azimuth: 99.6\u00B0 (E), Current Altitude: 8.8\u00B0",
     }},
     {}},
    {"zone +5.5; Earth radii, astronomical twilight",
     &kMumbai, {5, 11, 2024, 18, 30}, {0, 2, 2, false, false},
     {{
         "Tuesday, 5 November, 2024 AD at 6:30 pm",
         "Julian Date: 2460620.0417",
         "Mumbai, India at [19\u00B004'N], [072\u00B053'E]",
         "Daylight Saving: Automatic (Inactive); Time Zone: (+05.5)",
         "Sunrise: 6:40 am, Transit: 12:22 pm, Sunset: 6:03 pm",
         "Distance to Earth: 23252.800 Earth radii",
         "Altitude at Transit: 55.1\u00B0 (180.0\u00B0), Time Equation: 16 mins 26 secs",
         "Azimuth at rise: 106.4\u00B0 (ESE), Azimuth at set: 253.4\u00B0 (WSW)",
         "Daylight: (11h 22m 20s), Astronomical Twilight: (1h 15m)",
         "Twilight Start: 5:25 am, Twilight End: 7:17 pm",
         "Moonrise: 9:57 am, Transit: 3:25 pm, Moonset: 8:54 pm",
         "Illuminated Fraction: 14.96%, Angle of Limb: 275.63\u00B0",
         "Azimuth at rise: 120.2\u00B0 (ESE), Azimuth at set: 239.5\u00B0 (WSW)",
         "Distance to Earth: 61.632 Earth radii",
         "Altitude at Transit: 41.7\u00B0 (180.0\u00B0), Current Phase - Waxing Crescent",
         "Next Phase - First Quarter: Sat, 9 Nov at 11:25 am",
         "Current Azimuth: 223.2\u00B0 (SW), Current Altitude: 25.0\u00B0",
         "Current Azimuth: 255.5\u00B0 (WSW), Current Altitude: -7.0\u00B0",
     }},
     {}},
    {"a southern city in a negative zone; AU and the 24-hour clock",
     &kBuenosAires, {21, 12, 2024, 12, 0}, {0, 3, 0, true, false},
     {{
         "Saturday, 21 December, 2024 AD at 12:00",
         "Julian Date: 2460666.1250",
         "Buenos Aires, Argentina at [34\u00B037'S], [058\u00B023'W]",
         "Daylight Saving: Automatic (Inactive); Time Zone: (-3.0)",
         "Sunrise: 05:37, Transit: 12:51, Sunset: 20:06",
         "Distance to Earth: 0.983712 AU",
         "Altitude at Transit: 78.8\u00B0 (180.0\u00B0), Time Equation: 1 min 37 secs",
         "Azimuth at rise: 119.6\u00B0 (ESE), Azimuth at set: 240.4\u00B0 (WSW)",
         "Daylight: (14h 28m 53s), Civil Twilight: (0h 30m)",
         "Twilight Start: 05:07, Twilight End: 20:35",
         "Moonrise: 00:09, Transit: 05:51, Moonset: 11:42",
         "Illuminated Fraction: 62.43%, Angle of Limb: 112.52\u00B0",
         "Azimuth at rise: 78.3\u00B0 (ENE), Azimuth at set: 278.5\u00B0 (W)",
         "Distance to Earth: 0.00267 AU",
         "Altitude at Transit: 46.5\u00B0 (180.0\u00B0), Current Phase - Waning Gibbous",
         "Next Phase - Last Quarter: Sun, 22 Dec at 19:18",
         "Current Azimuth: 275.8\u00B0 (W), Current Altitude: -4.5\u00B0",
         "Current Azimuth: 48.8\u00B0 (NE), Current Altitude: 74.1\u00B0",
     }},
     {}},
  };
  return rows;
}

Snapshot Fill(const orbit::Api& api, const Row& row) {
  const almanac::Location location = LocationOf(*row.place);
  const SnapshotInstant instant{row.when.day, row.when.month, row.when.year, row.when.hour, row.when.minute, 0, true};
  return FillSnapshot(api, SettingsFor(location, row.choices), location, (*row.place)[0], instant);
}

ORBIT_BUILD_SUITE(AstroData);

void ExpectRowsLines(const orbit::Api& api, bool software) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.note);
    const Snapshot snapshot = Fill(api, row);
    for (int slot = 0; slot < almanac::kSnapshotSlots; ++slot) {
      std::string expected = row.lines[slot];
      if (software)
        for (const auto& [s, line] : row.softwareLines)
          if (s == slot) expected = line;
      EXPECT_EQ(snapshot[slot], expected) << "slot " << slot;
    }
  }
}

TEST_P(AstroData, SnapshotLines) { ExpectRowsLines(api(), IsSoftware()); }

// The window's toolkit sets the process locale from the user's language; the lines keep
// their decimal points and comma groups there ("9,140,933,9,2 miles" was seen in German).
TEST_P(AstroData, SnapshotLinesUnderADecimalComma) {
  const test::ScopedLocale german("de_DE.UTF-8");
  if (!german.Active()) GTEST_SKIP() << german.Missing();
  ExpectRowsLines(api(), IsSoftware());
  EXPECT_EQ(almanac::DistanceText(92955807.3, 0, false), "92,955,807.3 miles");
  EXPECT_EQ(almanac::DistanceText(0.0025696, 3, true), "0.00257 AU");
}

TEST_P(AstroData, WeekdayOfASelectedDayChangesAtMidnight) {
  const almanac::Location london = LocationOf(kLondon);
  const calendar::Settings s = SettingsFor(london, {0, 0, 0, false, false});
  const auto dateLine = [&](int day, int hour, int minute) {
    return FillSnapshot(api(), s, london, kLondon[0], {day, 6, 1997, hour, minute, 0, true})[0];
  };
  EXPECT_EQ(dateLine(21, 8, 0), "Saturday, 21 June, 1997 AD at 8:00 am") << "not Friday: the weekday turns at midnight";
  EXPECT_EQ(dateLine(21, 0, 0), "Saturday, 21 June, 1997 AD at 12:00 am");
  EXPECT_EQ(dateLine(20, 23, 59), "Friday, 20 June, 1997 AD at 11:59 pm");
}

// The full Moon of 24 December 2026 crosses London's meridian at 23:56 on the 23rd and at
// 01:03 on the 25th: the 24th has no transit of its own, so no time and no altitude for it.
TEST_P(AstroData, AMoonDayWithoutATransit) {
  const almanac::Location london = LocationOf(kLondon);
  const calendar::Settings s = SettingsFor(london, {0, 0, 0, false, false});
  const Snapshot lines = FillSnapshot(api(), s, london, kLondon[0], {24, 12, 2026, 12, 0, 0, true});
  EXPECT_EQ(lines[10], "Moonset: 8:57 am, Moonrise: 4:08 pm, Transit: N/A");
  EXPECT_EQ(lines[14], "Current Phase - Full Moon");
}

TEST_P(AstroData, NowTakesTheSystemWeekdayAndTheCurrentCoordinates) {
  const almanac::Location london = LocationOf(kLondon);
  const calendar::Settings s = SettingsFor(london, {0, 0, 0, false, false});
  SnapshotInstant now{21, 6, 1997, 12, 0, 3, false};  // a weekday the date does not have
  const Snapshot shown = FillSnapshot(api(), s, london, kLondon[0], now);
  EXPECT_EQ(shown[0], "Wednesday, 21 June, 1997 AD at 12:00 pm") << "now: the system's weekday is shown";
  // The bright limb from NOWTIMES' coordinates at the instant (the reference: 57.53).
  EXPECT_EQ(shown[11], "Illuminated Fraction: 99.25%, Angle of Limb: 57.50\u00B0");
  now.given = true;
  const Snapshot given = FillSnapshot(api(), s, london, kLondon[0], now);
  // A clicked day is at its instant too, not at RISEANDSET's 0 h UT (27.19 degrees).
  for (int slot = 1; slot < almanac::kSnapshotSlots; ++slot) EXPECT_EQ(shown[slot], given[slot]) << "slot " << slot;
}

// The slot 8 rule taken as written: a twilight that never ends (London's
// astronomical twilight at midsummer) shows "Continuous" by the always-above flag, in
// place of the day length as well.
TEST_P(AstroData, TwilightThatNeverEnds) {
  const almanac::Location london = LocationOf(kLondon);
  const calendar::Settings s = SettingsFor(london, {0, 0, 2, false, false});
  const Snapshot shown = FillSnapshot(api(), s, london, kLondon[0], {21, 6, 1997, 12, 0, 0, true});
  EXPECT_EQ(shown[4], "Sunrise: 4:43 am, Transit: 1:02 pm, Sunset: 9:21 pm");
  EXPECT_EQ(shown[8], "Daylight: Continuous, Astronomical Twilight: Continuous");
  EXPECT_EQ(shown[9], "Twilight Start: N/A, Twilight End: N/A");
}

// The Moon's azimuths (slot 12) are RISEANDSET's, of its refined events. NOWTIMES at
// the shown clock minute, which the dialog's rule names, agrees with them on ordinary days.
TEST_P(AstroData, MoonAzimuthsAgreeWithNowtimesAtTheEvents) {
  const almanac::Location london = LocationOf(kLondon);
  const calendar::Settings s = SettingsFor(london, {0, 0, 0, false, false});
  int compared = 0;
  for (int day = 1; day <= 31; ++day) {
    const orbit::RiseSetDay moon = orbit::RiseAndSet(api(), false, 2, day, 1, 1997, {london.Latitude, london.Longitude,
                                                     london.TimeZoneHours}, {s.DstCountry, s.DstNotAutomatic, s.DstMode});
    if (moon.status == 1) continue;
    for (const auto& [hour, minute, azimuth] : {std::tuple{moon.riseHour, moon.riseMinute, moon.riseAzimuth},
                                                std::tuple{moon.setHour, moon.setMinute, moon.setAzimuth}}) {
      if (hour == 88) continue;
      Real6 jd{}, r[10];
      api().GREGTOJUL(test::R6(day + (hour + minute / 60.0) / 24), 1, 1997, &jd);
      api().NOWTIMES(jd, test::R6(london.Latitude), test::R6(london.Longitude), test::R6(0), 0, 1, &r[0], &r[1],
                     &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9]);
      // The clock minute is truncated and NOWTIMES' Moon is geocentric: a few tenths.
      EXPECT_NEAR(test::D(r[7]), azimuth, 0.3) << "1997-01-" << day << " " << hour << ":" << minute;
      ++compared;
    }
  }
  EXPECT_GT(compared, 50);
}

// The builds differ only in the last digits. The instant's Julian Day is a Real6 of
// about 2.45e6, whose last bit is 2^-18 day (0.33 s); the Sun's distance changes by up to
// 0.5 km a second, so the kilometres may differ by two in the last shown digit, and every
// other quantity by one on a rounding boundary.
std::vector<std::pair<std::string, double>> Split(const std::string& line, std::string* text) {
  static const std::regex number(R"(-?[0-9][0-9,]*(\.[0-9]+)?)");
  std::vector<std::pair<std::string, double>> numbers;
  text->clear();
  auto it = std::sregex_iterator(line.begin(), line.end(), number);
  size_t last = 0;
  for (; it != std::sregex_iterator(); ++it) {
    *text += line.substr(last, it->position() - last) + "#";
    last = it->position() + it->length();
    std::string digits = it->str();
    std::erase(digits, ',');
    const size_t point = digits.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    numbers.push_back({it->str(), std::strtod(digits.c_str(), nullptr) * std::pow(10.0, decimals)});
  }
  *text += line.substr(last);
  return numbers;
}

TEST(AstroDataCrossBuild, LinesAgreeToTheLastDigit) {
  std::string error;
  const auto* fp = test::Orbit(platform::OrbitBuild::Fp, &error);
  const auto* sw = test::Orbit(platform::OrbitBuild::Sw, &error);
  ASSERT_TRUE(fp && sw) << error;
  int differing = 0, lines = 0;
  for (const almanac::CityRecord* place : {&kLondon, &kStJohns, &kMumbai, &kBuenosAires}) {
    const almanac::Location location = LocationOf(*place);
    for (int k = 0; k < 60; ++k) {
      const Choices choices{0, k % 4, k % 3, (k & 1) != 0, false};
      const calendar::Settings s = SettingsFor(location, choices);
      const SnapshotInstant t{1 + (k * 11) % 28, 1 + (k * 5) % 12, 1990 + (k * 7) % 60, (k * 13) % 24, (k * 17) % 60,
                              0, true};
      const Snapshot a = FillSnapshot(fp->Api(), s, location, (*place)[0], t);
      const Snapshot b = FillSnapshot(sw->Api(), s, location, (*place)[0], t);
      for (int slot = 0; slot < almanac::kSnapshotSlots; ++slot) {
        ++lines;
        if (a[slot] == b[slot]) continue;
        ++differing;
        std::string textA, textB;
        const auto numbersA = Split(a[slot], &textA), numbersB = Split(b[slot], &textB);
        ASSERT_EQ(textA, textB) << a[slot] << " / " << b[slot];
        ASSERT_EQ(numbersA.size(), numbersB.size());
        for (size_t i = 0; i < numbersA.size(); ++i)
          EXPECT_LE(std::fabs(numbersA[i].second - numbersB[i].second), 2.0) << a[slot] << " / " << b[slot];
      }
    }
  }
  EXPECT_LT(differing * 50, lines) << "most lines are identical in the two builds";
}

// The equation of time crosses zero in mid-April: at Greenwich's noon of the 14th it is
// -20.6 s, of the 15th -5.9 s, of the 16th +8.5 s (the Sun's hour angle by the reference
// ephemeris of tools/reference; the method's series is good to about a second). Before,
// the first two lost their sign.
TEST_P(AstroData, EquationOfTimeKeepsItsSignAcrossZero) {
  const almanac::Location london = LocationOf(kLondon);
  const calendar::Settings s = SettingsFor(london, {2, 0, 0, false, false});  // the clock on universal time
  const auto equation = [&](int day) {
    const std::string line = FillSnapshot(api(), s, london, kLondon[0], {day, 4, 2027, 12, 0, 0, true})[6];
    return line.substr(line.find("Time Equation: "));
  };
  EXPECT_EQ(equation(14), "Time Equation: -0 mins 19 secs");
  EXPECT_EQ(equation(15), "Time Equation: -0 mins 5 secs");
  EXPECT_EQ(equation(16), "Time Equation: 0 mins 9 secs");
}

// ---- The Moon as the place sees it, against the reference --------------------------------

// The named instants of tests/data/reference_moon_seen.tsv (an independent ephemeris,
// topocentric and unrefracted, written by tools/reference/make_tables.js), through both
// dialogs' lines: the Julian Date of universal time, the Moon's current altitude and
// azimuth seen from the place, its distance and the bright limb at the instant, and the
// limb as the place sees it, which turns the drawn Moon. Before, the altitude was the
// geocentric one (London just after a moonset: -0.8 degree for a Moon 1.7 below), the
// distance and a clicked day's limb those of 0 h UT (243,274.5 miles at 16:33 for
// 245,295), the Julian Date the local clock's (Adelaide: 0.44 day off).
//
// Bounds: the series' place is good to a few hundredths of a degree and its distance to
// some 0.01 %; the lines round to 0.1 degree, 0.1 km and 0.0001 day. The bright limb's
// angle errs by the place's error over the Moon's elongation (over 35 degrees here).
TEST_P(AstroData, TheMoonAsThePlaceSeesItAtTheReferenceInstants) {
  std::ifstream in(std::string(SORVANTA_TEST_DATA) + "/reference_moon_seen.tsv");
  ASSERT_TRUE(in) << "reference_moon_seen.tsv";
  const std::map<std::string, const almanac::CityRecord*> cities = {
      {"London", &kLondon}, {"St. John's", &kStJohns}, {"Adelaide", &kAdelaide},
      {"Stockholm", &kStockholm}, {"Cape Town", &kCapeTown}};
  const auto numbers = [](const std::string& line) {
    static const std::regex number(R"(-?[0-9][0-9,]*\.[0-9]+)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it) {
      std::string digits = it->str();
      std::erase(digits, ',');
      out.push_back(std::stod(digits));
    }
    return out;
  };
  const double kRad = 3.14159265358979 / 180;
  const auto apart = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); };
  int checked = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("N\t", 0) != 0) continue;
    std::vector<std::string> f;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) f.push_back(field);
    ASSERT_EQ(f.size(), 14u) << line;
    SCOPED_TRACE(line);
    const almanac::CityRecord* city = cities.at(f[1]);
    const almanac::Location location = LocationOf(*city);
    // The table's clock is the zone, or the zone and the summer hour.
    const bool summer = std::stod(f[4]) != location.TimeZoneHours;
    const calendar::Settings s = SettingsFor(location, {summer ? 0 : 2, 1, 0, true, false});
    const int year = std::stoi(f[5].substr(0, 4)), month = std::stoi(f[5].substr(4, 2)), day = std::stoi(f[5].substr(6, 2));
    const int hour = std::stoi(f[6].substr(0, 2)), minute = std::stoi(f[6].substr(3, 2));
    const double jd = std::stod(f[7]), altitude = std::stod(f[8]), azimuth = std::stod(f[9]), km = std::stod(f[10]);
    const double limb = std::stod(f[12]), limbSeen = std::stod(f[13]);

    const Snapshot lines = FillSnapshot(api(), s, location, (*city)[0], {day, month, year, hour, minute, 0, true});
    EXPECT_EQ(lines[3].find(summer ? "(Active)" : "(Inactive)") != std::string::npos, true) << lines[3];
    EXPECT_NEAR(numbers(lines[1]).at(0), jd, 0.00006) << lines[1];
    const std::vector<double> now = numbers(lines[16]);  // azimuth, altitude
    ASSERT_EQ(now.size(), 2u) << lines[16];
    EXPECT_NEAR(now[1], altitude, 0.1) << lines[16];
    EXPECT_LT(apart(now[0], azimuth) * std::cos(altitude * kRad), 0.1) << lines[16];
    EXPECT_NEAR(numbers(lines[13]).at(0), km, km * 0.0002) << lines[13];
    EXPECT_LT(apart(numbers(lines[11]).at(1), limb), 0.2) << lines[11];

    const almanac::MoonData moon =
        almanac::BuildMoonData(api(), s, location, (*city)[0], {day, month, year, hour, minute, 0});
    const std::vector<double> seen = numbers(moon.azimuth);
    ASSERT_EQ(seen.size(), 2u) << moon.azimuth;
    EXPECT_NEAR(seen[0], now[0], 0.05) << "the dialogs agree";
    EXPECT_NEAR(seen[1], now[1], 0.05) << "the dialogs agree";
    EXPECT_LT(apart(numbers(moon.limb).at(0), limb), 0.2) << moon.limb;
    EXPECT_LT(apart(moon.limbSeen, limbSeen), 0.3);
    ++checked;
  }
  EXPECT_EQ(checked, 6);
}

// ---- The pure rules -----------------------------------------------------------------------

TEST(AstroDataRules, PhaseBandsTakeTheirLowerEdge) {
  EXPECT_EQ(almanac::PhaseName(4.99, true), "Current Phase - New Moon");
  EXPECT_EQ(almanac::PhaseName(5, true), "Current Phase - Waxing Crescent");
  EXPECT_EQ(almanac::PhaseName(5, false), "Current Phase - Waning Crescent");
  EXPECT_EQ(almanac::PhaseName(44.99, false), "Current Phase - Waning Crescent");
  EXPECT_EQ(almanac::PhaseName(45, true), "Current Phase - First Quarter");
  EXPECT_EQ(almanac::PhaseName(45, false), "Current Phase - Last Quarter");
  EXPECT_EQ(almanac::PhaseName(55, true), "Current Phase - Waxing Gibbous");
  EXPECT_EQ(almanac::PhaseName(55, false), "Current Phase - Waning Gibbous");
  EXPECT_EQ(almanac::PhaseName(94.99, true), "Current Phase - Waxing Gibbous");
  EXPECT_EQ(almanac::PhaseName(95, true), "Current Phase - Full Moon");
  EXPECT_EQ(almanac::PhaseName(95, false), "Current Phase - Full Moon");
  EXPECT_EQ(almanac::PhaseName(0, false), "Current Phase - New Moon");
  EXPECT_EQ(almanac::PhaseName(100, false), "Current Phase - Full Moon");
}

TEST(AstroDataRules, TwilightStartAndEnd) {
  using almanac::ClockEvent;
  const almanac::Twilight ordinary{ClockEvent{5, 59}, ClockEvent{21, 0}};
  EXPECT_EQ(almanac::TwilightTimesLine(true, ordinary), "Twilight Start: 05:59, Twilight End: 21:00");
  EXPECT_EQ(almanac::TwilightTimesLine(false, ordinary), "Twilight Start: 5:59 am, Twilight End: 9:00 pm");
  // A dusk past midnight is the next morning's; a dawn the evening before is not this day's.
  const almanac::Twilight late{ClockEvent{23, 50, false, true}, ClockEvent{0, 53, true, false}};
  EXPECT_EQ(almanac::TwilightTimesLine(true, late), "Twilight Start: N/A, Twilight End: 00:53 (+1)");
  EXPECT_EQ(almanac::TwilightTimesLine(true, almanac::Twilight{}), "Twilight Start: N/A, Twilight End: N/A");
}

TEST(AstroDataRules, EquationOfTime) {
  EXPECT_EQ(almanac::EquationOfTimeText(-(13 + 0.5 / 60) / 60), "Time Equation: -13 mins 0 secs");
  EXPECT_EQ(almanac::EquationOfTimeText((16 + 25.5 / 60) / 60), "Time Equation: 16 mins 25 secs");
  EXPECT_EQ(almanac::EquationOfTimeText(-(1 + 1.5 / 60) / 60), "Time Equation: -1 min 1 sec");
  EXPECT_EQ(almanac::EquationOfTimeText((1 + 30.5 / 60) / 60), "Time Equation: 1 min 30 secs");
  EXPECT_EQ(almanac::EquationOfTimeText(-(40.5 / 60) / 60), "Time Equation: -0 mins 40 secs")
      << "m is the whole minutes toward zero, s the absolute seconds, and the sign stays";
  // Across zero: the sign of the seconds below a minute, none where nothing is left.
  EXPECT_EQ(almanac::EquationOfTimeText(-(9.2 / 60) / 60), "Time Equation: -0 mins 9 secs");
  EXPECT_EQ(almanac::EquationOfTimeText(-(1.5 / 60) / 60), "Time Equation: -0 mins 1 sec");
  EXPECT_EQ(almanac::EquationOfTimeText(-(0.4 / 60) / 60), "Time Equation: 0 mins 0 secs");
  EXPECT_EQ(almanac::EquationOfTimeText(0), "Time Equation: 0 mins 0 secs");
  EXPECT_EQ(almanac::EquationOfTimeText((9.2 / 60) / 60), "Time Equation: 0 mins 9 secs");
  EXPECT_EQ(almanac::EquationOfTimeText((59.5 / 60) / 60), "Time Equation: 0 mins 59 secs");
  EXPECT_EQ(almanac::EquationOfTimeText(-(59.5 / 60) / 60), "Time Equation: -0 mins 59 secs");
  EXPECT_EQ(almanac::EquationOfTimeText(-(60.5 / 60) / 60), "Time Equation: -1 min 0 secs");
}

TEST(AstroDataRules, DistancesInTheFourUnits) {
  EXPECT_EQ(almanac::DistanceText(92955807.3, 0, false), "92,955,807.3 miles") << "8 integer digits";
  EXPECT_EQ(almanac::DistanceText(149597870.74, 1, false), "149,597,870.7 kilometres") << "9 integer digits";
  EXPECT_EQ(almanac::DistanceText(23454.7912, 2, false), "23454.791 Earth radii");
  EXPECT_EQ(almanac::DistanceText(1.0167032, 3, false), "1.016703 AU");
  EXPECT_EQ(almanac::DistanceText(238855.31, 0, true), "238,855.3 miles");
  EXPECT_EQ(almanac::DistanceText(384400.04, 1, true), "384,400.0 kilometres");
  EXPECT_EQ(almanac::DistanceText(60.2682, 2, true), "60.268 Earth radii");
  EXPECT_EQ(almanac::DistanceText(0.0025696, 3, true), "0.00257 AU");
}

TEST(AstroDataRules, AnglesWithCompassPoints) {
  EXPECT_EQ(almanac::AzimuthText(231.44), "231.4\u00B0 (SW)");
  EXPECT_EQ(almanac::AzimuthText(11.25), "11.2\u00B0 (NNE)") << "the point is taken from the value, not the text";
  EXPECT_EQ(almanac::AzimuthText(0), "0.0\u00B0 (N)");
  EXPECT_EQ(almanac::AzimuthText(348.75), "348.8\u00B0 (N)");
}

TEST(AstroDataRules, LinesAreCutAtEightyCharacters) {
  const std::string degrees(100, 'x');
  EXPECT_EQ(almanac::CutCharacters(degrees, 80), std::string(80, 'x'));
  std::string withDegrees;
  for (int i = 0; i < 50; ++i) withDegrees += "\u00B0a";  // 100 characters, 150 bytes
  const std::string cut = almanac::CutCharacters(withDegrees, 80);
  EXPECT_EQ(cut.size(), 120u) << "40 degree signs of two bytes and 40 letters";
  EXPECT_EQ(cut.substr(cut.size() - 3), "\u00B0a");
  EXPECT_EQ(almanac::CutCharacters("short", 80), "short");
  // The limit is the English one: a German line is longer, and its dialog widens instead.
  EXPECT_EQ(almanac::SnapshotLineLimit(), 80u);
  resources::ScopedLanguage german("de");
  EXPECT_EQ(almanac::CutCharacters(withDegrees, almanac::SnapshotLineLimit()), withDegrees);
}

TEST(AstroDataRules, PlaceAndZoneTexts) {
  calendar::Settings s;
  almanac::Location place = LocationOf(kLondon);
  EXPECT_EQ(almanac::PlaceLine("London, England", place), "London, England at [51\u00B030'N], [000\u00B010'W]");
  const auto zone = [&](double hours) {
    place.TimeZoneHours = hours;
    return almanac::DaylightSavingLine(s, place, false);
  };
  EXPECT_EQ(zone(-3.5), "Daylight Saving: Automatic (Inactive); Time Zone: (-3.5)");
  EXPECT_EQ(zone(-11.0), "Daylight Saving: Automatic (Inactive); Time Zone: (-11.0)");
  EXPECT_EQ(zone(5.5), "Daylight Saving: Automatic (Inactive); Time Zone: (+05.5)");
  EXPECT_EQ(zone(0), "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)");
  EXPECT_EQ(zone(-9.5), "Daylight Saving: Automatic (Inactive); Time Zone: (-9.5)");
  place.TimeZoneHours = 1;
  s.DstMode = 2;
  EXPECT_EQ(almanac::DaylightSavingLine(s, place, true), "Daylight Saving: None; (Inactive); Time Zone: (+01.0)")
      << "None is never active";
  s.DstMode = 1;
  EXPECT_EQ(almanac::DaylightSavingLine(s, place, true), "Daylight Saving: Manual (Active); Time Zone: (+01.0)");
}

TEST_P(AstroData, DaylightSavingActiveTest) {
  calendar::Settings s;  // England, Automatic
  EXPECT_TRUE(almanac::DaylightSavingActive(api(), s, 21, 6, 1997, 12));
  EXPECT_FALSE(almanac::DaylightSavingActive(api(), s, 21, 12, 1997, 12));
  s.DstMode = 1;
  s.DstNotAutomatic = true;
  EXPECT_TRUE(almanac::DaylightSavingActive(api(), s, 21, 12, 1997, 12)) << "Manual adds the hour all year";
  s.DstMode = 2;
  EXPECT_FALSE(almanac::DaylightSavingActive(api(), s, 21, 6, 1997, 12));
  s = {};
  const almanac::PlaceLines lines =
      almanac::PlaceAndDaylightSaving(api(), s, LocationOf(kLondon), "London, England", 21, 6, 1997, 12);
  EXPECT_EQ(lines.place, "London, England at [51\u00B030'N], [000\u00B010'W]");
  EXPECT_EQ(lines.daylightSaving, "Daylight Saving: Automatic (Active); Time Zone: (+00.0)");
}

TEST(AstroDataPrintout, TitleRuleAndCentredLinesInPrintedOrder) {
  Snapshot snapshot;
  for (int slot = 0; slot < 18; ++slot) snapshot[slot] = "slot " + std::to_string(slot);
  snapshot[16] = std::string(80, 'm');  // the longest a slot holds
  const std::vector<std::string> page = almanac::SnapshotPrintout(snapshot);
  ASSERT_EQ(page.size(), 3u + 18 + 2);
  EXPECT_EQ(page[0], "           Sorvanta Astronomical Snapshot");
  EXPECT_EQ(page[1], "           -----------------------------------------------------------");
  EXPECT_EQ(page[2], "");
  // "slot 0" has 6 characters: (75 - 6) div 2 + 3 = 37 blanks.
  EXPECT_EQ(page[3], std::string(37, ' ') + "slot 0");
  EXPECT_EQ(page[6], std::string(37, ' ') + "slot 3");
  EXPECT_EQ(page[7], "") << "a blank line after printed line 4";
  EXPECT_EQ(page[8], std::string(37, ' ') + "slot 4");
  EXPECT_EQ(page[14], std::string(37, ' ') + "slot 17") << "printed line 11";
  EXPECT_EQ(page[15], "") << "a blank line after printed line 11";
  EXPECT_EQ(page[16], std::string(37, ' ') + "slot 10");
  EXPECT_EQ(page.back(), " " + std::string(80, 'm')) << "a long line keeps the centre of the others";
}

}  // namespace
