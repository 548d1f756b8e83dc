#include "program.h"

#include "reports/year_reports.h"
#include "resources/strings.h"
#include "shell/month_reading.h"
#include "shell/window_table.h"

namespace app {

namespace {

// The three year reports of the displayed year at the current place: the calendar, the
// moon phases, and the rise and set table of the displayed month and the next. Each is
// made when the driver asks for it; one without lines is not made (the calendar of a
// Julian changeover year).
std::vector<shell::YearReport> YearReports(shell::WindowContext& desk, const shell::ReportOptions& o) {
  const int year = desk.DisplayedYear(), month = desk.DisplayedMonth();
  const reports::ReportOptions options{o.IndentReport, o.ShowAzimuths};
  using Write = std::function<void(const reports::ReportPlace&, reports::LineSink&)>;
  const auto lines = [&desk](Write write) {
    return [&desk, write]() -> std::optional<std::vector<std::string>> {
      const reports::ReportPlace place{&desk.Settings(), &*desk.Location(), desk.CityName()};
      reports::VectorSink sink;
      write(place, sink);
      if (sink.lines.empty()) return std::nullopt;
      return std::move(sink.lines);
    };
  };
  const orbit::Api& api = desk.Api();
  return {
      {reports::CalendarReportName(year),
       lines([&api, year, options](auto& p, auto& out) { reports::CalendarReport(api, p, year, options, out); })},
      {reports::LunarReportName(year),
       lines([&api, year, options](auto& p, auto& out) { reports::LunarReport(api, p, year, options, out); })},
      {reports::RiseSetReportName(month, year), lines([&api, month, year, options](auto& p, auto& out) {
         reports::RiseSetReport(api, p, month, year, options, out);
       })},
  };
}

}  // namespace

Program::Program(std::string configDir, const platform::OrbitLibrary& orbit, const platform::Clock& clock,
                 const platform::LocaleHabits& habits)
    : m_frame("Sorvanta", shell::kClientWidth, shell::kClientHeight) {
  // The scroll bars exist before the desk sets their ranges.
  m_frame.CreateScrollBars({-1, 206, 286, 221}, {271, 50, 286, 186});
  // The toolbar window comes after the desk, which lays the toolbar out: until then there is nothing to repaint.
  shell::DeskAssembly assembly;
  assembly.yearReports = YearReports;
  assembly.reportFileBytes = reports::FileBytes;
  assembly.habits = habits;
  assembly.repaintToolbar = [this] {
    if (m_toolbarWindow) m_toolbarWindow->Repaint();
    m_frame.ReadingChanged();  // the buttons' states
  };
  m_desk = std::make_unique<shell::Desk>(std::move(configDir), orbit.Api(), clock, m_frame, resources::String,
                                         std::move(assembly));
  shell::Desk& desk = *m_desk;

  // The toolbar across the top of the client area: its inside; its bottom border is the
  // date band's top line, which the month view draws.
  m_toolbarWindow =
      new platform::qt::ChildWindow(&m_frame, {0, 0, shell::kClientWidth, desk.Toolbar().InsideHeight()});
  m_toolbarWindow->onPaint = [&desk](platform::Painter& p) { desk.PaintToolbar(p); };
  m_toolbarWindow->onMouse = [&desk](const platform::MouseEvent& e) { desk.OnToolbarMouse(e); };
  m_toolbarWindow->toolTipAt = [&desk](int x, int y) {
    for (const platform::AccessiblePart& button : shell::ReadToolbar(desk.Toolbar(), shell::WindowTable()))
      if (x >= button.place.left && x < button.place.right && y >= button.place.top && y < button.place.bottom)
        return button.description;
    return std::string();
  };

  m_frame.systemMenu = [&desk]() -> std::vector<platform::MenuItem>& { return desk.Window().SystemMenu(); };
  m_frame.onSystemCommand = [&desk](int id) { desk.OnSystemCommand(id); };
  m_frame.onFunctionKey = [&desk](int n, bool shift) { desk.OnFunctionKey(n, shift); };
  m_frame.onEscape = [&desk] { desk.OnEscape(); };
  m_frame.onTimer = [&desk] { desk.OnTimer(); };
  m_frame.onPaint = [&desk](platform::Painter& painter) { desk.Paint(painter); };
  m_frame.onMouse = [&desk](const platform::MouseEvent& e) { desk.OnMouse(e); };
  m_frame.onScroll = [&desk](int year, int month) { desk.OnScroll(year, month); };
  m_frame.onMonthWrap = [&desk](int step) { desk.OnMonthWrap(step); };
  m_frame.onKey = [&desk](const platform::KeyEvent& key) { desk.OnKey(key); };
  m_frame.onCommand = [&desk](int command) { desk.OnCommand(command); };
  m_frame.accessibleView = [&desk] { return desk.Reading(); };
}

void Program::Show() {
  m_desk->Show(runFirstRunDialogs);
  m_frame.StartTimer(1000);
  m_frame.show();
}

}  // namespace app
