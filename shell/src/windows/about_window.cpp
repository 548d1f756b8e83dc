// About, or with Shift held the Version dialog with the system's name.

#include "calendar/text_helpers.h"
#include "dialogs/position_dialog.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"
#include "sorvanta/version.h"

namespace shell {

namespace {

const platform::DialogTemplate& VersionTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"VERSION", "Sorvanta", 300, 160, {}};
    d.controls.push_back({400, platform::ControlKind::Static, "", {20, 16, 280, 40}, 79, false, true});
    d.controls.push_back({401, platform::ControlKind::Static, std::string("v") + sorvanta::kVersion, {20, 44, 280, 68}, 79, false, true});
    d.controls.push_back({402, platform::ControlKind::Static, calendar::ReleaseDateText(false), {20, 72, 280, 96}, 79, false, true});
    d.controls.push_back({1, platform::ControlKind::DefaultButton, TR_NOOP("OK"), {110, 112, 190, 142}});
    return d;
  }();
  return t;
}

}  // namespace

void OpenAbout(WindowContext& context) {
  if (!context.Host().ShiftHeld()) {
    auto dialog = context.MakeDialog(dialogs::AboutTemplate());
    dialog->onControl = [&](int id) {
      if (id == 998) context.Host().ShowHelpTopic(help::kAboutDetails);
      else dialog->End(1);
    };
    dialog->CenterOnScreen();
    dialog->Run();
    return;
  }
  auto dialog = context.MakeDialog(VersionTemplate());
  dialog->SetText(400, context.Host().SystemName());
  dialog->onControl = [&](int) { dialog->End(1); };
  dialog->CenterOnScreen();
  dialog->Run();
}

}  // namespace shell
