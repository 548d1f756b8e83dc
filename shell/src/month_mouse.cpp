#include "shell/month_mouse.h"

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "platform/menu.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/month_zones.h"
#include "shell/settings_store.h"
#include "almanac/home.h"
#include "shell/start_up.h"
#include "sorvanta/version.h"

namespace shell {

using platform::MouseKind;

namespace {
// The month menu's ids are 3000 + month, the recent cities' 2000 + position.
constexpr int kMonthItems = 3000, kCityItems = 2000;
}  // namespace

void MonthMouse::OnMouse(const platform::MouseEvent& e) {
  if (!m_context.Location()) return;
  MainWindow& window = m_context.Window();
  switch (e.kind) {
    case MouseKind::Down:
      Down(e);
      return;
    case MouseKind::Move:
      if (window.HeldDateActive() && !zones::kHoldArea.Contains(e.x, e.y) && !m_nextEvent) {
        ReleaseHold();
        return;
      }
      if (!window.HelpMode()) {
        static constexpr const char* kNames[] = {"arrow", "arrow_plus", "mouse_hand", "hand"};
        m_context.Host().SetPointer(kNames[static_cast<int>(CursorZone(e.x, e.y))]);
      }
      return;
    case MouseKind::Up:
      if (window.HeldDateActive()) ReleaseHold();
      return;
    case MouseKind::DoubleClick:
      window.ArrangeWindows();
      return;
    case MouseKind::RightDoubleClick:
      m_context.OnCommand(ids::kCmdPreferences);
      return;
    case MouseKind::RightDown:
      RightDown(e);
      return;
  }
}

void MonthMouse::Down(const platform::MouseEvent& e) {
  MainWindow& window = m_context.Window();
  platform::WindowHost& host = m_context.Host();
  if (window.HelpMode()) {
    window.OnNonClientClick();  // the frame's topic, and help mode ends
    m_context.RefreshButtons();
    return;
  }
  if (window.HeldDateActive()) return;
  const Hit hit = HitZone(e.x, e.y);
  if (hit.code == 0) {
    PressDay(hit, e);
  } else if (hit.code == kDateBandZone) {
    window.SetHeldDateActive(true);
    m_nextEvent = NextEventText(m_context.Api(), m_context.Settings(), *m_context.Location(), m_context.Clock().Now(),
                                e.shift, e.control, e.alt);
    host.Invalidate();
  } else if (hit.code == kMonthTitle) {
    std::vector<platform::MenuItem> items;
    const auto texts = MonthMenuTexts(host.Month());
    for (int m = 1; m <= 12; ++m) items.push_back(platform::MenuItem::Command(kMonthItems + m, texts[m - 1]));
    if (const auto chosen = host.ShowPopupMenu(items, e.x, e.y)) m_context.GoToMonth(*chosen - kMonthItems, host.Year());
  } else if (hit.code == kTopRightCorner) {
    std::vector<platform::MenuItem> items = {
        platform::MenuItem::Command(ids::kCmdAbout, std::string("Sorvanta v") + sorvanta::kVersion),
        platform::MenuItem::Separator(11111),
        platform::MenuItem::Command(ids::kCmdPrinterSetup, TR_NOOP("Printer Setup...")),
        platform::MenuItem::Command(ids::kCmdRunProgram, TR_NOOP("Run Program...")),
        platform::MenuItem::Command(ids::kCmdArrangeWindows, TR_NOOP("Arrange Windows")),
        platform::MenuItem::Separator(11112),
        platform::MenuItem::Command(ids::kCmdTerminal, TR_NOOP("Terminal")),
    };
    if (const auto chosen = host.ShowPopupMenu(items, e.x, e.y)) m_context.OnCommand(*chosen);
  } else if (zones::kRecentCities.ContainsY(e.y)) {
    ShowRecentCities(e.x, e.y);
  } else if (e.y >= zones::kMoonDataTop) {
    m_context.OpenWindow(kMoonDataHandler);
  }
}

void MonthMouse::ToggleAndRedraw(bool& setting) {
  setting = !setting;
  m_context.WriteSettings();
  m_context.Host().Invalidate();
}

void MonthMouse::RightDown(const platform::MouseEvent& e) {
  calendar::Settings& settings = m_context.Settings();
  platform::WindowHost& host = m_context.Host();
  const platform::LocalDateTime today = m_context.Clock().Now();
  if (e.y >= zones::kAstroWatchTop) {
    ToggleAndRedraw(settings.AstroWatch);
  } else if (zones::kWeekdayNamesRightClick.Contains(e.x, e.y)) {
    ToggleAndRedraw(settings.WeekStartSunday);
  } else if (zones::kSunBand.ContainsY(e.y)) {
    m_context.OnCommand(ids::kCmdPosition);
  } else if (zones::kDateBandRightClick.ContainsY(e.y)) {
    m_context.Window().OnSystemCommand(690);  // the system settings, as the launcher starts them
  } else if (host.Month() == today.month && host.Year() == today.year) {
    if (zones::kGridRightClick.ContainsY(e.y)) m_context.OnCommand(ids::kCmdPreferences);
  } else if (!settings.JulianCalendar) {
    m_context.GoToMonth(today.month, today.year);
  }
}

void MonthMouse::PressDay(const Hit& hit, const platform::MouseEvent& e) {
  const platform::WindowHost& host = m_context.Host();
  const CellDate date = DayOfCell(hit.row, hit.column, host.Month(), host.Year(), m_context.Settings());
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
  HoldDay(date, !(e.control && e.shift), hit.row, hit.column);
}

void MonthMouse::HoldDay(const CellDate& date, bool sun, int row, int column) {
  int x = 0, y = 0;
  CellPosition(row, column, &x, &y);
  m_context.Window().SetHeldDateActive(true);
  m_heldDate = date;
  m_heldSun = sun;
  const auto fixedText = [this](int id) { return std::string(m_context.String(id)); };
  const HeldBands bands = HeldDateBands(m_context.Api(), m_context.Settings(), *m_context.Location(),
                                        m_context.Clock().Now(), date, sun, fixedText);
  m_held = HeldView{bands.dateBand, bands.sunBand, bands.eventBand, x, y};
  m_context.Host().Invalidate();
}

void MonthMouse::OpenForDay(const CellDate& date, int handler) {
  m_context.Window().SetHeldDateActive(true);
  m_heldDate = date;
  m_context.OpenWindow(handler);
  m_context.Window().SetHeldDateActive(false);
  m_heldDate.reset();
}

std::optional<dialogs::TwoDateStart> MonthMouse::TakeTwoDateStart() {
  std::optional<dialogs::TwoDateStart> start = m_twoDateStart;
  m_twoDateStart.reset();
  return start;
}

void MonthMouse::StartTwoDateSelection(const CellDate& date, int column) {
  const calendar::Settings& settings = m_context.Settings();
  Real6 jd{};
  const calendar::Date asked = calendar::LibraryDate({date.day, date.month, date.year}, calendar::ModeOf(settings));
  m_context.Api().GREGTOJUL(orbit::Real6FromDouble(asked.day), asked.month, asked.year, &jd);
  const int weekday = calendar::SundayBasedWeekday(calendar::WeekdayOfJulianDay(orbit::Real6ToDouble(jd)));
  // "Monday, 23 September, 1996" ("Montag, 23. September 1996", "lundi 23 septembre 1996").
  const std::string text =
      resources::Fill(settings.DateFormatMDY ? resources::TrC("weekday, month, day, year", "%1, %3 %2, %4")
                                             : resources::TrC("weekday, day, month, year", "%1, %2 %3, %4"),
                      {NameOfWeekday(weekday), calendar::DayNumberText(date.day), NameOfMonth(date.month), std::to_string(date.year)});
  if (settings.DialogSounds) m_context.Host().Beep();
  m_twoDateStart = dialogs::TwoDateStart{date.day, date.month, date.year, column};
  auto dialog = m_context.MakeDialog(TwoDateTemplate());
  dialog->SetText(100, text);
  dialog->onControl = [&](int id) {
    if (id == 1 || id == 2) dialog->End(id);
  };
  if (dialog->Run() != 1) m_twoDateStart.reset();
}

void MonthMouse::ReleaseHold() {
  m_context.Window().SetHeldDateActive(false);
  m_held.reset();
  m_heldDate.reset();
  m_nextEvent.reset();
  m_context.Host().Invalidate();
}

DayAsked MonthMouse::DayInQuestion() const {
  if (m_context.Window().HeldDateActive() && m_heldDate)
    return {m_heldDate->day, m_heldDate->month, m_heldDate->year, true};
  const platform::LocalDateTime now = m_context.Clock().Now();
  return {now.day, now.month, now.year, false};
}

// --- Recent cities -------------------------------------------------------------------

void MonthMouse::ShowRecentCities(int x, int y) {
  const calendar::Settings& settings = m_context.Settings();
  std::optional<almanac::CityRecord> userCity;
  if (settings.UserCityStored) {
    const almanac::UserCityFile file = almanac::ReadUserCityFile(m_context.Store().UserCityPath());
    if (!file.problem.empty()) {
      m_context.UserCityFileUnusable();
      return;
    }
    userCity = file.record;
  }
  const auto items = RecentCitiesMenu(m_context.Api(), settings, m_context.Cities(), userCity, m_context.Clock().Now());
  std::vector<platform::MenuItem> menu;
  for (size_t i = 0; i < items.size(); ++i)
    menu.push_back(platform::MenuItem::Command(kCityItems + static_cast<int>(i), items[i].text));
  if (const auto chosen = m_context.Host().ShowPopupMenu(menu, x, y)) SwitchToCity(items[*chosen - kCityItems].slot);
}

void MonthMouse::SwitchToCity(int slot) {
  calendar::Settings& settings = m_context.Settings();
  const calendar::RecentCity city = settings.RecentCities[slot];
  const auto record = almanac::CityRecordOf(city.region, city.index, m_context.Cities(), m_context.Store().ConfigDir());
  if (!record) return;
  almanac::Location location;
  location.CityRegion = city.region;
  location.CityIndex = city.index;
  almanac::ReadCityRecord(*record, location);
  settings.CityRegion = city.region;
  settings.CityIndex = city.index;
  // The chosen city brings its own rule code (the start-up load keeps the file's); a code
  // that is no number counts 0, as the record's reading counts it.
  settings.DstCountry = static_cast<int16_t>(almanac::WholeNumber((*record)[6]).value_or(0));
  location.DstCountry = settings.DstCountry;
  for (int i = 0; i < 5 && i < static_cast<int>(location.TimeZoneText.size()); ++i)
    settings.timeZoneText[i] = location.TimeZoneText[i];
  m_context.CurrentLocation() = location;
  m_context.ApplyYearRange();
  m_context.RecomputeSun();
  m_context.RefreshModeless();
  m_context.Host().Invalidate();
  m_context.WriteSettings();
}

}  // namespace shell
