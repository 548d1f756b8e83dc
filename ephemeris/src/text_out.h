#pragma once
// Texts the library hands back as Str255 (a length byte and up to 255 characters).

#include <cstdint>
#include <cstring>
#include <string_view>

#include "ephemeris/orbit_signatures.h"

namespace orbit {

inline void WriteStr255(Str255* out, std::string_view text) {
  const size_t n = text.size() < 255 ? text.size() : 255;
  out->length = static_cast<uint8_t>(n);
  std::memcpy(out->text, text.data(), n);
}

// Writes v in decimal as printf's %lld does and returns the end; up to 20 characters.
inline char* AppendInteger(char* at, int64_t v) {
  // The magnitude as unsigned, so that the lowest int64_t has one too.
  uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (v < 0) *at++ = '-';
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (n > 0) *at++ = digits[--n];
  return at;
}

inline char* AppendText(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// "hh:mm" on the 24-hour clock, or "hh:mm am" / "hh:mm pm" on the 12-hour clock
// (hour 0 reads 12 am, 12 reads 12 pm).
inline void ClockText(int hour, int minute, bool clock24Hour, char out[9]) {
  const char* suffix = "";
  if (!clock24Hour) {
    suffix = hour < 12 ? " am" : " pm";
    hour = hour % 12;
    if (hour == 0) hour = 12;
  }
  out[0] = static_cast<char>('0' + (hour / 10) % 10);
  out[1] = static_cast<char>('0' + hour % 10);
  out[2] = ':';
  out[3] = static_cast<char>('0' + (minute / 10) % 10);
  out[4] = static_cast<char>('0' + minute % 10);
  std::memcpy(out + 5, suffix, std::strlen(suffix) + 1);
}

}  // namespace orbit
