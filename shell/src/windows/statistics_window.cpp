// Calendar Statistics between the two-date start (or today) and the Alt+clicked day.

#include "calendar/statistics.h"
#include "dialogs/statistics_dialog.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

void OpenStatistics(WindowContext& context) {
  const DayAsked end = context.DayInQuestion();
  const std::optional<dialogs::TwoDateStart> pending = context.TakeTwoDateStart();
  const calendar::DatedWeekday start =
      dialogs::StatisticsStart(pending, context.Settings().WeekStartSunday, context.Clock().Now());
  // Grid days are written in the view's calendar, today in the system's.
  const calendar::CalendarMode view = calendar::ModeOf(context.Settings());
  const std::array<std::string, 13> lines = calendar::CalendarStatistics(
      start, end.day, end.month, end.year, context.Api(), pending ? view : calendar::CalendarMode{},
      end.given ? view : calendar::CalendarMode{});
  auto dialog = context.MakeDialog(dialogs::StatisticsTemplate());
  dialogs::ShowStatistics(*dialog, lines);
  dialog->onControl = [&](int id) { dialogs::OnStatisticsControl(*dialog, id); };
  if (dialog->Run() == dialogs::kStatisticsPrint)
    context.Print({TR_NOOP("Calendar Statistics"), {dialogs::StatisticsPrintout(lines)}, false});
}

}  // namespace shell
