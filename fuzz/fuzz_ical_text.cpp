// The iCalendar writer's text on any bytes (a place or holiday name with every kind of
// character): escaping reads back to the text, and folding keeps every physical line at
// 75 octets or fewer and unfolds to the line it was given.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "almanac/ical_export.h"

namespace {

std::string Unescaped(const std::string& escaped) {
  std::string out;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      out += escaped[i];
      continue;
    }
    if (++i == escaped.size()) std::abort();  // a lone backslash at the end
    out += escaped[i] == 'n' ? '\n' : escaped[i];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string escaped = almanac::IcalEscape(text);
  if (escaped.find('\n') != std::string::npos || escaped.find('\r') != std::string::npos) std::abort();
  // Carriage returns go (a line break is the LF of CR LF); all else reads back.
  std::string breaks;
  for (const char c : text)
    if (c != '\r') breaks += c;
  if (Unescaped(escaped) != breaks) std::abort();

  const std::string line = "SUMMARY:" + escaped;
  const std::string folded = almanac::IcalFold(line);
  std::string unfolded;
  for (size_t at = 0; at < folded.size();) {
    const size_t end = folded.find("\r\n", at);
    if (end == std::string::npos) std::abort();  // every physical line ends with CR LF
    if (end - at > 75) std::abort();
    if (at > 0 && folded[at] != ' ') std::abort();
    unfolded += folded.substr(at == 0 ? at : at + 1, end - (at == 0 ? at : at + 1));
    at = end + 2;
  }
  if (unfolded != line) std::abort();
  return 0;
}
