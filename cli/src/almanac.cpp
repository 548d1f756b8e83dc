#include "cli/almanac.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "calendar/date_arithmetic.h"
#include "calendar/events.h"
#include "calendar/settings.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "dialogs/astro_data.h"
#include "dialogs/city_table.h"
#include "shell/events_window.h"
#include "shell/month_input.h"
#include "shell/on_this_day.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "reports/year_reports.h"

namespace cli {
namespace {

constexpr calendar::CalendarMode kGregorian{false, false};

// A bad argument: its message goes to standard error as one line.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Date {
  int year, month, day;
};

Date ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (text.size() < 10 || std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3 || text[4] != '-' ||
      text[7] != '-')
    throw UsageError("not a date (YYYY-MM-DD): " + text);
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > calendar::DaysInMonth(m, y, kGregorian))
    throw UsageError("no such date: " + text);
  return {y, m, d};
}

long ParseInteger(const std::string& text, long low, long high, const char* what) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || v < low || v > high)
    throw UsageError(std::string("bad ") + what + ": " + text);
  return v;
}

double ParseNumber(const std::string& text, double low, double high, const char* what) {
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(v) || v < low || v > high)
    throw UsageError(std::string("bad ") + what + ": " + text);
  return v;
}

// Options after the command: "--name value" pairs and "--flag" switches.
class Options {
 public:
  Options(const std::vector<std::string>& args, size_t first, const std::vector<std::string>& valued,
          const std::vector<std::string>& flags) {
    for (size_t i = first; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a.rfind("--", 0) != 0) {
        m_positional.push_back(a);
        continue;
      }
      const std::string name = a.substr(2);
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

// A city of the table named by --city: its Location and its rule code.
std::optional<dialogs::Location> CityOption(const Options& o, const Environment& env) {
  const auto name = o.Get("city");
  if (!name) return std::nullopt;
  const dialogs::CityTable table(env.strings);
  int matches = 0;
  const auto found = table.FindByName(*name, &matches);
  if (!found) {
    if (matches > 1) throw UsageError("\"" + *name + "\" matches " + std::to_string(matches) + " cities");
    throw UsageError("no city \"" + *name + "\" in the table");
  }
  dialogs::Location location;
  location.CityRegion = found->region;
  location.CityIndex = found->index;
  dialogs::ReadCityRecord(*table.Record(found->region, found->index), location);
  return location;
}

Rules ReadRules(const Options& o, int defaultCountry, const std::optional<dialogs::Location>& city) {
  Rules r;
  r.country = defaultCountry;
  if (city) {
    r.timeZone = city->TimeZoneHours;
    r.country = city->DstCountry;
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
      throw UsageError("bad --dst (auto, manual or none): " + *v);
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

int Day(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"country", "lat", "city"},
                  {"clock24", "no-national", "no-christian", "no-worldwide", "no-saints"});
  ExpectPositional(o, 1, 1, "day YYYY-MM-DD [options]");
  const Date date = ParseDate(o.Positional()[0]);
  const auto city = CityOption(o, env);
  calendar::Settings settings;
  double latitude = 51.5, timeZone = 0;
  if (city) {
    settings.DstCountry = static_cast<int16_t>(city->DstCountry);
    latitude = city->Latitude;
    timeZone = city->TimeZoneHours;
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
  out << calendar::DayHeadline(date.day, date.month, date.year, context) << "\n";
  return 0;
}

int Easter(const std::vector<std::string>& args, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 2, "easter YEAR [YEAR2]");
  const int first = static_cast<int>(ParseInteger(o.Positional()[0], 1583, 9999, "year"));
  const int last = o.Positional().size() > 1 ? static_cast<int>(ParseInteger(o.Positional()[1], first, 9999, "year"))
                                             : first;
  for (int y = first; y <= last; ++y) {
    const calendar::DayMonth e = calendar::EasterDate(y);
    out << IsoDate(y, e.month, e.day) << "\n";
  }
  return 0;
}

int Weeks(const std::vector<std::string>& args, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 1, "weeks YYYY-MM");
  const Date date = ParseDate(o.Positional()[0] + "-01");
  if (date.year < 1583) throw UsageError("week numbers need a Gregorian year (1583 on)");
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
  Real6 jd{};
  env.api->GREGTOJUL(orbit::Real6FromDouble(from.day), from.month, from.year, &jd);
  const int weekday = calendar::WeekdayOfJulianDay(orbit::Real6ToDouble(jd));
  const auto lines = calendar::CalendarStatistics({from.day, from.month, from.year, weekday}, to.day, to.month,
                                                  to.year, *env.api);
  for (const std::string& line : lines) out << line << "\n";
  return 0;
}

int RiseSet(const std::vector<std::string>& args, const Environment& env, std::ostream& out, int16_t body) {
  const Options o(args, 1, {"lat", "lon", "tz", "country", "dst", "from", "to", "city"}, {});
  ExpectPositional(o, 0, 0, "sun|moon --lat DEG --lon DEG --from YYYY-MM-DD [options]");
  const auto city = CityOption(o, env);
  const auto lat = o.Get("lat"), lon = o.Get("lon"), fromText = o.Get("from");
  if ((!city && (!lat || !lon)) || !fromText) throw UsageError("--lat and --lon (or --city) and --from are needed");
  double latitude = city ? city->Latitude : 0, eastLongitude = city ? -city->Longitude : 0;
  if (lat) latitude = ParseNumber(*lat, -90, 90, "latitude");
  if (lon) eastLongitude = ParseNumber(*lon, -180, 180, "longitude");
  const Rules rules = ReadRules(o, 8, city);
  const Date from = ParseDate(*fromText);
  const Date to = o.Get("to") ? ParseDate(*o.Get("to")) : from;
  Real6 jdFrom{}, jdTo{};
  env.api->GREGTOJUL(orbit::Real6FromDouble(from.day), from.month, from.year, &jdFrom);
  env.api->GREGTOJUL(orbit::Real6FromDouble(to.day), to.month, to.year, &jdTo);
  const long first = std::lround(orbit::Real6ToDouble(jdFrom)), last = std::lround(orbit::Real6ToDouble(jdTo));
  if (last < first) throw UsageError("--to comes before --from");
  if (last - first > 366 * 200) throw UsageError("at most 200 years at once");
  int weekdayYear = 0, yearStartWeekday = 0;  // the weekday of 1 January, once a year
  for (long n = first; n <= last; ++n) {
    int16_t d = 0, m = 0, y = 0;
    Real6 fraction{};
    env.api->JULTOGREG(orbit::Real6FromDouble(static_cast<double>(n) - 0.5), &d, &m, &y, &fraction);
    if (n == first || y != weekdayYear) {
      weekdayYear = y;
      yearStartWeekday = calendar::YearStartWeekday(y, kGregorian);
    }
    const orbit::RiseSetDay day =
        orbit::RiseAndSet(*env.api, body == 1, yearStartWeekday, d, m, y,
                          {latitude, -eastLongitude, rules.timeZone}, {rules.country, false, rules.dstMode});
    // One line assembled first, then written: a stream insertion per field cost more than the field.
    std::string line = IsoDate(y, m, d);
    line += '\t';
    if (day.status == 1)
      line += "N/A\tN/A\tN/A";
    else
      line += Clock(day.riseHour, day.riseMinute) + '\t' + Clock(day.transitHour, day.transitMinute) + '\t' +
              calendar::SetTimeText(Clock(day.setHour, day.setMinute),
                                    calendar::SetIsNextMorning(day.status, day.riseHour, day.riseMinute,
                                                               day.setHour, day.setMinute));
    line += '\t';
    line += std::to_string(day.status);
    line += '\n';
    out << line;
  }
  return 0;
}

int Phases(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"month", "tz", "country", "dst", "city"}, {"approx"});
  ExpectPositional(o, 1, 1, "phases YEAR [--month M] [options]");
  const int year = static_cast<int>(ParseInteger(o.Positional()[0], 1, 9999, "year"));
  int firstMonth = 1, lastMonth = 12;
  if (auto v = o.Get("month")) firstMonth = lastMonth = static_cast<int>(ParseInteger(*v, 1, 12, "month"));
  const Rules rules = ReadRules(o, 8, CityOption(o, env));
  const int jan1 = calendar::YearStartWeekday(year, kGregorian);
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
  const int year = static_cast<int>(ParseInteger(o.Positional()[0], 1, 9999, "year"));
  const Rules rules = ReadRules(o, 8, CityOption(o, env));
  const int jan1 = calendar::YearStartWeekday(year, kGregorian);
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
  const int year = static_cast<int>(ParseInteger(o.Positional()[0], 1583, 2153, "year"));
  const auto city = CityOption(o, env);
  calendar::Settings settings;
  shell::EventsPlace place;
  if (city) {
    settings.DstCountry = static_cast<int16_t>(city->DstCountry);
    place.latitudeDeg = city->Latitude;
    place.timeZoneHours = city->TimeZoneHours;
  }
  if (auto v = o.Get("country")) settings.DstCountry = static_cast<int16_t>(ParseInteger(*v, 0, 27, "country code"));
  static constexpr const char* kKinds[] = {"holiday", "feast", "dst", "season"};
  for (const shell::EventEntry& e : shell::BuildEventsList(year, settings, place, env.api))
    out << IsoDate(year, e.month, e.day) << "\t" << shell::EventName(e) << "\t" << kKinds[static_cast<int>(e.kind)]
        << "\n";
  return 0;
}

// Shortest decimal form of a coordinate (6 decimals at most).
std::string Decimal(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", v);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

int City(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  if (args.size() < 2) throw UsageError("usage: city NAME");
  std::string name = args[1];
  for (size_t i = 2; i < args.size(); ++i) name += " " + args[i];  // a name may come unquoted
  const Options o({"city", "--city", name}, 1, {"city"}, {});
  const dialogs::Location location = *CityOption(o, env);
  const auto record = *dialogs::CityTable(env.strings).Record(location.CityRegion, location.CityIndex);
  for (const std::string& field : record) out << field << "\t";
  out << Decimal(location.Latitude) << "\t" << Decimal(location.Longitude) << "\t" << Decimal(location.TimeZoneHours)
      << "\t" << location.LatitudeText << "\t" << location.LongitudeText << "\n";
  return 0;
}

int Cities(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 0, 1, "cities [REGION]");
  int first = 1, last = dialogs::kRegionCount;
  if (!o.Positional().empty()) first = last = static_cast<int>(ParseInteger(o.Positional()[0], 1, 9, "region"));
  const dialogs::CityTable table(env.strings);
  for (int region = first; region <= last; ++region) {
    for (int index = 0; index < dialogs::RegionOf(region)->count; ++index) {
      out << region << "\t" << index;
      const dialogs::CityRecord record = *table.Record(region, index);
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
  int month = 0, day = 0;
  char tail = 0;
  if (text.size() != 5 || text[2] != '-' || std::sscanf(text.c_str(), "%d-%d%c", &month, &day, &tail) != 2 ||
      shell::LeapYearDayNumber(day, month) == 0)
    throw UsageError("not a day of the year (MM-DD): " + text);
  const shell::OnThisDayEntries entries = shell::OnThisDay(day, month, env.strings);
  for (const std::string& e : entries.events) out << e << "\n";
  for (const std::string& b : entries.births) out << b << "\n";
  return 0;
}

// "HH:MM" on the 24-hour clock.
void ParseClock(const std::string& text, int& hour, int& minute) {
  char tail = 0;
  if (text.size() != 5 || text[2] != ':' || std::sscanf(text.c_str(), "%d:%d%c", &hour, &minute, &tail) != 2 ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59)
    throw UsageError("not a time of day (HH:MM): " + text);
}

// A place given by coordinates: the exact values, and the bracketed texts of a city
// record rounded to whole minutes.
dialogs::Location CoordinatesLocation(double latitude, double eastLongitude) {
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
  dialogs::CityRecord record;
  degreesMinutes(latitude, record[1], record[2]);
  degreesMinutes(eastLongitude, record[4], record[5]);
  record[3] = std::string(latitude < 0 ? "S" : "N") + (eastLongitude > 0 ? "E" : "W");
  record[6] = "8";
  record[7] = "+00.0";
  dialogs::Location location;
  location.CityRegion = dialogs::kUserCityRegion;
  location.CityIndex = -1;
  dialogs::ReadCityRecord(record, location);
  location.Latitude = latitude;
  location.Longitude = -eastLongitude;
  return location;
}

int Astro(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"city", "lat", "lon", "tz", "country", "dst", "units", "twilight"},
                  {"clock24", "mdy", "approx"});
  ExpectPositional(o, 1, 2, "astro YYYY-MM-DD [HH:MM] [options]");
  const Date date = ParseDate(o.Positional()[0]);
  int hour = 12, minute = 0;
  if (o.Positional().size() > 1) ParseClock(o.Positional()[1], hour, minute);
  const auto city = CityOption(o, env);
  const auto lat = o.Get("lat"), lon = o.Get("lon");
  if (city && (lat || lon)) throw UsageError("--city or --lat and --lon, not both");
  if (!city && (!lat || !lon)) throw UsageError("--lat and --lon (or --city) are needed");
  dialogs::Location location;
  std::string name = "Lat/Lon";
  if (city) {
    location = *city;
    name = (*dialogs::CityTable(env.strings).Record(city->CityRegion, city->CityIndex))[0];
  } else {
    location = CoordinatesLocation(ParseNumber(*lat, -90, 90, "latitude"), ParseNumber(*lon, -180, 180, "longitude"));
  }
  const Rules rules = ReadRules(o, 8, city);
  location.TimeZoneHours = rules.timeZone;
  calendar::Settings settings;
  settings.DstCountry = static_cast<int16_t>(rules.country);
  settings.DstMode = static_cast<int16_t>(rules.dstMode);
  // As the program sets it: the country rules are off for Manual and None, and for the
  // Australian places that keep no daylight saving.
  settings.DstNotAutomatic =
      rules.dstMode != 0 ||
      shell::AustralianWithoutSaving(rules.country, location.TimeZoneHours, location.Latitude < 0,
                                     static_cast<int>(std::fabs(location.Latitude)));
  settings.Clock24Hour = o.Has("clock24");
  settings.DateFormatMDY = o.Has("mdy");
  settings.ApproxPhases = o.Has("approx");
  if (auto v = o.Get("units")) {
    static const std::map<std::string, int16_t> kUnits = {{"miles", 0}, {"km", 1}, {"radii", 2}, {"au", 3}};
    const auto it = kUnits.find(*v);
    if (it == kUnits.end()) throw UsageError("bad --units (miles, km, radii or au): " + *v);
    settings.DistanceUnit = it->second;
  }
  if (auto v = o.Get("twilight")) {
    static const std::map<std::string, int16_t> kTypes = {{"civil", 0}, {"nautical", 1}, {"astronomical", 2}};
    const auto it = kTypes.find(*v);
    if (it == kTypes.end()) throw UsageError("bad --twilight (civil, nautical or astronomical): " + *v);
    settings.TwilightType = it->second;
  }
  const dialogs::SnapshotInstant instant{date.day, date.month, date.year, hour, minute, 0, true};
  const dialogs::Snapshot snapshot = dialogs::FillSnapshot(*env.api, settings, location, name, instant);
  for (const std::string& line : dialogs::PrintedLines(snapshot)) out << line << "\n";
  return 0;
}

// The year reports as their lines, UTF-8, one a line.
int Report(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"month", "city", "lat", "lon", "tz", "country", "dst", "twilight"},
                  {"indent", "azimuths", "clock24", "mdy", "approx", "sunday", "julian"});
  ExpectPositional(o, 2, 2, "report cal|lun|riseset YEAR [--month M] [options]");
  const std::string& kind = o.Positional()[0];
  if (kind != "cal" && kind != "lun" && kind != "riseset")
    throw UsageError("bad report (cal, lun or riseset): " + kind);
  // The place: --city, --lat and --lon, or the program's first city (London).
  const auto city = CityOption(o, env);
  const auto lat = o.Get("lat"), lon = o.Get("lon");
  if (city && (lat || lon)) throw UsageError("--city or --lat and --lon, not both");
  if (!city && (lat.has_value() != lon.has_value())) throw UsageError("--lat and --lon go together");
  const dialogs::CityTable table(env.strings);
  const calendar::Settings defaults;
  std::optional<dialogs::Location> named = city;
  if (!named && !lat) {
    const auto record = table.Record(defaults.CityRegion, defaults.CityIndex);
    if (!record) throw UsageError("no default city in the table: give --city or --lat and --lon");
    named.emplace();
    named->CityRegion = defaults.CityRegion;
    named->CityIndex = defaults.CityIndex;
    dialogs::ReadCityRecord(*record, *named);
  }
  dialogs::Location location;
  std::string name = "Lat/Lon";
  if (named) {
    location = *named;
    name = (*table.Record(named->CityRegion, named->CityIndex))[0];
  } else {
    location = CoordinatesLocation(ParseNumber(*lat, -90, 90, "latitude"), ParseNumber(*lon, -180, 180, "longitude"));
  }
  const Rules rules = ReadRules(o, 8, named);
  location.TimeZoneHours = rules.timeZone;
  calendar::Settings settings;
  settings.DstCountry = static_cast<int16_t>(rules.country);
  settings.DstMode = static_cast<int16_t>(rules.dstMode);
  settings.JulianCalendar = o.Has("julian");
  // As the program sets it: the country rules are off for Manual and None, with the
  // Julian calendar, and for the Australian places that keep no daylight saving.
  settings.DstNotAutomatic =
      rules.dstMode != 0 || settings.JulianCalendar ||
      shell::AustralianWithoutSaving(rules.country, location.TimeZoneHours, location.Latitude < 0,
                                     static_cast<int>(std::fabs(location.Latitude)));
  settings.Clock24Hour = o.Has("clock24");
  settings.DateFormatMDY = o.Has("mdy");
  settings.ApproxPhases = o.Has("approx");
  settings.WeekStartSunday = o.Has("sunday");
  if (auto v = o.Get("twilight")) {
    static const std::map<std::string, int16_t> kTypes = {{"civil", 0}, {"nautical", 1}, {"astronomical", 2}};
    const auto it = kTypes.find(*v);
    if (it == kTypes.end()) throw UsageError("bad --twilight (civil, nautical or astronomical): " + *v);
    settings.TwilightType = it->second;
  }
  // The years the month view shows: the Gregorian calendar from 1583 to 2153, the Julian
  // one up to its changeover year (1582 for Europe, code 6, else 1752) and its last month.
  const int reformYear = settings.DstCountry == 6 ? 1582 : 1752;
  const int year = settings.JulianCalendar ? static_cast<int>(ParseInteger(o.Positional()[1], 1, reformYear, "year"))
                                           : static_cast<int>(ParseInteger(o.Positional()[1], 1583, 2153, "year"));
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

}  // namespace

std::string HelpText() {
  return R"(usage: sorvanta-cli COMMAND [ARGUMENTS] [OPTIONS]

The almanac of Sorvanta on the command line. Output is UTF-8, one record per line,
fields separated by tabs. Dates are YYYY-MM-DD (Gregorian).

Commands:
  day YYYY-MM-DD      the day's headline (event, holiday or day text); empty if none
      --city NAME       the place's country code, latitude and zone
      --country N       country code 0-27 (default 0, England)
      --lat DEG         latitude, north positive (default 51.5; south turns the seasons)
      --clock24         season times on the 24-hour clock
      --no-national --no-christian --no-worldwide --no-saints
                        leave out that kind of event
  easter YEAR [YEAR2] Easter Sunday of each year, YYYY-MM-DD
  weeks YYYY-MM       the ISO week numbers of the six rows of the month grid
  stats FROM TO       the calendar statistics from FROM to TO, one line each
  sun, moon           rise, transit and set: YYYY-MM-DD rise transit set status
      --lat DEG --lon DEG   the place (longitude EAST positive), required
      --from YYYY-MM-DD     first day, required; --to YYYY-MM-DD last day
      --tz HOURS            zone, hours east of Greenwich (default 0)
      --country N           daylight-saving rules 0-27 (default 8, none)
      --dst auto|manual|none   daylight-saving mode (default auto)
    Times are HH:MM local clock time or N/A; status 0 normal, 1 no rise and set,
    2 and 4 the Moon sets first (the set stands in the rise field), 3 transit first.
  phases YEAR         the Moon's phases: YYYY-MM-DD HH:MM kind (0 new, 1 first
                      quarter, 2 full, 3 last quarter); --month M, --tz, --country,
                      --dst as above, --approx for the short series
  seasons YEAR        equinoxes and solstices: YYYY-MM-DD HH:MM kind (0 March,
                      1 June, 2 September, 3 December); --tz, --country, --dst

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
  astro YYYY-MM-DD [HH:MM]
                      the astronomical data dialog's eighteen lines for that local
                      clock time (default 12:00), in the printed order, one per line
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

--city NAME (day, sun, moon, phases, seasons, astro, events, report) takes the place, zone and rule code from
the city table: the whole name or a unique beginning of it, in any case.

Exit status: 0 done, 2 a bad argument (the reason on standard error).
)";
}

int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "sorvanta-cli: no command (try --help)\n";
    return 2;
  }
  const std::string& command = args[0];
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      out << HelpText();
      return 0;
    }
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
    throw UsageError("unknown command: " + command + " (try --help)");
  } catch (const UsageError& e) {
    err << "sorvanta-cli: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace cli
