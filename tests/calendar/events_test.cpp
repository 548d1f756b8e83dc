// EventsOfDate and DayHeadline over both ephemeris builds (the season days come from
// FIRSTEQUINOX).

#include "calendar/events.h"

#include <gtest/gtest.h>

#include <span>

#include "calendar/date_arithmetic.h"
#include "calendar/holiday_rules.h"
#include "support/orbit_builds.h"

namespace {

using namespace calendar;

ORBIT_BUILD_SUITE(EventsOfDate);
ORBIT_BUILD_SUITE(DayHeadline);

// A fixed-date table of our own for the headline rules: day n's text names n and its flag.
std::string FakeFixedText(int id) {
  if (id == 1) return "New Year's Day 0";
  if (id == 60) return "Resource sixty 1";
  return "Worldwide " + std::to_string(id) + (id % 2 == 0 ? " 0" : " 1");
}

struct World {
  Settings settings;
  double latitude = 51.5;
  EventContext Context(const orbit::Api& api) const {
    return {&settings, latitude, 0.0, &api, FakeFixedText};
  }
};

// One date of one country's list and the events it must show, in order, " | " between.
struct DayRow {
  const char* note;
  int code, day, month, year;
  const char* text;
};

std::string Joined(const std::vector<DatedEvent>& events) {
  std::string out;
  for (const DatedEvent& e : events) out += (out.empty() ? "" : " | ") + e.text;
  return out;
}

void ExpectDayEvents(std::span<const DayRow> rows, const orbit::Api& api) {
  for (const DayRow& row : rows) {
    SCOPED_TRACE(row.note);
    World w;
    w.settings.DstCountry = static_cast<int16_t>(row.code);
    w.latitude = row.code == 9 || row.code == 10 ? -37.0 : 51.5;
    EXPECT_EQ(Joined(calendar::DayEvents(row.day, row.month, row.year, w.Context(api))), row.text)
        << row.code << " " << row.year << "-" << row.month << "-" << row.day;
  }
}

TEST_P(EventsOfDate, CountryListsAndGroups) {
  const DayRow rows[] = {
      {"summer time and Mothering Sunday on one day: both, the clock change first", 0, 26, 3, 2017,
       "British Summer Time Begins (1:00 am) | Mother's Day"},
      {"a Sunday New Year: its substitute on Monday 2", 0, 2, 1, 2017, "New Year's Day (substitute)"},
      {"summer time ends on the tz database's day", 0, 29, 10, 2017, "British Summer Time Ends (2:00 am)"},
      // The old fourth-Sunday rule said 22 October 2017; the clocks changed on the 29th.
      {"22 October 2017 is an ordinary Sunday", 0, 22, 10, 2017, ""},
      {"Mother's Day", 0, 11, 3, 2018, "Mother's Day"},
      {"summer time ends 2018", 0, 28, 10, 2018, "British Summer Time Ends (2:00 am)"},
      {"a Saturday Christmas: its substitute on Monday 27", 0, 27, 12, 2010, "Christmas Day (substitute)"},
      {"... and Boxing Day's on Tuesday 28", 0, 28, 12, 2010, "Boxing Day (substitute)"},
      {"a Saturday New Year: its substitute on Monday 3", 0, 3, 1, 2011, "New Year's Day (substitute)"},
      {"St. George's Day", 0, 23, 4, 2011, "St. George's Day"},
      {"Easter Monday", 0, 25, 4, 2011, "Easter Monday"},
      {"Boxing Day on the 26th after a Sunday Christmas", 0, 26, 12, 2011, "Boxing Day"},
      {"a Sunday Christmas: its substitute on Tuesday 27, after Boxing Day", 0, 27, 12, 2011,
       "Christmas Day (substitute)"},
      {"Scotland: New Year Bank Holiday", 2, 2, 1, 2004, "New Year Bank Holiday"},
      {"Scotland: August Bank Holiday", 2, 2, 8, 2004, "August Bank Holiday"},
      {"Scotland: no Easter Monday", 2, 12, 4, 2004, ""},
      // Paris puts its clocks back at 3:00 am summer time (01:00 UT), not 2:00.
      {"Europe 1995: summer time ends in September", 6, 24, 9, 1995, "European Summer Time Ends (3:00 am)"},
      {"Europe 1999: the end was 31 October", 6, 31, 10, 1999, "European Summer Time Ends (3:00 am)"},
      {"Europe: Christmas Holiday", 6, 26, 12, 1999, "Christmas Holiday"},
      {"Europe: Labour Day", 6, 1, 5, 2025, "Labour Day"},
      {"U.S.A.: Veterans' Day moved to Friday", 5, 10, 11, 2000, "Veterans' Day (observed)"},
      {"U.S.A.: Thanksgiving", 5, 23, 11, 2000, "Thanksgiving Day"},
      // Federal holidays on a Saturday are kept on the Friday before, not the next Monday.
      {"U.S.A.: a Saturday Christmas is kept on Friday 24", 5, 24, 12, 2004, "Christmas Day (observed)"},
      {"U.S.A.: ... and Monday 27 is a working day", 5, 27, 12, 2004, ""},
      {"U.S.A.: a Sunday Christmas is kept on Monday 26", 5, 26, 12, 2011, "Christmas Day (observed)"},
      {"U.S.A.: a Saturday 1 January 2022 is kept on Friday 31 December 2021", 5, 31, 12, 2021,
       "New Year's Day (observed) | New Year's Eve"},
      {"U.S.A.: ... and Monday 3 January 2022 is a working day", 5, 3, 1, 2022, ""},
      {"U.S.A.: other years keep New Year's Eve", 5, 31, 12, 2022, "New Year's Eve"},
      {"U.S.A.: a Sunday 1 January is kept on Monday 2", 5, 2, 1, 2017, "New Year's Day (observed)"},
      {"England: a Saturday 1 January still gives Monday 3", 0, 3, 1, 2022, "New Year's Day (substitute)"},
      {"England: 31 December 2021 stays New Year's Eve", 0, 31, 12, 2021, "New Year's Eve"},
      {"U.S.A.: no Easter Monday", 5, 12, 4, 2004, ""},
      {"U.S.A.: summer time begins on the second Sunday of March", 5, 9, 3, 2025,
       "US Daylight Saving Time Begins (2:00 am)"},
      {"Canada: Victoria Day 2021", 7, 24, 5, 2021, "Victoria Day | Whit Monday"},
      {"Canada: Victoria Day 2018 is the Monday before 25 May", 7, 21, 5, 2018, "Victoria Day | Whit Monday"},
      {"Canada: a Saturday Christmas is kept on Monday 27", 7, 27, 12, 2021, "Christmas Day (observed)"},
      {"New Zealand: the day after New Year's Day", 10, 2, 1, 2015, "Day after New Year's Day"},
      // Waitangi Day is 6 February, not the first Monday of February (2 February 2015).
      {"New Zealand: Waitangi Day", 10, 6, 2, 2015, "Waitangi Day"},
      {"New Zealand: not the first Monday", 10, 2, 2, 2015, ""},
      {"New Zealand: Waitangi Day on a Saturday moves to Monday", 10, 8, 2, 2016, "Waitangi Day (observed)"},
      {"New Zealand: Queen's Birthday", 10, 1, 6, 2015, "Queen's Birthday"},
      {"New Zealand: still Queen's Birthday in 2022", 10, 6, 6, 2022, "Queen's Birthday | Whit Monday"},
      {"New Zealand: King's Birthday from 2023", 10, 5, 6, 2023, "King's Birthday"},
      {"New Zealand: King's Birthday before Elizabeth II", 10, 4, 6, 1951, "King's Birthday"},
      // Anzac Day was moved off weekends only from 2014; Australia keeps its own rule.
      {"New Zealand: Anzac Day on a Sunday before 2014 stays on the 25th", 10, 25, 4, 2010, "Anzac Day"},
      {"New Zealand: ... with no Monday holiday", 10, 26, 4, 2010, ""},
      {"New Zealand: Anzac Day on a Saturday from 2014 moves to Monday 27", 10, 27, 4, 2015, "Anzac Day (observed)"},
      {"New Zealand: Anzac Day on a Sunday from 2014 moves to Monday 26", 10, 26, 4, 2021, "Anzac Day (observed)"},
      {"Australia: Anzac Day on a Sunday, Monday 26", 9, 26, 4, 2010, "Anzac Day (observed)"},
      {"New Zealand: Labour Day", 10, 26, 10, 2015, "Labour Day"},
      {"Australia: Queen's Birthday", 9, 8, 6, 2015, "Queen's Birthday"},
      {"Australia: still Queen's Birthday in 2022", 9, 13, 6, 2022, "Queen's Birthday"},
      {"Australia: King's Birthday from 2023", 9, 12, 6, 2023, "King's Birthday"},
      {"Australia: Easter Saturday", 9, 4, 4, 2015, "Easter Saturday"},
      {"Australia: summer time ends in April now", 9, 5, 4, 2015,
       "Daylight Saving Time Ends (3:00 am) | Easter Sunday"},
      {"World 1994: British end", 8, 23, 10, 1994, "British Summer Time Ends (2:00 am)"},
      {"World 1994: North American end", 8, 30, 10, 1994, "Daylight Saving Time Ends (2:00 am)"},
      {"Wales: St David's Day", 1, 1, 3, 2025, "St. David's Day"},
      {"N. Ireland: Orangemen's Day", 3, 12, 7, 2024, "Orangemen's Day (Battle of the Boyne)"},
      {"N. Ireland: a Saturday 12 July moves to Monday 14", 3, 14, 7, 2025,
       "Orangemen's Day (Battle of the Boyne) (substitute)"},
      {"N. Ireland: ... the Saturday keeps the day itself", 3, 12, 7, 2025, "Orangemen's Day (Battle of the Boyne)"},
      {"Eire: St. Stephen's Day", 4, 26, 12, 2025, "St. Stephen's Day"},
      {"a code without a list: Easter Monday and Christmas", 13, 21, 4, 2025, "Easter Monday"},
      {"New Year's Eve", 13, 31, 12, 2025, "New Year's Eve"},
  };
  ExpectDayEvents(rows, api());
}

// Holidays that came into force after the lists were drawn up, from their first year
// only, and the weekend substitutes of the days the lists already had. Dates from the
// countries' official holiday pages and, for Matariki, the law's schedule.
TEST_P(EventsOfDate, HolidaysFromTheYearTheyTookEffect) {
  const DayRow rows[] = {
      {"U.S.A.: Independence Day in its first year, 1870", 5, 4, 7, 1870, "Independence Day"},
      {"U.S.A.: ... and not in 1869", 5, 4, 7, 1869, ""},
      {"U.S.A.: ... nor its Monday off then", 5, 5, 7, 1869, ""},
      {"U.S.A.: a Saturday 4 July keeps its name", 5, 4, 7, 2020, "Independence Day"},
      {"U.S.A.: ... and the Friday before is the day off", 5, 3, 7, 2020, "Independence Day (observed)"},
      {"U.S.A.: a Sunday 4 July is kept on Monday 5", 5, 5, 7, 2021, "Independence Day (observed)"},
      {"U.S.A.: ... and the Monday after a Saturday is a working day", 5, 6, 7, 2020, ""},
      {"U.S.A.: Juneteenth in its first year, 2021", 5, 19, 6, 2021, "Juneteenth National Independence Day"},
      {"U.S.A.: ... a Saturday, kept on Friday 18", 5, 18, 6, 2021, "Juneteenth National Independence Day (observed)"},
      {"U.S.A.: ... not in 2020", 5, 19, 6, 2020, ""},
      {"U.S.A.: a Sunday Juneteenth is kept on Monday 20", 5, 20, 6, 2022,
       "Juneteenth National Independence Day (observed)"},
      // Both events of the day, the holiday first.
      {"U.S.A.: ... the Sunday holds the holiday and Father's Day", 5, 19, 6, 2022,
       "Juneteenth National Independence Day | Father's Day"},
      {"Eire: May Day in its first year, 1994", 4, 2, 5, 1994, "May Day"},
      {"Eire: ... and not in 1993", 4, 3, 5, 1993, ""},
      {"Eire: St Brigid's Day in its first year, 2023", 4, 6, 2, 2023, "St. Brigid's Day"},
      {"Eire: ... and not in 2022", 4, 7, 2, 2022, ""},
      {"Eire: 1 February on a Friday is the day itself", 4, 1, 2, 2030, "St. Brigid's Day"},
      {"Eire: ... not the Monday after", 4, 4, 2, 2030, ""},
      {"Eire: a Thursday 1 February gives the first Monday", 4, 5, 2, 2024, "St. Brigid's Day"},
      {"Canada: Truth and Reconciliation in its first year, 2021", 7, 30, 9, 2021,
       "National Day for Truth and Reconciliation"},
      {"Canada: ... and not in 2020", 7, 30, 9, 2020, ""},
      {"New Zealand: Matariki in its first year, 2022", 10, 24, 6, 2022, "Matariki"},
      {"New Zealand: ... 2023", 10, 14, 7, 2023, "Matariki"},
      {"New Zealand: ... 2025", 10, 20, 6, 2025, "Matariki"},
      {"New Zealand: ... 2021 had none", 10, 25, 6, 2021, ""},
      {"Scotland: St Andrew's Day on a weekday", 2, 30, 11, 2020, "St. Andrew's Day"},
      {"Scotland: on a Sunday from 2007, Monday 1 December", 2, 1, 12, 2008, "St. Andrew's Day (substitute)"},
      {"Scotland: on a Saturday, Monday 2 December", 2, 2, 12, 2013, "St. Andrew's Day (substitute)"},
      {"Scotland: ... the Saturday keeps the day itself", 2, 30, 11, 2013, "St. Andrew's Day"},
      {"Scotland: before 2007 a Saturday kept the day", 2, 30, 11, 2002, "St. Andrew's Day"},
      {"Scotland: ... with no Monday", 2, 2, 12, 2002, ""},
      {"N. Ireland: a Sunday 17 March is kept on Monday 18", 3, 18, 3, 2024, "St. Patrick's Day (substitute)"},
      {"Eire: a Saturday 17 March keeps its feast", 4, 17, 3, 2018, "St. Patrick's Day"},
      // Irish practice moves only a Sunday holiday to the next weekday.
      {"Eire: ... and no Monday off after a Saturday", 4, 19, 3, 2018, ""},
      {"Eire: a Sunday 17 March is kept on Monday 18", 4, 18, 3, 2019, "St. Patrick's Day (observed)"},
      {"Eire: a Saturday Christmas has no day off after it; Sunday's St. Stephen's Day takes Monday 27", 4, 27, 12,
       2027, "St. Stephen's Day (observed)"},
      {"Eire: ... and Tuesday 28 is a working day", 4, 28, 12, 2027, ""},
      {"Eire: a Sunday Christmas is kept on Tuesday 27, after St. Stephen's Day", 4, 27, 12, 2022,
       "Christmas Day (observed)"},
      {"Eire: a weekday 17 March has no second day", 4, 18, 3, 2025, ""},
      {"Australia: a Friday Christmas, Boxing Day kept on Monday 28", 9, 28, 12, 2020, "Boxing Day (observed)"},
      {"Australia: ... the Saturday keeps the day itself", 9, 26, 12, 2020, "Boxing Day"},
      {"New Zealand: a Saturday Christmas, Monday 27", 10, 27, 12, 2021, "Christmas Day (observed)"},
      {"New Zealand: ... and Tuesday 28", 10, 28, 12, 2021, "Boxing Day (observed)"},
      {"Canada: a Sunday Christmas, Monday 26", 7, 26, 12, 2022, "Boxing Day"},
      {"Canada: ... and Tuesday 27", 7, 27, 12, 2022, "Christmas Day (observed)"},
      {"Australia: a Saturday Australia Day moves to Monday 28", 9, 28, 1, 2019, "Australia Day (observed)"},
      {"Australia: ... the Saturday keeps the day itself", 9, 26, 1, 2019, "Australia Day"},
      {"Canada: a Saturday Remembrance Day moves to Monday 13", 7, 13, 11, 2023, "Remembrance Day (observed)"},
  };
  ExpectDayEvents(rows, api());
}

// Each new or mended rule of the table with the kinds the day shows: first years and the
// year before, observed days both ways, one-off days by proclamation, a day of two
// events, and the clock changes of a country of its own zone.
TEST_P(EventsOfDate, MendedRulesWithTheirKinds) {
  struct Row {
    const char* note;
    int code, day, month, year;
    const char* events;  // "text [kind]", " | " between
  };
  const Row rows[] = {
      {"one New Year's Day line on a weekday 1 January", 0, 1, 1, 2025, "New Year's Day [bank holiday]"},
      {"England: New Year's Day a bank holiday from 1974", 0, 1, 1, 1974, "New Year's Day [bank holiday]"},
      {"... a plain day in 1973", 0, 1, 1, 1973, "New Year's Day [observance]"},
      {"Eire: Good Friday is no public holiday", 4, 18, 4, 2025, "Good Friday [feast]"},
      {"Eire: Irish summer time begins", 4, 30, 3, 2025,
       "Irish Standard Time Begins (1:00 am) [clock change] | Mother's Day [observance]"},
      {"Eire: ... and ends", 4, 26, 10, 2025, "Irish Standard Time Ends (2:00 am) [clock change]"},
      {"Eire: St. Stephen's Day", 4, 26, 12, 2024, "St. Stephen's Day [public holiday]"},
      {"Eire: 18 March 2022, once", 4, 18, 3, 2022, "Day of Remembrance and Recognition [public holiday]"},
      {"Eire: ... not in 2021", 4, 18, 3, 2021, ""},
      {"Scotland: St Andrew's Day a bank holiday from 2007", 2, 30, 11, 2007, "St. Andrew's Day [bank holiday]"},
      {"... an observance in 2006", 2, 30, 11, 2006, "St. Andrew's Day [observance]"},
      {"U.S.A.: a Saturday Independence Day kept on Friday 3", 5, 3, 7, 2026,
       "Independence Day (observed) [public holiday]"},
      {"U.S.A.: a Sunday one on Monday 5", 5, 5, 7, 2027, "Independence Day (observed) [public holiday]"},
      {"U.S.A.: a Saturday Juneteenth kept on Friday 18", 5, 18, 6, 2027,
       "Juneteenth National Independence Day (observed) [public holiday]"},
      {"U.S.A.: Martin Luther King Day from 1986", 5, 20, 1, 1986, "Martin Luther King Day [public holiday]"},
      {"... not in 1985", 5, 21, 1, 1985, ""},
      {"U.S.A.: Veterans' Day on the fourth Monday of October 1971-1977", 5, 24, 10, 1977,
       "Veterans' Day [public holiday]"},
      {"... back on 11 November in 1978", 5, 11, 11, 1978, "Veterans' Day [public holiday]"},
      {"U.S.A.: Thanksgiving 1940 proclaimed a week early", 5, 21, 11, 1940, "Thanksgiving Day [public holiday]"},
      {"Canada: Boxing Day 2027 kept on Tuesday 28", 7, 28, 12, 2027, "Boxing Day (observed) [public holiday]"},
      {"Canada: ... Christmas on Monday 27", 7, 27, 12, 2027, "Christmas Day (observed) [public holiday]"},
      {"United Kingdom: the spring holiday moved to 2 June 2022", 0, 2, 6, 2022,
       "Spring Bank Holiday [bank holiday]"},
      {"... the Platinum Jubilee the day after", 3, 3, 6, 2022, "Platinum Jubilee of Elizabeth II [bank holiday]"},
      {"... not the last Monday of May", 0, 30, 5, 2022, ""},
      {"... the State Funeral", 2, 19, 9, 2022, "State Funeral of Queen Elizabeth II [bank holiday]"},
      {"... the Coronation", 1, 8, 5, 2023, "Coronation of King Charles III [bank holiday]"},
      {"... May Day moved to VE Day, 2020", 0, 8, 5, 2020, "May Day Bank Holiday [bank holiday]"},
      {"... not on the first Monday", 0, 4, 5, 2020, ""},
      {"... May Day from 1978", 0, 1, 5, 1978, "May Day Bank Holiday [bank holiday]"},
      {"... not in 1977", 0, 2, 5, 1977, ""},
      // The United Kingdom before 1971: the Bank Holidays Act 1871 (in force from 25 May 1871),
      // the 1903 Irish act, the 1965-1970 trial and the proclaimed days.
      {"England 1870: Christmas Day a common-law day off", 0, 25, 12, 1870, "Christmas Day [bank holiday]"},
      {"... no Boxing Day before the Act", 0, 26, 12, 1870, ""},
      {"Scotland 1870: Christmas only a feast", 2, 25, 12, 1870, "Christmas Day [feast]"},
      {"England: Whit Monday 1871, four days after the Act", 0, 29, 5, 1871, "Whit Monday [bank holiday]"},
      {"... Easter Monday 1871 came before it", 0, 10, 4, 1871, ""},
      {"... and is kept from 1872", 0, 1, 4, 1872, "Easter Monday [bank holiday]"},
      {"England: the first Monday of August 1871", 0, 7, 8, 1871, "August Bank Holiday [bank holiday]"},
      {"England: Boxing Day 1871", 0, 26, 12, 1871, "Boxing Day [bank holiday]"},
      {"Scotland: no Boxing Day under the 1871 Act", 2, 26, 12, 1871, ""},
      {"Scotland: Christmas Day 1871", 2, 25, 12, 1871, "Christmas Day [bank holiday]"},
      {"Scotland: Good Friday 1871 came before the Act", 2, 7, 4, 1871, "Good Friday [feast]"},
      {"Scotland: a Sunday New Year kept on Monday 2, 1882", 2, 2, 1, 1882,
       "New Year's Day (substitute) [bank holiday]"},
      {"Scotland: a Sunday Christmas kept on Monday 26, 1892", 2, 26, 12, 1892,
       "Christmas Day (substitute) [bank holiday]"},
      {"Scotland: the first Monday of May 1900", 2, 7, 5, 1900, "May Day Bank Holiday [bank holiday]"},
      {"... no day off in England", 0, 7, 5, 1900, ""},
      {"Scotland: no Easter Monday in 1900", 2, 16, 4, 1900, ""},
      {"England: Whit Monday 1900", 0, 4, 6, 1900, "Whit Monday [bank holiday]"},
      {"England: a Saturday Boxing Day 1903 gives no Monday", 0, 28, 12, 1903, ""},
      {"Ireland: St Patrick's Day a bank holiday from 1903", 3, 17, 3, 1903, "St. Patrick's Day [bank holiday]"},
      {"... not in 1902", 3, 17, 3, 1902, ""},
      {"N. Ireland: the Twelfth a holiday from 1926", 3, 12, 7, 1926, "Orangemen's Day (Battle of the Boyne) [bank holiday]"},
      {"... not in 1925", 3, 12, 7, 1925, ""},
      {"England: the 1965 trial put August on its last Monday", 0, 30, 8, 1965, "August Bank Holiday [bank holiday]"},
      {"... not the first Monday", 0, 2, 8, 1965, ""},
      {"... Whit Monday 1965 stayed", 0, 7, 6, 1965, "Whit Monday [bank holiday]"},
      {"N. Ireland: the first Monday of August 1965", 3, 2, 8, 1965, "August Bank Holiday [bank holiday]"},
      {"Scotland: the first Monday of August 1965", 2, 2, 8, 1965, "August Bank Holiday [bank holiday]"},
      {"England: Whit Monday 1966 on the last Monday of May", 0, 30, 5, 1966, "Whit Monday [bank holiday]"},
      {"England: August 1966", 1, 29, 8, 1966, "August Bank Holiday [bank holiday]"},
      {"England: the spring holiday of 1967 on 29 May", 0, 29, 5, 1967, "Spring Bank Holiday [bank holiday]"},
      {"... Whit Monday 1967 a working day", 0, 15, 5, 1967, "Whit Monday [feast]"},
      {"N. Ireland: ... kept Whit Monday", 3, 15, 5, 1967, "Whit Monday [bank holiday]"},
      {"England: August 1967", 0, 28, 8, 1967, "August Bank Holiday [bank holiday]"},
      {"England: 1968's spring holiday on Whit Monday, 3 June", 0, 3, 6, 1968,
       "Spring Bank Holiday [bank holiday] | Whit Monday [feast]"},
      {"... not the last Monday of May", 0, 27, 5, 1968, ""},
      {"England: August 1968 on Monday 2 September", 0, 2, 9, 1968, "August Bank Holiday [bank holiday]"},
      {"... not the last Monday of August", 0, 26, 8, 1968, ""},
      {"Wales: spring 1969", 1, 26, 5, 1969, "Spring Bank Holiday [bank holiday] | Whit Monday [feast]"},
      {"Wales: August 1969 on Monday 1 September", 1, 1, 9, 1969, "August Bank Holiday [bank holiday]"},
      {"England: spring 1970", 0, 25, 5, 1970, "Spring Bank Holiday [bank holiday]"},
      {"England: August 1970", 0, 31, 8, 1970, "August Bank Holiday [bank holiday]"},
      {"England: the 1971 Act's spring holiday, on Whit Monday", 0, 31, 5, 1971,
       "Spring Bank Holiday [bank holiday] | Whit Monday [feast]"},
      {"N. Ireland: ... and its late August one", 3, 30, 8, 1971, "August Bank Holiday [bank holiday]"},
      {"N. Ireland: the first Monday of August 1971 a working day", 3, 2, 8, 1971, ""},
      {"Scotland: the first Monday of May under the 1971 Act", 2, 3, 5, 1971, "May Day Bank Holiday [bank holiday]"},
      {"Scotland: no Boxing Day in 1972", 2, 26, 12, 1972, ""},
      {"... England's", 0, 26, 12, 1972, "Boxing Day [bank holiday]"},
      {"Scotland: Boxing Day by proclamation from 1974", 2, 26, 12, 1974, "Boxing Day [bank holiday]"},
      // 21 June: the solstice shares the day.
      {"Queen Victoria's Golden Jubilee, a proclaimed public holiday", 0, 21, 6, 1887,
       "Golden Jubilee of Queen Victoria [public holiday] | Summer Begins (6:27 pm) [season]"},
      {"... not in 1888", 0, 21, 6, 1888, "Summer Begins (12:14 am) [season]"},
      {"Queen Victoria's Diamond Jubilee", 3, 22, 6, 1897, "Diamond Jubilee of Queen Victoria [bank holiday]"},
      {"... not in 1898", 3, 22, 6, 1898, ""},
      {"1902: the first proclaimed coronation day", 0, 26, 6, 1902,
       "Coronation Holiday of King Edward VII [bank holiday]"},
      {"... and the second", 2, 27, 6, 1902, "Coronation Holiday of King Edward VII [bank holiday]"},
      {"... not in 1903", 0, 26, 6, 1903, ""},
      {"King George V's Silver Jubilee", 1, 6, 5, 1935, "Silver Jubilee of King George V [bank holiday]"},
      {"... not in 1936", 1, 6, 5, 1936, ""},
      {"VE Day", 2, 8, 5, 1945, "Victory in Europe Day [public holiday]"},
      {"... and the day after", 0, 9, 5, 1945, "Day after Victory in Europe Day [public holiday]"},
      {"... not in 1946", 0, 8, 5, 1946, ""},
      {"VJ Day", 0, 15, 8, 1945, "Victory over Japan Day [public holiday] | The Assumption [feast]"},
      {"... and the day after", 3, 16, 8, 1945, "Day after Victory over Japan Day [public holiday]"},
      {"... not in 1946", 0, 16, 8, 1946, ""},
      {"Queen Elizabeth II's Coronation", 2, 2, 6, 1953, "Coronation of Queen Elizabeth II [bank holiday]"},
      {"... not in 1954", 2, 2, 6, 1954, ""},
      {"a day of two events, the holiday first", 10, 21, 6, 2030,
       "Matariki [public holiday] | Winter Begins (7:31 pm) [season]"},
      {"Chile 2023: summer time ends at midnight Saturday", 16, 2, 4, 2023,
       "Daylight Saving Time Ends (12:00 am) [clock change] | Palm Sunday [feast]"},
      {"... and begins", 16, 3, 9, 2023, "Daylight Saving Time Begins (12:00 am) [clock change]"},
      {"Chile 2024: ends", 16, 7, 4, 2024, "Daylight Saving Time Ends (12:00 am) [clock change]"},
      {"... and begins", 16, 8, 9, 2024, "Daylight Saving Time Begins (12:00 am) [clock change]"},
      {"Chile: not Europe's day", 16, 30, 3, 2025, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    World w;
    w.settings.DstCountry = static_cast<int16_t>(row.code);
    w.latitude = row.code == 10 || row.code == 16 ? -37.0 : 51.5;
    const double zone = row.code == 10 ? 12.0 : row.code == 16 ? -4.0 : 0.0;
    const EventContext context{&w.settings, w.latitude, zone, &api(), nullptr};
    std::string got;
    for (const DatedEvent& e : DayEvents(row.day, row.month, row.year, context))
      got += (got.empty() ? "" : " | ") + e.text + " [" + KindWord(e.kind) + "]";
    EXPECT_EQ(got, row.events) << row.code << " " << row.year << "-" << row.month << "-" << row.day;
  }
}

TEST(HolidayRules, MatarikiOnlyWithinTheLawsTable) {
  EXPECT_FALSE(MatarikiDay(2021).has_value());
  ASSERT_TRUE(MatarikiDay(2052).has_value());
  EXPECT_EQ(MatarikiDay(2052)->day, 21);
  EXPECT_EQ(MatarikiDay(2052)->month, 6);
  EXPECT_FALSE(MatarikiDay(2053).has_value()) << "no guess after the table's end";
}

// The clock readings of the changes as the tz database has them for London, Paris, New
// York, Sydney and Auckland: forward at the standard-time hour, back at the summer-time one.
TEST_P(EventsOfDate, ChangeTextsStateTheClockReading) {
  const DayRow rows[] = {
      {"Europe 1995 begins", 6, 26, 3, 1995, "European Summer Time Begins (2:00 am)"},
      {"Europe 1995 ends in September, at 3:00 am summer time", 6, 24, 9, 1995, "European Summer Time Ends (3:00 am)"},
      {"World 1995 names the European end", 8, 24, 9, 1995, "European Summer Time Ends (3:00 am)"},
      {"Europe 2025 begins", 6, 30, 3, 2025, "European Summer Time Begins (2:00 am)"},
      {"Europe 2025 ends", 6, 26, 10, 2025, "European Summer Time Ends (3:00 am)"},
      {"World 2025 names the European end", 8, 26, 10, 2025, "European Summer Time Ends (3:00 am)"},
      {"Europe 2026 begins", 6, 29, 3, 2026, "European Summer Time Begins (2:00 am) | Palm Sunday"},
      {"Europe 2026 ends", 6, 25, 10, 2026, "European Summer Time Ends (3:00 am)"},
      {"World 2026 names the European end", 8, 25, 10, 2026, "European Summer Time Ends (3:00 am)"},
      {"Britain 2025 begins at 1:00 am GMT", 0, 30, 3, 2025, "British Summer Time Begins (1:00 am) | Mother's Day"},
      {"Britain 2025 ends at 2:00 am BST", 0, 26, 10, 2025, "British Summer Time Ends (2:00 am)"},
      {"Britain 1980 still changed at 2:00 am GMT", 0, 16, 3, 1980, "British Summer Time Begins (2:00 am) | Mother's Day"},
      {"... and went back at 3:00 am BST", 0, 26, 10, 1980, "British Summer Time Ends (3:00 am)"},
      {"U.S.A. 2025 begins", 5, 9, 3, 2025, "US Daylight Saving Time Begins (2:00 am)"},
      {"U.S.A. 2025 ends", 5, 2, 11, 2025, "US Daylight Saving Time Ends (2:00 am) | All Souls Day"},
      {"Australia 2025 ends", 9, 6, 4, 2025, "Daylight Saving Time Ends (3:00 am)"},
      {"Australia 2025 begins", 9, 5, 10, 2025, "Daylight Saving Time Begins (2:00 am)"},
      {"New Zealand 2025 ends", 10, 6, 4, 2025, "Daylight Saving Time Ends (3:00 am)"},
      {"New Zealand 2025 begins", 10, 28, 9, 2025, "Daylight Saving Time Begins (2:00 am)"},
  };
  ExpectDayEvents(rows, api());
}

TEST_P(EventsOfDate, SeasonsInBothHemispheres) {
  World w;
  // The March equinox of 2000 at 07:35 (GMT, no summer time yet in March).
  w.settings.DstMode = 2;
  EXPECT_EQ(calendar::EventsOfDate(20, 3, 2000, w.Context(api())), "Spring Begins (7:35 am)");
  w.settings.Clock24Hour = true;
  EXPECT_EQ(calendar::EventsOfDate(20, 3, 2000, w.Context(api())), "Spring Begins (07:35)");
  w.latitude = -33.9;
  EXPECT_EQ(calendar::EventsOfDate(20, 3, 2000, w.Context(api())), "Autumn Begins (07:35)");
  w.settings.DstCountry = 5;
  w.latitude = -33.9;
  const std::string september = calendar::EventsOfDate(22, 9, 2000, w.Context(api()));
  EXPECT_EQ(september.rfind("Fall Begins (", 0), 0u) << september;
}

TEST(SeasonText, ClockForms) {
  EXPECT_EQ(SeasonText(0, 0, 30, false, 0, false), "Spring Begins (12:30 am)");
  EXPECT_EQ(SeasonText(1, 12, 5, false, 0, false), "Summer Begins (12:05 pm)");
  EXPECT_EQ(SeasonText(3, 21, 48, false, 0, true), "Winter Begins (21:48)");
  EXPECT_EQ(SeasonText(0, 7, 5, false, 0, true), "Spring Begins (07:05)");
  EXPECT_EQ(SeasonText(2, 7, 5, true, 5, true), "Fall Begins (07:05)");
  EXPECT_EQ(SeasonText(3, 7, 5, true, 0, true), "Summer Begins (07:05)");
}

TEST_P(EventsOfDate, DetailFlags) {
  World w;
  w.settings.ShowNationalEvents = false;
  EXPECT_EQ(calendar::EventsOfDate(1, 1, 2025, w.Context(api())), "");
  EXPECT_EQ(calendar::EventsOfDate(21, 4, 2025, w.Context(api())), "") << "Easter Monday is national";
  EXPECT_EQ(calendar::EventsOfDate(20, 4, 2025, w.Context(api())), "Easter Sunday");
  w.settings.ShowChristianEvents = false;
  EXPECT_EQ(calendar::EventsOfDate(20, 4, 2025, w.Context(api())), "");
  w.settings.DstCountry = 6;
  EXPECT_EQ(calendar::EventsOfDate(20, 4, 2025, w.Context(api())), "Easter Sunday")
      << "Europe shows the feasts whatever the setting";
}

TEST_P(DayHeadline, PrecedenceAndTheLeapDay) {
  World w;
  EXPECT_EQ(calendar::DayHeadline(25, 12, 2025, w.Context(api())), "Christmas Day");
  // Two events: the first, and how many more; the held day's band shows them all.
  EXPECT_EQ(calendar::DayHeadline(26, 3, 2017, w.Context(api())), "British Summer Time Begins (1:00 am) (+1)");
  EXPECT_EQ(calendar::AllEventsLine(26, 3, 2017, w.Context(api())), "British Summer Time Begins (1:00 am); Mother's Day");
  EXPECT_EQ(calendar::AllEventsLine(2, 1, 2025, w.Context(api())), "Worldwide 2") << "no event: the day text";
  w.settings.ShowNationalEvents = false;
  w.settings.ShowChristianEvents = false;
  EXPECT_EQ(calendar::DayHeadline(1, 1, 2025, w.Context(api())), "New Year's Day") << "the fixed-date text";
  EXPECT_EQ(calendar::DayHeadline(29, 2, 2024, w.Context(api())), "Leap Year Day");
  EXPECT_EQ(calendar::DayHeadline(1, 3, 2024, w.Context(api())), "Resource sixty") << "id 60 in a leap year";
  EXPECT_EQ(calendar::DayHeadline(1, 3, 2025, w.Context(api())), "Resource sixty")
      << "1 March is id 60 in every year";
  w.settings.ShowWorldwideEvents = false;
  EXPECT_EQ(calendar::DayHeadline(29, 2, 2024, w.Context(api())), "") << "only saints: no leap-day text";
  EXPECT_EQ(calendar::DayHeadline(2, 1, 2025, w.Context(api())), "") << "id 2 is a worldwide text";
  EXPECT_EQ(calendar::DayHeadline(3, 1, 2025, w.Context(api())), "Worldwide 3");
  w.settings.ShowSaints = false;
  EXPECT_EQ(calendar::DayHeadline(3, 1, 2025, w.Context(api())), "");
}

// The clock changes the events name are the days LOCAL_TIME changes the clock on, for
// every code with a zone of its own.
TEST_P(EventsOfDate, ClockChangesAgreeWithLocalTime) {
  const CalendarMode mode{false, false};
  for (int code = 0; code <= 27; ++code) {
    if (code == 8) continue;
    SCOPED_TRACE(code);
    for (int year = 1970; year <= 2100; ++year) {
      const auto inside = [&](int day, int month) {
        int16_t d = static_cast<int16_t>(day), m = static_cast<int16_t>(month), h = 12;
        api().LOCAL_TIME(year, static_cast<int16_t>(code), 0, 0, 0, &d, &m, &h);
        return h == 13;
      };
      // The days whose noon is on the other side of a change from the day before's.
      std::vector<std::string> expected, named;
      bool before = inside(1, 1);
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(month, year, mode); ++day) {
          const bool now = inside(day, month);
          if (now != before && !(month == 1 && day == 1))
            expected.push_back(std::to_string(month) + "-" + std::to_string(day) + (now ? " begins" : " ends"));
          before = now;
        }
      }
      // A change in the evening (Tehran's at 23:00 in some years) is named on its own day;
      // the first noon on the new clock is the next day's.
      const int jan1 = YearStartWeekday(year, mode);
      for (const ClockChange& c : ClockChanges(code, year)) {
        const WeekdayDate noon =
            DateOfDayOfYear(DayOfYear(c.date.day, c.date.month, year, mode) + (c.hour > 12 ? 1 : 0), jan1, year, mode);
        named.push_back(std::to_string(noon.month) + "-" + std::to_string(noon.day) + (c.begins ? " begins" : " ends"));
      }
      ASSERT_EQ(named, expected) << year;
    }
  }
}

// Properties of the rules over two centuries: Victoria Day is the Monday before 25 May,
// and the U.S.A.'s 31 December holds next year's New Year's Day exactly when that is a
// Saturday.
TEST(YearEvents, RuleSweeps) {
  const CalendarMode mode{false, false};
  Settings canada, usa;
  canada.DstCountry = 7;
  usa.DstCountry = 5;
  const EventContext inCanada{&canada, 45.4, -5.0, nullptr, nullptr}, inUsa{&usa, 40.7, -5.0, nullptr, nullptr};
  for (int year = 1900; year <= 2100; ++year) {
    SCOPED_TRACE(year);
    int victoria = 0;
    for (const DatedEvent& e : YearEvents(year, inCanada)) {
      if (e.name != "Victoria Day") continue;
      ++victoria;
      EXPECT_EQ(e.month, 5);
      EXPECT_GE(e.day, 18);
      EXPECT_LE(e.day, 24);
      EXPECT_EQ(e.weekday, 0);
    }
    EXPECT_EQ(victoria, 1);
    bool observed = false;
    for (const DatedEvent& e : DayEvents(31, 12, year, inUsa)) observed |= e.name == "New Year's Day (observed)";
    EXPECT_EQ(observed, (YearStartWeekday(year + 1, mode)) == 5);
  }
}

}  // namespace
