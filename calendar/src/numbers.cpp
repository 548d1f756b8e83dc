#include "calendar/numbers.h"

#include <charconv>
#include <system_error>

namespace calendar {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops a leading '+', which from_chars does not take (it takes '-'); false for "+-", a
// sign after a sign.
bool DropPlus(std::string_view& text) {
  if (text.empty() || text[0] != '+') return true;
  text.remove_prefix(1);
  return text.empty() || text[0] != '-';
}

}  // namespace

std::optional<long long> ParseInteger(std::string_view text) {
  if (!DropPlus(text)) return std::nullopt;
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  if (!DropPlus(text)) return std::nullopt;
  // from_chars would also take "inf", "nan", ".5" and "5.": the shape is checked first.
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t wholeStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == wholeStart) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    const size_t fractionStart = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == fractionStart) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // Over 308 integer digits do not fit a double (result_out_of_range).
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string FixedDecimals(double value, int decimals) {
  decimals = decimals < 0 ? 0 : decimals > 100 ? 100 : decimals;
  // The largest double has 309 integer digits: sign, digits, point and decimals fit.
  char buffer[420];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return "";
  return std::string(buffer, end);
}

std::string WithSeparators(std::string_view text, std::string_view decimalPoint, std::string_view groupSeparator) {
  const auto digit = [&text](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool between = (c == '.' || c == ',') && i > 0 && digit(i - 1) && digit(i + 1);
    if (!between) out += c;
    else out += c == '.' ? decimalPoint : groupSeparator;
  }
  return out;
}

}  // namespace calendar
