#pragma once
// The window program's arguments, read before Qt starts: --help and --version answer
// without a display, Qt's own options pass through to it, anything else is refused.

#include <string>
#include <vector>

namespace app {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::string problem;           // Refuse: what was wrong, one line
  bool platformChosen = false;   // -platform given: the display is Qt's to find
};

// Reads the arguments after the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The --help text: our options and the Qt options the program takes.
std::string UsageText();
// "sorvanta 0.2.0" and a newline.
std::string VersionLine();

// Why no window can be opened from this environment, or "" when one may be: with no
// platform chosen (by -platform or QT_QPA_PLATFORM) a desktop needs DISPLAY or
// WAYLAND_DISPLAY. Each argument is the variable's value, nullptr when unset.
std::string NoDisplayReason(const CommandLine& line, const char* qpaPlatform, const char* display,
                            const char* waylandDisplay);

}  // namespace app
