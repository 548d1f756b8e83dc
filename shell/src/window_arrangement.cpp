#include "shell/window_arrangement.h"

#include <algorithm>

#include "shell/events_window.h"

namespace shell {

Arrangement ArrangeWindows(int width, int height, bool minimized, bool moonPhasesOpen, bool eventsOpen) {
  const int s = height > 600 ? 8 : 0;  // the height supplement of tall screens
  Arrangement a;
  a.x = (width - kWindowWidth) / 2;
  a.y = (height - 247) / 2;
  if (!minimized) {
    if (moonPhasesOpen) a.y = (height - 391) / 2;
    if (eventsOpen) a.x = (width - kWindowWidth - kEventsWidth) / 2;
  } else if (eventsOpen && !moonPhasesOpen) {
    a.x = (width - kEventsWidth) / 2 - kWindowWidth;
    a.y = (height - 391) / 2;
  } else if (moonPhasesOpen && !eventsOpen) {
    a.y = (height - 144) / 2 - 251;
  } else if (moonPhasesOpen && eventsOpen) {
    a.x = (width - kWindowWidth - kEventsWidth) / 2;
    a.y = (height - 391) / 2;
  }
  if (moonPhasesOpen) a.moonPhases = platform::Rect{a.x, a.y + s + 265, a.x + kWindowWidth, a.y + s + 265 + 130 + s};
  if (eventsOpen) {
    // As high as the screen lets the list's full height stay on it.
    const int tall = kEventsHeight + 2 * s;
    const int y = std::max(0, std::min(moonPhasesOpen || minimized ? a.y : a.y - 72, height - tall));
    a.events = platform::Rect{a.x + 291, y, a.x + 291 + kEventsWidth, y + tall};
  }
  return a;
}

}  // namespace shell
