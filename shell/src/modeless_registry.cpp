#include "shell/modeless_registry.h"

#include "shell/modeless_window.h"

namespace shell {

ModelessRegistry::ModelessRegistry(platform::WindowHost& host, std::function<void(int, bool)> changed)
    : m_host(host), m_changed(std::move(changed)) {}

ModelessRegistry::~ModelessRegistry() = default;

ModelessWindow* ModelessRegistry::Find(int handler) const {
  for (const auto& [h, w] : m_windows)
    if (h == handler) return w.get();
  return nullptr;
}

void ModelessRegistry::Set(int handler, std::unique_ptr<ModelessWindow> window) {
  for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
    if (it->first != handler) continue;
    std::shared_ptr<ModelessWindow> closing = std::move(it->second);
    m_windows.erase(it);
    m_host.Post([closing] {});
    break;
  }
  if (window) m_windows.emplace_back(handler, std::move(window));
  if (m_changed) m_changed(handler, Find(handler) != nullptr);
}

void ModelessRegistry::RefreshAll() {
  std::vector<int> handlers;
  for (const auto& entry : m_windows) handlers.push_back(entry.first);
  for (const int handler : handlers)
    if (ModelessWindow* window = Find(handler)) window->Refresh();
}

}  // namespace shell
