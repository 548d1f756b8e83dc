#pragma once
// The main window's items in the system menu, below the window manager's own: the
// window table's rows at their places among the window's own items, the launcher's
// accessories, and the marks that follow the run (greyed, checked, the clock's text).

#include <span>
#include <vector>

#include "platform/menu.h"
#include "shell/window_table.h"

namespace shell {

class SystemMenu {
 public:
  // windows are the rows whose items stand in the menu; alwaysOnTop checks its item.
  SystemMenu(std::span<const WindowUnit> windows, bool alwaysOnTop);

  // The items, in order.
  std::vector<platform::MenuItem>& Items() { return m_items; }
  const std::vector<platform::MenuItem>& Items() const { return m_items; }

  // A greyed item does nothing; an item that is not in the menu is never greyed.
  bool Greyed(int id) const;
  void SetGreyed(int id, bool greyed);
  void SetAlwaysOnTop(bool on);
  // The internal clock's item shows its time (hour 0..23, minute 0..59).
  void SetInternalClock(int hour, int minute);

 private:
  std::vector<platform::MenuItem> m_items;
};

}  // namespace shell
