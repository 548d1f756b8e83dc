// The programs' own arguments: sorvanta's options read before Qt starts, and both
// programs' --help and --version, run as built, without a display.

#include "command_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sorvanta/version.h"
#include "support/shell_command.h"

namespace {

using Action = app::CommandLine::Action;

TEST(CommandLine, OursQtsAndTheRest) {
  struct Row {
    std::vector<std::string> args;
    Action action;
    bool platformChosen;
    const char* note;
  };
  const Row rows[] = {
      {{}, Action::Run, false, "no arguments"},
      {{"--help"}, Action::Help, false, "help"},
      {{"-h"}, Action::Help, false, "help, short"},
      {{"-platform", "xcb", "--version"}, Action::Version, true, "the version after a Qt option"},
      {{"-platform", "offscreen"}, Action::Run, true, "Qt's platform with its value"},
      {{"--platform", "offscreen"}, Action::Run, true, "Qt takes two dashes too"},
      {{"-style=Fusion", "-reverse", "-display", ":1"}, Action::Run, false, "a joined value, a flag, the display"},
      {{"-style", "--help"}, Action::Run, false, "a value that looks like an option is the value"},
      {{"--frobnicate"}, Action::Refuse, false, "unknown option"},
      {{"-platform=offscreen"}, Action::Refuse, false, "Qt reads no joined platform"},
      {{"-display"}, Action::Refuse, false, "a value is missing"},
      {{"file.txt"}, Action::Refuse, false, "no file arguments"},
      {{"-"}, Action::Refuse, false, "a lone dash"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const app::CommandLine line = app::ReadCommandLine(row.args);
    EXPECT_EQ(line.action, row.action);
    if (row.action == Action::Run) {
      EXPECT_EQ(line.platformChosen, row.platformChosen);
    }
    EXPECT_EQ(line.problem.empty(), row.action != Action::Refuse) << line.problem;
  }
}

TEST(CommandLine, ADisplayIsNeededUnlessAPlatformIsChosen) {
  const app::CommandLine plain = app::ReadCommandLine({});
  EXPECT_NE(app::NoDisplayReason(plain, nullptr, nullptr, nullptr), "");
  EXPECT_NE(app::NoDisplayReason(plain, "", "", ""), "") << "set but empty counts as unset";
  EXPECT_EQ(app::NoDisplayReason(plain, nullptr, ":0", nullptr), "");
  EXPECT_EQ(app::NoDisplayReason(plain, nullptr, nullptr, "wayland-0"), "");
  EXPECT_EQ(app::NoDisplayReason(plain, "offscreen", nullptr, nullptr), "");
  EXPECT_EQ(app::NoDisplayReason(app::ReadCommandLine({"-platform", "offscreen"}), nullptr, nullptr, nullptr), "");
}

// Both programs as built, with no display in reach: what they print, on which stream, and
// the exit status.
TEST(ProgramOptions, AnsweredWithoutADisplay) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  const std::string program = noDisplay + SORVANTA_PROGRAM, cli = noDisplay + "LANGUAGE=en " + SORVANTA_CLI;
  const std::string version = sorvanta::kVersion;
  struct Row {
    std::string command;
    int status;
    std::string out;  // a part of standard output
    int stderrLines;  // the lines on standard error (2>&1 counted separately)
  };
  const Row rows[] = {
      {program + " --version", 0, "sorvanta " + version + "\n", 0},
      {program + " --help", 0, "  -platform NAME[:OPTIONS]", 0},
      {program + " --help", 0, "usage: sorvanta [Qt options]\n", 0},
      {cli + " --version", 0, "sorvanta-cli " + version + "\n", 0},
      {cli + " --help", 0, "sorvanta-cli --version prints", 0},
      {program + " --no-such-option", 2, "", 1},
      {program, 1, "", 1},
      // A display named but not there: Qt's failure told in one line, not an abort.
      {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9876 " + std::string(SORVANTA_PROGRAM), 1, "", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    int status = 0, errStatus = 0;
    const std::string out = testing_support::RunShell(row.command + " 2>/dev/null", &status);
    const std::string err = testing_support::RunShell(row.command + " 2>&1 >/dev/null", &errStatus);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(errStatus, row.status);
    if (row.out.empty()) {
      EXPECT_EQ(out, "");
    } else {
      EXPECT_NE(out.find(row.out), std::string::npos) << out;
    }
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), row.stderrLines) << err;
    if (row.stderrLines > 0) {
      EXPECT_EQ(err.rfind("sorvanta: ", 0), 0u) << err;
    }
  }
}

}  // namespace
