// Calendar Statistics between the two-date start (or today) and the Alt+clicked day.

#include "calendar/statistics.h"
#include "dialogs/statistics_dialog.h"
#include "shell/desk.h"
#include "shell/window_table.h"

namespace shell {

void OpenStatistics(Desk& desk) {
  const DayAsked end = desk.DayInQuestion();
  const std::optional<dialogs::TwoDateStart> pending = desk.TakeTwoDateStart();
  const calendar::DatedWeekday start =
      dialogs::StatisticsStart(pending, desk.Settings().WeekStartSunday, desk.Clock().Now());
  // Grid days are written in the view's calendar, today in the system's.
  const calendar::CalendarMode view = calendar::ModeOf(desk.Settings());
  const std::array<std::string, 13> lines = calendar::CalendarStatistics(
      start, end.day, end.month, end.year, desk.Api(), pending ? view : calendar::CalendarMode{},
      end.given ? view : calendar::CalendarMode{});
  auto dialog = desk.MakeDialog(dialogs::StatisticsTemplate());
  dialogs::ShowStatistics(*dialog, lines);
  dialog->onControl = [&](int id) { dialogs::OnStatisticsControl(*dialog, id); };
  if (dialog->Run() == dialogs::kStatisticsPrint)
    desk.Print({"Calendar Statistics", {dialogs::StatisticsPrintout(lines)}, false});
}

}  // namespace shell
