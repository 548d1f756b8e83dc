#pragma once
// The moon phases window's contents: one row per phase of the displayed month with the
// phase's picture, name, weekday, date and local time, on a black ground. The window
// itself (at most one, following the month view) belongs to the main window.

#include <string>
#include <vector>

#include "almanac/eclipse_views.h"
#include "almanac/moon_phase_list.h"
#include "calendar/settings.h"
#include "platform/painter.h"

namespace shell {

// Width and heights of the window, in pixels; the taller one on screens above 600 pixels.
inline constexpr int kMoonPhasesWidth = 287, kMoonPhasesHeight = 130, kMoonPhasesTallHeight = 138;

// "Moon Phases: Jan 1995 AD (+00.0)": month 1..12, the year (0 reads "1 BC", -1 "2 BC")
// and the location's five-character zone text.
std::string MoonPhasesTitle(int month, int year, const std::string& timeZoneText);

// Where the window opens: just below the main window, its left edge on the main
// window's (screen pixels; right = left + width, bottom = top + height).
platform::Rect MoonPhasesWindowPlace(int mainLeft, int mainTop, int screenHeight);

// The client area: a row per listed phase (its 19 x 19 picture "phase_new",
// "phase_first_quarter", "phase_full" or "phase_last_quarter", name, weekday in the
// settings' calendar, date in the settings' order, time as listed) and four separators.
// A new or full moon with an eclipse (almanac::EclipseAtPhase of the eclipses given) has
// the month view's eclipse mark left of its picture, at (kPhaseEclipseMarkX, row top + 4).
inline constexpr int kPhaseEclipseMarkX = 7;
// A translated name keeps the right end of the English one, but starts no further left
// than just right of the pictures.
inline constexpr int kPhaseNameMinX = 44;
void PaintMoonPhases(platform::Painter& painter, const calendar::Settings& settings,
                     const almanac::MoonPhaseList& phases, const std::vector<almanac::ShownEclipse>& eclipses = {});

// The rows as a screen reader reads them, the picture described, an eclipse named:
// "Full Moon (picture of the full moon): Tue 01 Aug at 06:31 pm", "..., Total Lunar
// Eclipse, not visible".
std::vector<std::string> MoonPhasesReading(const calendar::Settings& settings, const almanac::MoonPhaseList& phases,
                                           const std::vector<almanac::ShownEclipse>& eclipses = {});

}  // namespace shell
