#pragma once
// The principal moon phases of one calendar month, as the library lists them: the month
// view's marks and the moon phases window both read this one list.

#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace almanac {

struct MoonPhase {
  int day;           // day of the month, 1..31
  int kind;          // 0 New Moon, 1 First Quarter, 2 Full Moon, 3 Last Quarter
  std::string time;  // local clock time as the settings show it: "07:32 pm" or "19:32"
};

struct MoonPhaseList {
  int month = 0, year = 0;        // the month the phases fall in
  std::vector<MoonPhase> phases;  // in time order, at most five
};

// The phases of month (1..12) of year at the location's time zone, under the settings'
// daylight-saving rules, clock and phase series. The phase that opens the following
// month is left out.
MoonPhaseList MonthMoonPhases(const orbit::Api& api, const calendar::Settings& settings,
                              const almanac::Location& location, int month, int year);

}  // namespace almanac
