// "Sorvanta Reports" through the recording host: its texts and options, Help, a missing
// own-city file, the printout handed to the printer, and the disk driver with its
// space check, progress lines, Cancel and write failures.

#include "shell/reports_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fake/fakes.h"
#include "platform/files.h"
#include "platform/fake/recording_painter.h"
#include "resources/strings.h"
#include "resources/translate.h"
#include "shell/desk.h"
#include "support/orbit_builds.h"

namespace {

namespace ids = shell::reports_ids;
using platform::fake::RecordingHost;
using platform::fake::ScriptedDialog;

// Three reports whose lines say which options made them; the calendar one can be left out.
struct MadeReports {
  std::vector<shell::ReportOptions> asked;
  bool calendarMade = true;
  shell::ReportsMaker Maker() {
    return [this](const shell::ReportOptions& o) {
      asked.push_back(o);
      const std::string flags = std::string(o.IndentReport ? "indent" : "flush") + (o.ShowAzimuths ? " az" : " dusk");
      const bool calendar = calendarMade;
      return std::vector<shell::YearReport>{
          {"CAL_1998.TXT",
           [flags, calendar]() -> std::optional<std::vector<std::string>> {
             if (!calendar) return std::nullopt;
             return std::vector<std::string>{"", "calendar " + flags};
           }},
          {"LUN_1998.TXT", [flags] { return std::optional(std::vector<std::string>{"moon " + flags}); }},
          {"MAR_1998.TXT", [flags] { return std::optional(std::vector<std::string>{"rise " + flags, "2nd"}); }},
      };
    };
  }
};

// The file form as the desk asks for it: CR LF, or LF for UTF-8.
std::string JoinedCrLf(const std::vector<std::string>& lines, bool utf8) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + (utf8 ? "\n" : "\r\n");
  return bytes;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Logged(const RecordingHost& host, const std::string& line) {
  return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
}

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    m_orbit = test::Orbit(platform::OrbitBuild::Fp, &error);
    ASSERT_NE(m_orbit, nullptr) << error;
    m_root = std::filesystem::path(::testing::TempDir()) / ("reports_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "config");
    host.documentsFolder = (m_root / "Documents" / "Sorvanta").string();
    host.SetYearRange(1753, 2153, 5, 1998);
    host.SetMonth(3);
    desk = std::make_unique<shell::Desk>((m_root / "config").string(), m_orbit->Api(), clock, host, resources::String);
    platform::fake::RecordingPainter painter;
    desk->Paint(painter);
    ASSERT_TRUE(desk->Location());
    host.log.clear();
  }
  void TearDown() override {
    desk.reset();
    std::error_code ec;
    std::filesystem::permissions(DataDir(), std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(m_root);
  }
  std::filesystem::path DataDir() const { return std::filesystem::path(host.documentsFolder) / "DATA"; }
  // OK pressed after the script's own clicks.
  void Answer(std::function<void(ScriptedDialog&)> clicks) {
    host.dialogScripts["REPORTS"] = [clicks](ScriptedDialog& d) {
      if (clicks) clicks(d);
      d.Press(ids::kOk);
    };
  }
  void Run(std::uintmax_t freeBytes = 1 << 30) {
    shell::RunReports(*desk, made.Maker(), JoinedCrLf, [freeBytes](const std::string&) { return freeBytes; });
  }

  const platform::OrbitLibrary* m_orbit = nullptr;
  std::filesystem::path m_root;
  RecordingHost host;
  platform::fake::ManualClock clock{platform::LocalDateTime{1998, 3, 10, 1, 9, 0, 0}};
  std::unique_ptr<shell::Desk> desk;
  MadeReports made;
};

TEST_F(Reports, TheDialogShowsTheYearPlaceAndRules) {
  desk->Settings().Clock24Hour = true;
  desk->Settings().DstMode = 1;
  desk->Settings().DstCountry = 5;
  host.dialogScripts["REPORTS"] = [](ScriptedDialog& d) { d.Press(ids::kCancel); };
  Run();
  ASSERT_TRUE(host.lastDialog);
  const ScriptedDialog& d = *host.lastDialog;
  EXPECT_EQ(d.name, "REPORTS");
  EXPECT_EQ(d.Text(ids::kYear), "1998 AD");
  EXPECT_EQ(d.Text(ids::kLocation), "London, England");
  EXPECT_EQ(d.Text(ids::kLatitude), desk->Location()->LatitudeText);
  EXPECT_EQ(d.Text(ids::kLongitude), desk->Location()->LongitudeText);
  EXPECT_EQ(d.Text(ids::kTimeZone), desk->Location()->TimeZoneText);
  EXPECT_EQ(d.Text(ids::kDaylightSaving), "Manual");
  EXPECT_EQ(d.Text(ids::kCountry), "U.S.A.     ");
  EXPECT_EQ(d.Text(ids::kClock), "24 hour clock");
  EXPECT_EQ(d.Text(ids::kDateOrder), "Day/Month/Year");
  // All options on at start; Cancel makes nothing.
  EXPECT_TRUE(d.IsChecked(ids::kIndent));
  EXPECT_TRUE(d.IsChecked(ids::kAzimuths));
  EXPECT_TRUE(d.IsChecked(ids::kToDisk));
  EXPECT_FALSE(d.IsChecked(ids::kToPrinter));
  EXPECT_TRUE(made.asked.empty());
  EXPECT_FALSE(std::filesystem::exists(DataDir()));
}

TEST(ReportsCountryText, EveryCode) {
  const std::vector<std::string> listed = {"England    ", "Wales      ", "Scotland   ", "N. Ireland ",
                                           "Eire       ", "U.S.A.     ", "Europe     ", "Canada     ",
                                           "World      ", "Australia  ", "New Zealand"};
  for (int code = 0; code <= 27; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(shell::ReportsCountryText(code), code <= 10 ? listed[static_cast<size_t>(code)] : "World      ");
  }
}

// The lines the dialog composes are the user's language; the country keeps its eleven
// characters (counted as characters: "Écosse" has a letter of two bytes).
TEST_F(Reports, TheComposedLinesAreTheLanguages) {
  struct Row {
    const char* language;
    int country, dstMode;
    bool clock24, mdy;
    const char* year;
    const char* countryText;
    const char* saving;
    const char* clock;
    const char* order;
  };
  const Row rows[] = {
      {"de", 6, 1, true, false, "1998 n. Chr.", "Europa     ", "Manuell", "24-Stunden-Uhr", "Tag/Monat/Jahr"},
      {"fr", 2, 2, false, true, "1998 apr. J.-C.", "Écosse     ", "Aucune", "Horloge 12 h", "Mois/Jour/Année"},
      {"fr", 10, 0, true, false, "1998 apr. J.-C.", "Nouvelle-Zélande", "Automatique", "Horloge 24 h", "Jour/Mois/Année"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.language) + " " + row.countryText);
    const resources::ScopedLanguage language(row.language);
    desk->Settings().DstCountry = row.country;
    desk->Settings().DstMode = row.dstMode;
    desk->Settings().Clock24Hour = row.clock24;
    desk->Settings().DateFormatMDY = row.mdy;
    host.dialogScripts["REPORTS"] = [](ScriptedDialog& d) { d.Press(ids::kCancel); };
    Run();
    ASSERT_TRUE(host.lastDialog);
    const ScriptedDialog& d = *host.lastDialog;
    EXPECT_EQ(d.Text(ids::kYear), row.year);
    EXPECT_EQ(d.Text(ids::kCountry), row.countryText);
    EXPECT_EQ(d.Text(ids::kDaylightSaving), row.saving);
    EXPECT_EQ(d.Text(ids::kClock), row.clock);
    EXPECT_EQ(d.Text(ids::kDateOrder), row.order);
    EXPECT_EQ(d.Text(ids::kLocation), "London, England") << "a city's name is the table's";
  }
}

// A failed write is told in German, its file name and reason filled into the sentence; the
// UTF-8 choice is stored in the settings file exactly as an English run stores it.
TEST_F(Reports, InGermanAFailureIsToldInGermanAndTheStoredChoiceIsTheSame) {
  const std::filesystem::path ini = m_root / "config" / "SORVANT4.INI";
  const auto storeUtf8 = [&](const char* code) {
    const resources::ScopedLanguage language(code);
    desk->Settings().ReportsUtf8 = false;
    desk->WriteSettings();
    Answer([](ScriptedDialog& d) { d.SetChecked(ids::kUtf8, true); });
    Run();
    EXPECT_TRUE(desk->Settings().ReportsUtf8);
    return ReadAll(ini);
  };
  const std::string english = storeUtf8("en");
  std::filesystem::remove_all(DataDir());
  std::filesystem::create_directories(DataDir() / "LUN_1998.TXT");  // a folder where a report goes
  host.log.clear();
  const std::string german = storeUtf8("de");
  EXPECT_FALSE(english.empty());
  EXPECT_TRUE(german == english) << "the settings file does not follow the language";
  EXPECT_TRUE(Logged(host, "message Dateifehler: Der Bericht LUN_1998.TXT konnte nicht geschrieben werden (cannot write " +
                               (DataDir() / "LUN_1998.TXT").string() +
                               ": it is a folder, not a file); die bisherige Datei bleibt erhalten."))
      << ::testing::PrintToString(host.log);
  EXPECT_EQ(FilesIn(DataDir()), (std::vector<std::string>{"CAL_1998.TXT", "LUN_1998.TXT"})) << "file names stay as they are";
}

TEST_F(Reports, OptionsAreKeptForTheRunAndCancelLeavesThem) {
  Answer([](ScriptedDialog& d) {
    d.Press(ids::kHelp);
    d.checked[ids::kIndent] = false;
    d.ClickRadio(ids::kToPrinter, {ids::kToDisk, ids::kToPrinter});
  });
  Run();
  EXPECT_TRUE(Logged(host, "help 1005"));
  ASSERT_EQ(made.asked.size(), 1u);
  EXPECT_FALSE(made.asked[0].IndentReport);
  EXPECT_TRUE(made.asked[0].ShowAzimuths);
  EXPECT_FALSE(made.asked[0].ReportsToDisk);

  // The next opening shows them; a change followed by Cancel is not kept.
  host.dialogScripts["REPORTS"] = [](ScriptedDialog& d) {
    EXPECT_FALSE(d.IsChecked(ids::kIndent));
    EXPECT_TRUE(d.IsChecked(ids::kToPrinter));
    d.checked[ids::kAzimuths] = false;
    d.Press(ids::kCancel);
  };
  Run();
  EXPECT_TRUE(desk->Reports().ShowAzimuths);
  EXPECT_FALSE(desk->Reports().IndentReport);
  EXPECT_EQ(made.asked.size(), 1u);
}

TEST_F(Reports, PrinterOutputIsOneDocumentOfThreePages) {
  Answer([](ScriptedDialog& d) { d.ClickRadio(ids::kToPrinter, {ids::kToDisk, ids::kToPrinter}); });
  made.calendarMade = false;  // a Julian changeover year: the calendar page stays blank
  Run();
  ASSERT_EQ(host.printer.requests.size(), 1u);
  const platform::PrintRequest& r = host.printer.requests[0];
  EXPECT_EQ(r.title, "Sorvanta Reports");
  EXPECT_TRUE(r.document);
  ASSERT_EQ(r.pages.size(), 3u);
  EXPECT_TRUE(r.pages[0].empty());
  EXPECT_EQ(r.pages[1], std::vector<std::string>{"moon indent az"});
  EXPECT_EQ(r.pages[2], (std::vector<std::string>{"rise indent az", "2nd"}));
  EXPECT_FALSE(std::filesystem::exists(DataDir())) << "printing writes no file";

  // A failed print job is told with its reason; a cancelled dialog says nothing.
  host.printer.results = {{platform::PrintOutcome::Failed, "The printer lp0 could not be opened."},
                          {platform::PrintOutcome::Cancelled, ""}};
  host.log.clear();
  Run();
  EXPECT_TRUE(Logged(host, "message Sorvanta Reports: The printer lp0 could not be opened."));
  EXPECT_TRUE(Logged(host, "beep"));
  host.log.clear();
  Run();
  EXPECT_EQ(std::count_if(host.log.begin(), host.log.end(), [](const std::string& l) { return l.rfind("message", 0) == 0; }), 0);
}

TEST_F(Reports, DiskOutputWritesTheThreeFilesUnderTheProgressWindow) {
  Answer([](ScriptedDialog& d) { d.checked[ids::kAzimuths] = false; });
  Run();
  EXPECT_EQ(FilesIn(DataDir()), (std::vector<std::string>{"CAL_1998.TXT", "LUN_1998.TXT", "MAR_1998.TXT"}));
  EXPECT_EQ(ReadAll(DataDir() / "CAL_1998.TXT"), "\r\ncalendar indent dusk\r\n");
  EXPECT_EQ(ReadAll(DataDir() / "MAR_1998.TXT"), "rise indent dusk\r\n2nd\r\n");
  const std::string data = DataDir().string();
  EXPECT_EQ(host.progress.lines,
            (std::vector<std::string>{"1 Generating Sorvanta reports...", "2 " + data, "3 CAL_1998.TXT", "2 " + data,
                                      "3 LUN_1998.TXT", "2 " + data, "3 MAR_1998.TXT", "hide"}));
  EXPECT_TRUE(host.printer.requests.empty());
  EXPECT_FALSE(Logged(host, "beep"));
}

// The UTF-8 box is the user's lasting choice: kept in the settings file (its line 52)
// and shown at the next opening; the files take the UTF-8 form with LF.
TEST_F(Reports, TheUtf8ChoiceIsStoredAndWritesLfFiles) {
  const std::string settingsPath = (m_root / "config" / "SORVANT4.INI").string();
  Answer([](ScriptedDialog& d) {
    EXPECT_FALSE(d.IsChecked(ids::kUtf8)) << "off by default";
    d.checked[ids::kUtf8] = true;
  });
  Run();
  EXPECT_EQ(ReadAll(DataDir() / "MAR_1998.TXT"), "rise indent az\n2nd\n");
  EXPECT_TRUE(desk->Settings().ReportsUtf8);
  const std::string stored = ReadAll(settingsPath);
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 52);
  EXPECT_EQ(stored.substr(stored.size() - 3), "1\r\n");

  // Shown again, and Cancel keeps it; unchecked with OK, the file is back to 51 lines.
  host.dialogScripts["REPORTS"] = [](ScriptedDialog& d) {
    EXPECT_TRUE(d.IsChecked(ids::kUtf8));
    d.checked[ids::kUtf8] = false;
    d.Press(ids::kCancel);
  };
  Run();
  EXPECT_TRUE(desk->Settings().ReportsUtf8);
  Answer([](ScriptedDialog& d) { d.checked[ids::kUtf8] = false; });
  Run();
  EXPECT_EQ(ReadAll(DataDir() / "MAR_1998.TXT"), "rise indent az\r\n2nd\r\n");
  const std::string back = ReadAll(settingsPath);
  EXPECT_EQ(std::count(back.begin(), back.end(), '\n'), 51);
}

TEST_F(Reports, CancelStopsBeforeTheNextReport) {
  Answer(nullptr);
  host.progress.cancelAtLine3 = "LUN_1998.TXT";
  Run();
  EXPECT_EQ(FilesIn(DataDir()), std::vector<std::string>{"CAL_1998.TXT"});
  EXPECT_EQ(host.progress.lines.back(), "hide");

  // The next run starts again and writes all three.
  host.progress.cancelAtLine3.clear();
  Run();
  EXPECT_EQ(FilesIn(DataDir()).size(), 3u);
}

TEST_F(Reports, TooLittleFreeSpaceWritesNothing) {
  Answer(nullptr);
  const struct {
    std::uintmax_t bytes;
    bool refused;
    const char* note;
  } rows[] = {
      {40 * 1024 - 1, true, "39 whole KB"},
      {0, true, "a full disk"},
      {40 * 1024, false, "exactly 40 KB is enough"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    std::filesystem::remove_all(DataDir());
    host.log.clear();
    host.progress.lines.clear();
    Run(row.bytes);
    EXPECT_EQ(Logged(host, "message Disk error: 40 KB of free disk space needed for reports!"), row.refused);
    EXPECT_EQ(Logged(host, "beep"), row.refused);
    EXPECT_EQ(std::filesystem::exists(DataDir()), !row.refused) << "no DATA folder when refused";
    EXPECT_EQ(host.progress.lines.empty(), row.refused);
  }
}

TEST_F(Reports, TheFreeSpaceIsAskedOfTheProgramFolder) {
  Answer(nullptr);
  std::string asked;
  shell::RunReports(*desk, made.Maker(), JoinedCrLf, [&asked](const std::string& folder) {
    asked = folder;
    return std::optional<std::uintmax_t>(1 << 20);
  });
  EXPECT_EQ(asked, host.documentsFolder);
  // The real query answers for a folder not made yet (from the nearest one that exists).
  EXPECT_TRUE(platform::FreeBytes((m_root / "not" / "yet").string()).has_value());
}

TEST_F(Reports, AWriteFailureIsToldAndTheOldFileKept) {
  Answer(nullptr);
  std::filesystem::create_directories(DataDir());
  std::ofstream(DataDir() / "CAL_1998.TXT") << "last year's run";
  std::filesystem::permissions(DataDir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The super-user writes into a read-only folder anyway: then there is nothing to see.
  const bool readOnlyHolds = ::access(DataDir().c_str(), W_OK) != 0;
  if (readOnlyHolds) {
    Run();
    EXPECT_TRUE(Logged(host, "beep"));
    const auto message = std::find_if(host.log.begin(), host.log.end(),
                                      [](const std::string& l) { return l.rfind("message File Error: ", 0) == 0; });
    ASSERT_NE(message, host.log.end());
    EXPECT_NE(message->find("CAL_1998.TXT"), std::string::npos) << *message;
    EXPECT_NE(message->find("Permission denied"), std::string::npos) << *message;
    EXPECT_EQ(ReadAll(DataDir() / "CAL_1998.TXT"), "last year's run");
    EXPECT_EQ(FilesIn(DataDir()), std::vector<std::string>{"CAL_1998.TXT"}) << "nothing else, no temporary file";
  }
  std::filesystem::permissions(DataDir(), std::filesystem::perms::owner_all);

  // A folder standing where a report goes fails whoever runs it; the run stops there.
  std::filesystem::create_directories(DataDir() / "LUN_1998.TXT");
  host.log.clear();
  Run();
  EXPECT_TRUE(Logged(host, "message File Error: The report LUN_1998.TXT could not be written (cannot write " +
                               (DataDir() / "LUN_1998.TXT").string() + ": it is a folder, not a file); the previous file is kept."))
      << ::testing::PrintToString(host.log);
  EXPECT_EQ(ReadAll(DataDir() / "CAL_1998.TXT"), "\r\ncalendar indent az\r\n");
  EXPECT_EQ(FilesIn(DataDir()), (std::vector<std::string>{"CAL_1998.TXT", "LUN_1998.TXT"}));
  if (!readOnlyHolds) GTEST_SKIP() << "run as the super-user: the read-only folder case cannot be seen";
}

// A missing own-city file is told and Position on Earth opens (the program no longer ends
// over a file the user made).
TEST_F(Reports, AMissingOwnCityFileIsToldAndThePlaceAskedAgain) {
  desk->Settings().CityIndex = -1;
  Answer(nullptr);
  Run();
  const bool told = std::any_of(host.log.begin(), host.log.end(), [](const std::string& line) {
    return line.rfind("message City File: ", 0) == 0 && line.find("SORVANTA.ZON") != std::string::npos;
  });
  EXPECT_TRUE(told) << ::testing::PrintToString(host.log);
  EXPECT_TRUE(Logged(host, "dialog EARTH_POSITION"));
  EXPECT_FALSE(host.quitStatus.has_value());
  EXPECT_FALSE(Logged(host, "dialog REPORTS"));
}

}  // namespace
