#include "shell/start_up.h"

namespace shell {

int ReformYear(const calendar::Settings& settings) { return settings.DstCountry == 6 ? 1582 : 1752; }

YearRange YearRangeOf(const calendar::Settings& settings) {
  const int reform = ReformYear(settings);
  if (settings.JulianCalendar) return {1, reform};
  return {reform + 1, 2153};
}

}  // namespace shell
