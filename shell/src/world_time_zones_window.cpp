// World Time Zones: the place and its daylight saving above the world's zones.

#include "shell/desk.h"
#include "shell/window_table.h"

namespace shell {

void OpenWorldTimeZones(Desk& desk) {
  if (!desk.Location()) return;
  auto dialog = desk.MakeDialog(WorldTimeZonesTemplate());
  const almanac::Location& location = *desk.Location();
  dialog->SetText(501, almanac::PlaceLine(desk.CityName(), location));
  dialog->SetText(502, almanac::DaylightSavingLine(desk.Settings(), location,
                                          DaylightSavingNow(desk.Api(), desk.Settings(), desk.Clock().Now())));
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(id);
  };
  dialog->Run();
}

}  // namespace shell
