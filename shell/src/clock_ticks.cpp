#include "shell/clock_ticks.h"

namespace shell {

TickChanges ChangesSince(const platform::LocalDateTime& last, const platform::LocalDateTime& now) {
  TickChanges changes;
  changes.day = now.day != last.day || now.month != last.month || now.year != last.year;
  // When the clocks go back, 01:59 is followed by 01:00: the same hour, struck again.
  const bool hourAgain = now.hour == last.hour && last.minute == 59 && now.minute == 0;
  changes.hour = changes.day || now.hour != last.hour || hourAgain;
  changes.minute = changes.hour || now.minute != last.minute;
  return changes;
}

bool LowResourcesAlarm::Due(std::optional<int> freePercent) {
  if (!freePercent) return false;
  if (*freePercent < 20 && !m_warned) {
    m_warned = true;
    return true;
  }
  if (*freePercent >= 30) m_warned = false;
  return false;
}

}  // namespace shell
