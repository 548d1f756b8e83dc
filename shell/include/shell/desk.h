#pragma once
// The program's run state behind the platform's WindowHost: it owns the settings store,
// the current Location, the main window, the toolbar, the month view's mouse and the
// open pop-ups, routes the frame's events to them, and is the context the windows of the
// table are opened with. The Qt side only routes events here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/city_table.h"
#include "ephemeris/orbit_api.h"
#include "platform/clock.h"
#include "platform/locale_habits.h"
#include "platform/accessible.h"
#include "platform/painter.h"
#include "platform/window_host.h"
#include "shell/desk_toolbar.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/month_mouse.h"
#include "shell/month_view.h"
#include "shell/reports_dialog.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"

namespace shell {

// What the program's assembly gives the desk: how the year reports are made and stored
// (they build on the shell's lists), and the toolbar window's repaint. A soak run gives
// a fixed resources reading (not the machine's, every second) and counts the new days.
struct DeskAssembly {
  std::function<std::vector<YearReport>(WindowContext& context, const ReportOptions& options)> yearReports;
  ReportFileBytes reportFileBytes;
  std::function<void()> repaintToolbar;
  std::function<std::optional<int>()> freeResourcesPercent;  // the machine's free memory when empty
  std::function<void()> dayChanged;                          // after the desk's own work of a new day
  // The user's locale: a first run's defaults and the separators of the windows' figures.
  platform::LocaleHabits habits;
};

class Desk final : public WindowContext, private MainWindowLinks {
 public:
  // configDir holds SORVANT4.INI and SORVANTA.ZON; strings is the program's string table.
  Desk(std::string configDir, const orbit::Api& api, const platform::Clock& clock, platform::WindowHost& host,
       almanac::CityTable::StringSource strings, DeskAssembly assembly = {});
  ~Desk();

  // An error that stops the start (a settings file that cannot be created), or "".
  const std::string& StartError() const { return m_store.StartError(); }
  bool FirstRun() const { return m_store.FirstRun(); }

  // Places the window and, when asked to, runs the start-up dialogs: the first run's,
  // or On This Day when the settings want it at start-up.
  void Show(bool runStartUpDialogs);

  // Events of the main window.
  void Paint(platform::Painter& painter);
  void OnMouse(const platform::MouseEvent& e);
  // A key of the month view (month_keys.h): the selected day moves, opens its windows,
  // shows its bands or its menu.
  void OnKey(const platform::KeyEvent& key);
  void OnTimer();
  void OnScroll(int year, int month);
  void OnMonthWrap(int step);
  void OnSystemCommand(int id);
  void OnCommand(int command) override;
  void OnFunctionKey(int n, bool shift);
  void OnEscape();

  // The toolbar across the top: its drawing and its mouse (commands run posted).
  void PaintToolbar(platform::Painter& painter) const { m_toolbar.Paint(painter); }
  void OnToolbarMouse(const platform::MouseEvent& e) { m_toolbar.OnMouse(e); }
  dialogs::Toolbar& Toolbar() { return m_toolbar.Buttons(); }
  const std::optional<HeldView>& Held() const { return m_mouse.Held(); }

  // The keyboard's day, in the displayed month (it follows the scroll bars there), and
  // whether its focus mark shows: from the first key that moved it on.
  const CellDate& SelectedDay();
  bool FocusMarkShown() const { return m_focusMarkShown; }
  // The main window as a screen reader reads it (month_reading.h).
  platform::AccessibleWindow Reading();

  // The window context.
  platform::WindowHost& Host() override { return m_host; }
  SettingsStore& Store() override { return m_store; }
  const orbit::Api& Api() const override { return m_api; }
  const platform::Clock& Clock() const override { return m_clock; }
  std::string_view String(int id) const override { return m_strings(id); }
  const almanac::CityTable& Cities() const override { return m_cities; }
  const platform::LocaleHabits& Habits() const override { return m_assembly.habits; }
  const std::optional<almanac::Location>& Location() const override { return m_location; }
  almanac::Location& CurrentLocation() override { return *m_location; }
  MainWindow& Window() override { return *m_window; }
  ModelessRegistry& Modeless() override { return m_modeless; }
  DayAsked DayInQuestion() const override { return m_mouse.DayInQuestion(); }
  std::optional<dialogs::TwoDateStart> TakeTwoDateStart() override { return m_mouse.TakeTwoDateStart(); }
  ReportOptions& Reports() override { return m_reportOptions; }
  ReportsMaker YearReports() override;
  ReportFileBytes ReportBytes() override { return m_assembly.reportFileBytes; }
  void MarkOnThisDayShown() override { m_onThisDayShown = true; }
  void WriteSettings() override;
  void RecomputeSun() override;
  void UpdateMoonIcon() override;
  void RefreshButtons() override;
  void ApplyYearRange() override;
  void GoToMonth(int month, int year) override;
  void OpenWindow(int handler) override;
  void UserCityFileUnusable() override;

 private:
  // The main window's links (OpenWindow and WriteSettings are the context's too).
  void MovePopup(int handler, const platform::Rect& place) override;
  void DayChanged() override;
  void MinuteChanged() override;
  std::optional<int> FreeResourcesPercent() override;

  void RunFirstRun();
  MonthViewState ViewState(const platform::LocalDateTime& now);
  void SelectDay(const CellDate& day);
  void RunDayCommand(int id);
  void ShowDayMenu();
  void ModelessChanged(int handler, bool open);

  const orbit::Api& m_api;
  const platform::Clock& m_clock;
  platform::WindowHost& m_host;
  const DeskAssembly m_assembly;
  almanac::CityTable::StringSource m_strings;
  almanac::CityTable m_cities;
  SettingsStore m_store;
  DeskToolbar m_toolbar;
  std::unique_ptr<MainWindow> m_window;
  ModelessRegistry m_modeless;
  MonthMouse m_mouse{*this};
  std::optional<almanac::Location> m_location;
  bool m_locationLoaded = false;
  SunRiseSet m_sun;
  bool m_onThisDayShown = false;
  bool m_iconCaption = false;  // the caption shows the minimised window's clock
  ReportOptions m_reportOptions;
  CellDate m_selected{1, 1, 2000};
  bool m_focusMarkShown = false;
};

}  // namespace shell
