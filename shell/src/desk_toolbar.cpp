#include "shell/desk_toolbar.h"

#include <optional>
#include <vector>

#include "shell/window_arrangement.h"

namespace shell {

DeskToolbar::DeskToolbar(platform::WindowHost& host, std::function<void(int command)> runCommand,
                         std::function<void()> repaint)
    : m_host(host),
      m_runCommand(std::move(runCommand)),
      m_repaint(std::move(repaint)),
      m_buttons(dialogs::ParseToolBarData(dialogs::ToolBarData1()).value_or(std::vector<dialogs::ToolBarEntry>{})) {
  std::optional<platform::Rect> exposed;
  m_buttons.Layout({0, 0, kClientWidth - 1, kClientHeight - 1}, &exposed);
}

void DeskToolbar::Paint(platform::Painter& p) const {
  p.SetNoPen();
  p.SetBrush(platform::kLightGrey);
  p.Rectangle(0, 0, m_buttons.Width() + 2, m_buttons.Height());
  m_buttons.Paint(p);
}

void DeskToolbar::OnMouse(const platform::MouseEvent& e) {
  std::optional<int> posted;
  if (e.kind == platform::MouseKind::Down) m_buttons.MouseDown(e.x, e.y);
  if (e.kind == platform::MouseKind::Move) m_buttons.MouseMove(e.x, e.y);
  if (e.kind == platform::MouseKind::Up) posted = m_buttons.MouseUp(e.x, e.y);
  Repaint();
  if (posted) m_host.Post([this, command = *posted] { m_runCommand(command); });
}

void DeskToolbar::Refresh(const std::function<bool(int command)>& enabled) {
  for (const auto& tool : m_buttons.Tools())
    if (!tool.separator) m_buttons.SetEnabled(tool.command, enabled(tool.command));
  Repaint();
}

void DeskToolbar::Repaint() const {
  if (m_repaint) m_repaint();
}

}  // namespace shell
