// The main window's toolbar through a recording host: a released button's command waits
// for the event loop, a grey button posts nothing, and a refresh follows the predicate.

#include "shell/desk_toolbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fakes.h"
#include "platform/fake/recording_painter.h"

namespace {

using platform::MouseEvent;
using platform::MouseKind;

struct ToolbarRig {
  platform::fake::RecordingHost host;
  std::vector<int> ran;
  int repaints = 0;
  shell::DeskToolbar toolbar{host, [this](int command) { ran.push_back(command); }, [this] { ++repaints; }};

  void Click(const dialogs::Toolbar::Tool& tool) {
    const int x = tool.rect.left + 5, y = tool.rect.top + 5;
    toolbar.OnMouse(MouseEvent{MouseKind::Down, x, y, false, false, false});
    toolbar.OnMouse(MouseEvent{MouseKind::Up, x, y, false, false, false});
  }
};

TEST(DeskToolbar, AReleasedButtonPostsItsCommand) {
  ToolbarRig rig;
  const auto& moon = rig.toolbar.Buttons().Tools()[2];
  rig.Click(moon);
  EXPECT_TRUE(rig.ran.empty()) << "not inside the mouse handling";
  EXPECT_EQ(rig.repaints, 2) << "pressed, then raised again";
  rig.host.RunPosted();
  EXPECT_EQ(rig.ran, std::vector<int>{moon.command});
}

TEST(DeskToolbar, RefreshGreysByThePredicateAndAGreyButtonPostsNothing) {
  ToolbarRig rig;
  const auto& moon = rig.toolbar.Buttons().Tools()[2];
  rig.toolbar.Refresh([&](int command) { return command != moon.command; });
  EXPECT_EQ(rig.repaints, 1);
  EXPECT_FALSE(rig.toolbar.Buttons().IsEnabled(moon.command));
  for (const auto& tool : rig.toolbar.Buttons().Tools()) {
    if (!tool.separator && tool.command != moon.command) {
      EXPECT_TRUE(tool.enabled) << tool.command;
    }
  }
  rig.Click(moon);
  EXPECT_TRUE(rig.host.posted.empty());
  rig.toolbar.Refresh([](int) { return true; });
  EXPECT_TRUE(rig.toolbar.Buttons().IsEnabled(moon.command));
}

TEST(DeskToolbar, TheButtonsStandOnTheirGreyStrip) {
  ToolbarRig rig;
  platform::fake::RecordingPainter painter;
  rig.toolbar.Paint(painter);
  const dialogs::Toolbar& buttons = rig.toolbar.Buttons();
  ASSERT_GE(painter.calls.size(), 3u);
  EXPECT_EQ(painter.calls[0], "no pen");
  EXPECT_EQ(painter.calls[1], "brush 192,192,192");
  EXPECT_EQ(painter.calls[2], "rectangle 0,0," + std::to_string(buttons.Width() + 2) + "," +
                                  std::to_string(buttons.Height()));
}

}  // namespace
