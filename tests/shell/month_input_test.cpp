// The month view's answers to the mouse.

#include "shell/month_input.h"

#include "resources/translate.h"

#include <gtest/gtest.h>

#include "ephemeris/orbit_calls.h"
#include "support/orbit_builds.h"

namespace {

using shell::CellDate;
using shell::Hit;

TEST(MonthInput, HitZones) {
  struct Row {
    const char* note;
    int x, y, code, row, column;
  };
  const Row rows[] = {
      {"month title", 30, 60, shell::kMonthTitle, 0, 0},
      {"top-right corner", 240, 60, shell::kTopRightCorner, 0, 0},
      {"first cell", 24, 89, 0, 1, 1},
      {"last cell", 43 + 32 * 6, 104 + 16 * 5, 0, 6, 7},
      {"between two columns", 50, 95, shell::kNoCell, 0, 0},
      {"date band", 150, 40, shell::kDateBandZone, 0, 0},
      {"sun band", 150, 195, shell::kNoCell, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Hit hit = shell::HitZone(row.x, row.y);
    EXPECT_EQ(hit.code, row.code);
    EXPECT_EQ(hit.row, row.row);
    EXPECT_EQ(hit.column, row.column);
  }
  EXPECT_EQ(shell::CursorZone(30, 60), shell::Cursor::ArrowPlus);
  EXPECT_EQ(shell::CursorZone(240, 60), shell::Cursor::MouseHand);
  EXPECT_EQ(shell::CursorZone(150, 40), shell::Cursor::Hand);
  EXPECT_EQ(shell::CursorZone(30, 120), shell::Cursor::Hand);
  EXPECT_EQ(shell::CursorZone(50, 120), shell::Cursor::Arrow);
}

TEST(MonthInput, DayOfACell) {
  calendar::Settings s;
  // April 2026 begins on a Wednesday (W = 2).
  EXPECT_EQ(shell::DayOfCell(1, 3, 4, 2026, s).day, 1);
  const CellDate first = shell::DayOfCell(1, 1, 4, 2026, s);
  EXPECT_EQ(first.day, 30) << "the previous month's first shown day";
  EXPECT_EQ(first.month, 3);
  const CellDate last = shell::DayOfCell(6, 7, 12, 2026, s);
  EXPECT_EQ(last.day, 10);
  EXPECT_EQ(last.month, 1);
  EXPECT_EQ(last.year, 2027);
  s.WeekStartSunday = true;
  EXPECT_EQ(shell::DayOfCell(1, 4, 4, 2026, s).day, 1) << "Sunday first: Wednesday is the fourth column";
  s.WeekStartSunday = false;
  s.JulianCalendar = true;
  EXPECT_EQ(shell::DayOfCell(6, 4, 8, 1752, s).day, shell::kForbiddenCell) << "the days the reform skipped to";
  EXPECT_EQ(shell::DayOfCell(6, 3, 8, 1752, s).day, 2);
  EXPECT_TRUE(shell::MonthAllowed(8, 1752, s));
  EXPECT_FALSE(shell::MonthAllowed(9, 1752, s));
  EXPECT_EQ(shell::MonthMenuTexts(5)[4], "May*");
}

TEST(MonthInput, TheJulianCalendarsLastRow) {
  // Row 6 of the last Julian month: the next month's days up to the last Julian one, then
  // the Gregorian days the reform skipped to, which cannot be held.
  struct Row {
    const char* note;
    int country, month, year;
    bool sundayFirst;
    int column;
    CellDate date;
  };
  const int kF = shell::kForbiddenCell;
  const Row rows[] = {
      {"Britain: Monday 31 August", 0, 8, 1752, false, 1, {31, 8, 1752}},
      {"Britain: Tuesday 1 September", 0, 8, 1752, false, 2, {1, 9, 1752}},
      {"Britain: Wednesday 2 September", 0, 8, 1752, false, 3, {2, 9, 1752}},
      {"Britain: 14 September", 0, 8, 1752, false, 4, {kF, 8, 1752}},
      {"Britain: 17 September", 0, 8, 1752, false, 7, {kF, 8, 1752}},
      {"Europe: Monday 1 October", 6, 9, 1582, false, 1, {1, 10, 1582}},
      {"Europe: Wednesday 3 October", 6, 9, 1582, false, 3, {3, 10, 1582}},
      {"Europe: Thursday 4 October", 6, 9, 1582, false, 4, {4, 10, 1582}},
      {"Europe: 15 October under Friday", 6, 9, 1582, false, 5, {kF, 9, 1582}},
      {"Europe: 17 October under Sunday", 6, 9, 1582, false, 7, {kF, 9, 1582}},
      {"Europe, Sunday first: Thursday 4 October", 6, 9, 1582, true, 5, {4, 10, 1582}},
      {"Europe, Sunday first: 15 October", 6, 9, 1582, true, 6, {kF, 9, 1582}},
      {"Britain, Sunday first: Wednesday 2 September", 0, 8, 1752, true, 4, {2, 9, 1752}},
      {"Britain, Sunday first: 14 September", 0, 8, 1752, true, 5, {kF, 8, 1752}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    calendar::Settings s;
    s.JulianCalendar = true;
    s.DstCountry = static_cast<int16_t>(r.country);
    s.WeekStartSunday = r.sundayFirst;
    const CellDate date = shell::DayOfCell(6, r.column, r.month, r.year, s);
    EXPECT_EQ(date.day, r.date.day);
    EXPECT_EQ(date.month, r.date.month);
    EXPECT_EQ(date.year, r.date.year);
  }
}

TEST(MonthInput, TheJulianStartMonth) {
  calendar::Settings s;
  s.JulianCalendar = true;
  EXPECT_EQ(shell::AllowedMonth(12, 1752, s), 8);
  EXPECT_EQ(shell::AllowedMonth(12, 1751, s), 12);
  s.DstCountry = 6;
  EXPECT_EQ(shell::AllowedMonth(12, 1582, s), 9);
  EXPECT_EQ(shell::AllowedMonth(9, 1582, s), 9);
  s.JulianCalendar = false;
  EXPECT_EQ(shell::AllowedMonth(12, 1752, s), 12);
}

TEST(MonthInput, AustralianPlacesWithoutSaving) {
  EXPECT_TRUE(almanac::AustralianWithoutSaving(9, 10.0, true, 27)) << "Brisbane";
  EXPECT_FALSE(almanac::AustralianWithoutSaving(9, 10.0, true, 33)) << "Sydney";
  EXPECT_TRUE(almanac::AustralianWithoutSaving(9, 9.5, true, 12)) << "Darwin";
  EXPECT_FALSE(almanac::AustralianWithoutSaving(9, 9.5, true, 34)) << "Adelaide";
  EXPECT_TRUE(almanac::AustralianWithoutSaving(9, 8.0, true, 31)) << "Perth";
  EXPECT_FALSE(almanac::AustralianWithoutSaving(10, 8.0, true, 31)) << "only code 9";
}

ORBIT_BUILD_SUITE(MonthInputTexts);

almanac::Location London() {
  almanac::Location loc;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, loc);
  return loc;
}

TEST_P(MonthInputTexts, HeldDay) {
  calendar::Settings s;
  const auto fixed = [](int) { return std::string("A day text 0"); };
  const shell::HeldBands christmas =
      shell::HeldDateBands(api(), s, London(), {1996, 9, 23, 0, 9, 5, 0}, {25, 12, 1996}, true, fixed);
  EXPECT_EQ(christmas.dateBand, "Wed, 25 Dec, 1996, Week: 52, Day: 360-6 (93)");
  EXPECT_EQ(christmas.eventBand, "Christmas Day");
  EXPECT_EQ(christmas.sunBand.rfind("Sr: 8:0", 0), 0u) << christmas.sunBand;
  EXPECT_NE(christmas.sunBand.find(" - Capricorn"), std::string::npos) << christmas.sunBand;
  const shell::HeldBands early = shell::HeldDateBands(api(), s, London(), {1996, 9, 23, 0, 9, 5, 0}, {1, 1, 50}, true, fixed);
  EXPECT_NE(early.dateBand.find(", 50 AD, "), std::string::npos) << early.dateBand;
  s.JulianCalendar = true;
  const shell::HeldBands yearZero = shell::HeldDateBands(api(), s, London(), {1, 1, 1, 0, 9, 0, 0}, {1, 6, 0}, true, fixed);
  EXPECT_NE(yearZero.dateBand.find(", 1 BC, "), std::string::npos) << yearZero.dateBand;
  s.JulianCalendar = false;
  const shell::HeldBands leap = shell::HeldDateBands(api(), s, London(), {2024, 1, 1, 0, 9, 0, 0}, {29, 2, 2024}, true, fixed);
  EXPECT_EQ(leap.eventBand, "Leap Year Day");
  // A held day shows every event it holds, the holiday first.
  const shell::HeldBands matariki = shell::HeldDateBands(api(), [] {
    calendar::Settings nz;
    nz.DstCountry = 10;
    nz.ShowChristianEvents = false;
    return nz;
  }(), London(), {2030, 1, 1, 0, 9, 0, 0}, {21, 6, 2030}, true, fixed);
  EXPECT_EQ(matariki.eventBand, "Matariki; Winter Begins (7:31 am)") << "London's zone, New Zealand's days";
  // The Moon that sets first: the labels swap.
  s.DstMode = 2;
  const shell::HeldBands moon = shell::HeldDateBands(api(), s, London(), {1997, 1, 1, 2, 9, 0, 0}, {20, 1, 1997}, false, fixed);
  EXPECT_EQ(moon.sunBand, "Moonset: 5:06 am, Moonrise: 2:09 pm");
  almanac::Location north;
  almanac::ReadCityRecord({"Longyearbyen", "78", "13", "NE", "15", "38", "8", "+01.0"}, north);
  const shell::HeldBands polar = shell::HeldDateBands(api(), s, north, {2025, 6, 1, 6, 9, 0, 0}, {21, 6, 2025}, true, fixed);
  EXPECT_EQ(polar.sunBand, "The Sun is constantly above the horizon!");
}

// A held day's bands in German and French: the whole date pattern, the Sun's short labels,
// the Moon's labels in the order the library gives its fields, the leap day's name.
TEST_P(MonthInputTexts, HeldDayInGermanAndFrench) {
  const auto fixed = [](int) { return std::string("A day text 0"); };
  struct Row {
    const char* language;
    const char* dateBand;
    const char* sunStart;
    const char* moonBand;  // the Moon that sets first on 20 January 1997
    const char* leapDay;
  };
  const Row rows[] = {
      {"de", "Mi., 25. Dez. 1996, KW 52, Tag 360-6 (93)", "SA: 8:0", "Monduntergang: 5:06 am, Mondaufgang: 2:09 pm",
       "Schalttag"},
      {"fr", "mer. 25 d\u00E9c. 1996, sem. 52, jour 360-6 (93)", "Lever 8:0",
       "Coucher de la Lune : 5:06 am, lever : 2:09 pm", "Jour bissextile"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const resources::ScopedLanguage language(row.language);
    calendar::Settings s;
    const shell::HeldBands christmas =
        shell::HeldDateBands(api(), s, London(), {1996, 9, 23, 0, 9, 5, 0}, {25, 12, 1996}, true, fixed);
    EXPECT_EQ(christmas.dateBand, row.dateBand);
    EXPECT_EQ(christmas.sunBand.rfind(row.sunStart, 0), 0u) << christmas.sunBand;
    const shell::HeldBands leap = shell::HeldDateBands(api(), s, London(), {2024, 1, 1, 0, 9, 0, 0}, {29, 2, 2024}, true, fixed);
    EXPECT_EQ(leap.eventBand, row.leapDay);
    s.DstMode = 2;
    const shell::HeldBands moon = shell::HeldDateBands(api(), s, London(), {1997, 1, 1, 2, 9, 0, 0}, {20, 1, 1997}, false, fixed);
    EXPECT_EQ(moon.sunBand, row.moonBand);
  }
}

TEST_P(MonthInputTexts, AJulianDayHasTheAstronomyOfItsGregorianDay) {
  // The same day in both calendars: eleven days apart from 1700, ten before.
  struct Row {
    const char* note;
    int country;
    CellDate julian, gregorian;
  } rows[] = {
      {"Britain's held 1 September 1752", 0, {1, 9, 1752}, {12, 9, 1752}},
      {"Britain, midsummer 1700", 0, {21, 6, 1700}, {2, 7, 1700}},
      {"Britain, 1650: ten days", 0, {1, 6, 1650}, {11, 6, 1650}},
      {"Europe, the last Julian day", 6, {4, 10, 1582}, {4, 10, 1582}},
  };
  const auto fixed = [](int) { return std::string(); };
  const platform::LocalDateTime today{2026, 12, 24, 3, 9, 0, 0};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    calendar::Settings julian;
    julian.JulianCalendar = true;
    julian.DstNotAutomatic = true;
    julian.DstCountry = static_cast<int16_t>(r.country);
    calendar::Settings gregorian = julian;
    gregorian.JulianCalendar = false;
    for (const bool sun : {true, false}) {
      const shell::HeldBands a = shell::HeldDateBands(api(), julian, London(), today, r.julian, sun, fixed);
      const shell::HeldBands b = shell::HeldDateBands(api(), gregorian, London(), today, r.gregorian, sun, fixed);
      // Sunrise, sunset and day length (the zodiac sign follows the shown date).
      EXPECT_EQ(a.sunBand.substr(0, a.sunBand.find(" - ")), b.sunBand.substr(0, b.sunBand.find(" - ")));
      // The day count from today ends the date band.
      EXPECT_EQ(a.dateBand.substr(a.dateBand.rfind(" (")), b.dateBand.substr(b.dateBand.rfind(" (")));
    }
  }
  calendar::Settings s;
  s.JulianCalendar = true;
  const shell::HeldBands held = shell::HeldDateBands(api(), s, London(), today, {1, 9, 1752}, true, fixed);
  EXPECT_EQ(held.dateBand.rfind("Tue, 1 Sep, 1752, ", 0), 0u) << held.dateBand;
}

TEST_P(MonthInputTexts, TheMoonsLabelsSayWhatEachTimeIs) {
  calendar::Settings s;
  const auto fixed = [](int) { return std::string(); };
  const platform::LocalDateTime today{2026, 12, 24, 3, 9, 0, 0};
  struct Row {
    const char* note;
    CellDate day;
    int status;
    const char* band;
  } rows[] = {
      {"status 4: transit, set, rise", {25, 12, 2026}, 4, "Moonset: 9:40 am, Moonrise: 5:40 pm"},
      {"status 2 without a transit: the full Moon's transit passes from the 23rd to the 25th", {24, 12, 2026}, 2,
       "Moonset: 8:57 am, Moonrise: 4:08 pm"},
      {"status 2: set, rise", {20, 1, 1997}, 2, "Moonset: 5:06 am, Moonrise: 2:09 pm"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    const orbit::RiseSetDay moon = orbit::RiseAndSet(api(), false, calendar::YearStartWeekday(r.day.year, {}),
                                                     r.day.day, r.day.month, r.day.year,
                                                     {51.5, 1.0 / 6, 0}, {s.DstCountry, s.DstNotAutomatic, s.DstMode});
    EXPECT_EQ(moon.status, r.status);
    EXPECT_EQ(shell::HeldDateBands(api(), s, London(), today, r.day, false, fixed).sunBand, r.band);
  }
}

TEST_P(MonthInputTexts, NextEvent) {
  calendar::Settings s;
  EXPECT_EQ(shell::NextEventText(api(), s, London(), {2026, 12, 22, 1, 12, 0, 0}, false, false, true),
            "Easter Sunday: 28  March  2027");
  EXPECT_EQ(shell::NextEventText(api(), s, London(), {2026, 2, 1, 6, 12, 0, 0}, false, false, true),
            "Easter Sunday: 5  April  2026");
  s.DstMode = 2;
  s.Clock24Hour = true;
  EXPECT_EQ(shell::NextEventText(api(), s, London(), {2000, 1, 20, 3, 12, 0, 0}, true, false, false),
            "Next Full Moon: Fri,  21  Jan  at  04:40");
  EXPECT_EQ(shell::NextEventText(api(), s, London(), {2000, 1, 20, 3, 12, 0, 0}, false, false, false),
            "Next Phase - Full Moon:  Fri,  21  Jan  at  04:40");
}

TEST_P(MonthInputTexts, RecentCitiesWithTheirTimes) {
  std::map<int, almanac::CityRecord> cities = {
      {4334 + 8 * 135, {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}},
      {6854 + 8 * 38, {"Tokyo, Japan", "35", "41", "NE", "139", "46", "8", "+09.0"}},
      {6454 + 8 * 5, {"Brisbane, Australia", "27", "28", "SE", "153", "2", "9", "+10.0"}},
      {3294 + 8 * 83, {"New York, N.Y. - USA", "40", "45", "NW", "73", "59", "5", "-05.0"}},
  };
  static std::string scratch;
  const almanac::CityTable table([&](int id) -> std::string_view {
    const int base = id - (id - 3294) % 8;
    const auto it = cities.find(base);
    scratch = it == cities.end() ? std::string() : it->second[id - base];
    return scratch;
  });
  calendar::Settings s;  // London, the default city
  s.RecentCities = {{{2, 135}, {6, 38}, {4, 5}, {1, 83}, {-2, -2}, {-2, -2}, {-2, -2}, {-2, -2}}};
  const auto items = shell::RecentCitiesMenu(api(), s, table, std::nullopt, {2026, 1, 15, 3, 23, 30, 0});
  ASSERT_EQ(items.size(), 4u);
  // Sorted by text: the times come first.
  EXPECT_EQ(items[0].text, "(08:30)  Tokyo, Japan [+1]");
  EXPECT_EQ(items[1].text, "(09:30)  Brisbane, Australia [+1]");
  EXPECT_EQ(items[2].text, "(18:30)  New York, N.Y. - USA ");
  EXPECT_EQ(items[3].text, "(23:30)  London, England*");
  EXPECT_EQ(items[0].slot, 1);
  // In July: London on summer time, New York too, Brisbane never.
  const auto july = shell::RecentCitiesMenu(api(), s, table, std::nullopt, {2026, 7, 15, 2, 12, 0, 0});
  std::vector<std::string> texts;
  for (const auto& i : july) texts.push_back(i.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "(07:00)  New York, N.Y. - USA "), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "(21:00)  Brisbane, Australia "), texts.end());
}

}  // namespace
