// The moon phases window: at most one, beside the main window, following the month
// the view shows, the place and the rules; an eclipse marked at its new or full moon.

#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/modeless_window.h"
#include "shell/moon_phases_window.h"
#include "shell/window_table.h"


namespace shell {

namespace {

class MoonPhasesPopup final : public PopupModeless {
 public:
  explicit MoonPhasesPopup(WindowContext& context)
      : PopupModeless(context, ids::kMoonPhases, resources::Tr("Moon Phases"),
                      MoonPhasesWindowPlace(context.Window().X(), context.Window().Y(), ScreenHeightOf(context.Host()))) {
    m_window->onPaint = [this](platform::Painter& p) {
      PaintMoonPhases(p, m_context.Settings(), m_phases, m_eclipses);
    };
    Refresh();
  }
  void Refresh() override {
    if (!m_context.Location()) return;
    const almanac::Location& location = *m_context.Location();
    m_phases = MonthMoonPhases(m_context.Api(), m_context.Settings(), location, m_context.DisplayedMonth(),
                               m_context.DisplayedYear());
    m_window->SetCaption(MoonPhasesTitle(m_context.DisplayedMonth(), m_context.DisplayedYear(), location.TimeZoneText));
    m_eclipses =
        almanac::ShownEclipsesOfYear(m_context.Api(), m_context.DisplayedYear(), location, m_context.Settings());
    m_window->SetReading(MoonPhasesReading(m_context.Settings(), m_phases, m_eclipses));
    m_window->Repaint();
  }

 private:
  almanac::MoonPhaseList m_phases;
  std::vector<almanac::ShownEclipse> m_eclipses;  // the year's, for the marks of their phases
};

}  // namespace

void OpenMoonPhases(WindowContext& context) {
  if (ModelessWindow* open = context.Modeless().Find(ids::kMoonPhases)) {
    open->Raise();
    return;
  }
  context.Modeless().Set(ids::kMoonPhases, std::make_unique<MoonPhasesPopup>(context));
}

}  // namespace shell
