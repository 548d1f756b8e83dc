#pragma once
// Every window the shell opens by command, in one table: a window is a unit of its own
// (its logic, its template, its opener) and one row here, which says where the window
// is reached from (system item, function key, command, toolbar button) and which help
// topic explains it. The menu, the keys, the toolbar and help mode all read the rows.
//
// Adding a window:
//   1. Write its opener, `void OpenTides(WindowContext& context)`, in a file of its own
//      in shell/src/windows/ (the build picks up every file there).
//   2. Declare the opener and add its row in shell/src/window_table.cpp, in menu order.
// The row may carry its handler, command and help topic as plain numbers; they move to
// command_ids.h only when another unit has to name them. Every number of the table must
// be unused by the main window's own items (window_table_test checks it).

#include <span>

#include "shell/command_ids.h"

namespace shell {

class WindowContext;

// The Moon Data dialog: the month view's bottom band opens it, and its item (Control+M).
inline constexpr int kMoonDataHandler = 5555;
// The night at a glance: its item (Control+N) and Astronomical Data's Night Chart button.
inline constexpr int kNightChartHandler = 5560;
// The Eclipses window: its item (Control+E).
inline constexpr int kEclipsesHandler = 5570;
// The statistics have no item of their own: the month view's Alt+click on an end date
// opens them, and the selected day's items (month_keys.h).
inline constexpr int kStatisticsHandler = 15000;

// Where a window's item stands in the system menu; within a place, the table's order.
enum class MenuPlace {
  None,        // reached from the month view only
  ClockItem,   // the head of Options
  Options,     // the Options pop-up, before Always on top
  DayWindows,  // the main menu, after Help
  AboutItem,   // the main menu, before Shut Down
};

struct WindowUnit {
  int handler;  // the system item's number, or one of the two above
  MenuPlace place = MenuPlace::None;
  const char* menuText = "";  // without its function key
  int functionKey = 0;        // 2..10 (F1, F11 and F12 are the main window's), 0 for none
  int command = 0;            // the command (toolbar, pop-ups) that opens it, 0 for none
  bool toolbarButton = false; // the command is a toolbar button, live while the window can open
  bool oneAtATime = false;    // a pop-up: its item and button are grey while it is open
  bool notJulian = false;     // no such window under the Julian calendar
  int helpTopic = 0;          // what help mode shows for its item or button
  const char* shortcut = "";  // the key beside an item without a function key ("Ctrl+M")
  void (*open)(WindowContext& context) = nullptr;
};

// The rows, in menu order.
std::span<const WindowUnit> WindowTable();

// The row of a handler, of a command or of a function key in a table, or nullptr.
const WindowUnit* FindWindowUnit(std::span<const WindowUnit> table, int handler);
const WindowUnit* FindWindowOfCommand(std::span<const WindowUnit> table, int command);
const WindowUnit* FindWindowOfKey(std::span<const WindowUnit> table, int functionKey);

}  // namespace shell
