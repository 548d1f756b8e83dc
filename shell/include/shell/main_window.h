#pragma once
// The main window's logic: its system menu, the function keys and commands, context
// help, the one-second timer with its day, minute and hour work, the hourly chime, the
// low-resources warning, window arrangement, always-on-top, the launcher and Run
// Program. The real window (platform::WindowHost) only shows and reports.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/settings.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/window_host.h"
#include "shell/command_ids.h"
#include "shell/window_table.h"

namespace shell {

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

class MainWindow {
 public:
  // writeSettings is called whenever a setting changed that the file must keep; windows
  // are the rows whose items, keys and buttons the window offers (WindowTable()).
  MainWindow(calendar::Settings& settings, platform::WindowHost& host, const platform::Clock& clock,
             std::function<void()> writeSettings, std::span<const WindowUnit> windows);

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

  // A window that is open one at a time (moon phases, events) opened or closed: its item
  // and button are grey while it is open.
  void SetWindowOpen(int handler, bool open);
  bool WindowOpen(int handler) const;

  // The internal clock (12:00 at start) and its menu item's text.
  int InternalClockHour() const { return m_clockHour; }
  int InternalClockMinute() const { return m_clockMinute; }
  void SetInternalClock(int hour, int minute);
  // The check of "Always on top" after the settings changed elsewhere (Preferences).
  void SyncAlwaysOnTop();
  // The month view holds a day: the timer skips its work until it is let go.
  bool HeldDateActive() const { return m_heldDateActive; }
  void SetHeldDateActive(bool held) { m_heldDateActive = held; }

  // Window placement by the rules of ArrangeWindows, the open moon phases and events
  // windows beside the main one; fills the main window's position.
  void ArrangeWindows();
  // Moves an open pop-up window (by its handler) to a screen place.
  std::function<void(int handler, const platform::Rect& place)> movePopup;
  int X() const { return m_x; }
  int Y() const { return m_y; }

  // Opens the window of a row (handlers numbered as the system items).
  std::function<void(int handler)> openWindow;

  // Hooks for the month view and the windows that come with it.
  std::function<void()> onDayChanged;    // recompute sunrise, events, phases
  std::function<void()> onMinuteChanged; // redraw the date band
  // The free share of resources in percent; the machine's free memory unless replaced.
  std::function<std::optional<int>()> freeResourcesPercent;
  // The string table, for the message boxes' texts.
  std::function<std::string_view(int id)> strings;

 private:
  void Dispatch(int handler);  // handlers numbered as the system items
  bool HelpFor(int topic);     // in help mode: show the topic, leave help mode, true
  void LeaveHelpMode();
  void RunProgram();
  void StartLauncherItem(int id);
  void ToggleAlwaysOnTop();
  void Restart();
  // A message box of two string ids, told as every error is (see Alert).
  platform::MessageResult Message(int textId, int captionId, platform::MessageIcon icon,
                                  platform::MessageButtons buttons = platform::MessageButtons::Ok);
  void BuildMenu();
  std::vector<platform::MenuItem> WindowItems(MenuPlace place) const;  // the rows' items at a place

  calendar::Settings& m_settings;
  platform::WindowHost& m_host;
  const platform::Clock& m_clock;
  std::function<void()> m_writeSettings;
  std::span<const WindowUnit> m_windows;
  std::vector<platform::MenuItem> m_menu;
  bool m_helpMode = false;
  bool m_lowResourcesWarned = false;
  std::optional<platform::LocalDateTime> m_lastTick;
  std::string m_lastProgram;
  int m_filterIndex = 1;
  int m_x = 0, m_y = 0;
  int m_clockHour = 12, m_clockMinute = 0;
  std::vector<int> m_openWindows;  // the handlers of the open one-at-a-time windows
  bool m_moonPhasesOpen = false, m_eventsOpen = false;
  bool m_heldDateActive = false;
};

}  // namespace shell
