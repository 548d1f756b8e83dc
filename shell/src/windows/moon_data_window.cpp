// Moon Data: the Moon now at the current place, with its drawn disc.

#include "almanac/moon_data.h"
#include "calendar/date_arithmetic.h"
#include "dialogs/moon_data_dialog.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

void OpenMoonData(WindowContext& context) {
  if (!context.Location()) return;
  const platform::LocalDateTime now = context.Clock().Now();
  const almanac::MoonDataMoment moment{now.day, now.month, now.year, now.hour, now.minute,
                                            calendar::SundayBasedWeekday(now.weekday)};
  almanac::MoonData data =
      almanac::BuildMoonData(context.Api(), context.Settings(), *context.Location(), context.CityName(), moment);
  for (std::string* line : {&data.azimuth, &data.fraction, &data.limb}) *line = context.Shown(*line);
  auto dialog = context.MakeDialog(dialogs::MoonDataTemplate());
  dialogs::ShowMoonData(*dialog, data);
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(1);
  };
  dialog->Run();
}

}  // namespace shell
