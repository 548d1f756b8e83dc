#include "shell/messages.h"

namespace shell {

std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> parts) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t number = i + 1 < text.size() && text[i] == '%' ? static_cast<size_t>(text[i + 1] - '1') : parts.size();
    if (number < parts.size()) {
      out += parts.begin()[number];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

platform::MessageResult Alert(platform::WindowHost& host, bool dialogSounds, const std::string& text,
                              const std::string& caption, platform::MessageIcon icon,
                              platform::MessageButtons buttons) {
  if (dialogSounds) host.Beep();
  return host.ShowMessage(text, caption, icon, buttons);
}

}  // namespace shell
