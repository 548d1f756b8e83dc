#pragma once
// Counts between two dates: days as weeks and days, working days, weekends, each
// weekday and the working hours, as the thirteen lines of the statistics dialog, in the
// current language (ready to show).

#include <array>
#include <string>

#include "calendar/date_arithmetic.h"
#include "ephemeris/orbit_api.h"

namespace calendar {

struct DatedWeekday {
  int day, month, year;
  int weekday;  // 0 = Monday
};

// The weekday (0 = Monday) of a date's Julian Day at 0 h (a number ending in .5).
int WeekdayOfJulianDay(double jd);

// start is the pending two-date selection or today (the caller decides); the end
// date's weekday comes from its Julian Day. Lines in the order of the dialog's table:
// Start Date, End Date, Days, Working Days, Weekends, Mondays .. Sundays, Working Hours.
// startShown and endShown are the calendars the dates are written in (a Julian grid day,
// or today's system date); the library is asked about the same days in its own calendar.
std::array<std::string, 13> CalendarStatistics(const DatedWeekday& start, int endDay, int endMonth, int endYear,
                                               const orbit::Api& api, CalendarMode startShown = {},
                                               CalendarMode endShown = {});

}  // namespace calendar
