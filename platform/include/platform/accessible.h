#pragma once
// What a screen reader is told about a window the logic paints itself: its parts with
// their roles, names, descriptions and places, built by the logic and read by the Qt
// layer's accessibility interfaces. Plain data; no Qt.

#include <string>
#include <vector>

#include "platform/window_host.h"

namespace platform {

enum class AccessibleRole { Label, Button, Cell };

struct AccessiblePart {
  AccessibleRole role = AccessibleRole::Label;
  std::string name;
  std::string description;  // a button's tooltip, a cell's longer reading
  Rect place{};             // client pixels of the part's window, right and bottom excluded
  bool enabled = true;
  int command = 0;          // a button's command, run when the reader presses it
};

// A grid of cells read row by row.
struct AccessibleTable {
  std::string name;                        // "November 2009"
  Rect place{};
  int rows = 0, columns = 0;
  std::vector<std::string> columnHeaders;  // "Monday" ...
  std::vector<AccessiblePart> cells;       // rows x columns, row by row
  int current = -1;                        // the cell the keyboard is on, -1 for none
};

// The main window as read: the toolbar's buttons (toolbar window pixels), the bands and
// the month table (client pixels).
struct AccessibleWindow {
  std::vector<AccessiblePart> toolbar;
  std::vector<AccessiblePart> bands;
  AccessibleTable month;
};

// A painted text as it is read: the runs of spaces that line up columns become one
// space, none at either end.
inline std::string ReadingText(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace platform
