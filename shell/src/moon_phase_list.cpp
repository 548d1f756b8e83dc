#include "shell/moon_phase_list.h"

#include <cstdint>

#include "calendar/date_arithmetic.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"

namespace shell {

MoonPhaseList MonthMoonPhases(const orbit::Api& api, const calendar::Settings& s, const dialogs::Location& location,
                              int month, int year) {
  // Element 6 (index 5) receives the following month's first phase.
  int32_t days[6] = {0, 0, 0, 0, 0, 0}, kinds[6] = {0, 0, 0, 0, 0, 0}, count = 0;
  int16_t nextDay = 0, nextMonth = 0, nextYear = 0;
  Str255 times[6] = {};
  api.CALCNEXTMOONPHASES(s.DstCountry, month, year, static_cast<int16_t>(calendar::YearStartWeekday(year, {false, false})),
                         orbit::Real6FromDouble(location.TimeZoneHours), s.DstNotAutomatic, s.DstMode, s.Clock24Hour,
                         s.ApproxPhases, days, kinds, &count, &nextDay, &nextMonth, &nextYear, times);
  MoonPhaseList list;
  list.month = month;
  list.year = year;
  for (int i = 0; i < count && i < 5; ++i) list.phases.push_back({days[i], kinds[i] & 3, orbit::Utf8Of(times[i])});
  return list;
}

}  // namespace shell
