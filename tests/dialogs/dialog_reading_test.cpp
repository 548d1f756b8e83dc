// How a dialog's template is read: the reading order Tab follows and the names of its
// fields, on Position on Earth and on small templates that show each rule.

#include "platform/dialog_reading.h"

#include <gtest/gtest.h>

#include <map>

#include "dialogs/position_dialog.h"

namespace {

using platform::ControlKind;
using platform::DialogTemplate;
namespace P = dialogs::position_ids;

std::vector<std::string> OrderedTexts(const DialogTemplate& t) {
  std::vector<std::string> texts;
  for (const size_t i : platform::ReadingOrder(t)) texts.push_back(t.controls[i].text);
  return texts;
}

TEST(ReadingOrder, RowsThenColumnsWithGroupBoxesTogether) {
  // Two columns: the left one a group box of radio buttons, the right one rows of a
  // label and its field; created right column first, as a template may be.
  DialogTemplate t{"T", "T", 300, 200, {}};
  t.controls.push_back({1, ControlKind::Static, "Name:", {120, 10, 170, 30}});
  t.controls.push_back({2, ControlKind::Edit, "name", {175, 10, 290, 30}});
  t.controls.push_back({3, ControlKind::Edit, "zone", {175, 40, 290, 60}});
  t.controls.push_back({4, ControlKind::Static, "Zone:", {120, 40, 170, 60}});
  t.controls.push_back({0, ControlKind::GroupBox, "Country", {10, 5, 110, 150}});
  t.controls.push_back({5, ControlKind::Radio, "B", {20, 50, 100, 70}});
  t.controls.push_back({6, ControlKind::Radio, "A", {20, 25, 100, 45}});
  t.controls.push_back({7, ControlKind::DefaultButton, "Cancel", {200, 165, 280, 190}});
  t.controls.push_back({8, ControlKind::DefaultButton, "OK", {110, 165, 190, 190}});
  const std::vector<std::string> expected = {"Country", "A", "B", "Name:", "name", "Zone:", "zone", "OK", "Cancel"};
  EXPECT_EQ(OrderedTexts(t), expected);
}

TEST(ReadingOrder, PositionOnEarth) {
  const DialogTemplate& t = dialogs::EarthPositionTemplate();
  const std::vector<size_t> order = platform::ReadingOrder(t);
  ASSERT_EQ(order.size(), t.controls.size()) << "every control once";
  std::vector<int> ids;
  for (const size_t i : order)
    if (t.controls[i].id != 0 && t.controls[i].kind != ControlKind::Static) ids.push_back(t.controls[i].id);
  // The region buttons first, in their column, then the right column row by row.
  std::vector<int> expected;
  for (const platform::ControlSpec& c : t.controls)
    if (c.kind == ControlKind::Radio && c.group == t.controls[1].group) expected.push_back(c.id);
  for (const int id : {P::kCityList, P::kName, P::kLatDegrees, P::kLatMinutes, P::kNorth,
                       P::kSouth, P::kLonDegrees, P::kLonMinutes, P::kWest, P::kEast,
                       P::kZone, P::kEdit, P::kUse, P::kOk, P::kCancel, P::kHelp})
    expected.push_back(id);
  EXPECT_EQ(ids, expected);
}

TEST(FieldName, EveryFieldOfPositionOnEarthHasOne) {
  const DialogTemplate& t = dialogs::EarthPositionTemplate();
  std::map<int, std::string> names;
  for (size_t i = 0; i < t.controls.size(); ++i)
    if (const std::string name = platform::FieldName(t, i); !name.empty()) names[t.controls[i].id] = name;
  const std::map<int, std::string> expected = {
      {P::kCityList, "Choose your continent and then your city from the listbox."},           {P::kName, "City"},
      {P::kLatDegrees, "Latitude degrees"}, {P::kLatMinutes, "Latitude minutes"},
      {P::kLonDegrees, "Longitude degrees"}, {P::kLonMinutes, "Longitude minutes"},
      {P::kZone, "Time Zone"},
  };
  EXPECT_EQ(names, expected);
}

TEST(FieldName, LabelLeftThenAboveThenTheGroupBox) {
  DialogTemplate t{"T", "T", 300, 200, {}};
  t.controls.push_back({0, ControlKind::Static, "&Hour:", {10, 10, 50, 30}});
  t.controls.push_back({1, ControlKind::Edit, "", {55, 10, 100, 30}});
  t.controls.push_back({0, ControlKind::Static, "Year", {120, 10, 200, 28}});
  t.controls.push_back({2, ControlKind::Edit, "", {120, 30, 200, 50}});
  t.controls.push_back({0, ControlKind::GroupBox, "Height", {10, 60, 200, 120}});
  t.controls.push_back({3, ControlKind::Edit, "", {20, 80, 100, 100}});
  t.controls.push_back({4, ControlKind::Button, "Go", {120, 80, 180, 100}});
  EXPECT_EQ(platform::FieldName(t, 1), "Hour") << "the label on its left, without '&' and ':'";
  EXPECT_EQ(platform::FieldName(t, 3), "Year") << "the label above";
  EXPECT_EQ(platform::FieldName(t, 5), "Height") << "the group box";
  EXPECT_EQ(platform::FieldName(t, 6), "") << "a button is no field";
}

}  // namespace
