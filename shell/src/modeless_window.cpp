#include "shell/modeless_window.h"

#include "shell/desk.h"

namespace shell {

int ScreenHeightOf(platform::WindowHost& host) {
  int width = 0, height = 0;
  host.ScreenSize(&width, &height);
  return height;
}

PopupModeless::PopupModeless(Desk& desk, int handler, const std::string& caption, const platform::Rect& place)
    : m_desk(desk), m_window(desk.Host().CreatePopup(caption, place)) {
  m_window->onClosed = [&desk, handler] { desk.SetModeless(handler, nullptr); };
}

void PopupModeless::MoveTo(const platform::Rect& place) {
  m_window->MoveTo(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

}  // namespace shell
