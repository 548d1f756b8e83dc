// System Info: the machine's facts, collected once before the dialog shows.

#include "dialogs/system_info.h"
#include "platform/machine_facts.h"
#include "shell/desk.h"
#include "shell/window_table.h"

namespace shell {

void OpenSystemInfo(Desk& desk) {
  const dialogs::SystemInfoSlots texts = dialogs::FillSystemInfo(desk.Host().CollectMachineFacts());
  auto dialog = desk.MakeDialog(dialogs::SystemInfoTemplate());
  dialogs::ShowSystemInfo(*dialog, texts);
  dialog->onControl = [&](int id) {
    if (id == dialogs::kSystemInfoHelp) desk.Host().ShowHelpTopic(1010);
    else dialog->End(1);
  };
  dialog->Run();
}

}  // namespace shell
