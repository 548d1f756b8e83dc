// System Info: the machine's facts, collected once before the dialog shows.

#include "dialogs/system_info.h"
#include "platform/machine_facts.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

void OpenSystemInfo(WindowContext& context) {
  const dialogs::SystemInfoSlots texts = dialogs::FillSystemInfo(context.Host().CollectMachineFacts());
  auto dialog = context.MakeDialog(dialogs::SystemInfoTemplate());
  dialogs::ShowSystemInfo(*dialog, texts);
  dialog->onControl = [&](int id) {
    if (id == dialogs::kSystemInfoHelp) context.Host().ShowHelpTopic(help::kSystemInfo);
    else dialog->End(1);
  };
  dialog->Run();
}

}  // namespace shell
