// The year's events list against a hand-checked fixture, the rules it shares with the
// events of a day, today's run, the title and the report form.

#include "almanac/events_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/events.h"
#include "support/orbit_builds.h"

namespace {

using almanac::EventEntry;
using almanac::EventsPlace;
using calendar::EventKind;

ORBIT_BUILD_SUITE(EventsList);

std::string Iso(int year, const EventEntry& e) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, e.month, e.day);
  return buffer;
}

calendar::Settings Country(int code) {
  calendar::Settings s;
  s.DstCountry = static_cast<int16_t>(code);
  return s;
}

// The list as "date name kind" lines, for whole-list comparisons.
std::vector<std::string> Lines(int year, const std::vector<EventEntry>& list) {
  std::vector<std::string> out;
  for (const EventEntry& e : list)
    out.push_back(Iso(year, e) + "\t" + almanac::EventName(e) + "\t" + calendar::KindWord(e.kind));
  return out;
}

const EventEntry* Find(const std::vector<EventEntry>& list, const std::string& name) {
  for (const EventEntry& e : list)
    if (almanac::EventName(e) == name) return &e;
  return nullptr;
}

TEST_P(EventsList, MatchesTheHandCheckedFixture) {
  struct Where {
    int code;
    EventsPlace place;
  };
  const std::map<std::string, Where> places = {
      {"England", {0, {51.5, 0.0}}},
      {"U.S.A.", {5, {40.7, -5.0}}},
      {"Europe", {6, {48.9, 1.0}}},
      {"New Zealand", {10, {-41.3, 12.0}}},
  };
  std::ifstream file(std::string(SORVANTA_TEST_DATA) + "/events_fixture.tsv");
  ASSERT_TRUE(file) << "tests/data/events_fixture.tsv";
  std::map<std::pair<std::string, int>, std::vector<std::string>> expected;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    const std::string country = line.substr(0, tab);
    const int year = std::stoi(line.substr(tab + 1, 4));
    expected[{country, year}].push_back(line.substr(tab + 1));
  }
  ASSERT_EQ(expected.size(), 12u) << "three years of four countries";
  for (const auto& [key, lines] : expected) {
    SCOPED_TRACE(key.first + " " + std::to_string(key.second));
    const Where& where = places.at(key.first);
    EXPECT_EQ(Lines(key.second, almanac::BuildEventsList(key.second, Country(where.code), where.place, &api())), lines);
  }
}

// The sweep that cannot drift: for every code and every year of two centuries the list
// the window, the report, the export and the command line read is, line for line, the
// union of the events of the year's days, in date order.
TEST_P(EventsList, TheListIsTheUnionOfTheDayEvents) {
  const calendar::CalendarMode gregorian{false, false};
  for (const bool christian : {true, false}) {
    for (int code = 0; code <= 27; ++code) {
      calendar::Settings settings = Country(code);
      settings.ShowChristianEvents = christian;
      // A southern place for the southern codes, so the season names turn as well.
      const double latitude = code == 9 || code == 10 || code == 16 || code == 20 || code == 27 ? -35.0 : 51.5;
      const double zone = code == 10 ? 12.0 : code == 5 ? -5.0 : 0.0;
      const calendar::EventContext context{&settings, latitude, zone, &api(), nullptr};
      for (int year = 1900; year <= 2100; year += christian ? 1 : 7) {
        std::vector<calendar::DatedEvent> days;
        for (int month = 1; month <= 12; ++month)
          for (int day = 1; day <= calendar::DaysInMonth(month, year, gregorian); ++day)
            for (const calendar::DatedEvent& e : calendar::DayEvents(day, month, year, context)) days.push_back(e);
        std::vector<calendar::DatedEvent> listed;
        for (const EventEntry& e : almanac::BuildEventsList(year, settings, {latitude, zone}, &api())) {
          listed.push_back({e.day, e.month, e.weekday, e.kind, e.name, e.text, e.key});
          ASSERT_EQ(e.holiday, calendar::IsDayOff(e.kind)) << e.name;
        }
        ASSERT_EQ(listed, days) << "code " << code << ", " << year << (christian ? "" : ", no feasts");
      }
    }
  }
}

// The list's lines that depend on the weekday of Christmas and New Year, the hemisphere
// and the country.
TEST_P(EventsList, ChristmasNewYearAndHemisphereRules) {
  struct Row {
    const char* note;
    int code, year;
    double latitude;
    const char* name;
    const char* date;  // nullptr: the list has no such line
    bool red;
  };
  const Row rows[] = {
      {"England 1998: New Year's Day on a Thursday is red", 0, 1998, 51.5, "New Year's Day", "1998-01-01", true},
      {"... and has no second line", 0, 1998, 51.5, "New Year's Day (substitute)", nullptr, false},
      {"... Boxing Day on Monday 28 after a Friday Christmas", 0, 1998, 51.5, "Boxing Day (substitute)",
       "1998-12-28", true},
      {"England 2004: Christmas on a Saturday, its substitute on Monday 27", 0, 2004, 51.5,
       "Christmas Day (substitute)", "2004-12-27", true},
      {"... and Boxing Day's on Tuesday 28", 0, 2004, 51.5, "Boxing Day (substitute)", "2004-12-28", true},
      {"... no Holiday Tuesday", 0, 2004, 51.5, "Holiday Tuesday", nullptr, false},
      {"England 2022: New Year on a Saturday, the substitute on Monday 3", 0, 2022, 51.5,
       "New Year's Day (substitute)", "2022-01-03", true},
      {"Australia 2024: Australia Day is red in Australia", 9, 2024, -33.9, "Australia Day", "2024-01-26", true},
      {"... Waitangi Day is New Zealand's", 9, 2024, -33.9, "Waitangi Day", nullptr, false},
      {"New Zealand 2005 (Christmas on a Sunday): Boxing Day Monday, Christmas kept Tuesday", 10, 2005, -41.3,
       "Christmas Day (observed)", "2005-12-27", true},
      {"New Zealand 2004 (Christmas on a Saturday): Boxing Day kept on Tuesday 28", 10, 2004, -41.3,
       "Boxing Day (observed)", "2004-12-28", true},
      {"U.S.A.: Fall Begins in September", 5, 2025, 40.7, "Fall Begins", "2025-09-22", false},
      {"U.S.A.: no Easter Monday", 5, 2025, 40.7, "Easter Monday", nullptr, false},
      {"U.S.A.: Lincoln's Birthday is black", 5, 2025, 40.7, "Lincoln's Birthday", "2025-02-12", false},
      {"U.S.A.: Veterans' Day on a Saturday is kept on Friday 10", 5, 2023, 40.7, "Veterans' Day (observed)",
       "2023-11-10", true},
      {"Canada: no Independence Day", 7, 2025, 45.4, "Independence Day", nullptr, false},
      {"World: Easter Monday is black", 8, 2025, 51.5, "Easter Monday", "2025-04-21", false},
      {"World: Christmas Day is black", 13, 2025, 51.5, "Christmas Day", "2025-12-25", false},
      {"N. Ireland: the Twelfth on a Saturday is kept on Monday 14", 3, 2025, 54.6,
       "Orangemen's Day (Battle of the Boyne) (substitute)", "2025-07-14", true},
      {"Canada: Remembrance Day on a Saturday is kept on Monday 13", 7, 2023, 45.4, "Remembrance Day (observed)",
       "2023-11-13", true},
      {"England, a southern latitude: March reads Autumn Begins", 0, 2025, -33.9, "Autumn Begins", "2025-03-20",
       false},
      {"... and December Summer Begins", 0, 2025, -33.9, "Summer Begins", "2025-12-21", false},
      {"... and September Spring Begins", 0, 2025, -33.9, "Spring Begins", "2025-09-22", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const auto list = almanac::BuildEventsList(row.year, Country(row.code), {row.latitude, 0.0}, &api());
    const EventEntry* e = Find(list, row.name);
    if (row.date == nullptr) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Iso(row.year, *e), row.date);
    EXPECT_EQ(e->holiday, row.red);
  }
}

TEST(EventsList, WithoutTheLibraryTheSeasonsAreLeftOut) {
  const auto list = almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, nullptr);
  EXPECT_FALSE(list.empty());
  for (const EventEntry& e : list) EXPECT_NE(e.kind, EventKind::Season) << almanac::EventName(e);
}

TEST(EventsList, AYearWithoutSummerTimeHasNoChangeLines) {
  // Britain kept summer time all year in 1941 and had none before 1916: no change days.
  for (int year : {1900, 1941}) {
    SCOPED_TRACE(year);
    const auto list = almanac::BuildEventsList(year, Country(0), {51.5, 0.0}, nullptr);
    EXPECT_EQ(Find(list, "British Summer Time Begins"), nullptr);
    EXPECT_EQ(Find(list, "British Summer Time Ends"), nullptr);
  }
}

// ---------------------------------------------------------------------------------------
// Today's run.

TEST_P(EventsList, TodaysRunIsEmptyWhenNoLineIsLeft) {
  // Should a list end before today (it cannot while it holds New Year's Eve), nothing is
  // marked: the run does not wrap round to the list's first line.
  auto list = almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, &api());
  list.pop_back();  // New Year's Eve
  const almanac::LineRun run = almanac::TodaysRun(list, 2025, {31, 12, 2025});
  EXPECT_EQ(run.first, run.last);
  const almanac::LineRun full = almanac::TodaysRun(almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, &api()), 2025,
                                               {1, 1, 2025});
  EXPECT_EQ(full.first, 0);
  EXPECT_EQ(full.last, 1) << "New Year's Day alone: a weekday New Year has no substitute";
}

// ---------------------------------------------------------------------------------------
// Title and report form.

TEST(EventsList, TitleNamesTheCountry) {
  EXPECT_EQ(almanac::EventsTitle(0, 2025), "Events (England): 2025 AD");
  EXPECT_EQ(almanac::EventsTitle(5, 1998), "Events (U.S.A): 1998 AD");
  EXPECT_EQ(almanac::EventsTitle(10, 2026), "Events (New Zealand): 2026 AD");
  EXPECT_EQ(almanac::EventsTitle(8, 2026), "Events (World): 2026 AD");
  EXPECT_EQ(almanac::EventsTitle(21, 2026), "Events (World): 2026 AD") << "codes without a list";
}

TEST_P(EventsList, ReportFormTwoColumns) {
  const auto list = almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, &api());
  ASSERT_EQ(list.size(), 34u);
  const std::string title = almanac::EventsTitle(0, 2025);
  const auto lines = almanac::EventsReportLines(list, title, false);
  ASSERT_EQ(lines.size(), 18u) << "the title and 17 rows of two cells";
  // "Events (England): 2025" is 22 characters: (69 - 22) div 2 = 23 spaces.
  EXPECT_EQ(lines[0], std::string(23, ' ') + "Events (England): 2025 AD");
  // The longest left cell, "Sun 30 Mar: British Summer Time Begins" (38), and two spaces
  // make the left column 40 wide.
  EXPECT_EQ(lines[1], "Wed 01 Jan: New Year's Day              Mon 09 Jun: Whit Monday");
  EXPECT_EQ(lines[6], "Sun 30 Mar: British Summer Time Begins  Fri 15 Aug: The Assumption");
  EXPECT_EQ(lines[17], "Sun 08 Jun: Whit Sunday                 Wed 31 Dec: New Year's Eve");
  for (size_t r = 1; r < lines.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(lines[r].find(':', 12), 50u) << "the right cell starts at column 40";
  }
  const auto indented = almanac::EventsReportLines(list, title, true);
  EXPECT_EQ(indented[0], std::string(29, ' ') + "Events (England): 2025 AD");
  EXPECT_EQ(indented[1], "      " + lines[1]);

  // Short names keep the column at 36; a longer one widens it for every row rather than
  // pushing its own right cell along.
  auto shorter = list;
  for (EventEntry& e : shorter) e.name = e.name.substr(0, 20);
  EXPECT_EQ(almanac::EventsReportLines(shorter, title, false)[1],
            "Wed 01 Jan: New Year's Day          Mon 09 Jun: Whit Monday");
  auto longer = list;
  longer[0].name = "National Day for Truth and Reconciliation";
  const auto wide = almanac::EventsReportLines(longer, title, false);
  EXPECT_EQ(wide[1], "Wed 01 Jan: National Day for Truth and Reconciliation  Mon 09 Jun: Whit Monday");
  EXPECT_EQ(wide[17].find("Wed 31 Dec"), wide[1].find("Mon 09 Jun"));
  // An odd count: the last event ends the left column alone.
  auto odd = list;
  odd.pop_back();
  const auto oddLines = almanac::EventsReportLines(odd, title, false);
  ASSERT_EQ(oddLines.size(), 18u);
  EXPECT_EQ(oddLines.back().find("  "), std::string::npos) << oddLines.back();
  EXPECT_EQ(oddLines.back().substr(0, 10), lines[17].substr(0, 10));
}

}  // namespace
