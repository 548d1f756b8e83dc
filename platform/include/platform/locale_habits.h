#pragma once
// The conventions of the user's locale that the program follows: read once at start by
// the window's platform layer (platform/qt/locale_habits_qt.h) and handed as plain data
// to the code without Qt. The defaults are the program's own habits, used for the C
// locale and wherever no locale was asked (the command line, the tests).

#include <string>

namespace platform {

struct LocaleHabits {
  bool clock24 = false;           // times on the 24-hour clock
  bool dayFirst = true;           // the day before the month in dates
  bool weekStartsSunday = false;  // weeks begin on Sunday
  // The separators of figures a person reads, UTF-8: "," and "." under German, "," and
  // a narrow no-break space under French. Data formats never use them.
  std::string decimalPoint = ".";
  std::string groupSeparator = ",";

  bool operator==(const LocaleHabits&) const = default;
};

}  // namespace platform
