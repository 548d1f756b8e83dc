#pragma once
// The main window's logic: it routes the system items, function keys and commands to
// what they do, and runs the one-second timer's work (the day, minute and hour, the
// hourly chime, the low-resources warning). The menu, context help, the launcher, the
// tick judgement and the arrangement are units of their own (system_menu.h,
// help_mode.h, launcher.h, clock_ticks.h, window_arrangement.h). The real window
// (platform::WindowHost) only shows and reports.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/settings.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/window_host.h"
#include "shell/clock_ticks.h"
#include "shell/command_ids.h"
#include "shell/help_mode.h"
#include "shell/launcher.h"
#include "shell/system_menu.h"
#include "shell/window_arrangement.h"
#include "shell/window_table.h"

namespace shell {

// What the main window asks of the program around it: given at construction, it
// outlives the window.
class MainWindowLinks {
 public:
  // Opens the window of a row (handlers numbered as the system items).
  virtual void OpenWindow(int handler) = 0;
  // Moves an open pop-up window (by its handler) to a screen place.
  virtual void MovePopup(int handler, const platform::Rect& place) = 0;
  // A new date began (recompute sunrise, events, phases), or a new minute (redraw the
  // date band; only while the window is not minimised).
  virtual void DayChanged() = 0;
  virtual void MinuteChanged() = 0;
  // The free share of resources in percent (0..100), or nothing when it is not known.
  virtual std::optional<int> FreeResourcesPercent() = 0;
  // A setting changed that the file must keep.
  virtual void WriteSettings() = 0;
  // A text of the string table (the message boxes' texts).
  virtual std::string_view String(int id) const = 0;

 protected:
  ~MainWindowLinks() = default;
};

class MainWindow {
 public:
  // windows are the rows whose items, keys and buttons the window offers (WindowTable()).
  MainWindow(calendar::Settings& settings, platform::WindowHost& host, const platform::Clock& clock,
             MainWindowLinks& links, std::span<const WindowUnit> windows);

  // The system menu's items below the window manager's own, in order.
  std::vector<platform::MenuItem>& SystemMenu() { return m_menu.Items(); }
  const std::vector<platform::MenuItem>& SystemMenu() const { return m_menu.Items(); }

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

  bool HelpMode() const { return m_helpMode.On(); }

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
  int X() const { return m_x; }
  int Y() const { return m_y; }

 private:
  void Dispatch(int handler);  // handlers numbered as the system items
  void RunProgram();
  void StartLauncherItem(int id);
  void ToggleAlwaysOnTop();
  void Restart();
  // A message box of two string ids, told as every error is (see Alert).
  platform::MessageResult Message(int textId, int captionId, platform::MessageIcon icon,
                                  platform::MessageButtons buttons = platform::MessageButtons::Ok);

  calendar::Settings& m_settings;
  platform::WindowHost& m_host;
  const platform::Clock& m_clock;
  MainWindowLinks& m_links;
  std::span<const WindowUnit> m_windows;
  shell::SystemMenu m_menu;
  shell::HelpMode m_helpMode;
  LowResourcesAlarm m_lowResources;
  platform::LocalDateTime m_lastTick;
  ProgramRunner m_programs;
  int m_x = 0, m_y = 0;
  int m_clockHour = 12, m_clockMinute = 0;
  std::vector<int> m_openWindows;  // the handlers of the open one-at-a-time windows
  bool m_moonPhasesOpen = false, m_eventsOpen = false;
  bool m_heldDateActive = false;
};

}  // namespace shell
