#pragma once
// A pop-up window that stays open beside the main window (the moon phases list, the
// events list) and follows what the main window shows.

namespace shell {

class ModelessWindow {
 public:
  virtual ~ModelessWindow() = default;
  // The displayed month, the place or the rules changed, or the day did: draw anew.
  virtual void Refresh() = 0;
  // Asked for again while open: bring it to the front.
  virtual void Raise() = 0;
};

}  // namespace shell
