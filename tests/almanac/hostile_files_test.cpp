// Odd things in place of SORVANT4.INI and SORVANTA.ZON: what the user is told, that the
// start neither hangs nor floods, and that the thing on disk is left exactly as it was.
//
// The tests run as root, which reads any file whatever its permissions; the unreadable
// rows therefore read in a child process that has dropped to the user nobody, in a
// folder that belongs to nobody, and report back through a pipe.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "almanac/city_table.h"
#include "almanac/home.h"
#include "almanac/settings_file.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs work as the user nobody when we are root (else as ourselves) and returns what it
// returned. The folder is handed to nobody first so that the child may work in it.
std::string AsUnprivileged(const fs::path& folder, const std::function<std::string()>& work) {
  if (geteuid() != 0) return work();
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) return "no user nobody";
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return "chown failed";
  if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return "chown failed";
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    std::string answer = "could not drop privileges";
    if (setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0) answer = work();
    const ssize_t n = write(pipeFds[1], answer.data(), answer.size());
    _exit(n == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(pipeFds[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  waitpid(child, nullptr, 0);
  return answer;
}

// What is at a path, in enough detail to see that nothing changed: its kind, a link's
// text, a regular file's bytes and permissions.
std::string Fingerprint(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    return "link to " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
  }
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  return "file " + std::to_string(st.st_mode & 07777) + " " + Slurp(path);
}

std::string WithLine(std::string text, int lineNumber, const std::string& value) {
  size_t at = 0;
  for (int i = 1; i < lineNumber; ++i) at = text.find('\n', at) + 1;
  return text.replace(at, text.find('\r', at) - at, value);
}

// One hostile thing at the path; real holds what a link to a real file points at.
struct Hostile {
  const char* note;
  std::function<void(const std::string& path, const std::string& real)> make;
};

std::vector<Hostile> HostileThings(const std::string& goodText, const std::string& damagedText) {
  return {
      {"unreadable", [=](const std::string& p, const std::string&) { Spit(p, goodText), chmod(p.c_str(), 0); }},
      {"folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
      {"named pipe", [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0600); }},
      {"link to /dev/zero", [](const std::string& p, const std::string&) { fs::create_symlink("/dev/zero", p); }},
      {"dangling link", [](const std::string& p, const std::string&) { fs::create_symlink("gone/nowhere", p); }},
      {"link to a real file",
       [=](const std::string& p, const std::string& real) { Spit(real, goodText), fs::create_symlink(real, p); }},
      {"huge", [](const std::string& p, const std::string&) { Spit(p, std::string(70 * 1024, '1')); }},
      {"damaged lines", [=](const std::string& p, const std::string&) { Spit(p, damagedText); }},
  };
}

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::path(::testing::TempDir()) / ("hostile_" + std::to_string(getpid()));
    fs::remove_all(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  fs::path m_dir;
};

TEST_F(HostileFiles, SettingsFileIsNeverReplacedUnreadAndTheUserIsTold) {
  calendar::Settings mine;
  mine.HourlyChime = false;
  mine.CityRegion = 9;
  mine.CityIndex = 108;
  const std::string good = almanac::SettingsFileText(mine);
  struct Expect {
    const char* told;  // in the warning ("" for none)
    bool readMine;     // the user's own values are in memory
  };
  const std::vector<Hostile> things =
      HostileThings(good, WithLine(WithLine(good, 20, "1e30"), 34, "7 cities"));
  const Expect expected[] = {
      {"cannot be read: Permission denied", false},
      {"cannot be read: it is a folder, not a file", false},
      {"cannot be read: it is a named pipe, not a file", false},
      {"cannot be read: it is a device, not a file", false},
      {"gone/nowhere, which does not exist", false},
      {"", true},
      {"cannot be read: it is larger than 64 KiB", false},
      {"is damaged at lines 20 and 34;", true},
  };
  for (size_t i = 0; i < things.size(); ++i) {
    SCOPED_TRACE(things[i].note);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "real");
    const std::string path = (m_dir / "SORVANT4.INI").string();
    things[i].make(path, (m_dir / "real" / "SORVANT4.INI").string());
    const std::string before = Fingerprint(path);
    const std::string answer = AsUnprivileged(m_dir, [&] {
      const almanac::LoadedSettings loaded = almanac::LoadOrCreateSettings(m_dir.string());
      return std::string(loaded.firstRun ? "first run" : "not first run") + "|" +
             std::to_string(loaded.settings.CityRegion) + "|" + loaded.warning;
    });
    EXPECT_EQ(answer.substr(0, answer.find('|')), "not first run") << answer;
    EXPECT_NE(answer.find(expected[i].told), std::string::npos) << answer;
    if (expected[i].told[0] != '\0') {
      EXPECT_NE(answer.find(path), std::string::npos) << "the path is named";
    } else {
      EXPECT_EQ(answer.substr(answer.rfind('|') + 1), "") << "no warning";
    }
    EXPECT_EQ(answer.find("|9|") != std::string::npos, expected[i].readMine) << answer;
    EXPECT_EQ(Fingerprint(path), before) << "the thing on disk is unchanged";
  }
}

TEST_F(HostileFiles, NumberLinesAreDigitsWithAnOptionalSign) {
  const std::string good = almanac::SettingsFileText(calendar::Settings{});
  struct Row {
    const char* line;  // line 20, DstCountry
    int value;
    int damaged;
  };
  const Row rows[] = {{"1e30", 0, 1}, {"6", 6, 0},     {"-6", -6, 0},    {"+6", 6, 0},
                      {" 6", 0, 1},   {"6 ", 0, 1},    {"0x6", 0, 1},    {"", 0, 1},
                      {"-", 0, 1},    {"32768", 0, 1}, {"-32768", -32768, 0}, {"99999999999999999999", 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const almanac::SettingsRead read = almanac::ReadSettingsText(WithLine(good, 20, row.line));
    EXPECT_EQ(read.settings.DstCountry, row.value);
    EXPECT_EQ(static_cast<int>(read.damagedLines.size()), row.damaged);
  }
  // The 32-bit lines: CityRegion "1e30" would have read as region 1.
  const almanac::SettingsRead region = almanac::ReadSettingsText(WithLine(good, 33, "1e30"));
  EXPECT_EQ(region.settings.CityRegion, 2);
  EXPECT_EQ(region.damagedLines, std::vector<int>{33});
}

// A flag line is "0" or "1"; anything else is damage, told with its line, and the setting
// keeps its default instead of flipping (line 9 HourlyChime is on by default, line 11
// AlwaysOnTop off).
TEST_F(HostileFiles, FlagLinesAreZeroOrOne) {
  const std::string good = almanac::SettingsFileText(calendar::Settings{});
  struct Row {
    std::string line;
    bool chime, onTop;  // read from the line when it is written to line 9, then to line 11
    bool damaged;
  };
  const Row rows[] = {{"1", true, true, false},         {"0", false, false, false},   {std::string(1, '\0'), true, false, true},
                      {"Y", true, false, true},         {"yes", true, false, true},   {"1x", true, false, true},
                      {"1 ", true, false, true},        {"", true, false, true},      {"01", true, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE("line \"" + row.line + "\"");
    const almanac::SettingsRead chime = almanac::ReadSettingsText(WithLine(good, 9, row.line));
    const almanac::SettingsRead onTop = almanac::ReadSettingsText(WithLine(good, 11, row.line));
    EXPECT_EQ(chime.settings.HourlyChime, row.chime);
    EXPECT_EQ(onTop.settings.AlwaysOnTop, row.onTop);
    EXPECT_EQ(chime.damagedLines, row.damaged ? std::vector<int>{9} : std::vector<int>{});
  }
  // At start the user is told which line, and the file is kept before the first rewrite.
  fs::create_directories(m_dir);
  const std::string path = (m_dir / "SORVANT4.INI").string();
  const std::string damaged = WithLine(good, 11, std::string(1, '\0'));
  Spit(path, damaged);
  almanac::LoadedSettings loaded = almanac::LoadOrCreateSettings(m_dir.string());
  EXPECT_NE(loaded.warning.find("damaged at line 11"), std::string::npos) << loaded.warning;
  EXPECT_FALSE(loaded.settings.AlwaysOnTop);
  ASSERT_TRUE(loaded.keepBeforeWrite);
  std::string error;
  ASSERT_TRUE(almanac::WriteSettings(m_dir.string(), loaded.settings, &error, &loaded.keepBeforeWrite)) << error;
  EXPECT_EQ(Slurp(path + ".bak"), damaged);
  EXPECT_EQ(Slurp(path), good);
}

TEST_F(HostileFiles, TheFirstChangeKeepsTheUnreadFileAsBak) {
  struct Row {
    const char* note;
    std::function<void(const std::string&)> make;
    const char* backup;  // what the .bak is afterwards
  };
  const std::string old = "my own settings\r\n";
  const Row rows[] = {
      {"unreadable", [&](const std::string& p) { Spit(p, old), chmod(p.c_str(), 0); }, "my own settings\r\n"},
      {"damaged", [&](const std::string& p) { Spit(p, old); }, "my own settings\r\n"},
      {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "link to /dev/zero"},
      {"folder", [](const std::string& p) { fs::create_directory(p); }, "folder"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    const std::string path = (m_dir / "SORVANT4.INI").string();
    row.make(path);
    const std::string answer = AsUnprivileged(m_dir, [&] {
      almanac::LoadedSettings loaded = almanac::LoadOrCreateSettings(m_dir.string());
      if (!loaded.keepBeforeWrite) return std::string("not kept");
      loaded.settings.AstroWatch = true;
      std::string error;
      if (!almanac::WriteSettings(m_dir.string(), loaded.settings, &error, &loaded.keepBeforeWrite)) return error;
      return std::string(loaded.keepBeforeWrite ? "kept twice" : "written");
    });
    EXPECT_EQ(answer, "written");
    const std::string backup = path + ".bak";
    if (fs::is_regular_file(fs::symlink_status(backup))) {
      chmod(backup.c_str(), 0600);  // readable again, to compare its bytes
      EXPECT_EQ(Slurp(backup), row.backup);
    } else {
      EXPECT_EQ(Fingerprint(backup), row.backup);
    }
    EXPECT_TRUE(almanac::ReadSettingsText(Slurp(path)).settings.AstroWatch) << "the new file is in place";
  }
}

TEST_F(HostileFiles, WritesGoThroughALinkToItsTarget) {
  fs::create_directories(m_dir / "dotfiles");
  const std::string target = (m_dir / "dotfiles" / "SORVANT4.INI").string();
  const std::string path = (m_dir / "SORVANT4.INI").string();
  Spit(target, almanac::SettingsFileText(calendar::Settings{}));
  fs::create_symlink("dotfiles/SORVANT4.INI", path);
  calendar::Settings changed;
  changed.ShowSaints = false;
  std::string error;
  ASSERT_TRUE(almanac::WriteSettings(m_dir.string(), changed, &error)) << error;
  EXPECT_EQ(Fingerprint(path), "link to dotfiles/SORVANT4.INI") << "the link stays a link";
  EXPECT_EQ(Slurp(target), almanac::SettingsFileText(changed)) << "its target holds the new settings";
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "dotfiles"), fs::directory_iterator()), 1)
      << "no temporary file is left beside the target";
}

TEST_F(HostileFiles, OnlyOurOwnStaleTemporariesAreRemovedAtStart) {
  // The settings are a link into the user's dotfiles: only our own folder is swept.
  fs::create_directories(m_dir / "dotfiles");
  Spit((m_dir / "dotfiles" / "SORVANT4.INI").string(), almanac::SettingsFileText(calendar::Settings{}));
  fs::create_symlink("dotfiles/SORVANT4.INI", m_dir / "SORVANT4.INI");
  // Times far from any clock the test may run on (a faked clock shifts what stat says, and
  // the file system stamps real time): a day after 1970 for "long ago", and one in 2200 for
  // a file a writer is still at.
  const auto epoch = fs::file_time_type::clock::from_sys(std::chrono::sys_seconds{});
  const auto longAgo = epoch + std::chrono::hours(24), stillBeingWritten = epoch + std::chrono::hours(24 * 84000);
  struct Row {
    const char* name;
    bool old;      // last written long ago, not just now
    bool removed;  // what the start does with it
  };
  const Row rows[] = {
      {".SORVANT4.INI.tmp-a1B2c3", true, true},  {".SORVANTA.ZON.tmp-Zz09Qq", true, true},
      {".SORVANT4.INI.tmp-a1B2c4", false, false},  // a writer may still be at work
      {"SORVANT4.INI.backup", true, false},        {"SORVANTA.ZON.2026v1", true, false},
      {"SORVANT4.INI.a1B2c3", true, false},        {".SORVANT4.INI.tmp-a1B2c", true, false},
      {".SORVANT4.INI.tmp-a1B2c3d", true, false},  {".SORVANT4.INI.tmp-a1-2c3", true, false},
      {"SORVANT4.INI.bak", true, false},           {".notes.INI.tmp-a1B2c3", true, false},
      {"dotfiles/.SORVANT4.INI.tmp-a1B2c3", true, false},  // beside the link's target
  };
  for (const Row& row : rows) {
    Spit((m_dir / row.name).string(), "x");
    fs::last_write_time(m_dir / row.name, row.old ? longAgo : stillBeingWritten);
  }
  fs::create_directory(m_dir / ".SORVANT4.INI.tmp-dir123");  // a folder of that form is not ours either
  fs::last_write_time(m_dir / ".SORVANT4.INI.tmp-dir123", longAgo);
  almanac::LoadOrCreateSettings(m_dir.string());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fs::exists(m_dir / row.name), !row.removed);
  }
  EXPECT_TRUE(fs::is_directory(m_dir / ".SORVANT4.INI.tmp-dir123"));
}

TEST_F(HostileFiles, DocumentsFollowTheUmaskAndKeepTheirModeOurFilesStayPrivate) {
  fs::create_directories(m_dir);
  const mode_t savedMask = umask(022);
  struct Row {
    const char* note;
    bool document;
    int before;  // the mode of the file written over, -1 for a new file
    int after;
  };
  const Row rows[] = {{"a new report", true, -1, 0644},         {"a shared report", true, 0644, 0644},
                      {"a private report", true, 0600, 0600},   {"a group-writable export", true, 0664, 0664},
                      {"new settings", false, -1, 0600},        {"settings written over", false, 0644, 0600}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const fs::path path = m_dir / (std::string(row.note) + ".txt");
    if (row.before >= 0) {
      Spit(path.string(), "old");
      fs::permissions(path, static_cast<fs::perms>(row.before));
    }
    std::string error;
    ASSERT_TRUE(row.document ? platform::WriteDocumentAtomically(path.string(), "new", &error)
                             : platform::WriteFileAtomically(path.string(), "new", &error))
        << error;
    EXPECT_EQ(Slurp(path.string()), "new");
    EXPECT_EQ(static_cast<int>(fs::status(path).permissions() & fs::perms::all), row.after);
  }
  umask(savedMask);
}

// A document written in pieces replaces the old one only when the producer finished;
// giving up or throwing midway leaves the old file and no temporary beside it.
TEST_F(HostileFiles, AStreamedDocumentReplacesTheOldOneOnlyWhenFinished) {
  fs::create_directories(m_dir);
  const std::string path = (m_dir / "almanac.ics").string();
  struct Row {
    const char* note;
    int pieces;        // written before the producer stops
    bool finishes;     // returns true after them
    bool throws;       // throws after them instead
  };
  const Row rows[] = {{"gives up after two pieces", 2, false, false},
                      {"throws after one piece", 1, false, true},
                      {"gives up before any byte", 0, false, false},
                      {"finishes", 3, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    Spit(path, "the old document\n");
    std::string error;
    const auto produce = [&row](const platform::ByteSink& sink) {
      for (int i = 0; i < row.pieces; ++i)
        if (!sink("piece " + std::to_string(i) + "\n")) return false;
      if (row.throws) throw std::runtime_error("midway");
      return row.finishes;
    };
    bool written = false;
    if (row.throws) {
      EXPECT_THROW(platform::WriteDocumentStreamed(path, produce, &error), std::runtime_error);
    } else {
      written = platform::WriteDocumentStreamed(path, produce, &error);
      EXPECT_EQ(written, row.finishes) << error;
    }
    EXPECT_EQ(Slurp(path), written ? "piece 0\npiece 1\npiece 2\n" : "the old document\n");
    if (!written && !row.throws) {
      EXPECT_EQ(error, "cannot write " + path + ": the document was not finished");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "no temporary file is left beside the target";
  }
}

TEST_F(HostileFiles, CityFileSaysWhyItCannotBeUsedAndIsLeftAlone) {
  const std::string good = "Here\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n";
  const std::vector<Hostile> things = HostileThings(good, "Here\r\n99999\r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n");
  const char* told[] = {
      "cannot be read: Permission denied",   "cannot be read: it is a folder, not a file",
      "cannot be read: it is a named pipe",  "cannot be read: it is a device, not a file",
      "which does not exist",                "",
      "it is larger than 64 KiB",            "it is damaged: Latitude degrees must be between 0 and 90 (line 2)",
  };
  for (size_t i = 0; i < things.size(); ++i) {
    SCOPED_TRACE(things[i].note);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "real");
    const std::string path = (m_dir / "SORVANTA.ZON").string();
    things[i].make(path, (m_dir / "real" / "SORVANTA.ZON").string());
    const std::string before = Fingerprint(path);
    const std::string problem = AsUnprivileged(m_dir, [&] { return almanac::ReadUserCityFile(path).problem; });
    if (told[i][0] == '\0')
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(told[i]), std::string::npos) << problem;
    EXPECT_EQ(Fingerprint(path), before) << "the thing on disk is unchanged";
  }
}

TEST(UserCityText, DamageIsFoundByTheDialogsRules) {
  struct Row {
    const char* note;
    const char* text;
    const char* problem;  // "" when usable
  };
  const Row rows[] = {
      {"a whole city", "A\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n", ""},
      {"empty", "", "it is damaged: it has 0 of its 8 lines"},
      {"truncated", "A\r\n51\r\n30\r\n", "it is damaged: it has 3 of its 8 lines"},
      {"garbage", "\x01\x02\xff\n\n\n\n\n\n\n\n", "it is damaged: Latitude degrees must be between 0 and 90 (line 2)"},
      {"no name", "\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n", "You must give your city a name (line 1)"},
      {"minutes 60", "A\r\n51\r\n60\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n", "Latitude minutes must be between 0 and 59"},
      {"longitude 360", "A\r\n51\r\n30\r\nNW\r\n360\r\n10\r\n0\r\n+00.0\r\n", "Longitude degrees must be between"},
      {"longitude minutes", "A\r\n51\r\n30\r\nNW\r\n000\r\nxx\r\n0\r\n+00.0\r\n", "Longitude minutes must be"},
      {"zone", "A\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+14.0\r\n", "Invalid zone entered! (line 8)"},
      {"hemispheres", "A\r\n51\r\n30\r\nXY\r\n000\r\n10\r\n0\r\n+00.0\r\n", "the hemispheres must be N or S"},
      {"rule code", "A\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n1e30\r\n+00.0\r\n", "daylight-saving rules must be a number from 0 to 27 (line 7)"},
      {"rule code too high", "A\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n28\r\n+00.0\r\n", "a number from 0 to 27"},
      // Fields that once read as 0 and passed: no number is no value.
      {"degrees of blanks only", "A\r\n   \r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n",
       "Latitude degrees must be between 0 and 90 (line 2)"},
      {"two numbers in one field", "A\r\n51\r\n30\r\nNW\r\n000\r\n1 0\r\n0\r\n+00.0\r\n",
       "Longitude minutes must be between 0 and 59 (line 6)"},
      {"latitude past any number", "A\r\n99999999999999999999\r\n30\r\nNW\r\n000\r\n10\r\n0\r\n+00.0\r\n",
       "Latitude degrees must be between 0 and 90 (line 2)"},
      {"a rule code past any number", "A\r\n51\r\n30\r\nNW\r\n000\r\n10\r\n99999999999\r\n+00.0\r\n",
       "a number from 0 to 27 (line 7)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const std::string problem = almanac::ReadUserCityText(row.text).problem;
    if (row.problem[0] == '\0')
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
  }
}

}  // namespace
