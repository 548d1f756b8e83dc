// The toolbar: its resource, its layout, pressing and greying buttons, its drawing.

#include "dialogs/toolbar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake/recording_painter.h"

namespace {

using dialogs::Toolbar;

Toolbar ProgramToolbar() { return Toolbar(*dialogs::ParseToolBarData(dialogs::ToolBarData1())); }

TEST(Toolbar, ResourceAndLayout) {
  const auto entries = dialogs::ParseToolBarData(dialogs::ToolBarData1());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 13u);
  const int bitmaps[] = {500, 0, 501, 502, 503, 505, 504, 0, 506, 508, 509, 507, 510};
  const int commands[] = {198, 8, 202, 203, 204, 300, 205, 8, 301, 303, 206, 302, 307};
  for (size_t i = 0; i < 13; ++i) {
    EXPECT_EQ((*entries)[i].bitmap, bitmaps[i]) << i;
    EXPECT_EQ((*entries)[i].commandOrWidth, commands[i]) << i;
  }
  const Toolbar toolbar = ProgramToolbar();
  EXPECT_EQ(toolbar.Height(), 32) << "24-pixel buttons plus 8";
  EXPECT_EQ(toolbar.Tools()[0].rect.left, 2);
  EXPECT_EQ(toolbar.Tools()[2].rect.left, 2 + 24 + 8) << "after the first button and a separator";
  EXPECT_EQ(toolbar.Width(), 13) << "the width comes from the layout";
  const Toolbar empty(std::vector<dialogs::ToolBarEntry>{});
  EXPECT_EQ(empty.Width(), 13);
  EXPECT_EQ(empty.Height(), 13);
  const uint8_t truncated[] = {2, 0, 244, 1, 198, 0};  // says two entries, holds one
  EXPECT_FALSE(dialogs::ParseToolBarData(truncated));
}

TEST(Toolbar, ItsBottomBorderIsTheDateBandsTopLine) {
  // Placed at (-1, -1), 32 pixels high with its border: the border's bottom row is 30,
  // where the date band (-1, 30, 286, 50) draws its black top line.
  const Toolbar t = ProgramToolbar();
  EXPECT_EQ(t.Height(), 32);
  EXPECT_EQ(-1 + t.Height() - 1, 30);
  EXPECT_EQ(t.InsideHeight(), 30);
}

TEST(Toolbar, PressMoveReleasePostsOnce) {
  Toolbar toolbar = ProgramToolbar();
  const auto& help = toolbar.Tools()[0];  // command 198 at 2..26
  toolbar.MouseDown(10, 10);
  EXPECT_TRUE(toolbar.Tools()[0].pressed);
  toolbar.MouseMove(100, 10);
  EXPECT_FALSE(toolbar.Tools()[0].pressed) << "off the button: raised again";
  EXPECT_EQ(toolbar.MouseUp(100, 10), std::nullopt) << "released off the button: nothing";
  toolbar.MouseDown(10, 10);
  toolbar.MouseMove(100, 10);
  toolbar.MouseMove(12, 12);
  EXPECT_EQ(toolbar.MouseUp(12, 12), 198) << "moved back on: posted";
  EXPECT_EQ(toolbar.MouseUp(12, 12), std::nullopt) << "and only once";
  EXPECT_FALSE(toolbar.Capturing());
  EXPECT_EQ(help.command, 198);
}

TEST(Toolbar, GreyedButtonNeverPresses) {
  Toolbar toolbar = ProgramToolbar();
  toolbar.SetEnabled(202, false);
  const auto& moon = toolbar.Tools()[2];
  toolbar.MouseDown(moon.rect.left + 5, 10);
  EXPECT_FALSE(moon.pressed);
  EXPECT_EQ(toolbar.MouseUp(moon.rect.left + 5, 10), std::nullopt);
  platform::fake::RecordingPainter painter;
  toolbar.Paint(painter);
  EXPECT_NE(std::find(painter.calls.begin(), painter.calls.end(), "bitmap toolbar_501 36,4 dimmed"), painter.calls.end());
  EXPECT_NE(std::find(painter.calls.begin(), painter.calls.end(), "bitmap toolbar_500 4,4"), painter.calls.end());
}

TEST(Toolbar, ButtonDrawing) {
  Toolbar toolbar(std::vector<dialogs::ToolBarEntry>{{500, 198}});
  platform::fake::RecordingPainter raised;
  toolbar.Paint(raised);
  const std::vector<std::string> expected = {
      "pen 255,255,255", "move 0,0",        "line 14,0",        "pen 0,0,0",         "brush 192,192,192",
      "rectangle 2,2,27,27", "pen 255,255,255", "move 3,25",   "line 3,3",          "line 25,3",
      "pen 128,128,128", "line 25,25",      "line 3,25",        "bitmap toolbar_500 4,4",
  };
  EXPECT_EQ(raised.calls, expected);
  toolbar.MouseDown(5, 5);
  platform::fake::RecordingPainter pressed;
  toolbar.Paint(pressed);
  EXPECT_EQ(pressed.calls.back(), "bitmap toolbar_500 5,5") << "the picture moves one pixel";
}

TEST(Toolbar, WiderParentExposesOnlyTheNewStrip) {
  Toolbar toolbar = ProgramToolbar();
  std::optional<platform::Rect> exposed;
  const platform::Rect rest = toolbar.Layout({0, 0, 399, 299}, &exposed);
  EXPECT_EQ(rest.top, 32);
  ASSERT_TRUE(exposed);
  EXPECT_EQ(exposed->left, 13);
  EXPECT_EQ(exposed->right, 400);
  toolbar.Layout({0, 0, 399, 299}, &exposed);
  EXPECT_FALSE(exposed) << "the same width: nothing to repaint";
}

}  // namespace
