// The timer's judgement of what changed between two ticks, and the low-resources
// warning's hysteresis.

#include "shell/clock_ticks.h"

#include <gtest/gtest.h>

namespace {

using platform::LocalDateTime;

TEST(ChangesSince, EachChangeOnceWhateverTheTicksDo) {
  struct Row {
    const char* note;
    LocalDateTime last, now;
    bool day, hour, minute;
  };
  const Row rows[] = {
      {"the same minute", {2026, 12, 22, 1, 13, 58, 30}, {2026, 12, 22, 1, 13, 58, 31}, false, false, false},
      {"a doubled tick", {2026, 12, 22, 1, 13, 59, 0}, {2026, 12, 22, 1, 13, 59, 0}, false, false, false},
      {"a new minute", {2026, 12, 22, 1, 13, 58, 59}, {2026, 12, 22, 1, 13, 59, 0}, false, false, true},
      {"a full hour", {2026, 12, 22, 1, 13, 59, 59}, {2026, 12, 22, 1, 14, 0, 0}, false, true, true},
      {"a late tick still strikes", {2026, 12, 22, 1, 14, 59, 59}, {2026, 12, 22, 1, 15, 0, 2}, false, true, true},
      {"midnight", {2026, 12, 22, 1, 23, 59, 59}, {2026, 12, 23, 2, 0, 0, 0}, true, true, true},
      {"a new month at the same hour", {2026, 12, 31, 3, 10, 0, 0}, {2027, 1, 31, 6, 10, 0, 0}, true, true, true},
      {"the clocks go back: 01:59 then 01:00", {2026, 10, 25, 6, 1, 59, 59}, {2026, 10, 25, 6, 1, 0, 0}, false, true,
       true},
      {"the clocks go forward: 00:59 then 02:00", {2026, 3, 29, 6, 0, 59, 59}, {2026, 3, 29, 6, 2, 0, 0}, false, true,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const shell::TickChanges c = shell::ChangesSince(row.last, row.now);
    EXPECT_EQ(c.day, row.day);
    EXPECT_EQ(c.hour, row.hour);
    EXPECT_EQ(c.minute, row.minute);
  }
}

TEST(LowResourcesAlarm, OnceBelowTwentyAgainOnlyAfterThirty) {
  shell::LowResourcesAlarm alarm;
  struct Step {
    std::optional<int> free;
    bool due;
  };
  const Step steps[] = {{50, false}, {19, true},  {19, false}, {25, false},          {std::nullopt, false},
                        {19, false}, {29, false}, {30, false}, {19, true}};
  int i = 0;
  for (const Step& step : steps) EXPECT_EQ(alarm.Due(step.free), step.due) << "step " << i++;
}

}  // namespace
