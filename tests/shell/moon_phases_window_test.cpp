// The moon phases window: the month's phase list from the library, its title, where it
// opens, and its rows through a recording painter.

#include "shell/moon_phases_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fake/recording_painter.h"
#include "support/orbit_builds.h"

namespace {

ORBIT_BUILD_SUITE(MoonPhasesWindow);

almanac::Location London() {
  almanac::Location loc;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, loc);
  return loc;
}

int Minutes(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

long Count(const std::vector<std::string>& calls, const std::string& prefix) {
  return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

// Almanac instants (UT, to the minute) of the principal phases.
struct AlmanacPhase {
  int day, kind, utHour, utMinute;
};
struct AlmanacMonth {
  const char* note;
  int month, year;
  int zoneMinutes;  // the London clock's offset from UT that month
  std::vector<AlmanacPhase> phases;
};

TEST_P(MoonPhasesWindow, PhaseListMatchesTheAlmanac) {
  const AlmanacMonth months[] = {
      {"August 2023: two full moons, so five phases, under British Summer Time", 8, 2023, 60,
       {{1, 2, 18, 32}, {8, 3, 10, 28}, {16, 0, 9, 38}, {24, 1, 9, 57}, {31, 2, 1, 35}}},
      {"January 2024: four phases, Greenwich time", 1, 2024, 0,
       {{4, 3, 3, 30}, {11, 0, 11, 57}, {18, 1, 3, 53}, {25, 2, 17, 54}}},
  };
  calendar::Settings s;  // England, automatic daylight saving, the full series
  s.Clock24Hour = true;
  const almanac::Location london = London();
  for (const AlmanacMonth& m : months) {
    SCOPED_TRACE(m.note);
    const almanac::MoonPhaseList list = almanac::MonthMoonPhases(api(), s, london, m.month, m.year);
    EXPECT_EQ(list.month, m.month);
    EXPECT_EQ(list.year, m.year);
    ASSERT_EQ(list.phases.size(), m.phases.size());
    for (size_t i = 0; i < m.phases.size(); ++i) {
      SCOPED_TRACE("phase " + std::to_string(i + 1));
      EXPECT_EQ(list.phases[i].day, m.phases[i].day);
      EXPECT_EQ(list.phases[i].kind, m.phases[i].kind);
      ASSERT_EQ(list.phases[i].time.size(), 5u) << list.phases[i].time;
      // The full series keeps within about a minute of the almanac; two minutes leave room
      // for the truncation to whole minutes on both sides.
      const int local = m.phases[i].utHour * 60 + m.phases[i].utMinute + m.zoneMinutes;
      EXPECT_NEAR(Minutes(list.phases[i].time), local, 2) << list.phases[i].time;
    }
  }
}

TEST_P(MoonPhasesWindow, ClockAndSeriesSettingsReachTheLibrary) {
  calendar::Settings s;
  const almanac::Location london = London();
  const almanac::MoonPhaseList twelve = almanac::MonthMoonPhases(api(), s, london, 8, 2023);
  ASSERT_EQ(twelve.phases.size(), 5u);
  // 19:32 British Summer Time on the 12-hour clock.
  EXPECT_EQ(twelve.phases[0].time.substr(0, 3), "07:");
  EXPECT_EQ(twelve.phases[0].time.substr(5), " pm");
  EXPECT_EQ(twelve.phases[1].time.substr(5), " am") << "11:28 in the morning";

  s.DstMode = 2;  // None: Greenwich time all summer
  s.DstNotAutomatic = true;
  const almanac::MoonPhaseList winter = almanac::MonthMoonPhases(api(), s, london, 8, 2023);
  ASSERT_EQ(winter.phases.size(), 5u);
  EXPECT_EQ(winter.phases[0].time.substr(0, 3), "06:") << winter.phases[0].time;

  s.ApproxPhases = true;
  const almanac::MoonPhaseList rough = almanac::MonthMoonPhases(api(), s, london, 8, 2023);
  ASSERT_EQ(rough.phases.size(), 5u);
  bool anyTimeDiffers = false;
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(rough.phases[i].day, winter.phases[i].day);
    EXPECT_EQ(rough.phases[i].kind, winter.phases[i].kind);
    anyTimeDiffers |= rough.phases[i].time != winter.phases[i].time;
  }
  EXPECT_TRUE(anyTimeDiffers) << "two terms and no delta T move the times by minutes";
}

TEST(MoonPhasesWindowText, Title) {
  struct Row {
    const char* note;
    int month, year;
    const char* zone;
    const char* title;
  } const rows[] = {
      {"the plain case", 1, 1995, "+00.0", "Moon Phases: Jan 1995 AD (+00.0)"},
      {"a zone west of Greenwich", 12, 2153, "-05.0", "Moon Phases: Dec 2153 AD (-05.0)"},
      {"an early Julian year is not padded", 7, 5, "+01.0", "Moon Phases: Jul 5 AD (+01.0)"},
      {"year 0 is 1 BC", 3, 0, "+00.0", "Moon Phases: Mar 1 BC (+00.0)"},
      {"year -1 is 2 BC", 3, -1, "+00.0", "Moon Phases: Mar 2 BC (+00.0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(shell::MoonPhasesTitle(row.month, row.year, row.zone), row.title);
  }
}

TEST(MoonPhasesWindowText, PlaceBelowTheMainWindow) {
  struct Row {
    const char* note;
    int left, top, screenHeight;
    int height;
  } const rows[] = {
      {"a 600-pixel screen keeps the short window", 10, 20, 600, 130},
      {"one pixel more takes the tall one", 10, 20, 601, 138},
      {"a modern screen", 300, 150, 1080, 138},
      {"a small screen", 0, 0, 480, 130},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const platform::Rect r = shell::MoonPhasesWindowPlace(row.left, row.top, row.screenHeight);
    EXPECT_EQ(r.left, row.left);
    EXPECT_EQ(r.top, row.top + 265);
    EXPECT_EQ(r.right - r.left, 287);
    EXPECT_EQ(r.bottom - r.top, row.height);
  }
}

// August 2023 as the library lists it for London on the 12-hour clock.
almanac::MoonPhaseList August2023(bool clock24) {
  almanac::MoonPhaseList list;
  list.month = 8;
  list.year = 2023;
  list.phases = {{1, 2, clock24 ? "19:32" : "07:32 pm"},
                 {8, 3, clock24 ? "11:28" : "11:28 am"},
                 {16, 0, clock24 ? "10:38" : "10:38 am"},
                 {24, 1, clock24 ? "10:57" : "10:57 am"},
                 {31, 2, clock24 ? "02:35" : "02:35 am"}};
  return list;
}

std::vector<std::string> Paint(const calendar::Settings& s, const almanac::MoonPhaseList& list) {
  platform::fake::RecordingPainter painter;
  shell::PaintMoonPhases(painter, s, list);
  return painter.calls;
}

TEST(MoonPhasesWindowPaint, FiveRowsOfABlueMoonMonth) {
  const std::vector<std::string> golden = {
      "no pen", "brush 0,0,0", "rectangle 0,0,290,149",
      "pen 255,255,255", "font MS Sans Serif -8", "text colour 255,255,255",
      "text 63,3 Full Moon:  Tue  ", "bitmap phase_full 23,1", "text 147,3 01  Aug  at  07:32 pm",
      "text 51,25 Last Quarter:  Tue  ", "bitmap phase_last_quarter 23,23", "text 147,25 08  Aug  at  11:28 am",
      "text 57,47 New Moon:  Wed  ", "bitmap phase_new 23,45", "text 147,47 16  Aug  at  10:38 am",
      "text 52,69 First Quarter:  Thu  ", "bitmap phase_first_quarter 23,67", "text 147,69 24  Aug  at  10:57 am",
      // The fifth row (y 91) lies below the last separator (y 87).
      "text 63,91 Full Moon:  Thu  ", "bitmap phase_full 23,89", "text 147,91 31  Aug  at  02:35 am",
      "move 0,21", "line 291,21", "move 0,43", "line 291,43",
      "move 0,65", "line 291,65", "move 0,87", "line 291,87",
  };
  EXPECT_EQ(Paint(calendar::Settings{}, August2023(false)), golden);
}

TEST(MoonPhasesWindowPaint, ClockAndDateOrder) {
  struct Row {
    const char* note;
    bool clock24, mdy;
    const char* firstLabel;  // row 1, Full Moon on Tuesday the 1st
    const char* firstDate;
    const char* lastQuarterLabel;  // row 2
  } const rows[] = {
      {"12-hour clock, day first", false, false, "text 63,3 Full Moon:  Tue  ", "text 147,3 01  Aug  at  07:32 pm",
       "text 51,25 Last Quarter:  Tue  "},
      {"12-hour clock, month first", false, true, "text 63,3 Full Moon:  Tue  ", "text 147,3 Aug  01  at  07:32 pm",
       "text 51,25 Last Quarter:  Tue  "},
      {"24-hour clock moves labels and dates 8 pixels right", true, false, "text 71,3 Full Moon:  Tue  ",
       "text 155,3 01  Aug  at  19:32", "text 59,25 Last Quarter:  Tue  "},
      {"24-hour clock, month first", true, true, "text 71,3 Full Moon:  Tue  ", "text 155,3 Aug  01  at  19:32",
       "text 59,25 Last Quarter:  Tue  "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    calendar::Settings s;
    s.Clock24Hour = row.clock24;
    s.DateFormatMDY = row.mdy;
    const auto calls = Paint(s, August2023(row.clock24));
    EXPECT_TRUE(Has(calls, row.firstLabel));
    EXPECT_TRUE(Has(calls, row.firstDate));
    EXPECT_TRUE(Has(calls, row.lastQuarterLabel));
    EXPECT_TRUE(Has(calls, "bitmap phase_full 23,1")) << "the pictures stay put";
    EXPECT_TRUE(Has(calls, "line 291,87")) << "and so do the separators";
  }
}

TEST(MoonPhasesWindowPaint, FourRowsAndTheCalendarsWeekday) {
  calendar::Settings s;
  almanac::MoonPhaseList list;
  list.month = 1;
  list.year = 1700;
  list.phases = {{1, 0, "10:00 am"}, {8, 1, "10:00 am"}, {15, 2, "10:00 am"}, {23, 3, "10:00 am"}};
  const auto gregorian = Paint(s, list);
  EXPECT_EQ(Count(gregorian, "bitmap "), 4);
  EXPECT_EQ(Count(gregorian, "move "), 4) << "four separators with four rows too";
  EXPECT_TRUE(Has(gregorian, "text 57,3 New Moon:  Fri  ")) << "1 January 1700 (Gregorian) was a Friday";
  EXPECT_TRUE(Has(gregorian, "text 51,69 Last Quarter:  Sat  "));
  s.JulianCalendar = true;
  const auto julian = Paint(s, list);
  EXPECT_TRUE(Has(julian, "text 57,3 New Moon:  Mon  ")) << "1 January 1700 (Julian) was a Monday";
  EXPECT_TRUE(Has(julian, "text 51,69 Last Quarter:  Tue  "));
}

TEST_P(MoonPhasesWindow, PaintsTheLibrarysList) {
  const calendar::Settings s;
  const auto calls = Paint(s, almanac::MonthMoonPhases(api(), s, London(), 8, 2023));
  EXPECT_EQ(Count(calls, "bitmap "), 5);
  EXPECT_TRUE(Has(calls, "text 63,91 Full Moon:  Thu  ")) << "the second full moon on the 31st";
  EXPECT_TRUE(Has(calls, "bitmap phase_full 23,89"));
}

}  // namespace

namespace {

TEST(MoonPhasesWindowReading, RowsWithTheirPicturesDescribed) {
  const std::vector<std::string> lines = shell::MoonPhasesReading(calendar::Settings{}, August2023(false));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Full Moon (picture of the full moon): Tue 01 Aug at 07:32 pm");
  EXPECT_EQ(lines[2], "New Moon (picture of the new moon): Wed 16 Aug at 10:38 am");
  EXPECT_EQ(lines[3].rfind("First Quarter (picture of the first quarter): Thu", 0), 0u) << lines[3];
}

}  // namespace
