// The month view's light and dark colour sets: every text reads on what it is written on,
// and the dark set is the one drawn for a dark palette.

#include "shell/month_colours.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/contrast.h"
#include "platform/fake/recording_painter.h"
#include "shell/month_view.h"
#include "support/orbit_builds.h"

namespace {

using platform::Color;

TEST(Contrast, GuidelineFigures) {
  const struct {
    const char* note;
    Color a, b;
    double ratio;
  } rows[] = {
      {"black on white, the largest", platform::kBlack, platform::kWhite, 21.0},
      {"the same colour", {90, 140, 200}, {90, 140, 200}, 1.0},
      {"#767676 on white, the lightest grey that passes", {118, 118, 118}, platform::kWhite, 4.54},
      {"pure red on white fails", {255, 0, 0}, platform::kWhite, 4.00},
      {"pure blue on white", {0, 0, 255}, platform::kWhite, 8.59},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_NEAR(platform::ContrastRatio(row.a, row.b), row.ratio, 0.005);
    EXPECT_NEAR(platform::ContrastRatio(row.b, row.a), row.ratio, 0.005) << "either order";
  }
}

TEST(Contrast, DarkPaletteByLightness) {
  EXPECT_FALSE(platform::IsDarkPalette({239, 239, 239}, platform::kBlack)) << "the usual light theme";
  EXPECT_FALSE(platform::IsDarkPalette(platform::kWhite, platform::kBlack)) << "high contrast, light";
  EXPECT_TRUE(platform::IsDarkPalette({53, 53, 53}, platform::kWhite)) << "a dark theme";
  EXPECT_TRUE(platform::IsDarkPalette(platform::kBlack, {255, 255, 0})) << "high contrast, dark";
  EXPECT_EQ(platform::Lightness({255, 0, 0}), 127);
}

// Each text of a set on each background it is written on, at 4.5:1 or better.
TEST(MonthColours, EveryTextReadsAtAA) {
  const struct {
    const char* name;
    const shell::MonthColours& c;
  } sets[] = {{"light", shell::LightMonthColours()}, {"dark", shell::DarkMonthColours()}};
  for (const auto& set : sets) {
    const shell::MonthColours& c = set.c;
    const struct {
      const char* note;
      Color text, background;
    } pairs[] = {
        {"day numbers, month and year", c.text, c.grid},
        {"weekday labels", c.text, c.header},
        {"neighbouring months", c.otherMonth, c.grid},
        {"weekends and holidays", c.weekend, c.grid},
        {"week numbers", c.week, c.grid},
        {"today", c.todayText, c.today},
        {"moon phases", c.phase, c.grid},
        {"date and sun bands", c.bandText, c.band},
        {"event band", c.bandText, c.eventBand},
        {"Astro Watch band", c.watchText, c.watch},
    };
    for (const auto& pair : pairs) {
      SCOPED_TRACE(std::string(set.name) + ": " + pair.note);
      EXPECT_GE(platform::ContrastRatio(pair.text, pair.background), platform::kTextContrast);
    }
    // Weekends stay red and week numbers blue: their own channel leads.
    EXPECT_GT(c.weekend.r, c.weekend.g + 100) << set.name;
    EXPECT_GT(c.week.b, c.week.r + 100) << set.name;
  }
  EXPECT_LT(platform::RelativeLuminance(shell::DarkMonthColours().grid), 0.05) << "a dark grid, not a white block";
}

ORBIT_BUILD_SUITE(MonthColoursDrawn);

// The set the state names is the one drawn: no white fill and no black text in the dark one.
TEST_P(MonthColoursDrawn, DarkSetReplacesTheLightOne) {
  calendar::Settings settings;
  almanac::Location london;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, london);
  const auto draw = [&](const shell::MonthColours* colours) {
    platform::fake::RecordingPainter painter;
    shell::MonthViewState state{&settings, &london, &api(), [](int) { return std::string("Day text 0"); },
                                {2026, 12, 22, 1, 12, 20, 0}, 2026, 12, shell::SunRiseSet{8, 4, 15, 54, false}};
    state.colours = colours;
    shell::PaintMonthView(painter, state);
    return painter.calls;
  };
  const auto has = [](const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  const std::vector<std::string> light = draw(nullptr), dark = draw(&shell::DarkMonthColours());
  EXPECT_TRUE(has(light, "brush 255,255,255")) << "no set is the light one";
  EXPECT_FALSE(has(dark, "brush 255,255,255"));
  EXPECT_FALSE(has(dark, "text colour 0,0,0"));
  EXPECT_TRUE(has(dark, "brush 30,30,30"));
  EXPECT_EQ(light.size(), dark.size()) << "the same drawing in other colours";
}

}  // namespace
