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
using almanac::EventKind;
using almanac::EventsPlace;

ORBIT_BUILD_SUITE(EventsList);

const char* KindName(EventKind k) {
  switch (k) {
    case EventKind::Holiday: return "holiday";
    case EventKind::Feast: return "feast";
    case EventKind::Dst: return "dst";
    case EventKind::Season: return "season";
  }
  return "?";
}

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
  for (const EventEntry& e : list) out.push_back(Iso(year, e) + "\t" + almanac::EventName(e) + "\t" + KindName(e.kind));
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

TEST_P(EventsList, EveryCodeFillsTwentyEightLinesInDateOrder) {
  for (int year : {1998, 2004, 2005, 2010, 2021, 2022, 2024, 2030}) {
    for (int code = 0; code <= 27; ++code) {
      SCOPED_TRACE("code " + std::to_string(code) + ", " + std::to_string(year));
      const auto list = almanac::BuildEventsList(year, Country(code), {51.5, 0.0}, &api());
      ASSERT_EQ(list.size(), 28u);
      for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1].month * 100 + list[i - 1].day, list[i].month * 100 + list[i].day) << i;
      EXPECT_EQ(almanac::EventName(list.front()), "New Year's Day");
      EXPECT_EQ(Iso(year, list.back()), std::to_string(year) + "-12-31");
    }
  }
}

// The list's own rules where the calendar has not changed since, and the lines that
// depend on the weekday of Christmas and New Year.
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
      {"... and New Year Holiday is the same day", 0, 1998, 51.5, "New Year Holiday", "1998-01-01", true},
      {"... Boxing Day on Monday 28 after a Friday Christmas", 0, 1998, 51.5, "Boxing Day", "1998-12-28", true},
      {"... no Holiday Tuesday", 0, 1998, 51.5, "Holiday Tuesday", nullptr, false},
      {"England 2004: Boxing Day after a Saturday Christmas", 0, 2004, 51.5, "Boxing Day", "2004-12-27", true},
      {"... and Holiday Tuesday", 0, 2004, 51.5, "Holiday Tuesday", "2004-12-28", true},
      {"... so Shrove Tuesday is not needed to fill up", 0, 2004, 51.5, "Shrove Tuesday", nullptr, false},
      {"England 2022: New Year on a Saturday, the holiday on Monday 3", 0, 2022, 51.5, "New Year Holiday",
       "2022-01-03", true},
      {"... New Year's Day itself is black", 0, 2022, 51.5, "New Year's Day", "2022-01-01", false},
      {"Australia 2024 (Christmas on a Wednesday): no Holiday Tuesday", 9, 2024, -33.9, "Holiday Tuesday", nullptr,
       false},
      {"... Trinity Sunday fills the list", 9, 2024, -33.9, "Trinity Sunday", "2024-05-26", false},
      {"... Australia Day is red in Australia", 9, 2024, -33.9, "Australia Day", "2024-01-26", true},
      {"New Zealand 2005 (Christmas on a Sunday): Holiday Tuesday on the 27th", 10, 2005, -41.3, "Holiday Tuesday",
       "2005-12-27", true},
      // Boxing Day is kept on the Tuesday after a Saturday Christmas, as in the day events.
      {"New Zealand 2004 (Christmas on a Saturday): Holiday Tuesday on the 28th", 10, 2004, -41.3,
       "Holiday Tuesday", "2004-12-28", true},
      {"U.S.A.: no Spring Begins", 5, 2025, 40.7, "Spring Begins", nullptr, false},
      {"U.S.A.: no Autumn Begins", 5, 2025, 40.7, "Autumn Begins", nullptr, false},
      {"U.S.A.: no Easter Monday", 5, 2025, 40.7, "Easter Monday", nullptr, false},
      {"U.S.A.: Lincoln's Birthday is black", 5, 2025, 40.7, "Lincoln's Birthday", "2025-02-12", false},
      {"U.S.A.: Veterans' Day on a Saturday moves to Friday 10", 5, 2023, 40.7, "Veterans' Day", "2023-11-10", true},
      {"World: Easter Monday is black", 8, 2025, 51.5, "Easter Monday", "2025-04-21", false},
      {"World: Christmas Day is black", 13, 2025, 51.5, "Christmas Day", "2025-12-25", false},
      {"N. Ireland: Orangeman's Day on a Saturday moves to Monday 14", 3, 2025, 54.6, "Orangeman's Day",
       "2025-07-14", true},
      {"Canada: Remembrance Day on a Saturday moves to Monday 13", 7, 2023, 45.4, "Remembrance Day", "2023-11-13",
       true},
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

// Where the list's old rule is a fault that the day events mend, the list reads the same
// mended rule: the day a line lands on is the day the events of a day name.
// Every day off and clock change of the list is a day the month view names too (the list
// and the day read their rules apart: this is where they would drift), over every code
// and two decades.
TEST_P(EventsList, EveryListedHolidayIsADayEvent) {
  for (int code = 0; code <= 10; ++code) {
    const calendar::Settings settings = Country(code);
    const double latitude = code == 9 || code == 10 ? -37.0 : 51.5;
    const calendar::EventContext context{&settings, latitude, 0.0, &api(), nullptr};
    for (int year = 2010; year <= 2030; ++year) {
      for (const EventEntry& e : almanac::BuildEventsList(year, settings, {latitude, 0.0}, &api())) {
        if (e.kind != EventKind::Holiday && e.kind != EventKind::Dst) continue;
        EXPECT_NE(calendar::EventsOfDate(e.day, e.month, year, context), "")
            << "code " << code << ": " << Iso(year, e) << " " << almanac::EventName(e);
      }
    }
  }
}

TEST_P(EventsList, MendedRulesAgreeWithTheDayEvents) {
  struct Row {
    const char* note;
    int code, year;
    const char* name;
    const char* date;
    const char* dayEvent;  // EventsOfDate of that date
  };
  const Row rows[] = {
      {"British summer time ends on the last Sunday of October (not 22 October)", 0, 2017, "BST Ends", "2017-10-29",
       "British Summer Time Ends (2:00 am)"},
      {"British summer time begins", 2, 2025, "BST Begins", "2025-03-30", "British Summer Time Begins (1:00 am)"},
      {"US daylight saving begins on the second Sunday of March", 5, 2025, "DST Begins", "2025-03-09",
       "US Daylight Saving Time Begins (2:00 am)"},
      {"... and ends on the first Sunday of November", 5, 2025, "DST Ends", "2025-11-02",
       "US Daylight Saving Time Ends (2:00 am)"},
      {"Canada follows the same days", 7, 2025, "DST Ends", "2025-11-02", "Daylight Saving Time Ends (2:00 am)"},
      {"World: the US days", 8, 2025, "US DST Begins", "2025-03-09", "Daylight Saving Time Begins (2:00 am)"},
      // The day events name the European end of the same day first.
      {"World: the British end", 8, 2017, "BST Ends", "2017-10-29", "European Summer Time Ends (3:00 am)"},
      {"Europe 1995: summer time ended in September", 6, 1995, "EST Ends", "1995-09-24",
       "European Summer Time Ends (3:00 am)"},
      {"Europe 1999: the last Sunday of October, not the 24th", 6, 1999, "EST Ends", "1999-10-31",
       "European Summer Time Ends (3:00 am)"},
      {"Australia: daylight saving ends on the first Sunday of April", 9, 2015, "DST Ends", "2015-04-05",
       "Daylight Saving Time Ends (3:00 am)"},
      {"... and begins on the first Sunday of October", 9, 2025, "DST Begins", "2025-10-05",
       "Daylight Saving Time Begins (2:00 am)"},
      {"New Zealand: begins on the last Sunday of September", 10, 2025, "DST Begins", "2025-09-28",
       "Daylight Saving Time Begins (2:00 am)"},
      // The day-off rules' dates (Waitangi, Anzac, Victoria Day, the U.S. observed days,
      // the sovereign's birthday) are the calendar's, tested with its rules; that the list's
      // days are day events too is the sweep above.
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const calendar::Settings settings = Country(row.code);
    const double latitude = row.code == 9 || row.code == 10 ? -37.0 : 51.5;
    const auto list = almanac::BuildEventsList(row.year, settings, {latitude, 0.0}, &api());
    const EventEntry* e = Find(list, row.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Iso(row.year, *e), row.date);
    const calendar::EventContext context{&settings, latitude, 0.0, &api(), nullptr};
    EXPECT_EQ(calendar::EventsOfDate(e->day, e->month, row.year, context), row.dayEvent);
  }
}

TEST_P(EventsList, LabelAndDateTexts) {
  // Waitangi Day on a Monday and on a Friday: the weekday column follows the day.
  const auto nz2016 = almanac::BuildEventsList(2016, Country(10), {-41.3, 12.0}, &api());
  EXPECT_EQ(Find(nz2016, "Waitangi Day")->label, "                     Waitangi Day:  Mon    ");
  const auto nz2015 = almanac::BuildEventsList(2015, Country(10), {-41.3, 12.0}, &api());
  EXPECT_EQ(Find(nz2015, "Waitangi Day")->label, "                     Waitangi Day:  Fri    ");
  EXPECT_EQ(Find(nz2015, "Waitangi Day")->dateText, "06  February       ");

  const auto england = almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, &api());
  const EventEntry& first = england.front();
  EXPECT_EQ(first.label, "             New Year's Day:  Wed    ");
  EXPECT_EQ(first.dateText, "01  January     ");
  EXPECT_EQ(first.labelX, 14);
  EXPECT_EQ(Find(england, "Christmas Day")->dateText, "25  December    ");
  EXPECT_EQ(Find(england, "New Year's Eve")->dateText, "31  December    ");
  EXPECT_EQ(Find(england, "Boxing Day")->dateText, "26  December    ");
  EXPECT_EQ(Find(england, "Summer Begins")->dateText, "21  June                   ") << "eight more spaces";
  EXPECT_EQ(Find(england, "Good Friday")->label, "                       Good Friday:  Fri    ");

  // A US clock change that the tz database moved into November takes November's column.
  const auto usa = almanac::BuildEventsList(2025, Country(5), {40.7, -5.0}, &api());
  EXPECT_EQ(Find(usa, "DST Ends")->dateText, "02  November       ");
  EXPECT_EQ(Find(usa, "Columbus Day Holiday")->dateText, "13  October      ");
  // Europe's end in September keeps the row's own September column; October the long one.
  EXPECT_EQ(Find(almanac::BuildEventsList(1995, Country(6), {48.9, 1.0}, &api()), "EST Ends")->dateText,
            "24  September   ");
  EXPECT_EQ(Find(almanac::BuildEventsList(2025, Country(6), {48.9, 1.0}, &api()), "EST Ends")->dateText,
            "26  October        ");
}

TEST(EventsList, WithoutTheLibraryTheSeasonsAreLeftOut) {
  const auto list = almanac::BuildEventsList(2025, Country(0), {51.5, 0.0}, nullptr);
  EXPECT_EQ(list.size(), 24u) << "28 less the four season starts";
  for (const EventEntry& e : list) EXPECT_NE(e.kind, EventKind::Season) << almanac::EventName(e);
}

TEST(EventsList, AYearWithoutSummerTimeHasNoChangeLines) {
  // Britain kept summer time all year in 1941 and had none before 1916: no change days.
  for (int year : {1900, 1941}) {
    SCOPED_TRACE(year);
    const auto list = almanac::BuildEventsList(year, Country(0), {51.5, 0.0}, nullptr);
    EXPECT_EQ(Find(list, "BST Begins"), nullptr);
    EXPECT_EQ(Find(list, "BST Ends"), nullptr);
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
  EXPECT_EQ(full.last, 2) << "New Year's Day and New Year Holiday";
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
  const std::string title = almanac::EventsTitle(0, 2025);
  const auto lines = almanac::EventsReportLines(list, title, false);
  // "Events (England): 2025" is 22 characters: (69 - 22) div 2 = 23 spaces.
  EXPECT_EQ(lines[0], std::string(23, ' ') + "Events (England): 2025 AD");
  EXPECT_EQ(lines[1], "Wed 01 Jan: New Year's Day          Thu 29 May: Ascension Day");
  EXPECT_EQ(lines[7], "Sun 30 Mar: BST Begins              Mon 25 Aug: August Bank Holiday");
  EXPECT_EQ(lines[14], "Mon 26 May: Spring Bank Holiday     Wed 31 Dec: New Year's Eve");
  for (int r = 1; r <= 14; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(lines[r].find(':', 12), 46u) << "the right cell starts at column 36";
  }
  const auto indented = almanac::EventsReportLines(list, title, true);
  EXPECT_EQ(indented[0], std::string(29, ' ') + "Events (England): 2025 AD");
  EXPECT_EQ(indented[1], "      " + lines[1]);

  // A name longer than the 24 columns pushes its right cell along rather than cutting it.
  auto longer = list;
  longer[0].label = "   A very long name of twenty-eight: " + std::string(" Wed    ");
  EXPECT_EQ(almanac::EventsReportLines(longer, title, false)[1],
            "Wed 01 Jan: A very long name of twenty-eightThu 29 May: Ascension Day");
}

}  // namespace
