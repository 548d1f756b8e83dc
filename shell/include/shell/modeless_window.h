#pragma once
// A pop-up window that stays open beside the main window (the moon phases list, the
// events list) and follows what the main window shows.

#include "platform/window_host.h"

namespace shell {

class ModelessWindow {
 public:
  virtual ~ModelessWindow() = default;
  // The displayed month, the place or the rules changed, or the day did: draw anew.
  virtual void Refresh() = 0;
  // Asked for again while open: bring it to the front.
  virtual void Raise() = 0;
  // Where the window arrangement puts it (screen pixels).
  virtual void MoveTo(const platform::Rect& place) = 0;
};

}  // namespace shell
