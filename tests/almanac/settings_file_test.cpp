// SORVANT4.INI: the exact default bytes, reading damaged files, round trips, and
// replacing the file without ever tearing it.

#include "almanac/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "almanac/home.h"
#include "platform/files.h"
#include "support/scoped_locale.h"

namespace {

using calendar::Settings;

TEST(SettingsFile, DefaultFileByteForByte) {
  const std::string expected =
      "+\r\n0\r\n0\r\n.\r\n0\r\n"                      // time zone characters
      "0\r\n1\r\n1\r\n1\r\n0\r\n0\r\n"                  // 24-hour clock .. always on top
      "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n"        // event flags .. earth position
      "0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n"   // country .. mode
      "0\r\n1\r\n1\r\n0\r\n2\r\n135\r\n0\r\n"           // GDI alert .. user city stored
      "2\r\n135\r\n9\r\n108\r\n1\r\n83\r\n9\r\n92\r\n6\r\n38\r\n-2\r\n-2\r\n-2\r\n-2\r\n-2\r\n-2\r\n";
  const std::string text = almanac::SettingsFileText(Settings{});
  EXPECT_EQ(text, expected);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51);
}

TEST(SettingsFile, RoundTripOfEveryField) {
  Settings s;
  s.timeZoneText[0] = '-';
  s.timeZoneText[2] = '3';
  s.timeZoneText[4] = '5';
  s.Clock24Hour = true;
  s.DateFormatMDY = true;
  s.ShowSaints = false;
  s.DstCountry = 27;
  s.DistanceUnit = 3;
  s.TwilightType = 2;
  s.DstMode = 1;
  s.WeekStartSunday = true;
  s.CityRegion = 10;
  s.CityIndex = -1;
  s.UserCityStored = true;
  s.RecentCities = {{{10, -1}, {-2, -2}, {3, 43}, {-2, -2}, {1, 0}, {-2, -2}, {-2, -2}, {9, 165}}};
  const almanac::SettingsRead read = almanac::ReadSettingsText(almanac::SettingsFileText(s));
  EXPECT_TRUE(read.damagedLines.empty());
  EXPECT_EQ(almanac::SettingsFileText(read.settings), almanac::SettingsFileText(s));
  EXPECT_TRUE(read.settings.DateFormatMDY);
  EXPECT_EQ(read.settings.RecentCities[7].index, 165);
  EXPECT_EQ(almanac::TimeZoneHoursOf(read.settings.timeZoneText), -3.5);
}

TEST(SettingsFile, ZoneCharacters) {
  struct Row {
    const char* text;
    double hours;
  };
  const Row rows[] = {{"+05.5", 5.5}, {"-03.5", -3.5}, {"+01.0", 1}, {"-11.0", -11}, {"+12.7", 12}, {"x?a.b", 0}};
  for (const Row& row : rows) EXPECT_EQ(almanac::TimeZoneHoursOf(row.text), row.hours) << row.text;
}

TEST(SettingsFile, DamagedAndTruncatedFiles) {
  std::string text = almanac::SettingsFileText(Settings{});
  // Line 9 (HourlyChime, default on) holds "Y": neither "0" nor "1", so damaged and left
  // on, not flipped off. Line 20 (DstCountry) "x".
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  lines[8] = "Y\r";
  lines[19] = "x\r";
  lines[32] = "   7 trailing words\r";  // CityRegion: not a number line, so damaged
  std::string damaged;
  for (const std::string& l : lines) damaged += l + "\n";
  const almanac::SettingsRead read = almanac::ReadSettingsText(damaged);
  EXPECT_TRUE(read.settings.HourlyChime);
  EXPECT_EQ(read.settings.DstCountry, 0) << "an unreadable number keeps its default";
  EXPECT_EQ(read.settings.CityRegion, 2) << "blanks and words around a number make the line damaged";
  EXPECT_EQ(read.damagedLines, (std::vector<int>{9, 20, 33}));

  // Cut after line 12: every line after it is missing, so damaged, and keeps its default.
  size_t end = 0;
  for (int i = 0; i < 12; ++i) end = text.find('\n', end) + 1;
  const almanac::SettingsRead cut = almanac::ReadSettingsText(text.substr(0, end));
  EXPECT_EQ(almanac::SettingsFileText(cut.settings), text) << "the missing lines keep their defaults";
  EXPECT_EQ(cut.damagedLines.size(), 51u - 12u);
  EXPECT_EQ(cut.damagedLines.front(), 13);
  const almanac::SettingsRead empty = almanac::ReadSettingsText("");
  EXPECT_EQ(empty.settings.timeZoneText[0], '+');
  EXPECT_EQ(almanac::SettingsFileText(empty.settings), text) << "every line missing: the defaults";
  const almanac::SettingsRead binary = almanac::ReadSettingsText(std::string("\0\xff\r\n\r\r\n", 6));
  EXPECT_EQ(binary.settings.DstMode, 0);
}

// Line 52, our own, holds the reports' UTF-8 choice. It is written only when on, so the
// default file stays the 51 lines above; an old file without it is not damaged; a line
// that is there must be "0" or "1".
TEST(SettingsFile, TheReportsUtf8LineIsOptional) {
  Settings on;
  on.ReportsUtf8 = true;
  const std::string fiftyOne = almanac::SettingsFileText(Settings{});
  EXPECT_EQ(almanac::SettingsFileText(on), fiftyOne + "1\r\n");
  struct Row {
    const char* note;
    std::string text;
    bool utf8;
    std::vector<int> damaged;
  };
  const Row rows[] = {
      {"an older file of 51 lines", fiftyOne, false, {}},
      {"on", fiftyOne + "1\r\n", true, {}},
      {"off, as written by hand", fiftyOne + "0\n", false, {}},
      {"damaged: the default, and told", fiftyOne + "yes\r\n", false, {52}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const almanac::SettingsRead read = almanac::ReadSettingsText(row.text);
    EXPECT_EQ(read.settings.ReportsUtf8, row.utf8);
    EXPECT_EQ(read.damagedLines, row.damaged);
  }
}

// The locale's habits fill a first run's clock, date order and first weekday; the rest
// are the program's defaults. A file already there wins over the locale, line by line
// (a damaged line takes the program's default, not the locale's).
TEST(StartUp, FirstRunDefaultsFollowTheLocaleAndAStoredFileWins) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("first_run_" + std::to_string(getpid()));
  const platform::LocaleHabits german{true, true, false, ",", "."};
  const platform::LocaleHabits american{false, false, true, ".", ","};
  struct Row {
    const char* note;
    platform::LocaleHabits habits;
    bool clock24, monthFirst, sunday;
  };
  const Row rows[] = {
      {"de_DE: 24-hour clock, day first, Monday", german, true, false, false},
      {"en_US: 12-hour clock, month first, Sunday", american, false, true, true},
      {"the program's own habits (C locale)", platform::LocaleHabits{}, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const almanac::LoadedSettings first = almanac::LoadOrCreateSettings(dir.string(), row.habits);
    EXPECT_TRUE(first.firstRun);
    EXPECT_EQ(first.settings.Clock24Hour, row.clock24);
    EXPECT_EQ(first.settings.DateFormatMDY, row.monthFirst);
    EXPECT_EQ(first.settings.WeekStartSunday, row.sunday);
    Settings expected;
    expected.Clock24Hour = row.clock24;
    expected.DateFormatMDY = row.monthFirst;
    expected.WeekStartSunday = row.sunday;
    EXPECT_EQ(almanac::SettingsFileText(first.settings), almanac::SettingsFileText(expected)) << "nothing else moves";
    // The file the first run wrote is read at the next start: the same under any locale.
    const almanac::LoadedSettings next = almanac::LoadOrCreateSettings(dir.string(), row.habits == german ? american : german);
    EXPECT_FALSE(next.firstRun);
    EXPECT_EQ(almanac::SettingsFileText(next.settings), almanac::SettingsFileText(first.settings));
  }
  // The user's own choice, against the German habits on every one of the three.
  Settings chosen;
  chosen.Clock24Hour = false;
  chosen.DateFormatMDY = true;
  chosen.WeekStartSunday = true;
  std::string error;
  ASSERT_TRUE(almanac::WriteSettings(dir.string(), chosen, &error)) << error;
  const almanac::LoadedSettings stored = almanac::LoadOrCreateSettings(dir.string(), german);
  EXPECT_FALSE(stored.settings.Clock24Hour);
  EXPECT_TRUE(stored.settings.DateFormatMDY);
  EXPECT_TRUE(stored.settings.WeekStartSunday);
  // A damaged clock line takes the program's default, not the locale's.
  std::string text = almanac::SettingsFileText(chosen);
  ASSERT_EQ(text.substr(15, 3), "0\r\n");
  text[15] = '?';  // line 6, after the five zone lines of three bytes
  ASSERT_TRUE(platform::WriteFileAtomically((dir / almanac::kSettingsFileName).string(), text, &error)) << error;
  const almanac::LoadedSettings damaged = almanac::LoadOrCreateSettings(dir.string(), german);
  EXPECT_EQ(damaged.damagedLines, std::vector<int>{6});
  EXPECT_FALSE(damaged.settings.Clock24Hour);
  std::filesystem::remove_all(dir);
}

// What the program writes and reads back at its next start, while the process runs in
// a language with a decimal comma (as the window's toolkit sets it): the settings, the
// user's own city file and a table city keep their zones. Reading "+01.0" through the C
// library there stops at the point and made every zone 0.
TEST(StartUp, SettingsAndCitiesRoundTripUnderADecimalComma) {
  const test::ScopedLocale german("de_DE.UTF-8");
  if (!german.Active()) GTEST_SKIP() << german.Missing();
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("de_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string folder = dir.string();
  // Two cities of the table: a whole-hour zone east, a half-hour zone west.
  const std::map<int, almanac::CityRecord> cities = {
      {7422, {"Berlin, Germany", "52", "31", "NE", "13", "24", "6", "+01.0"}},
      {3294, {"St. John's, Nfld - Canada", "47", "34", "NW", "52", "43", "7", "-03.5"}},
  };
  const almanac::CityTable table([&cities](int id) -> std::string_view {
    for (const auto& [first, record] : cities)
      if (id >= first && id < first + 8) return record[id - first];
    return {};
  });
  struct Row {
    const char* note;
    int region, index;
    double zone, latitude, longitude;
    int code;
  };
  const Row rows[] = {
      {"the user's own city from SORVANTA.ZON", almanac::kUserCityRegion, -1, 5.5, 19 + 4 / 60.0, -(72 + 53 / 60.0), 8},
      {"a table city east of Greenwich", 9, 0, 1.0, 52 + 31 / 60.0, -(13 + 24 / 60.0), 6},
      {"a table city with a half-hour zone west", 1, 0, -3.5, 47 + 34 / 60.0, 52 + 43 / 60.0, 7},
  };
  std::string error;
  ASSERT_TRUE(almanac::WriteUserCityFile(folder + "/" + almanac::kUserCityFileName,
                                         {"Mumbai", "19", "4", "NE", "72", "53", "8", "+05.5"}, &error))
      << error;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Settings s;
    s.CityRegion = row.region;
    s.CityIndex = row.index;
    s.UserCityStored = row.region == almanac::kUserCityRegion;
    s.DstCountry = static_cast<int16_t>(row.code);
    s.RecentCities[1] = {static_cast<int16_t>(row.region), static_cast<int16_t>(row.index)};
    ASSERT_TRUE(almanac::WriteSettings(folder, s, &error)) << error;
    const almanac::LoadedSettings loaded = almanac::LoadOrCreateSettings(folder);
    EXPECT_TRUE(loaded.damagedLines.empty());
    EXPECT_EQ(almanac::SettingsFileText(loaded.settings), almanac::SettingsFileText(s));
    std::string problem;
    const auto location = almanac::LoadLocation(loaded.settings, table, folder, &problem);
    ASSERT_TRUE(location.has_value()) << problem;
    EXPECT_EQ(location->TimeZoneHours, row.zone);
    EXPECT_NEAR(location->Latitude, row.latitude, 1e-12);
    EXPECT_NEAR(location->Longitude, row.longitude, 1e-12);
    EXPECT_EQ(location->DstCountry, row.code);
  }
  std::filesystem::remove_all(dir);
}

// A writer killed at any moment leaves the old file or the new one, never a mixture.
TEST(WriteFileAtomically, KilledWriterNeverTearsTheFile) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("atomic_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "SORVANT4.INI").string();
  const std::string oldText(4 << 20, 'o');
  const std::string newText(4 << 20, 'n');
  std::string error;
  int sawOld = 0, sawNew = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    ASSERT_TRUE(platform::WriteFileAtomically(path, oldText, &error)) << error;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string e;
      platform::WriteFileAtomically(path, newText, &e);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 * attempt));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string now = content.str();
    ASSERT_TRUE(now == oldText || now == newText) << "torn file of " << now.size() << " bytes";
    (now == oldText ? sawOld : sawNew)++;
  }
  EXPECT_GT(sawOld + sawNew, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
