#pragma once
// Keeping windows on the screen: where a window of a given outer size goes so that it lies
// wholly inside the screen's free area (the desktop's panels left out), and how large it
// may be there. Plain arithmetic in the screen's logical pixels; the Qt layer measures.

#include "platform/window_host.h"

namespace platform {

// The window moved the least distance that puts it inside `area`. A window wider or
// taller than the area keeps its size and shows its top left corner there.
Rect MoveOntoScreen(const Rect& window, const Rect& area);

struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};

// The outer size a window of `wanted` size may take in `area`: its own, or the area's
// where the window is larger (its contents then scroll). `frame` is what the window
// manager adds around the contents (caption and borders), `frame` of each direction.
Size FitOnScreen(Size wanted, const Rect& area, Size frame);

}  // namespace platform
