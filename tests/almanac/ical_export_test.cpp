// The iCalendar text rules: escaped values and lines folded at 75 octets. The whole
// export is run through the command line's tests.

#include "almanac/ical_export.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IcalExport, EscapeAndFold) {
  EXPECT_EQ(almanac::IcalEscape("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
  const std::string line = "LOCATION:" + std::string(70, 'x') + "\u00F6\u00F6";  // 79 chars, 81 octets
  const std::string folded = almanac::IcalFold(line);
  EXPECT_EQ(folded, "LOCATION:" + std::string(66, 'x') + "\r\n " + std::string(4, 'x') + "\u00F6\u00F6\r\n")
      << "no UTF-8 character split at the fold";
  EXPECT_EQ(almanac::IcalFold(std::string(75, 'y')), std::string(75, 'y') + "\r\n");
  // A damaged name's run of stray continuation octets is no character to keep whole.
  const std::string stray = almanac::IcalFold("x" + std::string(90, '\x80'));
  for (size_t at = 0, end; (end = stray.find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 75u) << "a physical line of " << end - at << " octets";
}

}  // namespace
