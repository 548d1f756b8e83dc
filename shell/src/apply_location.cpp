#include "shell/apply_location.h"

#include <algorithm>

namespace shell {

void UpdateRecentCities(calendar::Settings& s, bool firstRun) {
  const calendar::RecentCity place{static_cast<int16_t>(s.CityRegion), static_cast<int16_t>(s.CityIndex)};
  auto& list = s.RecentCities;
  for (const calendar::RecentCity& r : list)
    if (r.region == place.region && r.index == place.index) return;
  if (firstRun) {
    list = {{place, {2, 135}, {9, 108}, {1, 83}, {9, 92}, {6, 38}, {-2, -2}, {-2, -2}}};
    return;
  }
  for (calendar::RecentCity& r : list) {
    if (r.region == -2) {
      r = place;
      return;
    }
  }
  std::rotate(list.begin(), list.begin() + 1, list.end());
  list.back() = place;
}

bool ApplyLocation(calendar::Settings& s, almanac::Location& location, bool firstRun,
                   const std::function<int()>& runDialog) {
  const calendar::Settings settingsBefore = s;
  const almanac::Location locationBefore = location;
  const int result = runDialog();
  if (result != 1 && !firstRun) {
    s = settingsBefore;  // everything the dialog changed on the way
    location = locationBefore;
    return false;
  }
  // Places on the Australian rules that keep no daylight saving.
  if (s.DstCountry == 9 && ((location.TimeZoneHours == 9.5 && location.Latitude > -26.0) ||
                            location.TimeZoneHours == 8.0 ||
                            (location.TimeZoneHours == 10.0 && location.Latitude > -29.0)))
    s.DstNotAutomatic = true;
  for (int i = 0; i < 5 && i < static_cast<int>(location.TimeZoneText.size()); ++i)
    s.timeZoneText[i] = location.TimeZoneText[i];
  UpdateRecentCities(s, firstRun);
  return true;
}

}  // namespace shell
