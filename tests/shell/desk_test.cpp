// The desk through a recording host: windows opened by command through the table, the
// pop-ups, the start, the timer and the services the windows share.

#include "shell/desk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "almanac/home.h"
#include "dialogs/system_info.h"
#include "platform/fake/fakes.h"
#include "platform/fake/recording_painter.h"
#include "resources/strings.h"
#include "resources/translate.h"
#include "shell/window_table.h"
#include "support/orbit_builds.h"
#include "desk_fixture.h"

namespace {

using platform::MouseEvent;
using platform::MouseKind;
using platform::fake::ManualClock;
using platform::fake::RecordingHost;
using platform::fake::ScriptedDialog;
using test::DeskTest;
using test::Logged;


TEST_F(DeskTest, EveryLiveCommandOpensItsWindowThroughTheTable) {
  struct Row {
    int handler;
    const char* dialog;
  };
  const Row rows[] = {
      {shell::ids::kPositionOnEarth, "EARTH_POSITION"}, {shell::ids::kPreferences, "PREFERENCES_3"},
      {shell::ids::kWorldTimeZones, "WORLDNEW"},         {shell::ids::kInternalClock, "INTERNAL_CLOCK"},
      {shell::ids::kAbout, "ABOUT_R"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dialog);
    host.log.clear();
    desk->OnSystemCommand(row.handler);
    ASSERT_TRUE(host.lastDialog);
    EXPECT_TRUE(Logged(host, std::string("dialog ") + host.lastDialog->name));
    EXPECT_EQ(host.lastDialog->name, row.dialog);
  }
}

TEST_F(DeskTest, DialogErrorsBeepOnlyWithDialogSounds) {
  for (const bool sounds : {true, false}) {
    desk->Settings().DialogSounds = sounds;
    EXPECT_EQ(desk->MakeDialog(shell::TwoDateTemplate())->beepOnError, sounds);
  }
  // The internal clock's check: a bad hour keeps the dialog open with its message.
  host.dialogScripts["INTERNAL_CLOCK"] = [](ScriptedDialog& d) {
    d.SetText(4410, "25");
    d.Press(1);
    EXPECT_EQ(d.result, 0) << "still open";
    d.Press(2);
  };
  desk->OnSystemCommand(shell::ids::kInternalClock);
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->errors, std::vector<std::string>{"Internal Time Error: Invalid time entered!"});
}

TEST_F(DeskTest, TheJulianStartShowsTheLastJulianMonth) {
  struct Row {
    const char* note;
    int country, year, month;
  } rows[] = {{"Britain", 0, 1752, 8}, {"Europe", 6, 1582, 9}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    calendar::Settings s;
    s.JulianCalendar = true;
    s.DstCountry = static_cast<int16_t>(r.country);
    std::string error;
    ASSERT_TRUE(almanac::WriteSettings(m_dir.string(), s, &error)) << error;
    RecordingHost started;
    ManualClock december{platform::LocalDateTime{2026, 12, 24, 3, 9, 0, 0}};
    const shell::Desk julian(m_dir.string(), m_orbit->Api(), december, started, resources::String);
    EXPECT_EQ(started.Year(), r.year);
    EXPECT_EQ(started.Month(), r.month);
  }
}

TEST_F(DeskTest, PrintSendsTheSnapshotAndTheStatisticsPagesToThePrinter) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  host.dialogScripts["ASTRO_DETAILS"] = [](ScriptedDialog& d) { d.Press(12); };
  host.dialogScripts["STATISTICS"] = [](ScriptedDialog& d) { d.Press(12); };
  desk->OnFunctionKey(5, false);
  Press(24 + 32 * 2 + 5, 89 + 16 + 5, false, false, true);  // statistics to Wednesday 8 January
  ASSERT_EQ(host.printer.requests.size(), 2u);
  const struct {
    const char* title;
    const char* heading;
    size_t lines;
  } rows[] = {{"Astronomical Snapshot", "           Sorvanta Astronomical Snapshot", 25},  // the next eclipse, the night
              {"Calendar Statistics", "            Sorvanta Calendar Statistics", 18}};
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(rows[k].title);
    const platform::PrintRequest& r = host.printer.requests[k];
    EXPECT_EQ(r.title, rows[k].title);
    EXPECT_FALSE(r.document) << "one page, printed at once";
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0].size(), rows[k].lines);
    EXPECT_EQ(r.pages[0][0], rows[k].heading);
  }
  EXPECT_NE(host.printer.requests[1].pages[0][3].find("Start Date: Wednesday, 15 January 1997"), std::string::npos);
  const std::vector<std::string>& snapshot = host.printer.requests[0].pages[0];
  EXPECT_NE(snapshot[snapshot.size() - 2].find("Next Eclipse: "), std::string::npos) << "the Moon's last line";
  EXPECT_NE(snapshot.back().find("Dark: "), std::string::npos) << "the dialog's last line";

  // A print that fails says why, with the printout's title as caption.
  host.printer.results = {{platform::PrintOutcome::Failed, "The printer lp0 could not be opened."}};
  desk->OnFunctionKey(5, false);
  EXPECT_TRUE(Logged(host, "message Astronomical Snapshot: The printer lp0 could not be opened."));
}

TEST_F(DeskTest, MoonPhasesWindowFollowsTheMonthAndClosesOnce) {
  host.SetYearRange(1753, 2153, 5, 2023);
  host.SetMonth(8);
  desk->OnFunctionKey(2, false);
  ASSERT_NE(host.popup, nullptr);
  EXPECT_EQ(host.popup->caption, "Moon Phases: Aug 2023 AD (+00.0)");
  EXPECT_TRUE(desk->Window().WindowOpen(shell::ids::kMoonPhases));
  EXPECT_FALSE(desk->Toolbar().IsEnabled(shell::ids::kCmdMoonPhases));
  const int repaints = host.popup->repaints;

  // A second F2 makes no second window.
  host.log.clear();
  desk->OnFunctionKey(2, false);
  EXPECT_FALSE(Logged(host, "popup Moon Phases"));

  // The month bar moves: the window follows at once.
  host.SetMonth(9);
  desk->OnScroll(2023, 9);
  EXPECT_EQ(host.popup->caption, "Moon Phases: Sep 2023 AD (+00.0)");
  EXPECT_GT(host.popup->repaints, repaints);

  // The date changes at midnight: the window is drawn anew.
  const int beforeMidnight = host.popup->repaints;
  clock.Set(platform::LocalDateTime{1997, 1, 16, 3, 0, 0, 0});
  desk->OnTimer();
  EXPECT_GT(host.popup->repaints, beforeMidnight);

  // The user closes it: the item and the button come back once the close is handled.
  host.popup->onClosed();
  host.RunPosted();
  EXPECT_EQ(host.popup, nullptr) << "the window is gone";
  EXPECT_FALSE(desk->Window().WindowOpen(shell::ids::kMoonPhases));
  EXPECT_TRUE(desk->Toolbar().IsEnabled(shell::ids::kCmdMoonPhases));
}

TEST_F(DeskTest, EventsWindowFollowsTheYearAndCountryAndLeavesForTheJulianCalendar) {
  host.SetYearRange(1753, 2153, 5, 2025);
  desk->OnFunctionKey(3, false);
  ASSERT_NE(host.popup, nullptr);
  EXPECT_EQ(host.popup->caption, "Events (England): 2025 AD");
  EXPECT_TRUE(desk->Window().WindowOpen(shell::ids::kEvents));

  host.SetYear(2026);
  desk->OnScroll(2026, host.Month());
  EXPECT_EQ(host.popup->caption, "Events (England): 2026 AD");

  // The Julian calendar comes on (Preferences refresh the pop-ups): the events window closes.
  desk->Settings().JulianCalendar = true;
  desk->RefreshModeless();
  host.RunPosted();
  EXPECT_EQ(host.popup, nullptr);
  EXPECT_FALSE(desk->Window().WindowOpen(shell::ids::kEvents));
  desk->OnFunctionKey(3, false);
  EXPECT_EQ(host.popup, nullptr) << "no events list in the Julian calendar";
}

TEST_F(DeskTest, SystemInfoShowsTheMachineItWasGiven) {
  host.machine.kernelRelease = "6.1.0-test";
  host.machine.defaultPrinter = "";
  desk->OnFunctionKey(10, false);
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "SYSTEM_INFO");
  const dialogs::SystemInfoSlots expected = dialogs::FillSystemInfo(host.machine);
  for (int slot = 0; slot < dialogs::kSystemInfoSlotCount; ++slot)
    EXPECT_EQ(host.lastDialog->Text(dialogs::kSystemInfoControls[slot]), expected[slot]) << "slot " << slot;
  EXPECT_EQ(expected[1], "6.1.0-test");
  EXPECT_EQ(expected[20], "none");
}

TEST_F(DeskTest, TheMinimisedCaptionTicksAndGivesWayOnRestore) {
  host.minimized = true;
  desk->OnTimer();
  ASSERT_FALSE(host.log.empty());
  EXPECT_EQ(host.log.back().rfind("caption  Wed, 15 Jan,", 0), 0u) << host.log.back();
  host.minimized = false;
  host.log.clear();
  desk->OnTimer();
  desk->OnTimer();
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "caption Sorvanta"), 1) << "the name comes back once";
}

TEST_F(DeskTest, TheHiddenResearchExportWritesBothFiles) {
  host.documentsFolder = (m_dir / "Documents" / "Sorvanta").string();
  host.SetYearRange(1753, 2153, 5, 1971);
  host.SetMonth(1);
  host.dialogScripts["HISTORY"] = [](ScriptedDialog& d) { d.Press(1); };
  host.shift = true;  // held as On This Day opens
  desk->OnFunctionKey(4, false);
  const std::filesystem::path research = m_dir / "Documents" / "Sorvanta" / "RESEARCH";
  EXPECT_TRUE(std::filesystem::exists(research / "OTHISDAY.TXT"));
  EXPECT_TRUE(std::filesystem::exists(research / "LOCATION.TXT"));
  EXPECT_EQ(host.progress.lines.front(), "1 Generating Sorvanta database...");

  // Without Shift, or in another month, nothing is exported.
  std::filesystem::remove_all(research);
  host.shift = false;
  desk->OnFunctionKey(4, false);
  host.shift = true;
  host.SetMonth(2);
  desk->OnFunctionKey(4, false);
  EXPECT_FALSE(std::filesystem::exists(research));
}

TEST_F(DeskTest, AnExportThatCannotWriteSaysSo) {
  // A file stands where the documents folder should be.
  std::ofstream(m_dir / "blocked") << "x";
  host.documentsFolder = (m_dir / "blocked").string();
  host.SetYearRange(1753, 2153, 5, 1971);
  host.SetMonth(1);
  host.dialogScripts["HISTORY"] = [](ScriptedDialog& d) { d.Press(1); };
  host.shift = true;
  desk->OnFunctionKey(4, false);
  const bool told = std::any_of(host.log.begin(), host.log.end(),
                                [](const std::string& line) { return line.rfind("message File Error: ", 0) == 0; });
  EXPECT_TRUE(told);
}

// The own city's file damaged, missing or not a file: the user is told which and why and
// chooses a city again in Position on Earth; the program goes on and leaves the file alone.
TEST_F(DeskTest, AnUnusableOwnCityFileOpensPositionOnEarthInsteadOfEnding) {
  struct Row {
    const char* note;
    std::function<void(const std::filesystem::path&)> make;
    const char* told;
  };
  const Row rows[] = {
      {"empty", [](const std::filesystem::path& p) { std::ofstream(p) << ""; }, "it is damaged: it has 0 of its 8 lines"},
      {"degrees of 99999",
       [](const std::filesystem::path& p) { std::ofstream(p) << "Mine\r\n99999\r\n0\r\nNW\r\n0\r\n0\r\n0\r\n+00.0\r\n"; },
       "Latitude degrees must be between 0 and 90 (line 2)"},
      {"missing", [](const std::filesystem::path&) {}, "cannot be used: it is missing"},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "it is a folder"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    desk.reset();
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    calendar::Settings own;
    own.CityRegion = almanac::kUserCityRegion;
    own.CityIndex = -1;
    own.UserCityStored = true;
    std::string error;
    ASSERT_TRUE(almanac::WriteSettings(m_dir.string(), own, &error)) << error;
    const std::filesystem::path zon = m_dir / "SORVANTA.ZON";
    row.make(zon);
    const bool wasThere = std::filesystem::exists(std::filesystem::symlink_status(zon));
    host.log.clear();
    host.dialogScripts["EARTH_POSITION"] = [](ScriptedDialog& d) { d.Press(2); };  // Cancel
    desk = std::make_unique<shell::Desk>(m_dir.string(), m_orbit->Api(), clock, host, resources::String);
    platform::fake::RecordingPainter painter;
    desk->Paint(painter);
    host.RunPosted();
    const std::string message = "message City File: The file of your own city, " + zon.string() + ", cannot be used: ";
    const auto told = std::find_if(host.log.begin(), host.log.end(), [&](const std::string& line) {
      return line.rfind(message, 0) == 0 && line.find(row.told) != std::string::npos;
    });
    EXPECT_NE(told, host.log.end()) << "said which and why";
    EXPECT_TRUE(Logged(host, "dialog EARTH_POSITION")) << "the user chooses again";
    EXPECT_FALSE(Logged(host, "quit 1")) << "the program goes on";
    ASSERT_TRUE(desk->Location()) << "on the default city meanwhile";
    EXPECT_EQ(desk->Location()->LatitudeText, "[51\u00B030'N]");
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(zon)), wasThere) << "the file is left alone";
  }
}

TEST_F(DeskTest, ExportToCalendarWritesTheShownYearAndSaysWhere) {
  host.SetYearRange(1753, 2153, 5, 2026);
  host.documentsFolder = (m_dir / "Documents" / "Sorvanta").string();
  const std::string file = (m_dir / "out" / "year.ics").string();
  host.fileToSave = file;
  host.dialogScripts["ICS_EXPORT"] = [](ScriptedDialog& d) {
    EXPECT_TRUE(d.IsChecked(101)) << "holidays are in by default";
    EXPECT_FALSE(d.IsChecked(106)) << "the daily sunrise is asked for";
    EXPECT_EQ(d.Text(108), "The year 2026 AD at London, England [51\u00B030'N] [000\u00B010'W], with the holidays of England")
        << "the dialog says which year and place it exports";
    d.Press(998);  // Help, and the dialog stays
    d.SetChecked(102, false);  // no feasts
    d.Press(1);
  };
  desk->OnSystemCommand(shell::ids::kExportCalendar);
  EXPECT_TRUE(Logged(host, "help 1019"));
  EXPECT_TRUE(Logged(host, "save dialog Export to calendar " + host.documentsFolder + "/Sorvanta_2026.ics"));
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(text.find("Christmas Day"), std::string::npos) << "a holiday of England";
  EXPECT_EQ(text.find("Shrove Tuesday"), std::string::npos) << "feasts were left out";
  EXPECT_TRUE(Logged(host, "message Export to calendar: The calendar of 2026 was saved to " + file + "."));

  // Cancelling the file choice writes nothing.
  host.fileToSave.reset();
  std::filesystem::remove(file);
  desk->OnSystemCommand(shell::ids::kExportCalendar);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A German run: what the windows compose at run time is German (pop-up captions, a dialog's
// error, the message boxes and the save dialog), while the file names stay as they are.
TEST_F(DeskTest, InGermanTheComposedTextsAreGerman) {
  const resources::ScopedLanguage german("de");
  desk->OnSystemCommand(shell::ids::kMoonPhases);
  desk->OnSystemCommand(shell::kNightChartHandler);
  EXPECT_TRUE(Logged(host, "popup Mondphasen")) << ::testing::PrintToString(host.log);
  EXPECT_TRUE(Logged(host, "popup Nacht im Überblick"));

  host.dialogScripts["INTERNAL_CLOCK"] = [](ScriptedDialog& d) {
    d.SetText(4410, "25");
    d.Press(1);
    d.Press(2);
  };
  desk->OnSystemCommand(shell::ids::kInternalClock);
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->errors,
            std::vector<std::string>{"Fehler der internen Zeit: Ungültige Zeit eingegeben!"});

  host.SetYearRange(1753, 2153, 5, 2026);
  host.documentsFolder = (m_dir / "Documents" / "Sorvanta").string();
  const std::string file = (m_dir / "out" / "year.ics").string();
  host.fileToSave = file;
  host.dialogScripts["ICS_EXPORT"] = [](ScriptedDialog& d) { d.Press(1); };
  desk->OnSystemCommand(shell::ids::kExportCalendar);
  EXPECT_TRUE(Logged(host, "save dialog In Kalender exportieren " + host.documentsFolder + "/Sorvanta_2026.ics"));
  const bool toldInGerman = std::any_of(host.log.begin(), host.log.end(), [](const std::string& line) {
    return line.rfind("message In Kalender exportieren: ", 0) == 0 && line.find("2026") != std::string::npos;
  });
  EXPECT_TRUE(toldInGerman) << ::testing::PrintToString(host.log);
  EXPECT_TRUE(std::filesystem::exists(file));
}

// The settings file is machine-readable: Preferences and Position on Earth, confirmed in
// German or French, write the same bytes as in English.
TEST_F(DeskTest, TheSettingsWrittenAreTheSameInEveryLanguage) {
  const auto written = [&](const char* code) {
    const resources::ScopedLanguage language(code);
    const std::filesystem::path dir = m_dir / code;
    std::filesystem::create_directories(dir);
    RecordingHost own;
    own.dialogScripts["PREFERENCES_3"] = [](ScriptedDialog& d) {
      d.SetChecked(712, false);  // no week numbers
      d.Press(1);
    };
    own.dialogScripts["EARTH_POSITION"] = [](ScriptedDialog& d) { d.Press(1); };
    shell::Desk languageDesk(dir.string(), m_orbit->Api(), clock, own, resources::String);
    platform::fake::RecordingPainter painter;
    languageDesk.Paint(painter);
    languageDesk.OnSystemCommand(shell::ids::kPreferences);
    languageDesk.OnSystemCommand(shell::ids::kPositionOnEarth);
    EXPECT_TRUE(Logged(own, "dialog PREFERENCES_3"));
    EXPECT_TRUE(Logged(own, "dialog EARTH_POSITION"));
    std::ifstream in(dir / "SORVANT4.INI", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string english = written("en");
  ASSERT_FALSE(english.empty());
  for (const char* code : {"de", "fr"}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(written(code) == english) << "the settings follow the language";
  }
}

}  // namespace
