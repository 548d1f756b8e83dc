#pragma once
// The pop-up windows that stay open beside the main window, at most one per handler.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/window_host.h"

namespace shell {

class ModelessWindow;

class ModelessRegistry {
 public:
  // changed(handler, open) follows every window that came or went.
  ModelessRegistry(platform::WindowHost& host, std::function<void(int handler, bool open)> changed);
  ~ModelessRegistry();

  // The open window of a handler, or nullptr.
  ModelessWindow* Find(int handler) const;
  // Replaces the handler's window (nullptr closes it). A window may close itself from
  // its own handler: the old one is destroyed once the posted work runs.
  void Set(int handler, std::unique_ptr<ModelessWindow> window);
  // Every open window draws anew (one may close itself meanwhile).
  void RefreshAll();

 private:
  platform::WindowHost& m_host;
  std::function<void(int, bool)> m_changed;
  std::vector<std::pair<int, std::unique_ptr<ModelessWindow>>> m_windows;
};

}  // namespace shell
