#pragma once
// The programs the system menu starts: the launcher's accessories, each stood for by the
// Linux programs that do its work, and Run Program's chosen file.

#include <optional>
#include <string>
#include <vector>

#include "platform/window_host.h"

namespace shell {

// The accessories of the launcher, each with the Linux programs that stand for it.
struct LauncherEntry {
  int id;
  const char* text;
  std::vector<std::string> programs;  // the first found on PATH is started
  std::vector<std::string> arguments;
};
const std::vector<LauncherEntry>& LauncherEntries();

// Starts the accessory of a launcher item (688..701): maximised with Shift held,
// minimised with Control. False when none of its programs is installed or it did not start.
bool StartLauncherItem(platform::WindowHost& host, int id);

// Run Program: the file dialog, which remembers the last file and filter of the run, then
// the file started, or a text file opened in a text editor.
class ProgramRunner {
 public:
  enum class Outcome { Cancelled, Started, NotFound, NoTextEditor };
  Outcome Run(platform::WindowHost& host);

 private:
  std::string m_lastProgram;
  int m_filterIndex = 1;
};

}  // namespace shell
