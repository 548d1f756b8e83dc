#include "shell/modeless_window.h"

#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"

namespace shell {

int ScreenHeightOf(platform::WindowHost& host) {
  int width = 0, height = 0;
  host.ScreenSize(&width, &height);
  return height;
}

PopupModeless::PopupModeless(WindowContext& context, int handler, const std::string& caption, const platform::Rect& place)
    : m_context(context), m_window(context.Host().CreatePopup(caption, place)) {
  m_window->onClosed = [&context, handler] { context.Modeless().Set(handler, nullptr); };
}

void PopupModeless::MoveTo(const platform::Rect& place) {
  m_window->MoveTo(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

}  // namespace shell
