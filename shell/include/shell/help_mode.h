#pragma once
// Context help: while it is on, an item, key, button or the window frame shows its help
// topic instead of acting, and the cursor says so.

#include <span>

#include "platform/window_host.h"
#include "shell/window_table.h"

namespace shell {

// The help topic of a system item (a row's, the launcher's, or one of the window's
// own), or 0 for an item that has none.
int HelpTopicOf(std::span<const WindowUnit> windows, int id);

class HelpMode {
 public:
  explicit HelpMode(platform::WindowHost& host) : m_host(host) {}

  bool On() const { return m_on; }
  void Enter();
  void Leave();
  // In help mode: shows the topic, leaves help mode and returns true; else false.
  bool Show(int topic);

 private:
  platform::WindowHost& m_host;
  bool m_on = false;
};

}  // namespace shell
