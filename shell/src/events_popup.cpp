// The events window: at most one, beside the main window, following the displayed year
// and the country's rules; closed by the Julian calendar, which has no such list.

#include "shell/desk.h"
#include "shell/events_window.h"
#include "shell/modeless_window.h"
#include "shell/window_table.h"

namespace shell {

namespace {

class EventsPopup final : public PopupModeless {
 public:
  explicit EventsPopup(Desk& desk)
      : PopupModeless(desk, ids::kEvents, "Events",
                      EventsWindowPlace(desk.Window().X(), desk.Window().Y(), desk.Host().IsMinimized(),
                                        desk.Window().WindowOpen(ids::kMoonPhases), ScreenHeightOf(desk.Host()))),
        m_screenHeight(ScreenHeightOf(desk.Host())) {
    m_window->onPaint = [this](platform::Painter& p) {
      const platform::LocalDateTime now = m_desk.Clock().Now();
      PaintEvents(p, m_entries, m_year, {now.day, now.month, now.year}, m_screenHeight);
    };
    Refresh();
  }
  void Refresh() override {
    if (m_desk.Settings().JulianCalendar) {
      m_desk.SetModeless(ids::kEvents, nullptr);  // goes away once this call is done
      return;
    }
    almanac::EventsPlace place;
    if (m_desk.Location()) place = {m_desk.Location()->Latitude, m_desk.Location()->TimeZoneHours};
    m_year = m_desk.DisplayedYear();
    m_entries = almanac::BuildEventsList(m_year, m_desk.Settings(), place, &m_desk.Api());
    m_window->SetCaption(almanac::EventsTitle(m_desk.Settings().DstCountry, m_year));
    m_window->Repaint();
  }

 private:
  std::vector<almanac::EventEntry> m_entries;
  int m_year = 0;
  int m_screenHeight;
};

}  // namespace

void OpenEvents(Desk& desk) {
  if (desk.Settings().JulianCalendar) return;
  if (ModelessWindow* open = desk.Modeless(ids::kEvents)) {
    open->Raise();
    return;
  }
  desk.SetModeless(ids::kEvents, std::make_unique<EventsPopup>(desk));
}

}  // namespace shell
