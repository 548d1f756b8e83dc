#pragma once
// cli/: sorvanta-cli's commands as a library. Uses almanac/, reports/ and calendar/;
// never shell/, dialogs/ or window code (the configure fails if it links them).
//
// sorvanta-cli: the almanac on the command line, over the same calendar core and
// ephemeris as the window. Tab-separated fields, one record per line, UTF-8.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/orbit_api.h"

namespace cli {

struct Environment {
  const orbit::Api* api;  // the loaded ephemeris
  // The string table: day texts 1-365, "On this day" 366-3293, the cities 3294-8749.
  std::function<std::string_view(int id)> strings;
  // The program's configuration folder (SORVANT4.INI, SORVANTA.ZON): the user's own city
  // is the place when a command is given none. Empty: no home, the built-in defaults.
  std::string configFolder;
  // Today on the local clock, the default date; and the UTC instant of the run (the
  // export's DTSTAMP). Fixed defaults keep runs without a clock repeatable.
  struct Now {
    int year = 2000, month = 1, day = 1;
    int utcYear = 2000, utcMonth = 1, utcDay = 1, utcHour = 0, utcMinute = 0, utcSecond = 0;
  } now;
  // The language of what a person reads: the almanac, astro, the reports, stats and the
  // messages on standard error. The data commands write English whatever it is. The
  // program's main() reads it from the environment; in-process callers set it.
  std::string language = "en";
};

// Runs one command line (without the program name). Returns the exit status: 0 done,
// 1 the output could not be written (or -o FILE not saved), 2 a bad argument; a one-line
// message on err for 1 and 2. Every output ends with a newline.
int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);

// The --help text.
std::string HelpText();
// The --version line, "sorvanta-cli 0.2.0" and a newline.
std::string VersionText();

}  // namespace cli
