// The iCalendar text rules: escaped values and lines folded at 75 octets, the holidays
// the export takes from the table and the nights' darkness. The whole export is run
// through the command line's tests.

#include "almanac/ical_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "almanac/dark_hours.h"
#include "calendar/date_arithmetic.h"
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

// The nights' darkness as events from dusk to dawn in UT, the moonless parts on the
// place's summer clock: Tromsø's first dark night of the autumn, 17 September 2026 (the
// reference's dusk and dawn 1375.0 and 1463.3 minutes of CET, 21:55 and 23:23 UT), and
// none of its white nights.
TEST_P(IcalHolidays, DarkNightsFromDuskToDawn) {
  almanac::IcalPlace place;
  place.name = "Tromsø";
  place.latitudeDeg = 69.65;
  place.longitudeWestDeg = -18.96;
  place.timeZoneHours = 1;
  place.dstCountry = 6;
  almanac::IcalContent content{false, false, false, false, false, false, false, false, true};
  const std::string text = almanac::IcalCalendar(api(), 2026, 2026, place, content, {2027, 1, 1, 0, 0, 0});
  // Each event's UID, start, end and description on one line.
  std::vector<std::string> events;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("UID:", 0) == 0) events.push_back(line.substr(4, 14));
    else if (!events.empty() && (line.rfind("DT", 0) == 0 || line.rfind("DESCRIPTION:", 0) == 0) &&
             line.rfind("DTSTAMP", 0) != 0)
      events.back() += "|" + line;
  }
  EXPECT_NE(std::find(events.begin(), events.end(),
                      "dark-20260917-|DTSTART:20260917T215500Z|DTEND:20260917T232300Z|"
                      "DESCRIPTION:Moonless: 23:55-01:23\\; the Moon 41% lit"),
            events.end());
  // One event for each night with darkness, none in the white nights.
  int nights = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= calendar::DaysInMonth(month, 2026, {}); ++day)
      nights += almanac::DarkNightOf(api(), day, month, 2026, {69.65, -18.96, 1}).darkness !=
                almanac::Darkness::NoDarkness;
  EXPECT_EQ(events.size(), static_cast<size_t>(nights));
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.substr(9, 2) == "06"; }), 0);
  EXPECT_GT(nights, 150);
}

}  // namespace
