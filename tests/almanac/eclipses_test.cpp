// The year's eclipses at a place as the almanac layer lists them: the year taken on the
// place's clock, the order, the clock's daylight saving, and the export's events.

#include "almanac/eclipses.h"

#include <gtest/gtest.h>

#include <string>

#include "almanac/ical_export.h"
#include "support/orbit_builds.h"

namespace {

const orbit::Api& Fp() { return test::FpApi(); }

const orbit::Place kLondon{51.5, 0.12, 0};
const orbit::Place kTokyo{35.68, -139.69, 9};
const orbit::DstRules kBritish{0, false, 0};
const orbit::DstRules kNone{8, false, 2};

// The total lunar eclipse of 31 December 2028 (greatest 16:52 UT) is already 1 January
// 2029 on Tokyo's clock: it belongs to the year the place's clock shows.
TEST(EclipsesOfYear, TheYearIsThePlacesClocks) {
  const auto london2028 = almanac::EclipsesOfYear(Fp(), 2028, kLondon, kBritish);
  ASSERT_FALSE(london2028.empty());
  const almanac::Eclipse& last = london2028.back();
  EXPECT_EQ(almanac::EclipseTitle(last), "Total Lunar Eclipse");
  EXPECT_EQ(last.greatest.month * 100 + last.greatest.day, 1231);
  const auto tokyo2028 = almanac::EclipsesOfYear(Fp(), 2028, kTokyo, kNone);
  const auto tokyo2029 = almanac::EclipsesOfYear(Fp(), 2029, kTokyo, kNone);
  EXPECT_EQ(tokyo2028.size() + 1, london2028.size());
  ASSERT_FALSE(tokyo2029.empty());
  EXPECT_EQ(tokyo2029.front().greatest.year, 2029);
  EXPECT_EQ(tokyo2029.front().greatest.hour, 1);
  EXPECT_DOUBLE_EQ(tokyo2029.front().greatestJd, last.greatestJd);
  // In time order, each eclipse's contacts too, and every year has two to seven.
  for (int year = 1583; year <= 2153; year += 19) {
    const auto list = almanac::EclipsesOfYear(Fp(), year, kLondon, kBritish);
    EXPECT_GE(list.size(), 2u) << year;
    EXPECT_LE(list.size(), 7u) << year;
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].greatestJd, list[i].greatestJd) << year;
    for (const auto& e : list)
      for (size_t i = 1; i < e.contacts.size(); ++i) EXPECT_LE(e.contacts[i - 1].jdUt, e.contacts[i].jdUt) << year;
  }
}

// London's clock is on summer time in August: the partial solar eclipse of 12 August 2026
// begins at 18:17 BST, 17:17 UT; the part seen ends where the Sun sets.
TEST(EclipsesOfYear, ContactsOnThePlacesClock) {
  const auto list = almanac::EclipsesOfYear(Fp(), 2026, kLondon, kBritish);
  ASSERT_EQ(list.size(), 4u);
  const almanac::Eclipse& sun = list[2];
  EXPECT_EQ(almanac::EclipseTitle(sun), "Partial Solar Eclipse") << "the local kind, not the global total";
  EXPECT_EQ(almanac::EclipseKindWord(true, sun.kind), std::string("total"));
  ASSERT_EQ(sun.contacts.size(), 3u);
  EXPECT_EQ(sun.contacts[0].name, "C1");
  EXPECT_EQ(sun.contacts[0].clock.hour * 60 + sun.contacts[0].clock.minute, 18 * 60 + 17);
  const auto utc = almanac::EclipsesOfYear(Fp(), 2026, kLondon, kNone)[2];
  EXPECT_EQ(utc.contacts[0].clock.hour * 60 + utc.contacts[0].clock.minute, 17 * 60 + 17);
  EXPECT_EQ(almanac::VisibleText(sun), "visible 18:17-20:06");
  // The windows' way, from the program's Location and settings, gives the same.
  almanac::Location location;
  location.Latitude = kLondon.latitude;
  location.Longitude = kLondon.longitudeWest;
  location.TimeZoneHours = 0;
  calendar::Settings settings;
  settings.DstCountry = 0;
  settings.DstMode = 0;
  settings.DstNotAutomatic = false;
  const auto windows = almanac::EclipsesOfYear(Fp(), 2026, location, settings);
  ASSERT_EQ(windows.size(), list.size());
  EXPECT_EQ(almanac::ContactsText(windows[2]), almanac::ContactsText(sun));
  EXPECT_EQ(almanac::VisibleText(list[1]), "not visible") << "the total lunar eclipse of 3 March, by day";
}

TEST(EclipsesOfYear, ExportedFromFirstToLastContactOnlyWhenAsked) {
  almanac::IcalContent content;
  std::string bad;
  EXPECT_FALSE(content.eclipses) << "not in the default export";
  ASSERT_TRUE(almanac::ParseIcalContent("phases,eclipses", &content, &bad));
  EXPECT_TRUE(content.eclipses);
  EXPECT_FALSE(content.holidays);
  almanac::IcalPlace place;
  place.name = "London";
  place.longitudeWestDeg = 0.12;
  content.phases = false;
  const std::string text = almanac::IcalCalendar(Fp(), 2026, 2026, place, content, {2026, 1, 1, 0, 0, 0});
  size_t events = 0;
  for (size_t at = 0; (at = text.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) ++events;
  EXPECT_EQ(events, 4u);
  EXPECT_NE(text.find("DTSTART:20260812T171700Z\r\nDTEND:20260812T190600Z\r\n"), std::string::npos);
  EXPECT_NE(text.find("SUMMARY:Partial Solar Eclipse\\, visible 18:17-20:06\r\n"), std::string::npos);
  EXPECT_NE(text.find("CATEGORIES:Eclipse\r\n"), std::string::npos);
}

}  // namespace

namespace {

// Hybrid eclipses are the reference's totals that turn annular toward an end of the path,
// some for only seconds (3 November 2013); the reference itself does not name them.
TEST(EclipsesOfYear, HybridsAmongTheTotals) {
  struct Row {
    int year, month, day;
    const char* kind;
  };
  const Row rows[] = {{2005, 4, 8, "hybrid"},  {2013, 11, 3, "hybrid"}, {2023, 4, 20, "hybrid"},
                      {2031, 11, 14, "hybrid"}, {2017, 8, 21, "total"},  {2024, 4, 8, "total"},
                      {2026, 8, 12, "total"},  {2023, 10, 14, "annular"}, {2027, 8, 2, "total"}};
  for (const Row& row : rows) {
    const orbit::Place utc{0, 0, 0};
    std::string found = "none";
    for (const auto& e : almanac::EclipsesOfYear(Fp(), row.year, utc, kNone))
      if (e.solar && e.greatest.month == row.month && e.greatest.day == row.day) found = almanac::EclipseKindWord(true, e.kind);
    EXPECT_EQ(found, row.kind) << row.year << "-" << row.month << "-" << row.day;
  }
}

}  // namespace
