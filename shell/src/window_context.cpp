#include "shell/window_context.h"

#include "calendar/numbers.h"
#include "resources/translate.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/messages.h"

namespace shell {

calendar::Settings& WindowContext::Settings() { return Store().Settings(); }

std::string WindowContext::CityName() { return Store().CityName(); }

std::string WindowContext::Shown(std::string_view line) const {
  return calendar::WithSeparators(line, Habits().decimalPoint, Habits().groupSeparator);
}

std::unique_ptr<platform::Dialog> WindowContext::MakeDialog(const platform::DialogTemplate& dialogTemplate) {
  auto dialog = Host().CreateDialog(dialogTemplate);
  dialog->beepOnError = Settings().DialogSounds;
  return dialog;
}

void WindowContext::Print(const platform::PrintRequest& request) {
  const platform::PrintResult result = Host().PrintService().Print(request);
  if (result.outcome != platform::PrintOutcome::Failed) return;
  // The title stays English in the request (it names the PDF file); the box says it in the user's language.
  Alert(Host(), Settings().DialogSounds, result.reason.empty() ? resources::Tr(String(msg::kPrintFailed)) : result.reason,
        resources::Tr(request.title));
}

void WindowContext::RefreshModeless() { Modeless().RefreshAll(); }

}  // namespace shell
