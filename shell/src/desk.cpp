#include "shell/desk.h"

#include <algorithm>

#include "dialogs/position_dialog.h"
#include "platform/system_facts.h"
#include "resources/translate.h"
#include "shell/modeless_window.h"
#include "almanac/home.h"
#include "shell/start_up.h"
#include "shell/window_table.h"
#include "shell/messages.h"
#include "shell/month_keys.h"
#include "shell/month_reading.h"
#include "shell/month_zones.h"

namespace shell {

using platform::MessageButtons;
using platform::MessageIcon;

Desk::Desk(std::string configDir, const orbit::Api& api, const platform::Clock& clock, platform::WindowHost& host,
           almanac::CityTable::StringSource strings, DeskAssembly assembly)
    : m_api(api),
      m_clock(clock),
      m_host(host),
      m_assembly(std::move(assembly)),
      m_strings(strings),
      m_cities(std::move(strings)),
      m_store(std::move(configDir), m_cities, m_assembly.habits),
      m_toolbar(m_host, [this](int command) { OnCommand(command); }, m_assembly.repaintToolbar),
      m_window(std::make_unique<MainWindow>(m_store.Settings(), m_host, m_clock,
                                            static_cast<MainWindowLinks&>(*this), WindowTable())),
      m_modeless(m_host, [this](int handler, bool open) { ModelessChanged(handler, open); }) {
  const calendar::Settings& settings = m_store.Settings();
  const YearRange years = YearRangeOf(settings);
  const platform::LocalDateTime today = m_clock.Now();
  const int year = std::clamp(today.year, years.first, years.last);
  m_host.SetYearRange(years.first, years.last, 5, year);
  m_host.SetMonth(AllowedMonth(today.month, year, settings));  // the Julian calendar ends in the reform year
  m_selected = DayInMonth(today.day, m_host.Month(), m_host.Year(), settings);
  if (settings.AlwaysOnTop) m_host.SetTopmost(true);
}

Desk::~Desk() = default;

void Desk::Show(bool runStartUpDialogs) {
  m_window->ArrangeWindows();
  RefreshButtons();
  if (!m_store.StartWarning().empty())
    m_host.Post([this] {
      Alert(m_host, m_store.Settings().DialogSounds, m_store.StartWarning(), resources::Tr(String(msg::kSettings)),
            MessageIcon::Exclamation);
    });
  if (!runStartUpDialogs) return;
  if (m_store.FirstRun()) {
    m_host.Post([this] { RunFirstRun(); });
  } else if (m_store.Settings().ShowOnThisDayAtStartup) {
    m_host.Post([this] {
      if (!m_onThisDayShown && !m_host.IsMinimized()) OpenWindow(ids::kOnThisDay);
    });
  }
}

void Desk::RunFirstRun() {
  auto welcome = MakeDialog(dialogs::WelcomeTemplate());
  welcome->onControl = [&](int) { welcome->End(1); };
  welcome->CenterOnScreen();
  welcome->Run();
  OpenWindow(ids::kPositionOnEarth);  // on the first run Cancel counts as OK, so the file is always complete
  if (m_store.Settings().CityIndex == -1) OpenWindow(ids::kPreferences);  // an own city: its other choices too
  m_store.EndFirstRun();
}

// --- Events of the frame -------------------------------------------------------------

void Desk::Paint(platform::Painter& painter) {
  calendar::Settings& settings = m_store.Settings();
  const platform::LocalDateTime now = m_clock.Now();
  if (!m_locationLoaded) {
    // The Location is read at the first paint; an own city's file that cannot be used
    // sends the user to choose a city again.
    m_locationLoaded = true;
    m_location = almanac::LoadLocation(settings, m_cities, m_store.ConfigDir());
    if (!m_location) {
      m_host.Post([this] { UserCityFileUnusable(); });
      return;
    }
    RecomputeSun();
    if (settings.IconMoonPhase) UpdateMoonIcon();
  }
  if (!m_location) return;
  PaintMonthView(painter, ViewState(now));
  if (m_focusMarkShown) {
    const CellPlace cell = CellOfDay(SelectedDay(), settings);
    int x = 0, y = 0;
    CellPosition(cell.row, cell.column, &x, &y);
    PaintFocusMark(painter, x, y);
  }
}

MonthViewState Desk::ViewState(const platform::LocalDateTime& now) {
  MonthViewState state{&m_store.Settings(), &*m_location, &m_api, [this](int id) { return std::string(String(id)); },
                       now, m_host.Year(), m_host.Month(), m_sun};
  state.held = m_mouse.Held() ? &*m_mouse.Held() : nullptr;
  state.nextEvent = m_mouse.NextEvent() ? &*m_mouse.NextEvent() : nullptr;
  state.colours = m_host.DarkPalette() ? &DarkMonthColours() : &LightMonthColours();
  state.habits = &m_assembly.habits;
  return state;
}

platform::AccessibleWindow Desk::Reading() {
  platform::AccessibleWindow reading;
  if (m_location) reading = ReadMonthView(ViewState(m_clock.Now()), SelectedDay());
  reading.toolbar = ReadToolbar(m_toolbar.Buttons(), WindowTable());
  return reading;
}

// --- The keyboard's day ----------------------------------------------------------------

const CellDate& Desk::SelectedDay() {
  if (m_selected.month != m_host.Month() || m_selected.year != m_host.Year())
    m_selected = DayInMonth(m_selected.day, m_host.Month(), m_host.Year(), m_store.Settings());
  return m_selected;
}

void Desk::OnMouse(const platform::MouseEvent& e) {
  m_mouse.OnMouse(e);
  // A day pressed becomes the keyboard's day too.
  if (e.kind != platform::MouseKind::Down || m_window->HelpMode()) return;
  if (const Hit hit = HitZone(e.x, e.y); hit.code == 0) {
    const CellDate d = DayOfCell(hit.row, hit.column, m_host.Month(), m_host.Year(), m_store.Settings());
    if (d.day != kForbiddenCell && d.month == m_host.Month() && d.year == m_host.Year()) {
      m_selected = d;
      m_host.FocusMoved();
    }
  }
}

void Desk::OnKey(const platform::KeyEvent& key) {
  if (!m_location || m_window->HelpMode()) return;
  const KeyAction action = MonthKeyAction(key);
  const calendar::Settings& settings = m_store.Settings();
  switch (action.kind) {
    case KeyAction::None: return;
    case KeyAction::Move: SelectDay(MovedDay(SelectedDay(), action.step, action.by, settings)); return;
    case KeyAction::Today: {
      const platform::LocalDateTime now = m_clock.Now();
      SelectDay(ClampedDay({now.day, now.month, now.year}, settings));
      return;
    }
    case KeyAction::Command: OnSystemCommand(action.command); return;
    case KeyAction::DayMenu: ShowDayMenu(); return;
  }
}

void Desk::SelectDay(const CellDate& day) {
  const CellDate from = SelectedDay();
  m_focusMarkShown = true;
  if (day.day == from.day && day.month == from.month && day.year == from.year) {
    m_host.Beep();  // the end of the range
    m_host.Invalidate();
    return;
  }
  m_selected = day;
  if (day.month != m_host.Month() || day.year != m_host.Year()) GoToMonth(day.month, day.year);
  // A day held from the keyboard follows it, its bands with it.
  if (m_mouse.Held()) {
    const CellPlace cell = CellOfDay(day, m_store.Settings());
    m_mouse.HoldDay(day, m_mouse.HeldSun(), cell.row, cell.column);
  }
  m_host.Invalidate();
  m_host.FocusMoved();
}

void Desk::ShowDayMenu() {
  const CellPlace cell = CellOfDay(SelectedDay(), m_store.Settings());
  const Zone zone = CellZone(cell.row, cell.column);
  std::vector<platform::MenuItem> items = DayMenuItems();
  if (const std::optional<int> chosen = m_host.ShowPopupMenu(items, zone.left, zone.bottom + 1))
    OnSystemCommand(*chosen);
}

void Desk::RunDayCommand(int id) {
  const CellDate day = SelectedDay();
  const CellPlace cell = CellOfDay(day, m_store.Settings());
  switch (id) {
    case ids::kDayAstroData: m_mouse.OpenForDay(day, ids::kAstroData); break;
    case ids::kDayOnThisDay: m_mouse.OpenForDay(day, ids::kOnThisDay); break;
    case ids::kDayStatistics: m_mouse.OpenForDay(day, kStatisticsHandler); break;
    case ids::kDayStatisticsStart: m_mouse.StartTwoDateSelection(day, cell.column); break;
    case ids::kDaySunBands:
    case ids::kDayMoonBands:
      // The same key again lets the day go, as releasing the button does.
      if (m_mouse.Held()) m_mouse.ReleaseHold();
      else m_mouse.HoldDay(day, id == ids::kDaySunBands, cell.row, cell.column);
      break;
  }
  m_focusMarkShown = true;
  m_host.FocusMoved();
}

void Desk::OnTimer() {
  m_window->OnTimer();
  const calendar::Settings& settings = m_store.Settings();
  const platform::LocalDateTime now = m_clock.Now();
  if (settings.IconMoonPhase && m_location && now.second == 0 && now.minute % 10 == 0) UpdateMoonIcon();
  // The minimised window's caption shows the date and time; restored, the name again.
  if (m_host.IsMinimized()) {
    m_host.SetCaption(IconCaption(settings, now));
    m_iconCaption = true;
  } else if (m_iconCaption) {
    m_host.SetCaption("Sorvanta");
    m_iconCaption = false;
  }
}

void Desk::OnScroll(int year, int month) {
  const calendar::Settings& settings = m_store.Settings();
  m_window->OnScroll();
  if (!MonthAllowed(month, year, settings)) m_host.RestoreMonth(AllowedMonth(month, year, settings));
  RefreshButtons();
  RefreshModeless();
  m_host.Invalidate();
}

void Desk::OnMonthWrap(int step) {
  const int year = m_host.Year() + step;
  const YearRange range = YearRangeOf(m_store.Settings());
  if (year < range.first || year > range.last) return;
  GoToMonth(step > 0 ? 1 : 12, year);
}

void Desk::OnSystemCommand(int id) {
  m_window->OnSystemCommand(id);
  RefreshButtons();
}

void Desk::OnCommand(int command) {
  m_window->OnCommand(command);
  RefreshButtons();
}

void Desk::OnFunctionKey(int n, bool shift) {
  m_window->OnFunctionKey(n, shift);
  RefreshButtons();
}

void Desk::OnEscape() {
  // A day held from the keyboard is let go first.
  if (m_mouse.Held() && !m_window->HelpMode()) {
    m_mouse.ReleaseHold();
    return;
  }
  m_window->OnEscape();
  RefreshButtons();
}

// --- The main window's links -------------------------------------------------------

void Desk::MovePopup(int handler, const platform::Rect& place) {
  if (ModelessWindow* w = m_modeless.Find(handler)) w->MoveTo(place);
}

void Desk::DayChanged() {
  RecomputeSun();
  RefreshModeless();
  if (m_assembly.dayChanged) m_assembly.dayChanged();
}

void Desk::MinuteChanged() {
  m_host.InvalidateRect({0, kDateBand.top, kClientWidth, kDateBand.bottom});
  if (m_store.Settings().AstroWatch) m_host.InvalidateRect({0, kEventBand.top, kClientWidth, kClientHeight});
}

std::optional<int> Desk::FreeResourcesPercent() {
  return m_assembly.freeResourcesPercent ? m_assembly.freeResourcesPercent() : platform::FreeMemoryPercent();
}

// --- The window context --------------------------------------------------------------

ReportsMaker Desk::YearReports() {
  if (!m_assembly.yearReports) return nullptr;
  return [this](const ReportOptions& options) { return m_assembly.yearReports(*this, options); };
}

void Desk::OpenWindow(int handler) {
  if (handler >= ids::kDayAstroData && handler <= ids::kDayStatisticsStart) {
    RunDayCommand(handler);
    return;
  }
  if (const WindowUnit* unit = FindWindowUnit(WindowTable(), handler)) unit->open(*this);
}

void Desk::ModelessChanged(int handler, bool open) {
  m_window->SetWindowOpen(handler, open);
  m_window->ArrangeWindows();
  RefreshButtons();
}

void Desk::UserCityFileUnusable() {
  calendar::Settings& settings = m_store.Settings();
  std::string problem = resources::Tr(String(msg::kOwnCityUnusable));
  almanac::CityRecordOf(almanac::kUserCityRegion, -1, m_cities, m_store.ConfigDir(), &problem);
  Alert(m_host, settings.DialogSounds, FillMessage(resources::Tr(String(msg::kChooseCityAgain)), {problem}),
        resources::Tr(String(msg::kCityFile)), MessageIcon::Exclamation);
  // London, the default city, holds in memory until one is chosen; the files stay as they are.
  settings.CityRegion = 2;
  settings.CityIndex = 135;
  m_location = almanac::LoadLocation(settings, m_cities, m_store.ConfigDir());
  RecomputeSun();
  m_host.Invalidate();
  OpenWindow(ids::kPositionOnEarth);
}

void Desk::UpdateMoonIcon() {
  if (!m_store.Settings().IconMoonPhase || !m_location) {
    m_host.SetDrawnIcon(0, nullptr);
    return;
  }
  const almanac::MoonPicture moon = MoonIconPicture(m_api, m_store.Settings(), *m_location, m_clock.Now());
  m_host.SetDrawnIcon(36, [moon](platform::Painter& p) { PaintPhaseIcon(p, moon.percentNow, moon.drawingAngle); });
}

void Desk::RecomputeSun() {
  if (!m_location) return;
  const platform::LocalDateTime now = m_clock.Now();
  m_sun = ComputeSunRiseSet(m_api, m_store.Settings(), *m_location, now.day, now.month, now.year);
}

void Desk::GoToMonth(int month, int year) {
  if (!MonthAllowed(month, year, m_store.Settings())) return;
  m_host.SetYear(year);
  m_host.SetMonth(month);
  RefreshModeless();
  m_host.Invalidate();
}

void Desk::ApplyYearRange() {
  const YearRange range = YearRangeOf(m_store.Settings());
  const int year = std::clamp(m_host.Year(), range.first, range.last);
  m_host.SetYearRange(range.first, range.last, 5, year);
}

void Desk::RefreshButtons() {
  m_toolbar.Refresh([this](int command) { return m_window->ToolbarButtonEnabled(command); });
}

void Desk::WriteSettings() {
  std::string error;
  if (!m_store.Write(&error))
    Alert(m_host, m_store.Settings().DialogSounds, error, resources::Tr(String(msg::kSettingsError)));
}

}  // namespace shell
