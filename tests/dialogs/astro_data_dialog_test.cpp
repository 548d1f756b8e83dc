// The Astronomical Data dialog: which control shows each slot, in the printed order, and
// the template's layout.

#include "dialogs/astro_data_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using almanac::Snapshot;

TEST(AstroDataOrder, PrintedLinesFollowTheDialogTopToBottom) {
  // Each slot is printed once and shown by one control of 8000-8017.
  const auto printed = almanac::SnapshotPrintedOrder();
  const auto ids = dialogs::SnapshotControlIds();
  EXPECT_EQ(std::set<int>(printed.begin(), printed.end()).size(), 18u);
  EXPECT_EQ(*std::min_element(printed.begin(), printed.end()), 0);
  EXPECT_EQ(*std::max_element(printed.begin(), printed.end()), 17);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 18u);
  EXPECT_EQ(*std::min_element(ids.begin(), ids.end()), 8000);
  EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), 8017);
  // The template's order: the lines above the groups, then the Sun group's, then the
  // Moon group's, each from the top down. Printed line k must be the k-th control so read.
  const platform::DialogTemplate& t = dialogs::AstroDetailsTemplate();
  const platform::Rect* sun = nullptr;
  const platform::Rect* moon = nullptr;
  for (const auto& c : t.controls) {
    if (c.id == 101) sun = &c.place;
    if (c.id == 102) moon = &c.place;
  }
  ASSERT_TRUE(sun && moon);
  const auto inside = [](const platform::Rect& r, const platform::Rect& g) {
    return r.left >= g.left && r.right <= g.right && r.top >= g.top && r.bottom <= g.bottom;
  };
  std::vector<std::tuple<int, int, int, int>> placed;  // group, top, left, id
  for (const auto& c : t.controls)
    if (c.id >= 8000 && c.id <= 8017)
      placed.emplace_back(inside(c.place, *sun) ? 1 : inside(c.place, *moon) ? 2 : 0, c.place.top, c.place.left, c.id);
  ASSERT_EQ(placed.size(), 18u);
  std::sort(placed.begin(), placed.end());
  for (int k = 0; k < 18; ++k) EXPECT_EQ(ids[printed[k]], std::get<3>(placed[k])) << "printed line " << k + 1;
  Snapshot snapshot;
  for (int slot = 0; slot < 18; ++slot) snapshot[slot] = "slot " + std::to_string(slot);
  const auto lines = almanac::PrintedLines(snapshot);
  for (int k = 0; k < 18; ++k) EXPECT_EQ(lines[k], "slot " + std::to_string(printed[k])) << "printed line " << k + 1;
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
