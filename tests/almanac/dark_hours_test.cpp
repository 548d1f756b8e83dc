// The dark hours of a night as the almanac layer builds them.

#include "almanac/dark_hours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_arithmetic.h"
#include "support/orbit_builds.h"

namespace {

using almanac::MoonCrossing;
using almanac::NightSpan;

// The moonless part of a darkness from 1300 to 1700 (21:40 to 04:20 of the next morning).
TEST(MoonlessParts, TheMoonsCrossingsCutTheDarkness) {
  struct Row {
    const char* note;
    std::vector<MoonCrossing> crossings;
    bool upBefore;
    std::vector<NightSpan> moonless;
  };
  const NightSpan dark{1300, 1700};
  const std::vector<Row> rows = {
      {"below all night: no crossing at all", {}, false, {{1300, 1700}}},
      {"up all night", {}, true, {}},
      {"set during the evening, up before", {{1000, true}, {1400, false}}, false, {{1400, 1700}}},
      {"rises in the night", {{600, false}, {1500, true}}, true, {{1300, 1500}}},
      {"sets, then rises again: two pieces around it", {{1350, false}, {1450, true}}, true, {{1350, 1450}}},
      {"rises and sets within: the dark before and after", {{1400, true}, {1500, false}}, false,
       {{1300, 1400}, {1500, 1700}}},
      {"crossings outside the darkness decide the state only",
       {{100, true}, {900, false}, {2000, true}}, false, {{1300, 1700}}},
      {"a set exactly at dusk: moonless from dusk", {{1300, false}}, true, {{1300, 1700}}},
      {"a rise exactly at dawn leaves the darkness whole", {{1000, false}, {1700, true}}, true, {{1300, 1700}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(almanac::MoonlessParts(dark, row.crossings, row.upBefore), row.moonless);
  }
}

ORBIT_BUILD_SUITE(DarkNightOf);

const orbit::Place kReykjavik{64.15, 21.94, 0};
const orbit::Place kLondon{51.5, 0.12, 0};
const orbit::DstRules kBritish{0, false, 0};

// Reykjavik, spring 2026: the dusk moves past midnight (00:04 on 5 April is the night of
// 4 April), the nights shorten and the last ends on 9 April. Each night begins after the
// one before ends and the night of 5 April does not take the dusk of 4 April's.
TEST_P(DarkNightOf, DatedByTheEvening) {
  const almanac::DarkNight fourth = almanac::DarkNightOf(api(), 4, 4, 2026, kReykjavik);
  ASSERT_EQ(fourth.darkness, almanac::Darkness::Dark);
  EXPECT_EQ(fourth.dark.from, 1440 + 4);
  const almanac::NightClock dusk = almanac::ClockOfNight(api(), fourth, fourth.dark.from, {8, true, 2});
  EXPECT_EQ(dusk.day * 10000 + dusk.hour * 100 + dusk.minute, 50004);
  EXPECT_EQ(almanac::DarkNightOf(api(), 9, 4, 2026, kReykjavik).darkness, almanac::Darkness::NoDarkness);
  almanac::DarkNight before = almanac::DarkNightOf(api(), 1, 4, 2026, kReykjavik);
  for (int day = 2; day <= 9; ++day) {
    const almanac::DarkNight n = almanac::DarkNightOf(api(), day, 4, 2026, kReykjavik);
    SCOPED_TRACE(day);
    if (n.darkness == almanac::Darkness::NoDarkness) break;
    EXPECT_GT(n.dark.from, 720) << "after the evening's transit";
    EXPECT_LT(n.dark.to, 1440 + 720) << "before the next transit";
    EXPECT_LT(n.DarkHours(), before.DarkHours()) << "shortening towards the white nights";
    for (const almanac::NightSpan& p : n.moonless) {
      EXPECT_GE(p.from, n.dark.from);
      EXPECT_LE(p.to, n.dark.to);
    }
    before = n;
  }
}

// The night the clocks go forward: the hours are true hours, the clock shows summer time
// after 01:00 GMT, and the Astronomical Data line says both.
TEST_P(DarkNightOf, TrueHoursAcrossTheClockChange) {
  const almanac::DarkNight n = almanac::DarkNightOf(api(), 28, 3, 2026, kLondon);
  ASSERT_EQ(n.darkness, almanac::Darkness::Dark);
  EXPECT_EQ(almanac::NightClockText(api(), n, n.dark.from, kBritish), "20:23");
  EXPECT_EQ(almanac::NightClockText(api(), n, n.dark.to, kBritish), "04:46");
  EXPECT_NEAR(n.DarkHours(), (1666 - 1223) / 60.0, 1.0 / 60);
  EXPECT_EQ(almanac::DarkHoursLine(api(), n, kBritish), "Dark: 20:23 to 04:46 (7h 23m), Moonless: None, Moon 83%");
  const almanac::DarkNight june = almanac::DarkNightOf(api(), 21, 6, 2026, kLondon);
  EXPECT_EQ(almanac::DarkHoursLine(api(), june, kBritish), "Dark: None, the Sun stays above -18\u00B0, Moon 51%");
}

// The year's page: a value a day, the dark hours the nights' own, no darkness in a
// Reykjavik June, daylight and darkness never more than a day together.
TEST_P(DarkNightOf, TheYearsPageIsTheNights) {
  const std::vector<almanac::YearDay> year = almanac::YearOfNights(api(), 2026, kReykjavik);
  ASSERT_EQ(year.size(), 365u);
  const int june21 = calendar::DayOfYear(21, 6, 2026, {}) - 1;
  EXPECT_EQ(year[static_cast<size_t>(june21)].darkHours, 0);
  EXPECT_GT(year[static_cast<size_t>(june21)].daylightHours, 21);
  EXPECT_NEAR(year[93].darkHours, almanac::DarkNightOf(api(), 4, 4, 2026, kReykjavik).DarkHours(), 1e-9);
  for (const almanac::YearDay& d : year) EXPECT_LE(d.daylightHours + d.darkHours, 24);
}

}  // namespace
