#pragma once
// The program's run state and the month view's answers to the mouse, behind the
// platform's WindowHost: the settings and the current Location, the held day, the
// two-date selection, the recent cities, month navigation, the toolbar, and the
// windows opened by command through one table. The Qt side only routes events here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/toolbar.h"
#include "ephemeris/orbit_api.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "platform/printing.h"
#include "platform/window_host.h"
#include "shell/main_window.h"
#include "shell/month_input.h"
#include "shell/month_view.h"
#include "shell/preferences.h"
#include "shell/reports_dialog.h"

namespace shell {

class ModelessWindow;

// The day a window is asked about: a held or selected day, or today at the clock's time.
struct DayAsked {
  int day, month, year;
  bool given;  // a day of the grid (at the internal clock's time), not "now"
};

class Desk {
 public:
  // configDir holds SORVANT4.INI and SORVANTA.ZON; strings is the program's string table.
  Desk(std::string configDir, const orbit::Api& api, const platform::Clock& clock, platform::WindowHost& host,
       almanac::CityTable::StringSource strings);
  ~Desk();

  // An error that stops the start (a settings file that cannot be created), or "".
  const std::string& StartError() const { return m_startError; }
  bool FirstRun() const { return m_firstRun; }

  // Places the window and, when asked to, runs the start-up dialogs: the first run's,
  // or On This Day when the settings want it at start-up.
  void Show(bool runStartUpDialogs);

  // Events of the main window.
  void Paint(platform::Painter& painter);
  void OnMouse(const platform::MouseEvent& e);
  void OnTimer();
  void OnScroll(int year, int month);
  void OnMonthWrap(int step);
  void OnSystemCommand(int id);
  void OnCommand(int command);
  void OnFunctionKey(int n, bool shift);
  void OnEscape();
  // The year reports' generators and their file form, given by the program's assembly.
  ReportsMaker reportsMaker;
  ReportFileBytes reportFileBytes;

  // The toolbar across the top: its drawing and its mouse (commands run posted).
  void PaintToolbar(platform::Painter& painter);
  void OnToolbarMouse(const platform::MouseEvent& e);
  std::function<void()> repaintToolbar;

  // What the windows read and change.
  calendar::Settings& Settings() { return m_settings; }
  const std::optional<almanac::Location>& Location() const { return m_location; }
  almanac::Location& CurrentLocation() { return *m_location; }
  const orbit::Api& Api() const { return m_api; }
  const platform::Clock& Clock() const { return m_clock; }
  platform::WindowHost& Host() { return m_host; }
  const almanac::CityTable& Cities() const { return m_cities; }
  std::string String(int id) const { return std::string(m_strings(id)); }
  std::string_view StringView(int id) const { return m_strings(id); }
  const std::string& ConfigDir() const { return m_configDir; }
  MainWindow& Window() { return *m_window; }
  dialogs::Toolbar& Toolbar() { return m_toolbar; }
  SavedEventFlags& SavedEvents() { return m_savedEvents; }
  const std::optional<HeldView>& Held() const { return m_held; }
  int DisplayedYear() const { return m_host.Year(); }
  int DisplayedMonth() const { return m_host.Month(); }

  // The held or selected day, or today: what the day windows show.
  DayAsked DayInQuestion() const;
  // The pending two-date start, handed over once (the statistics read and clear it).
  std::optional<dialogs::TwoDateStart> TakeTwoDateStart();
  // The REPORTS options, kept until the program ends.
  ReportOptions& Reports() { return m_reportOptions; }
  // On This Day was shown in this run: start-up does not show it again.
  void MarkOnThisDayShown() { m_onThisDayShown = true; }

  // The current city's name: the first line of SORVANTA.ZON for the own city.
  std::string CityName() const;

  // A dialog from its template, beeping on errors as the user's dialog sounds say.
  std::unique_ptr<platform::Dialog> MakeDialog(const platform::DialogTemplate& dialogTemplate);
  // Prints on the printer Printer Setup chose; a failure is told with its reason (a
  // cancelled print dialog is not).
  void Print(const platform::PrintRequest& request);
  // Opens the window of a command handler (numbered as the system items) by the table.
  void OpenWindow(int handler);

  // Work after a change: the settings file, today's sunrise, the window icon, the
  // toolbar's states, the year bar's range, and a fresh view.
  void WriteSettings();
  void RecomputeSun();
  void UpdateMoonIcon();
  void RefreshButtons();
  void ApplyYearRange();
  void GoToMonth(int month, int year);
  void RefreshModeless();  // the pop-up windows follow the month, the place and the rules
  // The own city's file is missing, unreadable or damaged: says which and why, then opens
  // Position on Earth on the default city so that the user can choose again.
  void UserCityFileUnusable();

  // The modeless pop-ups by handler: at most one each.
  ModelessWindow* Modeless(int handler);
  void SetModeless(int handler, std::unique_ptr<ModelessWindow> window);

 private:
  void PressDay(const Hit& hit, const platform::MouseEvent& e);
  void ReleaseHold();
  void ShowRecentCities(int x, int y);
  void SwitchToCity(int slot);
  void RightDown(const platform::MouseEvent& e);
  void StartTwoDateSelection(const CellDate& date, int column);
  void RunFirstRun();
  void OpenForDay(const CellDate& date, int handler);

  std::string m_configDir;
  const orbit::Api& m_api;
  const platform::Clock& m_clock;
  platform::WindowHost& m_host;
  calendar::Settings m_settings;
  bool m_firstRun = false;
  std::string m_startError, m_startWarning;
  bool m_keepSettingsFirst = false;  // the settings file on disk was not wholly read: keep it before a rewrite
  almanac::CityTable::StringSource m_strings;
  dialogs::Toolbar m_toolbar;
  std::unique_ptr<MainWindow> m_window;
  almanac::CityTable m_cities;
  std::optional<almanac::Location> m_location;
  bool m_locationLoaded = false;
  SunRiseSet m_sun;
  std::optional<HeldView> m_held;           // a held day's bands
  std::optional<CellDate> m_heldDate;       // the held day itself
  std::optional<std::string> m_nextEvent;   // the date band held: the next event
  std::optional<dialogs::TwoDateStart> m_twoDateStart;
  bool m_onThisDayShown = false;
  bool m_iconCaption = false;  // the caption shows the minimised window's clock
  SavedEventFlags m_savedEvents;
  ReportOptions m_reportOptions;
  std::vector<std::pair<int, std::unique_ptr<ModelessWindow>>> m_modeless;
};

}  // namespace shell
