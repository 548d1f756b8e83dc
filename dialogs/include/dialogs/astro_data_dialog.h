#pragma once
// The Astronomical Data dialog ("ASTRO_DETAILS"): its template and which control shows
// each of the snapshot's slots (almanac/astro_data.h builds the lines).

#include <array>

#include "almanac/astro_data.h"
#include "platform/dialog.h"

namespace dialogs {

// Element k is the control id (8000-8017) that shows slot k.
const std::array<int, almanac::kSnapshotSlots>& SnapshotControlIds();

// "ASTRO_DETAILS", caption "Astronomical Data".
const platform::DialogTemplate& AstroDetailsTemplate();
inline constexpr int kAstroHelp = 998, kAstroCancel = 2, kAstroOk = 1, kAstroPrint = 12;
// The night's dark hours under the Moon group, and the button that opens the night chart.
inline constexpr int kAstroDarkLine = 8020, kAstroNightChart = 13;
// The line under the Moon's seven: the next eclipse (almanac::NextEclipseLine).
inline constexpr int kAstroNextEclipse = 8018;
inline constexpr int kAstroSunGroup = 101, kAstroMoonGroup = 102, kAstroSunPicture = 444, kAstroMoonPicture = 555;

}  // namespace dialogs
