#include "dialogs/position_dialog.h"

#include <cctype>
#include <string>

#include "calendar/text_helpers.h"
#include "resources/translate.h"
#include "sorvanta/version.h"

namespace dialogs {

using namespace position_ids;
using platform::ControlKind;

namespace {

constexpr int kRegionGroup = 1, kLatitudeGroup = 2, kLongitudeGroup = 3, kDstGroup = 4;

const almanac::Region* RegionOfButton(int buttonId) {
  for (const almanac::Region& r : almanac::kRegions)
    if (r.buttonId == buttonId) return &r;
  return nullptr;
}

}  // namespace

const platform::DialogTemplate& EarthPositionTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"EARTH_POSITION", TR_NOOP("Your Position on Earth"), 470, 330, {}};
    auto add = [&d](platform::ControlSpec c) { d.controls.push_back(std::move(c)); };
    add({0, ControlKind::GroupBox, TR_NOOP("Country"), {10, 8, 160, 282}});
    static constexpr int kButtons[] = {724, 721, 723, 728, 725, 727, 726, 729, 722, 730};
    int y = 30;
    for (const int id : kButtons) {
      const almanac::Region* r = RegionOfButton(id);
      add({id, ControlKind::Radio, r ? r->label : TR_NOOP("Other"), {20, y, 155, y + 22}, 79, false, false, kRegionGroup});
      y += 25;
    }
    add({0, ControlKind::Static, TR_NOOP("Choose your continent and then your city from the listbox."), {175, 4, 460, 36}});
    add({kCityList, ControlKind::DropDownList, "", {175, 38, 460, 62}});
    add({0, ControlKind::Static, TR_NOOP("City:"), {175, 72, 215, 94}});
    add({kName, ControlKind::Edit, "", {215, 70, 460, 96}, 79, true});
    add({kHint, ControlKind::Static, "", {175, 100, 460, 120}, 79, false, true});
    add({0, ControlKind::GroupBox, TR_NOOP("Latitude"), {175, 124, 315, 200}});
    add({kLatDegrees, ControlKind::Edit, "", {185, 146, 230, 172}, 79, true, true});
    d.controls.back().name = TR_NOOP("Latitude degrees");
    add({kLatMinutes, ControlKind::Edit, "", {235, 146, 280, 172}, 79, true, true});
    d.controls.back().name = TR_NOOP("Latitude minutes");
    add({kNorth, ControlKind::Radio, TR_NOOP("N"), {185, 174, 225, 196}, 79, true, false, kLatitudeGroup});
    add({kSouth, ControlKind::Radio, TR_NOOP("S"), {235, 174, 275, 196}, 79, true, false, kLatitudeGroup});
    add({0, ControlKind::GroupBox, TR_NOOP("Longitude"), {320, 124, 460, 200}});
    add({kLonDegrees, ControlKind::Edit, "", {330, 146, 375, 172}, 79, true, true});
    d.controls.back().name = TR_NOOP("Longitude degrees");
    add({kLonMinutes, ControlKind::Edit, "", {380, 146, 425, 172}, 79, true, true});
    d.controls.back().name = TR_NOOP("Longitude minutes");
    add({kWest, ControlKind::Radio, TR_NOOP("W"), {330, 174, 370, 196}, 79, true, false, kLongitudeGroup});
    add({kEast, ControlKind::Radio, TR_NOOP("E"), {380, 174, 420, 196}, 79, true, false, kLongitudeGroup});
    add({0, ControlKind::Static, TR_NOOP("Time Zone:"), {175, 212, 250, 234}});
    add({kZone, ControlKind::Edit, "+00.0", {255, 210, 320, 236}, 79, true, true});
    add({kEdit, ControlKind::Button, TR_NOOP("&Edit"), {330, 210, 390, 238}});
    add({kUse, ControlKind::Button, TR_NOOP("&Use"), {400, 210, 460, 238}});
    add({kOk, ControlKind::DefaultButton, TR_NOOP("OK"), {175, 290, 255, 320}});
    add({kCancel, ControlKind::Button, TR_NOOP("Cancel"), {270, 290, 350, 320}});
    add({kHelp, ControlKind::Button, TR_NOOP("Help"), {365, 290, 445, 320}});
    return d;
  }();
  return t;
}

PositionDialog::PositionDialog(const almanac::CityTable& table, almanac::Location& location, calendar::Settings& settings,
                               platform::DialogView& view, std::string userCityPath,
                               std::function<void()> chooseDstCountry)
    : m_table(table),
      m_location(location),
      m_settings(settings),
      m_view(view),
      m_userCityPath(std::move(userCityPath)),
      m_chooseDstCountry(std::move(chooseDstCountry)),
      m_regionAtOpening(settings.CityRegion),
      m_indexAtOpening(settings.CityIndex) {}

void PositionDialog::LoadCity(const almanac::CityRecord& r) {
  m_view.SetText(kLatDegrees, r[1]);
  m_view.SetText(kLatMinutes, r[2]);
  m_view.SetText(kLonDegrees, r[4]);
  m_view.SetText(kLonMinutes, r[5]);
  m_view.SetText(kZone, r[7]);
  for (const int id : {kNorth, kSouth, kWest, kEast}) m_view.SetChecked(id, false);
  if (!r[3].empty()) m_view.SetChecked(r[3][0] == 'S' ? kSouth : kNorth, r[3][0] == 'S' || r[3][0] == 'N');
  if (r[3].size() > 1) m_view.SetChecked(r[3][1] == 'E' ? kEast : kWest, r[3][1] == 'E' || r[3][1] == 'W');
  almanac::ReadCityRecord(r, m_location);
  m_settings.DstCountry = static_cast<int16_t>(m_location.DstCountry);
}

void PositionDialog::DisableEntry() {
  for (const int id : {kLatDegrees, kLatMinutes, kLonDegrees, kLonMinutes, kZone, kNorth, kSouth, kWest, kEast, kName,
                       kUse, kEdit})
    m_view.Enable(id, false);
  m_view.Show(kHint, false);
}

bool PositionDialog::SetUp() {
  if (m_settings.CityRegion == almanac::kUserCityRegion && m_settings.UserCityStored) {
    const almanac::UserCityFile file = almanac::ReadUserCityFile(m_userCityPath);
    if (!file.problem.empty()) return false;
    m_view.Enable(kUse, false);
    m_view.SetListItems(kCityList, {});
    m_view.Enable(kCityList, false);
    for (const almanac::Region& r : almanac::kRegions) m_view.SetChecked(r.buttonId, false);
    m_view.SetChecked(kOther, true);
    m_view.SetText(kName, file.record[0]);
    const almanac::Location kept = m_location;
    const int16_t keptCode = m_settings.DstCountry;
    LoadCity(file.record);
    m_location = kept;  // it already holds this city
    m_settings.DstCountry = keptCode;
    return true;
  }
  SetUpTableCity();
  return true;
}

void PositionDialog::SetUpTableCity() {
  if (almanac::RegionOf(m_settings.CityRegion) == nullptr) {
    m_settings.CityRegion = 2;  // a region outside the table: London's
    m_settings.CityIndex = 135;
  }
  const almanac::Region& region = *almanac::RegionOf(m_settings.CityRegion);
  if (m_settings.CityIndex < 0 || m_settings.CityIndex >= region.count) m_settings.CityIndex = 0;
  std::vector<std::string> names;
  for (int i = 0; i < region.count; ++i) names.push_back((*m_table.Record(region.code, i))[0]);
  m_view.SetListItems(kCityList, names);
  m_view.Enable(kEdit, false);
  m_view.Enable(kUse, false);
  m_view.SetListSelection(kCityList, m_settings.CityIndex);
  for (const almanac::Region& r : almanac::kRegions) m_view.SetChecked(r.buttonId, r.code == region.code);
  m_view.SetChecked(kOther, false);
  m_view.Enable(kCityList, true);
  m_view.Enable(kOk, true);
  m_view.SetText(kName, "");
  m_settings.CityIndex = m_view.ListSelection(kCityList);
  LoadCity(*m_table.Record(region.code, m_settings.CityIndex));
}

void PositionDialog::OnControl(int id) {
  if (id == kOther) return OnOther();
  if (RegionOfButton(id) != nullptr) return OnRegion(id);
  switch (id) {
    case kCityList: OnListSelection(); break;
    case kEdit: OnEdit(); break;
    case kUse: OnUse(); break;
    case kOk: m_view.End(1); break;
    case kCancel: m_view.End(2); break;
    default: break;
  }
}

void PositionDialog::OnRegion(int buttonId) {
  const almanac::Region* r = RegionOfButton(buttonId);
  m_settings.CityRegion = r->code;
  m_settings.CityIndex = r->code == m_regionAtOpening ? m_indexAtOpening : 0;
  m_view.SetListItems(kCityList, {});
  DisableEntry();
  SetUpTableCity();
}

void PositionDialog::OnListSelection() {
  const almanac::Region* region = almanac::RegionOf(m_settings.CityRegion);
  if (region == nullptr) return;
  const int index = m_view.ListSelection(kCityList);
  if (index < 0 || index >= region->count) return;
  DisableEntry();
  m_settings.CityIndex = index;
  LoadCity(*m_table.Record(region->code, index));
}

void PositionDialog::OnOther() {
  if (m_settings.UserCityStored) {
    const almanac::UserCityFile file = almanac::ReadUserCityFile(m_userCityPath);
    if (file.found) {
      m_view.SetListItems(kCityList, {});
      m_view.Enable(kCityList, false);
      m_view.SetText(kName, file.record[0]);
      LoadCity(file.record);
      m_view.Enable(kUse, true);
      m_view.Enable(kEdit, true);
      m_view.Enable(kOk, false);
      return;
    }
    // The file has gone since it was stored: begin a new city instead.
  }
  m_settings.CityRegion = almanac::kUserCityRegion;
  m_view.SetListItems(kCityList, {});
  m_view.Enable(kCityList, false);
  m_view.Show(kName, true);
  m_view.Enable(kName, true);
  for (const int id : {kLatDegrees, kLatMinutes, kLonDegrees, kLonMinutes, kZone}) {
    m_view.Enable(id, true);
    m_view.SetText(id, "");
  }
  for (const int id : {kNorth, kSouth, kWest, kEast}) m_view.Enable(id, true);
  m_view.Enable(kUse, true);
  m_view.Enable(kOk, false);
  m_view.Show(kHint, true);
  m_view.SetText(kHint, resources::Tr("Enter city name and click Use"));
  m_view.Focus(kLatDegrees);
}

void PositionDialog::OnEdit() {
  m_view.Show(kName, true);
  m_view.Enable(kName, true);
  for (const int id : {kLatDegrees, kLatMinutes, kLonDegrees, kLonMinutes, kZone, kNorth, kSouth, kWest, kEast})
    m_view.Enable(id, true);
  m_view.Enable(kUse, true);
  m_view.Enable(kOk, false);
  m_view.Enable(kEdit, false);
  m_view.Show(kHint, true);
  m_view.SetText(kHint, resources::Tr("Enter the city name and click Use"));
  m_view.Focus(kLatDegrees);
}

void PositionDialog::OnUse() {
  const std::string name = m_view.Text(kName);
  almanac::CityRecord entered;
  entered[0] = name;
  entered[1] = m_view.Text(kLatDegrees);
  entered[2] = m_view.Text(kLatMinutes);
  entered[4] = m_view.Text(kLonDegrees);
  entered[5] = m_view.Text(kLonMinutes);
  entered[7] = m_view.Text(kZone);
  if (const auto error = almanac::CheckCityEntry(entered)) {
    static constexpr int kFocus[8] = {kName, kLatDegrees, kLatMinutes, kNorth, kLonDegrees, kLonMinutes, kZone, kZone};
    m_view.ShowError(error->message, resources::Tr("Input error"));
    m_view.Focus(kFocus[error->field]);
    return;
  }
  m_settings.CityRegion = almanac::kUserCityRegion;
  m_settings.CityIndex = -1;
  m_settings.UserCityStored = true;
  DisableEntry();
  const std::string hemispheres = std::string(m_view.IsChecked(kNorth) ? "N" : "S") + (m_view.IsChecked(kWest) ? "W" : "E");
  almanac::CityRecord record = {name,
                       m_view.Text(kLatDegrees),
                       m_view.Text(kLatMinutes),
                       hemispheres,
                       m_view.Text(kLonDegrees),
                       m_view.Text(kLonMinutes),
                       std::to_string(m_settings.DstCountry),
                       m_view.Text(kZone).substr(0, 5)};
  const int16_t code = m_settings.DstCountry;
  almanac::ReadCityRecord(record, m_location);
  m_location.CityRegion = almanac::kUserCityRegion;
  m_location.CityIndex = -1;
  m_settings.DstCountry = code;
  m_view.End(1);
  if (m_chooseDstCountry) m_chooseDstCountry();
  record[6] = std::to_string(m_settings.DstCountry);  // the code now in force
  m_location.DstCountry = m_settings.DstCountry;
  if (!almanac::WriteUserCityFile(m_userCityPath, record, &m_storeError)) return;
  m_storeError.clear();
}

const std::vector<DstCountryButton>& DstCountryButtons() {
  static const std::vector<DstCountryButton> buttons = {
      {917, TR_NOOP("Algeria"), 26},   {918, TR_NOOP("Australia"), 9},  {919, TR_NOOP("Brazil"), 27},    {920, TR_NOOP("Canada"), 7},
      {921, TR_NOOP("Caribbean"), 22}, {922, TR_NOOP("Chile"), 16},     {923, TR_NOOP("China"), 21},     {924, TR_NOOP("Cuba"), 17},
      {925, TR_NOOP("Egypt"), 11},     {926, TR_NOOP("Eire"), 4},       {927, TR_NOOP("England"), 0},    {928, TR_NOOP("Europe"), 6},
      {929, TR_NOOP("Iran"), 24},      {930, TR_NOOP("Iraq"), 12},      {931, TR_NOOP("Israel"), 25},    {932, TR_NOOP("Jordan"), 23},
      {933, TR_NOOP("Lebanon"), 14},   {934, TR_NOOP("Mexico"), 18},    {935, TR_NOOP("Mongolia"), 15},  {936, TR_NOOP("N. Ireland"), 3},
      {937, TR_NOOP("New Zealand"), 10}, {938, TR_NOOP("Paraguay"), 20}, {939, TR_NOOP("Scotland"), 2},  {940, TR_NOOP("Syria"), 13},
      {941, TR_NOOP("Tunisia"), 19},   {942, TR_NOOP("U.S.A."), 5},     {943, TR_NOOP("Wales"), 1},      {944, TR_NOOP("World"), 8},
  };
  return buttons;
}

const platform::DialogTemplate& DstTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"DST", TR_NOOP("Daylight Saving Time"), 330, 420, {}};
    const auto& buttons = DstCountryButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
      const int column = static_cast<int>(i) / 14, row = static_cast<int>(i) % 14;
      const int x = 20 + 150 * column, y = 14 + 25 * row;
      d.controls.push_back({buttons[i].id, ControlKind::Radio, buttons[i].label, {x, y, x + 140, y + 22}, 79, false,
                            false, kDstGroup});
    }
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {30, 376, 110, 406}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {125, 376, 205, 406}});
    d.controls.push_back({998, ControlKind::Button, TR_NOOP("Help"), {220, 376, 300, 406}});
    return d;
  }();
  return t;
}

void DstCountryChoice::SetUp() {
  for (const DstCountryButton& b : DstCountryButtons()) m_view.SetChecked(b.id, b.code == m_settings.DstCountry);
}

void DstCountryChoice::OnControl(int id) {
  if (id == 1) {
    int code = 8;
    for (const DstCountryButton& b : DstCountryButtons())
      if (m_view.IsChecked(b.id)) code = b.code;
    m_settings.DstCountry = static_cast<int16_t>(code);
    m_view.End(1);
  } else if (id == 2) {
    m_view.End(2);
  }
}

const platform::DialogTemplate& WelcomeTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"WELCOME", TR_NOOP("Configuration"), 520, 290, {}};
    const std::string lines[] = {
        TR_NOOP("Welcome to Sorvanta !"),
        std::string("v") + sorvanta::kVersion + ", " + calendar::ReleaseDateText(true),
        TR_NOOP("Sorvanta needs to be configured for your country."),
        TR_NOOP("Simply select the city in which you live from Sorvanta's database which will"),
        TR_NOOP("appear in the next dialog. If you cannot find your city in the database, either"),
        TR_NOOP("choose the city closest to you in your country or add your city to the database."),
        TR_NOOP("If you decide to add your city to the database you need to know the latitude,"),
        TR_NOOP("longitude and time zone you are situated in. This information can be found in"),
        TR_NOOP("encyclopedias such as the World Almanac or the Encyclopedia Britannica."),
    };
    int y = 14;
    for (const std::string& line : lines) {
      d.controls.push_back({0, ControlKind::Static, line, {20, y, 500, y + 22}, 79, false, y < 60});
      y += y < 60 ? 24 : 21;
    }
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {220, 246, 300, 276}});
    return d;
  }();
  return t;
}

const platform::DialogTemplate& InternalClockTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"INTERNAL_CLOCK", TR_NOOP("Internal Time"), 250, 150, {}};
    d.controls.push_back({4410, ControlKind::Edit, "", {60, 20, 110, 46}, 2, false, true});
    d.controls.back().name = TR_NOOP("Hour");
    d.controls.push_back({0, ControlKind::Static, ":", {115, 22, 125, 44}, 79, false, true});
    d.controls.push_back({4411, ControlKind::Edit, "", {130, 20, 180, 46}, 2, false, true});
    d.controls.back().name = TR_NOOP("Minute");
    d.controls.push_back({0, ControlKind::Static, TR_NOOP("Times in 24 hour format!"), {20, 56, 230, 78}, 79, false, true});
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {35, 100, 115, 130}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {135, 100, 215, 130}});
    return d;
  }();
  return t;
}

const platform::DialogTemplate& AboutTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"ABOUT_R", TR_NOOP("About"), 260, 150, {}};
    // The program's icon, with the name line below it.
    d.controls.push_back({kAboutIcon, ControlKind::Picture, "icons/sorvanta", {114, 8, 146, 40}});
    d.controls.back().description = TR_NOOP("Sorvanta's icon");
    d.controls.push_back({1100, ControlKind::Static, std::string("Sorvanta, v") + sorvanta::kVersion, {20, 48, 240, 74}, 18, false, true});
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {40, 100, 120, 130}});
    d.controls.push_back({998, ControlKind::Button, TR_NOOP("Help"), {140, 100, 220, 130}});
    return d;
  }();
  return t;
}

}  // namespace dialogs
