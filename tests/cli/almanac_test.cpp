// sorvanta-cli: commands in-process over the FP build, and once end to end.

#include "cli/almanac.h"

#include "almanac/astro_data.h"
#include "almanac/ical_export.h"
#include "almanac/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <memory>
#include <sstream>

#include "sorvanta/version.h"
#include "support/orbit_builds.h"
#include "support/scoped_locale.h"
#include "support/shell_command.h"

namespace {

using testing_support::RunShell;

// The built program as a shell command in English: it reads its language from the
// environment, and the test run's own (CI reruns under LC_ALL=de_DE.UTF-8) must not
// decide what the checks read.
std::string EnglishCli() { return std::string("env LANGUAGE=en ") + SORVANTA_CLI; }

// A small string table: a day text, one "On this day" day, and a few cities.
const std::map<int, std::string>& FakeStrings() {
  static const std::map<int, std::string> table = [] {
    std::map<int, std::string> t;
    t[1] = "New Year's Day 0";
    const auto city = [&t](int firstId, int index, std::vector<std::string> fields) {
      for (int f = 0; f < 8; ++f) t[firstId + 8 * index + f] = fields[f];
    };
    city(3294, 0, {"Abilene, Tex - USA", "32", "27", "NW", "99", "44", "5", "-06.0"});
    city(3294, 1, {"Albany, N.Y. - USA", "42", "39", "NW", "73", "45", "5", "-05.0"});
    city(3294, 2, {"Albany, Ga - USA", "31", "35", "NW", "84", "9", "5", "-05.0"});
    city(4334, 135, {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"});
    city(6454, 0, {"Adelaide, Australia", "34", "55", "SE", "138", "35", "9", "+09.5"});
    city(3294, 3, {"London, Ont - Canada", "42", "59", "NW", "81", "14", "5", "-05.0"});
    city(7422, 0, {"Sankt Öttingen-Müllersdörfchen am Schwäbischen Meer; Gemeinde Überlingen-Süd, Deutschland",
                   "47", "46", "NE", "9", "10", "6", "+01.0"});
    city(7422, 1, {"Tromsø, Norway", "69", "39", "NE", "18", "58", "6", "+01.0"});
    for (int i = 0; i < 8; ++i) t[366 + 8 * 59 + i] = (i < 4 ? "1900: event " : "1800: birth ") + std::to_string(i);
    return t;
  }();
  return table;
}

std::string_view FakeString(int id) {
  const auto it = FakeStrings().find(id);
  return it == FakeStrings().end() ? std::string_view() : std::string_view(it->second);
}

struct Outcome {
  int status;
  std::string out, err;
};

Outcome RunCli(const std::vector<std::string>& args, const std::string& configFolder = "") {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  if (library == nullptr) return {-1, "", error};
  const cli::Environment env{.api = &library->Api(),
                             .strings = FakeString,
                             .configFolder = configFolder,
                             .now = {2025, 1, 20, 2025, 1, 20, 9, 30, 0}};
  std::ostringstream out, err;
  const int status = cli::Run(args, env, out, err);
  return {status, out.str(), err.str()};
}

TEST(SorvantaCli, Commands) {
  struct Row {
    const char* note;
    std::vector<std::string> args;
    const char* out;
  };
  const Row rows[] = {
      {"every event of the day with its kind, in precedence", {"day", "2017-03-26"},
       "British Summer Time Begins (1:00 am)\tclock change\nMother's Day\tobservance\n"},
      {"an event of another country", {"day", "2015-02-06", "--country", "10"}, "Waitangi Day\tpublic holiday\n"},
      {"more days: each event line with its date", {"day", "2030-06-20", "2030-06-22", "--country", "10", "--no-christian"},
       "2030-06-20\t\n2030-06-21\tMatariki\tpublic holiday\n2030-06-21\tWinter Begins (7:31 am)\tseason\n"
       "2030-06-22\t\n"},
      {"the day text when events are off", {"day", "2025-01-01", "--no-national", "--no-christian"},
       "New Year's Day\tday text\n"},
      {"no headline: an empty line", {"day", "2025-01-02", "--no-national", "--no-christian", "--no-saints",
                                      "--no-worldwide"}, "\n"},
      {"an eclipse the place sees: a line of its own, past midnight on Adelaide's summer clock",
       {"day", "2026-03-03", "--city", "Adelaide", "--clock24"},
       "Total Lunar Eclipse, visible from 19:44 to 00:54 (+1)\teclipse\n"},
      {"one it does not see (no day text for it in this table)", {"day", "2026-03-03"},
       "Total Lunar Eclipse, not visible\teclipse\n"},
      {"more days: the eclipse's line with its date", {"day", "2026-03-02", "2026-03-03"},
       "2026-03-02\t\n2026-03-03\tTotal Lunar Eclipse, not visible\teclipse\n"},
      {"London sees the Sun set partly eclipsed", {"day", "2026-08-12"},
       "Partial Solar Eclipse, visible 6:17 pm-8:06 pm\teclipse\n"},
      {"easter over years", {"easter", "1998", "2000"}, "1998-04-12\n1999-04-04\n2000-04-23\n"},
      {"week numbers", {"weeks", "2006-01"}, "52\t1\t2\t3\t4\t5\n"},
      {"sunrise in London", {"sun", "--lat", "51.5", "--lon", "-0.12", "--from", "1997-12-21"},
       "1997-12-21\t08:03\t11:58\t15:53\tnormal\n"},
      {"Reykjavik's Sun sets past midnight: the day keeps its events, the set marked the next morning's",
       {"sun", "--lat", "64.15", "--lon", "-21.94", "--from", "2024-06-14", "--to", "2024-06-16"},
       "2024-06-14\t02:57\t13:28\t23:59\tnormal\n2024-06-15\t02:56\t13:28\t00:00 (+1)\tnormal\n"
       "2024-06-16\t02:56\t13:28\t00:01 (+1)\tnormal\n"},
      {"Quito 1985, Status 2 then 4: the rise (17:58, 18:55) in the rise column, no transit on the 4th",
       {"moon", "--lat", "-0.18", "--lon", "-78.47", "--tz", "-5", "--from", "1985-02-04", "--to", "1985-02-05"},
       "1985-02-04\t17:58\t-\t05:27\tno-transit\n1985-02-05\t18:55\t00:11\t06:25\tnormal\n"},
      {"a Status 2 Moon day in true order: rise 14:09, transit 22:02, set 05:06",
       {"moon", "--lat", "51.5", "--lon", "-0.12", "--from", "1997-01-20"}, "1997-01-20\t14:09\t22:02\t05:06\tnormal\n"},
      {"the same day given as a positional date", {"moon", "1997-01-20", "--lat", "51.5", "--lon", "-0.12"},
       "1997-01-20\t14:09\t22:02\t05:06\tnormal\n"},
      {"polar day: the first set after it", {"sun", "--lat", "78.2", "--lon", "15.6", "--tz", "1", "--from", "2025-06-21"},
       "2025-06-21\t-\t11:59\t-\tpolar-day\tnext-set 2025-08-24 23:16\ttransit-altitude 35.2\n"},
      {"phases of a month", {"phases", "2000", "--month", "1"},
       "2000-01-06\t18:13\t0\n2000-01-14\t13:34\t1\n2000-01-21\t04:40\t2\n2000-01-28\t07:56\t3\n"},
      {"March equinox with summer time off", {"seasons", "2000", "--dst", "none"}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Outcome o = RunCli(row.args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    if (row.out) {
      EXPECT_EQ(o.out, row.out);
    }
  }
  EXPECT_EQ(RunCli({"seasons", "2000"}).out.substr(0, 17), "2000-03-20\t07:35\t");
  // The city table: lookups by name, the computed Location, the listing.
  EXPECT_EQ(RunCli({"city", "london"}).out,
            "London, England\t51\t30\tNW\t0\t10\t0\t+00.0\t51.5\t0.166667\t0\t[51\u00B030'N]\t[000\u00B010'W]\n");
  EXPECT_EQ(RunCli({"city", "Adel"}).out.substr(RunCli({"city", "Adel"}).out.find("+09.5")),
            "+09.5\t-34.916667\t-138.583333\t9.5\t[34\u00B055'S]\t[138\u00B035'E]\n");
  const std::string listing = RunCli({"cities", "1"}).out;
  EXPECT_EQ(listing.substr(0, listing.find('\n')), "1\t0\tAbilene, Tex - USA\t32\t27\tNW\t99\t44\t5\t-06.0");
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 130) << "every index of the region";
  EXPECT_EQ(RunCli({"onthisday", "02-29"}).out,
            "1900: event 0\n1900: event 1\n1900: event 2\n1900: event 3\n"
            "1800: birth 4\n1800: birth 5\n1800: birth 6\n1800: birth 7\n");
  EXPECT_EQ(RunCli({"sun", "--city", "London", "--from", "1997-12-21", "--dst", "none"}).out,
            "1997-12-21\t08:03\t11:58\t15:53\tnormal\n");
  const Outcome stats = RunCli({"stats", "1998-01-05", "1998-01-11"});
  EXPECT_EQ(stats.out.substr(0, stats.out.find('\n')), "Start Date: Monday, 5 January 1998");
  EXPECT_EQ(std::count(stats.out.begin(), stats.out.end(), '\n'), 13);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

TEST(SorvantaCli, AstroPrintsTheSnapshotInPrintedOrder) {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  ASSERT_NE(library, nullptr) << error;
  almanac::Location london;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, london);
  calendar::Settings s;  // England's rules, Automatic, miles, civil twilight, 12-hour clock
  const auto expected = [&](const almanac::SnapshotInstant& t, const std::string& name) {
    const auto printed = almanac::PrintedLines(almanac::FillSnapshot(library->Api(), s, london, name, t));
    return std::vector<std::string>(printed.begin(), printed.end());
  };
  const Outcome noon = RunCli({"astro", "1997-06-21", "--city", "London"});
  EXPECT_EQ(noon.status, 0) << noon.err;
  EXPECT_EQ(Lines(noon.out), expected({21, 6, 1997, 12, 0, 0, true}, "London, England")) << "12:00 without HH:MM";
  EXPECT_EQ(Lines(noon.out)[0], "Saturday, 21 June, 1997 AD at 12:00 pm");
  EXPECT_EQ(Lines(noon.out)[4], "Sunrise: 4:43 am, Transit: 1:02 pm, Sunset: 9:21 pm");

  s.Clock24Hour = true;
  s.DateFormatMDY = true;
  s.DistanceUnit = 1;
  s.TwilightType = 1;
  const Outcome options = RunCli({"astro", "1997-01-20", "08:15", "--city", "London", "--clock24", "--mdy", "--units",
                                  "km", "--twilight", "nautical"});
  EXPECT_EQ(options.status, 0) << options.err;
  EXPECT_EQ(Lines(options.out), expected({20, 1, 1997, 8, 15, 0, true}, "London, England"));

  // Coordinates (east positive on the command line) give the same lines under the name
  // "Lat/Lon".
  s.DstMode = 2;
  s.DstNotAutomatic = true;
  const Outcome place = RunCli({"astro", "1997-01-20", "08:15", "--lat", "51.5", "--lon", "-0.1666667", "--country",
                                "0", "--dst", "none", "--clock24", "--mdy", "--units", "km", "--twilight", "nautical"});
  EXPECT_EQ(place.status, 0) << place.err;
  std::vector<std::string> byCoordinates = expected({20, 1, 1997, 8, 15, 0, true}, "Lat/Lon");
  EXPECT_EQ(Lines(place.out), byCoordinates);
  EXPECT_EQ(Lines(place.out)[2], "Lat/Lon at [51\u00B030'N], [000\u00B010'W]");

  // Two days: one snapshot each, an empty line between them.
  s = calendar::Settings{};
  const Outcome two = RunCli({"astro", "1997-06-21", "1997-06-22", "--city", "London"});
  EXPECT_EQ(two.status, 0) << two.err;
  std::vector<std::string> both = expected({21, 6, 1997, 12, 0, 0, true}, "London, England");
  both.push_back("");
  const std::vector<std::string> second = expected({22, 6, 1997, 12, 0, 0, true}, "London, England");
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Lines(two.out), both);
}

// The events window's list, one event a line; the full lists are checked against the
// hand-made fixture by the list builder's own test.
TEST(SorvantaCli, EventsOfAYear) {
  const Outcome europe = RunCli({"events", "2025", "--country", "6"});
  ASSERT_EQ(europe.status, 0) << europe.err;
  std::vector<std::string> lines;
  std::istringstream in(europe.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines.front(), "2025-01-01\tNew Year's Day\tpublic holiday");
  EXPECT_EQ(lines[1], "2025-01-06\tThe Epiphany\tfeast");
  EXPECT_EQ(lines[3], "2025-03-20\tSpring Begins\tseason");
  EXPECT_EQ(lines[4], "2025-03-30\tEuropean Summer Time Begins\tclock change");
  EXPECT_EQ(lines.back(), "2025-12-31\tNew Year's Eve\tobservance");

  // England by default; a city brings its country, hemisphere and zone.
  const std::string england = RunCli({"events", "2017"}).out;
  EXPECT_NE(england.find("2017-10-29\tBritish Summer Time Ends\tclock change\n"), std::string::npos) << england;
  const std::string adelaide = RunCli({"events", "2025", "--city", "Adelaide"}).out;
  EXPECT_NE(adelaide.find("2025-01-27\tAustralia Day (observed)\tpublic holiday\n"), std::string::npos) << adelaide;
  EXPECT_NE(adelaide.find("2025-03-20\tAutumn Begins\tseason\n"), std::string::npos) << adelaide;
  EXPECT_NE(adelaide.find("2025-10-05\tDaylight Saving Time Begins\tclock change\n"), std::string::npos) << adelaide;
  // The December solstice, 15:03 UT on the 21st, falls on the 22nd in Adelaide's summer time.
  EXPECT_NE(adelaide.find("2025-12-22\tSummer Begins\tseason\n"), std::string::npos) << adelaide;
  // --country overrides the city's list; the city's southern latitude still names the seasons.
  const std::string mixed = RunCli({"events", "2025", "--city", "Adelaide", "--country", "6"}).out;
  EXPECT_NE(mixed.find("2025-03-30\tEuropean Summer Time Begins\tclock change\n"), std::string::npos) << mixed;
  EXPECT_NE(mixed.find("2025-03-20\tAutumn Begins\tseason\n"), std::string::npos) << mixed;
}

TEST(SorvantaCli, BadArgumentsExitTwoWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"frobnicate"},
      {"day", "2017-03-26", "2017-03-27", "2017-03-28"},
      {"day", "2017-02-30"},
      {"day", "17-3-26"},
      {"day", "2017-03-26", "--country", "28"},
      {"day", "2017-03-26", "--bogus"},
      {"easter", "1500"},
      {"weeks", "2006-13"},
      {"sun", "--lat", "51.5", "--from", "2025-01-01"},
      {"sun", "--lat", "91", "--lon", "0", "--from", "2025-01-01"},
      {"moon", "--lat", "51", "--lon", "0", "--from", "2025-01-02", "--to", "2025-01-01"},
      {"phases", "2000", "--dst", "sometimes"},
      {"seasons", "2000", "--tz"},
      {"city", "Albany"},           // two cities begin so
      {"city", "Atlantis"},
      {"sun", "--city", "Alb", "--from", "2025-01-01"},
      {"onthisday", "02-30"},
      {"onthisday", "2-3"},
      {"cities", "10"},
      {"events"},
      {"events", "1500"},
      {"events", "2025", "--country", "28"},
      {"events", "2025", "--tz", "1"},
      {"astro", "1997-02-30", "--city", "London"},  // no such date
      {"astro", "1997-6-21", "--city", "London"},
      {"astro", "1997-06-21", "24:00", "--city", "London"},
      {"astro", "1997-06-21", "--lat", "51.5"},
      {"astro", "1997-06-21", "--city", "London", "--lat", "51.5", "--lon", "0"},
      {"astro", "1997-06-21", "--city", "London", "--units", "furlongs"},
      {"astro", "1997-06-21", "--city", "London", "--twilight", "dusk"},
      {"report", "riseset", "2027", "--months", "12-3"},  // backwards
      {"report", "riseset", "2027", "--months", "1-12", "--month", "3"},
      {"report", "cal", "2027", "--months", "1-12"},
      // What was typed stays inside one line of the message.
      {"day\nnext"},
      {"day", "2025-01-01\n2025-01-02"},
      {"astro", "1997-06-21", "--city", "Lon\rdon\x1b[2J"},
      {"sun", "--lat", "51\t5", "--lon", "0", "--from", "2025-01-01"},
  };
  for (const auto& args : cases) {
    const Outcome o = RunCli(args);
    const std::string shown = args.empty() ? "(nothing)" : args[0];
    EXPECT_EQ(o.status, 2) << shown;
    EXPECT_EQ(o.out, "") << shown;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

TEST(SorvantaCli, EndToEnd) {
  int status = -1;
  EXPECT_EQ(RunShell(EnglishCli() + " easter 2024 2>&1", &status), "2024-03-31\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(RunShell(EnglishCli() + " --help", &status).find("seasons YEAR"), std::string::npos);
  EXPECT_EQ(status, 0);
}

// A private folder under the test's TMPDIR, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/sorvanta_cli_XXXXXX";
    m_path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempFolder() {
    if (!m_path.empty()) std::filesystem::remove_all(m_path);
  }
  const std::string& Path() const { return m_path; }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = m_path + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::string m_path;
};


// With no place option the place is the user's own city from the settings file; without
// a settings file the old defaults stand.
TEST(SorvantaCli, HomeCityFromTheConfigurationFolder) {
  TempFolder config;
  ASSERT_FALSE(config.Path().empty());
  calendar::Settings settings;
  settings.CityRegion = 4;  // Adelaide, index 0 of the fake table's Australasia
  settings.CityIndex = 0;
  settings.DstCountry = 9;
  config.Write("SORVANT4.INI", almanac::SettingsFileText(settings));
  struct Row {
    const char* note;
    std::vector<std::string> home, named;
  };
  const Row rows[] = {
      {"sun without a date: today at home", {"sun"}, {"sun", "2025-01-20", "--city", "Adelaide"}},
      {"a month of Moon lines", {"moon", "2025-02"}, {"moon", "--from", "2025-02-01", "--to", "2025-02-28", "--city", "Adelaide"}},
      {"phases in Adelaide's clock time", {"phases", "2025"}, {"phases", "2025", "--city", "Adelaide"}},
      {"the events of the home's country", {"events", "2025"}, {"events", "2025", "--city", "Adelaide"}},
      {"the day's events", {"day", "2025-01-26"}, {"day", "2025-01-26", "--city", "Adelaide"}},
      // A latitude alone keeps the home's clock for the season times, not Greenwich's.
      {"a season time with only a latitude", {"day", "2025-06-21", "--lat", "-20"},
       {"day", "2025-06-21", "--city", "Adelaide", "--lat", "-20"}},
      {"astro today", {"astro"}, {"astro", "2025-01-20", "--city", "Adelaide"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Outcome home = RunCli(row.home, config.Path()), named = RunCli(row.named);
    EXPECT_EQ(home.status, 0) << home.err;
    EXPECT_EQ(home.out, named.out);
    EXPECT_FALSE(home.out.empty());
  }
  EXPECT_NE(RunCli({"events", "2025"}, config.Path()).out.find("Australia Day"), std::string::npos);

  // A home that is there but cannot be read is not swapped for London: it is refused in
  // one line naming the file, unless a place is given.
  struct Damage {
    const char* note;
    std::string file, text;
    const char* told;
  };
  std::string damagedSettings = almanac::SettingsFileText(settings);
  damagedSettings.replace(damagedSettings.find("\r\n", 60) - 1, 1, "Y");  // a flag line neither 0 nor 1
  calendar::Settings own = settings;
  own.CityRegion = almanac::kUserCityRegion;
  own.CityIndex = 0;
  own.UserCityStored = true;
  const Damage damages[] = {
      {"damaged settings", "SORVANT4.INI", damagedSettings, "SORVANT4.INI is damaged at line "},
      {"an own city whose file is damaged", "SORVANT4.INI", almanac::SettingsFileText(own), "SORVANTA.ZON"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.note);
    TempFolder broken;
    broken.Write(d.file, d.text);
    broken.Write("SORVANTA.ZON", "Here\r\n99\r\n");
    const Outcome refused = RunCli({"sun", "2025-01-20"}, broken.Path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_NE(refused.err.find(d.told), std::string::npos) << refused.err;
    EXPECT_EQ(RunCli({"sun", "2025-01-20", "--city", "Adelaide"}, broken.Path()).status, 0) << "a place given answers";
  }
  // The almanac without a command, at home.
  const std::vector<std::string> almanac = Lines(RunCli({}, config.Path()).out);
  ASSERT_EQ(almanac.size(), 5u) << "the fake table has no headline for the day";
  EXPECT_EQ(almanac[0], "2025-01-20 Monday, Adelaide, Australia");
  EXPECT_EQ(almanac[1].rfind("Sunrise ", 0), 0u) << almanac[1];
  EXPECT_EQ(almanac[2].rfind("Moonrise ", 0), 0u) << almanac[2];
  EXPECT_NE(almanac[3].find("% illuminated at noon"), std::string::npos) << almanac[3];
  EXPECT_EQ(almanac[4].rfind("Next phase: ", 0), 0u) << almanac[4];
  EXPECT_EQ(Lines(RunCli({"2025-01-26"}, config.Path()).out)[0], "2025-01-26 Sunday, Adelaide, Australia")
      << "a date instead of today";
  // Without a settings file: London for sun, zone 0 without saving for phases.
  TempFolder empty;
  EXPECT_EQ(RunCli({"sun", "1997-12-21", "--dst", "none"}, empty.Path()).out, "1997-12-21\t08:03\t11:58\t15:53\tnormal\n");
  EXPECT_EQ(RunCli({"phases", "2000", "--month", "1"}, empty.Path()).out.substr(0, 18), "2000-01-06\t18:13\t0");
}

TEST(SorvantaCli, CityNamesExactBeforeTheComma) {
  struct Row {
    const char* note;
    const char* typed;
    const char* found;
  };
  const Row rows[] = {
      {"the name alone: the city listed with its country alone", "London", "London, England"},
      {"a longer beginning picks the other", "London, Ont", "London, Ont - Canada"},
      {"any case", "LONDON", "London, England"},
      {"a unique beginning still works", "Adel", "Adelaide, Australia"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Outcome o = RunCli({"city", row.typed});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\t')), row.found);
  }
  const Outcome ambiguous = RunCli({"sun", "--city", "Alb"});
  EXPECT_EQ(ambiguous.status, 2);
  EXPECT_EQ(ambiguous.err, "sorvanta-cli: \"Alb\" matches 2 cities: Albany, N.Y. - USA; Albany, Ga - USA\n");
}

// A polar night at Tromsø: the row names the first sunrise after it. The reference has
// no rise on 2024-01-08 and one at 10:32 on 2024-01-21 (minutes from local midnight).
TEST(SorvantaCli, PolarNightNamesTheNextRise) {
  std::ifstream in(std::string(SORVANTA_TEST_DATA) + "/reference_rise_set.tsv");
  ASSERT_TRUE(in);
  std::map<std::string, std::string> tromso;  // yyyymmdd: the Sun's "rise transit set"
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("D\t20\t2024", 0) != 0 || line.find("\tS\t") == std::string::npos) continue;
    tromso[line.substr(5, 8)] = line.substr(16);
  }
  ASSERT_EQ(tromso["20240108"].substr(0, 2), "-\t") << "a polar-night day in the reference";
  ASSERT_EQ(tromso["20240121"].substr(0, 6), "632.4\t");
  const std::vector<std::string> place = {"--lat", "69.65", "--lon", "18.96", "--tz", "1"};
  const auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), place.begin(), place.end());
    return RunCli(args).out;
  };
  const std::string night = run({"sun", "2024-01-08"});
  // The Sun still culminates (below the horizon) at the reference's 11:50.
  ASSERT_EQ(night.substr(0, 33), "2024-01-08\t-\t11:50\t-\tpolar-night\t") << night;
  const std::string next = night.substr(33, 26);  // "next-rise YYYY-MM-DD HH:MM"
  EXPECT_EQ(night.substr(59), "\ttransit-altitude -1.9\n") << night;
  const std::string riseDay = next.substr(10, 10), riseTime = next.substr(21, 5);
  EXPECT_GT(riseDay, "2024-01-08");
  EXPECT_LE(riseDay, "2024-01-21");
  // That day's own row has the rise; the day before is still polar night.
  EXPECT_EQ(run({"sun", riseDay}).substr(0, 16), riseDay + "\t" + riseTime);
  const std::string before = run({"sun", "2024-01-08", riseDay});
  EXPECT_NE(before.find("polar-night\t" + next + "\ttransit-altitude "), std::string::npos) << before;
  EXPECT_NE(before.find("\n" + riseDay + "\t"), std::string::npos) << before;
  // The first rise comes near the reference's noon transit (11:50), and the CLI agrees with
  // the reference's rise of 2024-01-21 within two minutes.
  const int riseMinutes = std::stoi(riseTime.substr(0, 2)) * 60 + std::stoi(riseTime.substr(3, 2));
  EXPECT_NEAR(riseMinutes, 710.6, 45);
  const std::string later = run({"sun", "2024-01-21"});
  EXPECT_NEAR(std::stoi(later.substr(11, 2)) * 60 + std::stoi(later.substr(14, 2)), 632.4, 2) << later;
}

TEST(SorvantaCli, JsonAndHeaderLines) {
  EXPECT_EQ(RunCli({"sun", "1997-12-21", "--city", "London", "--dst", "none", "--header"}).out,
            "date\trise\ttransit\tset\tstatus\tnext\n1997-12-21\t08:03\t11:58\t15:53\tnormal\n");
  EXPECT_EQ(RunCli({"moon", "1985-02-04", "--lat", "-0.18", "--lon", "-78.47", "--tz", "-5", "--json"}).out,
            "{\"date\":\"1985-02-04\",\"rise\":\"17:58\",\"transit\":null,\"set\":\"05:27\",\"set_next_day\":false,"
            "\"status\":\"no-transit\"}\n");
}

// One rule for every command: Gregorian from 1582-10-15, Julian before.
TEST(SorvantaCli, DateRuleAtTheChangeover) {
  struct Row {
    const char* note;
    std::vector<std::string> args;
    int status;
    const char* firstLine;  // of out, or of err when refused
  };
  const Row rows[] = {
      {"the last Julian day is followed by the first Gregorian one", {"stats", "1582-10-04", "1582-10-15"}, 0,
       "Start Date: Thursday, 4 October 1582"},
      {"the ten dropped days do not exist", {"sun", "--city", "London", "--from", "1582-10-10"}, 2,
       "sorvanta-cli: no such date: \"1582-10-10\" (the Gregorian calendar follows 1582-10-04 with 1582-10-15)"},
      {"a Julian leap day", {"sun", "1500-02-29", "--city", "London"}, 0, nullptr},
      {"the month of the changeover runs 4 to 15", {"sun", "1582-10", "--city", "London"}, 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Outcome o = RunCli(row.args);
    EXPECT_EQ(o.status, row.status) << o.err;
    if (row.firstLine) {
      EXPECT_EQ(Lines(row.status ? o.err : o.out)[0], row.firstLine);
    }
  }
  EXPECT_EQ(Lines(RunCli({"stats", "1582-10-04", "1582-10-15"}).out)[2].substr(0, 7), "Days: 1");
  EXPECT_EQ(RunCli({"sun", "1500-02-29", "--city", "London"}).out.substr(0, 11), "1500-02-29\t");
  const std::vector<std::string> october = Lines(RunCli({"sun", "1582-10", "--city", "London"}).out);
  ASSERT_EQ(october.size(), 21u);
  EXPECT_EQ(october[3].substr(0, 10), "1582-10-04");
  EXPECT_EQ(october[4].substr(0, 10), "1582-10-15");
}

TEST(SorvantaCli, RefusedArgumentsSayWhatWasTyped) {
  struct Row {
    const char* note;
    std::vector<std::string> args;
    const char* message;
  };
  const Row rows[] = {
      {"a sign in the year", {"day", "+202-01-01"},
       "not a date, month or year (YYYY-MM-DD, YYYY-MM or YYYY): \"+202-01-01\""},
      {"a sign in the month", {"day", "2024-+1-01"}, "not a date (YYYY-MM-DD): \"2024-+1-01\""},
      {"a sign in a day of the year", {"onthisday", "01-+1"}, "not a day of the year (MM-DD): \"01-+1\""},
      {"weeks names what was typed", {"weeks", "2024"}, "not a month (YYYY-MM): \"2024\""},
      {"a year past the range", {"phases", "9999"}, "year out of range (1-2153): \"9999\""},
      {"holidays from the first Gregorian year", {"events", "1500"}, "year out of range (1583-2153): \"1500\""},
      {"a signed country code", {"events", "2025", "--country", "+6"}, "bad country code (0-27): \"+6\""},
      {"a number with a tail", {"sun", "--lat", "51.5x", "--lon", "0"}, "bad latitude (a number -90 to 90): \"51.5x\""},
      {"a hexadecimal number", {"sun", "--lat", "0x10", "--lon", "0"}, "bad latitude (a number -90 to 90): \"0x10\""},
      {"an unknown export part", {"ics", "2025", "--include", "holidays,tides"},
       "bad --include (holidays,feasts,phases,seasons,dst,sun,moon,eclipses,dark): \"tides\""},
      {"an export year before the holidays", {"ics", "1500"}, "year out of range (1583-2153): \"1500\""},
      {"a time with a sign", {"astro", "2025-01-01", "+1:00", "--city", "London"}, "not a time of day (HH:MM): \"+1:00\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Outcome o = RunCli(row.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, std::string("sorvanta-cli: ") + row.message + "\n");
  }
}

// A stream that refuses every write, as a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(SorvantaCli, WriteErrorsExitOne) {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  ASSERT_NE(library, nullptr) << error;
  const cli::Environment env{.api = &library->Api(), .strings = FakeString, .configFolder = "", .now = {}};
  FullBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(cli::Run({"cities"}, env, out, err), 1);
  const std::string message = err.str();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(message.rfind("sorvanta-cli: write error on standard output", 0), 0u) << message;

  int status = -1;
  const std::string shown = RunShell(EnglishCli() + " cities 2>&1 >/dev/full", &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, "sorvanta-cli: write error on standard output: No space left on device\n");
}

TEST(SorvantaCli, EveryOutputEndsWithANewline) {
  const std::vector<std::vector<std::string>> cases = {
      {"onthisday", "02-29"}, {"cities", "4"}, {"easter", "2024"}, {"weeks", "2006-01"}, {"phases", "2000"},
      {"seasons", "2000"}, {"events", "2025"}, {"sun", "2025-01"}, {"moon", "2025-01"}, {"stats", "2025-01-01", "2025-12-31"},
      {"astro"}, {}, {"day", "2025-01-01"}, {"ics", "2025"}, {"report", "lun", "2025"}, {"city", "London"},
      {"dark", "2025-01"},
  };
  for (const auto& args : cases) {
    const Outcome o = RunCli(args);
    const std::string shown = args.empty() ? "(no command)" : args[0];
    EXPECT_EQ(o.status, 0) << shown << ": " << o.err;
    ASSERT_FALSE(o.out.empty()) << shown;
    EXPECT_EQ(o.out.back(), '\n') << shown;
  }
}

// A date of two moonrises (Longyearbyen, 22 June 1650: the reference's 00:02.1 and 22:45.2)
// lists both, in text, JSON and the export, where the second is an event of its own; a
// moonset a quarter of a minute before midnight (London, 26 May 1583, the reference's
// 23:59.7) is not lost from both dates.
TEST(SorvantaCli, EveryMoonEventOfADate) {
  const std::vector<std::string> north = {"--lat", "78.22", "--lon", "15.65", "--tz", "1", "--dst", "none"};
  const auto run = [](std::vector<std::string> args, const std::vector<std::string>& place) {
    args.insert(args.end(), place.begin(), place.end());
    return RunCli(args).out;
  };
  EXPECT_EQ(run({"moon", "1650-06-22"}, north), "1650-06-22\t00:02,22:46\t07:01\t15:17\tnormal\n");
  EXPECT_NE(run({"moon", "1650-06-22", "--json"}, north).find(",\"later_rises\":[\"22:46\"]}"), std::string::npos);
  const std::string ics = run({"ics", "1650", "--include", "moon"}, north);
  const size_t first = ics.find("UID:moonrise-16500622-"), second = ics.find("UID:moonrise2-16500622-");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(ics.substr(ics.find("DTSTART:", first), 24), "DTSTART:16500621T230200Z");
  EXPECT_EQ(ics.substr(ics.find("DTSTART:", second), 24), "DTSTART:16500622T214600Z");
  EXPECT_EQ(run({"moon", "1583-05-26", "1583-05-27"}, {"--lat", "51.5", "--lon", "-0.12", "--tz", "0", "--dst", "none"}),
            "1583-05-26\t09:24\t16:49\t-\tno-set\n1583-05-27\t10:39\t17:37\t00:00\tnormal\n");
}

// The export read back by a real iCalendar parser (Debian's python3-icalendar) and set
// against the CLI's own events, phases and seasons.
TEST(SorvantaCli, IcsParsesAndMatchesTheAlmanac) {
  TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string script = folder.Write("read.py", R"(import sys
import icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    start = e.decoded('dtstart')
    when = start.strftime('%Y-%m-%d\t%H:%M') if hasattr(start, 'hour') else start.isoformat() + '\t-'
    length = str(e.decoded('duration')) if 'duration' in e else '-'
    print('\t'.join([e.get('categories').to_ical().decode(), when, str(e.get('summary')),
                     str(e.get('uid')), str(e.get('location', '-')), length]))
)");
  const std::string city = "Sankt Öttingen-Müllersdörfchen am Schwäbischen Meer; Gemeinde Überlingen-Süd, Deutschland";
  const Outcome ics = RunCli({"ics", "2025", "--city", "Sankt", "--include", "holidays,feasts,dst,phases,seasons,sun"});
  ASSERT_EQ(ics.status, 0) << ics.err;
  // Every physical line: CR LF, at most 75 octets; the calendar's frame.
  size_t longest = 0, lines = 0;
  for (size_t start = 0, end; (end = ics.out.find("\r\n", start)) != std::string::npos; start = end + 2, ++lines) {
    longest = std::max(longest, end - start);
    EXPECT_EQ(ics.out.substr(start, end - start).find('\n'), std::string::npos);
  }
  EXPECT_LE(longest, 75u);
  EXPECT_EQ(ics.out.substr(ics.out.size() - 15), "END:VCALENDAR\r\n");
  EXPECT_NE(ics.out.find(std::string("\r\nPRODID:-//Sorvanta//Almanac ") + sorvanta::kVersion + "//EN\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("\r\n "), std::string::npos) << "the long LOCATION is folded";
  const std::string file = folder.Write("almanac.ics", ics.out);

  int status = -1;
  const std::vector<std::string> parsed = Lines(RunShell("/usr/bin/python3 " + script + " " + file + " 2>&1", &status));
  ASSERT_EQ(status, 0) << (parsed.empty() ? "" : parsed.back()) << " (python3-icalendar installed?)";
  std::map<std::string, std::vector<std::vector<std::string>>> byCategory;
  std::map<std::string, int> uids;
  for (const std::string& line : parsed) {
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    ASSERT_EQ(f.size(), 7u) << line;
    ++uids[f[4]];
    byCategory[f[0]].push_back(f);
  }
  for (const auto& [uid, count] : uids) EXPECT_EQ(count, 1) << uid;

  // Holidays, feasts and clock changes: the events list of the city's country, in order
  // (its seasons and eclipses are parts of their own, not asked for here).
  std::vector<std::string> expected, got;
  for (const std::string& line : Lines(RunCli({"events", "2025", "--city", "Sankt"}).out))
    if (line.find("\tseason") == std::string::npos && line.find("\teclipse") == std::string::npos)
      expected.push_back(line);
  for (const std::string& line : parsed) {
    const std::string category = line.substr(0, line.find('\t'));
    if (category != "Holiday" && category != "Feast" && category != "Observance" && category != "Daylight saving")
      continue;
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    // Germany's code is Europe's: its days off are public holidays.
    const std::string kind = category == "Holiday"           ? "public holiday"
                             : category == "Daylight saving" ? "clock change"
                                                             : (category == "Feast" ? "feast" : "observance");
    // The clock change's summary adds its local time in brackets.
    got.push_back(f[1] + "\t" + f[3].substr(0, f[3].find(" (clocks")) + "\t" + kind);
  }
  EXPECT_EQ(got, expected);
  ASSERT_EQ(byCategory["Daylight saving"].size(), 2u);
  EXPECT_EQ(byCategory["Daylight saving"][0][3], "European Summer Time Begins (clocks 02:00 to 03:00 local time)");
  EXPECT_EQ(byCategory["Daylight saving"][1][3], "European Summer Time Ends (clocks 03:00 to 02:00 local time)");

  // Phases and seasons in UTC: the CLI's own at zone 0 without daylight saving.
  static constexpr const char* kPhases[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
  std::vector<std::string> phases, phasesIcs;
  for (const std::string& line : Lines(RunCli({"phases", "2025", "--tz", "0", "--country", "8"}).out))
    phases.push_back(line.substr(0, 16) + "\t" + kPhases[std::stoi(line.substr(17))]);
  for (const auto& f : byCategory["Moon phase"]) phasesIcs.push_back(f[1] + "\t" + f[2] + "\t" + f[3]);
  EXPECT_EQ(phasesIcs, phases);
  EXPECT_GE(phases.size(), 49u);
  std::vector<std::string> seasons, seasonsIcs;
  for (const std::string& line : Lines(RunCli({"seasons", "2025", "--tz", "0", "--country", "8"}).out))
    seasons.push_back(line.substr(0, 16));
  for (const auto& f : byCategory["Season"]) seasonsIcs.push_back(f[1] + "\t" + f[2]);
  EXPECT_EQ(seasonsIcs, seasons);
  ASSERT_EQ(byCategory["Season"].size(), 4u);
  EXPECT_EQ(byCategory["Season"][0][3], "March equinox");
  // Instants last no time (without a DURATION some calendars show them an hour long); the
  // Sun's events at the place a minute.
  for (const char* category : {"Moon phase", "Season", "Sun"})
    for (const auto& f : byCategory[category])
      EXPECT_EQ(f[6], std::string(category) == "Sun" ? "0:01:00" : "0:00:00") << category << " " << f[1];

  // Sunrise and sunset: every day has both at this latitude; the text survives escaping
  // and folding, and a sunrise in UTC is the CLI's standard-time rise less one hour.
  ASSERT_EQ(byCategory["Sun"].size(), 2u * 365);
  const auto& rise = byCategory["Sun"][0];
  EXPECT_EQ(rise[5], city);
  EXPECT_EQ(rise[3], "Sunrise at " + city);
  const std::string local = RunCli({"sun", "2025-01-01", "--city", "Sankt", "--dst", "none"}).out;
  const int localMinutes = std::stoi(local.substr(11, 2)) * 60 + std::stoi(local.substr(14, 2));
  EXPECT_EQ(rise[1], "2025-01-01");
  EXPECT_EQ(std::stoi(rise[2].substr(0, 2)) * 60 + std::stoi(rise[2].substr(3, 2)), localMinutes - 60);
  // A second export of the year keeps every UID: a re-import updates.
  const Outcome again = RunCli({"ics", "2025", "--city", "Sankt", "--include", "holidays,feasts,dst,phases,seasons,sun"});
  std::vector<std::string> uidLines, againLines;
  for (const std::string& l : Lines(ics.out)) if (l.rfind("UID:", 0) == 0) uidLines.push_back(l);
  for (const std::string& l : Lines(again.out)) if (l.rfind("UID:", 0) == 0) againLines.push_back(l);
  EXPECT_EQ(uidLines, againLines);
  // -o FILE writes the same bytes.
  const std::string target = folder.Path() + "/out.ics";
  const Outcome toFile = RunCli({"ics", "2025", "--city", "Sankt", "--include", "holidays,feasts,dst,phases,seasons,sun", "-o", target});
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  std::ifstream written(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), ics.out);
}

// The export of two years with every kind of event, written as it is computed, is the
// document the export built whole in memory before it streamed: the digest and the count
// below were taken from that builder's output (the same place, the same fixed stamp; the
// digest leaves out the PRODID line, which carries the version). Taken again when the
// instants (99 phases, 8 seasons) gained their DURATION:PT0S line, and nothing else changed.
TEST(SorvantaCli, IcsStreamedIsTheDocumentBuiltWhole) {
  TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::vector<std::string> args = {"ics", "1990", "1991", "--include",
                                         "holidays,feasts,phases,seasons,dst,sun,moon", "--city", "Adelaide"};
  const Outcome streamed = RunCli(args);
  ASSERT_EQ(streamed.status, 0) << streamed.err;
  std::vector<std::string> toFile = args;
  const std::string target = folder.Path() + "/two-years.ics";
  toFile.insert(toFile.end(), {"-o", target});
  const Outcome written = RunCli(toFile);
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  std::ifstream in(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), streamed.out) << "-o FILE and stdout differ";

  const std::string script = folder.Write("digest.py", R"(import hashlib, sys
import icalendar
data = open(sys.argv[1], 'rb').read()
cal = icalendar.Calendar.from_ical(data)
events = cal.walk('VEVENT')
kinds = {}
for e in events:
    kind = e.get('categories').to_ical().decode()
    kinds[kind] = kinds.get(kind, 0) + 1
# The product line names the version: a new release is no change of the document.
print(hashlib.sha256(b''.join(l for l in data.splitlines(True) if not l.startswith(b'PRODID:'))).hexdigest())
print(len(events), ' '.join('%s=%d' % kv for kv in sorted(kinds.items())))
)");
  int status = -1;
  const std::vector<std::string> parsed = Lines(RunShell("/usr/bin/python3 " + script + " " + target + " 2>&1", &status));
  ASSERT_EQ(status, 0) << (parsed.empty() ? "" : parsed.back()) << " (python3-icalendar installed?)";
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0], "08e8c79ae24efdeba64f030879c60a370b8c54ae9103657c883dad2ed910ebfa");
  EXPECT_EQ(parsed[1], "3034 Daylight saving=4 Feast=30 Holiday=21 Moon=1410 Moon phase=99 Observance=2 Season=8 Sun=1460");
}

// Takes the first `room` bytes it is offered and refuses the rest, as a disk that fills
// up does; counts what it was offered.
class FillingBuffer : public std::streambuf {
 public:
  explicit FillingBuffer(size_t room) : m_room(room) {}
  std::string taken;
  size_t offered = 0;

 protected:
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    offered += static_cast<size_t>(n);
    const size_t take = std::min(static_cast<size_t>(n), m_room - taken.size());
    taken.append(s, take);
    return static_cast<std::streamsize>(take);
  }

 private:
  size_t m_room;
};

// The export goes out as it is computed: a standard output that fills up after the first
// year stops it there with one message, long before ten years were computed; under -o
// the same failure leaves the old file as it was and nothing beside it.
TEST(SorvantaCli, IcsStopsAtTheFirstWriteThatFails) {
  const std::vector<std::string> oneYear = {"ics", "1990", "--include", "holidays,feasts,phases,seasons,dst,sun,moon",
                                            "--lat", "-34.93", "--lon", "138.6", "--tz", "9.5"};
  std::vector<std::string> tenYears = oneYear;
  tenYears.insert(tenYears.begin() + 2, "1999");
  const Outcome first = RunCli(oneYear), all = RunCli(tenYears);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(all.status, 0) << all.err;
  const size_t room = first.out.size() - std::string("END:VCALENDAR\r\n").size();  // the first year's events
  ASSERT_GT(all.out.size(), 9 * room);

  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  ASSERT_NE(library, nullptr) << error;
  const cli::Environment env{.api = &library->Api(), .strings = FakeString, .configFolder = "",
                             .now = {2025, 1, 20, 2025, 1, 20, 9, 30, 0}};
  FillingBuffer filling(room);
  std::ostream out(&filling);
  std::ostringstream err;
  EXPECT_EQ(cli::Run(tenYears, env, out, err), 1);
  EXPECT_EQ(err.str(), "sorvanta-cli: write error on standard output\n");
  EXPECT_EQ(filling.taken, all.out.substr(0, room)) << "what was written is the document's beginning";
  EXPECT_LT(filling.offered, room + 1024 * 1024) << "the later years were never computed";

  TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string target = folder.Write("almanac.ics", "the old calendar\n");
  std::string command = "trap '' XFSZ; ulimit -f " + std::to_string(room / 512 + 1) +
                        "; exec env LANGUAGE=en XDG_CONFIG_HOME=" + folder.Path() + " " + SORVANTA_CLI;
  for (const std::string& arg : tenYears) command += " " + arg;
  int status = -1;
  // The file size limit (in 512-byte blocks) makes the write past the first year fail.
  const std::string shown = RunShell(command + " -o " + target + " 2>&1", &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, "sorvanta-cli: cannot write " + target + ": File too large\n");
  std::ifstream in(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old calendar\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1)
      << "no part of the new document is left";
}

// Long outputs go out a piece at a time, yet a refusal still prints only its message: every
// command checks its arguments before its first line.
TEST(SorvantaCli, ACenturyOfLinesStreamsAndItsRefusalsPrintNothing) {
  const Outcome century = RunCli({"sun", "1950", "2049", "--lat", "51.5", "--lon", "-0.12"});
  ASSERT_EQ(century.status, 0) << century.err;
  const std::vector<std::string> lines = Lines(century.out);
  ASSERT_EQ(lines.size(), 36525u);
  EXPECT_EQ(lines.front().substr(0, 11), "1950-01-01\t");
  EXPECT_EQ(lines.back().substr(0, 11), "2049-12-31\t");
  const std::vector<std::vector<std::string>> refused = {
      {"sun", "1950", "2150", "--lat", "51.5", "--lon", "-0.12"},  // above 200 years
      {"moon", "1950", "2049", "--lat", "51.5", "--lon", "-0.12", "--dst", "sometimes"},
      {"ics", "1900", "1949", "--include", "sun,stars"},
      {"ics", "1900", "1950"},
      {"astro", "1990-01-01", "1999-12-31", "--city", "London", "--units", "furlongs"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const Outcome o = RunCli(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
  int status = -1;
  const std::string shown = RunShell(EnglishCli() + " sun 1950 2049 --lat 51.5 --lon -0.12 2>&1 >/dev/full", &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, "sorvanta-cli: write error on standard output: No space left on device\n");
}

// The command line's output is data: under a language with a decimal comma it is the
// same byte for byte. In-process with the process locale set (as the window's toolkit
// sets it), so that every conversion of the commands' code runs under it, and the built
// program once under LC_ALL.
TEST(SorvantaCli, TheSameOutputUnderADecimalComma) {
  const std::vector<std::vector<std::string>> cases = {
      {"astro", "1997-06-21", "12:00", "--city", "London"},
      {"astro", "2025-03-20", "06:30", "--lat", "-34.93", "--lon", "138.6", "--tz", "9.5", "--units", "km"},
      {"astro", "2025-12-21", "--lat", "69.65", "--lon", "18.96", "--tz", "1", "--units", "au", "--clock24"},
      {"ics", "2025", "--lat", "51.5", "--lon", "-0.12", "--include", "holidays,feasts,phases,seasons,dst,sun"},
      {"ics", "2025", "--city", "Adelaide", "--include", "moon,dst"},
      {"city", "Adelaide"},
      {"sun", "--lat", "64.15", "--lon", "-21.94", "--from", "2024-06-14", "--to", "2024-06-16", "--json"},
      {"phases", "2000", "--month", "1", "--tz", "5.5"},
      {"report", "riseset", "2005", "--lat", "-34.93", "--lon", "138.6", "--tz", "9.5", "--azimuths"},
      {"sun", "--lat", "90.5", "--lon", "0"},  // refused: the range in the message
  };
  std::vector<Outcome> inC;
  for (const auto& args : cases) inC.push_back(RunCli(args));
  {
    const test::ScopedLocale german("de_DE.UTF-8");
    if (!german.Active()) GTEST_SKIP() << german.Missing();
    for (size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(cases[i][0] + " " + cases[i][1]);
      const Outcome o = RunCli(cases[i]);
      EXPECT_EQ(o.status, inC[i].status);
      EXPECT_EQ(o.out, inC[i].out);
      EXPECT_EQ(o.err, inC[i].err);
    }
  }
  // What the C locale gives is the data format itself.
  EXPECT_NE(inC[0].out.find("Distance to Earth: 94,475,079.3 miles\n"), std::string::npos) << inC[0].out;
  EXPECT_NE(inC[3].out.find("\r\nGEO:51.500000;-0.120000\r\n"), std::string::npos);
  EXPECT_NE(inC[3].out.find("_51.50_-0.12@sorvanta\r\n"), std::string::npos) << "the place in the UIDs";
  EXPECT_EQ(inC[5].out.substr(inC[5].out.find("+09.5")), "+09.5\t-34.916667\t-138.583333\t9.5\t[34\u00B055'S]\t[138\u00B035'E]\n");
  EXPECT_EQ(inC[9].err, "sorvanta-cli: bad latitude (a number -90 to 90): \"90.5\"\n");

  TempFolder config;  // no settings of the user's own: the same place for both runs
  ASSERT_FALSE(config.Path().empty());
  // The stamp of the export is the moment of the run; everything else must agree.
  const auto withoutStamps = [](const std::string& text) {
    std::string out;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      if (text.compare(start, 8, "DTSTAMP:") != 0) out += text.substr(start, end + 1 - start);
    return out;
  };
  for (const std::string arguments : {"astro 2025-01-20 09:30 --city London --units km",
                                      "ics 2025 --lat 51.5 --lon -0.12 --include phases,seasons,sun"}) {
    SCOPED_TRACE(arguments);
    std::string outputs[2];
    int statuses[2] = {-1, -1};
    const char* locales[2] = {"C", "de_DE.UTF-8"};
    for (int i = 0; i < 2; ++i)
      outputs[i] = RunShell("env XDG_CONFIG_HOME=" + config.Path() + " LC_ALL=" + locales[i] + " " + EnglishCli() +
                                " " + arguments + " 2>&1",
                            &statuses[i]);
    EXPECT_EQ(statuses[0], 0) << outputs[0];
    EXPECT_EQ(statuses[1], 0) << outputs[1];
    EXPECT_GT(outputs[0].size(), 500u);
    EXPECT_EQ(withoutStamps(outputs[1]), withoutStamps(outputs[0]));
  }
}

}  // namespace

namespace {

// Nights in whole lines, each against the reference's table (tests/data/
// reference_dark_hours.tsv): London's night into summer time (dusk 1223.9 and dawn 1666.1
// minutes of GMT, 04:46 on the summer clock, 7.38 true hours), Tromsø's white nights and
// their first dark one on summer time (1375.0-1463.3 minutes of CET), and Sydney's night
// with a moonrise a minute after dusk (1252.6-1253.3). Reykjavik's dusk after midnight
// belongs to the evening before.
TEST(SorvantaCli, DarkHoursInWholeLines) {
  struct Row {
    const char* what;
    std::vector<std::string> args;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"London, the clocks go forward in the night",
       {"dark", "2026-03-28", "--lat", "51.5", "--lon", "-0.12", "--tz", "0", "--country", "0"},
       "2026-03-28\t20:23\t04:46 (+1)\t7.38\t-\t-\t0.00\t82.7%\tdark\n"},
      {"a white night at Tromsø", {"dark", "2026-06-01", "--city", "Tromsø"},
       "2026-06-01\t-\t-\t0.00\t-\t-\t0.00\t97.8%\tno-darkness\n"},
      {"Tromsø's first dark night, moonless", {"dark", "2026-09-17", "--city", "Tromsø"},
       "2026-09-17\t23:55\t01:23 (+1)\t1.47\t23:55\t01:23 (+1)\t1.47\t41.4%\tdark\n"},
      {"Sydney, the Moon rises a minute after dusk",
       {"dark", "2026-01-05", "--lat", "-33.87", "--lon", "151.21", "--tz", "10", "--dst", "none"},
       "2026-01-05\t20:52\t03:08 (+1)\t6.27\t20:52\t20:53\t0.02\t93.7%\tdark\n"},
      {"Reykjavik, the dusk after midnight is the evening's",
       {"dark", "2026-04-04", "--lat", "64.15", "--lon", "-21.94", "--tz", "0"},
       "2026-04-04\t00:04 (+1)\t02:56 (+1)\t2.87\t00:04 (+1)\t01:24 (+1)\t1.33\t91.6%\tdark\n"},
      {"the header", {"dark", "2026-06-01", "--city", "Tromsø", "--header"},
       "date\tstart\tend\thours\tmoonless-start\tmoonless-end\tmoonless-hours\tmoon\tstatus\n"
       "2026-06-01\t-\t-\t0.00\t-\t-\t0.00\t97.8%\tno-darkness\n"},
      {"JSON: instants with their dates", {"dark", "2026-09-17", "2026-09-17", "--city", "Tromsø", "--json"},
       "{\"date\":\"2026-09-17\",\"status\":\"dark\",\"start\":\"2026-09-17T23:55\",\"end\":\"2026-09-18T01:23\","
       "\"hours\":1.47,\"moonless\":[{\"start\":\"2026-09-17T23:55\",\"end\":\"2026-09-18T01:23\"}],"
       "\"moonless_hours\":1.47,\"moon_illuminated\":41.4}\n"},
      {"JSON without darkness", {"dark", "2026-06-01", "--city", "Tromsø", "--json"},
       "{\"date\":\"2026-06-01\",\"status\":\"no-darkness\",\"moon_illuminated\":97.8}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Outcome o = RunCli(row.args);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, row.expected);
  }
  // A month is a line a night; a year every night of it.
  const Outcome june = RunCli({"dark", "2026-06", "--city", "Tromsø"});
  EXPECT_EQ(std::count(june.out.begin(), june.out.end(), '\n'), 30);
  const Outcome year = RunCli({"dark", "2028", "--city", "London"});
  EXPECT_EQ(std::count(year.out.begin(), year.out.end(), '\n'), 366);
}

// A known eclipse of each kind in whole lines: the instants agree with the published ones
// to the minute (Reykjavik's totality of 12 August 2026 from 17:48 UT, about a minute;
// Albuquerque's annular phase of 14 October 2023 from 09:35 MST; Dallas's totality of
// 8 April 2024 13:41-13:45 CDT; the total lunar eclipse of 3 March 2026 greatest at
// 11:34 UT, 01:34 in Honolulu).
TEST(SorvantaCli, EclipsesOfEachKindInWholeLines) {
  struct Row {
    const char* what;
    std::vector<std::string> args;
    int line;  // of the year's list, from 0
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"total solar, seen total from Reykjavik", {"eclipses", "2026", "--lat", "64.15", "--lon", "-21.94", "--tz", "0"}, 2,
       "2026-08-12\t17:46\tsolar\ttotal\ttotal\t1.002\tC1 16:47 +30.6, C2 17:48 +24.6, max 17:49 +24.6, C3 17:49 +24.5, "
       "C4 18:47 +18.3\tvisible 16:47-18:47"},
      {"the same, partial from London at sunset, on summer time", {"eclipses", "2026", "--city", "London"}, 2,
       "2026-08-12\t18:46\tsolar\ttotal\tpartial\t0.925\tC1 18:17 +19.1, max 19:13 +10.5, C4 20:06 +2.7\t"
       "visible 18:17-20:06"},
      {"total lunar, seen whole from Honolulu across midnight",
       {"eclipses", "2026", "--lat", "21.31", "--lon", "-157.86", "--tz", "-10"}, 1,
       "2026-03-03\t01:34\tlunar\ttotal\ttotal\t1.156\tP1 22:44 (2026-03-02) +58.7, U1 23:50 (2026-03-02) +70.9, "
       "U2 01:04 +74.0, max 01:34 +70.3, U3 02:04 +65.1, U4 03:18 +49.6, P4 04:24 +34.8\t"
       "visible 22:44 (2026-03-02)-04:24"},
      {"the same, below London's horizon", {"eclipses", "2026", "--city", "London"}, 1,
       "2026-03-03\t11:34\tlunar\ttotal\ttotal\t1.156\tP1 08:44 -17.5, U1 09:50 -24.9, U2 11:04 -30.6, max 11:34 -31.9, "
       "U3 12:04 -32.6, U4 13:18 -31.4, P4 14:24 -27.1\tnot visible"},
      {"partial lunar, setting in London before it ends", {"eclipses", "2026", "--city", "London"}, 3,
       "2026-08-28\t05:13\tlunar\tpartial\tpartial\t0.934\tP1 02:24 +24.9, U1 03:34 +19.4, max 05:13 +8.0, "
       "U4 06:52 -5.5, P4 08:02 -15.8\tvisible 02:24-06:14"},
      {"annular, from Albuquerque", {"eclipses", "2023", "--lat", "35.08", "--lon", "-106.65", "--tz", "-7"}, 2,
       "2023-10-14\t11:00\tsolar\tannular\tannular\t0.973\tC1 08:13 +22.7, C2 09:35 +35.9, max 09:37 +36.2, "
       "C3 09:39 +36.5, C4 11:10 +45.5\tvisible 08:13-11:10"},
      {"hybrid, not seen there", {"eclipses", "2023", "--lat", "35.08", "--lon", "-106.65", "--tz", "-7"}, 0,
       "2023-04-19\t21:17\tsolar\thybrid\tnone\t0.000\t\tnot visible"},
      {"penumbral lunar, from Dallas", {"eclipses", "2024", "--lat", "32.78", "--lon", "-96.80", "--tz", "-6", "--country", "1"},
       0, "2024-03-25\t01:13\tlunar\tpenumbral\tpenumbral\t-0.126\tP1 22:53 (2024-03-24) +48.8, max 01:13 +54.3, "
       "P4 03:33 +35.5\tvisible 22:53 (2024-03-24)-03:33"},
      {"total solar, from Dallas", {"eclipses", "2024", "--lat", "32.78", "--lon", "-96.80", "--tz", "-6", "--country", "1"},
       1, "2024-04-08\t13:18\tsolar\ttotal\ttotal\t1.019\tC1 12:24 +60.6, C2 13:41 +64.7, max 13:43 +64.6, "
       "C3 13:45 +64.5, C4 15:03 +56.7\tvisible 12:24-15:03"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Outcome o = RunCli(row.args);
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::string> lines;
    std::istringstream in(o.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), static_cast<size_t>(row.line));
    EXPECT_EQ(lines[static_cast<size_t>(row.line)], row.expected);
  }
  // Four eclipses in 2026, in time order; the JSON lines carry the same.
  const Outcome year = RunCli({"eclipses", "2026", "--city", "London"});
  EXPECT_EQ(std::count(year.out.begin(), year.out.end(), '\n'), 4);
  const Outcome json = RunCli({"eclipses", "2026", "--lat", "64.15", "--lon", "-21.94", "--tz", "0", "--json"});
  std::istringstream in(json.out);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(in, line);
  EXPECT_EQ(line,
            "{\"date\":\"2026-08-12\",\"greatest\":\"17:46\",\"body\":\"solar\",\"kind\":\"total\",\"local_kind\":\"total\","
            "\"magnitude\":1.002,\"obscuration\":1.000,\"contacts\":[{\"name\":\"C1\",\"at\":{\"date\":\"2026-08-12\","
            "\"time\":\"16:47\"},\"altitude\":30.6},{\"name\":\"C2\",\"at\":{\"date\":\"2026-08-12\",\"time\":\"17:48\"},"
            "\"altitude\":24.6},{\"name\":\"max\",\"at\":{\"date\":\"2026-08-12\",\"time\":\"17:49\"},\"altitude\":24.6},"
            "{\"name\":\"C3\",\"at\":{\"date\":\"2026-08-12\",\"time\":\"17:49\"},\"altitude\":24.5},{\"name\":\"C4\","
            "\"at\":{\"date\":\"2026-08-12\",\"time\":\"18:47\"},\"altitude\":18.3}],\"visible\":{\"from\":{\"date\":"
            "\"2026-08-12\",\"time\":\"16:47\"},\"to\":{\"date\":\"2026-08-12\",\"time\":\"18:47\"}}}");
  // The years the library serves, and nothing else.
  EXPECT_EQ(RunCli({"eclipses", "1582", "--lat", "0", "--lon", "0"}).status, 2);
  EXPECT_EQ(RunCli({"eclipses", "2154", "--lat", "0", "--lon", "0"}).status, 2);
  EXPECT_EQ(RunCli({"eclipses", "2026", "--lat", "0"}).status, 2);
}

}  // namespace
