#pragma once
// For the build-time embedders: a text as a C string literal.

#include <cstdio>
#include <string>

namespace resources::build {

// "..." holding the bytes of text: quotes and backslashes escaped, control and non-ASCII
// bytes (and '?', against trigraphs) as three-digit octal escapes, which end by themselves.
inline std::string CLiteral(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F || c == '?') {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace resources::build
