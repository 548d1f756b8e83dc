// The moon phases window: at most one, beside the main window, following the month
// the view shows, the place and the rules.

#include "shell/desk.h"
#include "shell/modeless_window.h"
#include "shell/moon_phases_window.h"
#include "shell/window_table.h"

#include "platform/popup_window.h"

namespace shell {

namespace {

class MoonPhasesPopup final : public ModelessWindow {
 public:
  explicit MoonPhasesPopup(Desk& desk) : m_desk(desk) {
    int width = 0, height = 0;
    desk.Host().ScreenSize(&width, &height);
    m_window = desk.Host().CreatePopup("Moon Phases", MoonPhasesWindowPlace(desk.Window().X(), desk.Window().Y(), height));
    m_window->onPaint = [this](platform::Painter& p) { PaintMoonPhases(p, m_desk.Settings(), m_phases); };
    m_window->onClosed = [&desk] { desk.SetModeless(ids::kMoonPhases, nullptr); };
    Refresh();
  }
  void Refresh() override {
    if (!m_desk.Location()) return;
    const dialogs::Location& location = *m_desk.Location();
    m_phases = MonthMoonPhases(m_desk.Api(), m_desk.Settings(), location, m_desk.DisplayedMonth(),
                               m_desk.DisplayedYear());
    m_window->SetCaption(MoonPhasesTitle(m_desk.DisplayedMonth(), m_desk.DisplayedYear(), location.TimeZoneText));
    m_window->Repaint();
  }
  void Raise() override { m_window->Raise(); }
  void MoveTo(const platform::Rect& place) override {
    m_window->MoveTo(place.left, place.top, place.right - place.left, place.bottom - place.top);
  }
  const MoonPhaseList& Phases() const { return m_phases; }

 private:
  Desk& m_desk;
  std::unique_ptr<platform::PopupWindow> m_window;
  MoonPhaseList m_phases;
};

}  // namespace

void OpenMoonPhases(Desk& desk) {
  if (ModelessWindow* open = desk.Modeless(ids::kMoonPhases)) {
    open->Raise();
    return;
  }
  desk.SetModeless(ids::kMoonPhases, std::make_unique<MoonPhasesPopup>(desk));
}

}  // namespace shell
