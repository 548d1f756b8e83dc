#include "shell/window_arrangement.h"

namespace shell {

Arrangement ArrangeWindows(int width, int height, bool minimized, bool moonPhasesOpen, bool eventsOpen) {
  const int s = height > 600 ? 8 : 0;  // the height supplement of tall screens
  Arrangement a;
  a.x = (width - kWindowWidth) / 2;
  a.y = (height - 247) / 2;
  if (!minimized) {
    if (moonPhasesOpen) a.y = (height - 391) / 2;
    if (eventsOpen) a.x = (width - 547) / 2;
  } else if (eventsOpen && !moonPhasesOpen) {
    a.x = (width - 260) / 2 - kWindowWidth;
    a.y = (height - 391) / 2;
  } else if (moonPhasesOpen && !eventsOpen) {
    a.y = (height - 144) / 2 - 251;
  } else if (moonPhasesOpen && eventsOpen) {
    a.x = (width - 547) / 2;
    a.y = (height - 391) / 2;
  }
  if (moonPhasesOpen) a.moonPhases = platform::Rect{a.x, a.y + s + 265, a.x + kWindowWidth, a.y + s + 265 + 130 + s};
  if (eventsOpen) {
    const int y = moonPhasesOpen || minimized ? a.y : a.y - 72;
    a.events = platform::Rect{a.x + 291, y, a.x + 291 + 260, y + 395 + 2 * s};
  }
  return a;
}

}  // namespace shell
