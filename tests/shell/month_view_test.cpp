// The month view's texts and drawing, through a recording painter.

#include "shell/month_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "almanac/moon_phase_list.h"
#include "platform/fake/recording_painter.h"
#include "resources/translate.h"
#include "shell/month_input.h"
#include "shell/month_zones.h"
#include "almanac/moon_phase_list.h"
#include "support/orbit_builds.h"
#include "support/scoped_locale.h"

namespace {

using platform::LocalDateTime;

ORBIT_BUILD_SUITE(MonthView);

almanac::Location London() {
  almanac::Location loc;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, loc);
  return loc;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

struct View {
  calendar::Settings settings;
  almanac::Location location = London();
  LocalDateTime now{2026, 12, 22, 1, 12, 20, 0};

  std::vector<std::string> Draw(const orbit::Api& api, int year, int month) {
    platform::fake::RecordingPainter painter;
    const shell::MonthViewState state{&settings, &location, &api, [](int) { return std::string("Day text 0"); },
                                      now, year, month, shell::SunRiseSet{8, 4, 15, 54, false}};
    shell::PaintMonthView(painter, state);
    return painter.calls;
  }
};

TEST(MonthViewText, DateBand) {
  calendar::Settings s;
  EXPECT_EQ(shell::DateBandText(s, {1996, 9, 23, 0, 9, 5, 0}), "Mon, 23 Sep, 1996, 9:05 am, Week: 39, Day: 267-99");
  s.DateFormatMDY = true;
  s.Clock24Hour = true;
  EXPECT_EQ(shell::DateBandText(s, {1996, 9, 23, 0, 9, 5, 0}), "Mon, Sep 23, 1996, 09:05, Week: 39, Day: 267-99");
  EXPECT_EQ(shell::DateBandText(s, {2027, 1, 1, 4, 0, 0, 0}).substr(0, 30), "Fri, Jan 1, 2027, 00:00, Week:");
  EXPECT_NE(shell::DateBandText(s, {2027, 1, 1, 4, 0, 0, 0}).find("Week: 53"), std::string::npos)
      << "1 January 2027 lies in the last week of 2026";
}

// The date band in each language: its abbreviations, the day's point in German, and the
// week and day counts under their own short words.
TEST(MonthViewText, DateBandInGermanAndFrench) {
  struct Row {
    const char* language;
    bool monthFirst, clock24;
    const char* band;
  };
  const Row rows[] = {
      {"de", false, false, "Mo., 23. Sep. 1996, 9:05 am, KW 39, Tag 267-99"},
      {"de", true, true, "Mo., Sep. 23. 1996, 09:05, KW 39, Tag 267-99"},
      {"fr", false, true, "lun. 23 sept. 1996, 09:05, sem. 39, jour 267-99"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.language) + (row.monthFirst ? ", month first" : ", day first"));
    const resources::ScopedLanguage language(row.language);
    calendar::Settings s;
    s.DateFormatMDY = row.monthFirst;
    s.Clock24Hour = row.clock24;
    EXPECT_EQ(shell::DateBandText(s, {1996, 9, 23, 0, 9, 5, 0}), row.band);
  }
}

// A band's text wider than its room is cut after whole characters, with the mark, and never
// wider than the room; one that fits is left alone. The fake measures 6 pixels a byte.
TEST(MonthViewText, FittedTextCutsWholeCharacters) {
  platform::fake::RecordingPainter p;
  struct Row {
    const char* note;
    const char* text;
    int width;
    const char* fitted;
  };
  const Row rows[] = {
      {"fits exactly", "Tag 267-99", 60, "Tag 267-99"},
      {"the cut falls inside a two-byte letter", "Gr\u00FC\u00DFe aus M\u00FCnchen", 48, "Gr\u00FC\u2026"},
      {"a comma and a space before the cut go", "Mo., 23. Sep. 1996, 9:05", 138, "Mo., 23. Sep. 1996\u2026"},
      {"no room for any letter", "Vollmond", 18, "\u2026"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const std::string fitted = shell::FittedText(p, row.text, row.width);
    EXPECT_EQ(fitted, row.fitted);
    EXPECT_LE(p.TextWidth(fitted), row.width);
  }
}

TEST(MonthViewText, MinimisedCaption) {
  calendar::Settings s;
  const LocalDateTime now{2026, 12, 22, 1, 12, 20, 5};
  EXPECT_EQ(shell::IconCaption(s, now), " Tue, 22 Dec, 12:20:05 pm ");
  s.IconSeconds = false;
  s.Clock24Hour = true;
  s.DateFormatMDY = true;
  EXPECT_EQ(shell::IconCaption(s, {2026, 12, 22, 1, 7, 5, 0}), " Tue, Dec 22, 07:05 ");
  s.IconTime = false;
  EXPECT_EQ(shell::IconCaption(s, now), " Tue, Dec 22  ");
  s.IconDate = false;
  EXPECT_EQ(shell::IconCaption(s, now), "Sorvanta");
}

// The icon is the Moon data dialog's picture at radius 15 on a black square; its pixels
// are checked on a real image by the window tests. Here: which side gets which colour.
TEST(PhaseIcon, WaxingQuarterAndFull) {
  // Seen with the bright limb to the right (270 degrees) while waxing, to the left while waning.
  const auto angle = [](double percent, bool waxing) {
    return almanac::MoonDrawingAngle(waxing ? 270 : 90, percent, waxing ? percent + 1 : percent - 1);
  };
  platform::fake::RecordingPainter waxing;
  shell::PaintPhaseIcon(waxing, 25, angle(25, true));
  ASSERT_GE(waxing.calls.size(), 6u);
  EXPECT_EQ(waxing.calls[1], "brush 0,0,0");
  EXPECT_EQ(waxing.calls[2], "rectangle 0,0,36,36");
  EXPECT_EQ(waxing.calls[5], "ellipse 3,3,34,34");
  EXPECT_EQ(waxing.calls[waxing.calls.size() - 2], "brush 128,128,128");
  EXPECT_EQ(waxing.calls.back(), "flood 14,18 0,0,0") << "waxing: the dark side filled on the left";
  platform::fake::RecordingPainter waning;
  shell::PaintPhaseIcon(waning, 75, angle(75, false));
  EXPECT_EQ(waning.calls[waning.calls.size() - 2], "brush 255,255,255");
  EXPECT_EQ(waning.calls.back(), "flood 14,18 0,0,0") << "waning gibbous: the lit side filled on the left";
  platform::fake::RecordingPainter half;
  shell::PaintPhaseIcon(half, 50, angle(50, true));
  EXPECT_EQ(half.calls.back(), "flood 26,18 0,0,0") << "waxing half: the right half white";
  platform::fake::RecordingPainter full;
  shell::PaintPhaseIcon(full, 99, angle(99, true));
  EXPECT_EQ(full.calls.back(), "ellipse 3,3,34,34") << "full: a plain white disc";
  EXPECT_EQ(full.calls[full.calls.size() - 2], "brush 255,255,255");
}

TEST(MonthViewText, PlaceAndDaylightSavingLines) {
  calendar::Settings s;
  const almanac::Location london = London();
  EXPECT_EQ(almanac::PlaceLine("London, England", london), "London, England at [51\u00B030'N], [000\u00B010'W]");
  EXPECT_EQ(almanac::DaylightSavingLine(s, london, false), "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)");
  EXPECT_EQ(almanac::DaylightSavingLine(s, london, true), "Daylight Saving: Automatic (Active); Time Zone: (+00.0)");
  s.DstMode = 2;
  EXPECT_EQ(almanac::DaylightSavingLine(s, london, true), "Daylight Saving: None; (Inactive); Time Zone: (+00.0)");
  almanac::Location adelaide;
  almanac::ReadCityRecord({"Adelaide, Australia", "34", "55", "SE", "138", "35", "9", "+09.5"}, adelaide);
  s.DstMode = 1;
  EXPECT_EQ(almanac::DaylightSavingLine(s, adelaide, true), "Daylight Saving: Manual (Active); Time Zone: (+09.5)");
  almanac::Location newYork;
  almanac::ReadCityRecord({"New York", "40", "45", "NW", "73", "59", "5", "-05.0"}, newYork);
  EXPECT_EQ(almanac::DaylightSavingLine(s, newYork, false), "Daylight Saving: Manual (Inactive); Time Zone: (-5.0)")
      << "the leading zero is written for zones from 0 to below 10 only";
}

TEST(MonthViewText, SunBand) {
  calendar::Settings s;
  const almanac::Location loc = London();
  EXPECT_EQ(shell::SunBandText(s, loc, {8, 4, 15, 54, false}), "[51\u00B030'N] Sunrise: 8:04 am, Sunset: 3:54 pm [000\u00B010'W]");
  s.ShowEarthPosition = false;
  EXPECT_EQ(shell::SunBandText(s, loc, {7, 2, 16, 31, false}), "Sunrise: 7:02 am, Sunset: 4:31 pm");
  EXPECT_EQ(shell::SunBandText(s, loc, {-1, 0, -1, 0, true}), " Sun constantly above the horizon!");
  s.Clock24Hour = true;
  EXPECT_EQ(shell::SunBandText(s, loc, {7, 2, 16, 31, false}), "Sunrise: 07:02, Sunset: 16:31");
  // A set past midnight is the next morning's on a Status 0 day; on a Status 3 day the rise
  // was the evening before's, and the set is the day's own.
  EXPECT_EQ(shell::SunBandText(s, loc, {2, 57, 0, 0, false, 0}), "Sunrise: 02:57, Sunset: 00:00 (+1)");
  EXPECT_EQ(shell::SunBandText(s, loc, {23, 58, 21, 30, false, 3}), "Sunrise: 23:58, Sunset: 21:30");
  // The last day of a polar day: no rise, and a set after the transit (12:46) by the
  // clock before it is the next morning's.
  EXPECT_EQ(shell::SunBandText(s, loc, {88, 88, 0, 35, false, 0, 12, 46}), "Sunrise: N/A, Sunset: 00:35 (+1)");
  EXPECT_EQ(shell::SunBandText(s, loc, {88, 88, 23, 16, false, 0, 11, 59}), "Sunrise: N/A, Sunset: 23:16");
}

TEST_P(MonthView, SunRiseSetOfTheLocation) {
  calendar::Settings s;
  s.DstMode = 2;
  const shell::SunRiseSet london = shell::ComputeSunRiseSet(api(), s, London(), 21, 12, 1997);
  EXPECT_EQ(london.riseHour, 8);
  EXPECT_EQ(london.riseMinute, 3);
  EXPECT_EQ(london.setHour, 15);
  EXPECT_EQ(london.setMinute, 53);
  almanac::Location north;
  almanac::ReadCityRecord({"Longyearbyen", "78", "13", "NE", "15", "38", "8", "+01.0"}, north);
  const shell::SunRiseSet polar = shell::ComputeSunRiseSet(api(), s, north, 21, 6, 2025);
  EXPECT_EQ(polar.riseHour, -1);
  EXPECT_TRUE(polar.alwaysAbove);
}

// The astro watch band at the astronomical data dialog's first instant (London, 21 June
// 1997 at noon, summer time): the same positions, the Moon as the place sees it, with their
// points under a decimal comma.
TEST_P(MonthView, AstroWatchBandKeepsItsPointsInEveryLocale) {
  const calendar::Settings s;
  const LocalDateTime noon{1997, 6, 21, 5, 12, 0, 0};
  const std::string expected = "SAz: 150.9\u00B0, SAlt: 59.5\u00B0; MAz: 320.3\u00B0, MAlt: -52.1\u00B0";
  EXPECT_EQ(shell::AstroWatchText(api(), s, London(), noon), expected);
  const test::ScopedLocale german("de_DE.UTF-8");
  if (!german.Active()) GTEST_SKIP() << german.Missing();
  EXPECT_EQ(shell::AstroWatchText(api(), s, London(), noon), expected);
}

// The band as shown: the process locale never enters, the user's habits do.
TEST_P(MonthView, AstroWatchBandShownWithTheLocalesSeparators) {
  const calendar::Settings s;
  const almanac::Location london = London();
  const platform::LocaleHabits german{.clock24 = true, .dayFirst = true, .weekStartsSunday = false,
                                      .decimalPoint = ",", .groupSeparator = "."};
  shell::MonthViewState state{&s, &london, &api(), [](int) { return std::string(); }, {1997, 6, 21, 5, 12, 0, 0},
                              1997, 6, {}};
  EXPECT_EQ(shell::ShownAstroWatchText(state), "SAz: 150.9\u00B0, SAlt: 59.5\u00B0; MAz: 320.3\u00B0, MAlt: -52.1\u00B0");
  state.habits = &german;
  EXPECT_EQ(shell::ShownAstroWatchText(state), "SAz: 150,9\u00B0, SAlt: 59,5\u00B0; MAz: 320,3\u00B0, MAlt: -52,1\u00B0");
}

TEST_P(MonthView, GridOfDecember2026) {
  View v;
  const auto calls = v.Draw(api(), 2026, 12);
  EXPECT_TRUE(Has(calls, "text 24,51 December"));
  EXPECT_TRUE(Has(calls, "text 198,51 2026"));
  EXPECT_FALSE(Has(calls, "move 198,69")) << "2026 is not a leap year";
  EXPECT_TRUE(Has(calls, "text 25,87 30")) << "30 November leads the grid (1 December is a Tuesday)";
  EXPECT_TRUE(Has(calls, "text 65,87 1")) << "a one-digit day moves 8 pixels right";
  EXPECT_TRUE(Has(calls, "rectangle 55,137,76,153")) << "today's box around 22 December";
  EXPECT_TRUE(Has(calls, "text 238,89 49")) << "the first row's week number";
  EXPECT_TRUE(Has(calls, "text 242,169 1")) << "the trailing row's week 1 of 2027, one digit";
  EXPECT_TRUE(Has(calls, "text 217,167 10")) << "six rows always: 10 January in the last cell";
  EXPECT_TRUE(Has(calls, "centred -1,224,286,244 Day text")) << "the day's text without its flag";
  // Moon phases: last quarter on the 1st, new moon on the 9th (Wednesday of row 1).
  EXPECT_TRUE(Has(calls, "text 47,87 lq"));
  EXPECT_TRUE(Has(calls, "text 77,103 nm"));
}

TEST_P(MonthView, LeapYearsWeekStartsAndWeekNumbers) {
  View v;
  EXPECT_TRUE(Has(v.Draw(api(), 1996, 2), "move 198,69")) << "1996 underlined";
  EXPECT_FALSE(Has(v.Draw(api(), 1997, 2), "move 198,69"));
  v.settings.WeekStartSunday = true;
  // March 2026 begins on a Sunday: with Sunday-first rows a whole row of February comes first.
  const auto sunday = v.Draw(api(), 2026, 3);
  EXPECT_TRUE(Has(sunday, "text 25,87 22"));
  EXPECT_TRUE(Has(sunday, "text 217,87 28"));
  EXPECT_TRUE(Has(sunday, "text 33,103 1"));
  EXPECT_TRUE(Has(sunday, "text 24,70 Su"));
  EXPECT_FALSE(std::any_of(sunday.begin(), sunday.end(), [](const std::string& c) { return c == "text colour 0,0,255" ; }) &&
               Has(sunday, "text 238,89 9"))
      << "no week numbers with Sunday-first rows";
  for (const std::string& c : sunday) EXPECT_NE(c.rfind("text 238,", 0), 0u) << c;
}

TEST_P(MonthView, TodayOnASaturdayIsBlue) {
  View v;
  v.now = {2026, 12, 26, 5, 10, 0, 0};
  const auto calls = v.Draw(api(), 2026, 12);
  const auto it = std::find(calls.begin(), calls.end(), "text 185,135 26");
  ASSERT_NE(it, calls.end());
  EXPECT_EQ(*(it - 1), "text colour 0,0,255");
}

TEST_P(MonthView, JulianEndOfAugust1752) {
  View v;
  v.settings.JulianCalendar = true;
  const auto calls = v.Draw(api(), 1752, 8);
  // 31 August 1752 (Julian) was a Monday: the next cells read 1, 2, then 14-17.
  // The day cells in drawing order, up to the moon marks.
  std::vector<std::string> cells;
  bool grid = false;
  for (const std::string& c : calls) {
    if (c == "text 213,70 Su") grid = true;
    if (grid && c == "text colour 0,128,128") break;  // the moon marks follow
    if (grid && c.rfind("text ", 0) == 0 && std::isdigit(static_cast<unsigned char>(c[5])) && c.find(" Su") == std::string::npos)
      cells.push_back(c.substr(c.rfind(' ') + 1));
  }
  const auto last = std::find(cells.rbegin(), cells.rend(), "31");
  ASSERT_NE(last, cells.rend());
  const std::vector<std::string> trailing(last.base(), cells.end());
  ASSERT_GE(trailing.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(trailing.begin(), trailing.begin() + 6),
            (std::vector<std::string>{"1", "2", "14", "15", "16", "17"}));
}

TEST_P(MonthView, TheJulianCalendarsLastRowAsDrawn) {
  // Row 6 (y 167): the next month's days to the last Julian one, then the skipped-to days.
  struct Row {
    const char* note;
    int country, month, year;
    std::vector<std::string> cells;  // columns 1-7
  } rows[] = {
      {"Britain, August 1752", 0, 8, 1752, {"31", "1", "2", "14", "15", "16", "17"}},
      {"Europe, September 1582", 6, 9, 1582, {"1", "2", "3", "4", "15", "16", "17"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    View v;
    v.settings.JulianCalendar = true;
    v.settings.ShowWeekNumbers = false;
    v.settings.DstCountry = static_cast<int16_t>(r.country);
    const auto calls = v.Draw(api(), r.year, r.month);
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE("column " + std::to_string(c + 1));
      EXPECT_TRUE(Has(calls, "text " + std::to_string(25 + 32 * c) + ",167 " + r.cells[c]));
    }
  }
}

TEST_P(MonthView, JulianMoonMarksAreTheGregorianDaysPhases) {
  // Julian August 1752 is Gregorian 12 August - 11 September: the marks of each phase
  // stand eleven days earlier than on the Gregorian grid.
  calendar::Settings julian;
  julian.JulianCalendar = true;
  julian.DstNotAutomatic = true;
  calendar::Settings gregorian = julian;
  gregorian.JulianCalendar = false;
  const almanac::MoonPhaseList shown = almanac::MonthMoonPhases(api(), julian, London(), 8, 1752);
  ASSERT_FALSE(shown.phases.empty());
  for (const almanac::MoonPhase& phase : shown.phases) {
    SCOPED_TRACE(std::to_string(phase.day) + " August (Julian)");
    const calendar::Date library = calendar::LibraryDate({phase.day, 8, 1752}, {true, false});
    const almanac::MoonPhaseList there = almanac::MonthMoonPhases(api(), gregorian, London(), library.month, 1752);
    const bool found = std::any_of(there.phases.begin(), there.phases.end(), [&](const almanac::MoonPhase& p) {
      return p.day == library.day && p.kind == phase.kind && p.time == phase.time;
    });
    EXPECT_TRUE(found);
  }
  // Every phase of Gregorian 12 August - 11 September is marked.
  int expected = 0;
  for (const int month : {8, 9})
    for (const almanac::MoonPhase& p : almanac::MonthMoonPhases(api(), gregorian, London(), month, 1752).phases)
      if ((month == 8 && p.day >= 12) || (month == 9 && p.day <= 11)) ++expected;
  EXPECT_EQ(static_cast<int>(shown.phases.size()), expected);
}

TEST_P(MonthView, TodaysPhaseMarkStopsShortOfItsBox) {
  // 24 December 2026 holds a full moon: its mark keeps its place (13 + 32 x 3 + 1) and is
  // cut a pixel before the box's left frame at 119.
  View v;
  v.now = {2026, 12, 24, 3, 9, 0, 0};
  const auto calls = v.Draw(api(), 2026, 12);
  const auto mark = std::find(calls.begin(), calls.end(), "text 110,135 fm");
  ASSERT_NE(mark, calls.end());
  EXPECT_EQ(*(mark - 1), "clip 110,135,118,151");
  EXPECT_EQ(*(mark + 1), "no clip");
  EXPECT_TRUE(Has(calls, "rectangle 119,137,140,153")) << "today's box";
  const auto other = std::find(calls.begin(), calls.end(), "text 77,103 nm");
  ASSERT_NE(other, calls.end());
  EXPECT_NE(*(other - 1), "no clip") << "another day's mark is not cut";
}

// The mouse's cells are the drawn ones: a press on the middle of every number the grid
// draws (previous, own and next month's days, either week start) holds that day.
TEST_P(MonthView, APressOnADrawnDayHoldsThatDay) {
  for (const bool sundayFirst : {false, true}) {
    SCOPED_TRACE(sundayFirst ? "Sunday first" : "Monday first");
    View view;
    view.settings.WeekStartSunday = sundayFirst;
    view.settings.ShowMoonPhases = false;  // only the day numbers in the grid
    view.settings.ShowWeekNumbers = false;
    int days = 0;
    for (const std::string& call : view.Draw(api(), 1997, 3)) {
      int x = 0, y = 0, number = 0;
      if (std::sscanf(call.c_str(), "text %d,%d %d", &x, &y, &number) != 3) continue;
      if (y < shell::grid::kTop + shell::grid::kTextDy || y >= shell::kSunBand.top) continue;
      // About the middle of the number (the month's one-digit days stand 8 pixels further right).
      const int middleX = x + (number < 10 ? 4 : 9), middleY = y + 10;
      const shell::Hit hit = shell::HitZone(middleX, middleY);
      ASSERT_EQ(hit.code, 0) << call;
      const shell::CellDate held = shell::DayOfCell(hit.row, hit.column, 3, 1997, view.settings);
      EXPECT_EQ(held.day, number) << call;
      ++days;
    }
    EXPECT_EQ(days, 42) << "six rows of seven";
  }
}

}  // namespace
