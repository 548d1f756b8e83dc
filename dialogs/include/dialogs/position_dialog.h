#pragma once
// dialogs/: the dialogs' templates and logic (controls by id through a view interface),
// the toolbar, the Moon picture. Uses almanac/, calendar/ and platform/ interfaces; no Qt.
//
// "Your Position on Earth": choosing a region and a city of the table, or entering
// one's own city, which Use checks and stores in SORVANTA.ZON.

#include <functional>
#include <optional>
#include <string>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "platform/dialog.h"

namespace dialogs {

namespace position_ids {
inline constexpr int kCityList = 104, kLatDegrees = 5001, kLatMinutes = 5002, kNorth = 6001, kSouth = 6002,
                     kLonDegrees = 5003, kLonMinutes = 5004, kWest = 7001, kEast = 7002, kZone = 5005,
                     kEdit = 304, kName = 103, kHint = 7777, kUse = 301, kOther = 730, kOk = 1, kCancel = 2,
                     kHelp = 998;
}

// The template "EARTH_POSITION".
const platform::DialogTemplate& EarthPositionTemplate();

class PositionDialog {
 public:
  // location and settings are changed as the user goes (the caller keeps a snapshot);
  // chooseDstCountry runs the daylight-saving country dialog after Use.
  PositionDialog(const almanac::CityTable& table, almanac::Location& location, calendar::Settings& settings,
                 platform::DialogView& view, std::string userCityPath,
                 std::function<void()> chooseDstCountry);

  // False when the stored user city's file cannot be used (missing, unreadable, damaged).
  bool SetUp();
  // A control's notification: region buttons, the list, Other, Edit, Use, OK, Cancel.
  void OnControl(int id);

  // The error of the last failed store of the user city file, if any.
  const std::string& StoreError() const { return m_storeError; }

 private:
  void SetUpTableCity();
  void LoadCity(const almanac::CityRecord& record);
  void DisableEntry();
  void OnRegion(int buttonId);
  void OnListSelection();
  void OnOther();
  void OnEdit();
  void OnUse();

  const almanac::CityTable& m_table;
  almanac::Location& m_location;
  calendar::Settings& m_settings;
  platform::DialogView& m_view;
  std::string m_userCityPath;
  std::function<void()> m_chooseDstCountry;
  int m_regionAtOpening, m_indexAtOpening;
  std::string m_storeError;
};

// The daylight-saving country choice: 28 buttons (ids 917-944) in alphabetical order.
struct DstCountryButton {
  int id;
  const char* label;
  int code;
};
const std::vector<DstCountryButton>& DstCountryButtons();
const platform::DialogTemplate& DstTemplate();

// The choice's logic: the current code preselected; OK takes the checked button's code,
// or World (8) when none is checked.
class DstCountryChoice {
 public:
  DstCountryChoice(calendar::Settings& settings, platform::DialogView& view) : m_settings(settings), m_view(view) {}
  void SetUp();
  void OnControl(int id);

 private:
  calendar::Settings& m_settings;
  platform::DialogView& m_view;
};

// The first run's "WELCOME" dialog: its lines and one OK button.
const platform::DialogTemplate& WelcomeTemplate();
// "INTERNAL_CLOCK" ("Internal Time"): fields 4410 hour and 4411 minute, two characters each.
const platform::DialogTemplate& InternalClockTemplate();

// "ABOUT_R": the program's name line below its icon, OK and Help.
const platform::DialogTemplate& AboutTemplate();
inline constexpr int kAboutIcon = 1101;  // the icon's picture control

}  // namespace dialogs
