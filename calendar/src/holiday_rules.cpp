#include "calendar/holiday_rules.h"

#include "ephemeris/dst_table.h"

namespace calendar {
namespace {

int FirstWeekdayOf(int month, int year, int jan1Weekday, CalendarMode mode) {
  return MonthStartWeekday(month, year, jan1Weekday, mode);
}

// A fixed day that moves off Saturday and Sunday: satDay/sunDay are the days it takes then.
RuleDay Observed(int day, int month, int satDay, int sunDay, int year, int jan1Weekday, CalendarMode mode) {
  const int weekday = (FirstWeekdayOf(month, year, jan1Weekday, mode) + day - 1) % 7;
  if (weekday == 5) return {satDay, (weekday + satDay - day) % 7};
  if (weekday == 6) return {sunDay, (weekday + sunDay - day) % 7};
  return {day, weekday};
}

ChangeDays ChangeDaysOfCode(int code, int year) {
  ChangeDays out;
  const orbit::dst::ZoneTable* zone = orbit::dst::ZoneOfCode(code);
  if (zone == nullptr) return out;
  for (int i = 0; i < zone->count; ++i) {
    const orbit::dst::Period& p = zone->periods[i];
    if (p.year != year) continue;
    if (!out.begins && !(p.startMonth == 1 && p.startDay == 1 && p.startHour == 0)) {
      out.begins = true;
      out.begin = {p.startDay, p.startMonth};
      out.beginHour = p.startHour;
    }
    if (!(p.endMonth == 12 && p.endDay == 31 && p.endHour == 24)) {
      out.ends = true;  // the year's last end, should there be more than one
      out.end = {p.endDay, p.endMonth};
      // The table counts standard time; the five zones asked about save one hour.
      out.endHour = p.endHour + 1;
    }
  }
  return out;
}

}  // namespace

int NthMonday(int n, int month, int year, int jan1Weekday, CalendarMode mode) {
  const int w = FirstWeekdayOf(month, year, jan1Weekday, mode);
  return w == 0 ? 1 + 7 * (n - 1) : 8 - w + 7 * (n - 1);
}

int LastMonday(int month, int year, int jan1Weekday, CalendarMode mode) {
  const int w = FirstWeekdayOf(month, year, jan1Weekday, mode);
  const int length = DaysInMonth(month, year, mode);
  return length - ((length + w - 1) % 7);
}

int NthSunday(int n, int month, int year, int jan1Weekday, CalendarMode mode) {
  return 7 * n - FirstWeekdayOf(month, year, jan1Weekday, mode);
}

int LastSunday(int month, int year, int jan1Weekday, CalendarMode mode) {
  const int w = FirstWeekdayOf(month, year, jan1Weekday, mode);
  const int length = DaysInMonth(month, year, mode);
  return length - ((w + length) % 7);
}

int SundayOf22To28(int month, int year, int jan1Weekday, CalendarMode mode) {
  return 28 - FirstWeekdayOf(month, year, jan1Weekday, mode);
}

int FourthThursday(int month, int year, int jan1Weekday, CalendarMode mode) {
  const int w = FirstWeekdayOf(month, year, jan1Weekday, mode);
  return w <= 3 ? 25 - w : 32 - w;
}

RuleDay NewYearHoliday(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(1, 1, 3, 2, year, jan1Weekday, mode);
}

RuleDay SecondJanuaryHoliday(int, int jan1Weekday, CalendarMode) {
  const int j = jan1Weekday;
  if (j <= 3) return {2, j + 1};
  if (j == 4) return {4, 0};  // 1 January a Friday: Monday 4
  if (j == 5) return {4, 1};  // a Saturday: Tuesday 4 (Monday 3 is the New Year holiday)
  return {3, 1};              // a Sunday: Tuesday 3
}

int ThirdMondayOfJanuary(int, int jan1Weekday, CalendarMode) {
  return jan1Weekday == 0 ? 15 : 22 - jan1Weekday;
}

RuleDay TwelfthOfFebruary(int year, int jan1Weekday, CalendarMode mode) {
  return {12, (FirstWeekdayOf(2, year, jan1Weekday, mode) + 11) % 7};
}

RuleDay CanadaDayObserved(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(1, 7, 3, 2, year, jan1Weekday, mode);
}

RuleDay TwelfthOfJulyObserved(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(12, 7, 14, 13, year, jan1Weekday, mode);
}

RuleDay EleventhOfNovemberNearest(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(11, 11, 10, 12, year, jan1Weekday, mode);
}

RuleDay EleventhOfNovemberMonday(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(11, 11, 13, 12, year, jan1Weekday, mode);
}

RuleDay SeventeenthOfMarchObserved(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(17, 3, 19, 18, year, jan1Weekday, mode);
}

RuleDay AustraliaDayObserved(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(26, 1, 28, 27, year, jan1Weekday, mode);
}

RuleDay AnzacDayObserved(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(25, 4, 25, 26, year, jan1Weekday, mode);
}

int ChristmasWeekday(int year, int jan1Weekday, CalendarMode mode) {
  return (FirstWeekdayOf(12, year, jan1Weekday, mode) + 24) % 7;
}

RuleDay BoxingDayHoliday(int year, int jan1Weekday, CalendarMode mode) {
  return Observed(26, 12, 28, 27, year, jan1Weekday, mode);
}

RuleDay WaitangiDay(int year, int jan1Weekday, CalendarMode mode) {
  if (year < 2014) {
    const int weekday = (FirstWeekdayOf(2, year, jan1Weekday, mode) + 5) % 7;
    return {6, weekday};
  }
  return Observed(6, 2, 8, 7, year, jan1Weekday, mode);
}

int VictoriaDay(int year, int jan1Weekday, CalendarMode mode) {
  const int weekdayOf24 = (FirstWeekdayOf(5, year, jan1Weekday, mode) + 23) % 7;
  return 24 - weekdayOf24;
}

RuleDay AnzacDayNewZealand(int year, int jan1Weekday, CalendarMode mode) {
  if (year < 2014) return {25, (FirstWeekdayOf(4, year, jan1Weekday, mode) + 24) % 7};
  return Observed(25, 4, 27, 26, year, jan1Weekday, mode);
}

RuleDay UsFederalObserved(int day, int month, int year, int jan1Weekday, CalendarMode mode) {
  return Observed(day, month, day - 1, day + 1, year, jan1Weekday, mode);
}

RuleDay ChristmasObservedUsa(int year, int jan1Weekday, CalendarMode mode) {
  return UsFederalObserved(25, 12, year, jan1Weekday, mode);
}

std::optional<RuleDay> IndependenceDayObserved(int year, int jan1Weekday, CalendarMode mode) {
  if (year < kIndependenceDayFrom) return std::nullopt;
  return UsFederalObserved(4, 7, year, jan1Weekday, mode);
}

std::optional<RuleDay> JuneteenthObserved(int year, int jan1Weekday, CalendarMode mode) {
  if (year < kJuneteenthFrom) return std::nullopt;
  return UsFederalObserved(19, 6, year, jan1Weekday, mode);
}

std::optional<int> EireMayDay(int year, int jan1Weekday, CalendarMode mode) {
  if (year < kEireMayDayFrom) return std::nullopt;
  return NthMonday(1, 5, year, jan1Weekday, mode);
}

std::optional<int> StBrigidsDay(int year, int jan1Weekday, CalendarMode mode) {
  if (year < kStBrigidsDayFrom) return std::nullopt;
  if (FirstWeekdayOf(2, year, jan1Weekday, mode) == 4) return 1;
  return NthMonday(1, 2, year, jan1Weekday, mode);
}

std::optional<int> TruthAndReconciliationDay(int year) {
  if (year < kTruthAndReconciliationFrom) return std::nullopt;
  return 30;
}

WeekdayDate StAndrewsDay(int year, int jan1Weekday, CalendarMode mode) {
  const int weekday = (FirstWeekdayOf(11, year, jan1Weekday, mode) + 29) % 7;
  if (year < kStAndrewsSubstituteFrom || weekday < 5) return {weekday, 30, 11};
  return {0, weekday == 5 ? 2 : 1, 12};
}

std::optional<DayMonth> MatarikiDay(int year) {
  // Schedule 1 of Te Kahui o Matariki Public Holiday Act 2022: the day and month of each
  // year's holiday, 2022 first.
  static constexpr DayMonth kDays[kMatarikiTo - kMatarikiFrom + 1] = {
      {24, 6}, {14, 7}, {28, 6}, {20, 6}, {10, 7}, {25, 6}, {14, 7}, {6, 7},  {21, 6}, {11, 7}, {2, 7},
      {24, 6}, {7, 7},  {29, 6}, {18, 7}, {10, 7}, {25, 6}, {15, 7}, {6, 7},  {19, 7}, {11, 7}, {3, 7},
      {24, 6}, {7, 7},  {29, 6}, {19, 7}, {3, 7},  {25, 6}, {15, 7}, {30, 6}, {21, 6}};
  if (year < kMatarikiFrom || year > kMatarikiTo) return std::nullopt;
  return kDays[year - kMatarikiFrom];
}

RuleDay NewYearObservedUsa(int year, int jan1Weekday, CalendarMode mode) {
  if (jan1Weekday == 5) return {1, 5};  // Saturday: the Friday before, in the old year
  return Observed(1, 1, 1, 2, year, jan1Weekday, mode);
}

bool NewYearObservedOn31December(int year, int jan1Weekday, CalendarMode mode) {
  return (FirstWeekdayOf(12, year, jan1Weekday, mode) + 30) % 7 == 4;
}

const char* SovereignsBirthdayName(int year) {
  // Elizabeth II acceded in February 1952 and Charles III in September 2022, after that
  // year's June holiday.
  return year >= 1952 && year <= 2022 ? "Queen's Birthday" : "King's Birthday";
}

std::vector<ClockChange> ClockChanges(int code, int year) {
  std::vector<ClockChange> out;
  const orbit::dst::ZoneTable* zone = orbit::dst::ZoneOfCode(code);
  if (zone == nullptr) return out;
  for (int i = 0; i < zone->count; ++i) {
    const orbit::dst::Period& p = zone->periods[i];
    if (p.year < year) continue;
    if (p.year > year) break;
    // A period that runs on from the year before or into the next has no change there.
    if (!(p.startMonth == 1 && p.startDay == 1 && p.startHour == 0))
      out.push_back({{p.startDay, p.startMonth}, p.startHour, true});
    // The table counts standard time; the zones save one hour. An end at midnight by the
    // summer clock (Chile's, Paraguay's) is on the next day, at 0:00.
    if (!(p.endMonth == 12 && p.endDay == 31 && p.endHour == 24)) {
      const CalendarMode gregorian{false, false};
      DayMonth end{p.endDay, p.endMonth};
      int hour = p.endHour + 1;
      if (hour >= 24) {
        const int next = DayOfYear(end.day, end.month, year, gregorian) + 1;
        if (next <= DayOfYear(31, 12, year, gregorian)) {
          const WeekdayDate d = DateOfDayOfYear(next, YearStartWeekday(year, gregorian), year, gregorian);
          end = {d.day, d.month};
          hour -= 24;
        }
      }
      out.push_back({end, hour, false});
    }
  }
  return out;
}

ChangeDays BritishSummerTimeDays(int year) { return ChangeDaysOfCode(0, year); }
ChangeDays EuropeanSummerTimeDays(int year) { return ChangeDaysOfCode(6, year); }
ChangeDays NorthAmericanDaylightSavingDays(int year) { return ChangeDaysOfCode(5, year); }
ChangeDays AustralianDaylightSavingDays(int year) { return ChangeDaysOfCode(9, year); }
ChangeDays NewZealandDaylightSavingDays(int year) { return ChangeDaysOfCode(10, year); }

}  // namespace calendar
