// The eclipses as the windows show them: as events of their days among the holiday table's,
// the Eclipses window's lines and drawings, the next eclipse of Astronomical Data, and the
// eclipse of a moon phase.

#include "almanac/eclipse_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar/date_arithmetic.h"
#include "calendar/events.h"
#include "support/orbit_builds.h"
#include "support/places.h"

namespace {

const orbit::Api& Fp() { return test::FpApi(); }

using test::PlaceAt;

// London sees neither 3 March 2026's total lunar eclipse (the Moon is down) nor any of
// the total solar eclipse of 12 August but its partial phase before sunset; Tokyo sees the
// lunar eclipse; Reykjavik sees the Sun totally eclipsed.
const almanac::Location kLondon = PlaceAt(51.5, 0.17, 0);
const almanac::Location kTokyo = PlaceAt(35.68, -139.69, 9);
const almanac::Location kReykjavik = PlaceAt(64.15, 21.95, 0);

calendar::Settings Rules(int country, int dstMode) {
  calendar::Settings s;
  s.DstCountry = static_cast<int16_t>(country);
  s.DstMode = static_cast<int16_t>(dstMode);
  return s;
}

std::vector<std::string> Texts(const std::vector<calendar::DatedEvent>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e.text + " | " + calendar::KindWord(e.kind));
  return out;
}

calendar::EventContext Context(const calendar::Settings& s, const almanac::Location& at) {
  return {&s, at.Latitude, at.TimeZoneHours, &Fp(), nullptr};
}

// The day's text: the part seen on the place's clock, a time of the day before or after
// marked, or "not visible".
TEST(EclipseDayText, ThePartSeenOnThePlacesClock) {
  struct Row {
    const char* note;
    almanac::Location at;
    int country, dstMode, year, day, month;
    bool clock24;
    const char* text;
  };
  const Row rows[] = {
      {"Tokyo sees the total lunar eclipse from moonrise", kTokyo, 8, 2, 2026, 3, 3, false,
       "Total Lunar Eclipse, visible 5:44 pm-11:24 pm"},
      {"the same on the 24-hour clock", kTokyo, 8, 2, 2026, 3, 3, true, "Total Lunar Eclipse, visible 17:44-23:24"},
      {"Sydney's summer clock: the end after midnight", PlaceAt(-33.87, -151.2, 10), 9, 0, 2026, 3, 3, true,
       "Total Lunar Eclipse, visible from 19:44 to 01:24 (+1)"},
      {"Tokyo's New Year: the start the evening before", kTokyo, 8, 2, 2029, 1, 1, true,
       "Total Lunar Eclipse, visible from 23:04 (-1) to 04:40"},
      {"London has the Moon down", kLondon, 0, 0, 2026, 3, 3, true, "Total Lunar Eclipse, not visible"},
      {"London sees the Sun set partly eclipsed, on summer time", kLondon, 0, 0, 2026, 12, 8, true,
       "Partial Solar Eclipse, visible 18:17-20:06"},
      {"Reykjavik has it total", kReykjavik, 8, 2, 2026, 12, 8, true, "Total Solar Eclipse, visible 16:47-18:47"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    calendar::Settings s = Rules(row.country, row.dstMode);
    s.Clock24Hour = row.clock24;
    const auto& list = almanac::ShownEclipsesOfYear(Fp(), row.year, row.at, s);
    const almanac::ShownEclipse* e = almanac::EclipseOn(list, row.day, row.month, row.year);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(almanac::EclipseDayText(e->eclipse, row.clock24), row.text);
    EXPECT_EQ(almanac::EclipseOn(list, row.day + 1, row.month, row.year), nullptr);
  }
}

// An eclipse is one of its day's events, after the days off and before the rest; the
// headline names the first and counts the others.
TEST(EventsOfDay, TheEclipseAfterTheDaysOff) {
  // England's rules at Tokyo's place and clock: New Year's Day 2029 (a day off) holds the
  // total lunar eclipse that began the evening before.
  calendar::Settings s = Rules(0, 2);
  s.Clock24Hour = true;
  const auto events = almanac::EventsOfDay(1, 1, 2029, Context(s, kTokyo), kTokyo);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(Texts(events)[0], "New Year's Day | bank holiday");
  EXPECT_EQ(Texts(events)[1], "Total Lunar Eclipse, visible from 23:04 (-1) to 04:40 | eclipse");
  EXPECT_EQ(events[1].weekday, 0) << "a Monday";
  EXPECT_EQ(events.size(), calendar::DayEvents(1, 1, 2029, Context(s, kTokyo)).size() + 1);

  // A fixed list: the eclipse goes between the day off and the season, and not on another date.
  using calendar::EventKind;
  std::vector<calendar::DatedEvent> day = {{1, 3, 0, EventKind::Season, "Earlier", "Earlier"},
                                           {3, 3, 1, EventKind::PublicHoliday, "Off", "Off"},
                                           {3, 3, 1, EventKind::BankHoliday, "Off too", "Off too"},
                                           {3, 3, 1, EventKind::Season, "Season", "Season"},
                                           {4, 3, 2, EventKind::PublicHoliday, "Later", "Later"}};
  almanac::InsertAfterDaysOff(day, {3, 3, 1, EventKind::Eclipse, "Eclipse", "Eclipse"});
  std::vector<std::string> names;
  for (const auto& e : day) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Earlier", "Off", "Off too", "Eclipse", "Season", "Later"}));

  // London's 3 March 2026: nothing of the table, the eclipse alone, as headline and held line.
  const calendar::Settings london = Rules(0, 0);
  EXPECT_EQ(almanac::DayHeadlineAt(3, 3, 2026, Context(london, kLondon), kLondon), "Total Lunar Eclipse, not visible");
  EXPECT_EQ(almanac::AllEventsLineAt(3, 3, 2026, Context(london, kLondon), kLondon),
            "Total Lunar Eclipse, not visible");
  EXPECT_EQ(almanac::DayHeadlineAt(4, 3, 2026, Context(london, kLondon), kLondon),
            calendar::DayHeadline(4, 3, 2026, Context(london, kLondon)))
      << "a day without one is the table's";
  // Without the ephemeris there are no eclipses.
  const calendar::EventContext noApi{&london, kLondon.Latitude, kLondon.TimeZoneHours, nullptr, nullptr};
  EXPECT_TRUE(almanac::EventsOfDay(3, 3, 2026, noApi, kLondon).empty());
}

// The events list of a year takes its eclipses in date order, after the date's holidays.
TEST(AddEclipses, InDateOrderAfterTheHolidays) {
  calendar::Settings s = Rules(0, 2);
  s.Clock24Hour = true;
  auto list = almanac::BuildEventsList(2029, s, {kTokyo.Latitude, kTokyo.TimeZoneHours}, &Fp());
  const size_t before = list.size();
  const auto& eclipses = almanac::ShownEclipsesOfYear(Fp(), 2029, kTokyo, s);
  almanac::AddEclipses(list, eclipses, true);
  ASSERT_EQ(list.size(), before + eclipses.size());
  EXPECT_EQ(list[0].name, "New Year's Day");
  EXPECT_EQ(list[1].name, "Total Lunar Eclipse");
  EXPECT_EQ(list[1].text, "Total Lunar Eclipse, visible from 23:04 (-1) to 04:40");
  EXPECT_FALSE(list[1].holiday);
  for (size_t i = 1; i < list.size(); ++i)
    EXPECT_LE(list[i - 1].month * 100 + list[i - 1].day, list[i].month * 100 + list[i].day) << list[i].name;
}

// The Eclipses window's four lines at a place that sees an eclipse and one that does not.
TEST(EclipseWindowLines, CircumstancesAtThePlace) {
  calendar::Settings iceland = Rules(8, 2);
  iceland.Clock24Hour = true;
  const auto& reykjavik = almanac::ShownEclipsesOfYear(Fp(), 2026, kReykjavik, iceland);
  const almanac::ShownEclipse* total = almanac::EclipseOn(reykjavik, 12, 8, 2026);
  ASSERT_NE(total, nullptr);
  const almanac::EclipseLines sun = almanac::EclipseWindowLines(*total, iceland);
  EXPECT_EQ(sun.title, "Total Solar Eclipse, Wednesday 12 August");
  EXPECT_EQ(sun.greatest.substr(0, 40), "Greatest here 17:49, magnitude 1.002, 10");
  EXPECT_EQ(sun.contacts, "C1 16:47, C2 17:48, max 17:49, C3 17:49, C4 18:47");
  EXPECT_EQ(sun.visibility, "Visible 16:47-18:47, the Sun 25\u00B0 high at greatest");

  const calendar::Settings british = Rules(0, 0);  // 12-hour clock
  const auto& london = almanac::ShownEclipsesOfYear(Fp(), 2026, kLondon, british);
  ASSERT_EQ(london.size(), 4u);
  const almanac::EclipseLines annular = almanac::EclipseWindowLines(london[0], british);
  EXPECT_EQ(annular.title, "Annular Solar Eclipse, Tuesday 17 February");
  EXPECT_EQ(annular.greatest, "Greatest 12:12 pm (annular on the Earth), none here");
  EXPECT_EQ(annular.contacts, "");
  EXPECT_EQ(annular.visibility, "Not visible from here");
  const almanac::EclipseLines moon = almanac::EclipseWindowLines(london[1], british);
  EXPECT_EQ(moon.title, "Total Lunar Eclipse, Tuesday 3 March");
  EXPECT_EQ(moon.greatest, "Greatest 11:34 am, umbral magnitude 1.156, penumbral 2.189");
  EXPECT_EQ(moon.contacts, "P1 8:44 am, U1 9:50 am, U2 11:04 am, max 11:34 am, U3 12:04 pm, U4 1:18 pm, P4 2:24 pm");
  EXPECT_EQ(moon.visibility, "Not visible: the Moon is below the horizon");
  calendar::Settings mdy = british;
  mdy.DateFormatMDY = true;
  EXPECT_EQ(almanac::EclipseWindowLines(london[1], mdy).title, "Total Lunar Eclipse, Tuesday March 3");
  EXPECT_EQ(almanac::EclipsesTitle(2026, "+00.0"), "Eclipses: 2026 AD (+00.0)");
  EXPECT_EQ(almanac::EclipseReading(london[0], british),
            "Annular Solar Eclipse, Tuesday 17 February (drawing of the Moon on the Sun's disc). Greatest 12:12 pm "
            "(annular on the Earth), none here. Not visible from here.");
}

// The drawings agree with the library's contacts and magnitudes.
TEST(EclipsePictureOf, SizesFromTheContactsAndMagnitudes) {
  const calendar::Settings british = Rules(0, 0);
  const auto& london = almanac::ShownEclipsesOfYear(Fp(), 2026, kLondon, british);
  ASSERT_EQ(london.size(), 4u);
  for (const int i : {1, 3}) {  // the total and the partial lunar eclipse
    SCOPED_TRACE(i);
    const almanac::Eclipse& e = london[i].eclipse;
    const almanac::EclipsePicture p = almanac::EclipsePictureOf(Fp(), e, kLondon);
    ASSERT_EQ(p.moons.size(), 3u);
    const almanac::SkyDisc& m = p.moons[1];
    EXPECT_NEAR(m.radius, 0.26, 0.02) << "the Moon's radius, degrees";
    EXPECT_NEAR(p.umbra, 0.7, 0.05);
    EXPECT_NEAR(p.penumbra, 1.23, 0.06);
    // Tangent to the umbra at U1 and U4; at greatest the magnitude's share inside it.
    for (const int k : {0, 2}) EXPECT_NEAR(std::hypot(p.moons[k].x, p.moons[k].y), p.umbra + m.radius, 1e-6);
    EXPECT_NEAR((p.umbra + m.radius - std::hypot(m.x, m.y)) / (2 * m.radius), e.magnitude, 1e-6);
    EXPECT_GT(p.moons[0].x, p.moons[2].x) << "from the west (right) to the east";
  }
  const almanac::EclipsePicture none = almanac::EclipsePictureOf(Fp(), london[0].eclipse, kLondon);
  ASSERT_EQ(none.moons.size(), 1u);
  EXPECT_GT(std::hypot(none.moons[0].x, none.moons[0].y), none.sun + none.moons[0].radius) << "beside the Sun";
  const almanac::EclipsePicture partial = almanac::EclipsePictureOf(Fp(), london[2].eclipse, kLondon);
  const almanac::SkyDisc& m = partial.moons[0];
  EXPECT_NEAR((partial.sun + m.radius - std::hypot(m.x, m.y)) / (2 * partial.sun), 0.925, 0.001);
}

// The next eclipse: the first not over at the instant, one in progress included.
TEST(NextEclipseLine, TheFirstNotOver) {
  calendar::Settings tokyo = Rules(8, 2);
  tokyo.Clock24Hour = true;
  const auto at = [&](int day, int month, int year, int hour, int minute) {
    return almanac::NextEclipseLine(Fp(), tokyo, kTokyo, {day, month, year, hour, minute, 0, true});
  };
  EXPECT_EQ(at(18, 2, 2026, 12, 0), "Next Eclipse: Total Lunar Eclipse, 3 March 2026, visible 17:44-23:24");
  EXPECT_EQ(at(3, 3, 2026, 20, 0), "Next Eclipse: Total Lunar Eclipse, 3 March 2026, visible 17:44-23:24")
      << "in progress";
  EXPECT_EQ(at(3, 3, 2026, 23, 30), "Next Eclipse: Partial Solar Eclipse, 13 August 2026, not visible")
      << "partial at Tokyo, with the Sun below the horizon";
  EXPECT_EQ(at(20, 12, 2028, 12, 0).substr(0, 51), "Next Eclipse: Total Lunar Eclipse, 1 January 2029, ")
      << "into the next year";
  EXPECT_EQ(at(31, 12, 2153, 12, 0), "Next Eclipse: none before 2154");
  EXPECT_EQ(at(1, 6, 1500, 12, 0), "Next Eclipse: not computed before 1583");
}

// The eclipse of a phase: a solar one at a new moon, a lunar one at a full moon.
TEST(EclipseAtPhase, NewAndFullMoons) {
  const calendar::Settings british = Rules(0, 0);
  const auto& london = almanac::ShownEclipsesOfYear(Fp(), 2026, kLondon, british);
  const almanac::ShownEclipse* full = almanac::EclipseAtPhase(london, 2, 3, 3, 2026);
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(full->eclipse.solar);
  EXPECT_EQ(almanac::EclipseAtPhase(london, 2, 4, 3, 2026), full) << "the day beside it";
  EXPECT_EQ(almanac::EclipseAtPhase(london, 0, 3, 3, 2026), nullptr) << "a new moon has no lunar eclipse";
  EXPECT_EQ(almanac::EclipseAtPhase(london, 1, 3, 3, 2026), nullptr) << "a quarter has none";
  EXPECT_EQ(almanac::EclipseAtPhase(london, 2, 6, 3, 2026), nullptr);
  ASSERT_NE(almanac::EclipseAtPhase(london, 0, 12, 8, 2026), nullptr);
  EXPECT_TRUE(almanac::EclipseAtPhase(london, 0, 12, 8, 2026)->eclipse.solar);
}

// With the Julian calendar on, the eclipses stand on their Julian dates.
TEST(ShownEclipsesOfYear, JulianDates) {
  calendar::Settings julian = Rules(0, 2);
  const auto gregorian = almanac::ShownEclipsesOfYear(Fp(), 1700, kLondon, julian);
  julian.JulianCalendar = true;
  const auto& shown = almanac::ShownEclipsesOfYear(Fp(), 1700, kLondon, julian);
  ASSERT_FALSE(shown.empty());
  for (const auto& e : shown) {
    const calendar::Date library = calendar::LibraryDate({e.day, e.month, e.year}, calendar::ModeOf(julian));
    EXPECT_EQ(library, (calendar::Date{e.eclipse.greatest.day, e.eclipse.greatest.month, e.eclipse.greatest.year}));
    EXPECT_EQ(e.year, 1700);
  }
  EXPECT_EQ(almanac::ShownEclipsesOfYear(Fp(), 1500, kLondon, julian).size(), 0u) << "before the library's years";
  (void)gregorian;
}

}  // namespace
