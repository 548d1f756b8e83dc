#pragma once
// The main window's logic: its system menu, the function keys and commands, context
// help, the one-second timer with its day, minute and hour work, the hourly chime, the
// low-resources warning, window arrangement, always-on-top, the launcher and Run
// Program. The real window (platform::WindowHost) only shows and reports.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/settings.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/window_host.h"

namespace shell {

// System-menu items and command numbers.
namespace ids {
inline constexpr int kInternalClock = 896, kRunProgram = 897, kPrinterSetup = 899;
inline constexpr int kSaveReports = 300, kWorldTimeZones = 301, kPreferences = 302, kPositionOnEarth = 303,
                     kSystemInfo = 304, kAlwaysOnTop = 298, kArrangeWindows = 299, kRestart = 198,
                     kHelp = 200, kMoonPhases = 202, kEvents = 203, kOnThisDay = 204, kAstroData = 777,
                     kAbout = 206, kShutDown = 208, kExportCalendar = 305;
inline constexpr int kFirstLauncherItem = 688, kLastLauncherItem = 701;
// Commands (toolbar, pop-ups): a numbering of their own.
inline constexpr int kCmdHelp = 198, kCmdMoonPhases = 202, kCmdEvents = 203, kCmdOnThisDay = 204,
                     kCmdReports = 205, kCmdPosition = 206, kCmdAstroData = 300, kCmdWorldTimeZones = 301,
                     kCmdSystemInfo = 302, kCmdPreferences = 303, kCmdHelpMode = 307, kCmdAbout = 4001,
                     kCmdPrinterSetup = 4002, kCmdRunProgram = 4003, kCmdArrangeWindows = 4004,
                     kCmdTerminal = 4005;
}  // namespace ids

// The window's fixed size and the client layout the month view draws in.
inline constexpr int kWindowWidth = 287;
inline constexpr int kClientWidth = 286;
inline constexpr int kClientHeight = 242;

// The accessories of the launcher, each with the Linux programs that stand for it.
struct LauncherEntry {
  int id;
  const char* text;
  std::vector<std::string> programs;  // the first found on PATH is started
  std::vector<std::string> arguments;
};
const std::vector<LauncherEntry>& LauncherEntries();

// The features whose windows exist; their menu items and buttons are live, the others grey.
struct Features {
  bool internalClock = false, reports = false, worldTimeZones = false, preferences = false,
       positionOnEarth = false, systemInfo = false, moonPhases = false, events = false, onThisDay = false,
       astroData = false, about = false, exportCalendar = false;
};

class MainWindow {
 public:
  // writeSettings is called whenever a setting changed that the file must keep.
  MainWindow(calendar::Settings& settings, platform::WindowHost& host, const platform::Clock& clock,
             std::function<void()> writeSettings, Features features = {});

  // The system menu's items below the window manager's own, in order.
  std::vector<platform::MenuItem>& SystemMenu() { return m_menu; }
  const std::vector<platform::MenuItem>& SystemMenu() const { return m_menu; }

  // The toolbar's buttons that currently post their command.
  bool ToolbarButtonEnabled(int command) const;

  // Input, as the window reports it.
  void OnSystemCommand(int id);
  void OnCommand(int command);
  void OnFunctionKey(int n, bool shift);  // F1..F12
  void OnEscape();
  void OnNonClientClick();                // caption, system-menu box, minimise box
  void OnScroll();                        // a scroll-bar action
  void OnTimer();

  bool HelpMode() const { return m_helpMode; }

  // A modeless window (moon phases, events) opened or closed: its item and button are
  // grey while it is open.
  void SetWindowOpen(int handler, bool open);
  bool WindowOpen(int handler) const;

  // The internal clock (12:00 at start) and its menu item's text.
  int InternalClockHour() const { return m_clockHour; }
  int InternalClockMinute() const { return m_clockMinute; }
  void SetInternalClock(int hour, int minute);
  // The check of "Always on top" after the settings changed elsewhere (Preferences).
  void SyncAlwaysOnTop();
  bool HeldDateActive = false;  // the month view holds a day: the timer skips its work

  // Window placement by the rules of ArrangeWindows, the open moon phases and events
  // windows beside the main one; fills the main window's position.
  void ArrangeWindows();
  // Moves an open pop-up window (by its handler) to a screen place.
  std::function<void(int handler, const platform::Rect& place)> movePopup;
  int X() const { return m_x; }
  int Y() const { return m_y; }

  // Opens the window of a feature that exists (handlers numbered as the system items).
  std::function<void(int handler)> openWindow;

  // Hooks for the month view and the windows that come with it.
  std::function<void()> onDayChanged;    // recompute sunrise, events, phases
  std::function<void()> onMinuteChanged; // redraw the date band
  // The free share of resources in percent; the machine's free memory unless replaced.
  std::function<std::optional<int>()> freeResourcesPercent;

 private:
  void Dispatch(int handler);  // handlers numbered as the system items
  bool HelpFor(int topic);     // in help mode: show the topic, leave help mode, true
  void LeaveHelpMode();
  void RunProgram();
  void StartLauncherItem(int id);
  void ToggleAlwaysOnTop();
  void Restart();
  void Message(const std::string& text, const std::string& caption, platform::MessageIcon icon);
  void BuildMenu();

  calendar::Settings& m_settings;
  platform::WindowHost& m_host;
  const platform::Clock& m_clock;
  std::function<void()> m_writeSettings;
  Features m_features;
  std::vector<platform::MenuItem> m_menu;
  bool m_helpMode = false;
  bool m_lowResourcesWarned = false;
  std::optional<platform::LocalDateTime> m_lastTick;
  std::string m_lastProgram;
  int m_filterIndex = 1;
  int m_x = 0, m_y = 0;
  int m_clockHour = 12, m_clockMinute = 0;
  bool m_moonPhasesOpen = false, m_eventsOpen = false;
};

}  // namespace shell
