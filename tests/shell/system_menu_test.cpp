// The system menu's items built from the window table, and the marks the run sets on them.

#include "shell/system_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "resources/translate.h"

namespace {

using platform::MenuItem;

TEST(SystemMenu, ItemsInOrderWithIdsAndTexts) {
  shell::SystemMenu menu(shell::WindowTable(), false);
  std::vector<std::string> flat;
  const std::function<void(const std::vector<MenuItem>&, const std::string&)> walk =
      [&](const std::vector<MenuItem>& items, const std::string& indent) {
        for (const MenuItem& item : items) {
          if (!item.popup.empty()) {
            flat.push_back(indent + "[" + item.text + "]");
            walk(item.popup, indent + "  ");
          } else {
            flat.push_back(indent + std::to_string(item.id) + (item.separator ? " -" : " " + item.text));
          }
        }
      };
  walk(menu.Items(), "");
  const std::vector<std::string> expected = {
      "197 -", "[Options]", "  896 Internal Clock (12:00) ...", "  896 -", "  897 Run Program...", "  898 -",
      "  899 Printer Setup...", "  901 -", "  300 &Save reports...\tF6", "  305 Export to calendar...", "  301 World time &zones...\tF7",
      "  302 P&references...\tF8", "  303 Position on &Earth...\tF9", "  304 System in&fo...\tF10", "  297 -",
      "  298 Always on top\tF11", "  299 Arrange windows\tF12", "196 -", "[Utilities]", "  688 Terminal",
      "  687 -", "  689 Music Player", "  690 System Settings", "  691 File Manager", "  692 Media Player",
      "  693 Sound Volume", "  694 System Monitor", "  687 -", "  695 FreeCell", "  696 Solitaire", "  687 -",
      "  697 Calculator", "  698 Disk Usage", "  699 Text Editor", "  701 Paint", "  700 Word Processor", "197 -",
      "198 &Restart Computer...", "199 -", "200 &Help...\tF1", "201 -", "202 &Moon phases...\tF2",
      "203 &Events...\tF3", "204 &On this day...\tF4", "777 Astro &data...    \tF5", "5555 Moon da&ta...\tCtrl+M",
      "5560 &Night at a glance...\tCtrl+N", "5570 E&clipses...\tCtrl+E",
      "[Selected da&y]", "  5601 &Astro data for the day...\tReturn", "  5602 &On this day for the day...\tShift+Return",
      "  5603 The day's &Sun and event\tSpace", "  5604 The day's &Moon and event\tCtrl+Space", "  5600 -",
      "  5606 &Begin statistics at the day...\tCtrl+Shift+S", "  5605 &Calendar statistics to the day...\tCtrl+S",
      "205 -", "206 &About...",
      "207 -", "208 S&hut Down...",
  };
  EXPECT_EQ(flat, expected);
  EXPECT_FALSE(menu.Greyed(302) || menu.Greyed(777) || menu.Greyed(897)) << "every item is live until its window opens";
  EXPECT_FALSE(platform::FindMenuItem(menu.Items(), 298)->checked);
}
TEST(SystemMenu, MarksFollowTheRun) {
  shell::SystemMenu menu(shell::WindowTable(), true);
  EXPECT_TRUE(platform::FindMenuItem(menu.Items(), shell::ids::kAlwaysOnTop)->checked);
  menu.SetAlwaysOnTop(false);
  EXPECT_FALSE(platform::FindMenuItem(menu.Items(), shell::ids::kAlwaysOnTop)->checked);
  menu.SetGreyed(shell::ids::kEvents, true);
  EXPECT_TRUE(menu.Greyed(shell::ids::kEvents));
  EXPECT_FALSE(menu.Greyed(shell::ids::kMoonPhases)) << "only that item";
  menu.SetGreyed(4242, true);
  EXPECT_FALSE(menu.Greyed(4242)) << "no such item";
  menu.SetInternalClock(7, 5);
  EXPECT_EQ(platform::FindMenuItem(menu.Items(), shell::ids::kInternalClock)->text, "Internal Clock (07:05) ...");
}

// In German the words are translated and the key column is kept as the keyboard names
// it; the clock's item carries its time from the start, and ids and marks are the same.
TEST(SystemMenu, GermanItemsKeepTheirKeysAndIds) {
  const resources::ScopedLanguage german("de");
  shell::SystemMenu menu(shell::WindowTable(), true);
  struct Row {
    int id;
    const char* text;
  };
  const Row rows[] = {
      {shell::ids::kInternalClock, "Interne Uhr (12:00) ..."},
      {shell::ids::kSaveReports, "Berichte &speichern...\tF6"},
      {shell::ids::kExportCalendar, "In Kalender exportieren..."},
      {shell::ids::kAlwaysOnTop, "Im Vordergrund\tF11"},
      {shell::ids::kHelp, "&Hilfe...\tF1"},
      {shell::ids::kAstroData, "Astro&daten...    \tF5"},
      {shell::kMoonDataHandler, "Mondda&ten...\tCtrl+M"},
      {688, "Terminal"},
      {697, "Rechner"},
      {shell::ids::kShutDown, "He&runterfahren..."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const MenuItem* item = platform::FindMenuItem(menu.Items(), row.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, row.text);
  }
  EXPECT_TRUE(platform::FindMenuItem(menu.Items(), shell::ids::kAlwaysOnTop)->checked);
  EXPECT_EQ(menu.Items()[1].text, "Optionen");
  menu.SetInternalClock(7, 5);
  EXPECT_EQ(platform::FindMenuItem(menu.Items(), shell::ids::kInternalClock)->text, "Interne Uhr (07:05) ...");
}

}  // namespace
