#pragma once
// The events window: at most one, beside the main window, painting the year's events
// list (almanac/events_list.h) with holidays in red and the next event from today in
// blue.

#include <string>
#include <vector>

#include "almanac/events_list.h"
#include "platform/painter.h"
#include "platform/window_host.h"

namespace shell {

inline constexpr int kEventsNameX = 4;       // left edge of every event name, pixels
inline constexpr int kEventsDateX = 236;     // left edge of every date text
inline constexpr int kEventsMaxLines = 44;   // the longest list of any code and year
inline constexpr int kEventsMaxEclipses = 7; // the most eclipses a year has, listed among them
// Tall screens add 16 to the height.
inline constexpr int kEventsWidth = 310, kEventsHeight = 13 * (kEventsMaxLines + kEventsMaxEclipses) + 10;

// Where the window goes (screen pixels; right = left + width, bottom = top + height):
// beside the main window's left edge at mainX + 291, level with its top, or 72 pixels
// higher while the main window is shown and the moon phases window is closed (the two
// then share the height), and higher still where the screen would cut its foot off.
// Screens above 600 pixels make it 16 pixels taller.
platform::Rect EventsWindowPlace(int mainX, int mainY, bool mainMinimized, bool moonPhasesOpen, int screenHeight);

// The client area: line i (0-based) at y = 13 i + 5 (+ 4 on screens above 600 pixels),
// its name at x 4 and its weekday and date at x 236 in the label font; today's run blue,
// other holiday lines (days off) red, the rest black. An eclipse's line shows its text
// ("Total Lunar Eclipse, visible 20:41-22:09") where it fits before the dates, else its name.
// Under a dark palette the month view's dark colours, on their ground.
void PaintEvents(platform::Painter& painter, const std::vector<almanac::EventEntry>& entries, int listYear,
                 const almanac::Today& today, int screenHeight, bool darkPalette = false);

// The list as a screen reader reads it, a line per entry without the columns' padding:
// "Christmas Day: Thu 25 December, holiday".
std::vector<std::string> EventsReading(const std::vector<almanac::EventEntry>& entries);

}  // namespace shell
