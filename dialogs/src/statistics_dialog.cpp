#include "dialogs/statistics_dialog.h"

#include "platform/printing.h"
#include "resources/translate.h"

namespace dialogs {

const platform::DialogTemplate& StatisticsTemplate() {
  static const platform::DialogTemplate t = [] {
    using platform::ControlKind;
    constexpr int kWidth = 330, kLine = 22, kFrameGap = 6;
    platform::DialogTemplate d{"STATISTICS", TR_NOOP("Calendar Statistics"), kWidth, 430, {}};
    // Top to bottom as the printout orders the lines: dates, days and weekends, working
    // days and hours, the weekday counts.
    const std::array<std::array<int, 7>, 4> frames = {{
        {15000, 15001},
        {15002, 15003},
        {15004, 15012},
        {15005, 15006, 15007, 15008, 15009, 15010, 15011},
    }};
    int y = 10;
    for (const auto& frame : frames) {
      int lines = 0;
      while (lines < 7 && frame[lines] != 0) ++lines;
      const int height = 8 + lines * kLine + 6;
      d.controls.push_back({0, ControlKind::GroupBox, "", {10, y, kWidth - 10, y + height}});
      for (int i = 0; i < lines; ++i) {
        const int top = y + 8 + i * kLine;
        d.controls.push_back({frame[i], ControlKind::Static, "", {18, top, kWidth - 18, top + 20}, 80, false, true});
      }
      y += height + kFrameGap;
    }
    // y is now 376: the buttons below the last frame.
    d.controls.push_back({kStatisticsPrint, ControlKind::Button, TR_NOOP("Print"), {75, y + 8, 155, y + 36}});
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {175, y + 8, 255, y + 36}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {262, y + 8, 322, y + 36}});
    return d;
  }();
  return t;
}

void ShowStatistics(platform::DialogView& view, const std::array<std::string, 13>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) view.SetText(kStatisticsControls[i], lines[i]);
  view.Show(2, false);
}

std::vector<std::string> StatisticsPrintout(const std::array<std::string, 13>& lines) {
  constexpr std::array<int, 13> kPrintedOrder = {0, 1, 2, 4, 3, 12, 5, 6, 7, 8, 9, 10, 11};
  std::vector<std::string> page = {"            " + resources::Tr("Sorvanta Calendar Statistics"),
                                   "            " + std::string(57, '-'), ""};
  for (size_t k = 0; k < kPrintedOrder.size(); ++k) {
    page.push_back(platform::CentredPrintLine(lines[static_cast<size_t>(kPrintedOrder[k])]));
    if (k == 2 || k == 5) page.emplace_back();
  }
  return page;
}

void OnStatisticsControl(platform::DialogView& view, int id) {
  if (id == 1 || id == 2 || id == kStatisticsPrint) view.End(id);
}

calendar::DatedWeekday StatisticsStart(const std::optional<TwoDateStart>& pending, bool weekStartSunday,
                                       const platform::LocalDateTime& today) {
  if (!pending) return {today.day, today.month, today.year, today.weekday};
  // Column 1 is Monday, or Sunday when the grid's weeks start on Sunday.
  const int weekday = weekStartSunday ? (pending->column + 5) % 7 : pending->column - 1;
  return {pending->day, pending->month, pending->year, weekday};
}

}  // namespace dialogs
