// Reading a city record into the Location, and the user's own city file.

#include "almanac/city_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using almanac::CityRecord;
using almanac::Location;

TEST(ReadCityRecord, ReadingRule) {
  struct Row {
    const char* note;
    CityRecord record;
    double latitude, longitude, zone;
    const char* zoneText;
    const char* latitudeText;
    const char* longitudeText;
    int code;
  };
  const Row rows[] = {
      {"London", {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, 51.5, 10.0 / 60, 0, "+00.0",
       "[51\u00B030'N]", "[000\u00B010'W]", 0},
      {"south and east are negative", {"Adelaide, Australia", "34", "55", "SE", "138", "35", "9", "+09.5"},
       -(34 + 55.0 / 60), -(138 + 35.0 / 60), 9.5, "+09.5", "[34\u00B055'S]", "[138\u00B035'E]", 9},
      {"trailing blanks", {"X", "7 ", "5", "NE", "7", "0", "7 ", "-05.0 "}, 7 + 5.0 / 60, -7, -5, "-05.0",
       "[07\u00B005'N]", "[007\u00B000'E]", 7},
      {"two-digit longitude gets one zero", {"X", "10", "59", "NW", "73", "59", "5", "-05.0"}, 10 + 59.0 / 60,
       73 + 59.0 / 60, -5, "-05.0", "[10\u00B059'N]", "[073\u00B059'W]", 5},
      {"bad numbers count 0", {"X", "fifty", "3x", "SW", "", "12", "?", "zone"}, -0.0, 12.0 / 60, 0, "zone",
       "[fi\u00B03x'S]", "[000\u00B012'W]", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Location loc;
    almanac::ReadCityRecord(row.record, loc);
    EXPECT_NEAR(loc.Latitude, row.latitude, 1e-12);
    EXPECT_NEAR(loc.Longitude, row.longitude, 1e-12);
    EXPECT_EQ(loc.TimeZoneHours, row.zone);
    EXPECT_EQ(loc.TimeZoneText, row.zoneText);
    EXPECT_EQ(loc.LatitudeText, row.latitudeText);
    EXPECT_EQ(loc.LongitudeText, row.longitudeText);
    EXPECT_EQ(loc.DstCountry, row.code);
  }
}

// A field that is no number is nothing, never 0: zone "+00.0" and code "0" are values.
TEST(CityFields, NoNumberIsNotZero) {
  struct Row {
    const char* note;
    const char* text;
    std::optional<int> whole;
    std::optional<double> value;
  };
  const Row rows[] = {
      {"zone 0 east", "+00.0", std::nullopt, 0.0},
      {"a zone west", "-03.5", std::nullopt, -3.5},
      {"code 0", "0", 0, 0.0},
      {"blanks around", " 7 ", 7, 7.0},
      {"empty", "", std::nullopt, std::nullopt},
      {"blanks only", "   ", std::nullopt, std::nullopt},
      {"a decimal comma", "+01,0", std::nullopt, std::nullopt},
      {"words", "zone", std::nullopt, std::nullopt},
      {"two numbers", "1 0", std::nullopt, std::nullopt},
      {"an exponent", "1e3", std::nullopt, std::nullopt},
      {"beyond the whole numbers' range", "100001", std::nullopt, 100001.0},
      {"beyond the values' range", "1000000", std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(almanac::WholeNumber(row.text), row.whole);
    EXPECT_EQ(almanac::NumericValue(row.text), row.value);
  }
}

class UserCityFile : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::path(::testing::TempDir()) / ("zon_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_path = (m_dir / "SORVANTA.ZON").string();
    std::filesystem::remove(m_path);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  void WriteRaw(const std::string& bytes) { std::ofstream(m_path, std::ios::binary) << bytes; }
  std::string ReadRaw() {
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path m_dir;
  std::string m_path;
};

TEST_F(UserCityFile, RoundTripInCrLf) {
  const CityRecord record = {"Home Town", "52", "7", "NE", "4", "18", "6", "+01.0"};
  std::string error;
  ASSERT_TRUE(almanac::WriteUserCityFile(m_path, record, &error)) << error;
  EXPECT_EQ(ReadRaw(), "Home Town\r\n52\r\n7\r\nNE\r\n4\r\n18\r\n6\r\n+01.0\r\n");
  const almanac::UserCityFile read = almanac::ReadUserCityFile(m_path);
  EXPECT_TRUE(read.found);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.record, record);
  // Overwriting replaces the file whole and leaves no temporary beside it.
  ASSERT_TRUE(almanac::WriteUserCityFile(m_path, {"B", "1", "2", "SW", "3", "4", "8", "-03.0"}, &error));
  EXPECT_EQ(almanac::ReadUserCityFile(m_path).record[0], "B");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(UserCityFile, DamagedAndForeignForms) {
  struct Row {
    const char* note;
    std::string bytes;
    bool complete;
    CityRecord record;
  };
  const std::string longName(100, 'x');
  const Row rows[] = {
      {"line feeds only", "A\n1\n2\nNW\n3\n4\n5\n-05.0\n", true, {"A", "1", "2", "NW", "3", "4", "5", "-05.0"}},
      {"no final line end", "A\r\n1\r\n2\r\nNW\r\n3\r\n4\r\n5\r\n-05.0", true, {"A", "1", "2", "NW", "3", "4", "5", "-05.0"}},
      {"a line longer than 79 characters is cut", longName + "\r\n1\r\n2\r\nNW\r\n3\r\n4\r\n5\r\n-05.0\r\n", true,
       {std::string(79, 'x'), "1", "2", "NW", "3", "4", "5", "-05.0"}},
      {"too few lines: the rest empty", "A\r\n1\r\n", false, {"A", "1", "", "", "", "", "", ""}},
      {"an empty file", "", false, {"", "", "", "", "", "", "", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    WriteRaw(row.bytes);
    const almanac::UserCityFile read = almanac::ReadUserCityFile(m_path);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.complete, row.complete);
    EXPECT_EQ(read.record, row.record);
    Location loc;
    almanac::ReadCityRecord(read.record, loc);  // never fails: bad fields count 0
  }
  std::filesystem::remove(m_path);
  EXPECT_FALSE(almanac::ReadUserCityFile(m_path).found) << "a missing file is reported, not a crash";
}

TEST_F(UserCityFile, ALineBreakInAFieldCannotShiftTheFile) {
  std::string error;
  ASSERT_TRUE(almanac::WriteUserCityFile(m_path, {"Two\nLines", "1", "2", "NW", "3", "4", "5", "-05.0"}, &error));
  EXPECT_EQ(almanac::ReadUserCityFile(m_path).record[7], "-05.0");
}

TEST(UserCityFileWrite, UnwritableFolderIsReported) {
  std::string error;
  EXPECT_FALSE(almanac::WriteUserCityFile("/proc/sorvanta/SORVANTA.ZON", {"A", "", "", "", "", "", "", ""}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
