#include "cli/man_page.h"

#include <sstream>

namespace cli {

namespace {

// A line of text as roff reads it literally: backslashes and minus signs escaped, and a
// leading dot or apostrophe (a request) made plain.
std::string Roff(std::string_view line) {
  std::string out;
  if (!line.empty() && (line.front() == '.' || line.front() == '\'')) out = "\\&";
  for (char c : line) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

bool IsHeading(std::string_view line) {
  return !line.empty() && line.back() == ':' && line.front() != ' ' && line.find(' ') == std::string_view::npos;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

std::string ManPage(std::string_view helpText, std::string_view date, std::string_view version) {
  std::istringstream in{std::string(helpText)};
  std::string line;
  std::ostringstream out;
  out << ".TH SORVANTA\\-CLI 1 \"" << date << "\" \"sorvanta " << version << "\" \"User Commands\"\n";
  out << ".SH NAME\nsorvanta\\-cli \\- the almanac of Sorvanta on the command line\n";

  constexpr std::string_view kUsage = "usage: ";
  std::getline(in, line);
  out << ".SH SYNOPSIS\n";
  out << Roff(line.rfind(kUsage, 0) == 0 ? line.substr(kUsage.size()) : line) << "\n";

  // The description: the lines up to the first heading, as running text.
  out << ".SH DESCRIPTION\n";
  bool fixed = false;
  while (std::getline(in, line)) {
    if (IsHeading(line)) {
      if (fixed) out << ".fi\n";
      out << ".SH " << Roff(Upper(line.substr(0, line.size() - 1))) << "\n.nf\n";
      fixed = true;
    } else if (line.empty()) {
      out << (fixed ? "\n" : ".PP\n");
    } else {
      out << Roff(line) << "\n";
    }
  }
  if (fixed) out << ".fi\n";
  out << ".SH SEE ALSO\n.BR sorvanta (1)\n";
  return out.str();
}

}  // namespace cli
