// The report names and the file form of a report's lines.

#include "reports/year_reports.h"

#include "calendar/text_helpers.h"

namespace reports {

std::string CalendarReportName(int year) { return "CAL_" + calendar::FourDigitYear(year) + ".TXT"; }
std::string LunarReportName(int year) { return "LUN_" + calendar::FourDigitYear(year) + ".TXT"; }
std::string RiseSetReportName(int month, int year) {
  const char* abbrev = calendar::MonthAbbrevUpper(month);
  return std::string(abbrev ? abbrev : "???") + "_" + calendar::FourDigitYear(year) + ".TXT";
}

namespace {

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char Windows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // 0x80-0x9F of the code page; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

constexpr char32_t kMalformed = 0xFFFFFFFF;

// Calls each(c) for every character of a UTF-8 text; a malformed sequence (a stray
// continuation byte, an invalid lead, a sequence cut short, an overlong form, a
// surrogate) comes as one kMalformed.
template <class Each>
void ForEachCharacter(const std::string& utf8, Each each) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      c = lead & 0x07;
    } else if (lead >= 0x80) {
      each(kMalformed);
      ++i;
      continue;
    }
    size_t k = 1;
    for (; k <= static_cast<size_t>(extra); ++k) {
      if (i + k >= utf8.size() || (byte(i + k) & 0xC0) != 0x80) break;
      c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Cut short: the bytes read so far stand for one character. An overlong form, a
    // surrogate or a value past U+10FFFF is no character either.
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    const bool character = k > static_cast<size_t>(extra) && c >= kLeast[extra] && !(c >= 0xD800 && c <= 0xDFFF) &&
                           c <= 0x10FFFF;
    each(character ? c : kMalformed);
    i += k;
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Whether every character has a Windows-1252 byte (a malformed one is written '?' in
// both forms, so it does not count).
bool FitWindows1252(const std::vector<std::string>& lines) {
  bool fit = true;
  for (const std::string& line : lines)
    ForEachCharacter(line, [&fit](char32_t c) { fit = fit && (c == kMalformed || c == '?' || Windows1252(c) != '?'); });
  return fit;
}

}  // namespace

bool NeedsUtf8(const std::vector<std::string>& lines) { return !FitWindows1252(lines); }

std::string FileBytes(const std::vector<std::string>& lines, bool utf8) {
  utf8 = utf8 || NeedsUtf8(lines);
  std::string out;
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  out.reserve(size);
  for (const std::string& line : lines) {
    if (utf8) {
      ForEachCharacter(line, [&out](char32_t c) {
        if (c == kMalformed) out += '?';
        else AppendUtf8(out, c);
      });
      out += '\n';
    } else {
      ForEachCharacter(line, [&out](char32_t c) { out += c == kMalformed ? '?' : Windows1252(c); });
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace reports
