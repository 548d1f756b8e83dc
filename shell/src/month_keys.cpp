#include "shell/month_keys.h"

#include <string>
#include <string_view>

#include "resources/translate.h"
#include "shell/command_ids.h"
#include "shell/window_table.h"

namespace shell {

using platform::KeyName;

KeyAction MonthKeyAction(const platform::KeyEvent& k) {
  const auto move = [](DayStep step, int by) { return KeyAction{KeyAction::Move, step, by, 0}; };
  const auto command = [](int id) { return KeyAction{KeyAction::Command, DayStep::Day, 0, id}; };
  if (k.alt) return {};  // Alt belongs to the window manager and the menus
  switch (k.key) {
    case KeyName::Left: return k.control ? KeyAction{} : move(DayStep::Day, -1);
    case KeyName::Right: return k.control ? KeyAction{} : move(DayStep::Day, +1);
    case KeyName::Up: return k.control ? KeyAction{} : move(DayStep::Week, -1);
    case KeyName::Down: return k.control ? KeyAction{} : move(DayStep::Week, +1);
    case KeyName::PageUp: return move(k.control ? DayStep::Year : DayStep::Month, -1);
    case KeyName::PageDown: return move(k.control ? DayStep::Year : DayStep::Month, +1);
    case KeyName::Home: return {KeyAction::Today};
    case KeyName::Return:
      if (k.control) return {};
      return command(k.shift ? ids::kDayOnThisDay : ids::kDayAstroData);
    case KeyName::Space:
      if (k.shift) return {};
      return command(k.control ? ids::kDayMoonBands : ids::kDaySunBands);
    case KeyName::Menu: return {KeyAction::DayMenu};
    case KeyName::Letter:
      if (!k.control) return {};
      if (k.letter == 'S') return command(k.shift ? ids::kDayStatisticsStart : ids::kDayStatistics);
      // The windows' own keys, as their rows name them ("Ctrl+M").
      if (!k.shift)
        for (const WindowUnit& unit : WindowTable())
          if (std::string_view(unit.shortcut) == std::string("Ctrl+") + k.letter) return command(unit.handler);
      return {};
  }
  return {};
}

std::vector<platform::MenuItem> DayMenuItems() {
  using platform::MenuItem;
  return {
      MenuItem::Command(ids::kDayAstroData, TR_NOOP("&Astro data for the day...\tReturn")),
      MenuItem::Command(ids::kDayOnThisDay, TR_NOOP("&On this day for the day...\tShift+Return")),
      MenuItem::Command(ids::kDaySunBands, TR_NOOP("The day's &Sun and event\tSpace")),
      MenuItem::Command(ids::kDayMoonBands, TR_NOOP("The day's &Moon and event\tCtrl+Space")),
      MenuItem::Separator(5600),
      MenuItem::Command(ids::kDayStatisticsStart, TR_NOOP("&Begin statistics at the day...\tCtrl+Shift+S")),
      MenuItem::Command(ids::kDayStatistics, TR_NOOP("&Calendar statistics to the day...\tCtrl+S")),
  };
}

}  // namespace shell
