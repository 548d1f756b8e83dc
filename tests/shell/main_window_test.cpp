// The main window's logic through a recording host and a manual clock.

#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake/fakes.h"
#include "resources/strings.h"
#include "shell/window_table.h"
#include "recording_links.h"

namespace {

using platform::LocalDateTime;
using platform::MenuItem;
using platform::fake::ManualClock;
using platform::fake::RecordingHost;
using shell::MainWindow;
namespace ids = shell::ids;

int Count(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

struct Rig {
  calendar::Settings settings;
  RecordingHost host;
  ManualClock clock{LocalDateTime{2026, 12, 22, 1, 13, 58, 30}};
  test::RecordingLinks links;
  MainWindow window{settings, host, clock, links, shell::WindowTable()};
};

// A window of its own is one row: its item stands at its place with its key, and its key,
// command, button and help topic reach it. The check of Always on top follows its item
// wherever the rows push it.
TEST(MainWindowMenu, ARowIsAWholeWindow) {
  const shell::WindowUnit rows[] = {
      {.handler = 310, .place = shell::MenuPlace::Options, .menuText = "&Tides...", .functionKey = 6,
       .command = 310, .toolbarButton = true, .oneAtATime = true, .helpTopic = 4242},
      {.handler = 311, .place = shell::MenuPlace::DayWindows, .menuText = "Ti&des of the day...", .command = 4311,
       .helpTopic = 4343},
  };
  calendar::Settings settings;
  settings.AlwaysOnTop = true;
  RecordingHost host;
  ManualClock clock{LocalDateTime{2026, 12, 22, 1, 13, 58, 30}};
  test::RecordingLinks links;
  MainWindow window(settings, host, clock, links, rows);
  const std::vector<int>& opened = links.opened;

  const std::vector<MenuItem>& options = window.SystemMenu()[1].popup;
  std::vector<std::string> texts;
  for (const MenuItem& item : options) texts.push_back(item.separator ? "-" : item.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Run Program...", "-", "Printer Setup...", "-", "&Tides...\tF6", "-",
                                             "Always on top\tF11", "Arrange windows\tF12"}))
      << "no clock row: Options begins with Run Program";
  EXPECT_EQ(platform::FindMenuItem(window.SystemMenu(), 311)->text, "Ti&des of the day...");
  EXPECT_EQ(platform::FindMenuItem(window.SystemMenu(), 302), nullptr) << "no row, no item";
  EXPECT_TRUE(platform::FindMenuItem(window.SystemMenu(), ids::kAlwaysOnTop)->checked);
  EXPECT_FALSE(platform::FindMenuItem(window.SystemMenu(), 310)->checked);

  window.OnFunctionKey(6, false);
  window.OnCommand(310);
  window.OnCommand(4311);
  window.OnFunctionKey(7, false);  // no row holds F7
  EXPECT_EQ(opened, (std::vector<int>{310, 310, 311}));
  EXPECT_TRUE(window.ToolbarButtonEnabled(310));
  EXPECT_FALSE(window.ToolbarButtonEnabled(4311)) << "a pop-up command is no button";

  window.SetWindowOpen(310, true);
  EXPECT_FALSE(window.ToolbarButtonEnabled(310)) << "one at a time";
  window.OnCommand(310);
  EXPECT_EQ(opened.size(), 3u) << "a grey button does nothing";

  window.OnCommand(ids::kCmdHelpMode);
  window.OnSystemCommand(311);
  window.OnCommand(ids::kCmdHelpMode);
  window.OnCommand(310);
  EXPECT_EQ(Count(host.log, "help 4343"), 1);
  EXPECT_EQ(Count(host.log, "help 4242"), 1) << "a command shows its row's topic in help mode";
  window.OnFunctionKey(11, false);
  EXPECT_FALSE(platform::FindMenuItem(window.SystemMenu(), ids::kAlwaysOnTop)->checked);
}

TEST(MainWindowMenu, InternalClockItem) {
  calendar::Settings settings;
  RecordingHost host;
  ManualClock clock{LocalDateTime{2026, 12, 22, 1, 19, 7, 0}};
  test::RecordingLinks links;
  MainWindow window(settings, host, clock, links, shell::WindowTable());
  window.OnSystemCommand(896);
  EXPECT_EQ(links.opened, std::vector<int>{896}) << "no key: the dialog";
  host.control = true;
  window.OnSystemCommand(896);
  EXPECT_EQ(platform::FindMenuItem(window.SystemMenu(), 896)->text, "Internal Clock (19:07) ...") << "Control: now";
  host.control = false;
  host.shift = true;
  window.OnSystemCommand(896);
  EXPECT_EQ(window.InternalClockHour(), 12) << "Shift: back to noon";
  EXPECT_EQ(host.log.back(), "beep");
  EXPECT_EQ(links.opened.size(), 1u) << "with a key held, no dialog";
}

TEST(MainWindowKeys, FunctionKeysReachTheirItems) {
  Rig rig;
  rig.window.OnFunctionKey(1, false);
  EXPECT_EQ(rig.host.log.back(), "help 0") << "F1: the contents";
  rig.window.OnFunctionKey(11, false);
  EXPECT_EQ(Count(rig.host.log, "topmost on"), 1) << "F11: always on top";
  EXPECT_TRUE(rig.settings.AlwaysOnTop);
  EXPECT_TRUE(platform::FindMenuItem(rig.window.SystemMenu(), 298)->checked);
  EXPECT_EQ(rig.links.writes, 1) << "the settings file is written";
  rig.window.OnFunctionKey(12, false);
  EXPECT_EQ(rig.host.log.back(), "move 816,416 286x242") << "F12: arranged in the middle of 1920x1080";
  for (int n = 2; n <= 10; ++n) rig.window.OnFunctionKey(n, false);
  EXPECT_EQ(rig.links.opened, (std::vector<int>{202, 203, 204, 777, 300, 301, 302, 303, 304})) << "F2..F10: the table's windows";
}

TEST(MainWindowHelpMode, TopicsInsteadOfActions) {
  Rig rig;
  rig.window.OnFunctionKey(1, true);
  EXPECT_TRUE(rig.window.HelpMode());
  EXPECT_FALSE(rig.window.ToolbarButtonEnabled(shell::ids::kCmdHelpMode));
  rig.window.OnSystemCommand(896);  // no topic: ignored, help mode stays
  EXPECT_TRUE(rig.window.HelpMode());
  rig.window.OnSystemCommand(298);
  EXPECT_EQ(rig.host.log.back(), "normal cursor");
  EXPECT_EQ(Count(rig.host.log, "help 1012"), 1);
  EXPECT_FALSE(rig.settings.AlwaysOnTop) << "the item did not act";
  EXPECT_FALSE(rig.window.HelpMode());

  struct Row {
    int command;
    int topic;
  };
  // Commands reach the topics of the system items that share their handler.
  const Row rows[] = {{shell::ids::kCmdHelp, 1001}, {shell::ids::kCmdPreferences, 1008},
                      {shell::ids::kCmdSystemInfo, 1010}, {shell::ids::kCmdTerminal, 65729},
                      {shell::ids::kCmdRunProgram, 65727}};
  for (const Row& row : rows) {
    rig.window.OnCommand(shell::ids::kCmdHelpMode);
    rig.window.OnCommand(row.command);
    EXPECT_EQ(rig.host.log[rig.host.log.size() - 2], "help " + std::to_string(row.topic)) << row.command;
  }
  rig.window.OnCommand(shell::ids::kCmdHelpMode);
  rig.window.OnNonClientClick();
  EXPECT_EQ(Count(rig.host.log, "help 1011"), 1);
  rig.window.OnCommand(shell::ids::kCmdHelpMode);
  rig.window.OnEscape();
  EXPECT_FALSE(rig.window.HelpMode());
  EXPECT_FALSE(rig.host.minimized) << "Escape in help mode only leaves it";
  rig.window.OnEscape();
  EXPECT_TRUE(rig.host.minimized);
}

TEST(MainWindowTimer, MinuteHourAndMidnightWorkOnce) {
  Rig rig;
  const int& days = rig.links.days;
  const int& minutes = rig.links.minutes;
  const auto at = [&](int day, int h, int m, int s) {
    rig.clock.Set({2026, 12, day, 1, h, m, s});
    rig.window.OnTimer();
  };
  at(22, 13, 58, 31);
  EXPECT_EQ(minutes, 0);
  at(22, 13, 59, 0);
  at(22, 13, 59, 0);  // a doubled tick in the same second
  at(22, 13, 59, 1);
  EXPECT_EQ(minutes, 1);
  at(22, 14, 0, 0);
  at(22, 14, 0, 0);
  EXPECT_EQ(Count(rig.host.log, "chime"), 1) << "the full hour rings once";
  at(22, 15, 0, 2);  // the 15:00:00 tick was late
  EXPECT_EQ(Count(rig.host.log, "chime"), 2) << "and is not skipped by a late tick";
  at(22, 23, 59, 59);
  at(23, 0, 0, 0);
  EXPECT_EQ(days, 1);
  EXPECT_EQ(Count(rig.host.log, "chime"), 4);
  // Without a sound device the chime is a beep; with the chime off, nothing.
  rig.host.soundDevice = false;
  at(23, 1, 0, 0);
  EXPECT_EQ(rig.host.log.back(), "invalidate");
  EXPECT_EQ(rig.host.log[rig.host.log.size() - 2], "beep");
  rig.settings.HourlyChime = false;
  at(23, 2, 0, 0);
  EXPECT_EQ(Count(rig.host.log, "no chime"), 1);
}

// When the clocks go back, 01:59:59 is followed by 01:00:00: that hour rings again, once.
TEST(MainWindowTimer, TheHourTheClocksGoBackToRingsAgain) {
  Rig rig;
  const auto at = [&](int h, int m, int s) {
    rig.clock.Set({2026, 10, 25, 6, h, m, s});
    rig.window.OnTimer();
  };
  at(1, 0, 0);
  at(1, 59, 59);
  at(1, 0, 0);
  at(1, 0, 1);
  at(1, 30, 0);
  EXPECT_EQ(Count(rig.host.log, "chime"), 2) << "01:00 summer time and 01:00 winter time";
}

TEST(MainWindowTimer, HeldDayPostponesTheWork) {
  Rig rig;
  const int& days = rig.links.days;
  rig.window.SetHeldDateActive(true);
  rig.clock.Set({2026, 12, 23, 2, 0, 0, 5});
  rig.window.OnTimer();
  EXPECT_EQ(days, 0);
  rig.window.SetHeldDateActive(false);
  rig.window.OnTimer();
  EXPECT_EQ(days, 1) << "the date change is not lost";
}

TEST(MainWindowTimer, LowResourcesWarningWithHysteresis) {
  Rig rig;
  rig.settings.GdiAlert = true;
  const std::string warning =
      "message Low Resources Warning: The computer is currently very low on memory! Please reduce the number of "
      "programs you are running.";
  for (const int l : {50, 19, 19, 25, 19, 29, 30, 19}) {
    rig.links.freeResources = l;
    rig.window.OnTimer();
  }
  EXPECT_EQ(Count(rig.host.log, warning), 2) << "once below 20, again only after 30";
  EXPECT_EQ(Count(rig.host.log, "beep"), 2);
}

TEST(MainWindowPrograms, RunProgramAndLauncher) {
  Rig rig;
  rig.host.fileToRun = "/home/user/notes.TXT";
  rig.window.OnSystemCommand(897);
  // A text file goes to a text editor when one is installed, else the message says so.
  EXPECT_TRUE(rig.host.log.back().rfind("start ", 0) == 0 || rig.host.log.back() ==
              "message File Error: Text editor not found!")
      << rig.host.log.back();
  rig.host.fileToRun = "/usr/bin/true";
  rig.window.OnSystemCommand(897);
  EXPECT_EQ(rig.host.log[rig.host.log.size() - 2], "run dialog /home/user/notes.TXT 1") << "the last path comes back";
  EXPECT_EQ(rig.host.log.back(), "start /usr/bin/true");
  rig.host.programsStart = false;
  rig.window.OnSystemCommand(897);
  EXPECT_EQ(rig.host.log.back(), "message File Error: Program selected not found!");
  rig.host.fileToRun.reset();
  const size_t before = rig.host.log.size();
  rig.window.OnSystemCommand(897);
  EXPECT_EQ(rig.host.log.size(), before + 1) << "Cancel: nothing but the dialog";
  // A launcher entry whose programs are not installed.
  rig.host.programsStart = true;
  rig.window.OnSystemCommand(701);
  const std::string last = rig.host.log.back();
  EXPECT_TRUE(last == "message File Error: Program selected not found!" || last.rfind("start ", 0) == 0) << last;
}

TEST(MainWindowSession, RestartAsksFirstAndShutdownGoesToTheDesktop) {
  Rig rig;
  rig.window.OnSystemCommand(198);
  EXPECT_EQ(rig.host.log.back(), "message Restart Computer: Are you sure? ");
  EXPECT_EQ(Count(rig.host.log, "restart requested"), 0) << "No was answered";
  rig.host.answers.push_back(platform::MessageResult::Yes);
  rig.window.OnSystemCommand(198);
  EXPECT_EQ(rig.host.log.back(), "restart requested");
  rig.host.desktopAccepts = false;
  rig.window.OnSystemCommand(208);
  EXPECT_EQ(rig.host.log.back(), "message Shut Down: The desktop did not take the request to shut down.");
}

}  // namespace

namespace {

// The main window and the open pop-ups by the arrangement rules, on a 1920 x 1080 screen
// (height supplement 8) and a 800 x 600 one (none).
TEST(MainWindowArrange, PopupsBesideTheMainWindow) {
  struct Row {
    const char* note;
    int screenHeight;
    bool minimized, moonPhases, events;
    std::vector<std::string> moves;  // the main window's move, then the pop-ups'
  };
  const Row rows[] = {
      {"alone", 1080, false, false, false, {"move 816,416 286x242"}},
      {"moon phases below", 1080, false, true, false,
       {"move 816,344 286x242", "popup 202 816,617 287x138"}},
      // The events window: 310 wide, 44 lines, 7 eclipses and 16 pixels of tall-screen supplement.
      {"events beside, raised by 72", 1080, false, false, true,
       {"move 661,416 286x242", "popup 203 952,344 310x689"}},
      {"both", 1080, false, true, true,
       {"move 661,344 286x242", "popup 202 661,617 287x138", "popup 203 952,344 310x689"}},
      {"small screen: the events window rises to its top and scrolls", 600, false, false, true,
       {"move 661,176 286x242", "popup 203 952,0 310x673"}},
      {"minimised with moon phases", 1080, true, true, false, {"popup 202 816,490 287x138"}},
      {"small screen, no supplement", 600, false, true, false,
       {"move 816,104 286x242", "popup 202 816,369 287x130"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Rig rig;
    rig.host.screenHeight = row.screenHeight;
    rig.host.minimized = row.minimized;
    std::vector<std::string>& moves = rig.links.moves;
    rig.window.SetWindowOpen(shell::ids::kMoonPhases, row.moonPhases);
    rig.window.SetWindowOpen(shell::ids::kEvents, row.events);
    rig.host.log.clear();
    rig.window.ArrangeWindows();
    for (const std::string& line : rig.host.log)
      if (line.rfind("move ", 0) == 0) moves.insert(moves.begin(), line);
    EXPECT_EQ(moves, row.moves);
  }
}

TEST(MainWindowArrange, AnOpenWindowGreysItsItemAndButton) {
  Rig rig;
  rig.window.SetWindowOpen(shell::ids::kMoonPhases, true);
  EXPECT_TRUE(platform::FindMenuItem(rig.window.SystemMenu(), shell::ids::kMoonPhases)->greyed);
  EXPECT_FALSE(rig.window.ToolbarButtonEnabled(shell::ids::kCmdMoonPhases));
  EXPECT_TRUE(rig.window.ToolbarButtonEnabled(shell::ids::kCmdEvents)) << "only the open one";
  rig.window.SetWindowOpen(shell::ids::kMoonPhases, false);
  EXPECT_FALSE(platform::FindMenuItem(rig.window.SystemMenu(), shell::ids::kMoonPhases)->greyed);
  EXPECT_TRUE(rig.window.ToolbarButtonEnabled(shell::ids::kCmdMoonPhases));
  // The events list has no button under the Julian calendar.
  rig.settings.JulianCalendar = true;
  EXPECT_FALSE(rig.window.ToolbarButtonEnabled(shell::ids::kCmdEvents));
}

}  // namespace
