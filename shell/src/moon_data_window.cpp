// Moon Data: the Moon now at the current place, with its drawn disc.

#include "almanac/moon_data.h"
#include "dialogs/moon_data_dialog.h"
#include "shell/desk.h"
#include "shell/window_table.h"

namespace shell {

void OpenMoonData(Desk& desk) {
  if (!desk.Location()) return;
  const platform::LocalDateTime now = desk.Clock().Now();
  const almanac::MoonDataMoment moment{now.day, now.month, now.year, now.hour, now.minute, (now.weekday + 1) % 7};
  const almanac::MoonData data =
      almanac::BuildMoonData(desk.Api(), desk.Settings(), *desk.Location(), desk.CityName(), moment);
  auto dialog = desk.MakeDialog(dialogs::MoonDataTemplate());
  dialogs::ShowMoonData(*dialog, data);
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(1);
  };
  dialog->Run();
}

}  // namespace shell
