// On This Day for the held day or today, and the research export hidden behind it.

#include "platform/progress.h"
#include "shell/desk.h"
#include "shell/on_this_day_dialog.h"
#include "shell/window_table.h"

namespace shell {

void OpenOnThisDay(Desk& desk) {
  platform::WindowHost& host = desk.Host();
  const bool shift = host.ShiftHeld();
  const DayAsked day = desk.DayInQuestion();
  const StringSource strings = [&desk](int id) { return desk.StringView(id); };
  auto dialog = desk.MakeDialog(HistoryTemplate());
  OnThisDayDialog logic(*dialog, day.day, day.month, strings, desk.Settings().ShowOnThisDayAtStartup,
                        [&host](const std::string& text) { return host.CopyTextToClipboard(text); });
  logic.SetUp();
  dialog->onControl = [&](int id) { logic.OnControl(id); };
  const int result = dialog->Run();
  desk.MarkOnThisDayShown();
  if (logic.ShowAtStartupChanged()) {
    desk.Settings().ShowOnThisDayAtStartup = logic.ShowAtStartup();
    desk.WriteSettings();
  }
  if (!ResearchExportRequested(shift, desk.DisplayedMonth(), desk.DisplayedYear(), result)) return;
  const ResearchExportResult export_ =
      RunResearchExport(host.ProgressWindow(), host.DocumentsFolder() + "/RESEARCH", strings);
  if (!export_.ok) {
    if (desk.Settings().DialogSounds) host.Beep();
    host.ShowMessage(export_.error, "File Error", platform::MessageIcon::Stop, platform::MessageButtons::Ok);
  }
}

}  // namespace shell
