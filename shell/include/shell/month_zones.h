#pragma once
// Where the month view answers the mouse: named rectangles in client pixels, both edges
// inside, derived from the grid and the bands the month view draws.

#include "shell/month_view.h"

namespace shell {

// A rectangle whose right and bottom edges belong to it, as the mouse tests count.
struct Zone {
  int left, top, right, bottom;
  constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  constexpr bool ContainsY(int y) const { return y >= top && y <= bottom; }
};

// The month grid: six rows of seven cells, a cell's text drawn one pixel right of and two
// above its zone.
namespace grid {
inline constexpr int kLeft = 24, kTop = 89;           // the first cell's zone
inline constexpr int kColumnPitch = 32, kRowPitch = 16;
inline constexpr int kCellWidth = 20, kCellHeight = 16;  // a cell's zone; the gaps hold no day
inline constexpr int kRows = 6, kColumns = 7;
inline constexpr int kTextDx = 1, kTextDy = -2;
}  // namespace grid

// The zone of a cell, row and column from 1.
constexpr Zone CellZone(int row, int column) {
  const int left = grid::kLeft + grid::kColumnPitch * (column - 1), top = grid::kTop + grid::kRowPitch * (row - 1);
  return {left, top, left + grid::kCellWidth - 1, top + grid::kCellHeight - 1};
}

namespace zones {
// The bands across the window, as the month view draws them.
inline constexpr platform::Rect kDateBandRect = kDateBand, kSunBandRect = kSunBand, kEventBandRect = kEventBand;

// The month's name over the grid: a press opens the month menu.
inline constexpr Zone kMonthTitle{grid::kLeft, 55, 101, 69};
inline constexpr Zone kMonthTitlePointer{grid::kLeft, 54, 101, 67};
// The year and the daylight-saving mark: a press opens the program's pop-up menu.
inline constexpr Zone kTopRightCorner{235, 51, 268, grid::kTop};
// The weekday names (drawn on 23..235 x 71..89): a right click turns the week's first day.
inline constexpr Zone kWeekdayNames{grid::kLeft, 72, 234, grid::kTop - 1};
inline constexpr Zone kWeekdayNamesRightClick{grid::kLeft + 1, 72, 233, grid::kTop - 1};
// Inside the window frame, across the whole width.
inline constexpr int kInnerLeft = 1, kInnerRight = 284;
// The date band: a press holds it and shows the next event; a right click starts the
// system settings.
inline constexpr Zone kDateBand{kInnerLeft, kDateBandRect.top, kInnerRight, kDateBandRect.bottom};
inline constexpr Zone kDateBandPointer{kInnerLeft, kDateBandRect.top + 1, kInnerRight, kDateBandRect.bottom};
inline constexpr Zone kDateBandRightClick{kInnerLeft, kDateBandRect.top + 1, kInnerRight, kDateBandRect.bottom - 1};
// The sun band: a press opens the recent cities, a right click Position on Earth.
inline constexpr Zone kSunBand{kInnerLeft, kSunBandRect.top, kInnerRight, kSunBandRect.bottom - 1};
inline constexpr Zone kRecentCities{kInnerLeft, kSunBandRect.top, kInnerRight, kSunBandRect.bottom + 1};
// The event band: a press opens Moon Data.
inline constexpr Zone kEventBand{kInnerLeft, kEventBandRect.top, kInnerRight, kEventBandRect.bottom - 2};
inline constexpr int kMoonDataTop = kEventBandRect.top;
// From the sun band's foot down: a right click switches the Astro Watch band.
inline constexpr int kAstroWatchTop = kSunBandRect.bottom;
// A right click on the grid of today's month opens Preferences.
inline constexpr Zone kGridRightClick{kInnerLeft, grid::kTop, kInnerRight, kEventBandRect.top - 1};
// A held day lets go when the pointer leaves the grid's surroundings.
inline constexpr Zone kHoldArea{10, kDateBandRect.top + 4, 267, kSunBandRect.top - 1};
}  // namespace zones

// The pointer is a hand over a day column (from 1), from below the first row's top to the
// sun band.
constexpr Zone DayColumnZone(int column) {
  const Zone cell = CellZone(1, column);
  return {cell.left, cell.top + 1, cell.right, zones::kSunBandRect.bottom - 1};
}

}  // namespace shell
