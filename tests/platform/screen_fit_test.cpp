// Windows kept on the screen's free area: moved in by the least distance, and no larger
// than the area (their contents scroll).

#include "platform/screen_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

std::string Text(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST(MoveOntoScreen, LeastMoveInside) {
  const Rect area{0, 27, 512, 384};  // a 2x screen of 1024 x 768 under a top panel
  const struct {
    const char* note;
    Rect window, placed;
  } rows[] = {
      {"inside stays", {10, 40, 297, 287}, {10, 40, 297, 287}},
      {"past the left edge (x = -17 arranged beside the events window)", {-17, 60, 270, 307}, {0, 60, 287, 307}},
      {"past the right edge", {274, 40, 534, 435}, {252, 27, 512, 422}},
      {"under the top panel", {100, 0, 200, 100}, {100, 27, 200, 127}},
      {"larger than the area: its top left shows", {-40, -40, 660, 472}, {0, 27, 700, 539}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(Text(platform::MoveOntoScreen(row.window, area)), Text(row.placed));
  }
}

TEST(FitOnScreen, LargerThanTheAreaShrinksToIt) {
  const Rect area{0, 0, 512, 384};
  EXPECT_EQ(platform::FitOnScreen({286, 242}, area, {0, 0}), (platform::Size{286, 242})) << "the main window fits";
  EXPECT_EQ(platform::FitOnScreen({660, 512}, area, {0, 0}), (platform::Size{512, 384})) << "Astronomical Data at 2x";
  EXPECT_EQ(platform::FitOnScreen({260, 395}, area, {2, 30}), (platform::Size{260, 354}))
      << "the events window under its caption";
}

}  // namespace
