#pragma once
// The toolbar across the top of the main window: its buttons laid out, drawn on their
// grey strip, tracked under the mouse, and greyed or live as the main window says. A
// released button's command is posted, to run after the mouse handling as a menu
// command would.

#include <functional>

#include "dialogs/toolbar.h"
#include "platform/painter.h"
#include "platform/window_host.h"

namespace shell {

class DeskToolbar {
 public:
  // runCommand runs a posted command; repaint redraws the toolbar's window (may be empty
  // until that window exists).
  DeskToolbar(platform::WindowHost& host, std::function<void(int command)> runCommand,
              std::function<void()> repaint);

  // The buttons, for their states and the window's height.
  dialogs::Toolbar& Buttons() { return m_buttons; }

  void Paint(platform::Painter& painter) const;
  void OnMouse(const platform::MouseEvent& e);
  // Every button live or grey by enabled(command), then the window redrawn.
  void Refresh(const std::function<bool(int command)>& enabled);

 private:
  void Repaint() const;

  platform::WindowHost& m_host;
  std::function<void(int)> m_runCommand;
  std::function<void()> m_repaint;
  dialogs::Toolbar m_buttons;
};

}  // namespace shell
