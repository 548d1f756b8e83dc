#pragma once
// The day rules of the holiday lists: each answers the day of the month of its rule
// (the month is part of the rule) for a year and its 1 January weekday, and some the
// weekday of that day (0 = Monday). Shared by the events of a day and the events list.

#include <optional>
#include <vector>

#include "calendar/date_arithmetic.h"

namespace calendar {

struct RuleDay {
  int day;
  int weekday;
};

// Generic forms within a month.
int NthMonday(int n, int month, int year, int jan1Weekday, CalendarMode mode);  // n = 1..4
int LastMonday(int month, int year, int jan1Weekday, CalendarMode mode);
int NthSunday(int n, int month, int year, int jan1Weekday, CalendarMode mode);  // n = 1..3
int LastSunday(int month, int year, int jan1Weekday, CalendarMode mode);
int SundayOf22To28(int month, int year, int jan1Weekday, CalendarMode mode);
int FourthThursday(int month, int year, int jan1Weekday, CalendarMode mode);

RuleDay NewYearHoliday(int year, int jan1Weekday, CalendarMode mode);        // 1, or Monday 2/3
RuleDay SecondJanuaryHoliday(int year, int jan1Weekday, CalendarMode mode);  // 2, 3 or 4 January
int ThirdMondayOfJanuary(int year, int jan1Weekday, CalendarMode mode);
RuleDay TwelfthOfFebruary(int year, int jan1Weekday, CalendarMode mode);
RuleDay CanadaDayObserved(int year, int jan1Weekday, CalendarMode mode);    // 1 July, or 2/3
RuleDay TwelfthOfJulyObserved(int year, int jan1Weekday, CalendarMode mode);
RuleDay EleventhOfNovemberNearest(int year, int jan1Weekday, CalendarMode mode);  // Sat 10, Sun 12
RuleDay EleventhOfNovemberMonday(int year, int jan1Weekday, CalendarMode mode);   // Sat 13, Sun 12
RuleDay SeventeenthOfMarchObserved(int year, int jan1Weekday, CalendarMode mode);
RuleDay AustraliaDayObserved(int year, int jan1Weekday, CalendarMode mode);  // 26, or 27 January
RuleDay AnzacDayObserved(int year, int jan1Weekday, CalendarMode mode);      // 25, or Sunday 26 April
int ChristmasWeekday(int year, int jan1Weekday, CalendarMode mode);
RuleDay BoxingDayHoliday(int year, int jan1Weekday, CalendarMode mode);      // 26, or Monday 27/28

// Waitangi Day: 6 February; from 2014 a Saturday or Sunday moves it to the Monday.
RuleDay WaitangiDay(int year, int jan1Weekday, CalendarMode mode);
// Victoria Day: the Monday before 25 May (18-24 May).
int VictoriaDay(int year, int jan1Weekday, CalendarMode mode);

// New Zealand's Anzac Day: 25 April; from 2014 a Saturday or Sunday moves it to the Monday
// (until then it stayed on the weekend day).
RuleDay AnzacDayNewZealand(int year, int jan1Weekday, CalendarMode mode);

// United States federal days off a weekend: a Saturday holiday is kept on the Friday
// before, a Sunday one on the Monday after.
// Christmas: 25, Friday 24 or Monday 26 December.
RuleDay ChristmasObservedUsa(int year, int jan1Weekday, CalendarMode mode);
// New Year's Day in this January: 1, or Monday 2 (a Saturday 1 January is kept on
// 31 December of the year before and answers 1 with its weekday).
RuleDay NewYearObservedUsa(int year, int jan1Weekday, CalendarMode mode);
// True when this year's 31 December (a Friday) is next year's New Year holiday.
bool NewYearObservedOn31December(int year, int jan1Weekday, CalendarMode mode);

// A United States federal holiday on a fixed day, as the federal government keeps it: a
// Saturday on the Friday before, a Sunday on the Monday after (the same month for the
// days it is used for).
RuleDay UsFederalObserved(int day, int month, int year, int jan1Weekday, CalendarMode mode);

// Holidays that came into force after the lists were first drawn up: each rule answers
// nothing for the years before its first one.
inline constexpr int kIndependenceDayFrom = 1870;         // U.S.A., Act of 28 June 1870
inline constexpr int kJuneteenthFrom = 2021;              // U.S.A., Act of 17 June 2021
inline constexpr int kEireMayDayFrom = 1994;              // Eire, first kept 2 May 1994
inline constexpr int kStBrigidsDayFrom = 2023;            // Eire, first kept 6 February 2023
inline constexpr int kTruthAndReconciliationFrom = 2021;  // Canada, federal, Act of 3 June 2021
inline constexpr int kStAndrewsSubstituteFrom = 2007;     // Scotland, Act of 2007

// 4 July and 19 June as the United States keep them (see UsFederalObserved).
std::optional<RuleDay> IndependenceDayObserved(int year, int jan1Weekday, CalendarMode mode);
std::optional<RuleDay> JuneteenthObserved(int year, int jan1Weekday, CalendarMode mode);
// Eire's May Day: the first Monday of May.
std::optional<int> EireMayDay(int year, int jan1Weekday, CalendarMode mode);
// St Brigid's Day: the first Monday of February, or 1 February when that is a Friday.
std::optional<int> StBrigidsDay(int year, int jan1Weekday, CalendarMode mode);
// Canada's National Day for Truth and Reconciliation: 30 September.
std::optional<int> TruthAndReconciliationDay(int year);
// Scotland's St Andrew's Day: 30 November; from 2007 a Saturday or Sunday moves it to the
// next Monday (2 or 1 December).
WeekdayDate StAndrewsDay(int year, int jan1Weekday, CalendarMode mode);
// New Zealand's Matariki holiday on the Friday the law fixes for each year, 2022-2052;
// nothing outside the law's table.
std::optional<DayMonth> MatarikiDay(int year);
inline constexpr int kMatarikiFrom = 2022, kMatarikiTo = 2052;

// The holiday of the sovereign's birthday in Australia and New Zealand is named after the
// reigning monarch: "King's Birthday" before 1952 and from 2023, "Queen's Birthday" between.
const char* SovereignsBirthdayName(int year);

// The days the clocks change under a rule set, from the same year-by-year table as the
// ephemeris's local time (the tz database). A year without daylight saving, or whose
// saving neither begins nor ends in it, has the corresponding flag false.
// The hours are the local clock's reading at the change: the standard-time hour at which
// the clocks go forward, and the summer-time hour at which they go back.
struct ChangeDays {
  bool begins = false;
  DayMonth begin{0, 0};
  int beginHour = 0;
  bool ends = false;
  DayMonth end{0, 0};
  int endHour = 0;
};
ChangeDays BritishSummerTimeDays(int year);
ChangeDays EuropeanSummerTimeDays(int year);
ChangeDays NorthAmericanDaylightSavingDays(int year);
ChangeDays AustralianDaylightSavingDays(int year);
ChangeDays NewZealandDaylightSavingDays(int year);

// Every change of the clocks in a year under the rule set of country code 0..27 (none for
// code 8), in date order: the starts of daylight saving at their standard-time hour and
// the ends at their summer-time hour, from the same tz table as ChangeDays.
struct ClockChange {
  DayMonth date;
  int hour;
  bool begins;
};
std::vector<ClockChange> ClockChanges(int code, int year);

}  // namespace calendar
