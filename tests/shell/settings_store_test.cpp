// The settings store: one reading of the own city's name, and again after each write.

#include "shell/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "resources/strings.h"
#include "almanac/home.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::path(::testing::TempDir()) / ("store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  void WriteOwnCity(const std::string& name) {
    std::ofstream(m_dir / "SORVANTA.ZON", std::ios::binary)
        << name << "\r\n51\r\n30\r\nNW\r\n0\r\n10\r\n0\r\n+00.0\r\n";
  }
  std::filesystem::path m_dir;
  almanac::CityTable m_cities{resources::String};
};

TEST_F(SettingsStoreTest, TheOwnCitysNameIsReadOnceAndAfterEachWrite) {
  calendar::Settings own;
  own.CityRegion = almanac::kUserCityRegion;
  own.CityIndex = -1;
  std::string error;
  ASSERT_TRUE(almanac::WriteSettings(m_dir.string(), own, &error)) << error;
  WriteOwnCity("Mine");
  shell::SettingsStore store(m_dir.string(), m_cities);
  EXPECT_FALSE(store.FirstRun());
  EXPECT_EQ(store.CityName(), "Mine");

  WriteOwnCity("Theirs");  // as Position on Earth writes it, just before the settings
  EXPECT_EQ(store.CityName(), "Mine") << "not read again on every call";
  ASSERT_TRUE(store.Write(&error)) << error;
  EXPECT_EQ(store.CityName(), "Theirs");
  EXPECT_EQ(almanac::LoadOrCreateSettings(m_dir.string()).settings.CityIndex, -1) << "the settings were written";

  // A table city is named by the table, whatever the own city's file holds.
  store.Settings().CityRegion = 2;
  store.Settings().CityIndex = 135;
  EXPECT_EQ(store.CityName(), m_cities.Record(2, 135).value()[0]);
  EXPECT_NE(store.CityName(), "Theirs");
}

TEST_F(SettingsStoreTest, AFirstRunCreatesTheFileAndEndsOnce) {
  shell::SettingsStore store(m_dir.string(), m_cities);
  EXPECT_TRUE(store.FirstRun());
  EXPECT_TRUE(std::filesystem::exists(m_dir / "SORVANT4.INI"));
  EXPECT_TRUE(store.StartError().empty());
  store.EndFirstRun();
  EXPECT_FALSE(store.FirstRun());
  EXPECT_FALSE(shell::SettingsStore(m_dir.string(), m_cities).FirstRun()) << "the next start finds the file";
}

}  // namespace
