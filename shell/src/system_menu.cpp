#include "shell/system_menu.h"

#include <string>

#include "calendar/text_helpers.h"
#include "shell/command_ids.h"
#include "shell/launcher.h"
#include "shell/month_keys.h"

namespace shell {

using platform::MenuItem;

namespace {

std::vector<MenuItem> WindowItems(std::span<const WindowUnit> windows, MenuPlace place) {
  std::vector<MenuItem> items;
  for (const WindowUnit& unit : windows) {
    if (unit.place != place) continue;
    std::string text = unit.menuText;
    if (unit.functionKey != 0) text += "\tF" + std::to_string(unit.functionKey);
    else if (*unit.shortcut != 0) text += std::string("\t") + unit.shortcut;
    items.push_back(MenuItem::Command(unit.handler, text));
  }
  return items;
}

std::vector<MenuItem> Join(std::vector<MenuItem> items, std::vector<MenuItem> more) {
  items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return items;
}

std::vector<MenuItem> UtilityItems() {
  std::vector<MenuItem> utilities;
  int group = 0;
  for (const LauncherEntry& e : LauncherEntries()) {
    // Separators after the terminal, the system tools and the games, as the launcher groups them.
    const int g = e.id <= 688 ? 0 : e.id <= 694 ? 1 : e.id <= 696 ? 2 : 3;
    if (g != group) utilities.push_back(MenuItem::Separator(687));
    group = g;
    utilities.push_back(MenuItem::Command(e.id, e.text));
  }
  return utilities;
}

}  // namespace

SystemMenu::SystemMenu(std::span<const WindowUnit> windows, bool alwaysOnTop) {
  std::vector<MenuItem> options = WindowItems(windows, MenuPlace::ClockItem);
  if (!options.empty()) options.push_back(MenuItem::Separator(896));
  options = Join(std::move(options), {
                                         MenuItem::Command(ids::kRunProgram, "Run Program..."),
                                         MenuItem::Separator(898),
                                         MenuItem::Command(ids::kPrinterSetup, "Printer Setup..."),
                                         MenuItem::Separator(901),
                                     });
  options = Join(std::move(options), WindowItems(windows, MenuPlace::Options));
  options = Join(std::move(options), {
                                         MenuItem::Separator(297),
                                         MenuItem::Command(ids::kAlwaysOnTop, "Always on top\tF11"),
                                         MenuItem::Command(ids::kArrangeWindows, "Arrange windows\tF12"),
                                     });
  m_items = {
      MenuItem::Separator(197),
      MenuItem::Popup("Options", std::move(options)),
      MenuItem::Separator(196),
      MenuItem::Popup("Utilities", UtilityItems()),
      MenuItem::Separator(197),
      MenuItem::Command(ids::kRestart, "&Restart Computer..."),
      MenuItem::Separator(199),
      MenuItem::Command(ids::kHelp, "&Help...\tF1"),
      MenuItem::Separator(201),
  };
  m_items = Join(std::move(m_items), WindowItems(windows, MenuPlace::DayWindows));
  m_items.push_back(MenuItem::Popup("Selected da&y", DayMenuItems()));
  m_items.push_back(MenuItem::Separator(205));
  m_items = Join(std::move(m_items), WindowItems(windows, MenuPlace::AboutItem));
  m_items = Join(std::move(m_items), {MenuItem::Separator(207), MenuItem::Command(ids::kShutDown, "S&hut Down...")});
  SetAlwaysOnTop(alwaysOnTop);
}

bool SystemMenu::Greyed(int id) const {
  const MenuItem* item = platform::FindMenuItem(m_items, id);
  return item != nullptr && item->greyed;
}

void SystemMenu::SetGreyed(int id, bool greyed) {
  if (MenuItem* item = platform::FindMenuItem(m_items, id)) item->greyed = greyed;
}

void SystemMenu::SetAlwaysOnTop(bool on) {
  if (MenuItem* item = platform::FindMenuItem(m_items, ids::kAlwaysOnTop)) item->checked = on;
}

void SystemMenu::SetInternalClock(int hour, int minute) {
  if (MenuItem* item = platform::FindMenuItem(m_items, ids::kInternalClock))
    item->text = "Internal Clock (" + calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute) + ") ...";
}

}  // namespace shell
