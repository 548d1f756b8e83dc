// sorvanta-cli: loads the ephemeris as the program does and runs one command.

#include <cerrno>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli/almanac.h"
#include "platform/files.h"
#include "platform/orbit_library.h"
#include "resources/strings.h"
#include "resources/translate.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The one place the command line reads the language; cli::Run gets it in its Environment.
  const std::string language(resources::LanguageFromEnvironment());
  resources::SetLanguage(language);
  // Help and the version need no ephemeris.
  const bool help = !args.empty() && (args[0] == "--help" || args[0] == "-h");
  if (help || (args.size() == 1 && args[0] == "--version")) {
    std::cout << (help ? cli::HelpText() : cli::VersionText()) << std::flush;
    if (std::cout) return 0;
    std::cerr << "sorvanta-cli: " << resources::Tr("write error on standard output") << "\n";
    return 1;
  }
  const std::string path = platform::FindOrbitLibrary(platform::OrbitBuild::Fp);
  std::string error = resources::Fill(resources::Tr("%1 not found beside the program"),
                                      {platform::OrbitFileName(platform::OrbitBuild::Fp)});
  const auto orbit = path.empty() ? nullptr : platform::OrbitLibrary::Load(path, &error);
  if (!orbit) {
    std::cerr << "sorvanta-cli: " << error << "\n";
    return 1;
  }
  const std::time_t t = std::time(nullptr);
  std::tm local{}, utc{};
  localtime_r(&t, &local);
  gmtime_r(&t, &utc);
  const cli::Environment env{.api = &orbit->Api(),
                             .strings = resources::String,
                             .configFolder = platform::ConfigDirectory(),
                             .now = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, utc.tm_year + 1900,
                                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec},
                             .language = language};
  return cli::Run(args, env, std::cout, std::cerr);
}
