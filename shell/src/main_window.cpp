#include "shell/main_window.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "calendar/text_helpers.h"
#include "platform/ascii_case.h"
#include "platform/system_facts.h"
#include "shell/messages.h"

namespace shell {

using platform::MenuItem;
using platform::MessageIcon;

const std::vector<LauncherEntry>& LauncherEntries() {
  static const std::vector<LauncherEntry> entries = {
      {688, "Terminal", {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "lxterminal", "xterm"}, {}},
      {689, "Music Player", {"rhythmbox", "audacious", "elisa", "clementine", "vlc"}, {}},
      {690, "System Settings", {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "lxqt-config"}, {}},
      {691, "File Manager", {"nautilus", "dolphin", "thunar", "pcmanfm", "caja", "nemo"}, {}},
      {692, "Media Player", {"totem", "celluloid", "vlc", "mpv", "parole"}, {}},
      {693, "Sound Volume", {"pavucontrol", "pavucontrol-qt"}, {}},
      {694, "System Monitor", {"gnome-system-monitor", "plasma-systemmonitor", "ksysguard", "xfce4-taskmanager"}, {}},
      {695, "FreeCell", {"sol", "kpat"}, {}},
      {696, "Solitaire", {"sol", "kpat"}, {}},
      {697, "Calculator", {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"}, {}},
      {698, "Disk Usage", {"baobab", "filelight", "qdirstat"}, {}},
      {699, "Text Editor", {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad"}, {}},
      {701, "Paint", {"kolourpaint", "pinta", "gimp"}, {}},
      {700, "Word Processor", {"libreoffice", "abiword"}, {"--writer"}},
  };
  return entries;
}

namespace {

// Help topics of the items that are no window of the table, by system-item number.
const std::map<int, int>& OwnHelpTopics() {
  static const std::map<int, int> topics = {
      {ids::kRestart, help::kRestart},         {ids::kHelp, help::kHelp},
      {ids::kShutDown, help::kShutDown},       {ids::kAlwaysOnTop, help::kAlwaysOnTop},
      {ids::kArrangeWindows, help::kArrangeWindows}, {ids::kRunProgram, help::kRunProgram},
      {ids::kPrinterSetup, help::kPrinterSetup},
  };
  return topics;
}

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

bool EndsWithTxt(const std::string& path) {
  if (path.size() < 4) return false;
  return platform::AsciiUppered(path.substr(path.size() - 4)) == ".TXT";
}

}  // namespace

MainWindow::MainWindow(calendar::Settings& settings, platform::WindowHost& host, const platform::Clock& clock,
                       std::function<void()> writeSettings, std::span<const WindowUnit> windows)
    : m_settings(settings), m_host(host), m_clock(clock), m_writeSettings(std::move(writeSettings)),
      m_windows(windows) {
  BuildMenu();
  m_lastTick = m_clock.Now();
}

std::vector<MenuItem> MainWindow::WindowItems(MenuPlace place) const {
  std::vector<MenuItem> items;
  for (const WindowUnit& unit : m_windows) {
    if (unit.place != place) continue;
    std::string text = unit.menuText;
    if (unit.functionKey != 0) text += "\tF" + std::to_string(unit.functionKey);
    items.push_back(MenuItem::Command(unit.handler, text));
  }
  return items;
}

void MainWindow::BuildMenu() {
  const auto join = [](std::vector<MenuItem> items, std::vector<MenuItem> more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return items;
  };
  std::vector<MenuItem> options = WindowItems(MenuPlace::ClockItem);
  if (!options.empty()) options.push_back(MenuItem::Separator(896));
  options = join(std::move(options), {
                                           MenuItem::Command(ids::kRunProgram, "Run Program..."),
                                           MenuItem::Separator(898),
                                           MenuItem::Command(ids::kPrinterSetup, "Printer Setup..."),
                                           MenuItem::Separator(901),
                                       });
  options = join(std::move(options), WindowItems(MenuPlace::Options));
  options = join(std::move(options), {
                                         MenuItem::Separator(297),
                                         MenuItem::Command(ids::kAlwaysOnTop, "Always on top\tF11"),
                                         MenuItem::Command(ids::kArrangeWindows, "Arrange windows\tF12"),
                                     });
  std::vector<MenuItem> utilities;
  int group = 0;
  for (const LauncherEntry& e : LauncherEntries()) {
    // Separators after the terminal, the system tools and the games, as the launcher groups them.
    const int g = e.id <= 688 ? 0 : e.id <= 694 ? 1 : e.id <= 696 ? 2 : 3;
    if (g != group) utilities.push_back(MenuItem::Separator(687));
    group = g;
    utilities.push_back(MenuItem::Command(e.id, e.text));
  }
  m_menu = {
      MenuItem::Separator(197),
      MenuItem::Popup("Options", std::move(options)),
      MenuItem::Separator(196),
      MenuItem::Popup("Utilities", std::move(utilities)),
      MenuItem::Separator(197),
      MenuItem::Command(ids::kRestart, "&Restart Computer..."),
      MenuItem::Separator(199),
      MenuItem::Command(ids::kHelp, "&Help...\tF1"),
      MenuItem::Separator(201),
  };
  m_menu = join(std::move(m_menu), WindowItems(MenuPlace::DayWindows));
  m_menu.push_back(MenuItem::Separator(205));
  m_menu = join(std::move(m_menu), WindowItems(MenuPlace::AboutItem));
  m_menu = join(std::move(m_menu), {MenuItem::Separator(207), MenuItem::Command(ids::kShutDown, "S&hut Down...")});
  if (MenuItem* item = platform::FindMenuItem(m_menu, ids::kAlwaysOnTop)) item->checked = m_settings.AlwaysOnTop;
}

bool MainWindow::ToolbarButtonEnabled(int command) const {
  if (command == ids::kCmdHelp) return true;
  if (command == ids::kCmdHelpMode) return !m_helpMode;
  const WindowUnit* unit = FindWindowOfCommand(m_windows, command);
  if (unit == nullptr || !unit->toolbarButton) return false;
  if (unit->oneAtATime && WindowOpen(unit->handler)) return false;
  return !(unit->notJulian && m_settings.JulianCalendar);
}

platform::MessageResult MainWindow::Message(int textId, int captionId, MessageIcon icon,
                                            platform::MessageButtons buttons) {
  return Alert(m_host, m_settings.DialogSounds, std::string(strings(textId)), std::string(strings(captionId)), icon,
               buttons);
}

bool MainWindow::HelpFor(int topic) {
  if (!m_helpMode) return false;
  m_host.ShowHelpTopic(topic);
  LeaveHelpMode();
  return true;
}

void MainWindow::LeaveHelpMode() {
  m_helpMode = false;
  m_host.SetHelpCursor(false);
}

void MainWindow::OnSystemCommand(int id) {
  if (m_helpMode) {
    int topic = 0;
    if (id >= ids::kFirstLauncherItem && id <= ids::kLastLauncherItem) {
      topic = help::kLauncher;
    } else if (const WindowUnit* unit = FindWindowUnit(m_windows, id)) {
      topic = unit->helpTopic;
    } else if (const auto it = OwnHelpTopics().find(id); it != OwnHelpTopics().end()) {
      topic = it->second;
    }
    if (topic != 0) HelpFor(topic);
    return;  // an item without a topic is ignored and help mode stays on
  }
  // A greyed item does nothing (the window manager's pop-up may still report it).
  if (const MenuItem* item = platform::FindMenuItem(m_menu, id); item != nullptr && item->greyed) return;
  Dispatch(id);
}

void MainWindow::OnCommand(int command) {
  if (command == ids::kCmdHelpMode) {
    m_helpMode = true;
    m_host.SetHelpCursor(true);
    return;
  }
  const WindowUnit* unit = FindWindowOfCommand(m_windows, command);
  const int handler = unit != nullptr ? unit->handler : OwnHandlerOfCommand(command);
  if (handler == 0) return;
  if (m_helpMode) {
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
  if (m_helpMode)
    LeaveHelpMode();
  else
    m_host.Minimize();
}

void MainWindow::OnNonClientClick() { HelpFor(help::kWindowFrame); }

void MainWindow::SetWindowOpen(int handler, bool open) {
  std::erase(m_openWindows, handler);
  if (open) m_openWindows.push_back(handler);
  // The arrangement places these two beside the main window.
  if (handler == ids::kMoonPhases) m_moonPhasesOpen = open;
  if (handler == ids::kEvents) m_eventsOpen = open;
  if (MenuItem* item = platform::FindMenuItem(m_menu, handler)) item->greyed = open;
}

bool MainWindow::WindowOpen(int handler) const {
  return std::find(m_openWindows.begin(), m_openWindows.end(), handler) != m_openWindows.end();
}

void MainWindow::OnScroll() {
  if (m_helpMode) LeaveHelpMode();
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
      } else if (openWindow) {
        openWindow(handler);  // the dialog sets the clock through SetInternalClock
      }
      break;
    case ids::kShutDown:
      if (!m_host.RequestShutdown())
        Message(msg::kShutDownRefused, msg::kShutDown, MessageIcon::Exclamation);
      break;
    default:
      if (handler >= ids::kFirstLauncherItem && handler <= ids::kLastLauncherItem)
        StartLauncherItem(handler);
      else if (openWindow)
        openWindow(handler);  // the window table's rows
      break;
  }
}

void MainWindow::SetInternalClock(int hour, int minute) {
  m_clockHour = hour;
  m_clockMinute = minute;
  if (MenuItem* item = platform::FindMenuItem(m_menu, ids::kInternalClock))
    item->text = "Internal Clock (" + calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute) + ") ...";
}

void MainWindow::SyncAlwaysOnTop() {
  m_host.SetTopmost(m_settings.AlwaysOnTop);
  if (MenuItem* item = platform::FindMenuItem(m_menu, ids::kAlwaysOnTop)) item->checked = m_settings.AlwaysOnTop;
}

void MainWindow::ToggleAlwaysOnTop() {
  m_settings.AlwaysOnTop = !m_settings.AlwaysOnTop;
  m_host.SetTopmost(m_settings.AlwaysOnTop);
  if (MenuItem* item = platform::FindMenuItem(m_menu, ids::kAlwaysOnTop)) item->checked = m_settings.AlwaysOnTop;
  if (m_writeSettings) m_writeSettings();
}

void MainWindow::ArrangeWindows() {
  int width = 0, height = 0;
  m_host.ScreenSize(&width, &height);
  const int s = height > 600 ? 8 : 0;  // the height supplement of tall screens
  const bool minimized = m_host.IsMinimized();
  m_x = (width - kWindowWidth) / 2;
  m_y = (height - 247) / 2;
  if (!minimized) {
    if (m_moonPhasesOpen) m_y = (height - 391) / 2;
    if (m_eventsOpen) m_x = (width - 547) / 2;
  } else if (m_eventsOpen && !m_moonPhasesOpen) {
    m_x = (width - 260) / 2 - kWindowWidth;
    m_y = (height - 391) / 2;
  } else if (m_moonPhasesOpen && !m_eventsOpen) {
    m_y = (height - 144) / 2 - 251;
  } else if (m_moonPhasesOpen && m_eventsOpen) {
    m_x = (width - 547) / 2;
    m_y = (height - 391) / 2;
  }
  if (!minimized) m_host.MoveTo(m_x, m_y, kClientWidth, kClientHeight);
  if (!movePopup) return;
  if (m_moonPhasesOpen) movePopup(ids::kMoonPhases, {m_x, m_y + s + 265, m_x + kWindowWidth, m_y + s + 265 + 130 + s});
  if (m_eventsOpen) {
    const int y = m_moonPhasesOpen || minimized ? m_y : m_y - 72;
    movePopup(ids::kEvents, {m_x + 291, y, m_x + 291 + 260, y + 395 + 2 * s});
  }
}

void MainWindow::StartLauncherItem(int id) {
  for (const LauncherEntry& e : LauncherEntries()) {
    if (e.id != id) continue;
    const std::string program = platform::FindProgramOnPath(e.programs);
    const platform::ShowState show = m_host.ShiftHeld()     ? platform::ShowState::Maximized
                                     : m_host.ControlHeld() ? platform::ShowState::Minimized
                                                            : platform::ShowState::Normal;
    if (program.empty() || !m_host.StartProgram(program, e.arguments, show))
      Message(msg::kProgramNotFound, msg::kFileError, MessageIcon::Stop);
    return;
  }
}

void MainWindow::RunProgram() {
  int filter = m_filterIndex;
  const std::optional<std::string> path = m_host.ChooseProgramToRun(m_lastProgram, &filter);
  if (!path) return;
  m_lastProgram = *path;
  m_filterIndex = filter;
  if (EndsWithTxt(*path)) {
    const LauncherEntry* editor = nullptr;
    for (const LauncherEntry& e : LauncherEntries())
      if (e.id == 699) editor = &e;
    const std::string program = editor ? platform::FindProgramOnPath(editor->programs) : "";
    if (program.empty() || !m_host.StartProgram(program, {*path}, platform::ShowState::Normal))
      Message(msg::kTextEditorNotFound, msg::kFileError, MessageIcon::Stop);
    return;
  }
  if (!m_host.StartProgram(*path, {}, platform::ShowState::Normal))
    Message(msg::kProgramNotFound, msg::kFileError, MessageIcon::Stop);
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
  if (m_settings.GdiAlert) {
    const std::optional<int> free = freeResourcesPercent ? freeResourcesPercent() : platform::FreeMemoryPercent();
    if (free && *free < 20 && !m_lowResourcesWarned) {
      m_lowResourcesWarned = true;
      Message(msg::kLowMemory, msg::kLowResources, MessageIcon::Stop);
    } else if (free && *free >= 30) {
      m_lowResourcesWarned = false;
    }
  }
  const platform::LocalDateTime now = m_clock.Now();
  const platform::LocalDateTime& last = *m_lastTick;
  const bool dayChanged = now.day != last.day || now.month != last.month || now.year != last.year;
  // Each change is judged against the last tick, so a late or doubled tick can neither
  // skip the hour's chime nor ring it twice.
  // When the clocks go back, 01:59 is followed by 01:00: the same hour, struck again.
  const bool hourAgain = now.hour == last.hour && last.minute == 59 && now.minute == 0;
  const bool hourChanged = dayChanged || now.hour != last.hour || hourAgain;
  const bool minuteChanged = hourChanged || now.minute != last.minute;
  // While a day is held the work waits: the change is kept for the tick after the release.
  if (m_heldDateActive) return;
  if (dayChanged) {
    if (onDayChanged) onDayChanged();
    m_host.Invalidate();
  }
  if (minuteChanged && !m_host.IsMinimized() && onMinuteChanged) onMinuteChanged();
  if (hourChanged) {
    if (m_settings.HourlyChime && !m_host.PlayChime()) m_host.Beep();
    m_host.Invalidate();
  }
  m_lastTick = now;
}

}  // namespace shell
