#pragma once
// What the keys do on the month view: the arrows, Page Up and Down (with Control a year),
// Home, Return and the letters with Control, and the selected day's menu that the
// Menu key opens and the system menu holds.

#include <optional>
#include <vector>

#include "platform/menu.h"
#include "platform/window_host.h"
#include "shell/day_selection.h"

namespace shell {

struct KeyAction {
  enum Kind { None, Move, Today, Command, DayMenu } kind = None;
  DayStep step = DayStep::Day;  // Move: the step and how many (negative: back)
  int by = 0;
  int command = 0;              // Command: a day item's id (ids::kDay...) or a window handler
};

// The action of a key on the month view; None for a key it does not use.
KeyAction MonthKeyAction(const platform::KeyEvent& key);

// The selected day's items, with their keys: Astronomical Data, On This Day, the day's
// bands of the Sun and of the Moon, the statistics' start and the statistics to the day.
std::vector<platform::MenuItem> DayMenuItems();

}  // namespace shell
