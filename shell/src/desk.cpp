#include "shell/desk.h"

#include <algorithm>

#include "almanac/home.h"
#include "calendar/date_arithmetic.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "dialogs/position_dialog.h"
#include "ephemeris/real6.h"
#include "platform/menu.h"
#include "shell/modeless_window.h"
#include "shell/start_up.h"
#include "shell/window_table.h"
#include "sorvanta/version.h"

namespace shell {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MouseKind;

Desk::Desk(std::string configDir, const orbit::Api& api, const platform::Clock& clock, platform::WindowHost& host,
           almanac::CityTable::StringSource strings)
    : m_configDir(std::move(configDir)),
      m_api(api),
      m_clock(clock),
      m_host(host),
      m_strings(strings),
      m_toolbar(dialogs::ParseToolBarData(dialogs::ToolBarData1()).value_or(std::vector<dialogs::ToolBarEntry>{})),
      m_cities(std::move(strings)) {
  almanac::LoadedSettings loaded = almanac::LoadOrCreateSettings(m_configDir);
  m_settings = loaded.settings;
  m_firstRun = loaded.firstRun;
  m_savedEvents = SavedEventFlags::At(m_settings);
  m_startError = loaded.error;
  m_startWarning = loaded.warning;
  m_keepSettingsFirst = loaded.keepBeforeWrite;
  m_window = std::make_unique<MainWindow>(m_settings, m_host, m_clock, [this] { WriteSettings(); },
                                          FeaturesOfWindowTable());
  m_window->openWindow = [this](int handler) { OpenWindow(handler); };
  m_window->movePopup = [this](int handler, const platform::Rect& place) {
    if (ModelessWindow* w = Modeless(handler)) w->MoveTo(place);
  };
  m_window->onDayChanged = [this] {
    RecomputeSun();
    RefreshModeless();
  };
  m_window->onMinuteChanged = [this] {
    m_host.InvalidateRect({0, kDateBand.top, kClientWidth, kDateBand.bottom});
    if (m_settings.AstroWatch) m_host.InvalidateRect({0, kEventBand.top, kClientWidth, kClientHeight});
  };

  std::optional<platform::Rect> exposed;
  m_toolbar.Layout({0, 0, kClientWidth - 1, kClientHeight - 1}, &exposed);
  const YearRange years = YearRangeOf(m_settings);
  const platform::LocalDateTime today = m_clock.Now();
  const int year = std::clamp(today.year, years.first, years.last);
  m_host.SetYearRange(years.first, years.last, 5, year);
  m_host.SetMonth(AllowedMonth(today.month, year, m_settings));  // the Julian calendar ends in the reform year
  if (m_settings.AlwaysOnTop) m_host.SetTopmost(true);
}

Desk::~Desk() = default;

void Desk::Show(bool runStartUpDialogs) {
  m_window->ArrangeWindows();
  RefreshButtons();
  if (!m_startWarning.empty())
    m_host.Post([this] { m_host.ShowMessage(m_startWarning, "Settings", MessageIcon::Exclamation, MessageButtons::Ok); });
  if (!runStartUpDialogs) return;
  if (m_firstRun) {
    m_host.Post([this] { RunFirstRun(); });
  } else if (m_settings.ShowOnThisDayAtStartup) {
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
  if (m_settings.CityIndex == -1) OpenWindow(ids::kPreferences);  // an own city: its other choices too
  m_firstRun = false;
}

// --- Events of the frame -------------------------------------------------------------

void Desk::Paint(platform::Painter& painter) {
  const platform::LocalDateTime now = m_clock.Now();
  if (!m_locationLoaded) {
    // The Location is read at the first paint; an own city's file that cannot be used
    // sends the user to choose a city again.
    m_locationLoaded = true;
    m_location = almanac::LoadLocation(m_settings, m_cities, m_configDir);
    if (!m_location) {
      m_host.Post([this] { UserCityFileUnusable(); });
      return;
    }
    RecomputeSun();
    if (m_settings.IconMoonPhase) UpdateMoonIcon();
  }
  if (!m_location) return;
  MonthViewState state{&m_settings, &*m_location, &m_api, [this](int id) { return String(id); },
                       now, m_host.Year(), m_host.Month(), m_sun};
  state.held = m_held ? &*m_held : nullptr;
  state.nextEvent = m_nextEvent ? &*m_nextEvent : nullptr;
  PaintMonthView(painter, state);
}

void Desk::OnTimer() {
  m_window->OnTimer();
  const platform::LocalDateTime now = m_clock.Now();
  if (m_settings.IconMoonPhase && m_location && now.second == 0 && now.minute % 10 == 0) UpdateMoonIcon();
  // The minimised window's caption shows the date and time; restored, the name again.
  if (m_host.IsMinimized()) {
    m_host.SetCaption(IconCaption(m_settings, now));
    m_iconCaption = true;
  } else if (m_iconCaption) {
    m_host.SetCaption("Sorvanta");
    m_iconCaption = false;
  }
}

void Desk::OnScroll(int year, int month) {
  m_window->OnScroll();
  if (!MonthAllowed(month, year, m_settings)) m_host.RestoreMonth(AllowedMonth(month, year, m_settings));
  RefreshButtons();
  RefreshModeless();
  m_host.Invalidate();
}

void Desk::OnMonthWrap(int step) {
  const int year = m_host.Year() + step;
  const YearRange range = YearRangeOf(m_settings);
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
  m_window->OnEscape();
  RefreshButtons();
}

void Desk::PaintToolbar(platform::Painter& p) {
  p.SetNoPen();
  p.SetBrush(platform::kLightGrey);
  p.Rectangle(0, 0, m_toolbar.Width() + 2, m_toolbar.Height());
  m_toolbar.Paint(p);
}

void Desk::OnToolbarMouse(const platform::MouseEvent& e) {
  std::optional<int> posted;
  if (e.kind == MouseKind::Down) m_toolbar.MouseDown(e.x, e.y);
  if (e.kind == MouseKind::Move) m_toolbar.MouseMove(e.x, e.y);
  if (e.kind == MouseKind::Up) posted = m_toolbar.MouseUp(e.x, e.y);
  if (repaintToolbar) repaintToolbar();
  // Posted: the command runs after the mouse handling, as a menu command would.
  if (posted) m_host.Post([this, command = *posted] { OnCommand(command); });
}

// --- The month view's mouse ----------------------------------------------------------

void Desk::OnMouse(const platform::MouseEvent& e) {
  if (!m_location) return;
  switch (e.kind) {
    case MouseKind::Down: {
      if (m_window->HelpMode()) {
        m_window->OnNonClientClick();  // topic 1011, and help mode ends
        RefreshButtons();
        return;
      }
      if (m_window->HeldDateActive) return;
      const Hit hit = HitZone(e.x, e.y);
      if (hit.code == 0) {
        PressDay(hit, e);
      } else if (hit.code == kDateBandZone) {
        m_window->HeldDateActive = true;
        m_nextEvent = NextEventText(m_api, m_settings, *m_location, m_clock.Now(), e.shift, e.control, e.alt);
        m_host.Invalidate();
      } else if (hit.code == kMonthTitle) {
        std::vector<platform::MenuItem> items;
        const auto texts = MonthMenuTexts(m_host.Month());
        for (int m = 1; m <= 12; ++m) items.push_back(platform::MenuItem::Command(3000 + m, texts[m - 1]));
        if (const auto chosen = m_host.ShowPopupMenu(items, e.x, e.y)) GoToMonth(*chosen - 3000, m_host.Year());
      } else if (hit.code == kTopRightCorner) {
        std::vector<platform::MenuItem> items = {
            platform::MenuItem::Command(ids::kCmdAbout, std::string("Sorvanta v") + sorvanta::kVersion),
            platform::MenuItem::Separator(11111),
            platform::MenuItem::Command(ids::kCmdPrinterSetup, "Printer Setup..."),
            platform::MenuItem::Command(ids::kCmdRunProgram, "Run Program..."),
            platform::MenuItem::Command(ids::kCmdArrangeWindows, "Arrange Windows"),
            platform::MenuItem::Separator(11112),
            platform::MenuItem::Command(ids::kCmdTerminal, "Terminal"),
        };
        if (const auto chosen = m_host.ShowPopupMenu(items, e.x, e.y)) OnCommand(*chosen);
      } else if (e.y >= 186 && e.y <= 207) {
        ShowRecentCities(e.x, e.y);
      } else if (e.y >= 221) {
        OpenWindow(kMoonDataHandler);
      }
      return;
    }
    case MouseKind::Move:
      if (m_window->HeldDateActive && (e.x < 10 || e.x > 267 || e.y < 34 || e.y > 185) && !m_nextEvent) {
        ReleaseHold();
        return;
      }
      if (!m_window->HelpMode()) {
        static constexpr const char* kNames[] = {"arrow", "arrow_plus", "mouse_hand", "hand"};
        m_host.SetPointer(kNames[static_cast<int>(CursorZone(e.x, e.y))]);
      }
      return;
    case MouseKind::Up:
      if (m_window->HeldDateActive) ReleaseHold();
      return;
    case MouseKind::DoubleClick:
      m_window->ArrangeWindows();
      return;
    case MouseKind::RightDoubleClick:
      OnCommand(ids::kCmdPreferences);
      return;
    case MouseKind::RightDown:
      RightDown(e);
      return;
  }
}

void Desk::RightDown(const platform::MouseEvent& e) {
  const platform::LocalDateTime today = m_clock.Now();
  if (e.y >= 206) {
    m_settings.AstroWatch = !m_settings.AstroWatch;
    WriteSettings();
    m_host.Invalidate();
  } else if (e.y >= 72 && e.y <= 88 && e.x >= 25 && e.x <= 233) {
    m_settings.WeekStartSunday = !m_settings.WeekStartSunday;
    WriteSettings();
    m_host.Invalidate();
  } else if (e.y >= 186 && e.y <= 205) {
    OnCommand(ids::kCmdPosition);
  } else if (e.y >= 31 && e.y <= 49) {
    m_window->OnSystemCommand(690);  // the system settings, as the launcher starts them
  } else if (m_host.Month() == today.month && m_host.Year() == today.year) {
    if (e.y >= 89 && e.y <= 220) OnCommand(ids::kCmdPreferences);
  } else if (!m_settings.JulianCalendar) {
    GoToMonth(today.month, today.year);
  }
}

void Desk::PressDay(const Hit& hit, const platform::MouseEvent& e) {
  const CellDate date = DayOfCell(hit.row, hit.column, m_host.Month(), m_host.Year(), m_settings);
  if (date.day == kForbiddenCell) return;
  if (e.alt && e.control) {
    StartTwoDateSelection(date, hit.column);
    return;
  }
  // A modifier alone opens a window for the day; the hold ends with it.
  if (e.alt) {
    OpenForDay(date, kStatisticsHandler);
    return;
  }
  if (e.control && !e.shift) {
    OpenForDay(date, ids::kAstroData);  // at the internal clock's time
    return;
  }
  if (e.shift && !e.control) {
    OpenForDay(date, ids::kOnThisDay);
    return;
  }
  int x = 0, y = 0;
  CellPosition(hit.row, hit.column, &x, &y);
  m_window->HeldDateActive = true;
  m_heldDate = date;
  const auto fixedText = [this](int id) { return String(id); };
  const HeldBands bands =
      HeldDateBands(m_api, m_settings, *m_location, m_clock.Now(), date, !(e.control && e.shift), fixedText);
  m_held = HeldView{bands.dateBand, bands.sunBand, bands.eventBand, x, y};
  m_host.Invalidate();
}

void Desk::OpenForDay(const CellDate& date, int handler) {
  m_window->HeldDateActive = true;
  m_heldDate = date;
  OpenWindow(handler);
  m_window->HeldDateActive = false;
  m_heldDate.reset();
}

std::optional<dialogs::TwoDateStart> Desk::TakeTwoDateStart() {
  std::optional<dialogs::TwoDateStart> start = m_twoDateStart;
  m_twoDateStart.reset();
  return start;
}

void Desk::StartTwoDateSelection(const CellDate& date, int column) {
  Real6 jd{};
  const calendar::Date asked = calendar::LibraryDate({date.day, date.month, date.year}, calendar::ModeOf(m_settings));
  m_api.GREGTOJUL(orbit::Real6FromDouble(asked.day), asked.month, asked.year, &jd);
  const int weekday = (calendar::WeekdayOfJulianDay(orbit::Real6ToDouble(jd)) + 1) % 7;  // Sunday = 0
  const std::string day = std::to_string(date.day), month = calendar::MonthName(date.month);
  const std::string text = std::string(calendar::WeekdayName(weekday)) + ", " +
                           (m_settings.DateFormatMDY ? month + " " + day : day + " " + month) + ", " +
                           std::to_string(date.year);
  if (m_settings.DialogSounds) m_host.Beep();
  m_twoDateStart = dialogs::TwoDateStart{date.day, date.month, date.year, column};
  auto dialog = MakeDialog(TwoDateTemplate());
  dialog->SetText(100, text);
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(id);
  };
  if (dialog->Run() != 1) m_twoDateStart.reset();
}

void Desk::ReleaseHold() {
  m_window->HeldDateActive = false;
  m_held.reset();
  m_heldDate.reset();
  m_nextEvent.reset();
  m_host.Invalidate();
}

DayAsked Desk::DayInQuestion() const {
  if (m_window->HeldDateActive && m_heldDate) return {m_heldDate->day, m_heldDate->month, m_heldDate->year, true};
  const platform::LocalDateTime now = m_clock.Now();
  return {now.day, now.month, now.year, false};
}

// --- Recent cities -------------------------------------------------------------------

void Desk::ShowRecentCities(int x, int y) {
  std::optional<almanac::CityRecord> userCity;
  if (m_settings.UserCityStored) {
    const almanac::UserCityFile file = almanac::ReadUserCityFile(m_configDir + "/SORVANTA.ZON");
    if (!file.problem.empty()) {
      UserCityFileUnusable();
      return;
    }
    userCity = file.record;
  }
  const auto items = RecentCitiesMenu(m_api, m_settings, m_cities, userCity, m_clock.Now());
  std::vector<platform::MenuItem> menu;
  for (size_t i = 0; i < items.size(); ++i)
    menu.push_back(platform::MenuItem::Command(2000 + static_cast<int>(i), items[i].text));
  if (const auto chosen = m_host.ShowPopupMenu(menu, x, y)) SwitchToCity(items[*chosen - 2000].slot);
}

void Desk::SwitchToCity(int slot) {
  const calendar::RecentCity city = m_settings.RecentCities[slot];
  const auto record = almanac::CityRecordOf(city.region, city.index, m_cities, m_configDir);
  if (!record) return;
  almanac::Location location;
  location.CityRegion = city.region;
  location.CityIndex = city.index;
  almanac::ReadCityRecord(*record, location);
  m_settings.CityRegion = city.region;
  m_settings.CityIndex = city.index;
  // The chosen city brings its own rule code (the start-up load keeps the file's); a code
  // that is no number counts 0, as the record's reading counts it.
  m_settings.DstCountry = static_cast<int16_t>(almanac::WholeNumber((*record)[6]).value_or(0));
  location.DstCountry = m_settings.DstCountry;
  for (int i = 0; i < 5 && i < static_cast<int>(location.TimeZoneText.size()); ++i)
    m_settings.timeZoneText[i] = location.TimeZoneText[i];
  m_location = location;
  ApplyYearRange();
  RecomputeSun();
  RefreshModeless();
  m_host.Invalidate();
  WriteSettings();
}

std::string Desk::CityName() const {
  if (m_settings.CityIndex == -1) return almanac::ReadUserCityFile(m_configDir + "/SORVANTA.ZON").record[0];
  if (const auto record = m_cities.Record(m_settings.CityRegion, m_settings.CityIndex)) return (*record)[0];
  return "";
}

// --- Services ------------------------------------------------------------------------

void Desk::Print(const platform::PrintRequest& request) {
  const platform::PrintResult result = m_host.PrintService().Print(request);
  if (result.outcome != platform::PrintOutcome::Failed) return;
  if (m_settings.DialogSounds) m_host.Beep();
  m_host.ShowMessage(result.reason.empty() ? "The printout could not be printed." : result.reason, request.title,
                     MessageIcon::Stop, MessageButtons::Ok);
}

std::unique_ptr<platform::Dialog> Desk::MakeDialog(const platform::DialogTemplate& dialogTemplate) {
  auto dialog = m_host.CreateDialog(dialogTemplate);
  dialog->beepOnError = m_settings.DialogSounds;
  return dialog;
}

void Desk::OpenWindow(int handler) {
  if (const WindowUnit* unit = FindWindowUnit(handler)) unit->open(*this);
}

ModelessWindow* Desk::Modeless(int handler) {
  for (auto& [h, w] : m_modeless)
    if (h == handler) return w.get();
  return nullptr;
}

void Desk::SetModeless(int handler, std::unique_ptr<ModelessWindow> window) {
  for (auto it = m_modeless.begin(); it != m_modeless.end(); ++it) {
    if (it->first != handler) continue;
    // A window closing calls this from its own handler: it goes away once that is done.
    std::shared_ptr<ModelessWindow> closing = std::move(it->second);
    m_modeless.erase(it);
    m_host.Post([closing] {});
    break;
  }
  if (window) m_modeless.emplace_back(handler, std::move(window));
  m_window->SetWindowOpen(handler, Modeless(handler) != nullptr);
  m_window->ArrangeWindows();
  RefreshButtons();
}

void Desk::RefreshModeless() {
  // A window may close itself while refreshing (the events list under the Julian calendar).
  std::vector<int> handlers;
  for (const auto& entry : m_modeless) handlers.push_back(entry.first);
  for (const int handler : handlers)
    if (ModelessWindow* window = Modeless(handler)) window->Refresh();
}

void Desk::UserCityFileUnusable() {
  std::string problem = "The file of your own city cannot be used.";
  almanac::CityRecordOf(almanac::kUserCityRegion, -1, m_cities, m_configDir, &problem);
  if (m_settings.DialogSounds) m_host.Beep();
  m_host.ShowMessage(problem + " Please choose your city again.", "City File", MessageIcon::Exclamation,
                     MessageButtons::Ok);
  // London, the default city, holds in memory until one is chosen; the files stay as they are.
  m_settings.CityRegion = 2;
  m_settings.CityIndex = 135;
  m_location = almanac::LoadLocation(m_settings, m_cities, m_configDir);
  RecomputeSun();
  m_host.Invalidate();
  OpenWindow(ids::kPositionOnEarth);
}

void Desk::UpdateMoonIcon() {
  if (!m_settings.IconMoonPhase || !m_location) {
    m_host.SetDrawnIcon(0, nullptr);
    return;
  }
  int percent = 0, before = 0;
  MoonPercents(m_api, *m_location, m_clock.Now(), &percent, &before);
  m_host.SetDrawnIcon(36, [percent, before](platform::Painter& p) { PaintPhaseIcon(p, percent, before); });
}

void Desk::RecomputeSun() {
  if (!m_location) return;
  const platform::LocalDateTime now = m_clock.Now();
  m_sun = ComputeSunRiseSet(m_api, m_settings, *m_location, now.day, now.month, now.year);
}

void Desk::GoToMonth(int month, int year) {
  if (!MonthAllowed(month, year, m_settings)) return;
  m_host.SetYear(year);
  m_host.SetMonth(month);
  RefreshModeless();
  m_host.Invalidate();
}

void Desk::ApplyYearRange() {
  const YearRange range = YearRangeOf(m_settings);
  const int year = std::clamp(m_host.Year(), range.first, range.last);
  m_host.SetYearRange(range.first, range.last, 5, year);
}

void Desk::RefreshButtons() {
  for (const auto& tool : m_toolbar.Tools())
    if (!tool.separator) m_toolbar.SetEnabled(tool.command, m_window->ToolbarButtonEnabled(tool.command));
  if (repaintToolbar) repaintToolbar();
}

void Desk::WriteSettings() {
  std::string error;
  if (!almanac::WriteSettings(m_configDir, m_settings, &error, &m_keepSettingsFirst))
    m_host.ShowMessage(error, "Settings Error", MessageIcon::Stop, MessageButtons::Ok);
}

}  // namespace shell
