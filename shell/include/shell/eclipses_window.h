#pragma once
// The Eclipses window's contents: one block per eclipse of the displayed year, a drawing
// on a square of night sky (the Moon's path through the Earth's shadow, or the Sun's disc
// with the Moon's at the place's greatest eclipse, north up and east to the left) and
// four lines of its circumstances at the place (almanac/eclipse_views.h builds them). The
// window itself (at most one, following the displayed year) is opened from the system
// menu or with Control+E.

#include <string>
#include <vector>

#include "almanac/eclipse_views.h"
#include "calendar/settings.h"
#include "platform/painter.h"

namespace shell {

inline constexpr int kEclipsesWidth = 470;
inline constexpr int kEclipseBlockHeight = 84;  // a drawing of 72 and the gap below it
inline constexpr int kEclipseSkyX = 6, kEclipseSkyWidth = 100, kEclipseSkyHeight = 72;
inline constexpr int kEclipseTextX = kEclipseSkyX + kEclipseSkyWidth + 8, kEclipseLinePitch = 16;

// One eclipse of the window: its lines and its drawing.
struct EclipseBlock {
  almanac::EclipseLines lines;
  almanac::EclipsePicture picture;
  int kind = 0;  // the eclipse's: lunar 1 penumbral, 2 partial, 3 total; solar the place's
  double umbralMagnitude = 0;
};
std::vector<EclipseBlock> EclipseBlocks(const orbit::Api& api, const std::vector<almanac::ShownEclipse>& eclipses,
                                        const almanac::Location& location, const calendar::Settings& settings);

// The client area's height for that many eclipses (one line's room for none).
int EclipsesWindowHeight(size_t eclipses);
// Where the window opens: left of the main window, level with its top, kept on the screen
// (screen pixels; right = left + width, bottom = top + height).
platform::Rect EclipsesWindowPlace(int mainLeft, int mainTop, size_t eclipses, int screenHeight);

// The client area, on the palette's ground (dark: near black with light text); the night
// sky of the drawings is the same in both. Block i starts at y = 6 + 84 i; its drawing at
// x 6, its lines at x 114, 16 pixels apart.
void PaintEclipses(platform::Painter& painter, const std::vector<EclipseBlock>& blocks, bool darkPalette);

// The blocks as a screen reader reads them, a line each (almanac::EclipseReading).
std::vector<std::string> EclipsesReading(const std::vector<almanac::ShownEclipse>& eclipses,
                                         const calendar::Settings& settings);

}  // namespace shell
