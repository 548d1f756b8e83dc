// The moon phases window: at most one, beside the main window, following the month
// the view shows, the place and the rules.

#include "shell/desk.h"
#include "shell/modeless_window.h"
#include "shell/moon_phases_window.h"
#include "shell/window_table.h"


namespace shell {

namespace {

class MoonPhasesPopup final : public PopupModeless {
 public:
  explicit MoonPhasesPopup(Desk& desk)
      : PopupModeless(desk, ids::kMoonPhases, "Moon Phases",
                      MoonPhasesWindowPlace(desk.Window().X(), desk.Window().Y(), ScreenHeightOf(desk.Host()))) {
    m_window->onPaint = [this](platform::Painter& p) { PaintMoonPhases(p, m_desk.Settings(), m_phases); };
    Refresh();
  }
  void Refresh() override {
    if (!m_desk.Location()) return;
    const almanac::Location& location = *m_desk.Location();
    m_phases = almanac::MonthMoonPhases(m_desk.Api(), m_desk.Settings(), location, m_desk.DisplayedMonth(),
                               m_desk.DisplayedYear());
    m_window->SetCaption(MoonPhasesTitle(m_desk.DisplayedMonth(), m_desk.DisplayedYear(), location.TimeZoneText));
    m_window->Repaint();
  }

 private:
  almanac::MoonPhaseList m_phases;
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
