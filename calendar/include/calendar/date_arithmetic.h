#pragma once
// calendar/: dates and their rules (the month grid, week numbers, Easter, the holiday
// rules, the events of a day, statistics), the text helpers every window prints with,
// and locale-free numbers. Uses the standard library and the ephemeris' headers (through
// the bound facade) only; no platform, no Qt.
//
// Calendar dates without the ephemeris: leap years, weekdays, the six-row month grid
// with ISO week numbers, Easter and the feasts that hang on it, the holiday day rules
// and zodiac signs. Weekdays count 0 = Monday .. 6 = Sunday; years are AD.

#include <array>
#include <cstdint>

namespace calendar {

// The two settings that change the answers.
struct CalendarMode {
  bool julianCalendar = false;   // leap years every 4 years, Julian weekday anchor
  bool weekStartSunday = false;  // the month grid starts on Sunday
};

// The two weekday counts: 0 = Monday (this file, the clock) and 0 = Sunday (the day
// names, the system's struct tm). Both take and give 0..6.
constexpr int SundayBasedWeekday(int mondayBased) { return (mondayBased + 1) % 7; }
constexpr int MondayBasedWeekday(int sundayBased) { return (sundayBased + 6) % 7; }

bool IsLeapYear(int year, CalendarMode mode);
int DaysInMonth(int month, int year, CalendarMode mode);  // month 1..12

// Weekday of 1 January. Gregorian years before 1583 have no meaning here and give 5.
int YearStartWeekday(int year, CalendarMode mode);
int MonthStartWeekday(int month, int year, int jan1Weekday, CalendarMode mode);
int DayOfYear(int day, int month, int year, CalendarMode mode);  // 1..366
int DaysLeftInYear(int dayOfYear, int year, CalendarMode mode);

struct GridStartResult {
  int previousMonthLength;
  int firstCellDay;  // a day of the previous month; previousMonthLength + 1 means day 1
};
GridStartResult GridStart(int month, int year, int firstWeekday, CalendarMode mode);

// ISO 8601 week numbers of the six Monday-first rows of a month (row 1 holds day 1).
std::array<int, 6> WeekNumbers(int year, int month, int jan1Weekday, int firstWeekday,
                               int daysInMonth, CalendarMode mode);

struct MonthLayoutResult {
  int jan1Weekday;
  int firstWeekday;
  int daysInMonth;
  int firstCellDay;
  int previousMonthLength;
  std::array<int, 6> weekNumbers;
};
MonthLayoutResult MonthLayout(int month, int year, CalendarMode mode);

struct DayMonth {
  int day, month;
};
// Easter Sunday by the Gregorian computus (used in both calendar modes).
DayMonth EasterDate(int year);

struct WeekdayDate {
  int weekday, day, month;
  bool operator==(const WeekdayDate&) const = default;
};
WeekdayDate DateOfDayOfYear(int dayOfYear, int jan1Weekday, int year, CalendarMode mode);

// The fourteen days hanging on Easter, in this order.
enum MovableFeast {
  kShroveTuesday, kAshWednesday, kMotheringSunday, kPalmSunday, kGoodFriday, kEasterSunday,
  kEasterMonday, kAscensionDay, kWhitSunday, kTrinitySunday, kCorpusChristi, kMaundyThursday,
  kWhitMonday, kEasterSaturday, kMovableFeastCount
};
std::array<WeekdayDate, kMovableFeastCount> MovableFeasts(int easterDayOfYear, int year, int jan1Weekday,
                                                          CalendarMode mode);

// The fourth Sunday before Christmas Day (27 November - 3 December).
WeekdayDate AdventSunday(int jan1Weekday, int year, CalendarMode mode);

// The ephemeris reads dates from 15 October 1582 on as Gregorian and earlier ones as
// Julian. With the Julian calendar on, a shown date from Julian 5 October 1582 on is
// passed to it as the same day in the Gregorian calendar (10 or 11 days later), and its
// dates are read back the same way. Without the Julian calendar both are the identity.
struct Date {
  int day, month, year;
  bool operator==(const Date&) const = default;
};
Date LibraryDate(Date shown, CalendarMode mode);
Date ShownDate(Date library, CalendarMode mode);

// The Julian Day Number (the Julian Day at noon) of a date of the proleptic Gregorian
// calendar, or of the Julian one; any date from 4713 BC on gives a count >= 0.
long JulianDayNumber(Date d, bool julianCalendar);
Date DateOfJulianDayNumber(long n, bool julianCalendar);
// The same under the ephemeris' rule: Julian before 15 October 1582 (day 2299161),
// Gregorian from it, as GREGTOJUL and JULTOGREG count whole days.
long LibraryDayNumber(Date d);
Date DateOfLibraryDayNumber(long n);

// The sign of a day of the year, or nullptr for a day outside 1..365/366. The English
// name ("Capricorn"), marked for the catalogue: a view shows resources::Tr of it.
const char* ZodiacSign(int year, int dayOfYear, CalendarMode mode);

}  // namespace calendar
