// On This Day for the held day or today, and the research export hidden behind it.

#include "platform/progress.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/on_this_day_dialog.h"
#include "shell/window_table.h"
#include "shell/messages.h"

namespace shell {

void OpenOnThisDay(WindowContext& context) {
  platform::WindowHost& host = context.Host();
  const bool shift = host.ShiftHeld();
  const DayAsked day = context.DayInQuestion();
  const StringSource strings = [&context](int id) { return context.String(id); };
  auto dialog = context.MakeDialog(HistoryTemplate());
  OnThisDayDialog logic(*dialog, day.day, day.month, strings, context.Settings().ShowOnThisDayAtStartup,
                        [&host](const std::string& text) { return host.CopyTextToClipboard(text); });
  logic.SetUp();
  dialog->onControl = [&](int id) { logic.OnControl(id); };
  const int result = dialog->Run();
  context.MarkOnThisDayShown();
  if (logic.ShowAtStartupChanged()) {
    context.Settings().ShowOnThisDayAtStartup = logic.ShowAtStartup();
    context.WriteSettings();
  }
  if (!ResearchExportRequested(shift, context.DisplayedMonth(), context.DisplayedYear(), result)) return;
  const ResearchExportResult export_ =
      RunResearchExport(host.ProgressWindow(), host.DocumentsFolder() + "/RESEARCH", strings);
  if (!export_.ok) {
    Alert(host, context.Settings().DialogSounds, export_.error, resources::Tr(context.String(msg::kFileError)));
  }
}

}  // namespace shell
