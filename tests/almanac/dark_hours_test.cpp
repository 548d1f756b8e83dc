// The dark hours of a night as the almanac layer builds them.

#include "almanac/dark_hours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using almanac::MoonCrossing;
using almanac::NightSpan;

// The moonless part of a darkness from 1300 to 1700 (21:40 to 04:20 of the next morning).
TEST(MoonlessParts, TheMoonsCrossingsCutTheDarkness) {
  struct Row {
    const char* note;
    std::vector<MoonCrossing> crossings;
    bool upBefore;
    std::vector<NightSpan> moonless;
  };
  const NightSpan dark{1300, 1700};
  const std::vector<Row> rows = {
      {"below all night: no crossing at all", {}, false, {{1300, 1700}}},
      {"up all night", {}, true, {}},
      {"set during the evening, up before", {{1000, true}, {1400, false}}, false, {{1400, 1700}}},
      {"rises in the night", {{600, false}, {1500, true}}, true, {{1300, 1500}}},
      {"sets, then rises again: two pieces around it", {{1350, false}, {1450, true}}, true, {{1350, 1450}}},
      {"rises and sets within: the dark before and after", {{1400, true}, {1500, false}}, false,
       {{1300, 1400}, {1500, 1700}}},
      {"crossings outside the darkness decide the state only",
       {{100, true}, {900, false}, {2000, true}}, false, {{1300, 1700}}},
      {"a set exactly at dusk: moonless from dusk", {{1300, false}}, true, {{1300, 1700}}},
      {"a rise exactly at dawn leaves the darkness whole", {{1000, false}, {1700, true}}, true, {{1300, 1700}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(almanac::MoonlessParts(dark, row.crossings, row.upBefore), row.moonless);
  }
}

}  // namespace
