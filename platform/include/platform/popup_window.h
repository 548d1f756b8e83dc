#pragma once
// A small window of the program's own beside the main window (the moon phases list,
// the events list): painted by the logic, closed by its close box or by the logic.

#include <functional>
#include <string>
#include <vector>

#include "platform/painter.h"

namespace platform {

class PopupWindow {
 public:
  virtual ~PopupWindow() = default;
  std::function<void(Painter&)> onPaint;  // the whole client area, (0, 0) its top-left
  std::function<void()> onClosed;         // the user closed it; the owner drops it afterwards
  std::function<void(int x, int y)> onClick;  // the left button pressed at client (x, y)
  std::function<void()> onNextPage;       // Tab or Control+Tab: a window of pages shows the next
  virtual void SetCaption(const std::string& text) = 0;
  virtual void Repaint() = 0;  // draws at once, as a paint through its own device context
  virtual void MoveTo(int x, int y, int width, int height) = 0;
  virtual void Raise() = 0;
  // What a screen reader reads of the contents, a line each (the window's description).
  virtual void SetReading(const std::vector<std::string>& lines) = 0;
};

}  // namespace platform
