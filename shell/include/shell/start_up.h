#pragma once
// The years the month view offers under the settings' calendar.

#include "calendar/settings.h"

namespace shell {

// The Gregorian reform year of the month view (1582 for Europe, else 1752) and the
// years the scroll bar offers.
int ReformYear(const calendar::Settings& settings);
struct YearRange {
  int first, last;
};
YearRange YearRangeOf(const calendar::Settings& settings);

}  // namespace shell
