#pragma once
// The toolbar: a row of picture buttons described by ToolBarData (little-endian 16-bit
// words: N, then per entry a bitmap number (0 = separator) and a command or width). A
// click posts the button's command once; a greyed button shows a dimmed picture and
// posts nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/painter.h"

namespace dialogs {

struct ToolBarEntry {
  int bitmap;         // 0 for a separator
  int commandOrWidth;
};

// Entries of a ToolBarData resource; nothing when it is too short for its count.
std::optional<std::vector<ToolBarEntry>> ParseToolBarData(std::span<const uint8_t> data);

// The program's ToolBarData_1: thirteen entries, left to right.
std::span<const uint8_t> ToolBarData1();

class Toolbar {
 public:
  // Buttons are their 20 x 20 picture plus 4 each way; separators are square.
  explicit Toolbar(const std::vector<ToolBarEntry>& entries, int pictureSize = 20);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The window stands at (-1, -1) with a one-pixel border: the parent shows its inside,
  // rows 0 .. InsideHeight() - 1, and its bottom border on row InsideHeight().
  int InsideHeight() const { return m_height - 2; }

  // Grey a button out or in (the first tool with the command).
  void SetEnabled(int command, bool enabled);
  bool IsEnabled(int command) const;

  void Paint(platform::Painter& painter) const;

  // Mouse tracking in toolbar coordinates. Up returns the command to post, if any.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  std::optional<int> MouseUp(int x, int y);
  bool Capturing() const { return m_capturing >= 0; }

  // The layout message: the toolbar takes its strip across the top of the free client
  // rectangle and returns what is left; *exposed is the newly exposed strip when it grew.
  platform::Rect Layout(const platform::Rect& free, std::optional<platform::Rect>* exposed);

  struct Tool {
    bool separator;
    int bitmap, command;
    platform::Rect rect;  // right and bottom are the last pixels inside
    bool enabled = true, pressed = false;
  };
  const std::vector<Tool>& Tools() const { return m_tools; }

 private:
  static bool Inside(const Tool& t, int x, int y);
  std::vector<Tool> m_tools;
  int m_width = 5, m_height = 5;
  int m_capturing = -1;
};

}  // namespace dialogs
