// The Internal Time dialog: the hour and minute the day windows use for a selected day.

#include "calendar/text_helpers.h"
#include "dialogs/position_dialog.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

void OpenInternalClock(WindowContext& context) {
  auto dialog = context.MakeDialog(dialogs::InternalClockTemplate());
  MainWindow& window = context.Window();
  dialog->SetText(4410, calendar::TwoDigits(window.InternalClockHour()));
  dialog->SetText(4411, calendar::TwoDigits(window.InternalClockMinute()));
  dialog->onControl = [&](int id) {
    if (id == 2) {
      dialog->End(2);
      return;
    }
    if (id != 1) return;
    const calendar::InternalTime t = calendar::CheckInternalTime(dialog->Text(4410), dialog->Text(4411));
    if (!t.valid) {
      dialog->ShowError(resources::Tr("Invalid time entered!"), resources::Tr("Internal Time Error"));
      return;  // the dialog stays open
    }
    window.SetInternalClock(t.hour, t.minute);
    dialog->End(1);
  };
  dialog->Run();
}

}  // namespace shell
