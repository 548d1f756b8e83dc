#pragma once
// A pop-up window that stays open beside the main window (the moon phases list, the
// events list) and follows what the main window shows.

#include <memory>
#include <string>

#include "platform/popup_window.h"
#include "platform/window_host.h"

namespace shell {

class WindowContext;

// The screen's height in pixels: where the pop-ups go and how tall they are.
int ScreenHeightOf(platform::WindowHost& host);

class ModelessWindow {
 public:
  virtual ~ModelessWindow() = default;
  // The displayed month, the place or the rules changed, or the day did: draw anew.
  virtual void Refresh() = 0;
  // Asked for again while open: bring it to the front.
  virtual void Raise() = 0;
  // Where the window arrangement puts it (screen pixels).
  virtual void MoveTo(const platform::Rect& place) = 0;
};

// A modeless window over one platform pop-up: closing it by its close box hands it back
// to the registry under its handler; the derived window paints and refreshes.
class PopupModeless : public ModelessWindow {
 public:
  PopupModeless(WindowContext& context, int handler, const std::string& caption, const platform::Rect& place);
  void Raise() override { m_window->Raise(); }
  void MoveTo(const platform::Rect& place) override;

 protected:
  WindowContext& m_context;
  std::unique_ptr<platform::PopupWindow> m_window;
};

}  // namespace shell
