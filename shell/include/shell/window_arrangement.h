#pragma once
// Where Arrange Windows puts the main window and the open moon phases and events
// windows beside it, by the screen's size and whether the main window is minimised.

#include <optional>

#include "platform/window_host.h"

namespace shell {

// The window's fixed size and the client layout the month view draws in.
inline constexpr int kWindowWidth = 287;
inline constexpr int kClientWidth = 286;
inline constexpr int kClientHeight = 242;

struct Arrangement {
  int x = 0, y = 0;                         // the main window's top left, in pixels
  std::optional<platform::Rect> moonPhases;  // the open pop-ups' places
  std::optional<platform::Rect> events;
};

// screenWidth and screenHeight in pixels; the pop-ups' places only for those open.
Arrangement ArrangeWindows(int screenWidth, int screenHeight, bool minimized, bool moonPhasesOpen, bool eventsOpen);

}  // namespace shell
