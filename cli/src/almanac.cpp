#include "cli/almanac.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <locale>
#include <sstream>

#include "commands.h"

namespace cli {

namespace internal {

int Dispatch(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << HelpText();
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << VersionText();
    return 0;
  }
  // No command, or a date or an option first: today's (or that day's) almanac.
  if (args.empty() || args[0].rfind("--", 0) == 0 || (!args[0].empty() && std::isdigit(static_cast<unsigned char>(args[0][0]))))
    return Almanac(args, env, out);
  const std::string& command = args[0];
  if (command == "day") return Day(args, env, out);
  if (command == "easter") return Easter(args, out);
  if (command == "weeks") return Weeks(args, out);
  if (command == "stats") return Stats(args, env, out);
  if (command == "sun") return RiseSet(args, env, out, 1);
  if (command == "moon") return RiseSet(args, env, out, 0);
  if (command == "phases") return Phases(args, env, out);
  if (command == "seasons") return Seasons(args, env, out);
  if (command == "city") return City(args, env, out);
  if (command == "cities") return Cities(args, env, out);
  if (command == "onthisday") return OnThisDay(args, env, out);
  if (command == "events") return Events(args, env, out);
  if (command == "astro") return Astro(args, env, out);
  if (command == "report") return Report(args, env, out);
  if (command == "ics") return Ics(args, env, out);
  throw UsageError("unknown command: " + Quoted(command) + " (try --help)");
}

}  // namespace internal

int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err) {
  // The output is gathered first: a refusal midway then prints nothing but its message,
  // and the last line always gets its newline. The numbers inserted into it are data: no
  // grouping of a global locale a caller may have set.
  std::ostringstream buffer;
  buffer.imbue(std::locale::classic());
  try {
    const int status = internal::Dispatch(args, env, buffer);
    std::string text = std::move(buffer).str();
    if (!text.empty() && text.back() != '\n') text += '\n';
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      const int code = errno;
      err << "sorvanta-cli: write error on standard output" << (code ? std::string(": ") + std::strerror(code) : "")
          << "\n";
      return 1;
    }
    return status;
  } catch (const internal::UsageError& e) {
    err << "sorvanta-cli: " << internal::OneLine(e.what()) << "\n";
    return 2;
  } catch (const internal::WriteError& e) {
    err << "sorvanta-cli: " << internal::OneLine(e.what()) << "\n";
    return 1;
  }
}

}  // namespace cli
