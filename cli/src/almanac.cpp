#include "cli/almanac.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <map>
#include <optional>
#include <stdexcept>

#include "almanac/astro_data.h"
#include "almanac/city_table.h"
#include "almanac/events_list.h"
#include "almanac/home.h"
#include "almanac/ical_export.h"
#include "almanac/on_this_day.h"
#include "almanac/settings_file.h"
#include "calendar/date_arithmetic.h"
#include "calendar/events.h"
#include "calendar/numbers.h"
#include "calendar/settings.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "reports/year_reports.h"
#include "sorvanta/version.h"

namespace cli {
namespace {

constexpr calendar::CalendarMode kGregorian{false, false};

// A bad argument: its message goes to standard error as one line, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Output that could not be written: one line, exit status 1.
struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Date {
  int year, month, day;
};

// The years every command accepts: the ephemeris' callers in the program reach 2153; the
// holiday rules and week numbers begin with the first whole Gregorian year.
constexpr int kFirstYear = 1, kLastYear = 2153, kFirstGregorianYear = 1583;

// The program's date rule, as the ephemeris reads dates: Gregorian from 15 October 1582,
// Julian before it; 5 to 14 October 1582 do not exist.
calendar::CalendarMode ModeOfYear(int year) { return {year < 1582, false}; }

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

// An argument as a message shows it: in quotes, its quotes and backslashes escaped too.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (!AppendEscaped(c, out)) out += c;
  }
  return out + "\"";
}

// A message as one line: what came into it unquoted (a file name, a system's reason) has
// its control characters escaped.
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

// The value of count digits at `at` that Digits has accepted (so never nothing).
int DigitsValue(const std::string& text, size_t at, size_t count) {
  return static_cast<int>(calendar::ParseInteger(std::string_view(text).substr(at, count)).value_or(0));
}

// Shortest decimal form of a coordinate (6 decimals at most).
std::string Decimal(double v) {
  std::string text = calendar::FixedDecimals(v, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

void CheckYear(int year, const std::string& text, int low, int high) {
  if (year < low || year > high)
    throw UsageError("year out of range (" + std::to_string(low) + "-" + std::to_string(high) + "): " + Quoted(text));
}

Date ParseDate(const std::string& text, int low = kFirstYear, int high = kLastYear) {
  if (text.size() != 10 || !Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2) || text[7] != '-' ||
      !Digits(text, 8, 2))
    throw UsageError("not a date (YYYY-MM-DD): " + Quoted(text));
  const int y = DigitsValue(text, 0, 4), m = DigitsValue(text, 5, 2), d = DigitsValue(text, 8, 2);
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > calendar::DaysInMonth(m, y, ModeOfYear(y)))
    throw UsageError("no such date: " + Quoted(text));
  if (y == 1582 && m == 10 && d >= 5 && d <= 14)
    throw UsageError("no such date: " + Quoted(text) + " (the Gregorian calendar follows 1582-10-04 with 1582-10-15)");
  CheckYear(y, text, low, high);
  return {y, m, d};
}

// "YYYY-MM".
Date ParseMonth(const std::string& text, int low, int high) {
  if (text.size() != 7 || !Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2))
    throw UsageError("not a month (YYYY-MM): " + Quoted(text));
  const int y = DigitsValue(text, 0, 4), m = DigitsValue(text, 5, 2);
  if (m < 1 || m > 12) throw UsageError("no such month: " + Quoted(text));
  CheckYear(y, text, low, high);
  return {y, m, 1};
}

// A day, a month or a year: its first and last day.
struct Span {
  Date from, to;
};
Span ParseSpan(const std::string& text, int low = kFirstYear, int high = kLastYear) {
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
  throw UsageError("not a date, month or year (YYYY-MM-DD, YYYY-MM or YYYY): " + Quoted(text));
}

long ParseInteger(const std::string& text, long low, long high, const char* what) {
  const std::string form = std::string("bad ") + what + " (" + std::to_string(low) + "-" + std::to_string(high) + "): ";
  if (text.empty() || text.size() > 9 || !Digits(text, 0, text.size())) throw UsageError(form + Quoted(text));
  const long v = DigitsValue(text, 0, text.size());
  if (v < low || v > high) throw UsageError(form + Quoted(text));
  return v;
}

int ParseYear(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 4 || !Digits(text, 0, text.size())) throw UsageError("not a year (YYYY): " + Quoted(text));
  const int y = DigitsValue(text, 0, text.size());
  CheckYear(y, text, low, high);
  return y;
}

// A decimal number: an optional sign, digits, and optionally a point and more digits.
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
  if (!v || *v < low || *v > high)
    throw UsageError(std::string("bad ") + what + " (a number " + Decimal(low) + " to " + Decimal(high) + "): " +
                     Quoted(text));
  return *v;
}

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
        if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
        m_values[name] = args[++i];
      } else {
        throw UsageError("unknown option: " + a);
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

void ExpectPositional(const Options& o, size_t low, size_t high, const char* usage) {
  if (o.Positional().size() < low || o.Positional().size() > high) throw UsageError(std::string("usage: ") + usage);
}

// The daylight-saving choice shared by the astronomical commands.
struct Rules {
  double timeZone = 0;
  int country = 8;
  int dstMode = 0;
};

std::string FoldedName(std::string_view text) {
  size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  return platform::AsciiLowered(text.substr(a, b - a));
}

// A city of the table named by --city: its Location. The name before the comma, typed
// whole, wins over longer names it begins ("London" is not "Londonderry"); of several
// cities of that name, the one listed with its country alone ("London, England", not
// "London, Ont - Canada"). Else the table's own lookup: the whole name or a unique
// beginning. An ambiguous name lists its candidates in the one-line message.
std::optional<almanac::Location> CityOption(const Options& o, const Environment& env) {
  const auto name = o.Get("city");
  if (!name) return std::nullopt;
  const almanac::CityTable table(env.strings);
  const std::string wanted = FoldedName(*name);
  std::vector<almanac::CityTable::Found> exact, countryOnly;
  std::vector<std::string> candidates;
  for (int region = 1; region <= almanac::kRegionCount && !wanted.empty(); ++region) {
    for (int index = 0; index < almanac::RegionOf(region)->count; ++index) {
      const auto record = table.Record(region, index);
      if (!record) continue;
      const std::string& full = (*record)[0];
      const std::string folded = FoldedName(full);
      if (folded.rfind(wanted, 0) == 0) candidates.push_back(full);
      if (FoldedName(std::string_view(full).substr(0, full.find(','))) != wanted) continue;
      exact.push_back({region, index});
      if (full.find(" - ") == std::string::npos) countryOnly.push_back({region, index});
    }
  }
  std::optional<almanac::CityTable::Found> found;
  int matches = 0;
  if (exact.size() == 1)
    found = exact[0];
  else if (countryOnly.size() == 1)
    found = countryOnly[0];
  else
    found = table.FindByName(*name, &matches);
  if (!found) {
    if (matches > 1) {
      std::string list;
      for (size_t i = 0; i < candidates.size() && i < 12; ++i) list += (i ? "; " : "") + candidates[i];
      if (candidates.size() > 12) list += "; and " + std::to_string(candidates.size() - 12) + " more";
      throw UsageError(Quoted(*name) + " matches " + std::to_string(matches) + " cities: " + list);
    }
    throw UsageError("no city " + Quoted(*name) + " in the table");
  }
  almanac::Location location;
  location.CityRegion = found->region;
  location.CityIndex = found->index;
  almanac::ReadCityRecord(*table.Record(found->region, found->index), location);
  return location;
}

// A named place: a city of the table, the user's own, or the program's first city.
struct Place {
  almanac::Location location;
  std::string name;
  int dstMode = 0;  // the daylight-saving mode chosen in the program, for the user's own
};

// The city chosen in the program, from its settings file and (for the user's own city)
// SORVANTA.ZON; nothing when there is no settings file (no home yet: the defaults). A
// home that is there but cannot be read is refused, never swapped for the defaults: the
// answer would be for another place.
std::optional<Place> HomePlace(const Environment& env) {
  if (env.configFolder.empty()) return std::nullopt;
  const std::string path = env.configFolder + "/" + almanac::kSettingsFileName;
  const platform::SmallFile file = platform::ReadSmallFile(path);
  if (file.state == platform::SmallFile::Missing) return std::nullopt;
  const auto refuse = [](const std::string& why) {
    return UsageError("the home place cannot be read: " + why + " (give --city NAME, or --lat and --lon)");
  };
  if (file.state == platform::SmallFile::Unreadable) throw refuse(path + ": " + file.reason);
  const almanac::SettingsRead read = almanac::ReadSettingsText(file.text);
  if (!read.damagedLines.empty())
    throw refuse(path + " is damaged at line " + std::to_string(read.damagedLines.front()));
  const calendar::Settings& settings = read.settings;
  const almanac::CityTable table(env.strings);
  std::string problem;
  const auto location = almanac::LoadLocation(settings, table, env.configFolder, &problem);
  const auto record = almanac::CityRecordOf(settings.CityRegion, settings.CityIndex, table, env.configFolder);
  if (!location || !record) {
    if (!problem.empty() && problem.back() == '.') problem.pop_back();
    throw refuse(problem.empty() ? "its city is not in the table" : problem);
  }
  Place place{*location, (*record)[0], settings.DstMode};
  place.location.DstCountry = settings.DstCountry;
  return place;
}

// The place of a command: --city, else (without --lat and --lon) the user's own city,
// else with defaultCity the program's first city (London, England), else nothing.
std::optional<Place> PlaceOption(const Options& o, const Environment& env, bool defaultCity) {
  const almanac::CityTable table(env.strings);
  if (const auto city = CityOption(o, env))
    return Place{*city, (*table.Record(city->CityRegion, city->CityIndex))[0], 0};
  if (o.Has("lat") || o.Has("lon")) return std::nullopt;
  if (auto home = HomePlace(env)) return home;
  if (!defaultCity) return std::nullopt;
  const calendar::Settings defaults;
  const auto record = table.Record(defaults.CityRegion, defaults.CityIndex);
  if (!record) throw UsageError("no default city in the table: give --city or --lat and --lon");
  Place place;
  place.location.CityRegion = defaults.CityRegion;
  place.location.CityIndex = defaults.CityIndex;
  almanac::ReadCityRecord(*record, place.location);
  place.name = (*record)[0];
  return place;
}

Rules ReadRules(const Options& o, int defaultCountry, const std::optional<Place>& place) {
  Rules r;
  r.country = defaultCountry;
  if (place) {
    r.timeZone = place->location.TimeZoneHours;
    r.country = place->location.DstCountry;
    r.dstMode = place->dstMode;
  }
  if (auto v = o.Get("tz")) r.timeZone = ParseNumber(*v, -12, 14, "time zone");
  if (auto v = o.Get("country")) r.country = static_cast<int>(ParseInteger(*v, 0, 27, "country code"));
  if (auto v = o.Get("dst")) {
    if (*v == "auto")
      r.dstMode = 0;
    else if (*v == "manual")
      r.dstMode = 1;
    else if (*v == "none")
      r.dstMode = 2;
    else
      throw UsageError("bad --dst (auto, manual or none): " + Quoted(*v));
  }
  return r;
}

// Two digits of 0..99 by hand: a year of rise and set lines spent more in printf's format
// parsing than in the ephemeris.
void PutTwoDigits(char* at, int v) {
  at[0] = static_cast<char>('0' + v / 10);
  at[1] = static_cast<char>('0' + v % 10);
}

std::string IsoDate(int y, int m, int d) {
  if (y < 0 || y > 9999 || m < 0 || m > 99 || d < 0 || d > 99) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
  }
  std::string text = "0000-00-00";
  PutTwoDigits(&text[0], y / 100);
  PutTwoDigits(&text[2], y % 100);
  PutTwoDigits(&text[5], m);
  PutTwoDigits(&text[8], d);
  return text;
}

std::string Clock(int hour, int minute) {
  if (hour == 88) return "N/A";
  if (hour < 0 || hour > 99 || minute < 0 || minute > 99) {  // as printf shows them
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour, minute);
    return buffer;
  }
  std::string text = "00:00";
  PutTwoDigits(&text[0], hour);
  PutTwoDigits(&text[3], minute);
  return text;
}

// The day rule's weekday of 1 January, for the library's daylight-saving rules.
int Jan1Weekday(int year) { return calendar::YearStartWeekday(year, ModeOfYear(year)); }

// The days of the positional date, month or year (one, or a first and a last), else of
// --from and --to, else today.
Span DaysOf(const Options& o, const Environment& env, size_t firstPositional, int low, int high) {
  const auto& p = o.Positional();
  if (p.size() > firstPositional) {
    if (o.Has("from") || o.Has("to")) throw UsageError("a date, or --from and --to, not both");
    const Span first = ParseSpan(p[firstPositional], low, high);
    return {first.from, p.size() > firstPositional + 1 ? ParseSpan(p[firstPositional + 1], low, high).to : first.to};
  }
  if (auto from = o.Get("from")) {
    const Date f = ParseDate(*from, low, high);
    return {f, o.Get("to") ? ParseDate(*o.Get("to"), low, high) : f};
  }
  if (o.Has("to")) throw UsageError("--to needs --from");
  const Date today{env.now.year, env.now.month, env.now.day};
  return {today, today};
}

long DayNumberOf(const Environment& env, const Date& d) {
  Real6 jd{};
  env.api->GREGTOJUL(orbit::Real6FromDouble(d.day), d.month, d.year, &jd);
  return std::lround(orbit::Real6ToDouble(jd));
}

Date DateOfDayNumber(const Environment& env, long n) {
  int16_t d = 0, m = 0, y = 0;
  Real6 fraction{};
  env.api->JULTOGREG(orbit::Real6FromDouble(static_cast<double>(n) - 0.5), &d, &m, &y, &fraction);
  return {y, m, d};
}

int Day(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"country", "lat", "city"},
                  {"clock24", "no-national", "no-christian", "no-worldwide", "no-saints"});
  ExpectPositional(o, 0, 2, "day [YYYY-MM-DD|YYYY-MM|YYYY [LAST]] [options]");
  const Span span = DaysOf(o, env, 0, kFirstGregorianYear, kLastYear);
  const auto place = PlaceOption(o, env, false);
  calendar::Settings settings;
  double latitude = 51.5, timeZone = 0;
  if (place) {
    settings.DstCountry = static_cast<int16_t>(place->location.DstCountry);
    latitude = place->location.Latitude;
    timeZone = place->location.TimeZoneHours;
  }
  if (auto v = o.Get("country")) settings.DstCountry = static_cast<int16_t>(ParseInteger(*v, 0, 27, "country code"));
  if (auto v = o.Get("lat")) latitude = ParseNumber(*v, -90, 90, "latitude");
  settings.Clock24Hour = o.Has("clock24");
  settings.ShowNationalEvents = !o.Has("no-national");
  settings.ShowChristianEvents = !o.Has("no-christian");
  settings.ShowWorldwideEvents = !o.Has("no-worldwide");
  settings.ShowSaints = !o.Has("no-saints");
  const calendar::EventContext context{&settings, latitude, timeZone, env.api,
                                       [&env](int id) { return std::string(env.strings(id)); }};
  const long first = DayNumberOf(env, span.from), last = DayNumberOf(env, span.to);
  if (last < first) throw UsageError("the last day comes before the first");
  // One day: its headline alone; more: each with its date.
  for (long n = first; n <= last; ++n) {
    const Date d = DateOfDayNumber(env, n);
    if (first != last) out << IsoDate(d.year, d.month, d.day) << "\t";
    out << calendar::DayHeadline(d.day, d.month, d.year, context) << "\n";
  }
  return 0;
}

int Easter(const std::vector<std::string>& args, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 2, "easter YEAR [YEAR2]");
  const int first = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const int last = o.Positional().size() > 1 ? ParseYear(o.Positional()[1], first, kLastYear) : first;
  for (int y = first; y <= last; ++y) {
    const calendar::DayMonth e = calendar::EasterDate(y);
    out << IsoDate(y, e.month, e.day) << "\n";
  }
  return 0;
}

int Weeks(const std::vector<std::string>& args, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 1, "weeks YYYY-MM");
  const Date date = ParseMonth(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const auto layout = calendar::MonthLayout(date.month, date.year, kGregorian);
  for (int i = 0; i < 6; ++i) out << (i ? "\t" : "") << layout.weekNumbers[i];
  out << "\n";
  return 0;
}

int Stats(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 2, 2, "stats FROM TO");
  const Date from = ParseDate(o.Positional()[0]);
  const Date to = ParseDate(o.Positional()[1]);
  const int weekday = calendar::WeekdayOfJulianDay(static_cast<double>(DayNumberOf(env, from)) - 0.5);
  const auto lines = calendar::CalendarStatistics({from.day, from.month, from.year, weekday}, to.day, to.month,
                                                  to.year, *env.api);
  for (const std::string& line : lines) out << line << "\n";
  return 0;
}

std::string ClockOf(const std::optional<almanac::ClockEvent>& e) {
  if (!e) return "-";
  return calendar::SetTimeText(Clock(e->hour, e->minute), e->nextDay);
}

std::string JsonClock(const std::optional<almanac::ClockEvent>& e) {
  return e ? "\"" + Clock(e->hour, e->minute) + "\"" : "null";
}

// The next rise (after a polar night) or set (after a polar day) from day n on, within
// about a year and a half; empty when there is none that soon (at a pole, say).
struct NextEvent {
  long dayNumber = 0;
  std::string text;  // "next-rise 2027-01-15 11:58"
  Date date{};
  almanac::ClockEvent clock{};
};
std::optional<NextEvent> FindNextEvent(const Environment& env, long n, bool rise, bool sun, const orbit::Place& at,
                                       const orbit::DstRules& rules) {
  for (long k = n + 1; k <= n + 550; ++k) {
    const Date d = DateOfDayNumber(env, k);
    const almanac::DayEvents e =
        almanac::DayEventsOf(orbit::RiseAndSet(*env.api, sun, Jan1Weekday(d.year), d.day, d.month, d.year, at, rules), sun);
    const auto& event = rise ? e.rise : e.set;
    if (!event) continue;
    NextEvent next{k, std::string(rise ? "next-rise " : "next-set ") + IsoDate(d.year, d.month, d.day) + " " +
                          ClockOf(event), d, *event};
    return next;
  }
  return std::nullopt;
}

int RiseSet(const std::vector<std::string>& args, const Environment& env, std::ostream& out, int16_t body) {
  const Options o(args, 1, {"lat", "lon", "tz", "country", "dst", "from", "to", "city"}, {"header", "json"});
  ExpectPositional(o, 0, 2, "sun|moon [YYYY-MM-DD|YYYY-MM|YYYY [LAST]] [options]");
  const auto place = PlaceOption(o, env, true);
  const auto lat = o.Get("lat"), lon = o.Get("lon");
  if (lat.has_value() != lon.has_value() && !place) throw UsageError("--lat and --lon go together");
  double latitude = place ? place->location.Latitude : 0, eastLongitude = place ? -place->location.Longitude : 0;
  if (lat) latitude = ParseNumber(*lat, -90, 90, "latitude");
  if (lon) eastLongitude = ParseNumber(*lon, -180, 180, "longitude");
  const Rules rules = ReadRules(o, 8, place);
  const Span span = DaysOf(o, env, 0, kFirstYear, kLastYear);
  const long first = DayNumberOf(env, span.from), last = DayNumberOf(env, span.to);
  if (last < first) throw UsageError("the last day comes before the first");
  if (last - first > 366 * 200) throw UsageError("at most 200 years at once");
  const bool sun = body == 1, json = o.Has("json");
  const orbit::Place at{latitude, -eastLongitude, rules.timeZone};
  const orbit::DstRules dstRules{rules.country, false, rules.dstMode};
  if (o.Has("header") && !json) out << "date\trise\ttransit\tset\tstatus\tnext\n";
  std::optional<NextEvent> next;  // kept through a polar period
  int weekdayYear = 0, yearStartWeekday = 0;  // the weekday of 1 January, once a year
  for (long n = first; n <= last; ++n) {
    const Date d = DateOfDayNumber(env, n);
    if (n == first || d.year != weekdayYear) {
      weekdayYear = d.year;
      yearStartWeekday = Jan1Weekday(d.year);
    }
    const almanac::DayEvents e = almanac::DayEventsOf(
        orbit::RiseAndSet(*env.api, sun, yearStartWeekday, d.day, d.month, d.year, at, dstRules), sun);
    const bool polar = e.status == almanac::DayStatus::PolarDay || e.status == almanac::DayStatus::PolarNight;
    if (polar) {
      const bool wantRise = e.status == almanac::DayStatus::PolarNight;
      if (!next || next->dayNumber <= n || (next->text.rfind("next-rise", 0) == 0) != wantRise)
        next = FindNextEvent(env, n, wantRise, sun, at, dstRules);
    }
    // One line assembled first, then written: a stream insertion per field cost more than the field.
    std::string line;
    if (json) {
      line = "{\"date\":\"" + IsoDate(d.year, d.month, d.day) + "\",\"rise\":" + JsonClock(e.rise) +
             ",\"transit\":" + JsonClock(e.transit) + ",\"set\":" + JsonClock(e.set) +
             ",\"set_next_day\":" + (e.set && e.set->nextDay ? "true" : "false") + ",\"status\":\"" +
             almanac::StatusWord(e.status) + "\"";
      if (polar && next)
        line += std::string(",\"next\":{\"event\":\"") + (e.status == almanac::DayStatus::PolarNight ? "rise" : "set") +
                "\",\"date\":\"" + IsoDate(next->date.year, next->date.month, next->date.day) + "\",\"time\":\"" +
                Clock(next->clock.hour, next->clock.minute) + "\",\"next_day\":" +
                (next->clock.nextDay ? "true" : "false") + "}";
      line += "}\n";
    } else {
      line = IsoDate(d.year, d.month, d.day);
      line += '\t';
      line += ClockOf(e.rise) + '\t' + ClockOf(e.transit) + '\t' + ClockOf(e.set) + '\t' + almanac::StatusWord(e.status);
      if (polar && next) line += '\t' + next->text;
      line += '\n';
    }
    out << line;
  }
  return 0;
}

int Phases(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"month", "tz", "country", "dst", "city"}, {"approx"});
  ExpectPositional(o, 1, 1, "phases YEAR [--month M] [options]");
  const int year = ParseYear(o.Positional()[0], kFirstYear, kLastYear);
  int firstMonth = 1, lastMonth = 12;
  if (auto v = o.Get("month")) firstMonth = lastMonth = static_cast<int>(ParseInteger(*v, 1, 12, "month"));
  const Rules rules = ReadRules(o, 8, PlaceOption(o, env, false));
  const int jan1 = Jan1Weekday(year);
  for (int month = firstMonth; month <= lastMonth; ++month) {
    int32_t days[6] = {}, kinds[6] = {}, count = 0;
    int16_t nd = 0, nm = 0, ny = 0;
    Str255 times[6] = {};
    env.api->CALCNEXTMOONPHASES(static_cast<int16_t>(rules.country), month, year, static_cast<int16_t>(jan1),
                                orbit::Real6FromDouble(rules.timeZone), 0, static_cast<int16_t>(rules.dstMode), 1,
                                o.Has("approx"), days, kinds, &count, &nd, &nm, &ny, times);
    for (int i = 0; i < count; ++i)
      out << IsoDate(year, month, days[i]) << "\t" << std::string(times[i].text, times[i].length) << "\t" << kinds[i]
          << "\n";
  }
  return 0;
}

int Seasons(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"tz", "country", "dst", "city"}, {});
  ExpectPositional(o, 1, 1, "seasons YEAR [options]");
  const int year = ParseYear(o.Positional()[0], kFirstYear, kLastYear);
  const Rules rules = ReadRules(o, 8, PlaceOption(o, env, false));
  const int jan1 = Jan1Weekday(year);
  for (int kind = 0; kind < 4; ++kind) {
    int16_t d = 0, m = 0, y = 0, h = 0, mi = 0;
    env.api->FIRSTEQUINOX(orbit::Real6FromDouble(rules.timeZone), year, kind, static_cast<int16_t>(jan1),
                          static_cast<int16_t>(rules.country), 0, static_cast<int16_t>(rules.dstMode), &d, &m, &y, &h,
                          &mi);
    out << IsoDate(y, m, d) << "\t" << Clock(h, mi) << "\t" << kind << "\n";
  }
  return 0;
}

// The events window's list of a year: date, name and kind, one line each.
int Events(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"country", "city"}, {});
  ExpectPositional(o, 1, 1, "events YEAR [--country N | --city NAME]");
  const int year = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const auto city = PlaceOption(o, env, false);
  calendar::Settings settings;
  almanac::EventsPlace place;
  if (city) {
    settings.DstCountry = static_cast<int16_t>(city->location.DstCountry);
    place.latitudeDeg = city->location.Latitude;
    place.timeZoneHours = city->location.TimeZoneHours;
  }
  if (auto v = o.Get("country")) settings.DstCountry = static_cast<int16_t>(ParseInteger(*v, 0, 27, "country code"));
  static constexpr const char* kKinds[] = {"holiday", "feast", "dst", "season"};
  for (const almanac::EventEntry& e : almanac::BuildEventsList(year, settings, place, env.api))
    out << IsoDate(year, e.month, e.day) << "\t" << almanac::EventName(e) << "\t" << kKinds[static_cast<int>(e.kind)]
        << "\n";
  return 0;
}

int City(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  if (args.size() < 2) throw UsageError("usage: city NAME");
  std::string name = args[1];
  for (size_t i = 2; i < args.size(); ++i) name += " " + args[i];  // a name may come unquoted
  const Options o({"city", "--city", name}, 1, {"city"}, {});
  const almanac::Location location = *CityOption(o, env);
  const auto record = *almanac::CityTable(env.strings).Record(location.CityRegion, location.CityIndex);
  for (const std::string& field : record) out << field << "\t";
  out << Decimal(location.Latitude) << "\t" << Decimal(location.Longitude) << "\t" << Decimal(location.TimeZoneHours)
      << "\t" << location.LatitudeText << "\t" << location.LongitudeText << "\n";
  return 0;
}

int Cities(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 0, 1, "cities [REGION]");
  int first = 1, last = almanac::kRegionCount;
  if (!o.Positional().empty()) first = last = static_cast<int>(ParseInteger(o.Positional()[0], 1, 9, "region"));
  const almanac::CityTable table(env.strings);
  for (int region = first; region <= last; ++region) {
    for (int index = 0; index < almanac::RegionOf(region)->count; ++index) {
      out << region << "\t" << index;
      const almanac::CityRecord record = *table.Record(region, index);
      for (const std::string& field : record) out << "\t" << field;
      out << "\n";
    }
  }
  return 0;
}

int OnThisDay(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 1, "onthisday MM-DD");
  const std::string& text = o.Positional()[0];
  if (text.size() != 5 || !Digits(text, 0, 2) || text[2] != '-' || !Digits(text, 3, 2))
    throw UsageError("not a day of the year (MM-DD): " + Quoted(text));
  const int month = DigitsValue(text, 0, 2), day = DigitsValue(text, 3, 2);
  if (almanac::LeapYearDayNumber(day, month) == 0) throw UsageError("not a day of the year (MM-DD): " + Quoted(text));
  const almanac::OnThisDayEntries entries = almanac::OnThisDay(day, month, env.strings);
  for (const std::string& e : entries.events) out << e << "\n";
  for (const std::string& b : entries.births) out << b << "\n";
  return 0;
}

// "HH:MM" on the 24-hour clock.
void ParseClock(const std::string& text, int& hour, int& minute) {
  if (text.size() != 5 || !Digits(text, 0, 2) || text[2] != ':' || !Digits(text, 3, 2) ||
      DigitsValue(text, 0, 2) > 23 || DigitsValue(text, 3, 2) > 59)
    throw UsageError("not a time of day (HH:MM): " + Quoted(text));
  hour = DigitsValue(text, 0, 2);
  minute = DigitsValue(text, 3, 2);
}

// A place given by coordinates: the exact values, and the bracketed texts of a city
// record rounded to whole minutes.
almanac::Location CoordinatesLocation(double latitude, double eastLongitude) {
  const auto degreesMinutes = [](double v, std::string& degrees, std::string& minutes) {
    int d = static_cast<int>(std::fabs(v));
    int m = static_cast<int>(std::lround((std::fabs(v) - d) * 60));
    if (m == 60) {
      m = 0;
      ++d;
    }
    degrees = std::to_string(d);
    minutes = std::to_string(m);
  };
  almanac::CityRecord record;
  degreesMinutes(latitude, record[1], record[2]);
  degreesMinutes(eastLongitude, record[4], record[5]);
  record[3] = std::string(latitude < 0 ? "S" : "N") + (eastLongitude > 0 ? "E" : "W");
  record[6] = "8";
  record[7] = "+00.0";
  almanac::Location location;
  location.CityRegion = almanac::kUserCityRegion;
  location.CityIndex = -1;
  almanac::ReadCityRecord(record, location);
  location.Latitude = latitude;
  location.Longitude = -eastLongitude;
  return location;
}

// The place and settings of astro, report, the almanac and the export: --city, or --lat
// and --lon (named "Lat/Lon"), or the user's own city, or the program's first city.
struct AstroSetup {
  almanac::Location location;
  std::string name = "Lat/Lon";
  calendar::Settings settings;
};
AstroSetup ReadAstroSetup(const Options& o, const Environment& env, bool julian) {
  const auto place = PlaceOption(o, env, true);
  const auto lat = o.Get("lat"), lon = o.Get("lon");
  if (o.Has("city") && (lat || lon)) throw UsageError("--city or --lat and --lon, not both");
  if (!place && lat.has_value() != lon.has_value()) throw UsageError("--lat and --lon go together");
  AstroSetup a;
  if (place) {
    a.location = place->location;
    a.name = place->name;
  } else {
    a.location = CoordinatesLocation(ParseNumber(*lat, -90, 90, "latitude"), ParseNumber(*lon, -180, 180, "longitude"));
  }
  const Rules rules = ReadRules(o, 8, place);
  a.location.TimeZoneHours = rules.timeZone;
  calendar::Settings& settings = a.settings;
  settings.DstCountry = static_cast<int16_t>(rules.country);
  settings.DstMode = static_cast<int16_t>(rules.dstMode);
  settings.JulianCalendar = julian;
  // As the program sets it: the country rules are off for Manual and None, with the
  // Julian calendar, and for the Australian places that keep no daylight saving.
  settings.DstNotAutomatic =
      rules.dstMode != 0 || julian ||
      almanac::AustralianWithoutSaving(rules.country, a.location.TimeZoneHours, a.location.Latitude < 0,
                                     static_cast<int>(std::fabs(a.location.Latitude)));
  settings.Clock24Hour = o.Has("clock24");
  settings.DateFormatMDY = o.Has("mdy");
  settings.ApproxPhases = o.Has("approx");
  if (auto v = o.Get("units")) {
    static const std::map<std::string, int16_t> kUnits = {{"miles", 0}, {"km", 1}, {"radii", 2}, {"au", 3}};
    const auto it = kUnits.find(*v);
    if (it == kUnits.end()) throw UsageError("bad --units (miles, km, radii or au): " + Quoted(*v));
    settings.DistanceUnit = it->second;
  }
  if (auto v = o.Get("twilight")) {
    static const std::map<std::string, int16_t> kTypes = {{"civil", 0}, {"nautical", 1}, {"astronomical", 2}};
    const auto it = kTypes.find(*v);
    if (it == kTypes.end()) throw UsageError("bad --twilight (civil, nautical or astronomical): " + Quoted(*v));
    settings.TwilightType = it->second;
  }
  return a;
}

int Astro(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"city", "lat", "lon", "tz", "country", "dst", "units", "twilight"},
                  {"clock24", "mdy", "approx"});
  ExpectPositional(o, 0, 3, "astro [DATE [LAST]] [HH:MM] [options]");
  // The clock time, when given, comes last; the days are a date, month or year (or a
  // first and a last), today by default.
  std::vector<std::string> days = o.Positional();
  int hour = 12, minute = 0;
  if (!days.empty() && days.back().find(':') != std::string::npos) {
    ParseClock(days.back(), hour, minute);
    days.pop_back();
  }
  if (days.size() > 2) throw UsageError("usage: astro [DATE [LAST]] [HH:MM] [options]");
  Span span{{env.now.year, env.now.month, env.now.day}, {env.now.year, env.now.month, env.now.day}};
  if (!days.empty()) {
    const Span first = ParseSpan(days[0]);
    span = {first.from, days.size() > 1 ? ParseSpan(days[1]).to : first.to};
  }
  const long firstDay = DayNumberOf(env, span.from), lastDay = DayNumberOf(env, span.to);
  if (lastDay < firstDay) throw UsageError("the last day comes before the first");
  if (lastDay - firstDay > 366 * 10) throw UsageError("at most 10 years of snapshots at once");
  const AstroSetup a = ReadAstroSetup(o, env, false);
  for (long n = firstDay; n <= lastDay; ++n) {
    const Date date = DateOfDayNumber(env, n);
    const almanac::SnapshotInstant instant{date.day, date.month, date.year, hour, minute, 0, true};
    const almanac::Snapshot snapshot = almanac::FillSnapshot(*env.api, a.settings, a.location, a.name, instant);
    if (n != firstDay) out << "\n";  // one empty line between two days' snapshots
    for (const std::string& line : almanac::PrintedLines(snapshot)) out << line << "\n";
  }
  return 0;
}

// The year reports as their lines, UTF-8, one a line.
int Report(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"month", "city", "lat", "lon", "tz", "country", "dst", "twilight"},
                  {"indent", "azimuths", "clock24", "mdy", "approx", "sunday", "julian"});
  ExpectPositional(o, 2, 2, "report cal|lun|riseset YEAR [--month M] [options]");
  const std::string& kind = o.Positional()[0];
  if (kind != "cal" && kind != "lun" && kind != "riseset")
    throw UsageError("bad report (cal, lun or riseset): " + Quoted(kind));
  AstroSetup a = ReadAstroSetup(o, env, o.Has("julian"));
  const almanac::Location& location = a.location;
  const std::string& name = a.name;
  calendar::Settings& settings = a.settings;
  settings.WeekStartSunday = o.Has("sunday");
  // The years the month view shows: the Gregorian calendar from 1583 to 2153, the Julian
  // one up to its changeover year (1582 for Europe, code 6, else 1752) and its last month.
  const int reformYear = settings.DstCountry == 6 ? 1582 : 1752;
  const int year = settings.JulianCalendar ? ParseYear(o.Positional()[1], 1, reformYear)
                                           : ParseYear(o.Positional()[1], kFirstGregorianYear, kLastYear);
  int month = 1;
  if (auto v = o.Get("month")) month = static_cast<int>(ParseInteger(*v, 1, 12, "month"));
  if (settings.JulianCalendar && year == reformYear && month > (reformYear == 1582 ? 9 : 8))
    throw UsageError(std::string("the Julian calendar's last month of ") + std::to_string(reformYear) + " is " +
                     (reformYear == 1582 ? "September" : "August"));

  const reports::ReportPlace place{&settings, &location, name};
  const reports::ReportOptions options{o.Has("indent"), o.Has("azimuths")};
  reports::VectorSink sink;
  if (kind == "cal")
    reports::CalendarReport(*env.api, place, year, options, sink);
  else if (kind == "lun")
    reports::LunarReport(*env.api, place, year, options, sink);
  else
    reports::RiseSetReport(*env.api, place, month, year, options, sink);
  for (const std::string& line : sink.lines) out << line << "\n";
  return 0;
}

// Today's almanac at home (or the place given): the date and place, the day's headline,
// the Sun's and the Moon's rise and set, the Moon's phase and lit part at noon, the next
// phase.
int Almanac(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 0, {"city", "lat", "lon", "tz", "country", "dst"}, {"clock24"});
  ExpectPositional(o, 0, 1, "sorvanta-cli [YYYY-MM-DD] [--city NAME | --lat DEG --lon DEG]");
  const Date date = o.Positional().empty() ? Date{env.now.year, env.now.month, env.now.day}
                                           : ParseDate(o.Positional()[0], kFirstGregorianYear, kLastYear);
  AstroSetup a = ReadAstroSetup(o, env, false);
  a.settings.Clock24Hour = true;
  static constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                              "Sunday"};  // 0 = Monday
  const int weekday = calendar::WeekdayOfJulianDay(static_cast<double>(DayNumberOf(env, date)) - 0.5);
  out << IsoDate(date.year, date.month, date.day) << " " << kWeekdays[(weekday % 7 + 7) % 7] << ", " << a.name
      << "\n";
  const calendar::EventContext context{&a.settings, a.location.Latitude, a.location.TimeZoneHours, env.api,
                                       [&env](int id) { return std::string(env.strings(id)); }};
  const std::string headline = calendar::DayHeadline(date.day, date.month, date.year, context);
  if (!headline.empty()) out << headline << "\n";
  const orbit::Place at{a.location.Latitude, a.location.Longitude, a.location.TimeZoneHours};
  const orbit::DstRules rules{a.settings.DstCountry, a.settings.DstNotAutomatic, a.settings.DstMode};
  for (const bool sun : {true, false}) {
    const almanac::DayEvents e = almanac::DayEventsOf(
        orbit::RiseAndSet(*env.api, sun, Jan1Weekday(date.year), date.day, date.month, date.year, at, rules), sun);
    out << (sun ? "Sunrise " : "Moonrise ") << ClockOf(e.rise) << ", " << (sun ? "sunset " : "moonset ")
        << ClockOf(e.set);
    if (e.status != almanac::DayStatus::Normal && e.status != almanac::DayStatus::NoTransit)
      out << " (" << almanac::StatusWord(e.status) << ")";
    out << "\n";
  }
  // The snapshot's own words for the phase, the lit part and the next phase.
  const almanac::SnapshotInstant noon{date.day, date.month, date.year, 12, 0, 0, true};
  const auto lines = almanac::PrintedLines(almanac::FillSnapshot(*env.api, a.settings, a.location, a.name, noon));
  std::string phase, fraction, nextPhase;
  for (const std::string& line : lines) {
    if (const size_t at = line.find("Current Phase - "); at != std::string::npos) phase = line.substr(at + 16);
    if (line.rfind("Illuminated Fraction: ", 0) == 0) fraction = line.substr(22, line.find(',') - 22);
    if (line.rfind("Next Phase - ", 0) == 0) nextPhase = line.substr(13);
  }
  out << "Moon: " << phase << ", " << fraction << " illuminated at noon\n";
  out << "Next phase: " << nextPhase << "\n";
  return 0;
}

// The almanac as one iCalendar file.
int Ics(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"city", "lat", "lon", "tz", "country", "dst", "include", "output"}, {});
  ExpectPositional(o, 1, 2, "ics YEAR [YEAR2] [place options] [--include LIST] [-o FILE]");
  const int first = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const int last = o.Positional().size() > 1 ? ParseYear(o.Positional()[1], first, kLastYear) : first;
  if (last - first >= 50) throw UsageError("at most 50 years at once");
  almanac::IcalContent content;
  if (auto list = o.Get("include")) {
    std::string bad;
    if (!almanac::ParseIcalContent(*list, &content, &bad))
      throw UsageError("bad --include (holidays,feasts,phases,seasons,dst,sun,moon): " + Quoted(bad));
  }
  const AstroSetup a = ReadAstroSetup(o, env, false);
  const almanac::IcalPlace place = almanac::IcalPlaceOf(a.name, a.location, a.settings);
  const auto& n = env.now;
  const std::string text = almanac::IcalCalendar(*env.api, first, last, place, content,
                                               {n.utcYear, n.utcMonth, n.utcDay, n.utcHour, n.utcMinute, n.utcSecond});
  if (auto file = o.Get("output")) {
    std::string error;
    if (!platform::WriteDocumentAtomically(*file, text, &error)) throw WriteError(error);  // it names the file
    return 0;
  }
  out << text;
  return 0;
}

}  // namespace

std::string HelpText() {
  return R"(usage: sorvanta-cli COMMAND [ARGUMENTS] [OPTIONS]

The almanac of Sorvanta on the command line. Output is UTF-8, one record per line,
fields separated by tabs, the last line ended by a newline.

Dates are YYYY-MM-DD, four-digit years, digits only. One rule for every command, the
program's own: Gregorian from 1582-10-15, Julian before it (1582-10-04 is followed by
1582-10-15; 1500-02-29 exists). Years 1-2153; the holidays, week numbers, Easter, the
events list and the export 1583-2153. Other years are refused.

Without a command: today's almanac at home (or DATE's, or at --city NAME, --lat DEG
--lon DEG): the date and place, the day's headline, sunrise and sunset, moonrise and
moonset, the Moon's phase and illuminated fraction at noon, and the next phase.

The place: with no --city and no --lat/--lon, the city chosen in the program (its
SORVANT4.INI and SORVANTA.ZON in ~/.config/sorvanta, with its daylight-saving choice);
without those files London, England for sun, moon, astro, report and ics, and the
defaults named below for the others.

Commands:
  day [DATE|YYYY-MM|YYYY [LAST]]
                      the day's headline (event, holiday or day text); empty if none;
                      default today; for more days each line starts with its date
      --city NAME       the place's country code, latitude and zone
      --country N       country code 0-27 (default 0, England)
      --lat DEG         latitude, north positive (default 51.5; south turns the seasons)
      --clock24         season times on the 24-hour clock
      --no-national --no-christian --no-worldwide --no-saints
                        leave out that kind of event
  easter YEAR [YEAR2] Easter Sunday of each year, YYYY-MM-DD
  weeks YYYY-MM       the ISO week numbers of the six rows of the month grid
  stats FROM TO       the calendar statistics from FROM to TO, one line each
  sun, moon [DATE|YYYY-MM|YYYY [LAST]]
                      rise, transit and set, one day a line (default today):
                      YYYY-MM-DD rise transit set status [next]
      --city NAME, or --lat DEG --lon DEG   the place (longitude EAST positive)
      --from YYYY-MM-DD --to YYYY-MM-DD     the days, instead of a positional date
      --tz HOURS            zone, hours east of Greenwich (default the city's)
      --country N           daylight-saving rules 0-27 (default the city's, or 8, none)
      --dst auto|manual|none   daylight-saving mode (default auto)
      --header              a first line naming the columns
      --json                one JSON object per line instead
    Each event in its own column, HH:MM local clock time or - when it does not happen
    that day; a set past midnight has (+1) after its time. Status: normal, polar-day,
    polar-night, no-rise, no-set or no-transit. On a polar day or night the last
    column gives the first set or rise after it: next-set YYYY-MM-DD HH:MM.
  phases YEAR         the Moon's phases: YYYY-MM-DD HH:MM kind (0 new, 1 first
                      quarter, 2 full, 3 last quarter); --month M, --city, --tz,
                      --country, --dst as above (default the home city's clock, or
                      zone 0 without saving), --approx for the short series
  seasons YEAR        equinoxes and solstices: YYYY-MM-DD HH:MM kind (0 March,
                      1 June, 2 September, 3 December); --city, --tz, --country, --dst

  ics YEAR [YEAR2]    the almanac as one iCalendar file (RFC 5545, CR LF) on standard
                      output: holidays and feasts of the place's country as all-day
                      events, the Moon's phases and the seasons as instants in UTC,
                      the clock-change days with their local time; at most 50 years
      --include LIST        any of holidays,feasts,phases,seasons,dst,sun,moon (default
                            all but sun and moon); sun and moon add each day's rise and
                            set at the place as one-minute events
      --city NAME, or --lat DEG --lon DEG; --tz, --country, --dst   the place
      -o FILE               write the file (atomically) instead of standard output

  city NAME           a city of the table: its eight fields, then the Location read
                      from them: latitude (north positive), longitude (WEST positive),
                      zone hours (east positive) and the two bracketed texts
  cities [REGION]     the table: REGION INDEX and the eight fields, in table order
                      (regions 1 North America, 2 GB and Eire, 3 Africa, 4 Australasia,
                      5 South America, 6 Asia, 7 Caribbean Islands, 8 Oceanic Islands,
                      9 Europe)
  onthisday MM-DD     the day's four events and four births, one per line
  events YEAR         the events window's list of the year (1583-2153), in date order:
                      YYYY-MM-DD name kind, kind holiday (a day off, red in the window),
                      dst (clocks change), season (a season begins) or feast (any other
                      day); season days for the zone and hemisphere of --city (default
                      zone 0, north)
      --country N           the country's list 0-27 (default 0, England; 11-27 World)
      --city NAME           the city's country code, latitude and zone
  astro [DATE|YYYY-MM|YYYY [LAST]] [HH:MM]
                      the astronomical data dialog's eighteen lines for that local
                      clock time (default today, 12:00), in the printed order; for
                      several days one snapshot a day, an empty line between them
      --city NAME           the place, zone and rule code from the city table, or
      --lat DEG --lon DEG   the place (longitude EAST positive), named "Lat/Lon"
      --tz HOURS            zone, hours east of Greenwich (default 0, or the city's)
      --country N           daylight-saving rules 0-27 (default 8, or the city's)
      --dst auto|manual|none   daylight-saving mode (default auto)
      --clock24             times on the 24-hour clock (default 12-hour)
      --mdy                 month before day in dates
      --units miles|km|radii|au   distances (default miles)
      --twilight civil|nautical|astronomical   twilight kind (default civil)
      --approx              the short series for the next phase

  report cal|lun|riseset YEAR
                      a year report of the program's REPORTS dialog, as the lines of
                      its file CAL_yyyy.TXT (the calendar with week numbers and the
                      year's events), LUN_yyyy.TXT (the Moon's phases) or MMM_yyyy.TXT
                      (the Sun and Moon table of --month M and the month after it);
                      years 1583-2153, or with --julian 1 to 1752 (1582 for code 6);
                      the lines as UTF-8 (the file has CR LF and Windows-1252)
      --month M             the rise/set table's first month (default 1)
      --indent              "Indent Report"
      --azimuths            "Show Azimuths": Sun azimuths and the Moon's lit part
                            instead of dawn and dusk
      --city NAME, or --lat DEG --lon DEG   the place (default London, England)
      --tz, --country, --dst   as for astro
      --clock24 --mdy --approx --twilight civil|nautical|astronomical   as for astro
      --sunday              weeks start on Sunday (no week numbers)
      --julian              the Julian calendar (no events; in 1752, or 1582 for
                            code 6, the calendar report is empty)

--city NAME (day, sun, moon, phases, seasons, astro, events, report, ics) takes the
place, zone and rule code from the city table, in any case: the name before the comma
typed whole ("London"; of several cities of that name the one listed with its country
alone, London, England), else the whole name or a unique beginning ("London, Ont").
An ambiguous name is refused with its candidates.

sorvanta-cli --version prints the program's version, --help this text.

Exit status: 0 done, 1 the output could not be written, 2 a bad argument; the reason
as one line on standard error.
)";
}

std::string VersionText() { return std::string("sorvanta-cli ") + sorvanta::kVersion + "\n"; }

namespace {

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

}  // namespace

int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err) {
  // The output is gathered first: a refusal midway then prints nothing but its message,
  // and the last line always gets its newline. The numbers inserted into it are data: no
  // grouping of a global locale a caller may have set.
  std::ostringstream buffer;
  buffer.imbue(std::locale::classic());
  try {
    const int status = Dispatch(args, env, buffer);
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
  } catch (const UsageError& e) {
    err << "sorvanta-cli: " << OneLine(e.what()) << "\n";
    return 2;
  } catch (const WriteError& e) {
    err << "sorvanta-cli: " << OneLine(e.what()) << "\n";
    return 1;
  }
}

}  // namespace cli
