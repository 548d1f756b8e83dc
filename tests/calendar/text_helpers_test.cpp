// The text helpers.

#include "calendar/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "sorvanta/version.h"
#include "support/orbit_builds.h"

namespace {

using namespace calendar;

TEST(TextHelpers, NamesAndNumbers) {
  EXPECT_STREQ(WeekdayAbbrev(0), "Sun");
  EXPECT_STREQ(WeekdayAbbrev(6), "Sat");
  EXPECT_EQ(WeekdayAbbrev(7), nullptr);
  EXPECT_STREQ(MonthAbbrev(9), "Sep");
  EXPECT_STREQ(MonthAbbrevUpper(12), "DEC");
  EXPECT_STREQ(MonthName(2), "February");
  EXPECT_EQ(MonthName(13), nullptr);
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(12), "12");
  EXPECT_EQ(TwoDigitPair(7, 5), "0705");
  EXPECT_EQ(FourDigitYear(5), "0005");
  EXPECT_EQ(FourDigitYear(999), "0999");
  EXPECT_EQ(FourDigitYear(1998), "1998");
}

TEST(TextHelpers, TwoDigitsAsPrintfPadsThem) {
  // The command line's dates and clock times once came from "%02d"; they must not change.
  for (int v = -120; v <= 120; ++v) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%02d", v);
    ASSERT_EQ(TwoDigits(v), expected) << v;
  }
}

TEST(TextHelpers, DayAndMonthInTheSettingsOrder) {
  const struct {
    const char* note;
    bool monthFirst;
    const char* gap;
    const char* expected;
  } rows[] = {
      {"day first, one space", false, " ", "21 Jun"},
      {"month first, one space", true, " ", "Jun 21"},
      {"the phase list's double gap", true, "  ", "Jun  21"},
      {"no gap at all", false, "", "21Jun"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(DayMonthText(row.monthFirst, "21", "Jun", row.gap), row.expected);
  }
  EXPECT_EQ(DayMonthText(true, "5", "May"), "May 5");  // the default gap is one space
}

TEST(TextHelpers, OrdinalDaysAndTheReleaseDate) {
  const std::pair<int, const char*> rows[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},  {11, "11th"},
                                              {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                                              {30, "30th"}, {31, "31st"}};
  for (const auto& [day, text] : rows) EXPECT_EQ(OrdinalDay(day), text);
  // The one declared date, in both of its forms.
  const std::string date = ReleaseDateText(false), withComma = ReleaseDateText(true);
  EXPECT_EQ(date.rfind(OrdinalDay(sorvanta::kReleaseDay) + " " + MonthName(sorvanta::kReleaseMonth) + " ", 0), 0u) << date;
  EXPECT_EQ(withComma.substr(withComma.size() - 6), ", " + std::to_string(sorvanta::kReleaseYear)) << withComma;
}

TEST(TextHelpers, WeekdayNames) {
  struct Row {
    int weekday;
    const char* name;  // nullptr: no such weekday
  };
  const Row rows[] = {{-1, nullptr},     {0, "Sunday"}, {1, "Monday"},   {2, "Tuesday"}, {3, "Wednesday"},
                      {4, "Thursday"},   {5, "Friday"}, {6, "Saturday"}, {7, nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.weekday);
    if (row.name)
      EXPECT_STREQ(WeekdayName(row.weekday), row.name);
    else
      EXPECT_EQ(WeekdayName(row.weekday), nullptr);
  }
}

TEST(TextHelpers, ClockHourAndCurrentTime) {
  struct Row {
    int hour;
    const char* suffix;
    int shown;
  };
  const Row rows[] = {{0, " am", 12}, {11, " am", 11}, {12, " pm", 12}, {13, " pm", 1}, {23, " pm", 11}};
  for (const Row& row : rows) {
    int hour = row.hour;
    EXPECT_EQ(ClockHour(false, hour), row.suffix) << row.hour;
    EXPECT_EQ(hour, row.shown) << row.hour;
  }
  int hour = 13;
  EXPECT_EQ(ClockHour(true, hour), "");
  EXPECT_EQ(hour, 13);
  EXPECT_EQ(CurrentTimeText(19, 5, false), "7:05 pm");
  EXPECT_EQ(CurrentTimeText(0, 0, false), "12:00 am");
  EXPECT_EQ(CurrentTimeText(19, 5, true), "19:05");
}

TEST(TextHelpers, CompassPointSectors) {
  struct Row {
    double azimuth;
    const char* point;
  };
  const Row rows[] = {{0, "(N)"},        {11.24, "(N)"},   {11.25, "(NNE)"}, {45, "(NE)"},
                      {90, "(E)"},       {180, "(S)"},     {191.25, "(SSW)"}, {270, "(W)"},
                      {348.74, "(NNW)"}, {348.75, "(N)"},  {359.9, "(N)"}};
  for (const Row& row : rows) EXPECT_EQ(CompassPoint(row.azimuth), row.point) << row.azimuth;
}

TEST(TextHelpers, InternalTimeCheck) {
  struct Row {
    const char* hour;
    const char* minute;
    bool valid;
    int h, m;
  };
  const Row rows[] = {
      {"9", "00", false, 90, 0},   // one digit reads as 90
      {"24", "00", false, 24, 0},  {"12", "60", false, 12, 60}, {"23", "59", true, 23, 59},
      {"07", "5", true, 7, 50},    {"x1", "", true, 1, 0},      {"", "", true, 0, 0},
  };
  for (const Row& row : rows) {
    const InternalTime t = CheckInternalTime(row.hour, row.minute);
    EXPECT_EQ(t.valid, row.valid) << row.hour << ":" << row.minute;
    EXPECT_EQ(t.hour, row.h);
    EXPECT_EQ(t.minute, row.m);
  }
}

TEST(TextHelpers, NextGivenPhaseLine) {
  const CalendarMode mode{false, false};
  // Full moon on Friday 21 January 2000 (1 January 2000 was a Saturday, weekday 5).
  EXPECT_EQ(NextGivenPhaseText(5, 21, 1, 2000, 2, "04:40", true, mode), "Next Full Moon: Fri,  21  Jan  at  04:40");
  EXPECT_EQ(NextGivenPhaseText(5, 6, 1, 2000, 0, "06:13 pm", false, mode), "Next New Moon: Thu,  6  Jan  at  6:13 pm");
}

ORBIT_BUILD_SUITE(NextPhaseText);

PhaseContext Greenwich(const orbit::Api& api, bool clock24) {
  return {&api, 0.0, 8, true, 2, clock24, false, false, CalendarMode{false, false}};
}

TEST_P(NextPhaseText, BeforeAfterAndAcrossTheYear) {
  // January 2000: full moon on the 21st at 04:40, last quarter on the 28th at 07:57.
  EXPECT_EQ(calendar::NextPhaseText(false, 21, 1, 2000, 4, 0, Greenwich(api(), true)),
            "Next Phase - Full Moon:  Fri,  21  Jan  at  04:40");
  EXPECT_EQ(calendar::NextPhaseText(true, 21, 1, 2000, 4, 40, Greenwich(api(), true)),
            "Next Phase - Last Quarter: Fri, 28 Jan at 07:56");
  EXPECT_EQ(calendar::NextPhaseText(false, 21, 1, 2000, 4, 0, Greenwich(api(), false)),
            "Next Phase - Full Moon:  Fri,  21  Jan  at  4:40 am");
  // After January's last phase: the new moon of Saturday 5 February at 13:03.
  EXPECT_EQ(calendar::NextPhaseText(false, 30, 1, 2000, 0, 0, Greenwich(api(), true)),
            "Next Phase - New Moon:  Sat  5  Feb  at  13:03");
  // After December's last phase the next is in January of the next year (7 January 2000 was
  // not it: the new moon of 6 January 2000, a Thursday).
  const std::string december = calendar::NextPhaseText(true, 31, 12, 1999, 23, 0, Greenwich(api(), true));
  EXPECT_EQ(december, "Next Phase - New Moon: Thu, 6 Jan at 18:13");
}

TEST(SetIsNextMorning, OnlyAStatusZeroSetBeforeTheRise) {
  struct Row {
    const char* note;
    int status, riseHour, riseMinute, setHour, setMinute;
    bool nextMorning;
  };
  const Row rows[] = {
      {"an ordinary day", 0, 3, 43, 20, 21, false},
      {"a set past midnight", 0, 2, 57, 0, 4, true},
      {"the same minute is not earlier", 0, 0, 5, 0, 5, false},
      {"one minute before the rise", 0, 0, 5, 0, 4, true},
      {"Status 3: the rise was the evening before", 3, 23, 50, 22, 0, false},
      {"the Moon's swapped fields", 2, 5, 6, 14, 9, false},
      {"no set", 0, 10, 0, 88, 88, false},
      {"no rise", 0, 88, 88, 1, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    EXPECT_EQ(SetIsNextMorning(r.status, r.riseHour, r.riseMinute, r.setHour, r.setMinute), r.nextMorning);
  }
  EXPECT_EQ(SetTimeText("00:04", true), "00:04 (+1)");
  EXPECT_EQ(SetTimeText("12:04 am", true), "12:04 am (+1)");
  EXPECT_EQ(SetTimeText("20:21", false), "20:21");
}

}  // namespace
