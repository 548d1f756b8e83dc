// The three year reports: their text pieces, their layout and their
// edge cases over both builds, the file form, the CLI command, and the golden files of
// tests/data/reports (see its README for how each was checked).
//
// SORVANTA_UPDATE_REPORTS=1 rewrites the golden files from the FP build instead of
// comparing them; read the difference before committing it.

#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "calendar/text_helpers.h"
#include "cli/almanac.h"
#include "reports/report_text.h"
#include "reports/year_reports.h"
#include "resources/strings.h"
#include "support/orbit_builds.h"

namespace {

using reports::ReportOptions;
using reports::ReportPlace;
using reports::VectorSink;

// ---- Text pieces and the file form (no ephemeris) --------------------------------------

TEST(ReportText, Names) {
  EXPECT_EQ(reports::CalendarReportName(1998), "CAL_1998.TXT");
  EXPECT_EQ(reports::LunarReportName(1998), "LUN_1998.TXT");
  EXPECT_EQ(reports::RiseSetReportName(3, 1998), "MAR_1998.TXT");
  EXPECT_EQ(reports::CalendarReportName(998), "CAL_0998.TXT");
  EXPECT_EQ(reports::RiseSetReportName(12, 5), "DEC_0005.TXT");
}

TEST(ReportText, TimeZoneAndDaylightSavingTexts) {
  using reports::text::TimeZoneText;
  EXPECT_EQ(TimeZoneText(1.0), "(+01.0)");
  EXPECT_EQ(TimeZoneText(-5.0), "(-5.0)");
  EXPECT_EQ(TimeZoneText(5.5), "(+05.5)");
  EXPECT_EQ(TimeZoneText(9.5), "(+09.5)");
  EXPECT_EQ(TimeZoneText(0.0), "(+00.0)");
  EXPECT_EQ(TimeZoneText(-10.0), "(-10.0)");
  EXPECT_EQ(TimeZoneText(12.0), "(+12.0)");
  EXPECT_EQ(TimeZoneText(5.75), "(+05.7)") << "the first decimal, not rounded";
  EXPECT_EQ(TimeZoneText(-3.5), "(-3.5)");
  EXPECT_EQ(reports::text::DaylightSavingLine(0, 1.0), "   Daylight Saving: Automatic; Time Zone: (+01.0)");
  EXPECT_EQ(reports::text::DaylightSavingLine(1, -5.0), "   Daylight Saving: Manual; Time Zone: (-5.0)");
  EXPECT_EQ(reports::text::DaylightSavingLine(2, 9.5), "   Daylight Saving: None; Time Zone: (+09.5)");
}

TEST(ReportText, LocationTextCountsCharactersNotBytes) {
  const std::string where =
      reports::text::LocationText("London, England", "[51\u00B030'N]", "[000\u00B010'W]");
  EXPECT_EQ(where, "London, England at [51\u00B030'N], [000\u00B010'W]");
  EXPECT_EQ(reports::text::CharacterCount(where), 40);
  EXPECT_EQ(reports::text::LengthToSecondBracket(where), 40);
  EXPECT_EQ(reports::text::LengthToSecondBracket("A] b] c"), 5);
  EXPECT_EQ(reports::text::LengthToSecondBracket("no brackets"), 11);
}

TEST(ReportText, TimeCells) {
  using namespace reports::text;
  EXPECT_EQ(SunTimeCell(7, 5), "07:05");
  EXPECT_EQ(SunTimeCell(88, 88), " N/A ") << "the library's no-event value keeps the column";
  EXPECT_EQ(TwilightCell(true, 5, 0), "05:00  ");
  EXPECT_EQ(TwilightCell(false, 5, 0), " N/A   ");
  EXPECT_EQ(MoonTimeCell('R', 23, 59), "R: 23:59");
  EXPECT_EQ(MoonTimeCell('S', 88, 88), "S: *****");
  EXPECT_EQ(RightAligned(7, 3), "  7");
  EXPECT_EQ(Spaces(-2), "");
}

TEST(ReportText, FileBytesAreWindows1252WithCrLf) {
  EXPECT_EQ(reports::FileBytes({}), "");
  EXPECT_EQ(reports::FileBytes({"", "a"}), "\r\na\r\n");
  EXPECT_EQ(reports::FileBytes({"AzR\u00B0 [51\u00B030'N]"}), "AzR\xB0 [51\xB0" "30'N]\r\n");
  EXPECT_EQ(reports::FileBytes({"\u00E9\u00FF\u20AC\u2019\u0178"}), "\xE9\xFF\x80\x92\x9F\r\n");
  // Malformed UTF-8: one '?' each, in the code page still.
  EXPECT_EQ(reports::FileBytes({std::string("a\xB0") + "b\xE2\x82"}), "a?b?\r\n");
  EXPECT_FALSE(reports::NeedsUtf8({std::string("a\xB0") + "b\xE2\x82\xED\xA0\x80", "?", "\u20AC"}));
}

// With utf8, or when any line holds a character the code page has no byte for, the whole
// file is UTF-8 with LF: the lines that would fit are not left in the code page.
TEST(ReportText, FileBytesInUtf8WhenAskedOrWhenTheCodePageFallsShort) {
  struct Row {
    const char* note;
    std::vector<std::string> lines;
    bool utf8;
    std::string bytes;
  };
  const Row rows[] = {
      {"asked, code page text", {"", "AzR\u00B0 \u20AC"}, true, "\nAzR\xC2\xB0 \xE2\x82\xAC\n"},
      {"asked, nothing", {}, true, ""},
      {"arrow, C1 control and astral: the whole file switches",
       {"[51\u00B030'N]", "\u2192x\u0081y\U0001F315"},
       false,
       "[51\xC2\xB0" "30'N]\n\xE2\x86\x92x\xC2\x81y\xF0\x9F\x8C\x95\n"},
      {"Greek city name", {"\u0391\u03B8\u03AE\u03BD\u03B1 at [37\u00B058'N]"}, false,
       "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 at [37\xC2\xB0" "58'N]\n"},
      {"malformed bytes and a surrogate stay '?' in UTF-8 too",
       {std::string("\u2192a\xB0") + "b\xED\xA0\x80" "c\xE0\x80\x80"}, false, "\xE2\x86\x92" "a?b?c?\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(reports::FileBytes(row.lines, row.utf8), row.bytes);
  }
  EXPECT_TRUE(reports::NeedsUtf8({"ok", "\u0391"}));
}

// ---- The generators over both builds ------------------------------------------------

// A city of the program's own table, with the settings the program derives for it.
struct Place {
  calendar::Settings settings;
  almanac::Location location;
  std::string name;
  ReportPlace Get() const { return {&settings, &location, name}; }
};

Place CityPlace(const std::string& city) {
  const almanac::CityTable table(resources::String);
  int matches = 0;
  const auto found = table.FindByName(city, &matches);
  EXPECT_TRUE(found) << city;
  Place p;
  if (!found) return p;
  const almanac::CityRecord record = *table.Record(found->region, found->index);
  almanac::ReadCityRecord(record, p.location);
  p.location.CityRegion = found->region;
  p.location.CityIndex = found->index;
  p.name = record[0];
  p.settings.DstCountry = static_cast<int16_t>(p.location.DstCountry);
  return p;
}

std::vector<std::string> Lines(void (*report)(const orbit::Api&, const ReportPlace&, int, const ReportOptions&,
                                              reports::LineSink&),
                               const orbit::Api& api, const Place& p, int year, ReportOptions options = {}) {
  VectorSink sink;
  report(api, p.Get(), year, options, sink);
  return sink.lines;
}

std::vector<std::string> RiseSetLines(const orbit::Api& api, const Place& p, int month, int year,
                                      ReportOptions options = {}, int months = 2) {
  VectorSink sink;
  reports::RiseSetReport(api, p.Get(), month, year, options, sink, months);
  return sink.lines;
}

ORBIT_BUILD_SUITE(CalendarReport);

TEST_P(CalendarReport, SixBlocksOfNineLinesThenTheEvents) {
  const Place london = CityPlace("London, England");
  const auto lines = Lines(reports::CalendarReport, api(), london, 1998);
  // The events: a title, an empty line, and England's 35 events of 1998 with the year's 5
  // eclipses in 20 rows.
  ASSERT_EQ(lines.size(), 2u + 6 * 9 + 2 + 20);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  for (int block = 0; block < 6; ++block) {
    const size_t top = 2 + 9 * block;
    const int left = 2 * block + 1;
    std::string title = calendar::MonthName(left);
    title.resize(22, ' ');
    EXPECT_EQ(lines[top].substr(0, 36), title + "1998" + std::string(10, ' '));
    EXPECT_EQ(lines[top].size(), 72u);
    EXPECT_EQ(lines[top + 1], "Mo  Tu  We  Th  Fr  Sa  Su          Mo  Tu  We  Th  Fr  Sa  Su");
    EXPECT_EQ(lines[top + 8], "");
  }
  // January 1998 starts on a Thursday (week 1); February on a Sunday (week 5).
  EXPECT_EQ(lines[4], "             1   2   3   4  ( 1)                             1  ( 5)");
  EXPECT_EQ(lines[8], "26  27  28  29  30  31      ( 5)    23  24  25  26  27  28      ( 9)");
  EXPECT_EQ(lines[9], std::string(64, ' ')) << "a sixth row without days in either month";
  EXPECT_EQ(lines[56], "                       Events (England): 1998 AD");
  EXPECT_EQ(lines[57], "");
  EXPECT_EQ(lines[58].substr(0, 26), "Thu 01 Jan: New Year's Day");
  EXPECT_EQ(lines.back(), "Mon 01 Jun: Whit Monday                 Thu 31 Dec: New Year's Eve")
      << "the left column 40 wide for its longest cell";
}

TEST_P(CalendarReport, Week53OpensJanuary2005) {
  const Place london = CityPlace("London, England");
  const auto lines = Lines(reports::CalendarReport, api(), london, 2005);
  EXPECT_EQ(lines[4].substr(0, 36), "                     1   2  (53)    ");
  EXPECT_EQ(lines[5].substr(0, 36), " 3   4   5   6   7   8   9  ( 1)    ");
}

TEST_P(CalendarReport, SundayStartHasNoWeekNumbers) {
  Place london = CityPlace("London, England");
  london.settings.WeekStartSunday = true;
  const auto lines = Lines(reports::CalendarReport, api(), london, 2005, {true, false});
  ASSERT_EQ(lines.size(), 2u + 6 * 9 + 2 + 20) << "36 events and 4 eclipses in 20 rows";
  EXPECT_EQ(lines[3], "      Su  Mo  Tu  We  Th  Fr  Sa          Su  Mo  Tu  We  Th  Fr  Sa");
  for (size_t i = 2; i < 56; ++i) EXPECT_EQ(lines[i].find('('), std::string::npos) << lines[i];
  // 1 January 2005, a Saturday, sits in the last column.
  EXPECT_EQ(lines[4].substr(0, 40), std::string(6 + 24, ' ') + " 1  " + std::string(6, ' '));
  EXPECT_EQ(lines[56].substr(0, 6), std::string(6, ' ')) << "the events title moves with the indent too";
}

TEST_P(CalendarReport, JulianCalendar) {
  Place london = CityPlace("London, England");
  london.settings.JulianCalendar = true;
  london.settings.DstNotAutomatic = true;
  const auto lines = Lines(reports::CalendarReport, api(), london, 998);
  ASSERT_EQ(lines.size(), 2u + 6 * 9 + 1) << "no events section, one empty line instead";
  EXPECT_EQ(lines[2].substr(0, 26), "January               0998");
  EXPECT_EQ(lines.back(), "");
  // 1 January 998 (Julian) was a Saturday, in the last week of 997 (52 weeks).
  EXPECT_EQ(lines[4].substr(0, 32), std::string(21, ' ') + "1   2  (52)");
  // The changeover year has no calendar report: 1752, or 1582 with Europe's rules.
  EXPECT_TRUE(Lines(reports::CalendarReport, api(), london, 1752).empty());
  EXPECT_FALSE(Lines(reports::CalendarReport, api(), london, 1582).empty());
  london.settings.DstCountry = 6;
  EXPECT_TRUE(Lines(reports::CalendarReport, api(), london, 1582).empty());
  EXPECT_FALSE(Lines(reports::CalendarReport, api(), london, 1752).empty());
}

ORBIT_BUILD_SUITE(LunarReport);

TEST_P(LunarReport, HeaderPhasesSeparatorsAndFooter) {
  const Place london = CityPlace("London, England");
  const auto lines = Lines(reports::LunarReport, api(), london, 2000);
  ASSERT_GE(lines.size(), 7u + 12 + 49 + 3);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(25, ' ') + "       Moon Phases: 2000 AD");
  EXPECT_EQ(lines[3], std::string(21, ' ') + "London, England at [51\u00B030'N], [000\u00B010'W]");
  EXPECT_EQ(lines[4], std::string(16, ' ') + "   Daylight Saving: Automatic; Time Zone: (+00.0)");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "") << "the first month's separator carries no dashes";
  // The phases' reference month, in the report's form.
  EXPECT_EQ(lines[8], "     New Moon: Thu  6 Jan 2000 at 06:13 pm");
  EXPECT_EQ(lines[9], "First Quarter: Fri 14 Jan 2000 at 01:34 pm");
  EXPECT_EQ(lines[10], "    Full Moon: Fri 21 Jan 2000 at 04:40 am");
  EXPECT_EQ(lines[11], " Last Quarter: Fri 28 Jan 2000 at 07:56 am");
  EXPECT_EQ(lines[12], std::string(42, '-'));
  EXPECT_EQ(lines[13], "     New Moon: Sat  5 Feb 2000 at 01:03 pm");
  const size_t n = lines.size();
  EXPECT_EQ(lines[n - 3], "");
  EXPECT_EQ(lines[n - 2], "");
  EXPECT_EQ(lines[n - 1], std::string(22, ' ') + "N.B. All times shown are in local time!");
  // Every listed phase is of 2000, months in order, each month opened by one separator.
  int phases = 0, separators = 0, month = 0;
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (size_t i = 7; i < n - 3; ++i) {
    if (lines[i].find(" at ") == std::string::npos) {
      ++separators;
      continue;
    }
    ++phases;
    EXPECT_NE(lines[i].find(" 2000 at "), std::string::npos) << lines[i];
    const std::string m = lines[i].substr(22, 3);
    const int index = static_cast<int>(std::find(kMonths, kMonths + 12, m) - kMonths) + 1;
    EXPECT_GE(index, month) << lines[i];
    month = index;
  }
  EXPECT_EQ(separators, 12);
  EXPECT_EQ(phases, 49);
}

TEST_P(LunarReport, TwentyFourHourClockIndentAndMonthFirst) {
  Place london = CityPlace("London, England");
  london.settings.Clock24Hour = true;
  london.settings.DateFormatMDY = true;
  const auto lines = Lines(reports::LunarReport, api(), london, 2000, {true, false});
  EXPECT_EQ(lines[2], std::string(28, ' ') + "       Moon Phases: 2000 AD");
  const std::string margin = "  " + std::string(20, ' ');
  EXPECT_EQ(lines[7], margin);
  EXPECT_EQ(lines[8], margin + "     New Moon: Thu Jan  6 2000 at 18:13");
  EXPECT_EQ(lines[12], margin + std::string(39, '-'));
}

TEST_P(LunarReport, EveryPhaseOfTheYearAndNothingElse) {
  // December 2005 ends with a new moon on the 31st; 2006 opens with a first quarter.
  const Place london = CityPlace("London, England");
  const auto lines = Lines(reports::LunarReport, api(), london, 2005);
  std::vector<std::string> phases;
  for (const auto& l : lines)
    if (l.find(" 2005 at ") != std::string::npos) phases.push_back(l);
  ASSERT_EQ(phases.size(), 50u);
  EXPECT_EQ(phases.front(), " Last Quarter: Mon  3 Jan 2005 at 05:45 pm");
  EXPECT_EQ(phases.back(), "     New Moon: Sat 31 Dec 2005 at 03:11 am");
}

TEST_P(LunarReport, JulianChangeoverYearEndsWithSeptember) {
  Place london = CityPlace("London, England");
  london.settings.JulianCalendar = true;
  london.settings.DstNotAutomatic = true;
  const auto lines = Lines(reports::LunarReport, api(), london, 1752);
  std::string last;
  for (const auto& l : lines)
    if (l.find(" at ") != std::string::npos) last = l;
  EXPECT_NE(last.find(" Sep 1752 at "), std::string::npos) << last;
  london.settings.DstCountry = 6;
  for (const auto& l : Lines(reports::LunarReport, api(), london, 1582))
    if (l.find(" at ") != std::string::npos) last = l;
  EXPECT_NE(last.find(" Oct 1582 at "), std::string::npos) << last;
}

ORBIT_BUILD_SUITE(RiseSetReport);

TEST_P(RiseSetReport, HeaderColumnsAndSeparator) {
  const Place london = CityPlace("London, England");
  const auto lines = RiseSetLines(api(), london, 3, 1998);
  ASSERT_EQ(lines.size(), 8u + 31 + 1 + 30 + 1);
  EXPECT_EQ(lines[2], std::string(15, ' ') + "London, England at [51\u00B030'N], [000\u00B010'W]");
  EXPECT_EQ(lines[3], std::string(11, ' ') + "   Daylight Saving: Automatic; Time Zone: (+00.0)");
  EXPECT_EQ(lines[4], std::string(26, ' ') + "March 1998, April 1998");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], " Date    Dawn   Sunrise/Transit/Set   Dusk      Moonrise/Transit/Set      Dark");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8].substr(0, 9), "Sun  1:  ");
  EXPECT_EQ(lines[38].substr(0, 9), "Tue 31:  ");
  EXPECT_EQ(lines[39], std::string(79, '-'));
  EXPECT_EQ(lines[40].substr(0, 9), "Wed  1:  ");
  EXPECT_EQ(lines.back(), "");
  // Every day line as wide as the header and the separator, the night's dark hours
  // right-aligned under "Dark": London's night of 1 March 1998, 9 h 22 min.
  for (size_t i = 8; i < lines.size() - 1; ++i) EXPECT_EQ(lines[i].size(), 79u) << lines[i];
  EXPECT_EQ(lines[8].substr(72), "   9:22");

  const auto wide = RiseSetLines(api(), london, 3, 1998, {true, true});
  EXPECT_EQ(wide[2], std::string(18, ' ') + "London, England at [51\u00B030'N], [000\u00B010'W]");
  EXPECT_EQ(wide[6], "   Date    AzR\u00B0 Sunrise/Transit/Set  AzS\u00B0     Moonrise/Transit/Set      Lum   Dark");
  EXPECT_EQ(wide[39], "  " + std::string(80, '-'));
  for (size_t i = 8; i < wide.size() - 1; ++i) {
    if (i != 39) {
      EXPECT_EQ(wide[i].size(), 82u) << wide[i];
    }
  }
  EXPECT_EQ(wide[8].substr(0, 11), "  Sun  1:  ");
  EXPECT_EQ(wide[8].substr(wide[8].size() - 8), "%   9:22");
}

TEST_P(RiseSetReport, DecemberRunsIntoJanuaryOfTheNextYear) {
  const Place london = CityPlace("London, England");
  const auto lines = RiseSetLines(api(), london, 12, 2005);
  ASSERT_EQ(lines.size(), 8u + 31 + 1 + 31 + 1);
  EXPECT_EQ(lines[4], std::string(3 + (68 - 27) / 2, ' ') + "December 2005, January 2006");
  EXPECT_EQ(lines[40].substr(0, 9), "Sun  1:  ") << "1 January 2006";
}

// A run of months under one header, as the command line writes a year: the same day lines
// as the two-month files, a separator between months, the span in the header.
TEST_P(RiseSetReport, AnyRunOfMonthsUnderOneHeader) {
  const Place adelaide = CityPlace("Adelaide");
  const auto year = RiseSetLines(api(), adelaide, 1, 2027, {}, 12);
  EXPECT_EQ(year[4], std::string(3 + (68 - 29) / 2, ' ') + "January 2027 to December 2027");
  std::vector<std::string> days, pairs;
  for (size_t i = 8; i < year.size(); ++i)
    if (year[i].size() == 79 && year[i][0] != '-') days.push_back(year[i]);
  for (int month = 1; month <= 11; month += 2) {
    const auto two = RiseSetLines(api(), adelaide, month, 2027);
    for (size_t i = 8; i < two.size(); ++i)
      if (two[i].size() == 79 && two[i][0] != '-') pairs.push_back(two[i]);
  }
  EXPECT_EQ(days.size(), 365u);
  EXPECT_EQ(days, pairs);
  EXPECT_EQ(std::count(year.begin(), year.end(), std::string(79, '-')), 11);

  const auto winter = RiseSetLines(api(), adelaide, 11, 2027, {}, 3);
  EXPECT_EQ(winter[4], std::string(3 + (68 - 29) / 2, ' ') + "November 2027 to January 2028");
  ASSERT_EQ(winter.size(), 8u + 30 + 1 + 31 + 1 + 31 + 1);
  EXPECT_EQ(RiseSetLines(api(), adelaide, 5, 2027, {}, 1)[4], std::string(3 + (68 - 8) / 2, ' ') + "May 2027");
}

TEST_P(RiseSetReport, PolarDayAndDaysWithoutMoonrise) {
  const Place tromso = CityPlace("Tromso");
  const auto lines = RiseSetLines(api(), tromso, 6, 2005);
  const auto lineOf = [](const std::vector<std::string>& all, const std::string& start) {
    const auto at = std::find_if(all.begin(), all.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    return at == all.end() ? std::string() : *at;
  };
  // 21 June: the Sun above the horizon all day, no dawn or dusk.
  EXPECT_EQ(lineOf(lines, "Tue 21:").substr(0, 44), "Tue 21:   N/A      Above Horizon      N/A   ");
  const auto wide = RiseSetLines(api(), tromso, 6, 2005, {false, true});
  EXPECT_EQ(lineOf(wide, "Tue 21:").substr(0, 40), "Tue 21:  N/A     Above Horizon     N/A  ");
  // 4 June holds two moonrises: the second stands on a line of its own under the Moon's
  // columns, no wider than the day's line.
  const auto fourth = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Sat  4:", 0) == 0; });
  ASSERT_NE(fourth, lines.end());
  ASSERT_NE(fourth + 1, lines.end());
  EXPECT_EQ(fourth->substr(44, 8), "R: 01:00");
  EXPECT_EQ(*(fourth + 1), std::string(44, ' ') + "R: 23:22");
  // Somewhere in two months the Moon skips a rising: "R: *****".
  const Place london = CityPlace("London, England");
  int skipped = 0;
  for (const auto& l : RiseSetLines(api(), london, 3, 1998)) skipped += l.find("R: *****") != std::string::npos;
  EXPECT_GE(skipped, 1);
}

TEST_P(RiseSetReport, JulianChangeoverEndsWithTheLastJulianDay) {
  Place london = CityPlace("London, England");
  london.settings.JulianCalendar = true;
  london.settings.DstNotAutomatic = true;
  const auto lines = RiseSetLines(api(), london, 8, 1752);
  ASSERT_EQ(lines.size(), 8u + 31 + 1 + 2 + 1);
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 9), "Wed  2:  ") << "2 September 1752 (Julian), a Wednesday";
  london.settings.DstCountry = 6;
  const auto europe = RiseSetLines(api(), london, 9, 1582);
  ASSERT_EQ(europe.size(), 8u + 30 + 1 + 4 + 1);
  EXPECT_EQ(europe[europe.size() - 2].substr(0, 9), "Thu  4:  ") << "4 October 1582, a Thursday";
}

// ---- The CLI and the golden files ---------------------------------------------------

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

struct CliRun {
  int status;
  std::string out, err;
};

CliRun RunCli(const orbit::Api& api, const std::vector<std::string>& args) {
  const cli::Environment env{.api = &api, .strings = resources::String, .configFolder = "", .now = {}};
  std::ostringstream out, err;
  const int status = cli::Run(args, env, out, err);
  return {status, out.str(), err.str()};
}

ORBIT_BUILD_SUITE(ReportCli);

TEST_P(ReportCli, PrintsTheGeneratorsLines) {
  Place adelaide = CityPlace("Adelaide");
  adelaide.settings.Clock24Hour = true;
  const CliRun lun = RunCli(api(), {"report", "lun", "2005", "--city", "Adelaide", "--clock24", "--indent"});
  ASSERT_EQ(lun.status, 0) << lun.err;
  EXPECT_EQ(SplitLines(lun.out), Lines(reports::LunarReport, api(), adelaide, 2005, {true, false}));
  const CliRun table = RunCli(api(), {"report", "riseset", "2005", "--month", "3", "--city", "Adelaide", "--clock24",
                                      "--azimuths"});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(SplitLines(table.out), RiseSetLines(api(), adelaide, 3, 2005, {false, true}));
  // London by default.
  const CliRun cal = RunCli(api(), {"report", "cal", "1998"});
  ASSERT_EQ(cal.status, 0) << cal.err;
  EXPECT_EQ(SplitLines(cal.out), Lines(reports::CalendarReport, api(), CityPlace("London, England"), 1998));
  // Coordinates: the place "Lat/Lon", no daylight-saving rules unless asked.
  const CliRun place = RunCli(api(), {"report", "riseset", "2025", "--lat", "-33.9", "--lon", "18.4", "--tz", "2"});
  ASSERT_EQ(place.status, 0) << place.err;
  EXPECT_EQ(SplitLines(place.out)[2], std::string(19, ' ') + "Lat/Lon at [33\u00B054'S], [018\u00B024'E]");
  EXPECT_EQ(SplitLines(place.out)[3], std::string(11, ' ') + "   Daylight Saving: Automatic; Time Zone: (+02.0)");
  // The Julian changeover year prints no calendar report.
  const CliRun empty = RunCli(api(), {"report", "cal", "1752", "--julian"});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
}

TEST_P(ReportCli, BadArguments) {
  const std::vector<std::vector<std::string>> cases = {
      {"report"},
      {"report", "cal"},
      {"report", "moon", "2005"},
      {"report", "cal", "1500"},
      {"report", "cal", "2154"},
      {"report", "cal", "1753", "--julian"},
      {"report", "cal", "1583", "--julian", "--country", "6"},
      {"report", "riseset", "1752", "--julian", "--month", "9"},
      {"report", "riseset", "1582", "--julian", "--country", "6", "--month", "10"},
      {"report", "riseset", "2005", "--month", "13"},
      {"report", "lun", "2005", "--lat", "51"},
      {"report", "lun", "2005", "--city", "London, England", "--lat", "51", "--lon", "0"},
      {"report", "riseset", "2005", "--twilight", "dusk"},
      {"report", "lun", "2005", "--bogus"},
  };
  for (const auto& args : cases) {
    const CliRun o = RunCli(api(), args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(o.status, 2) << shown;
    EXPECT_EQ(o.out, "") << shown;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

// One golden directory: the CLI's place and settings options, the year, the rise/set
// table's month and the report options.
struct Golden {
  const char* directory;
  std::vector<std::string> options;  // everything but the report kind and the year
  int year;
  int month;
};

const std::vector<Golden>& GoldenCases() {
  static const std::vector<Golden> cases = {
      {"london-1998", {"--city", "London, England"}, 1998, 3},
      {"london-2005-indent-azimuths-clock24", {"--city", "London, England", "--indent", "--azimuths", "--clock24"}, 2005,
       12},
      {"london-2005-sunday-mdy-astronomical", {"--city", "London, England", "--sunday", "--mdy", "--twilight",
                                               "astronomical"}, 2005, 10},
      {"adelaide-1998-azimuths-mdy-clock24", {"--city", "Adelaide", "--azimuths", "--mdy", "--clock24"}, 1998, 10},
      {"adelaide-2005-indent-sunday-nautical-approx", {"--city", "Adelaide", "--indent", "--sunday", "--twilight",
                                                       "nautical", "--approx"}, 2005, 3},
      {"tromso-2005-polar-day", {"--city", "Tromso"}, 2005, 6},
      {"julian-0998", {"--city", "London, England", "--julian"}, 998, 1},
      {"julian-1752-changeover", {"--city", "London, England", "--julian"}, 1752, 8},
      {"julian-1582-europe", {"--city", "Tromso", "--julian"}, 1582, 9},
  };
  return cases;
}

// The command line of one golden report (kind "cal", "lun" or "riseset") and its file's name.
std::vector<std::string> GoldenArgs(const Golden& g, const std::string& kind) {
  std::vector<std::string> args = {"report", kind, std::to_string(g.year)};
  args.insert(args.end(), g.options.begin(), g.options.end());
  if (kind == "riseset") args.insert(args.end(), {"--month", std::to_string(g.month)});
  return args;
}
std::string GoldenName(const Golden& g, const std::string& kind) {
  return kind == "cal"   ? reports::CalendarReportName(g.year)
         : kind == "lun" ? reports::LunarReportName(g.year)
                         : reports::RiseSetReportName(g.month, g.year);
}

std::string ReadFile(const std::filesystem::path& path, bool* found) {
  std::ifstream in(path, std::ios::binary);
  *found = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where two file texts differ, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const auto split = [](const std::string& t) {
    std::vector<std::string> lines;
    std::istringstream in(t);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  };
  const auto a = split(expected), b = split(actual);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) return "line " + std::to_string(i + 1) + ":\n  golden: " + x + "\n  now:    " + y;
  }
  return "same lines";
}

ORBIT_BUILD_SUITE(GoldenReports);

TEST_P(GoldenReports, MatchTheCommittedFiles) {
  const bool update = std::getenv("SORVANTA_UPDATE_REPORTS") != nullptr && !IsSoftware();
  const std::filesystem::path root = std::filesystem::path(SORVANTA_TEST_DATA) / "reports";
  int compared = 0;
  for (const Golden& g : GoldenCases()) {
    for (const char* kind : {"cal", "lun", "riseset"}) {
      const std::vector<std::string> args = GoldenArgs(g, kind);
      const CliRun run = RunCli(api(), args);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::string name = GoldenName(g, kind);
      const std::filesystem::path path = root / g.directory / name;
      const std::vector<std::string> lines = SplitLines(run.out);
      if (lines.empty()) {  // the Julian changeover year's calendar: no file
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
        continue;
      }
      const std::string bytes = reports::FileBytes(lines);
      if (update) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        continue;
      }
      bool found = false;
      const std::string golden = ReadFile(path, &found);
      ASSERT_TRUE(found) << path << " is missing (SORVANTA_UPDATE_REPORTS=1 writes it)";
      EXPECT_TRUE(golden == bytes) << path << "\n" << FirstDifference(golden, bytes);
      ++compared;
    }
  }
  if (!update) {
    EXPECT_EQ(compared, 25);
  }
}

// Whether the bytes are UTF-8, by the C library's converter (a judge apart from ours).
bool ValidUtf8(const std::string& bytes) {
  const iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = bytes;
  std::string out(in.size() * 4 + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  size_t fromLeft = in.size(), toLeft = out.size();
  const bool ok = iconv(cd, &from, &fromLeft, &to, &toLeft) != static_cast<size_t>(-1) && fromLeft == 0;
  iconv_close(cd);
  return ok;
}

// The file that -o writes is the golden file byte for byte; with --utf8 it is valid
// UTF-8 with LF and the same lines as standard output shows.
TEST_P(GoldenReports, TheFileOptionWritesTheGoldenBytesAndUtf8TheSameLines) {
  const std::filesystem::path root = std::filesystem::path(SORVANTA_TEST_DATA) / "reports";
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("report_files_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  int compared = 0;
  for (const Golden& g : GoldenCases()) {
    for (const char* kind : {"cal", "lun", "riseset"}) {
      SCOPED_TRACE(std::string(g.directory) + " " + kind);
      const std::vector<std::string> args = GoldenArgs(g, kind);
      const CliRun shown = RunCli(api(), args);
      ASSERT_EQ(shown.status, 0) << shown.err;
      if (shown.out.empty()) continue;  // no report, no golden file
      const std::string name = GoldenName(g, kind);
      std::vector<std::string> toFile = args, toUtf8 = args;
      toFile.insert(toFile.end(), {"-o", (dir / "default.txt").string()});
      toUtf8.insert(toUtf8.end(), {"--utf8", "-o", (dir / "utf8.txt").string()});
      for (const auto* run : {&toFile, &toUtf8}) {
        const CliRun written = RunCli(api(), *run);
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, "") << "the file instead of standard output";
      }
      bool found = false;
      const std::string golden = ReadFile(root / g.directory / name, &found);
      ASSERT_TRUE(found);
      const std::string file = ReadFile(dir / "default.txt", &found), utf8 = ReadFile(dir / "utf8.txt", &found);
      EXPECT_TRUE(file == golden) << FirstDifference(golden, file);
      EXPECT_TRUE(ValidUtf8(utf8));
      EXPECT_EQ(utf8.find('\r'), std::string::npos);
      EXPECT_EQ(SplitLines(utf8), SplitLines(shown.out));
      ++compared;
    }
  }
  std::filesystem::remove_all(dir);
  EXPECT_EQ(compared, 25);
}

}  // namespace

namespace {

// A Sun set past midnight is the next morning's: "+" in the gap after it (and after its
// dusk), the columns unmoved. Reykjavik's clock runs 1.5 hours ahead of its longitude.
TEST_P(RiseSetReport, ASetPastMidnightIsMarkedAsTheNextMorning) {
  const Place reykjavik = CityPlace("Reykjavik");
  const auto lines = RiseSetLines(api(), reykjavik, 6, 2024);
  ASSERT_GT(lines.size(), 8u + 15);
  const std::string& june14 = lines[8 + 13];
  const std::string& june15 = lines[8 + 14];
  EXPECT_EQ(june14.substr(0, 38), "Fri 14:   N/A   02:58  13:28  23:59   ") << june14;
  EXPECT_EQ(june15.substr(0, 38), "Sat 15:   N/A   02:57  13:28  00:00+  ") << june15;
  EXPECT_EQ(june15.size(), june14.size()) << "the mark takes the gap, not a column";
}

}  // namespace
