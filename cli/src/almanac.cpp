#include "cli/almanac.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <locale>
#include <ostream>
#include <streambuf>
#include <string>

#include "commands.h"

namespace cli {

namespace internal {

bool AsksHelp(const std::vector<std::string>& args) {
  return !args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help");
}

// No command, or a date or an option first: today's (or that day's) almanac.
bool AsksAlmanac(const std::vector<std::string>& args) {
  return args.empty() || args[0].rfind("--", 0) == 0 ||
         (!args[0].empty() && std::isdigit(static_cast<unsigned char>(args[0][0])));
}

// Whether a command's output is for a person (the user's language) rather than data
// (English in every language, so that scripts read the same fields everywhere).
bool ForPerson(const std::vector<std::string>& args) {
  if (AsksHelp(args)) return true;
  if (!args.empty() && args[0] == "--version") return false;
  return AsksAlmanac(args) || args[0] == "astro" || args[0] == "report" || args[0] == "stats";
}

int Dispatch(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  if (AsksHelp(args)) {
    out << HelpText();
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << VersionText();
    return 0;
  }
  if (AsksAlmanac(args)) return Almanac(args, env, out);
  const std::string& command = args[0];
  if (command == "day") return Day(args, env, out);
  if (command == "easter") return Easter(args, out);
  if (command == "weeks") return Weeks(args, out);
  if (command == "stats") return Stats(args, env, out);
  if (command == "sun") return RiseSet(args, env, out, 1);
  if (command == "moon") return RiseSet(args, env, out, 0);
  if (command == "phases") return Phases(args, env, out);
  if (command == "seasons") return Seasons(args, env, out);
  if (command == "eclipses") return Eclipses(args, env, out);
  if (command == "dark") return Dark(args, env, out);
  if (command == "city") return City(args, env, out);
  if (command == "cities") return Cities(args, env, out);
  if (command == "onthisday") return OnThisDay(args, env, out);
  if (command == "events") return Events(args, env, out);
  if (command == "astro") return Astro(args, env, out);
  if (command == "report") return Report(args, env, out);
  if (command == "ics") return Ics(args, env, out);
  throw UsageError(TR_NOOP("unknown command: %1 (try --help)"), {Quoted(command)});
}

}  // namespace internal

namespace {

// Hands a command's output to the real stream a piece at a time, so that a long output
// needs no more memory than a short one. A piece that cannot be written ends the command
// there (WriteError, with the system's reason). Commands check all their arguments
// before their first line, so a refusal still prints nothing but its message.
class ForwardingBuffer : public std::streambuf {
 public:
  explicit ForwardingBuffer(std::ostream& out) : m_out(out) { m_piece.reserve(kPiece); }
  // Writes what is held, with a newline if the output does not end in one yet.
  void Finish() {
    if (m_written + m_piece.size() > 0 && LastChar() != '\n') m_piece += '\n';
    Forward();
  }

 protected:
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    m_piece += traits_type::to_char_type(ch);
    if (m_piece.size() >= kPiece) Forward();
    return ch;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    m_piece.append(s, static_cast<size_t>(n));
    if (m_piece.size() >= kPiece) Forward();
    return n;
  }

 private:
  static constexpr size_t kPiece = 64 * 1024;

  char LastChar() const { return m_piece.empty() ? m_last : m_piece.back(); }
  void Forward() {
    if (m_piece.empty()) return;
    m_last = m_piece.back();
    errno = 0;
    m_out.write(m_piece.data(), static_cast<std::streamsize>(m_piece.size()));
    m_out.flush();
    if (!m_out) {
      const int code = errno;
      if (code == 0) throw internal::WriteError(internal::Message(TR_NOOP("write error on standard output")));
      throw internal::WriteError(
          internal::Message(TR_NOOP("write error on standard output: %1"), {std::strerror(code)}));
    }
    m_written += m_piece.size();
    m_piece.clear();
  }
  std::ostream& m_out;
  std::string m_piece;
  size_t m_written = 0;
  char m_last = '\n';
};

}  // namespace

int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err) {
  // The numbers inserted into the output are data: no grouping of a global locale a
  // caller may have set.
  ForwardingBuffer forwarding(out);
  std::ostream stream(&forwarding);
  stream.imbue(std::locale::classic());
  // A failed piece stops the command at once instead of letting it compute on.
  stream.exceptions(std::ios::badbit);
  // Messages are for a person; a command of data writes its lines in English.
  const resources::ScopedLanguage user(env.language);
  try {
    const resources::ScopedLanguage output(internal::ForPerson(args) ? env.language : "en");
    const int status = internal::Dispatch(args, env, stream);
    forwarding.Finish();
    return status;
  } catch (const internal::UsageError& e) {
    err << "sorvanta-cli: " << internal::OneLine(e.Shown()) << "\n";
    return 2;
  } catch (const internal::WriteError& e) {
    err << "sorvanta-cli: " << internal::OneLine(e.Shown()) << "\n";
    return 1;
  } catch (const std::ios_base::failure&) {
    err << "sorvanta-cli: " << resources::Tr("write error on standard output") << "\n";
    return 1;
  }
}

}  // namespace cli
