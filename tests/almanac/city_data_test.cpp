// The committed city table: its layout and fixed rows, and every city's rule code held
// against its own zone in the system's tz database.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "almanac/city_table.h"
#include "ephemeris/dst_table.h"
#include "resources/strings.h"

namespace {

using almanac::CityTable;

std::string Folded(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

TEST(CityTableData, RegionsOrderAndFixedRows) {
  const CityTable table(resources::String);
  struct Region {
    int code, count;
    const char* first;
    const char* last;
  };
  const Region regions[] = {
      {1, 130, "Abilene, Tex - USA", "Zanesville, Oh - USA"},
      {2, 221, "Aberdeen, Scotland", "York, England"},
      {3, 44, "Abidjan, Ivory Coast", "Yaounde, Cameroon"},
      {4, 25, "Adelaide, Australia", "Wyndham, Australia"},
      {5, 25, "Acapulco, Mexico", "Tegucigalpa, Honduras"},
      {6, 42, "Aden, South Yemen", "Yokohama, Japan"},
      {7, 12, "Bridgetown, Barbados", "St. Lucia, Winward Islands"},
      {8, 17, "Angra de Heroismo, The Azores", "Ujelang, Marshall Islands"},
      {9, 166, "Ajaccio, Corsica", "Zurich, Switzerland"},
  };
  std::set<std::string> names;
  std::set<int> codes;
  const std::regex zone(R"([+-]\d\d\.[05])");
  for (const Region& r : regions) {
    SCOPED_TRACE(r.code);
    ASSERT_EQ(almanac::RegionOf(r.code)->count, r.count);
    EXPECT_EQ((*table.Record(r.code, 0))[0], r.first);
    EXPECT_EQ((*table.Record(r.code, r.count - 1))[0], r.last);
    EXPECT_FALSE(table.Record(r.code, r.count)) << "nothing past the region";
    std::string previous;
    for (int i = 0; i < r.count; ++i) {
      const almanac::CityRecord c = *table.Record(r.code, i);
      const std::string name = c[0];
      EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
      EXPECT_LE(name.size(), 34u) << name;
      // Alphabetical, but for the two pairs that stand out of order in Africa.
      const bool knownSwap = name == "Brazzaville, Congo" || name == "Djibouti, Djibouti";
      if (i > 0 && !knownSwap) {
        EXPECT_LT(Folded(previous), Folded(name)) << previous << " / " << name;
      }
      previous = name;
      const auto latDeg = almanac::WholeNumber(c[1]), latMin = almanac::WholeNumber(c[2]);
      const auto lonDeg = almanac::WholeNumber(c[4]), lonMin = almanac::WholeNumber(c[5]);
      const auto code = almanac::WholeNumber(c[6]);
      const auto hours = almanac::NumericValue(c[7]);
      ASSERT_TRUE(latDeg && latMin && lonDeg && lonMin && code && hours) << name << ": a field is no number";
      EXPECT_TRUE(*latDeg >= 0 && *latDeg <= 90 && *latMin >= 0 && *latMin <= 59) << name;
      EXPECT_TRUE(*lonDeg >= 0 && *lonDeg <= 180 && *lonMin >= 0 && *lonMin <= 59) << name;
      EXPECT_TRUE(c[3] == "NW" || c[3] == "NE" || c[3] == "SW" || c[3] == "SE") << name;
      EXPECT_EQ(std::to_string(*code), c[6]) << name;
      codes.insert(*code);
      EXPECT_TRUE(std::regex_match(c[7], zone)) << name << " " << c[7];
      EXPECT_TRUE(*hours >= -11.5 && *hours <= 13.0) << name;
    }
  }
  EXPECT_EQ(names.size(), 682u);
  EXPECT_EQ(codes.size(), 28u) << "every rule code has a city";
  // The two pairs that stand out of order, each first of its pair.
  for (const auto& [first, second] : {std::pair<std::string, std::string>{"Bujumbra, Burundi", "Brazzaville, Congo"},
                                      {"Dodoma, Tanzania", "Djibouti, Djibouti"}}) {
    int at = -1;
    for (int i = 0; i < 44; ++i)
      if ((*table.Record(3, i))[0] == first) at = i;
    ASSERT_GE(at, 0) << first;
    EXPECT_EQ((*table.Record(3, at + 1))[0], second);
  }

  struct Fixed {
    int region, index;
    almanac::CityRecord fields;
  };
  const Fixed fixed[] = {
      {2, 135, {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}},
      {9, 108, {"Paris, France", "48", "50", "NE", "2", "20", "6", "+01.0"}},
      {1, 83, {"New York, N.Y. - USA", "40", "45", "NW", "73", "59", "5", "-05.0"}},
      // Russia has kept +03 without daylight saving since 2011: code 8, not 6.
      {9, 92, {"Moscow, Russia", "55", "45", "NE", "37", "35", "8", "+03.0"}},
      {6, 38, {"Tokyo, Japan", "35", "41", "NE", "139", "46", "8", "+09.0"}},
      {4, 0, {"Adelaide, Australia", "34", "55", "SE", "138", "35", "9", "+09.5"}},
  };
  for (const Fixed& f : fixed) EXPECT_EQ(*table.Record(f.region, f.index), f.fields) << f.fields[0];
}

// For every city: the days of 2026 on which its own zone keeps daylight saving are the
// days its rule code keeps it, and its zone text is the zone's standard offset.
TEST(CityTableData, RuleCodesAgreeWithTheTzDatabase) {
  std::ifstream in(std::string(SORVANTA_TEST_DATA) + "/city_zones.tsv");
  ASSERT_TRUE(in);
  const CityTable table(resources::String);
  const char* savedTz = std::getenv("TZ");
  const std::string restore = savedTz ? savedTz : "";
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string region, index, name, zone;
    std::getline(fields, region, '\t');
    std::getline(fields, index, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, zone, '\t');
    const almanac::CityRecord record = *table.Record(std::stoi(region), std::stoi(index));
    ASSERT_EQ(record[0], name);
    SCOPED_TRACE(name + " " + zone);
    setenv("TZ", (":" + zone).c_str(), 1);
    tzset();
    // Noon UT of every day: far from the early-morning changes.
    std::tm jan1{};
    jan1.tm_year = 2026 - 1900;
    jan1.tm_mday = 1;
    jan1.tm_hour = 12;
    const std::time_t start = timegm(&jan1);
    long lowest = 1L << 30;
    std::vector<long> offsets;
    for (int d = 0; d < 365; ++d) {
      const std::time_t t = start + d * 86400L;
      std::tm local{};
      localtime_r(&t, &local);
      offsets.push_back(local.tm_gmtoff);
      lowest = std::min(lowest, static_cast<long>(local.tm_gmtoff));
    }
    const auto hours = almanac::NumericValue(record[7]);
    const auto code = almanac::WholeNumber(record[6]);
    ASSERT_TRUE(hours && code) << record[7] << " " << record[6];
    EXPECT_DOUBLE_EQ(*hours * 3600, static_cast<double>(lowest)) << "standard offset";
    const orbit::dst::ZoneTable* rules = orbit::dst::ZoneOfCode(*code);
    int mismatches = 0;
    for (int d = 0; d < 365; ++d) {
      const std::time_t t = start + d * 86400L + lowest;  // noon UT in the city's standard time
      std::tm standard{};
      gmtime_r(&t, &standard);
      bool ruleInside = false;
      for (int p = 0; rules && p < rules->count; ++p) {
        const auto& period = rules->periods[p];
        if (period.year != 2026) continue;
        const int key = ((standard.tm_mon + 1) * 32 + standard.tm_mday) * 25 + standard.tm_hour;
        ruleInside = ruleInside || (key >= (period.startMonth * 32 + period.startDay) * 25 + period.startHour &&
                                    key < (period.endMonth * 32 + period.endDay) * 25 + period.endHour);
      }
      if (ruleInside != (offsets[d] > lowest)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0) << "code " << *code;
    ++checked;
  }
  if (restore.empty())
    unsetenv("TZ");
  else
    setenv("TZ", restore.c_str(), 1);
  tzset();
  EXPECT_EQ(checked, 682);
}

}  // namespace
