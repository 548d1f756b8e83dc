// The events window: at most one, beside the main window, following the displayed year,
// the country's rules and the place's eclipses; closed by the Julian calendar, which has
// no such list.

#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "almanac/eclipse_views.h"
#include "almanac/events_list.h"
#include "shell/events_window.h"
#include "shell/modeless_window.h"
#include "shell/window_table.h"

namespace shell {

namespace {

class EventsPopup final : public PopupModeless {
 public:
  explicit EventsPopup(WindowContext& context)
      : PopupModeless(context, ids::kEvents, resources::Tr("Events"),
                      EventsWindowPlace(context.Window().X(), context.Window().Y(), context.Host().IsMinimized(),
                                        context.Window().WindowOpen(ids::kMoonPhases), ScreenHeightOf(context.Host()))),
        m_screenHeight(ScreenHeightOf(context.Host())) {
    m_window->onPaint = [this](platform::Painter& p) {
      const platform::LocalDateTime now = m_context.Clock().Now();
      PaintEvents(p, m_entries, m_year, {now.day, now.month, now.year}, m_screenHeight, m_context.Host().DarkPalette());
    };
    Refresh();
  }
  void Refresh() override {
    if (m_context.Settings().JulianCalendar) {
      m_context.Modeless().Set(ids::kEvents, nullptr);  // goes away once this call is done
      return;
    }
    almanac::EventsPlace place;
    if (m_context.Location()) place = {m_context.Location()->Latitude, m_context.Location()->TimeZoneHours};
    m_year = m_context.DisplayedYear();
    m_entries = almanac::BuildEventsList(m_year, m_context.Settings(), place, &m_context.Api());
    if (m_context.Location())
      almanac::AddEclipses(m_entries,
                           almanac::ShownEclipsesOfYear(m_context.Api(), m_year, *m_context.Location(),
                                                        m_context.Settings()),
                           m_context.Settings().Clock24Hour);
    m_window->SetCaption(almanac::EventsTitle(m_context.Settings().DstCountry, m_year));
    m_window->SetReading(EventsReading(m_entries));
    m_window->Repaint();
  }

 private:
  std::vector<almanac::EventEntry> m_entries;
  int m_year = 0;
  int m_screenHeight;
};

}  // namespace

void OpenEvents(WindowContext& context) {
  if (context.Settings().JulianCalendar) return;
  if (ModelessWindow* open = context.Modeless().Find(ids::kEvents)) {
    open->Raise();
    return;
  }
  context.Modeless().Set(ids::kEvents, std::make_unique<EventsPopup>(context));
}

}  // namespace shell
