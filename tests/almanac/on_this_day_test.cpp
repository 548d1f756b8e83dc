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
      {"1 January", 1, 1, 1, 366},
      {"29 February", 29, 2, 60, 366 + 8 * 59},
      {"1 March is 61 in common and leap years alike", 1, 3, 61, 366 + 8 * 60},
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
