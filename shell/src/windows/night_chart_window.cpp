// The night at a glance: the selected day's Sun and Moon through 24 hours, and the
// year's day lengths and dark hours, as one window of two pages beside the main window.

#include "calendar/date_arithmetic.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/modeless_window.h"
#include "shell/night_chart.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

namespace {

platform::Rect NightChartPlace(WindowContext& context) {
  const int left = context.Window().X() + 40, top = context.Window().Y() + 40;
  return {left, top, left + kNightChartWidth, top + kNightChartHeight};
}

class NightChartPopup final : public PopupModeless {
 public:
  explicit NightChartPopup(WindowContext& context)
      : PopupModeless(context, kNightChartHandler, resources::Tr("Night at a Glance"), NightChartPlace(context)) {
    m_window->onPaint = [this](platform::Painter& p) {
      PaintNightChart(p, m_data, m_page,
                      m_context.Host().DarkPalette() ? DarkNightColours() : LightNightColours());
    };
    m_window->onClick = [this](int x, int y) { Show(NightPageAt(x, y, m_page)); };
    m_window->onNextPage = [this] { Show(m_page == NightPage::Day ? NightPage::Year : NightPage::Day); };
    Refresh();
  }
  void Refresh() override {
    if (!m_context.Location()) return;
    const almanac::Location& location = *m_context.Location();
    const DayAsked asked = m_context.DayInQuestion();
    // The shown day (Julian with the Julian calendar on) as the library counts it.
    const calendar::Date day =
        calendar::LibraryDate({asked.day, asked.month, asked.year}, calendar::ModeOf(m_context.Settings()));
    const platform::LocalDateTime now = m_context.Clock().Now();
    m_data = NightChartOf(m_context.Api(), m_context.Settings(),
                          {location.Latitude, location.Longitude, location.TimeZoneHours}, m_context.CityName(),
                          day.day, day.month, day.year, now.day, now.month, now.year);
    Show(m_page);
  }

 private:
  void Show(NightPage page) {
    m_page = page;
    m_window->SetReading(NightChartReading(m_data, m_page));
    m_window->Repaint();
  }
  NightChartData m_data;
  NightPage m_page = NightPage::Day;
};

}  // namespace

void OpenNightChart(WindowContext& context) {
  if (ModelessWindow* open = context.Modeless().Find(kNightChartHandler)) {
    open->Refresh();
    open->Raise();
    return;
  }
  context.Modeless().Set(kNightChartHandler, std::make_unique<NightChartPopup>(context));
}

}  // namespace shell
