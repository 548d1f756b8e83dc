// The Position on Earth dialog's logic through a scripted view, and ApplyLocation.

#include "dialogs/position_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/scripted_dialog.h"
#include "resources/strings.h"
#include "shell/apply_location.h"

namespace {

using namespace dialogs::position_ids;
using platform::fake::ScriptedDialog;

class PositionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::path(::testing::TempDir()) / ("position_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_zon = (m_dir / "SORVANTA.ZON").string();
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  dialogs::PositionDialog Make() {
    return dialogs::PositionDialog(m_table, m_location, m_settings, m_view, m_zon, [this] {
      ++m_dstDialogs;
      m_settings.DstCountry = m_dstChoice;
    });
  }
  void FillCity(const std::string& name, const std::string& latD, const std::string& latM, const std::string& lonD,
                const std::string& lonM, const std::string& zone) {
    m_view.texts[kName] = name;
    m_view.texts[kLatDegrees] = latD;
    m_view.texts[kLatMinutes] = latM;
    m_view.texts[kLonDegrees] = lonD;
    m_view.texts[kLonMinutes] = lonM;
    m_view.texts[kZone] = zone;
  }

  std::filesystem::path m_dir;
  std::string m_zon;
  almanac::CityTable m_table{resources::String};
  almanac::Location m_location;
  calendar::Settings m_settings;
  ScriptedDialog m_view;
  int m_dstDialogs = 0;
  int16_t m_dstChoice = 6;
};

TEST(ZoneTextValid, Range) {
  struct Row {
    const char* text;
    bool valid;
  };
  const Row rows[] = {{"+13.0", true}, {"-11.5", true}, {"+00.0", true}, {"+05.5", true}, {"+13.5", false},
                      {"-12.0", false}, {"+14.0", false}, {"+5.5", false}, {"+05.3", false}, {"05.50", false},
                      {"+0a.0", false}, {"", false}};
  for (const Row& row : rows) EXPECT_EQ(almanac::ZoneTextValid(row.text), row.valid) << row.text;
}

TEST_F(PositionDialogTest, OpensOnTheCurrentTableCity) {
  auto dialog = Make();
  ASSERT_TRUE(dialog.SetUp());
  EXPECT_EQ(m_view.lists[kCityList].size(), 221u) << "GB and Eire";
  EXPECT_EQ(m_view.ListSelection(kCityList), 135);
  EXPECT_TRUE(m_view.IsChecked(721));
  EXPECT_FALSE(m_view.IsEnabled(kUse));
  EXPECT_FALSE(m_view.IsEnabled(kEdit));
  EXPECT_EQ(m_view.Text(kLatDegrees), "51");
  EXPECT_TRUE(m_view.IsChecked(kNorth));
  EXPECT_TRUE(m_view.IsChecked(kWest));
  EXPECT_EQ(m_location.LatitudeText, "[51\u00B030'N]");
}

TEST_F(PositionDialogTest, RegionAndListChoices) {
  auto dialog = Make();
  dialog.SetUp();
  m_view.ClickRadio(722, {721, 722, 723, 724, 725, 726, 727, 728, 729, 730});
  dialog.OnControl(722);  // Europe
  EXPECT_EQ(m_settings.CityRegion, 9);
  EXPECT_EQ(m_settings.CityIndex, 0) << "another region than at opening: its first city";
  EXPECT_EQ(m_view.lists[kCityList].front(), "Ajaccio, Corsica");
  EXPECT_EQ(m_settings.DstCountry, 6) << "the city's own rule code";
  m_view.selections[kCityList] = 108;
  dialog.OnControl(kCityList);
  EXPECT_EQ(m_settings.CityIndex, 108);
  EXPECT_EQ(m_location.LatitudeText, "[48\u00B050'N]") << "Paris";
  EXPECT_EQ(m_location.LongitudeText, "[002\u00B020'E]");
  dialog.OnControl(721);  // back to the region at opening: its city at opening
  EXPECT_EQ(m_settings.CityIndex, 135);
}

TEST_F(PositionDialogTest, ValidationRowByRow) {
  auto dialog = Make();
  dialog.SetUp();
  dialog.OnControl(kOther);
  EXPECT_EQ(m_settings.CityRegion, 10);
  EXPECT_TRUE(m_view.IsEnabled(kLatDegrees));
  EXPECT_EQ(m_view.Text(kLatDegrees), "") << "a new city starts empty";
  EXPECT_EQ(m_view.Text(kHint), "Enter city name and click Use");
  EXPECT_FALSE(m_view.IsEnabled(kOk));
  EXPECT_EQ(m_view.focused, kLatDegrees);
  struct Row {
    const char* note;
    const char* name;
    const char* latD;
    const char* latM;
    const char* lonD;
    const char* lonM;
    const char* zone;
    const char* message;
    int focus;
  };
  const Row rows[] = {
      {"no name", "", "51", "30", "0", "10", "+00.0", "You must give your city a name", kName},
      {"latitude 91", "X", "91", "30", "0", "10", "+00.0", "Latitude degrees must be between 0 and 90", kLatDegrees},
      {"empty latitude degrees, though it reads as 0", "X", "", "30", "0", "10", "+00.0",
       "Latitude degrees must be between 0 and 90", kLatDegrees},
      {"minutes 60", "X", "90", "60", "0", "10", "+00.0", "Latitude minutes must be between 0 and 59", kLatMinutes},
      {"longitude 360", "X", "51", "59", "360", "10", "+00.0", "Longitude degrees must be between 0 and 359",
       kLonDegrees},
      {"longitude minutes", "X", "51", "59", "359", "", "+00.0", "Longitude minutes must be between 0 and 59",
       kLonMinutes},
      {"zone +13.5", "X", "51", "59", "359", "59", "+13.5", "Invalid zone entered!", kZone},
      {"zone without its leading zero", "X", "51", "59", "359", "59", "+5.5", "Invalid zone entered!", kZone},
      // A 45-minute zone has no form in the city file: the message says so and what to enter.
      {"Nepal with a colon", "X", "27", "42", "85", "19", "+05:45", almanac::kQuarterHourZoneMessage, kZone},
      {"Chatham in decimals, cut to five characters", "X", "43", "57", "176", "33", "+12.7",
       almanac::kQuarterHourZoneMessage, kZone},
      {"a half hour typed with a colon is no quarter", "X", "9", "0", "139", "30", "-09:30", "Invalid zone entered!",
       kZone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    m_view.errors.clear();
    FillCity(row.name, row.latD, row.latM, row.lonD, row.lonM, row.zone);
    dialog.OnControl(kUse);
    ASSERT_EQ(m_view.errors.size(), 1u);
    EXPECT_EQ(m_view.errors[0], std::string("Input error: ") + row.message);
    EXPECT_EQ(m_view.focused, row.focus);
    EXPECT_EQ(m_view.result, 0) << "the dialog stays open";
  }
  EXPECT_FALSE(std::filesystem::exists(m_zon)) << "nothing stored yet";
}

TEST_F(PositionDialogTest, UseStoresTheCityWithTheChosenRules) {
  auto dialog = Make();
  dialog.SetUp();
  dialog.OnControl(kOther);
  FillCity("Home Town", "52", "7", "4", "18", "+01.0");
  // Neither N nor S checked: the latitude is stored as southern; E checked.
  m_view.checked[kNorth] = m_view.checked[kSouth] = false;
  m_view.ClickRadio(kEast, {kWest, kEast});
  dialog.OnControl(kUse);
  EXPECT_TRUE(m_view.errors.empty());
  EXPECT_EQ(m_view.result, 1);
  EXPECT_EQ(m_dstDialogs, 1) << "the daylight-saving dialog follows Use";
  EXPECT_EQ(m_settings.CityRegion, 10);
  EXPECT_EQ(m_settings.CityIndex, -1);
  EXPECT_TRUE(m_settings.UserCityStored);
  EXPECT_LT(m_location.Latitude, 0);
  EXPECT_LT(m_location.Longitude, 0) << "east is negative";
  EXPECT_EQ(m_location.TimeZoneHours, 1.0);
  std::ifstream in(m_zon, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Home Town\r\n52\r\n7\r\nSE\r\n4\r\n18\r\n6\r\n+01.0\r\n") << "line 7: the code chosen";
  // Opening again on the stored city shows it, with Use disabled and the list empty.
  m_view = ScriptedDialog();
  dialogs::PositionDialog again = Make();
  ASSERT_TRUE(again.SetUp());
  EXPECT_EQ(m_view.Text(kName), "Home Town");
  EXPECT_TRUE(m_view.IsChecked(kOther));
  EXPECT_FALSE(m_view.IsEnabled(kUse));
  EXPECT_TRUE(m_view.lists[kCityList].empty());
  EXPECT_TRUE(m_view.IsChecked(kSouth));
}

TEST_F(PositionDialogTest, StoredCityChosenThenEdited) {
  std::string error;
  ASSERT_TRUE(almanac::WriteUserCityFile(m_zon, {"Cabin", "60", "10", "NE", "24", "56", "6", "+02.0"}, &error));
  m_settings.UserCityStored = true;  // a city of the table is current, the own city is stored
  auto dialog = Make();
  dialog.SetUp();
  dialog.OnControl(kOther);
  EXPECT_EQ(m_view.Text(kName), "Cabin");
  EXPECT_EQ(m_view.Text(kLatDegrees), "60");
  EXPECT_TRUE(m_view.IsEnabled(kUse));
  EXPECT_TRUE(m_view.IsEnabled(kEdit));
  EXPECT_FALSE(m_view.IsEnabled(kOk));
  EXPECT_FALSE(m_view.IsEnabled(kCityList));
  EXPECT_EQ(m_settings.CityRegion, 2) << "the region keeps its value until Use";
  dialog.OnControl(kEdit);
  EXPECT_TRUE(m_view.IsEnabled(kLatDegrees));
  EXPECT_EQ(m_view.Text(kLatDegrees), "60") << "Edit keeps the texts";
  EXPECT_FALSE(m_view.IsEnabled(kEdit));
  EXPECT_EQ(m_view.Text(kHint), "Enter the city name and click Use");
}

TEST(DstCountryChoice, CodesOfTheButtons) {
  struct Row {
    int button;
    int code;
  };
  const Row rows[] = {{927, 0}, {944, 8}, {942, 5}, {917, 26}, {0, 8}};
  for (const Row& row : rows) {
    calendar::Settings s;
    s.DstCountry = 3;
    ScriptedDialog view;
    dialogs::DstCountryChoice choice(s, view);
    choice.SetUp();
    EXPECT_TRUE(view.IsChecked(936)) << "N. Ireland preselected";
    for (const auto& b : dialogs::DstCountryButtons()) view.checked[b.id] = b.id == row.button;
    choice.OnControl(1);
    EXPECT_EQ(s.DstCountry, row.code) << row.button;
    EXPECT_EQ(view.result, 1);
  }
  EXPECT_EQ(dialogs::DstCountryButtons().size(), 28u);
}

TEST_F(PositionDialogTest, MissingStoredCityFileIsFatal) {
  m_settings.CityRegion = 10;
  m_settings.CityIndex = -1;
  m_settings.UserCityStored = true;
  auto dialog = Make();
  EXPECT_FALSE(dialog.SetUp());
}

TEST_F(PositionDialogTest, CancelRestoresTheSnapshotButNotOnTheFirstRun) {
  almanac::ReadCityRecord(*m_table.Record(2, 135), m_location);
  const almanac::Location before = m_location;
  const bool taken = shell::ApplyLocation(m_settings, m_location, false, [&] {
    auto dialog = Make();
    dialog.SetUp();
    dialog.OnControl(722);  // Europe: Ajaccio
    dialog.OnControl(kCancel);
    return m_view.result;
  });
  EXPECT_FALSE(taken);
  EXPECT_EQ(m_settings.CityRegion, 2);
  EXPECT_EQ(m_settings.CityIndex, 135);
  EXPECT_EQ(m_settings.DstCountry, 0);
  EXPECT_EQ(m_location.LatitudeText, before.LatitudeText);
  EXPECT_EQ(m_location.Latitude, before.Latitude);
  // On the first run Cancel counts as OK.
  const bool first = shell::ApplyLocation(m_settings, m_location, true, [&] {
    auto dialog = Make();
    dialog.SetUp();
    dialog.OnControl(722);
    dialog.OnControl(kCancel);
    return 2;
  });
  EXPECT_TRUE(first);
  EXPECT_EQ(m_settings.CityRegion, 9);
  EXPECT_EQ(m_settings.RecentCities[0].region, 9) << "the first run's list starts with the new place";
  EXPECT_EQ(m_settings.RecentCities[1].index, 135);
}

TEST(RecentCities, UpdateCases) {
  calendar::Settings s;
  s.CityRegion = 9;
  s.CityIndex = 108;  // Paris, already listed
  const auto before = s.RecentCities;
  shell::UpdateRecentCities(s, false);
  EXPECT_EQ(s.RecentCities[1].index, before[1].index);
  s.CityRegion = 3;
  s.CityIndex = 7;
  shell::UpdateRecentCities(s, false);
  EXPECT_EQ(s.RecentCities[5].region, 3) << "the first empty slot";
  for (int i = 0; i < 2; ++i) {
    s.CityIndex = static_cast<int16_t>(10 + i);
    shell::UpdateRecentCities(s, false);
  }
  s.CityIndex = 20;
  shell::UpdateRecentCities(s, false);  // full: the oldest goes
  EXPECT_EQ(s.RecentCities[0].region, 9) << "London dropped, Paris first";
  EXPECT_EQ(s.RecentCities[7].index, 20);
}

TEST(ApplyLocationRules, AustralianPlacesWithoutSaving) {
  calendar::Settings s;
  almanac::Location loc;
  almanac::ReadCityRecord({"Brisbane, Australia", "27", "28", "SE", "153", "2", "9", "+10.0"}, loc);
  s.DstCountry = 9;
  EXPECT_TRUE(shell::ApplyLocation(s, loc, false, [] { return 1; }));
  EXPECT_TRUE(s.DstNotAutomatic);
  calendar::Settings sydney;
  almanac::Location syd;
  almanac::ReadCityRecord({"Sydney, Australia", "33", "52", "SE", "151", "12", "9", "+10.0"}, syd);
  sydney.DstCountry = 9;
  shell::ApplyLocation(sydney, syd, false, [] { return 1; });
  EXPECT_FALSE(sydney.DstNotAutomatic);
}

}  // namespace
