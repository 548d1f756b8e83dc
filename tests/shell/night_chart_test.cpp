// The night chart's logic without a display: its curves agree with the times the
// command line prints, the page switch's zones, and the summary a screen reader reads.

#include "shell/night_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/orbit_builds.h"

namespace {

ORBIT_BUILD_SUITE(NightChart);

const orbit::Place kLondon{51.5, 0.12, 0};

// The clock minute where the curve passes the altitude going down (or up), interpolated
// between its samples.
std::optional<double> Crossing(const std::vector<double>& curve, int step, double altitude, bool down, double after) {
  for (size_t i = 1; i < curve.size(); ++i) {
    const double a = curve[i - 1] - altitude, b = curve[i] - altitude;
    if ((down ? a > 0 && b <= 0 : a < 0 && b >= 0) && static_cast<double>(i) * step > after)
      return (static_cast<double>(i) - 1 + a / (a - b)) * step;
  }
  return std::nullopt;
}

// The drawn Sun passes the horizon at the printed sunrise and sunset and -18 degrees at
// the printed dusk, on a winter day and on a summer-time day (the curve on the summer
// clock, as the times are).
TEST_P(NightChart, CurvesMeetThePrintedTimes) {
  calendar::Settings settings;
  settings.DstCountry = 0;
  settings.DstMode = 0;
  settings.DstNotAutomatic = false;
  struct Row {
    const char* note;
    int day, month;
  };
  for (const Row& row : {Row{"winter, on GMT", 17, 11}, Row{"spring, on summer time", 15, 4}}) {
    SCOPED_TRACE(row.note);
    const shell::NightChartData data =
        shell::NightChartOf(api(), settings, kLondon, "London", row.day, row.month, 2026, 1, 1, 2026);
    const shell::NightChartDay& d = data.day;
    ASSERT_TRUE(d.sun.rise && d.sun.set);
    const int step = d.curves.stepMinutes;
    // Rise and set: the refracted upper limb, the centre 0.833 degrees down.
    const auto rise = Crossing(d.curves.sun, step, -0.833, false, 0);
    const auto set = Crossing(d.curves.sun, step, -0.833, true, 0);
    ASSERT_TRUE(rise && set);
    EXPECT_NEAR(*rise, d.sun.rise->hour * 60 + d.sun.rise->minute, 3.0);
    EXPECT_NEAR(*set, d.sun.set->hour * 60 + d.sun.set->minute, 3.0);
    ASSERT_EQ(d.night.darkness, almanac::Darkness::Dark);
    const auto dusk = Crossing(d.curves.sun, step, -18, true, 720);
    ASSERT_TRUE(dusk);
    const almanac::NightClock clock = almanac::ClockOfNight(api(), d.night, d.night.dark.from, {0, false, 0});
    EXPECT_NEAR(*dusk, clock.hour * 60 + clock.minute, 3.0);
    ASSERT_EQ(data.year.days.size(), 365u);
    EXPECT_EQ(data.year.todayIndex, 0);
    EXPECT_DOUBLE_EQ(data.year.days[static_cast<size_t>(calendar::DayOfYear(row.day, row.month, 2026, {}) - 1)].darkHours,
                     d.night.DarkHours());
  }
}

TEST_P(NightChart, TheReadingSummarisesThePage) {
  calendar::Settings settings;
  settings.DstCountry = 0;
  settings.Clock24Hour = true;
  const shell::NightChartData data = shell::NightChartOf(api(), settings, kLondon, "London", 21, 6, 2026, 1, 7, 2026);
  const std::vector<std::string> day = shell::NightChartReading(data, shell::NightPage::Day);
  ASSERT_EQ(day.size(), 4u);
  EXPECT_EQ(day[0].rfind("Night chart of Sunday 21 June 2026 at London: ", 0), 0u) << day[0];
  EXPECT_EQ(day[1].rfind("Sun: rise 04:43, transit 13:02 at 61.9\u00B0, set 21:21", 0), 0u) << day[1];
  EXPECT_EQ(day[3], "Dark: None, the Sun stays above -18\u00B0, Moon 51%.");
  const std::vector<std::string> year = shell::NightChartReading(data, shell::NightPage::Year);
  ASSERT_EQ(year.size(), 4u);
  EXPECT_EQ(year[0].rfind("Year chart of 2026 at London", 0), 0u);
  // The shortest day within the days of the solstice (the lengths are whole minutes).
  EXPECT_TRUE(std::regex_search(year[1], std::regex("^Day length from 7h 4\\dm on (19|20|21|22|23) December to 16h "
                                                    "3\\dm on (1[89]|2[0-4]) June\\.$")))
      << year[1];
  EXPECT_NE(year[2].find("nights without"), std::string::npos) << year[2];
  EXPECT_EQ(year[3].rfind("Today, 1 July: day 16h ", 0), 0u) << year[3];
}

TEST(NightPageAt, TheTabsAndElsewhere) {
  struct Row {
    const char* note;
    int x, y;
    shell::NightPage shown, chosen;
  };
  const Row rows[] = {
      {"the Year tab", 140, 15, shell::NightPage::Day, shell::NightPage::Year},
      {"the Day tab", 20, 10, shell::NightPage::Year, shell::NightPage::Day},
      {"between the tabs", 100, 15, shell::NightPage::Year, shell::NightPage::Year},
      {"below the tabs, in the chart", 140, 120, shell::NightPage::Day, shell::NightPage::Day},
      {"right of the tabs", 400, 15, shell::NightPage::Day, shell::NightPage::Day},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(shell::NightPageAt(row.x, row.y, row.shown), row.chosen);
  }
}

}  // namespace

// An eclipse under way on the date is drawn as a span from its first to its last contact,
// cut at the date's midnights; a solar eclipse the place does not see has none.
TEST_P(NightChart, EclipsesUnderWayOnTheDate) {
  calendar::Settings settings;
  settings.DstCountry = 8;  // no summer time: the zones below are the clocks
  settings.DstMode = 2;
  struct Row {
    const char* place;
    orbit::Place at;
    int day, month;
    const char* text;  // the span's text starts so; nullptr for no span
    int from, to;      // -1: anywhere inside the day
  };
  const orbit::Place tokyo{35.68, -139.69, 9}, honolulu{21.31, 157.86, -10}, reykjavik{64.15, 21.94, 0};
  for (const Row& row : {
           Row{"Tokyo", tokyo, 3, 3, "Total Lunar Eclipse, visible", -1, -1},
           Row{"London", kLondon, 3, 3, "Total Lunar Eclipse, not visible", -1, -1},
           Row{"London", kLondon, 4, 3, nullptr, 0, 0},
           Row{"Honolulu before midnight", honolulu, 2, 3, "Total Lunar Eclipse", -1, 1440},
           Row{"Honolulu after midnight", honolulu, 3, 3, "Total Lunar Eclipse", 0, -1},
           Row{"Reykjavik", reykjavik, 12, 8, "Total Solar Eclipse", -1, -1},
           Row{"Tokyo, the Sun's eclipse elsewhere", tokyo, 12, 8, nullptr, 0, 0},
       }) {
    SCOPED_TRACE(row.place);
    const shell::NightChartData data = shell::NightChartOf(api(), settings, row.at, row.place, row.day, row.month, 2026,
                                                           1, 1, 2026);
    const std::vector<shell::EclipseSpan>& spans = data.day.eclipses;
    if (row.text == nullptr) {
      EXPECT_TRUE(spans.empty()) << spans.front().text;
      continue;
    }
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text.rfind(row.text, 0), 0u) << spans[0].text;
    EXPECT_LT(spans[0].fromMinute, spans[0].toMinute);
    EXPECT_GE(spans[0].fromMinute, 0);
    EXPECT_LE(spans[0].toMinute, 1440);
    // A span cut at midnight starts or ends there; one inside the day touches neither.
    if (row.from >= 0) {
      EXPECT_EQ(spans[0].fromMinute, row.from);
    } else {
      EXPECT_GT(spans[0].fromMinute, 0);
    }
    if (row.to >= 0) {
      EXPECT_EQ(spans[0].toMinute, row.to);
    } else {
      EXPECT_LT(spans[0].toMinute, 1440);
    }
    const std::vector<std::string> reading = shell::NightChartReading(data, shell::NightPage::Day);
    EXPECT_EQ(reading.back(), spans[0].text + ".");
  }
}
