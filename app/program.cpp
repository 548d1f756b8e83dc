#include "program.h"

#include "resources/strings.h"

namespace app {

Program::Program(std::string configDir, const platform::OrbitLibrary& orbit, const platform::Clock& clock)
    : m_frame("Sorvanta", shell::kClientWidth, shell::kClientHeight) {
  // The scroll bars exist before the desk sets their ranges.
  m_frame.CreateScrollBars({-1, 206, 286, 221}, {271, 50, 286, 186});
  m_desk = std::make_unique<shell::Desk>(std::move(configDir), orbit.Api(), clock, m_frame, resources::String);
  shell::Desk& desk = *m_desk;

  // The toolbar across the top of the client area: its inside; its bottom border is the
  // date band's top line, which the month view draws.
  m_toolbarWindow =
      new platform::qt::ChildWindow(&m_frame, {0, 0, shell::kClientWidth, desk.Toolbar().InsideHeight()});
  m_toolbarWindow->onPaint = [&desk](platform::Painter& p) { desk.PaintToolbar(p); };
  m_toolbarWindow->onMouse = [&desk](const platform::MouseEvent& e) { desk.OnToolbarMouse(e); };
  desk.repaintToolbar = [this] { m_toolbarWindow->Repaint(); };

  m_frame.systemMenu = [&desk]() -> std::vector<platform::MenuItem>& { return desk.Window().SystemMenu(); };
  m_frame.onSystemCommand = [&desk](int id) { desk.OnSystemCommand(id); };
  m_frame.onFunctionKey = [&desk](int n, bool shift) { desk.OnFunctionKey(n, shift); };
  m_frame.onEscape = [&desk] { desk.OnEscape(); };
  m_frame.onTimer = [&desk] { desk.OnTimer(); };
  m_frame.onPaint = [&desk](platform::Painter& painter) { desk.Paint(painter); };
  m_frame.onMouse = [&desk](const platform::MouseEvent& e) { desk.OnMouse(e); };
  m_frame.onScroll = [&desk](int year, int month) { desk.OnScroll(year, month); };
  m_frame.onMonthWrap = [&desk](int step) { desk.OnMonthWrap(step); };
}

void Program::Show() {
  m_desk->Show(runFirstRunDialogs);
  m_frame.StartTimer(1000);
  m_frame.show();
}

}  // namespace app
