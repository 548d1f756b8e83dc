// The Eclipses window: at most one, left of the main window, following the displayed
// year, the place and the rules; a block per eclipse with its drawing and its lines.

#include "almanac/eclipse_views.h"
#include "resources/translate.h"
#include "shell/eclipses_window.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/modeless_window.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

namespace {

class EclipsesPopup final : public PopupModeless {
 public:
  explicit EclipsesPopup(WindowContext& context)
      : PopupModeless(context, kEclipsesHandler, resources::Tr("Eclipses"),
                      EclipsesWindowPlace(context.Window().X(), context.Window().Y(), 4,
                                          ScreenHeightOf(context.Host()))) {
    m_window->onPaint = [this](platform::Painter& p) { PaintEclipses(p, m_blocks, m_context.Host().DarkPalette()); };
    Refresh();
  }
  void Refresh() override {
    if (!m_context.Location()) return;
    const almanac::Location& location = *m_context.Location();
    const int year = m_context.DisplayedYear();
    const std::vector<almanac::ShownEclipse> eclipses =
        almanac::ShownEclipsesOfYear(m_context.Api(), year, location, m_context.Settings());
    m_blocks = EclipseBlocks(m_context.Api(), eclipses, location, m_context.Settings());
    // As tall as the year's eclipses need.
    const platform::Rect place = EclipsesWindowPlace(m_context.Window().X(), m_context.Window().Y(), m_blocks.size(),
                                                     ScreenHeightOf(m_context.Host()));
    MoveTo(place);
    m_window->SetCaption(almanac::EclipsesTitle(year, location.TimeZoneText));
    m_window->SetReading(EclipsesReading(eclipses, m_context.Settings()));
    m_window->Repaint();
  }

 private:
  std::vector<EclipseBlock> m_blocks;
};

}  // namespace

void OpenEclipses(WindowContext& context) {
  if (ModelessWindow* open = context.Modeless().Find(kEclipsesHandler)) {
    open->Raise();
    return;
  }
  context.Modeless().Set(kEclipsesHandler, std::make_unique<EclipsesPopup>(context));
}

}  // namespace shell
