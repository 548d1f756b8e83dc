// Case rules that do not move with the locale: under tr_TR the C library keeps 'I' as it
// is, and a lookup or an identifier built with it changes with the user's language.

#include "platform/ascii_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "almanac/city_table.h"
#include "almanac/ical_export.h"
#include "resources/strings.h"
#include "support/orbit_builds.h"
#include "support/scoped_locale.h"

namespace {

TEST(AsciiCase, LettersFoldTheSameUnderATurkishLocale) {
  const test::ScopedLocale turkish("tr_TR.UTF-8");
  if (!turkish.Active()) GTEST_SKIP() << turkish.Missing();
  EXPECT_EQ(platform::AsciiLowered("ISTANBUL, Izmir"), "istanbul, izmir");
  EXPECT_EQ(platform::AsciiUppered("sorvanta.txt"), "SORVANTA.TXT");
  EXPECT_EQ(platform::AsciiLowered("\u00C7ANKIRI"), "\u00C7ankiri") << "other bytes pass unchanged";
  const almanac::CityTable table(resources::String);
  const auto found = table.FindByName("ISTANBUL", nullptr);
  ASSERT_TRUE(found);
  EXPECT_EQ((*table.Record(found->region, found->index))[0], "Istanbul, Turkey");
}

TEST(AsciiCase, TheExportsUidsAreTheSameUnderATurkishLocale) {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  ASSERT_NE(library, nullptr) << error;
  almanac::IcalPlace place;
  place.name = "Istanbul, Turkey";
  place.latitudeDeg = 41.02;
  place.longitudeWestDeg = -28.97;
  almanac::IcalContent content;
  content.sun = true;  // the sunrise events' UIDs hold the place
  const almanac::UtcStamp stamp{2027, 1, 1, 12, 0, 0};
  const std::string plain = almanac::IcalCalendar(library->Api(), 2027, 2027, place, content, stamp);
  const test::ScopedLocale turkish("tr_TR.UTF-8");
  if (!turkish.Active()) GTEST_SKIP() << turkish.Missing();
  const std::string shown = almanac::IcalCalendar(library->Api(), 2027, 2027, place, content, stamp);
  const size_t apart = std::mismatch(shown.begin(), shown.end(), plain.begin(), plain.end()).first - shown.begin();
  const size_t lineStart = shown.rfind('\n', apart == 0 ? 0 : apart - 1);
  const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  EXPECT_TRUE(shown == plain) << "the first line that differs: " << shown.substr(from, shown.find('\r', from) - from);
  EXPECT_NE(plain.find("istanbul-turkey_41.02_28.97"), std::string::npos) << "the place in the UIDs, lower case";
}

}  // namespace
