// Position on Earth with its daylight-saving country choice, and what follows a new
// place: the year bar's range, the month shown, today's sunrise and the settings file.

#include <algorithm>

#include "almanac/home.h"
#include "dialogs/position_dialog.h"
#include "resources/translate.h"
#include "shell/apply_location.h"
#include "shell/main_window.h"
#include "shell/month_input.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/start_up.h"
#include "shell/window_table.h"
#include "shell/messages.h"

namespace shell {

void OpenPositionOnEarth(WindowContext& context) {
  if (!context.Location()) return;
  calendar::Settings& settings = context.Settings();
  platform::WindowHost& host = context.Host();
  const std::string zon = context.Store().UserCityPath();
  bool fatal = false;
  const bool taken = ApplyLocation(settings, context.CurrentLocation(), context.Store().FirstRun(), [&] {
    auto dialog = context.MakeDialog(dialogs::EarthPositionTemplate());
    dialogs::PositionDialog logic(context.Cities(), context.CurrentLocation(), settings, *dialog, zon, [&] {
      auto choice = context.MakeDialog(dialogs::DstTemplate());
      dialogs::DstCountryChoice choiceLogic(settings, *choice);
      choiceLogic.SetUp();
      choice->onControl = [&](int id) { choiceLogic.OnControl(id); };
      choice->Run();
    });
    if (!logic.SetUp()) {
      fatal = true;
      return 2;
    }
    dialog->onControl = [&](int id) {
      if (id == dialogs::position_ids::kHelp)
        host.ShowHelpTopic(help::kPositionOnEarth);
      else
        logic.OnControl(id);
    };
    const int result = dialog->Run();
    if (!logic.StoreError().empty())
      Alert(host, context.Settings().DialogSounds, logic.StoreError(), resources::Tr(context.String(msg::kFileError)));
    return result;
  });
  if (fatal) {
    context.UserCityFileUnusable();
    return;
  }
  if (!taken) return;
  // The year range follows the new rules; without the Julian calendar the view goes to today.
  const YearRange range = YearRangeOf(settings);
  const platform::LocalDateTime now = context.Clock().Now();
  if (settings.JulianCalendar) {
    host.SetYearRange(range.first, range.last, 5, std::min(host.Year(), range.last));
    if (!MonthAllowed(host.Month(), host.Year(), settings)) host.SetMonth(AllowedMonth(host.Month(), host.Year(), settings));
  } else {
    host.SetYearRange(range.first, range.last, 5, std::clamp(now.year, range.first, range.last));
    if (settings.DstCountry != 6) host.SetMonth(now.month);
  }
  context.RecomputeSun();
  context.RefreshModeless();
  host.Invalidate();
  context.WriteSettings();
}

}  // namespace shell
