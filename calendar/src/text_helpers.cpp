#include "calendar/text_helpers.h"

#include <cstdio>

#include "ephemeris/real6.h"
#include "resources/translate.h"
#include "sorvanta/version.h"

namespace calendar {

using resources::Fill;
using resources::Tr;
using resources::TrC;

const char* WeekdayAbbrev(int w) {
  static constexpr const char* kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return w >= 0 && w < 7 ? kNames[w] : nullptr;
}

const char* WeekdayName(int w) {
  static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  return w >= 0 && w < 7 ? kNames[w] : nullptr;
}

const char* MonthAbbrev(int m) {
  static constexpr const char* kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return m >= 1 && m <= 12 ? kNames[m - 1] : nullptr;
}

const char* MonthAbbrevUpper(int m) {
  static constexpr const char* kNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return m >= 1 && m <= 12 ? kNames[m - 1] : nullptr;
}

const char* MonthName(int m) {
  static constexpr const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
  return m >= 1 && m <= 12 ? kNames[m - 1] : nullptr;
}

std::string WeekdayAbbrevText(int w) {
  switch (w) {
    case 0: return TrC("weekday", "Sun");
    case 1: return TrC("weekday", "Mon");
    case 2: return TrC("weekday", "Tue");
    case 3: return TrC("weekday", "Wed");
    case 4: return TrC("weekday", "Thu");
    case 5: return TrC("weekday", "Fri");
    case 6: return TrC("weekday", "Sat");
    default: return "";
  }
}

std::string WeekdayNameText(int w) {
  switch (w) {
    case 0: return TrC("weekday", "Sunday");
    case 1: return TrC("weekday", "Monday");
    case 2: return TrC("weekday", "Tuesday");
    case 3: return TrC("weekday", "Wednesday");
    case 4: return TrC("weekday", "Thursday");
    case 5: return TrC("weekday", "Friday");
    case 6: return TrC("weekday", "Saturday");
    default: return "";
  }
}

std::string MonthAbbrevText(int m) {
  switch (m) {
    case 1: return TrC("month", "Jan");
    case 2: return TrC("month", "Feb");
    case 3: return TrC("month", "Mar");
    case 4: return TrC("month", "Apr");
    case 5: return TrC("month abbreviation", "May");
    case 6: return TrC("month", "Jun");
    case 7: return TrC("month", "Jul");
    case 8: return TrC("month", "Aug");
    case 9: return TrC("month", "Sep");
    case 10: return TrC("month", "Oct");
    case 11: return TrC("month", "Nov");
    case 12: return TrC("month", "Dec");
    default: return "";
  }
}

std::string MonthAbbrevUpperText(int m) {
  switch (m) {
    case 1: return TrC("month", "JAN");
    case 2: return TrC("month", "FEB");
    case 3: return TrC("month", "MAR");
    case 4: return TrC("month", "APR");
    case 5: return TrC("month", "MAY");
    case 6: return TrC("month", "JUN");
    case 7: return TrC("month", "JUL");
    case 8: return TrC("month", "AUG");
    case 9: return TrC("month", "SEP");
    case 10: return TrC("month", "OCT");
    case 11: return TrC("month", "NOV");
    case 12: return TrC("month", "DEC");
    default: return "";
  }
}

std::string MonthNameText(int m) {
  switch (m) {
    case 1: return TrC("month", "January");
    case 2: return TrC("month", "February");
    case 3: return TrC("month", "March");
    case 4: return TrC("month", "April");
    case 5: return TrC("month", "May");
    case 6: return TrC("month", "June");
    case 7: return TrC("month", "July");
    case 8: return TrC("month", "August");
    case 9: return TrC("month", "September");
    case 10: return TrC("month", "October");
    case 11: return TrC("month", "November");
    case 12: return TrC("month", "December");
    default: return "";
  }
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return value >= 0 && value < 10 ? "0" + text : text;
}

std::string DayMonthText(bool monthFirst, const std::string& day, const std::string& month, const std::string& gap) {
  return monthFirst ? month + gap + day : day + gap + month;
}

std::string TwoDigitPair(int first, int second) { return TwoDigits(first) + TwoDigits(second); }

std::string FourDigitYear(int year) {
  const std::string text = std::to_string(year);
  if (year < 0 || text.size() >= 4) return text;
  return std::string(4 - text.size(), '0') + text;
}

std::string OrdinalDay(int day) {
  const int lastTwo = day % 100, last = day % 10;
  const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                       : last == 1                    ? "st"
                       : last == 2                    ? "nd"
                       : last == 3                    ? "rd"
                                                      : "th";
  return std::to_string(day) + suffix;
}

std::string DayNumberText(int day) {
  return day == 1 ? TrC("day of the month, the first", "1") : std::to_string(day);
}

std::string OrdinalDayText(int day) {
  const int lastTwo = day % 100, last = day % 10;
  const std::string number = std::to_string(day);
  if (lastTwo >= 11 && lastTwo <= 13) return Fill(TrC("ordinal day", "%1th"), {number});
  if (day == 1) return TrC("ordinal day", "1st");  // French writes the first alone as "1er"
  if (last == 1) return Fill(TrC("ordinal day", "%1st"), {number});
  if (last == 2) return Fill(TrC("ordinal day", "%1nd"), {number});
  if (last == 3) return Fill(TrC("ordinal day", "%1rd"), {number});
  return Fill(TrC("ordinal day", "%1th"), {number});
}

std::string ReleaseDateText(bool commaBeforeYear) {
  const std::string day = OrdinalDayText(sorvanta::kReleaseDay), month = MonthNameText(sorvanta::kReleaseMonth),
                    year = std::to_string(sorvanta::kReleaseYear);
  // %1 the ordinal day ("1st"), %2 the month, %3 the year.
  return commaBeforeYear ? Fill(TrC("release date", "%1 %2, %3"), {day, month, year})
                         : Fill(TrC("release date", "%1 %2 %3"), {day, month, year});
}

std::string ClockHour(bool clock24Hour, int& hour) {
  if (clock24Hour) return "";
  const char* suffix = hour < 12 ? " am" : " pm";
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  return suffix;
}

std::string CurrentTimeText(int hour, int minute, bool clock24Hour) {
  if (clock24Hour) return TwoDigits(hour) + ":" + TwoDigits(minute);
  int h = hour % 12;
  if (h == 0) h = 12;
  return std::to_string(h) + ":" + TwoDigits(minute) + (hour < 12 ? " am" : " pm");
}

bool SetIsNextMorning(int status, int riseHour, int riseMinute, int setHour, int setMinute) {
  constexpr int kNoEvent = 88;
  if (status != 0 || riseHour == kNoEvent || setHour == kNoEvent) return false;
  return setHour * 60 + setMinute < riseHour * 60 + riseMinute;
}

bool SunSetIsNextMorning(int status, int riseHour, int riseMinute, int transitHour, int transitMinute, int setHour,
                         int setMinute) {
  constexpr int kNoEvent = 88;
  if (status == 0 && riseHour == kNoEvent && setHour != kNoEvent && transitHour != kNoEvent)
    return setHour * 60 + setMinute < transitHour * 60 + transitMinute;
  return SetIsNextMorning(status, riseHour, riseMinute, setHour, setMinute);
}

std::string SetTimeText(const std::string& timeText, bool nextMorning) {
  return nextMorning ? timeText + " (+1)" : timeText;
}

std::string CompassPoint(double azimuth) {
  // German writes east with O (Ost), French west (ouest).
  const std::string kPoints[] = {TrC("compass", "N"),   TrC("compass", "NNE"), TrC("compass", "NE"),
                                 TrC("compass", "ENE"), TrC("compass", "E"),   TrC("compass", "ESE"),
                                 TrC("compass", "SE"),  TrC("compass", "SSE"), TrC("compass", "S"),
                                 TrC("compass", "SSW"), TrC("compass", "SW"),  TrC("compass", "WSW"),
                                 TrC("compass", "W"),   TrC("compass", "WNW"), TrC("compass", "NW"),
                                 TrC("compass", "NNW")};
  // Sector k covers [k * 22.5 - 11.25, k * 22.5 + 11.25).
  int sector = 0;
  if (azimuth >= 11.25 && azimuth < 348.75) sector = static_cast<int>((azimuth + 11.25) / 22.5);
  if (sector > 15) sector = 0;
  return std::string("(") + kPoints[sector] + ")";
}

namespace {

// The library's time text ("07:05", "07:05 pm") read back as a 24-hour hour and minute.
void ReadTimeText(const std::string& text, int& hour, int& minute) {
  const auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0; };
  hour = digit(0) * 10 + digit(1);
  minute = digit(3) * 10 + digit(4);
  if (text.size() > 6 && text[6] == 'p' && hour >= 1 && hour <= 11) hour += 12;
  if (text.size() > 6 && text[6] == 'a' && hour == 12) hour = 0;
}

std::string Str(const Str255& s) { return std::string(s.text, s.length); }

}  // namespace

std::string NextGivenPhaseText(int jan1Weekday, int day, int month, int year, int phaseKind,
                               const std::string& timeText, bool clock24Hour, CalendarMode mode) {
  const int weekday = (MonthStartWeekday(month, year, jan1Weekday, mode) + day) % 7;
  std::string time = timeText;
  if (!clock24Hour && !time.empty() && time[0] == '0') time.erase(0, 1);
  // %1 the weekday, %2 the day, %3 the month, %4 the time.
  const std::string args[] = {WeekdayAbbrevText(weekday), std::to_string(day), MonthAbbrevText(month), time};
  switch (phaseKind) {
    case 0: return Fill(Tr("Next New Moon: %1,  %2  %3  at  %4"), {args[0], args[1], args[2], args[3]});
    case 1: return Fill(Tr("Next First Quarter: %1,  %2  %3  at  %4"), {args[0], args[1], args[2], args[3]});
    case 2: return Fill(Tr("Next Full Moon: %1,  %2  %3  at  %4"), {args[0], args[1], args[2], args[3]});
    case 3: return Fill(Tr("Next Last Quarter: %1,  %2  %3  at  %4"), {args[0], args[1], args[2], args[3]});
    default: return Fill(Tr("%1,  %2  %3  at  %4"), {args[0], args[1], args[2], args[3]});
  }
}

std::string NextPhaseText(bool narrow, int day, int month, int year, int hour, int minute,
                          const PhaseContext& c) {
  int32_t days[6] = {0, 0, 0, 0, 0, 0}, kinds[6] = {0, 0, 0, 0, 0, 0}, count = 0;
  int16_t nextDay = 0, nextMonth = 0, nextYear = 0;
  Str255 times[6] = {};
  const int jan1 = YearStartWeekday(year, c.mode);
  c.api->CALCNEXTMOONPHASES(static_cast<int16_t>(c.dstCountry), month, year, static_cast<int16_t>(jan1),
                            orbit::Real6FromDouble(c.timeZoneHours), c.dstNotAutomatic, static_cast<int16_t>(c.dstMode),
                            c.clock24Hour, c.approxPhases, days, kinds, &count, &nextDay, &nextMonth, &nextYear,
                            times);
  int i = 0;
  while (i < count && days[i] < day) ++i;
  if (i < count && days[i] == day) {
    int phaseHour = 0, phaseMinute = 0;
    ReadTimeText(Str(times[i]), phaseHour, phaseMinute);
    if (hour > phaseHour || (hour == phaseHour && minute >= phaseMinute)) ++i;
  }
  const bool inMonth = i < count;
  const int phaseIndex = inMonth ? i : 5;
  const int kind = kinds[phaseIndex];
  int phaseDay = inMonth ? days[i] : nextDay;
  int phaseMonth = inMonth ? month : nextMonth;
  int weekday;
  if (inMonth) {
    weekday = (MonthStartWeekday(month, year, jan1, c.mode) + phaseDay) % 7;
  } else {
    const int w = nextMonth < month ? YearStartWeekday(nextYear, c.mode)
                                    : MonthStartWeekday(nextMonth, year, jan1, c.mode);
    weekday = (w + nextDay) % 7;
  }
  // The weekday is the same day's in either calendar; the date is written as shown.
  const Date written = ShownDate({phaseDay, phaseMonth, inMonth ? year : nextYear}, c.shownMode);
  phaseDay = written.day;
  phaseMonth = written.month;
  const std::string name = kind >= 0 && kind < 4 ? PhaseNameText(kind) : "";
  // A pattern, not glued: German writes "27. Jun".
  const std::string dayText = std::to_string(phaseDay), monthText = MonthAbbrevText(phaseMonth);
  const std::string date =
      c.dateFormatMDY ? Fill(narrow ? TrC("month then day", "%2 %1") : TrC("month then day, wide", "%2  %1"),
                             {dayText, monthText})
                      : Fill(narrow ? TrC("day then month", "%1 %2") : TrC("day then month, wide", "%1  %2"),
                             {dayText, monthText});
  std::string time = Str(times[phaseIndex]);
  if (!c.clock24Hour && !time.empty() && time[0] == '0') time.erase(0, 1);
  // %1 the phase, %2 the weekday, %3 the day and month, %4 the time. The wide form of a
  // phase in the next month has no comma after the weekday.
  const std::string wd = WeekdayAbbrevText(weekday);
  if (narrow) return Fill(Tr("Next Phase - %1: %2, %3 at %4"), {name, wd, date, time});
  if (inMonth) return Fill(Tr("Next Phase - %1:  %2,  %3  at  %4"), {name, wd, date, time});
  return Fill(Tr("Next Phase - %1:  %2  %3  at  %4"), {name, wd, date, time});
}

std::string PhaseNameText(int phaseKind) {
  switch (phaseKind) {
    case 0: return Tr("New Moon");
    case 1: return Tr("First Quarter");
    case 2: return Tr("Full Moon");
    case 3: return Tr("Last Quarter");
    default: return "";
  }
}

InternalTime CheckInternalTime(const std::string& hourField, const std::string& minuteField) {
  const auto value = [](const std::string& s, size_t i) {
    return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
  };
  const int hour = 10 * value(hourField, 0) + value(hourField, 1);
  const int minute = 10 * value(minuteField, 0) + value(minuteField, 1);
  return {hour <= 23 && minute <= 59, hour, minute};
}

}  // namespace calendar
