// The window table's numbers: a row that carries its own handler, command, key or help
// topic must not take one that another row or the main window's own items already use,
// or the first match would silently win.

#include "shell/window_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/fake/fakes.h"
#include "recording_links.h"
#include "shell/main_window.h"

namespace {

using shell::WindowUnit;

TEST(WindowTable, EveryNumberLeadsBackToItsOwnRow) {
  const auto table = shell::WindowTable();
  std::set<int> topics;
  for (const WindowUnit& unit : table) {
    SCOPED_TRACE(unit.handler);
    EXPECT_NE(unit.open, nullptr);
    EXPECT_EQ(shell::FindWindowUnit(table, unit.handler), &unit);
    if (unit.command != 0) {
      EXPECT_EQ(shell::FindWindowOfCommand(table, unit.command), &unit);
    }
    if (unit.functionKey != 0) {
      EXPECT_EQ(shell::FindWindowOfKey(table, unit.functionKey), &unit);
      EXPECT_TRUE(unit.functionKey >= 2 && unit.functionKey <= 10) << "F1, F11 and F12 are the main window's";
    }
    if (unit.helpTopic != 0) {
      EXPECT_TRUE(topics.insert(unit.helpTopic).second) << "topic " << unit.helpTopic;
    }
  }
}

TEST(WindowTable, NoRowTakesANumberOfTheMainWindowsOwnItems) {
  namespace ids = shell::ids;
  const auto table = shell::WindowTable();
  for (const int command : {ids::kCmdHelp, ids::kCmdHelpMode, ids::kCmdPrinterSetup, ids::kCmdRunProgram,
                            ids::kCmdArrangeWindows, ids::kCmdTerminal})
    EXPECT_EQ(shell::FindWindowOfCommand(table, command), nullptr) << "command " << command;

  // Every item of the built menu, the rows' and the window's own, stands once.
  calendar::Settings settings;
  platform::fake::RecordingHost host;
  platform::fake::ManualClock clock{platform::LocalDateTime{2026, 12, 22, 1, 13, 58, 30}};
  test::RecordingLinks links;
  shell::MainWindow window(settings, host, clock, links, table);
  std::multiset<int> items;
  const std::function<void(const std::vector<platform::MenuItem>&)> walk = [&](const auto& menu) {
    for (const platform::MenuItem& item : menu) {
      if (!item.popup.empty()) walk(item.popup);
      else if (!item.separator) items.insert(item.id);
    }
  };
  walk(window.SystemMenu());
  for (const int id : items) EXPECT_EQ(items.count(id), 1u) << "item " << id;
  for (const WindowUnit& unit : table) {
    if (unit.place == shell::MenuPlace::None) {
      EXPECT_EQ(items.count(unit.handler), 0u) << "handler " << unit.handler;
    }
  }
}

}  // namespace
