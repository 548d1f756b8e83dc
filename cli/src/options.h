#pragma once
// The command line's words: the errors a command ends with, the dates, numbers and
// options it reads, and the formats every command writes (dates, clock times).

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/ical_export.h"
#include "calendar/date_arithmetic.h"
#include "cli/almanac.h"
#include "resources/translate.h"

namespace cli::internal {

inline constexpr calendar::CalendarMode kGregorian{false, false};

// A message for standard error, put into words when it is shown: a command of data runs
// in English, but its refusal is read by a person in the user's language. The pattern is
// a source text marked with TR_NOOP (%1..%9 for the arguments, which stand as given).
class Message {
 public:
  Message(const char* pattern, std::vector<std::string> args = {});
  // A text already in words (the system's reason for a failed write).
  static Message Verbatim(std::string text);
  // The message in the current language.
  std::string Text() const;

 private:
  Message() = default;
  const char* m_pattern = nullptr;
  std::vector<std::string> m_args;
};

// A refusal: what() is the English message, Shown() the message in the current language.
struct Refusal : std::runtime_error {
  explicit Refusal(Message m);
  std::string Shown() const { return message.Text(); }
  Message message;
};

// A bad argument: its message goes to standard error as one line, exit status 2.
struct UsageError : Refusal {
  UsageError(const char* pattern, std::vector<std::string> args = {}) : Refusal(Message(pattern, std::move(args))) {}
};

// Output that could not be written: one line, exit status 1.
struct WriteError : Refusal {
  using Refusal::Refusal;
};

struct Date {
  int year, month, day;
};

// The years every command accepts: the ephemeris' callers in the program reach 2153; the
// holiday rules and week numbers begin with the first whole Gregorian year.
inline constexpr int kFirstYear = 1, kLastYear = 2153, kFirstGregorianYear = 1583;

// The program's date rule, as the ephemeris reads dates: Gregorian from 15 October 1582,
// Julian before it; 5 to 14 October 1582 do not exist.
calendar::CalendarMode ModeOfYear(int year);

// An argument as a message shows it: in quotes, its quotes and backslashes escaped too.
std::string Quoted(const std::string& text);

// A message as one line: what came into it unquoted (a file name, a system's reason) has
// its control characters escaped.
std::string OneLine(const std::string& message);

bool Digits(const std::string& text, size_t at, size_t count);

// The value of count digits at `at` that Digits has accepted (so never nothing).
int DigitsValue(const std::string& text, size_t at, size_t count);

// Shortest decimal form of a coordinate (6 decimals at most).
std::string Decimal(double v);

void CheckYear(int year, const std::string& text, int low, int high);

Date ParseDate(const std::string& text, int low = kFirstYear, int high = kLastYear);

// "YYYY-MM".
Date ParseMonth(const std::string& text, int low, int high);

// A day, a month or a year: its first and last day.
struct Span {
  Date from, to;
};

Span ParseSpan(const std::string& text, int low = kFirstYear, int high = kLastYear);

// what: the message's pattern, "bad month (%1-%2): %3" (low, high, the quoted text).
long ParseInteger(const std::string& text, long low, long high, const char* what);

int ParseYear(const std::string& text, int low, int high);

// A decimal number: an optional sign, digits, and optionally a point and more digits.
// what: the message's pattern, "bad latitude (a number %1 to %2): %3".
double ParseNumber(const std::string& text, double low, double high, const char* what);

// Options after the command: "--name value" pairs and "--flag" switches.
class Options {
 public:
  Options(const std::vector<std::string>& args, size_t first, const std::vector<std::string>& valued,
          const std::vector<std::string>& flags) {
    for (size_t i = first; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a.rfind("--", 0) != 0 && a != "-o") {
        m_positional.push_back(a);
        continue;
      }
      const std::string name = a == "-o" ? "output" : a.substr(2);
      if (Contains(flags, name)) {
        m_values[name] = "";
      } else if (Contains(valued, name)) {
        if (i + 1 >= args.size()) throw UsageError(TR_NOOP("%1 needs a value"), {"--" + name});
        m_values[name] = args[++i];
      } else {
        throw UsageError(TR_NOOP("unknown option: %1"), {a});
      }
    }
  }
  bool Has(const std::string& name) const { return m_values.count(name) != 0; }
  std::optional<std::string> Get(const std::string& name) const {
    const auto it = m_values.find(name);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
  }
  const std::vector<std::string>& Positional() const { return m_positional; }

 private:
  static bool Contains(const std::vector<std::string>& list, const std::string& s) {
    for (const auto& x : list)
      if (x == s) return true;
    return false;
  }
  std::map<std::string, std::string> m_values;
  std::vector<std::string> m_positional;
};

void ExpectPositional(const Options& o, size_t low, size_t high, const char* usage);

std::string IsoDate(int y, int m, int d);

std::string Clock(int hour, int minute);

// The day rule's weekday of 1 January, for the library's daylight-saving rules.
int Jan1Weekday(int year);

// The days of the positional date, month or year (one, or a first and a last), else of
// --from and --to, else today.
Span DaysOf(const Options& o, const Environment& env, size_t firstPositional, int low, int high);

// Julian Day Numbers under the ephemeris' rule (Julian before 15 October 1582).
long DayNumberOf(const Date& d);
Date DateOfDayNumber(long n);

// "HH:MM" on the 24-hour clock.
void ParseClock(const std::string& text, int& hour, int& minute);

std::string ClockOf(const std::optional<almanac::ClockEvent>& e);
// A date's first event and its later ones of the same kind, "03:10,23:52".
std::string ClocksOf(const std::optional<almanac::ClockEvent>& first, const std::vector<almanac::ClockEvent>& later);

}  // namespace cli::internal
