// The Astronomical Data dialog: which control shows each slot, in the printed order, and
// the template's layout.

#include "dialogs/astro_data_dialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using almanac::Snapshot;

TEST(AstroDataOrder, PrintedOrderAndControls) {
  // Printed lines 1..18 (the dialog's top-to-bottom order) and the slot each one shows.
  const std::array<int, 18> printed = {0, 1, 2, 3, 4, 8, 9, 7, 5, 6, 17, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_EQ(almanac::SnapshotPrintedOrder(), printed);
  const std::array<int, 18> ids = {8000, 8001, 8002, 8017, 8003, 8007, 8008, 8006, 8004,
                                   8005, 8010, 8011, 8012, 8013, 8014, 8015, 8016, 8009};
  EXPECT_EQ(dialogs::SnapshotControlIds(), ids);
  // Printed line k is the control at dialog position k: 8000, 8001, 8002, 8017, then the
  // Sun group's 8003..8009 and the Moon group's 8010..8016.
  const std::array<int, 18> byPosition = {8000, 8001, 8002, 8017, 8003, 8004, 8005, 8006, 8007,
                                          8008, 8009, 8010, 8011, 8012, 8013, 8014, 8015, 8016};
  for (int k = 0; k < 18; ++k) EXPECT_EQ(ids[printed[k]], byPosition[k]) << "printed line " << k + 1;
  Snapshot snapshot;
  for (int slot = 0; slot < 18; ++slot) snapshot[slot] = "slot " + std::to_string(slot);
  const auto lines = almanac::PrintedLines(snapshot);
  EXPECT_EQ(lines[5], "slot 8");
  EXPECT_EQ(lines[10], "slot 17");
  EXPECT_EQ(lines[17], "slot 16");
}

TEST(AstroDataTemplate, LayoutOfAstroDetails) {
  const platform::DialogTemplate& t = dialogs::AstroDetailsTemplate();
  EXPECT_EQ(t.name, "ASTRO_DETAILS");
  EXPECT_EQ(t.caption, "Astronomical Data");
  EXPECT_GE(t.width, 600);
  const auto find = [&](int id) -> const platform::ControlSpec* {
    for (const auto& c : t.controls)
      if (c.id == id) return &c;
    return nullptr;
  };
  const auto inside = [](const platform::Rect& inner, const platform::Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
  };
  const platform::ControlSpec* sun = find(101);
  const platform::ControlSpec* moon = find(102);
  ASSERT_TRUE(sun && moon);
  EXPECT_EQ(sun->kind, platform::ControlKind::GroupBox);
  EXPECT_EQ(sun->text, "Sun");
  EXPECT_EQ(moon->text, "Moon");
  const platform::ControlSpec* sunPicture = find(444);
  const platform::ControlSpec* moonPicture = find(555);
  ASSERT_TRUE(sunPicture && moonPicture);
  EXPECT_EQ(sunPicture->kind, platform::ControlKind::Picture);
  EXPECT_EQ(sunPicture->text, "sun_1444");
  EXPECT_EQ(moonPicture->text, "moon_1555");
  EXPECT_TRUE(inside(sunPicture->place, sun->place));
  EXPECT_TRUE(inside(moonPicture->place, moon->place));
  for (const auto& [id, label, kind] : {std::tuple{998, "Help", platform::ControlKind::Button},
                                        std::tuple{2, "Cancel", platform::ControlKind::Button},
                                        std::tuple{1, "OK", platform::ControlKind::DefaultButton},
                                        std::tuple{12, "Print", platform::ControlKind::Button}}) {
    const platform::ControlSpec* b = find(id);
    ASSERT_TRUE(b) << label;
    EXPECT_EQ(b->text, label);
    EXPECT_EQ(b->kind, kind);
    EXPECT_LE(b->place.bottom, t.height);
  }
  // The statics are created in slot order, centred, wide enough for 80 characters at
  // 7 px, one line high, at their place in the dialog's top-to-bottom order.
  std::vector<const platform::ControlSpec*> statics;
  for (const auto& c : t.controls)
    if (c.kind == platform::ControlKind::Static && c.id >= 8000 && c.id <= 8017) statics.push_back(&c);
  ASSERT_EQ(statics.size(), 18u);
  int previousBottom = 0;
  for (int k = 0; k < 18; ++k) {
    EXPECT_EQ(statics[k]->id, dialogs::SnapshotControlIds()[k]) << "slot " << k;
    const platform::ControlSpec* line = find(dialogs::SnapshotControlIds()[almanac::SnapshotPrintedOrder()[k]]);
    EXPECT_TRUE(line->centred);
    EXPECT_GE(line->place.right - line->place.left, 80 * 7) << line->id;
    EXPECT_LE(line->place.right, t.width);
    EXPECT_GE(line->place.top, previousBottom) << line->id << " below the line before it";
    previousBottom = line->place.bottom;
    if (line->id >= 8003 && line->id <= 8009) {
      EXPECT_TRUE(inside(line->place, sun->place)) << line->id;
      EXPECT_GE(line->place.left, sunPicture->place.right) << "beside the picture";
    }
    if (line->id >= 8010 && line->id <= 8016) {
      EXPECT_TRUE(inside(line->place, moon->place)) << line->id;
      EXPECT_GE(line->place.left, moonPicture->place.right);
    }
    if (line->id <= 8002 || line->id == 8017) {
      EXPECT_LE(line->place.bottom, sun->place.top);
    }
  }
  std::set<int> ids;
  for (const auto& c : t.controls)
    if (c.id != 0) {
      EXPECT_TRUE(ids.insert(c.id).second) << "id " << c.id << " twice";
    }
}

}  // namespace
