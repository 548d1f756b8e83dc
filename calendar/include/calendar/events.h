#pragma once
// What a calendar day is, as the month view and the command line show it: the events of
// the date from the holiday table (calendar/holiday_table.h), and the headline the month
// view prints for it. Every line returned here is in the current language already (the
// fixed-date texts as the context's provider gives them).

#include <string>
#include <vector>

#include "calendar/holiday_table.h"

namespace calendar {

// The first (highest-precedence) event text of a date (day 1..31, month 1..12, year AD),
// or "" when it has none.
std::string EventsOfDate(int day, int month, int year, const EventContext& context);

// The line the month view prints for a date: the first event's text, followed by " (+N)"
// when N more events share the date ("Matariki (+1)"), when event details allow it; else
// the fixed-date text of the day when its flag is allowed; "" for none.
std::string DayHeadline(int day, int month, int year, const EventContext& context);

// Every event text of a date in precedence order, "; " between ("Matariki; Winter Begins
// (7:31 pm)"), for the band of a day held under the mouse; the day's headline when it has
// no event.
std::string AllEventsLine(int day, int month, int year, const EventContext& context);

// The same two lines from a date's events as another source gives them (the table's
// with the place's eclipses merged in), in precedence order.
std::string HeadlineOf(const std::vector<DatedEvent>& events, int day, int month, int year,
                       const EventContext& context);
std::string AllEventsLineOf(const std::vector<DatedEvent>& events, int day, int month, int year,
                            const EventContext& context);

// The fixed-date text of a date (worldwide event or saint's day) as its Event Detail
// flags allow it, "Leap Year Day" on 29 February, in the current language; "" for none.
std::string FixedDateHeadline(int day, int month, int year, const EventContext& context);

// The season text for season index 0..3 starting at a local hour and minute, in the
// current language: "Spring Begins (7:05 am)", "Winter Begins (21:48)", "Winteranfang (21:48)".
std::string SeasonText(int season, int hour, int minute, bool southern, int dstCountry, bool clock24Hour);
// The English name of that season start ("Spring Begins", "Fall Begins" in the U.S.A.):
// the event's key; Tr gives its shown name.
const char* SeasonName(int season, bool southern, int dstCountry);

}  // namespace calendar
