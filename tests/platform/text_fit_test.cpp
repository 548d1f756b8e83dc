// Room for longer texts in a dialog of fixed places: free room first, then a new column
// or row that moves what lies beyond it, and nothing changed where every text fits.

#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Rect;
using platform::Size;
using platform::TextFitControl;
using platform::TextRoom;

// A text of 6-pixel characters and 16-pixel lines, wrapped at spaces as a label wraps it.
Size LayoutOf(const std::string& text, int width) {
  std::istringstream words(text);
  std::string word;
  int lines = 0, line = 0, widest = 0;
  while (words >> word) {
    const int w = 6 * static_cast<int>(word.size());
    if (lines > 0 && line + 6 + w <= width) {
      line += 6 + w;
    } else {
      ++lines;
      line = w;
    }
    widest = std::max(widest, line);
  }
  return {widest, 16 * lines};
}

TextFitControl Fixed(Rect r) { return {r, TextRoom::None, 0, nullptr}; }
TextFitControl Line(Rect r, int needed) { return {r, TextRoom::Line, needed, nullptr}; }
TextFitControl Wrapped(Rect r, std::string text) {
  return {r, TextRoom::Wrapped, 0, [text](int width) { return LayoutOf(text, width); }};
}

std::string Text(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

const std::string kFourWords = "aaaa bbbb cccc dddd";            // 114 wide on one line
const std::string kSixWords = "aaaa bbbb cccc dddd eeee ffff";  // three lines at 60

struct Row {
  const char* note;
  std::vector<TextFitControl> controls;
  std::vector<Rect> placed;
  Size dialog;
};

TEST(FitTexts, RoomFromFreeSpaceOrANewColumnOrRow) {
  const Row rows[] = {
      {"every text fits: nothing changes",
       {Line({10, 10, 90, 30}, 80), Wrapped({10, 40, 190, 72}, "aaaa bbbb"), Fixed({100, 10, 190, 30})},
       {{10, 10, 90, 30}, {10, 40, 190, 72}, {100, 10, 190, 30}},
       {300, 200}},
      {"free room on its row: only the control grows",
       {Line({10, 10, 60, 30}, 100), Fixed({150, 10, 250, 30})},
       {{10, 10, 110, 30}, {150, 10, 250, 30}},
       {300, 200}},
      {"no room: a column opens at its edge, its neighbour and what lies right of it on other rows move over",
       {Line({10, 10, 60, 30}, 120), Fixed({70, 10, 150, 30}), Fixed({100, 40, 200, 60}), Fixed({10, 40, 50, 60})},
       {{10, 10, 130, 30}, {134, 10, 214, 30}, {164, 40, 264, 60}, {10, 40, 50, 60}},
       {364, 200}},
      {"the column opens where it cuts no control of another row",
       {Line({10, 10, 60, 30}, 120), Fixed({100, 10, 200, 30}), Fixed({40, 40, 80, 60})},
       {{10, 10, 130, 30}, {134, 10, 234, 30}, {40, 40, 80, 60}},
       {334, 200}},
      {"every line cuts a wide control: it grows with the column",
       {Line({10, 10, 60, 30}, 120), Fixed({70, 10, 170, 30}), Fixed({20, 40, 250, 60})},
       {{10, 10, 130, 30}, {134, 10, 234, 30}, {20, 40, 314, 60}},
       {364, 200}},
      {"inside a frame: the frame grows and the frame beside it moves over",
       {Fixed({10, 10, 110, 100}), Line({20, 30, 100, 50}, 150), Fixed({120, 10, 220, 100}), Fixed({10, 110, 60, 130})},
       {{10, 10, 174, 100}, {20, 30, 170, 50}, {184, 10, 284, 100}, {10, 110, 60, 130}},
       {364, 200}},
      {"a group box's own title: the box beside it on the row moves over",
       {Line({10, 10, 110, 100}, 200), Fixed({20, 30, 100, 50}), Fixed({120, 10, 220, 100})},
       {{10, 10, 210, 100}, {20, 30, 100, 50}, {214, 10, 314, 100}},
       {394, 200}},
      {"a one-line place: the text stays on one line, in free room",
       {Wrapped({10, 10, 70, 30}, kFourWords)},
       {{10, 10, 124, 30}},
       {300, 200}},
      {"a one-line place without free room: a column opens rather than a second line",
       {Wrapped({10, 10, 70, 30}, kFourWords), Fixed({74, 10, 150, 30}), Fixed({10, 80, 100, 100})},
       {{10, 10, 124, 30}, {128, 10, 204, 30}, {10, 80, 154, 100}},
       {354, 200}},
      {"a place of two lines: the narrowest width of its free room that keeps its height",
       {Wrapped({10, 10, 70, 42}, kSixWords)},
       {{10, 10, 94, 42}},
       {300, 200}},
      {"a place of two lines without room beside it: the text grows into free room below",
       {Wrapped({10, 10, 70, 42}, kSixWords), Fixed({74, 10, 150, 42}), Fixed({10, 80, 100, 100})},
       {{10, 10, 70, 58}, {74, 10, 150, 42}, {10, 80, 100, 100}},
       {300, 200}},
      {"no room below either: a row opens and what lies below moves down",
       {Wrapped({10, 10, 70, 42}, kSixWords), Fixed({74, 10, 150, 42}), Fixed({10, 42, 100, 62}),
        Fixed({120, 50, 200, 70})},
       {{10, 10, 70, 58}, {74, 10, 150, 42}, {10, 58, 100, 78}, {120, 66, 200, 86}},
       {300, 216}},
      {"a neighbour below that overlaps it in the template moves down to where its text ends",
       {Wrapped({10, 10, 70, 42}, kSixWords), Fixed({74, 10, 150, 42}), Fixed({10, 36, 100, 56})},
       {{10, 10, 70, 58}, {74, 10, 150, 64}, {10, 58, 100, 78}},
       {300, 222}},
      {"a control centred alone on its row stays in the middle; one beside others stays put",
       {Wrapped({10, 10, 290, 30}, std::string(50, 'a')), Fixed({100, 40, 200, 60}), Fixed({100, 70, 200, 90}),
        Fixed({10, 70, 50, 90})},
       {{10, 10, 310, 30}, {109, 40, 209, 60}, {100, 70, 200, 90}, {10, 70, 50, 90}},
       {318, 200}},
      {"a frame's title is not held back by the controls inside the frame",
       {Line({10, 10, 100, 80}, 150), Fixed({20, 30, 60, 50}), Fixed({60, 30, 90, 50})},
       {{10, 10, 160, 80}, {20, 30, 60, 50}, {60, 30, 90, 50}},
       {300, 200}},
      {"a word longer than its room: a column opens for it",
       {Wrapped({10, 10, 40, 42}, "aaaaaaaaaa bb"), Fixed({50, 10, 100, 42})},
       {{10, 10, 70, 42}, {74, 10, 124, 42}},
       {324, 200}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const platform::TextFitLayout fitted = platform::FitTexts(row.controls, {300, 200});
    ASSERT_EQ(fitted.places.size(), row.placed.size());
    for (size_t i = 0; i < row.placed.size(); ++i) {
      EXPECT_EQ(Text(fitted.places[i]), Text(row.placed[i])) << "control " << i;
      EXPECT_TRUE(platform::TextFits(row.controls[i], fitted.places[i])) << "control " << i;
    }
    EXPECT_EQ(fitted.dialog, row.dialog);
  }
}

// Many long texts in one dialog of columns and rows: each ends up fitting, however the
// columns and rows opened for one moved the others, and no two controls of the template
// that lay apart come to overlap.
TEST(FitTexts, EveryTextFitsAndNothingOverlaps) {
  std::vector<TextFitControl> controls;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column) {
      // Places of one line and of two, so that texts both widen and wrap taller.
      const int height = (row + column) % 3 == 1 ? 34 : 20;
      const Rect place{10 + 100 * column, 10 + 40 * row, 90 + 100 * column, 10 + 40 * row + height};
      if ((row + column) % 2 == 0) controls.push_back(Line(place, 60 + 37 * (row + 1) * (column + 1) % 150));
      else controls.push_back(Wrapped(place, std::string(3 + 4 * row + column, 'x') + " " + kSixWords));
    }
  const platform::TextFitLayout fitted = platform::FitTexts(controls, {310, 170});
  EXPECT_GT(fitted.dialog.width, 310);
  EXPECT_GT(fitted.dialog.height, 170);
  for (size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i));
    const Rect& r = fitted.places[i];
    EXPECT_TRUE(platform::TextFits(controls[i], r)) << Text(r);
    EXPECT_LE(r.right, fitted.dialog.width);
    EXPECT_LE(r.bottom, fitted.dialog.height);
    for (size_t j = 0; j < i; ++j) {
      const Rect& o = fitted.places[j];
      EXPECT_FALSE(r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom)
          << Text(r) << " overlaps " << Text(o);
    }
  }
}

}  // namespace
