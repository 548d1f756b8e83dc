// Preferences, and the work that follows an OK: the Julian switch with the year bar,
// today's sunrise, always-on-top, the icon and a fresh view.

#include <algorithm>

#include "almanac/home.h"
#include "shell/desk.h"
#include "shell/start_up.h"
#include "shell/window_table.h"

namespace shell {

void OpenPreferences(Desk& desk) {
  calendar::Settings& settings = desk.Settings();
  platform::WindowHost& host = desk.Host();
  const calendar::Settings before = settings;
  auto dialog = desk.MakeDialog(PreferencesTemplate());
  PreferencesDialog logic(settings, *dialog);
  logic.SetUp();
  dialog->onControl = [&](int id) {
    if (id == 998)
      host.ShowHelpTopic(1008);
    else
      logic.OnControl(id);
  };
  if (dialog->Run() != 1) return;
  ApplyJulianSwitch(settings, desk.SavedEvents(), before.JulianCalendar);
  desk.WriteSettings();
  const platform::LocalDateTime now = desk.Clock().Now();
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
  desk.RecomputeSun();
  desk.Window().SyncAlwaysOnTop();
  desk.UpdateMoonIcon();
  desk.RefreshButtons();
  desk.RefreshModeless();
  host.Invalidate();
}

}  // namespace shell
