#pragma once
// What follows the Position on Earth dialog: the place's rules and the list of recent
// cities; Cancel puts everything back.

#include <functional>

#include "almanac/city_table.h"
#include "calendar/settings.h"

namespace shell {

// Runs the dialog (its result 1 = OK or Use) between a snapshot and its outcome.
// Returns true when the new place was taken: always on the first run, where Cancel
// counts as OK. The caller then recomputes the views and writes the settings file.
bool ApplyLocation(calendar::Settings& settings, almanac::Location& location, bool firstRun,
                   const std::function<int()>& runDialog);

// The recent cities after choosing (region, index): unchanged when listed; on the first
// run the default list behind it; else the first empty slot, or the oldest dropped.
void UpdateRecentCities(calendar::Settings& settings, bool firstRun);

}  // namespace shell
