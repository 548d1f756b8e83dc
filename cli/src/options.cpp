#include "options.h"

#include <cmath>
#include <cstdio>

#include "calendar/numbers.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"

namespace cli::internal {
namespace {

// A control character written as an escape (\n, \t, \r, \x01), so that a message stays
// one line whatever was typed; false for any other character.
bool AppendEscaped(char c, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\n') out += "\\n";
  else if (c == '\t') out += "\\t";
  else if (c == '\r') out += "\\r";
  else if (byte < 0x20 || byte == 0x7f) out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
  else return false;
  return true;
}

}  // namespace

Message::Message(const char* pattern, std::vector<std::string> args) : m_pattern(pattern), m_args(std::move(args)) {}

Message Message::Verbatim(std::string text) {
  Message m;
  m.m_args.push_back(std::move(text));
  return m;
}

std::string Message::Text() const {
  if (m_pattern == nullptr) return m_args.empty() ? std::string() : m_args[0];
  // Up to nine arguments; the patterns use no more than they are given.
  std::string_view a[9];
  for (size_t i = 0; i < m_args.size() && i < 9; ++i) a[i] = m_args[i];
  return resources::Fill(resources::Tr(m_pattern), {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]});
}

namespace {

std::string English(const Message& m) {
  const resources::ScopedLanguage english("en");
  return m.Text();
}

}  // namespace

Refusal::Refusal(Message m) : std::runtime_error(English(m)), message(std::move(m)) {}

calendar::CalendarMode ModeOfYear(int year) { return {year < 1582, false}; }

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (!AppendEscaped(c, out)) out += c;
  }
  return out + "\"";
}

std::string OneLine(const std::string& message) {
  std::string out;
  for (const char c : message)
    if (!AppendEscaped(c, out)) out += c;
  return out;
}

bool Digits(const std::string& text, size_t at, size_t count) {
  if (at + count > text.size() || count == 0) return false;
  for (size_t i = at; i < at + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

int DigitsValue(const std::string& text, size_t at, size_t count) {
  return static_cast<int>(calendar::ParseInteger(std::string_view(text).substr(at, count)).value_or(0));
}

std::string Decimal(double v) {
  std::string text = calendar::FixedDecimals(v, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

void CheckYear(int year, const std::string& text, int low, int high) {
  if (year < low || year > high)
    throw UsageError(TR_NOOP("year out of range (%1-%2): %3"),
                     {std::to_string(low), std::to_string(high), Quoted(text)});
}

Date ParseDate(const std::string& text, int low, int high) {
  if (text.size() != 10 || !Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2) || text[7] != '-' ||
      !Digits(text, 8, 2))
    throw UsageError(TR_NOOP("not a date (YYYY-MM-DD): %1"), {Quoted(text)});
  const int y = DigitsValue(text, 0, 4), m = DigitsValue(text, 5, 2), d = DigitsValue(text, 8, 2);
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > calendar::DaysInMonth(m, y, ModeOfYear(y)))
    throw UsageError(TR_NOOP("no such date: %1"), {Quoted(text)});
  if (y == 1582 && m == 10 && d >= 5 && d <= 14)
    throw UsageError(TR_NOOP("no such date: %1 (the Gregorian calendar follows 1582-10-04 with 1582-10-15)"),
                     {Quoted(text)});
  CheckYear(y, text, low, high);
  return {y, m, d};
}

Date ParseMonth(const std::string& text, int low, int high) {
  if (text.size() != 7 || !Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2))
    throw UsageError(TR_NOOP("not a month (YYYY-MM): %1"), {Quoted(text)});
  const int y = DigitsValue(text, 0, 4), m = DigitsValue(text, 5, 2);
  if (m < 1 || m > 12) throw UsageError(TR_NOOP("no such month: %1"), {Quoted(text)});
  CheckYear(y, text, low, high);
  return {y, m, 1};
}

Span ParseSpan(const std::string& text, int low, int high) {
  if (text.size() == 4 && Digits(text, 0, 4)) {
    const int y = DigitsValue(text, 0, 4);
    CheckYear(y, text, low, high);
    return {{y, 1, 1}, {y, 12, 31}};
  }
  if (text.size() == 7 && Digits(text, 0, 4) && text[4] == '-') {
    const Date m = ParseMonth(text, low, high);
    return {m, {m.year, m.month, calendar::DaysInMonth(m.month, m.year, ModeOfYear(m.year))}};
  }
  if (text.size() == 10 && Digits(text, 0, 4) && text[4] == '-') {
    const Date d = ParseDate(text, low, high);
    return {d, d};
  }
  throw UsageError(TR_NOOP("not a date, month or year (YYYY-MM-DD, YYYY-MM or YYYY): %1"), {Quoted(text)});
}

long ParseInteger(const std::string& text, long low, long high, const char* what) {
  const auto refuse = [&] { return UsageError(what, {std::to_string(low), std::to_string(high), Quoted(text)}); };
  if (text.empty() || text.size() > 9 || !Digits(text, 0, text.size())) throw refuse();
  const long v = DigitsValue(text, 0, text.size());
  if (v < low || v > high) throw refuse();
  return v;
}

int ParseYear(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 4 || !Digits(text, 0, text.size()))
    throw UsageError(TR_NOOP("not a year (YYYY): %1"), {Quoted(text)});
  const int y = DigitsValue(text, 0, text.size());
  CheckYear(y, text, low, high);
  return y;
}

double ParseNumber(const std::string& text, double low, double high, const char* what) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  const size_t intStart = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  bool ok = i > intStart && i - intStart <= 3;
  if (ok && i < text.size() && text[i] == '.') {
    const size_t fracStart = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    ok = i > fracStart && i - fracStart <= 9;
  }
  ok = ok && i == text.size();
  const std::optional<double> v = ok ? calendar::ParseDecimal(text) : std::nullopt;
  if (!v || *v < low || *v > high) throw UsageError(what, {Decimal(low), Decimal(high), Quoted(text)});
  return *v;
}

void ExpectPositional(const Options& o, size_t low, size_t high, const char* usage) {
  if (o.Positional().size() < low || o.Positional().size() > high) throw UsageError(TR_NOOP("usage: %1"), {usage});
}

std::string IsoDate(int y, int m, int d) {
  if (y < 0) {  // printf pads a negative year to four characters, sign included
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
  }
  return calendar::FourDigitYear(y) + "-" + calendar::TwoDigits(m) + "-" + calendar::TwoDigits(d);
}

std::string Clock(int hour, int minute) {
  if (hour == 88) return "N/A";
  return calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute);
}

int Jan1Weekday(int year) { return calendar::YearStartWeekday(year, ModeOfYear(year)); }

Span DaysOf(const Options& o, const Environment& env, size_t firstPositional, int low, int high) {
  const auto& p = o.Positional();
  if (p.size() > firstPositional) {
    if (o.Has("from") || o.Has("to")) throw UsageError(TR_NOOP("a date, or --from and --to, not both"));
    const Span first = ParseSpan(p[firstPositional], low, high);
    return {first.from, p.size() > firstPositional + 1 ? ParseSpan(p[firstPositional + 1], low, high).to : first.to};
  }
  if (auto from = o.Get("from")) {
    const Date f = ParseDate(*from, low, high);
    return {f, o.Get("to") ? ParseDate(*o.Get("to"), low, high) : f};
  }
  if (o.Has("to")) throw UsageError(TR_NOOP("--to needs --from"));
  const Date today{env.now.year, env.now.month, env.now.day};
  return {today, today};
}

long DayNumberOf(const Date& d) { return calendar::LibraryDayNumber({d.day, d.month, d.year}); }

Date DateOfDayNumber(long n) {
  const calendar::Date d = calendar::DateOfLibraryDayNumber(n);
  return {d.year, d.month, d.day};
}

void ParseClock(const std::string& text, int& hour, int& minute) {
  if (text.size() != 5 || !Digits(text, 0, 2) || text[2] != ':' || !Digits(text, 3, 2) ||
      DigitsValue(text, 0, 2) > 23 || DigitsValue(text, 3, 2) > 59)
    throw UsageError(TR_NOOP("not a time of day (HH:MM): %1"), {Quoted(text)});
  hour = DigitsValue(text, 0, 2);
  minute = DigitsValue(text, 3, 2);
}

std::string ClockOf(const std::optional<almanac::ClockEvent>& e) {
  if (!e) return "-";
  // The evening before's rise is marked as the next morning's set is.
  return calendar::SetTimeText(Clock(e->hour, e->minute), e->nextDay) + (e->previousDay ? " (-1)" : "");
}

std::string ClocksOf(const std::optional<almanac::ClockEvent>& first, const std::vector<almanac::ClockEvent>& later) {
  std::string text = ClockOf(first);
  for (const almanac::ClockEvent& e : later) text += "," + ClockOf(e);
  return text;
}

}  // namespace cli::internal
