#include "almanac/moon_phase_list.h"

#include <cstdint>

#include "calendar/date_arithmetic.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"

namespace almanac {

namespace {

// The phases the library lists for one of its months: day, kind and clock time.
struct LibraryPhase {
  calendar::Date date;
  int kind;
  std::string time;
};

std::vector<LibraryPhase> LibraryMonthPhases(const orbit::Api& api, const calendar::Settings& s,
                                             const almanac::Location& location, int month, int year) {
  // Element 6 (index 5) receives the following month's first phase.
  int32_t days[6] = {0, 0, 0, 0, 0, 0}, kinds[6] = {0, 0, 0, 0, 0, 0}, count = 0;
  int16_t nextDay = 0, nextMonth = 0, nextYear = 0;
  Str255 times[6] = {};
  api.CALCNEXTMOONPHASES(s.DstCountry, month, year, static_cast<int16_t>(calendar::YearStartWeekday(year, {false, false})),
                         orbit::Real6FromDouble(location.TimeZoneHours), s.DstNotAutomatic, s.DstMode, s.Clock24Hour,
                         s.ApproxPhases, days, kinds, &count, &nextDay, &nextMonth, &nextYear, times);
  std::vector<LibraryPhase> out;
  for (int i = 0; i < count && i < 5; ++i)
    out.push_back({{days[i], month, year}, kinds[i] & 3, orbit::Utf8Of(times[i])});
  return out;
}

}  // namespace

MoonPhaseList MonthMoonPhases(const orbit::Api& api, const calendar::Settings& s, const almanac::Location& location,
                              int month, int year) {
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  MoonPhaseList list;
  list.month = month;
  list.year = year;
  // A Julian month after the reform lies across two of the library's months: ask both and
  // keep the phases whose days fall in the month shown.
  const calendar::Date first = calendar::LibraryDate({1, month, year}, mode);
  const calendar::Date last = calendar::LibraryDate({calendar::DaysInMonth(month, year, mode), month, year}, mode);
  int m = first.month, y = first.year;
  while (true) {
    for (const LibraryPhase& phase : LibraryMonthPhases(api, s, location, m, y)) {
      const calendar::Date shown = calendar::ShownDate(phase.date, mode);
      if (shown.month == month && shown.year == year && list.phases.size() < 5)
        list.phases.push_back({shown.day, phase.kind, phase.time});
    }
    if (m == last.month && y == last.year) break;
    if (++m == 13) {
      m = 1;
      ++y;
    }
  }
  return list;
}

}  // namespace almanac
