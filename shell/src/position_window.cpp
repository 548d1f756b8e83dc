// Position on Earth with its daylight-saving country choice, and what follows a new
// place: the year bar's range, the month shown, today's sunrise and the settings file.

#include <algorithm>

#include "almanac/home.h"
#include "dialogs/position_dialog.h"
#include "shell/apply_location.h"
#include "shell/desk.h"
#include "shell/start_up.h"
#include "shell/window_table.h"

namespace shell {

void OpenPositionOnEarth(Desk& desk) {
  if (!desk.Location()) return;
  calendar::Settings& settings = desk.Settings();
  platform::WindowHost& host = desk.Host();
  const std::string zon = desk.ConfigDir() + "/SORVANTA.ZON";
  bool fatal = false;
  const bool taken = ApplyLocation(settings, desk.CurrentLocation(), desk.FirstRun(), [&] {
    auto dialog = desk.MakeDialog(dialogs::EarthPositionTemplate());
    dialogs::PositionDialog logic(desk.Cities(), desk.CurrentLocation(), settings, *dialog, zon, [&] {
      auto choice = desk.MakeDialog(dialogs::DstTemplate());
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
        host.ShowHelpTopic(1009);
      else
        logic.OnControl(id);
    };
    const int result = dialog->Run();
    if (!logic.StoreError().empty())
      host.ShowMessage(logic.StoreError(), "File Error", platform::MessageIcon::Stop, platform::MessageButtons::Ok);
    return result;
  });
  if (fatal) {
    desk.UserCityFileUnusable();
    return;
  }
  if (!taken) return;
  // The year range follows the new rules; without the Julian calendar the view goes to today.
  const YearRange range = YearRangeOf(settings);
  const platform::LocalDateTime now = desk.Clock().Now();
  if (settings.JulianCalendar) {
    host.SetYearRange(range.first, range.last, 5, std::min(host.Year(), range.last));
    if (!MonthAllowed(host.Month(), host.Year(), settings)) host.SetMonth(AllowedMonth(host.Month(), host.Year(), settings));
  } else {
    host.SetYearRange(range.first, range.last, 5, std::clamp(now.year, range.first, range.last));
    if (settings.DstCountry != 6) host.SetMonth(now.month);
  }
  desk.RecomputeSun();
  desk.RefreshModeless();
  host.Invalidate();
  desk.WriteSettings();
}

}  // namespace shell
