// The Moon Data dialog: the template, the lines shown in it and the picture's calls.

#include "dialogs/moon_data_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fake/recording_painter.h"
#include "platform/fake/scripted_dialog.h"

namespace {

TEST(MoonDataTemplate, PictureCentredBetweenTheLines) {
  namespace ids = dialogs::moon_data_ids;
  const platform::DialogTemplate& t = dialogs::MoonDataTemplate();
  EXPECT_EQ(t.name, "BORDLGDIALOG");
  EXPECT_EQ(t.caption, "Moon Data");
  const platform::ControlSpec* picture = nullptr;
  for (const platform::ControlSpec& c : t.controls)
    if (c.id == ids::kPicture) picture = &c;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->kind, platform::ControlKind::Canvas);
  EXPECT_EQ(picture->place.right - picture->place.left, 104);
  EXPECT_EQ(picture->place.bottom - picture->place.top, 104);
  EXPECT_EQ(picture->place.top, 89);
  EXPECT_LE(std::abs(picture->place.left + picture->place.right - t.width), 1) << "centred across the dialog";
  // Lines in screen order, above and below the picture, all centred inside the dialog.
  const int order[] = {ids::kDateTime, ids::kCity, ids::kPlace, ids::kRiseSet,
                       ids::kAzimuth, ids::kFraction, ids::kLimb, ids::kNextPhase};
  int previousBottom = 0;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(order[i]);
    const platform::ControlSpec* line = nullptr;
    for (const platform::ControlSpec& c : t.controls)
      if (c.id == order[i]) line = &c;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, platform::ControlKind::Static);
    EXPECT_TRUE(line->centred);
    EXPECT_GE(line->place.top, previousBottom);
    EXPECT_GE(line->place.left, 0);
    EXPECT_LE(line->place.right, t.width);
    EXPECT_GE(line->place.right - line->place.left, 360) << "room for the next-phase line";
    if (i == 3) {
      EXPECT_LE(line->place.bottom, picture->place.top);
    }
    if (i == 4) {
      EXPECT_GE(line->place.top, picture->place.bottom);
    }
    previousBottom = line->place.bottom;
  }
  bool ok = false;
  for (const platform::ControlSpec& c : t.controls)
    ok = ok || (c.id == ids::kOk && c.kind == platform::ControlKind::DefaultButton && c.place.top >= previousBottom &&
                c.place.bottom <= t.height);
  EXPECT_TRUE(ok) << "OK, the default button, below the lines";
}

// The picture's drawing calls, worked by hand: a 30 % crescent, c = 20, not turned.
TEST(MoonPicture, ShownInTheDialogWithTheTerminatorSteps) {
  namespace ids = dialogs::moon_data_ids;
  almanac::MoonData data;
  data.dateTime = "date";
  data.nextPhase = "next";
  data.percentNow = 30;
  data.percentLater = 31;
  data.drawingAngle = 0;
  platform::fake::ScriptedDialog view;
  dialogs::ShowMoonData(view, data);
  EXPECT_EQ(view.Text(ids::kDateTime), "date");
  EXPECT_EQ(view.Text(ids::kNextPhase), "next");
  ASSERT_TRUE(view.drawings.count(ids::kPicture));
  platform::fake::RecordingPainter painter;
  view.drawings[ids::kPicture](painter);
  const std::vector<std::string> expected = {
      "no pen", "brush 192,192,192", "rectangle 0,0,105,105",  // the light-grey square
      "pen 0,0,0", "brush 255,255,255", "ellipse 2,2,103,103",  // a crescent's disc is white
      // (-20 sin phi, 50 cos phi) about (52, 52) for phi = 0, 19.6, ... 176.7 degrees
      "move 52,102", "line 45,99", "line 39,91", "line 35,78", "line 32,62", "line 32,45", "line 34,29",
      "line 38,15", "line 44,6", "line 51,2",
      "line 44,6",  // back over the last step, so that its end is drawn
      "brush 128,128,128", "flood 67,52 0,0,0",  // the dark side: half way from the curve to the limb
  };
  EXPECT_EQ(painter.calls, expected);
}

TEST(MoonPicture, TurnAndPlainDiscs) {
  platform::fake::RecordingPainter turned;
  dialogs::PaintMoon(turned, 30, 90);
  ASSERT_GT(turned.calls.size(), 6u);
  EXPECT_EQ(turned.calls[6], "move 102,52") << "A = -D: the curve's foot turns from the bottom to the right";
  platform::fake::RecordingPainter full;
  dialogs::PaintMoon(full, 99.7, 90);
  EXPECT_EQ(full.calls.back(), "ellipse 2,2,103,103") << "no terminator";
  EXPECT_EQ(full.calls[full.calls.size() - 2], "brush 255,255,255");
  platform::fake::RecordingPainter icon;
  dialogs::PaintMoon(icon, 0, 0, dialogs::kMoonIconDisc);
  const std::vector<std::string> expected = {"no pen", "brush 0,0,0", "rectangle 0,0,36,36",
                                             "pen 0,0,0", "brush 128,128,128", "ellipse 3,3,34,34"};
  EXPECT_EQ(icon.calls, expected) << "the icon's black square and disc";
}

}  // namespace
