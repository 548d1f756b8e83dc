#pragma once
// The night at a glance: a window with two pages. The day page draws the selected day's
// 24 hours on the place's clock: the Sun's and the Moon's altitude, the horizon, the
// twilight bands shaded by the Sun's altitude (day, civil, nautical, astronomical, night),
// rise, transit and set marked, the Moon's phase drawn at the top of its curve. The year
// page draws the day length and the hours of astronomical darkness of every day of the
// year, today marked. The data are the almanac's (almanac/dark_hours.h, DAYEVENTS), the
// same that `sorvanta-cli sun` and `dark` print; the drawing goes through the platform
// painter, in a light and a dark colour set.

#include <string>
#include <vector>

#include "almanac/dark_hours.h"
#include "almanac/eclipses.h"
#include "almanac/ical_export.h"
#include "calendar/settings.h"
#include "platform/painter.h"

namespace shell {

// The window's client size, pixels.
inline constexpr int kNightChartWidth = 640, kNightChartHeight = 440;

enum class NightPage { Day, Year };

struct NightChartColours {
  platform::Color background, text, grid, horizon;
  platform::Color tab, tabText;         // the page switch's chosen page
  platform::Color dayBand, civilBand, nauticalBand, astronomicalBand, nightBand;
  platform::Color sun, moon, moonDark;  // the curves; the Moon's unlit part
  platform::Color outline;              // around the curves and marks, so they show on every band
  platform::Color daylight, darkness, today;  // the year page's curves and today's line
  platform::Color eclipse;                    // an eclipse's span
};
const NightChartColours& LightNightColours();
const NightChartColours& DarkNightColours();

// An eclipse on the date: from its first to its last contact, in minutes from the date's
// midnight on its clock (cut to the day), with the day's text of it.
struct EclipseSpan {
  int fromMinute = 0, toMinute = 0;
  std::string text;  // "Total Lunar Eclipse, visible 20:41-22:09"
};

// What the day page shows of a date at a place.
struct NightChartDay {
  int day = 1, month = 1, year = 2000;
  std::string placeName;
  almanac::DayCurves curves;          // on the date's clock
  almanac::DayEvents sun, moon;       // clock times
  almanac::DarkNight night;           // the night of the date's evening
  std::string darkLine;               // as Astronomical Data shows it
  std::vector<EclipseSpan> eclipses;  // those under way on the date
  bool clock24Hour = true;
};

// What the year page shows.
struct NightChartYear {
  int year = 2000;
  std::vector<almanac::YearDay> days;  // from 1 January
  int todayIndex = -1;                 // 0-based day of the year, -1 when today is in another year
};

struct NightChartData {
  NightChartDay day;
  NightChartYear year;
};

// The spans of the eclipses under way on a date (day, month, year on the place's clock).
std::vector<EclipseSpan> EclipseSpansOn(const std::vector<almanac::Eclipse>& eclipses, int day, int month, int year,
                                        bool clock24Hour);

// Both pages for the date at the place; the place's rules give the clock, today the mark.
NightChartData NightChartOf(const orbit::Api& api, const calendar::Settings& settings, const orbit::Place& at,
                            const std::string& placeName, int day, int month, int year, int todayDay, int todayMonth,
                            int todayYear);

// The whole client area of the chosen page, the page switch on top.
void PaintNightChart(platform::Painter& painter, const NightChartData& data, NightPage page,
                     const NightChartColours& colours);

// The page the switch's tab at (x, y) chooses, or the page shown when the point is elsewhere.
NightPage NightPageAt(int x, int y, NightPage shown);

// What a screen reader reads of a page: a summary of the chart, a line each.
std::vector<std::string> NightChartReading(const NightChartData& data, NightPage page);

// Where the chart's x axis puts a minute of the day (0..1440) and y an altitude.
int NightChartX(double minutes);
int NightChartY(double altitudeDeg);

}  // namespace shell
