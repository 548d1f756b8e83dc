// sorvanta-cli: commands in-process over the FP build, and once end to end.

#include "cli/almanac.h"

#include "dialogs/astro_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cstdio>
#include <memory>
#include <sstream>

#include "support/orbit_builds.h"

namespace {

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

Outcome RunCli(const std::vector<std::string>& args) {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  if (library == nullptr) return {-1, "", error};
  const cli::Environment env{&library->Api(), FakeString};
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
      {"headline", {"day", "2017-03-26"}, "British Summer Time Begins (1:00 am)\n"},
      {"headline of another country", {"day", "2015-02-06", "--country", "10"}, "Waitangi Day\n"},
      {"the day text when events are off", {"day", "2025-01-01", "--no-national", "--no-christian"}, "New Year's Day\n"},
      {"no headline: an empty line", {"day", "2025-01-02", "--no-national", "--no-christian", "--no-saints",
                                      "--no-worldwide"}, "\n"},
      {"easter over years", {"easter", "1998", "2000"}, "1998-04-12\n1999-04-04\n2000-04-23\n"},
      {"week numbers", {"weeks", "2006-01"}, "52\t1\t2\t3\t4\t5\n"},
      {"sunrise in London", {"sun", "--lat", "51.5", "--lon", "-0.12", "--from", "1997-12-21"},
       "1997-12-21\t08:03\t11:58\t15:53\t0\n"},
      {"Reykjavik's Sun sets past midnight: the day keeps its events, the set marked the next morning's",
       {"sun", "--lat", "64.15", "--lon", "-21.94", "--from", "2024-06-14", "--to", "2024-06-16"},
       "2024-06-14\t02:57\t13:28\t23:59\t0\n2024-06-15\t02:56\t13:28\t00:00 (+1)\t0\n"
       "2024-06-16\t02:56\t13:28\t00:01 (+1)\t0\n"},
      {"Quito 1985: no transit on the 4th, the 5th's own at 00:11",
       {"moon", "--lat", "-0.18", "--lon", "-78.47", "--tz", "-5", "--from", "1985-02-04", "--to", "1985-02-05"},
       "1985-02-04\t05:27\tN/A\t17:58\t2\n1985-02-05\t06:25\t00:11\t18:55\t4\n"},
      {"a Moon day keeps the library's swap", {"moon", "--lat", "51.5", "--lon", "-0.12", "--from", "1997-01-20"},
       "1997-01-20\t05:06\t22:02\t14:09\t2\n"},
      {"polar day", {"sun", "--lat", "78.2", "--lon", "15.6", "--tz", "1", "--from", "2025-06-21"},
       "2025-06-21\tN/A\tN/A\tN/A\t1\n"},
      {"phases of a month", {"phases", "2000", "--month", "1"},
       "2000-01-06\t18:13\t0\n2000-01-14\t13:33\t1\n2000-01-21\t04:40\t2\n2000-01-28\t07:57\t3\n"},
      {"March equinox with summer time off", {"seasons", "2000", "--dst", "none"}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Outcome o = RunCli(row.args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    if (row.out) EXPECT_EQ(o.out, row.out);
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
            "1997-12-21\t08:03\t11:58\t15:53\t0\n");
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
  dialogs::Location london;
  dialogs::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, london);
  calendar::Settings s;  // England's rules, Automatic, miles, civil twilight, 12-hour clock
  const auto expected = [&](const dialogs::SnapshotInstant& t, const std::string& name) {
    const auto printed = dialogs::PrintedLines(dialogs::FillSnapshot(library->Api(), s, london, name, t));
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
  EXPECT_EQ(lines.front(), "2025-01-01\tNew Year's Day\tholiday");
  EXPECT_EQ(lines[1], "2025-01-06\tThe Epiphany\tfeast");
  EXPECT_EQ(lines[3], "2025-03-20\tSpring Begins\tseason");
  EXPECT_EQ(lines[4], "2025-03-30\tEST Begins\tdst");
  EXPECT_EQ(lines.back(), "2025-12-31\tNew Year's Eve\tfeast");

  // England by default; a city brings its country, hemisphere and zone.
  const std::string england = RunCli({"events", "2017"}).out;
  EXPECT_NE(england.find("2017-10-29\tBST Ends\tdst\n"), std::string::npos) << england;
  const std::string adelaide = RunCli({"events", "2025", "--city", "Adelaide"}).out;
  EXPECT_NE(adelaide.find("2025-01-27\tAustralia Day\tholiday\n"), std::string::npos) << adelaide;
  EXPECT_NE(adelaide.find("2025-03-20\tAutumn Begins\tseason\n"), std::string::npos) << adelaide;
  EXPECT_NE(adelaide.find("2025-10-05\tDST Begins\tdst\n"), std::string::npos) << adelaide;
  // The December solstice, 15:03 UT on the 21st, falls on the 22nd in Adelaide's summer time.
  EXPECT_NE(adelaide.find("2025-12-22\tSummer Begins\tseason\n"), std::string::npos) << adelaide;
  // --country overrides the city's list; the city's southern latitude still names the seasons.
  const std::string mixed = RunCli({"events", "2025", "--city", "Adelaide", "--country", "6"}).out;
  EXPECT_NE(mixed.find("2025-03-30\tEST Begins\tdst\n"), std::string::npos) << mixed;
  EXPECT_NE(mixed.find("2025-03-20\tAutumn Begins\tseason\n"), std::string::npos) << mixed;
}

TEST(SorvantaCli, BadArgumentsExitTwoWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"day"},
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
  const std::string command = std::string(SORVANTA_CLI) + " easter 2024 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::array<char, 256> buffer{};
  std::string output;
  while (fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  const int status = pclose(pipe.release());
  EXPECT_EQ(output, "2024-03-31\n");
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string help = std::string(SORVANTA_CLI) + " --help";
  std::unique_ptr<FILE, int (*)(FILE*)> helpPipe(popen(help.c_str(), "r"), pclose);
  ASSERT_TRUE(helpPipe);
  output.clear();
  while (fgets(buffer.data(), buffer.size(), helpPipe.get())) output += buffer.data();
  EXPECT_NE(output.find("seasons YEAR"), std::string::npos);
}

}  // namespace
