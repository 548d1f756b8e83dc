#pragma once
// The texts every window prints: names, padded numbers, clock hours, compass points,
// the next-phase lines, and the check of the Internal Time dialog.
//
// Languages: the ...Abbrev/...Name functions returning const char* give the English names
// (keys, machine-readable output; a view must not pass them through Tr: "Sun" and "May"
// need a context), and the ...Text functions give the same names in the current language
// (resources::Tr), ready to show. Every std::string line below (OrdinalDayText,
// ReleaseDateText, CompassPoint, NextGivenPhaseText, NextPhaseText, PhaseNameText) is
// already in the current language; OrdinalDay, TwoDigits and the clock texts are language-free.

#include <string>

#include "calendar/date_arithmetic.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace calendar {

// Weekday 0 = Sunday .. 6 = Saturday; nullptr outside (the caller keeps its text).
const char* WeekdayAbbrev(int sundayBasedWeekday);
const char* WeekdayName(int sundayBasedWeekday);  // "Sunday"; nullptr outside 0..6
const char* MonthAbbrev(int month);       // "Jan"; nullptr outside 1..12
const char* MonthAbbrevUpper(int month);  // "JAN"
const char* MonthName(int month);         // "January"

// The names above in the current language ("So", "Sonntag", "Jan", "JAN", "Januar";
// "dim.", "dimanche", "janv.", "JAN", "janvier"); "" outside the range.
std::string WeekdayAbbrevText(int sundayBasedWeekday);
std::string WeekdayNameText(int sundayBasedWeekday);
std::string MonthAbbrevText(int month);
std::string MonthAbbrevUpperText(int month);
std::string MonthNameText(int month);

std::string TwoDigits(int value);                  // "07", "12", "123"
std::string TwoDigitPair(int first, int second);   // "0705"
std::string FourDigitYear(int year);               // "0005", "1998"
std::string OrdinalDay(int day);                   // "1st", "12th", "22nd"
std::string DayNumberText(int day);                 // a day before its month's name: "1", French "1er"
std::string OrdinalDayText(int day);               // the same in the current language: "1.", "1er"

// A day and a month in the order the Month/Day/Year setting asks for ("Jun 21" or
// "21 Jun"), with gap between them; the texts are used as they come.
std::string DayMonthText(bool monthFirst, const std::string& day, const std::string& month,
                         const std::string& gap = " ");

// The program's release date as the Version dialog writes it, "1st January 2027", or
// with a comma before the year as the Welcome dialog does.
std::string ReleaseDateText(bool commaBeforeYear);

// The 12-hour form: returns " am" or " pm" and turns hour into 1..12; with the 24-hour
// clock returns "" and leaves hour alone.
std::string ClockHour(bool clock24Hour, int& hour);

// "19:05" on the 24-hour clock, "7:05 pm" on the 12-hour clock.
std::string CurrentTimeText(int hour, int minute, bool clock24Hour);

// True when the set of a RISEANDSET result is the next morning's. On a Status 0 day the
// library gives the set that follows the rise, so a set whose clock time is earlier than the
// rise's happened after midnight; hours 0-23, 88 for no event (never the next morning).
bool SetIsNextMorning(int status, int riseHour, int riseMinute, int setHour, int setMinute);
// The same for the Sun's day, which also knows the transit: on the last day of a polar day
// the set has no rise before it, but it follows the transit, so a set earlier by the clock
// than the transit is the next morning's.
bool SunSetIsNextMorning(int status, int riseHour, int riseMinute, int transitHour, int transitMinute, int setHour,
                         int setMinute);

// A set time's text as every window shows it: " (+1)" follows a next morning's set.
std::string SetTimeText(const std::string& timeText, bool nextMorning);

// "(NNE)": the sixteen-point compass sector of an azimuth in degrees, in the current
// language ("(NNO)" in German and French).
std::string CompassPoint(double azimuthDeg);

// The month view's "Next Full Moon: ..." line from a NEXTGIVENPHASE result.
std::string NextGivenPhaseText(int jan1Weekday, int day, int month, int year, int phaseKind,
                               const std::string& timeText, bool clock24Hour, CalendarMode mode);

// Where and with which rules the next-phase lines are computed.
struct PhaseContext {
  const orbit::Api* api;
  double timeZoneHours;
  int dstCountry;
  bool dstNotAutomatic;
  int dstMode;
  bool clock24Hour;
  bool approxPhases;
  bool dateFormatMDY;
  CalendarMode mode;
  CalendarMode shownMode = {};  // the calendar the phase's date is written in (see ShownDate)
};

// "Next Phase - Full Moon:  Sat,  11  Apr  at  7:23 pm": the first phase after the given
// local moment; wide is the Moon data dialog's form, narrow the astronomical data one.
std::string NextPhaseText(bool narrow, int day, int month, int year, int hour, int minute,
                          const PhaseContext& context);

// "New Moon", "First Quarter", "Full Moon", "Last Quarter" for phase kind 0..3, in the
// current language; "" outside.
std::string PhaseNameText(int phaseKind);

// The Internal Time dialog's fields: two characters each, a missing or non-digit
// character counting 0 (so "9" reads 90). Valid when hour <= 23 and minute <= 59.
struct InternalTime {
  bool valid;
  int hour, minute;
};
InternalTime CheckInternalTime(const std::string& hourField, const std::string& minuteField);

}  // namespace calendar
