// World Time Zones: the place and its daylight saving above the world's zones.

#include "shell/main_window.h"
#include "shell/month_view.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

void OpenWorldTimeZones(WindowContext& context) {
  if (!context.Location()) return;
  auto dialog = context.MakeDialog(WorldTimeZonesTemplate());
  const almanac::Location& location = *context.Location();
  dialog->SetText(501, PlaceLine(context.CityName(), location));
  dialog->SetText(502, DaylightSavingLine(context.Settings(), location,
                                          DaylightSavingNow(context.Api(), context.Settings(), context.Clock().Now())));
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(id);
  };
  dialog->Run();
}

}  // namespace shell
