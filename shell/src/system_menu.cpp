#include "shell/system_menu.h"

#include <string>

#include "calendar/text_helpers.h"
#include "resources/translate.h"
#include "shell/command_ids.h"
#include "shell/launcher.h"
#include "shell/month_keys.h"

namespace shell {

using platform::MenuItem;
using resources::Tr;

namespace {

// The items are given in the user's language here, where the key column is added: the
// words are translated, the key names ("F6", "Ctrl+M") stay as the keyboard has them.
std::vector<MenuItem> WindowItems(std::span<const WindowUnit> windows, MenuPlace place) {
  std::vector<MenuItem> items;
  for (const WindowUnit& unit : windows) {
    if (unit.place != place) continue;
    std::string text = Tr(unit.menuText);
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
    utilities.push_back(MenuItem::Command(e.id, Tr(e.text)));
  }
  return utilities;
}

}  // namespace

SystemMenu::SystemMenu(std::span<const WindowUnit> windows, bool alwaysOnTop) {
  std::vector<MenuItem> options = WindowItems(windows, MenuPlace::ClockItem);
  if (!options.empty()) options.push_back(MenuItem::Separator(896));
  options = Join(std::move(options), {
                                         MenuItem::Command(ids::kRunProgram, Tr("Run Program...")),
                                         MenuItem::Separator(898),
                                         MenuItem::Command(ids::kPrinterSetup, Tr("Printer Setup...")),
                                         MenuItem::Separator(901),
                                     });
  options = Join(std::move(options), WindowItems(windows, MenuPlace::Options));
  options = Join(std::move(options), {
                                         MenuItem::Separator(297),
                                         MenuItem::Command(ids::kAlwaysOnTop, Tr("Always on top") + "\tF11"),
                                         MenuItem::Command(ids::kArrangeWindows, Tr("Arrange windows") + "\tF12"),
                                     });
  m_items = {
      MenuItem::Separator(197),
      MenuItem::Popup(Tr("Options"), std::move(options)),
      MenuItem::Separator(196),
      MenuItem::Popup(Tr("Utilities"), UtilityItems()),
      MenuItem::Separator(197),
      MenuItem::Command(ids::kRestart, Tr("&Restart Computer...")),
      MenuItem::Separator(199),
      MenuItem::Command(ids::kHelp, Tr("&Help...") + "\tF1"),
      MenuItem::Separator(201),
  };
  m_items = Join(std::move(m_items), WindowItems(windows, MenuPlace::DayWindows));
  m_items.push_back(MenuItem::Popup(Tr("Selected da&y"), DayMenuItems()));
  m_items.push_back(MenuItem::Separator(205));
  m_items = Join(std::move(m_items), WindowItems(windows, MenuPlace::AboutItem));
  m_items = Join(std::move(m_items), {MenuItem::Separator(207), MenuItem::Command(ids::kShutDown, Tr("S&hut Down..."))});
  SetAlwaysOnTop(alwaysOnTop);
  SetInternalClock(12, 0);  // the clock's item carries its time: composed in the user's words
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
    item->text = resources::Fill(Tr("Internal Clock (%1:%2) ..."), {calendar::TwoDigits(hour), calendar::TwoDigits(minute)});
}

}  // namespace shell
