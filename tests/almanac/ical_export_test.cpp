// The iCalendar text rules: escaped values and lines folded at 75 octets, and the
// holidays the export takes from the table. The whole export is run through the command
// line's tests.

#include "almanac/ical_export.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "support/orbit_builds.h"

namespace {

TEST(IcalExport, EscapeAndFold) {
  EXPECT_EQ(almanac::IcalEscape("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
  const std::string line = "LOCATION:" + std::string(70, 'x') + "\u00F6\u00F6";  // 79 chars, 81 octets
  const std::string folded = almanac::IcalFold(line);
  EXPECT_EQ(folded, "LOCATION:" + std::string(66, 'x') + "\r\n " + std::string(4, 'x') + "\u00F6\u00F6\r\n")
      << "no UTF-8 character split at the fold";
  EXPECT_EQ(almanac::IcalFold(std::string(75, 'y')), std::string(75, 'y') + "\r\n");
  // A damaged name's run of stray continuation octets is no character to keep whole.
  const std::string stray = almanac::IcalFold("x" + std::string(90, '\x80'));
  for (size_t at = 0, end; (end = stray.find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 75u) << "a physical line of " << end - at << " octets";
}

ORBIT_BUILD_SUITE(IcalHolidays);

// A U.S.A. year with both federal days off a weekend: Juneteenth on Saturday 19 June 2027
// is kept on Friday 18, Independence Day on Sunday 4 July on Monday 5.
TEST_P(IcalHolidays, TheUsaYearHoldsTheObservedDays) {
  almanac::IcalPlace place;
  place.name = "New York";
  place.latitudeDeg = 40.7;
  place.longitudeWestDeg = 74.0;
  place.timeZoneHours = -5;
  place.dstCountry = 5;
  almanac::IcalContent content;
  content.phases = content.seasons = content.dst = content.feasts = false;
  const std::string text = almanac::IcalCalendar(api(), 2027, 2027, place, content, {2027, 1, 1, 0, 0, 0});
  // "date summary" of each all-day holiday.
  std::set<std::string> holidays;
  std::istringstream in(text);
  std::string date;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("DTSTART;VALUE=DATE:", 0) == 0) date = line.substr(19);
    if (line.rfind("SUMMARY:", 0) == 0) holidays.insert(date + " " + line.substr(8));
  }
  for (const char* expected :
       {"20270619 Juneteenth National Independence Day", "20270618 Juneteenth National Independence Day (observed)",
        "20270704 Independence Day", "20270705 Independence Day (observed)", "20271224 Christmas Day (observed)",
        "20271231 New Year's Day (observed)"})
    EXPECT_EQ(holidays.count(expected), 1u) << expected;
  EXPECT_EQ(holidays.size(), 15u) << "the eleven federal holidays and four observed days, 2028's New Year's "
                                     "Day (a Saturday) among them";
}

}  // namespace
