// The years the month view offers under either calendar.

#include "shell/start_up.h"

#include <gtest/gtest.h>

namespace {

TEST(YearRange, BothCalendarsAndTheReformYear) {
  struct Row {
    const char* note;
    int code;
    bool julian;
    int first, last;
  };
  const Row rows[] = {
      {"Gregorian, Europe: from the year after 1582", 6, false, 1583, 2153},
      {"Gregorian elsewhere: from the year after 1752", 0, false, 1753, 2153},
      {"Julian, Europe", 6, true, 1, 1582},
      {"Julian elsewhere", 5, true, 1, 1752},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    calendar::Settings s;
    s.DstCountry = static_cast<int16_t>(row.code);
    s.JulianCalendar = row.julian;
    EXPECT_EQ(shell::YearRangeOf(s).first, row.first);
    EXPECT_EQ(shell::YearRangeOf(s).last, row.last);
  }
}

}  // namespace
