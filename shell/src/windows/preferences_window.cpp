// Preferences, and the work that follows an OK: the Julian switch with the year bar,
// today's sunrise, always-on-top, the icon and a fresh view.

#include <algorithm>

#include "shell/main_window.h"
#include "shell/month_input.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/start_up.h"
#include "shell/window_table.h"

namespace shell {

void OpenPreferences(WindowContext& context) {
  calendar::Settings& settings = context.Settings();
  platform::WindowHost& host = context.Host();
  const calendar::Settings before = settings;
  auto dialog = context.MakeDialog(PreferencesTemplate());
  PreferencesDialog logic(settings, *dialog);
  logic.SetUp();
  dialog->onControl = [&](int id) {
    if (id == 998)
      host.ShowHelpTopic(help::kPreferences);
    else
      logic.OnControl(id);
  };
  if (dialog->Run() != 1) return;
  ApplyJulianSwitch(settings, context.Store().SavedEvents(), before.JulianCalendar);
  context.WriteSettings();
  const platform::LocalDateTime now = context.Clock().Now();
  if (settings.JulianCalendar != before.JulianCalendar) {
    const YearRange range = YearRangeOf(settings);
    if (settings.JulianCalendar) {
      // The last Julian month: the view jumps to the reform year.
      host.SetYearRange(range.first, range.last, 5, range.last);
      if (!MonthAllowed(host.Month(), range.last, settings)) host.SetMonth(AllowedMonth(host.Month(), range.last, settings));
    } else {
      host.SetYearRange(range.first, range.last, 5, std::clamp(now.year, range.first, range.last));
      host.SetMonth(now.month);
    }
  }
  context.RecomputeSun();
  context.Window().SyncAlwaysOnTop();
  context.UpdateMoonIcon();
  context.RefreshButtons();
  context.RefreshModeless();
  host.Invalidate();
}

}  // namespace shell
