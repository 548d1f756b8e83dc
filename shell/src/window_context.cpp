#include "shell/window_context.h"

#include "shell/modeless_registry.h"
#include "shell/settings_store.h"

namespace shell {

calendar::Settings& WindowContext::Settings() { return Store().Settings(); }

std::string WindowContext::CityName() { return Store().CityName(); }

std::unique_ptr<platform::Dialog> WindowContext::MakeDialog(const platform::DialogTemplate& dialogTemplate) {
  auto dialog = Host().CreateDialog(dialogTemplate);
  dialog->beepOnError = Settings().DialogSounds;
  return dialog;
}

void WindowContext::Print(const platform::PrintRequest& request) {
  const platform::PrintResult result = Host().PrintService().Print(request);
  if (result.outcome != platform::PrintOutcome::Failed) return;
  if (Settings().DialogSounds) Host().Beep();
  Host().ShowMessage(result.reason.empty() ? "The printout could not be printed." : result.reason, request.title,
                     platform::MessageIcon::Stop, platform::MessageButtons::Ok);
}

void WindowContext::RefreshModeless() { Modeless().RefreshAll(); }

}  // namespace shell
