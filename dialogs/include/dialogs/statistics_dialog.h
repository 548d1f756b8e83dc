#pragma once
// The "Calendar Statistics" dialog: the thirteen lines of CalendarStatistics in their
// framed groups, Print and OK; and the start date the statistics count from.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calendar/statistics.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace dialogs {

// "STATISTICS": thirteen centred lines in four frames, Print (12), OK (1), Cancel (2, hidden).
const platform::DialogTemplate& StatisticsTemplate();

// The control of each line of CalendarStatistics, by line index (the dialog shows
// Weekends before Working Days, as the printout does).
inline constexpr std::array<int, 13> kStatisticsControls = {15000, 15001, 15002, 15004, 15003, 15005, 15006,
                                                            15007, 15008, 15009, 15010, 15011, 15012};
inline constexpr int kStatisticsPrint = 12;  // the dialog's result when Print was pressed

// Puts the lines into their controls and hides the Cancel button.
void ShowStatistics(platform::DialogView& view, const std::array<std::string, 13>& lines);

// OK ends with 1, Print with 12 (the caller prints), Cancel (Escape) with 2.
void OnStatisticsControl(platform::DialogView& view, int id);

// The printed page "Calendar Statistics": the heading and its rule, a blank line, then
// the lines as the dialog shows them, centred on the page, a blank line after the 3rd
// and the 6th.
std::vector<std::string> StatisticsPrintout(const std::array<std::string, 13>& lines);

// A start recorded by the two-date selection: the date and the column (1..7) of its cell
// in the month grid, which is its weekday position in the grid's week.
struct TwoDateStart {
  int day, month, year;
  int column;
};

// The date the statistics count from: the pending two-date start with the weekday its
// column stands for (weekStartSunday: the setting the grid was drawn with), else today
// with the clock's weekday. Weekdays 0 = Monday .. 6 = Sunday.
calendar::DatedWeekday StatisticsStart(const std::optional<TwoDateStart>& pending, bool weekStartSunday,
                                       const platform::LocalDateTime& today);

}  // namespace dialogs
