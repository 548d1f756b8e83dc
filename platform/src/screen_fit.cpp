#include "platform/screen_fit.h"

#include <algorithm>

namespace platform {
namespace {

// One axis: the start that keeps [start, start + length) inside [low, high), or low.
int Onto(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

Rect MoveOntoScreen(const Rect& w, const Rect& area) {
  const int width = w.right - w.left, height = w.bottom - w.top;
  const int left = Onto(w.left, width, area.left, area.right);
  const int top = Onto(w.top, height, area.top, area.bottom);
  return {left, top, left + width, top + height};
}

Size FitOnScreen(Size wanted, const Rect& area, Size frame) {
  return {std::max(1, std::min(wanted.width, area.right - area.left - frame.width)),
          std::max(1, std::min(wanted.height, area.bottom - area.top - frame.height))};
}

}  // namespace platform
