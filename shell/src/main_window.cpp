#include "shell/main_window.h"

#include <algorithm>
#include "shell/messages.h"

namespace shell {

using platform::MessageIcon;

namespace {

// A command (toolbar, pop-ups) of no window, as the system item that runs the same handler.
int OwnHandlerOfCommand(int command) {
  switch (command) {
    case ids::kCmdHelp: return ids::kHelp;
    case ids::kCmdPrinterSetup: return ids::kPrinterSetup;
    case ids::kCmdRunProgram: return ids::kRunProgram;
    case ids::kCmdArrangeWindows: return ids::kArrangeWindows;
    case ids::kCmdTerminal: return ids::kFirstLauncherItem;
    default: return 0;
  }
}

}  // namespace

MainWindow::MainWindow(calendar::Settings& settings, platform::WindowHost& host, const platform::Clock& clock,
                       MainWindowLinks& links, std::span<const WindowUnit> windows)
    : m_settings(settings),
      m_host(host),
      m_clock(clock),
      m_links(links),
      m_windows(windows),
      m_menu(windows, settings.AlwaysOnTop),
      m_helpMode(host),
      m_lastTick(clock.Now()) {}

bool MainWindow::ToolbarButtonEnabled(int command) const {
  if (command == ids::kCmdHelp) return true;
  if (command == ids::kCmdHelpMode) return !m_helpMode.On();
  const WindowUnit* unit = FindWindowOfCommand(m_windows, command);
  if (unit == nullptr || !unit->toolbarButton) return false;
  if (unit->oneAtATime && WindowOpen(unit->handler)) return false;
  return !(unit->notJulian && m_settings.JulianCalendar);
}

platform::MessageResult MainWindow::Message(int textId, int captionId, MessageIcon icon,
                                            platform::MessageButtons buttons) {
  return Alert(m_host, m_settings.DialogSounds, std::string(m_links.String(textId)), std::string(m_links.String(captionId)), icon,
               buttons);
}

void MainWindow::OnSystemCommand(int id) {
  if (m_helpMode.On()) {
    if (const int topic = HelpTopicOf(m_windows, id); topic != 0) m_helpMode.Show(topic);
    return;  // an item without a topic is ignored and help mode stays on
  }
  // A greyed item does nothing (the window manager's pop-up may still report it).
  if (m_menu.Greyed(id)) return;
  Dispatch(id);
}

void MainWindow::OnCommand(int command) {
  if (command == ids::kCmdHelpMode) {
    m_helpMode.Enter();
    return;
  }
  const WindowUnit* unit = FindWindowOfCommand(m_windows, command);
  const int handler = unit != nullptr ? unit->handler : OwnHandlerOfCommand(command);
  if (handler == 0) return;
  if (m_helpMode.On()) {
    OnSystemCommand(handler);
    return;
  }
  // A button's command does nothing while the button is grey; pop-up commands always run.
  if (unit != nullptr && unit->toolbarButton && !ToolbarButtonEnabled(command)) return;
  Dispatch(handler);
}

void MainWindow::OnFunctionKey(int n, bool shift) {
  if (n == 1 && shift) {
    OnCommand(ids::kCmdHelpMode);
    return;
  }
  if (n == 1) OnSystemCommand(ids::kHelp);
  if (n == 11) OnSystemCommand(ids::kAlwaysOnTop);
  if (n == 12) OnSystemCommand(ids::kArrangeWindows);
  if (const WindowUnit* unit = FindWindowOfKey(m_windows, n)) OnSystemCommand(unit->handler);
}

void MainWindow::OnEscape() {
  if (m_helpMode.On())
    m_helpMode.Leave();
  else
    m_host.Minimize();
}

void MainWindow::OnNonClientClick() { m_helpMode.Show(help::kWindowFrame); }

void MainWindow::SetWindowOpen(int handler, bool open) {
  std::erase(m_openWindows, handler);
  if (open) m_openWindows.push_back(handler);
  // The arrangement places these two beside the main window.
  if (handler == ids::kMoonPhases) m_moonPhasesOpen = open;
  if (handler == ids::kEvents) m_eventsOpen = open;
  m_menu.SetGreyed(handler, open);
}

bool MainWindow::WindowOpen(int handler) const {
  return std::find(m_openWindows.begin(), m_openWindows.end(), handler) != m_openWindows.end();
}

void MainWindow::OnScroll() {
  if (m_helpMode.On()) m_helpMode.Leave();
}

void MainWindow::Dispatch(int handler) {
  switch (handler) {
    case ids::kHelp: m_host.ShowHelpTopic(help::kContents); break;
    case ids::kRunProgram: RunProgram(); break;
    case ids::kPrinterSetup: m_host.ShowPrinterSetup(); break;
    case ids::kAlwaysOnTop: ToggleAlwaysOnTop(); break;
    case ids::kArrangeWindows: ArrangeWindows(); break;
    case ids::kRestart: Restart(); break;
    case ids::kInternalClock:
      if (m_host.ShiftHeld()) {
        m_host.Beep();
        SetInternalClock(12, 0);
      } else if (m_host.ControlHeld()) {
        const platform::LocalDateTime now = m_clock.Now();
        SetInternalClock(now.hour, now.minute);
      } else {
        m_links.OpenWindow(handler);  // the dialog sets the clock through SetInternalClock
      }
      break;
    case ids::kShutDown:
      if (!m_host.RequestShutdown())
        Message(msg::kShutDownRefused, msg::kShutDown, MessageIcon::Exclamation);
      break;
    default:
      if (handler >= ids::kFirstLauncherItem && handler <= ids::kLastLauncherItem)
        StartLauncherItem(handler);
      else
        m_links.OpenWindow(handler);  // the window table's rows
      break;
  }
}

void MainWindow::SetInternalClock(int hour, int minute) {
  m_clockHour = hour;
  m_clockMinute = minute;
  m_menu.SetInternalClock(hour, minute);
}

void MainWindow::SyncAlwaysOnTop() {
  m_host.SetTopmost(m_settings.AlwaysOnTop);
  m_menu.SetAlwaysOnTop(m_settings.AlwaysOnTop);
}

void MainWindow::ToggleAlwaysOnTop() {
  m_settings.AlwaysOnTop = !m_settings.AlwaysOnTop;
  m_host.SetTopmost(m_settings.AlwaysOnTop);
  m_menu.SetAlwaysOnTop(m_settings.AlwaysOnTop);
  m_links.WriteSettings();
}

void MainWindow::ArrangeWindows() {
  int width = 0, height = 0;
  m_host.ScreenSize(&width, &height);
  const bool minimized = m_host.IsMinimized();
  const Arrangement a = shell::ArrangeWindows(width, height, minimized, m_moonPhasesOpen, m_eventsOpen);
  m_x = a.x;
  m_y = a.y;
  if (!minimized) m_host.MoveTo(m_x, m_y, kClientWidth, kClientHeight);
  if (a.moonPhases) m_links.MovePopup(ids::kMoonPhases, *a.moonPhases);
  if (a.events) m_links.MovePopup(ids::kEvents, *a.events);
}

void MainWindow::StartLauncherItem(int id) {
  if (!shell::StartLauncherItem(m_host, id)) Message(msg::kProgramNotFound, msg::kFileError, MessageIcon::Stop);
}

void MainWindow::RunProgram() {
  switch (m_programs.Run(m_host)) {
    case ProgramRunner::Outcome::NoTextEditor:
      Message(msg::kTextEditorNotFound, msg::kFileError, MessageIcon::Stop);
      break;
    case ProgramRunner::Outcome::NotFound:
      Message(msg::kProgramNotFound, msg::kFileError, MessageIcon::Stop);
      break;
    case ProgramRunner::Outcome::Cancelled:
    case ProgramRunner::Outcome::Started: break;
  }
}

void MainWindow::Restart() {
  // The desktop always asks its own question; Shift only skips ours.
  if (!m_host.ShiftHeld()) {
    if (Message(msg::kRestartSure, msg::kRestartComputer, MessageIcon::Question, platform::MessageButtons::YesNo) !=
        platform::MessageResult::Yes)
      return;
  }
  if (!m_host.RequestRestart())
    Message(msg::kRestartRefused, msg::kRestartComputer, MessageIcon::Exclamation);
}

void MainWindow::OnTimer() {
  if (m_settings.GdiAlert && m_lowResources.Due(m_links.FreeResourcesPercent()))
    Message(msg::kLowMemory, msg::kLowResources, MessageIcon::Stop);
  const platform::LocalDateTime now = m_clock.Now();
  const TickChanges changes = ChangesSince(m_lastTick, now);
  // While a day is held the work waits: the change is kept for the tick after the release.
  if (m_heldDateActive) return;
  if (changes.day) {
    m_links.DayChanged();
    m_host.Invalidate();
  }
  if (changes.minute && !m_host.IsMinimized()) m_links.MinuteChanged();
  if (changes.hour) {
    if (m_settings.HourlyChime && !m_host.PlayChime()) m_host.Beep();
    m_host.Invalidate();
  }
  m_lastTick = now;
}

}  // namespace shell
