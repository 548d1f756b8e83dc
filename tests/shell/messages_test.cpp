// The message boxes' texts and the one way they are told.

#include "shell/messages.h"

#include <gtest/gtest.h>

#include "platform/fake/fakes.h"
#include "resources/strings.h"

namespace {

TEST(FillMessage, PartsGoWhereTheirNumbersStand) {
  const struct {
    const char* note;
    const char* text;
    std::initializer_list<std::string_view> parts;
    const char* expected;
  } rows[] = {
      {"no placeholder", "Program selected not found!", {}, "Program selected not found!"},
      {"two parts in order", "The calendar of %1 was saved to %2.", {"2027", "/tmp/a.ics"},
       "The calendar of 2027 was saved to /tmp/a.ics."},
      {"parts out of order", "%2 before %1", {"one", "two"}, "two before one"},
      {"a part's own %1 is not filled again", "written: %1", {"disk %1 full"}, "written: disk %1 full"},
      {"a number without a part stays", "%1 and %3", {"a", "b"}, "a and %3"},
      {"a lone or final percent stays", "100% done %", {"x"}, "100% done %"},
      {"%0 is no placeholder", "%0%1", {"x"}, "%0x"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(shell::FillMessage(row.text, row.parts), row.expected);
  }
}

TEST(Alert, BeepsFirstOnlyWithTheDialogSounds) {
  for (const bool sounds : {true, false}) {
    SCOPED_TRACE(sounds ? "sounds on" : "sounds off");
    platform::fake::RecordingHost host;
    host.answers.push_back(platform::MessageResult::No);
    const platform::MessageResult answer = shell::Alert(host, sounds, "Are you sure? ", "Restart Computer",
                                                        platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    EXPECT_EQ(answer, platform::MessageResult::No);
    std::vector<std::string> expected = {"message Restart Computer: Are you sure? "};
    if (sounds) expected.insert(expected.begin(), "beep");
    EXPECT_EQ(host.log, expected);
  }
}

TEST(MessageIds, EveryIdHasItsTextInTheTable) {
  // A missing line in messages.txt would show an empty box; the placeholders must be there too.
  const struct {
    int id;
    const char* text;
  } rows[] = {
      {shell::msg::kFileError, "File Error"},
      {shell::msg::kDiskError, "Disk error"},
      {shell::msg::kSettings, "Settings"},
      {shell::msg::kSettingsError, "Settings Error"},
      {shell::msg::kCityFile, "City File"},
      {shell::msg::kExportToCalendar, "Export to calendar"},
      {shell::msg::kRestartComputer, "Restart Computer"},
      {shell::msg::kShutDown, "Shut Down"},
      {shell::msg::kLowResources, "Low Resources Warning"},
      {shell::msg::kPrintFailed, "The printout could not be printed."},
      {shell::msg::kReportsDiskSpace, "40 KB of free disk space needed for reports!"},
      {shell::msg::kExportYears, "The calendar file is made for the years 1583 to 2153."},
      {shell::msg::kExportNotWritten, "The calendar file could not be written: %1"},
      {shell::msg::kExportSaved, "The calendar of %1 was saved to %2."},
      {shell::msg::kOwnCityUnusable, "The file of your own city cannot be used."},
      {shell::msg::kChooseCityAgain, "%1 Please choose your city again."},
      {shell::msg::kRestartSure, "Are you sure? "},
      {shell::msg::kRestartRefused, "The desktop did not take the request to restart."},
      {shell::msg::kShutDownRefused, "The desktop did not take the request to shut down."},
      {shell::msg::kProgramNotFound, "Program selected not found!"},
      {shell::msg::kTextEditorNotFound, "Text editor not found!"},
      {shell::msg::kLowMemory,
       "The computer is currently very low on memory! Please reduce the number of programs you are running."},
  };
  for (const auto& row : rows) EXPECT_EQ(resources::String(row.id), row.text) << row.id;
}

}  // namespace
