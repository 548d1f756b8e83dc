// What each build exports, and how names are found.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/orbit_builds.h"

namespace {

ORBIT_BUILD_SUITE(OrbitExports);

TEST_P(OrbitExports, ExactlyTheTableNames) {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(GetParam(), &error);
  std::vector<std::string> names = library->Handle().ExportedNames();
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected;
  for (const orbit::ApiEntry& entry : orbit::kApiEntries) expected.emplace_back(entry.name);
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(expected.size(), 20u) << "the whole historical table, the topocentric Moon, the eclipses and DAYEVENTS";
  EXPECT_EQ(names, expected);
}

TEST_P(OrbitExports, NamesAreFoundWithoutRegardToCase) {
  std::string error;
  const platform::Library& library = test::Orbit(GetParam(), &error)->Handle();
  const void* upper = library.Find("LOCAL_TIME");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(library.Find("Local_Time"), upper);
  EXPECT_EQ(library.Find("local_time"), upper);
  EXPECT_EQ(library.Find("GregToJul"), library.Find("GREGTOJUL"));
  EXPECT_EQ(library.Find("AstroExtras"), library.Find("ASTROEXTRAS"));
  EXPECT_NE(library.Find("AstroExtras"), nullptr);
  EXPECT_EQ(library.Find("LOCAL_TIM"), nullptr);
}

}  // namespace
