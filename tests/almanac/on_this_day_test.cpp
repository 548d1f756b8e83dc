// The day numbering of "On this day".

#include "almanac/on_this_day.h"

#include <gtest/gtest.h>

namespace {

TEST(OnThisDay, DayNumbersOfALeapYearInEveryYear) {
  struct Row {
    const char* note;
    int day, month, number, firstId;
  };
  const Row rows[] = {
      // First ids worked out by hand: eight strings a day from 366 on.
      {"1 January", 1, 1, 1, 366},
      {"2 January, the second block", 2, 1, 2, 374},
      {"1 February, after January's 31 days", 1, 2, 32, 614},
      {"29 February", 29, 2, 60, 838},
      {"1 March is 61 in common and leap years alike", 1, 3, 61, 846},
      {"21 June, day 173", 21, 6, 173, 1742},
      {"25 December, day 360", 25, 12, 360, 3238},
      {"31 December", 31, 12, 366, 3286},
      {"no such day", 30, 2, 0, 0},
      {"no such month", 1, 13, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(almanac::LeapYearDayNumber(row.day, row.month), row.number);
    EXPECT_EQ(almanac::OnThisDayFirstId(row.day, row.month), row.firstId);
  }
  // The last day's eight strings end exactly at the last id of the range.
  EXPECT_EQ(almanac::OnThisDayFirstId(31, 12) + 7, 3293);
}

TEST(OnThisDay, EventsThenBirths) {
  const auto entries = almanac::OnThisDay(2, 1, [](int id) -> std::string_view {
    static std::string text;
    text = std::to_string(id);
    return text;
  });
  EXPECT_EQ(entries.events[0], "374");
  EXPECT_EQ(entries.events[3], "377");
  EXPECT_EQ(entries.births[0], "378");
  EXPECT_EQ(entries.births[3], "381");
}

}  // namespace
