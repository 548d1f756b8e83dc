#pragma once
// The month view's selected day, the one the keyboard is on: moving it by a day, a week,
// a month or a year within the program's range of dates, and where it stands in the
// grid. Days are of the view's calendar (Julian when the settings ask for it).

#include "calendar/settings.h"
#include "shell/month_input.h"

namespace shell {

enum class DayStep { Day, Week, Month, Year };

// The first and last day the view can show: 1 January of the range's first year, and
// 31 December 2153 or the last day of the Julian calendar's last month.
CellDate FirstSelectableDay(const calendar::Settings& settings);
CellDate LastSelectableDay(const calendar::Settings& settings);

// The day `by` steps (negative: back) from a day. A month or year step keeps the day of
// the month where the month has it, else takes the month's last day (31 January and a
// month on: 28 or 29 February). A move past either end of the range stops at that end.
CellDate MovedDay(const CellDate& from, DayStep step, int by, const calendar::Settings& settings);

// A day brought into the range (its nearest end when outside).
CellDate ClampedDay(const CellDate& day, const calendar::Settings& settings);

// The same day of the month in another month (its last day when shorter), within the
// range: where the selection goes when the scroll bars show another month.
CellDate DayInMonth(int dayOfMonth, int month, int year, const calendar::Settings& settings);

// The cell (row and column from 1) of a day in its own month's grid.
struct CellPlace {
  int row, column;
};
CellPlace CellOfDay(const CellDate& day, const calendar::Settings& settings);

}  // namespace shell
