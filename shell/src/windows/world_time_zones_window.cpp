// World Time Zones: the place and its daylight saving above the world's zones.

#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/month_view.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

const platform::DialogTemplate& WorldTimeZonesTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"WORLDNEW", TR_NOOP("World Time Zones"), 520, 330, {}};
    d.controls.push_back({501, platform::ControlKind::Static, "", {20, 10, 500, 32}, 80, false, true});
    d.controls.push_back({502, platform::ControlKind::Static, "", {20, 34, 500, 56}, 80, false, true});
    d.controls.push_back({988, platform::ControlKind::Picture, "world_zones", {16, 62, 504, 282}});
    d.controls.back().description = TR_NOOP("Map of the world's time zones");
    d.controls.push_back({1, platform::ControlKind::DefaultButton, TR_NOOP("OK"), {220, 292, 300, 322}});
    return d;
  }();
  return t;
}

void OpenWorldTimeZones(WindowContext& context) {
  if (!context.Location()) return;
  auto dialog = context.MakeDialog(WorldTimeZonesTemplate());
  const almanac::Location& location = *context.Location();
  dialog->SetText(501, context.Shown(PlaceLine(context.CityName(), location)));
  dialog->SetText(502, context.Shown(DaylightSavingLine(
                           context.Settings(), location,
                           DaylightSavingNow(context.Api(), context.Settings(), context.Clock().Now()))));
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(id);
  };
  dialog->Run();
}

}  // namespace shell
