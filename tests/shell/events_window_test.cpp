// The events window: today's run and the colours through a recording painter, and the
// window's place.

#include "shell/events_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "almanac/eclipse_views.h"
#include "platform/fake/recording_painter.h"
#include "support/orbit_builds.h"

namespace {

ORBIT_BUILD_SUITE(EventsPainting);

calendar::Settings Country(int code) {
  calendar::Settings s;
  s.DstCountry = static_cast<int16_t>(code);
  return s;
}

struct Drawn {
  int x, y;
  std::string text;
  std::string colour;  // "r,g,b" in force when it was drawn
};

std::vector<Drawn> TextsWithColours(const std::vector<std::string>& calls) {
  std::vector<Drawn> out;
  std::string colour = "unset";
  for (const std::string& c : calls) {
    if (c.rfind("text colour ", 0) == 0) {
      colour = c.substr(12);
    } else if (c.rfind("text ", 0) == 0) {
      const size_t comma = c.find(',', 5), space = c.find(' ', comma);
      out.push_back({std::stoi(c.substr(5, comma - 5)), std::stoi(c.substr(comma + 1, space - comma - 1)),
                     c.substr(space + 1), colour});
    }
  }
  return out;
}

TEST_P(EventsPainting, TodaysRunBlueHolidaysRed) {
  const std::string kBlack = "0,0,0", kRed = "255,0,0", kBlue = "0,0,255";
  struct Row {
    const char* note;
    int code, year;
    almanac::Today today;
    std::vector<std::string> blue;  // names of today's run
  };
  const Row rows[] = {
      {"a holiday today is blue, not red", 6, 2025, {1, 5, 2025}, {"Labour Day"}},
      {"the next event after today", 0, 2025, {22, 4, 2025}, {"St. George's Day"}},
      {"two lines of one date make one run", 0, 2025, {27, 3, 2025}, {"British Summer Time Begins", "Mother's Day"}},
      {"on 31 December the last line", 0, 2025, {31, 12, 2025}, {"New Year's Eve"}},
      {"US 2021: next year's New Year's Day kept on Friday 31 December, and New Year's Eve", 5, 2021,
       {29, 12, 2021}, {"New Year's Day (observed)", "New Year's Eve"}},
      // Today is 31 December 2025: the next event is 1 January 2026, but only the
      // current year's list marks anything, and 2025's list still has today's line.
      {"the next event is next January: the next year's list marks nothing", 0, 2026, {31, 12, 2025}, {}},
      {"a past year marks nothing", 0, 2024, {1, 1, 2025}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const auto list = almanac::BuildEventsList(row.year, Country(row.code), {51.5, 0.0}, &api());
    platform::fake::RecordingPainter painter;
    shell::PaintEvents(painter, list, row.year, row.today, 768);
    ASSERT_EQ(painter.calls.front(), "font MS Sans Serif -8");
    const std::vector<Drawn> drawn = TextsWithColours(painter.calls);
    ASSERT_EQ(drawn.size(), 2 * list.size());
    std::vector<std::string> blue;
    for (size_t i = 0; i < list.size(); ++i) {
      const Drawn& label = drawn[2 * i];
      const Drawn& date = drawn[2 * i + 1];
      SCOPED_TRACE(almanac::EventName(list[i]));
      EXPECT_EQ(label.text, list[i].name);
      EXPECT_EQ(label.x, 4);
      EXPECT_EQ(date.x, 236);
      EXPECT_EQ(label.y, 13 * static_cast<int>(i) + 5 + 4) << "tall screen: half the margin of 8";
      EXPECT_EQ(date.y, label.y);
      EXPECT_EQ(label.colour, date.colour);
      if (label.colour == kBlue) blue.push_back(almanac::EventName(list[i]));
      else EXPECT_EQ(label.colour, list[i].holiday ? kRed : kBlack);
    }
    EXPECT_EQ(blue, row.blue);
  }
}

TEST_P(EventsPainting, ColourGoesBackToBlackAfterRedAndAfterTheRun) {
  // England 2025 from 20 April: Easter Sunday today's run (blue), then Easter Monday red.
  const auto list = almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, &api());
  platform::fake::RecordingPainter painter;
  shell::PaintEvents(painter, list, 2025, {20, 4, 2025}, 600);
  const std::vector<std::string> expected = {
      "text colour 0,0,255",
      "text 4,135 Easter Sunday",
      "text 236,135 Sun 20 Apr",
      "text colour 0,0,0",
      "text colour 255,0,0",
      "text 4,148 Easter Monday",
      "text 236,148 Mon 21 Apr",
      "text colour 0,0,0",
      "text 4,161 St. George's Day",
      "text 236,161 Wed 23 Apr",
  };
  const auto at = std::find(painter.calls.begin(), painter.calls.end(), expected.front());
  ASSERT_NE(at, painter.calls.end());
  ASSERT_GE(painter.calls.end() - at, static_cast<long>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(expected.size())), expected)
      << "line 11 at y 13 * 10 + 5 on a screen of 600 pixels (no margin)";
}

// The window is as tall as the longest list of any code and year it can show.
TEST_P(EventsPainting, TheLongestListFitsTheWindow) {
  size_t longest = 0;
  for (int code = 0; code <= 27; ++code)
    for (int year = 1900; year <= 2100; ++year)
      longest = std::max(longest, almanac::BuildEventsList(year, Country(code), {51.5, 0.0}, &api()).size());
  EXPECT_LE(longest, static_cast<size_t>(shell::kEventsMaxLines));
  // Every year's eclipses have their room too.
  size_t eclipses = 0;
  almanac::Location london;
  london.Latitude = 51.5;
  for (int year = 1900; year <= 2100; ++year)
    eclipses = std::max(eclipses, almanac::ShownEclipsesOfYear(api(), year, london, Country(0)).size());
  EXPECT_LE(eclipses, static_cast<size_t>(shell::kEventsMaxEclipses));
  EXPECT_GE(longest + 4, static_cast<size_t>(shell::kEventsMaxLines)) << "no more than a few spare lines";
}

TEST(EventsWindow, PlaceBesideTheMainWindow) {
  struct Row {
    const char* note;
    bool minimized, moonPhasesOpen;
    int screenHeight;
    platform::Rect place;
  };
  const Row rows[] = {
      // 310 wide; 44 lines and 7 eclipses of 13 pixels and 10 more: 673 high, 16 more on a
      // tall screen.
      {"shown, moon phases closed: 72 higher", false, false, 1080, {391, 128, 701, 817}},
      {"shown, moon phases open: level", false, true, 1080, {391, 200, 701, 889}},
      {"minimised: level", true, false, 1080, {391, 200, 701, 889}},
      {"a screen that would cut its foot off: higher", false, true, 768, {391, 79, 701, 768}},
      {"a small screen: no margin, at its top (the window scrolls what it cannot show)", false, false, 600,
       {391, 0, 701, 673}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const platform::Rect r = shell::EventsWindowPlace(100, 200, row.minimized, row.moonPhasesOpen, row.screenHeight);
    EXPECT_EQ(r.left, row.place.left);
    EXPECT_EQ(r.top, row.place.top);
    EXPECT_EQ(r.right, row.place.right);
    EXPECT_EQ(r.bottom, row.place.bottom);
  }
}

}  // namespace

namespace {

TEST_P(EventsPainting, TheReadingDropsThePaddingAndSaysHolidays) {
  const std::vector<almanac::EventEntry> entries =
      almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, &api());
  const std::vector<std::string> lines = shell::EventsReading(entries);
  ASSERT_EQ(lines.size(), entries.size());
  const auto christmas = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.rfind("Christmas Day:", 0) == 0; });
  ASSERT_NE(christmas, lines.end());
  EXPECT_EQ(*christmas, "Christmas Day: Thursday 25 December, holiday");
  for (const std::string& line : lines) EXPECT_EQ(line.find("  "), std::string::npos) << line;
}

}  // namespace
