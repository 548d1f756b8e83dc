#pragma once
// The month view's colours: the light set of the window as it always was, and a dark set
// for dark desktop palettes, with the same meanings (holidays and weekends red, week
// numbers and today blue, moon phases teal). Every text of each set reads on its
// background at the accessibility guidelines' 4.5:1 or better.

#include "platform/painter.h"

namespace shell {

struct MonthColours {
  platform::Color grid;        // the grid's background, the daylight-saving mark's square
  platform::Color text;        // month name, year, weekday labels, the month's days
  platform::Color line;        // band frames, the leap-year line, today's box and the held day's frame
  platform::Color header;      // the weekday labels' strip
  platform::Color otherMonth;  // the neighbouring months' days
  platform::Color weekend;     // Saturdays, Sundays
  platform::Color week;        // week numbers
  platform::Color today;       // today's box
  platform::Color todayText;   // today's number
  platform::Color phase;       // the moon-phase marks
  platform::Color band;        // date and sun bands
  platform::Color eventBand;   // the event band
  platform::Color bandText;    // the three bands' texts
  platform::Color watch;       // the Astro Watch and next-event band
  platform::Color watchText;
};

const MonthColours& LightMonthColours();
const MonthColours& DarkMonthColours();

}  // namespace shell
