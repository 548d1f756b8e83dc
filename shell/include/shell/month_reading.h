#pragma once
// The month view as a screen reader reads it: the bands as labels with their texts, the
// grid as a table of day cells each named by its date, event, moon phase and whether it
// is today, and the toolbar's buttons with their names and tooltips. Built from what the
// view paints; no Qt.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dialogs/toolbar.h"
#include "platform/accessible.h"
#include "shell/month_input.h"
#include "shell/month_view.h"
#include "shell/window_table.h"

namespace shell {

// "Thursday 24 December 2026, Christmas Eve, full moon, today" in the current language
// ("Donnerstag, 24. Dezember 2026, ...", "jeudi 24 décembre 2026, ..."); the headline is
// shown as given (the almanac gives it translated). weekday 0 = Monday; headline "" and
// phaseKind -1 (0 new moon .. 3 last quarter) leave their part out.
std::string DayCellName(const CellDate& day, int weekday, const std::string& headline, int phaseKind, bool today);

// The three bands' texts as the view paints them now (a held day's, the next event's,
// the Astro Watch's or today's).
struct BandTexts {
  std::string date, sun, event;
};
BandTexts BandTextsOf(const MonthViewState& state);

// The bands and the grid of the displayed month; selected is the keyboard's day (the
// current cell when it is shown in the grid).
platform::AccessibleWindow ReadMonthView(const MonthViewState& state, const CellDate& selected);

// A toolbar button's name and tooltip: "Moon phases" and "Moon phases (F2)".
struct ToolTexts {
  std::string name, tooltip;
};
ToolTexts ToolbarButtonTexts(int command, std::span<const WindowUnit> windows);
// Every button of the toolbar, in its window's pixels, live or grey.
std::vector<platform::AccessiblePart> ReadToolbar(const dialogs::Toolbar& toolbar, std::span<const WindowUnit> windows);

}  // namespace shell
