// Case rules that do not move with the locale: under tr_TR the C library keeps 'I' as it
// is, and a lookup or an identifier built with it changes with the user's language.

#include "platform/ascii_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

#include "dialogs/city_table.h"
#include "resources/strings.h"
#include "shell/ical_export.h"
#include "support/orbit_builds.h"

namespace {

// The process locale for one test, given back after it.
class TurkishLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "the tr_TR.UTF-8 locale is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, m_saved.c_str()); }
  std::string m_saved;
};

TEST_F(TurkishLocale, LettersFoldByAsciiRules) {
  EXPECT_EQ(platform::AsciiLowered("ISTANBUL, Izmir"), "istanbul, izmir");
  EXPECT_EQ(platform::AsciiUppered("sorvanta.txt"), "SORVANTA.TXT");
  EXPECT_EQ(platform::AsciiLowered("\u00C7ANKIRI"), "\u00C7ankiri") << "other bytes pass unchanged";
}

TEST_F(TurkishLocale, CitiesAreFoundAndTheExportsUidsStay) {
  const dialogs::CityTable table(resources::String);
  const auto found = table.FindByName("ISTANBUL", nullptr);
  ASSERT_TRUE(found);
  EXPECT_EQ((*table.Record(found->region, found->index))[0], "Istanbul, Turkey");

  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  ASSERT_NE(library, nullptr) << error;
  shell::IcalPlace place;
  place.name = "Istanbul, Turkey";
  place.latitudeDeg = 41.02;
  place.longitudeWestDeg = -28.97;
  shell::IcalContent content;
  content.sun = true;  // the sunrise events' UIDs hold the place
  const shell::UtcStamp stamp{2027, 1, 1, 12, 0, 0};
  const std::string turkish = shell::IcalCalendar(library->Api(), 2027, 2027, place, content, stamp);
  std::setlocale(LC_ALL, "C");
  const std::string plain = shell::IcalCalendar(library->Api(), 2027, 2027, place, content, stamp);
  const size_t apart = std::mismatch(turkish.begin(), turkish.end(), plain.begin(), plain.end()).first - turkish.begin();
  const size_t lineStart = turkish.rfind('\n', apart == 0 ? 0 : apart - 1);
  const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  EXPECT_TRUE(turkish == plain) << "the first line that differs: " << turkish.substr(from, turkish.find('\r', from) - from);
  EXPECT_NE(turkish.find("istanbul-turkey_41.02_28.97"), std::string::npos) << "the place in the UIDs, lower case";
}

}  // namespace
