#pragma once
// What the one-second timer judges: which of the day, hour and minute changed since the
// last tick, and when the low-resources warning is due.

#include <optional>

#include "platform/clock.h"

namespace shell {

struct TickChanges {
  bool day = false, hour = false, minute = false;  // a larger change implies the smaller ones
};

// The changes from the last tick to this one. Judged against the last tick rather than
// the second, so that a late or doubled tick neither skips a full hour nor rings it twice.
TickChanges ChangesSince(const platform::LocalDateTime& last, const platform::LocalDateTime& now);

// The warning is given once when the free share falls below 20 percent, and again only
// after it has been back at 30 or more.
class LowResourcesAlarm {
 public:
  // freePercent 0..100, or nothing when unknown; true when the warning is due now.
  bool Due(std::optional<int> freePercent);

 private:
  bool m_warned = false;
};

}  // namespace shell
