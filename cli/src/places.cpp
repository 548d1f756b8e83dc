#include "places.h"

#include <cmath>
#include <map>

#include "almanac/home.h"
#include "almanac/settings_file.h"
#include "platform/ascii_case.h"
#include "platform/files.h"

namespace cli::internal {
namespace {

std::string FoldedName(std::string_view text) {
  size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  return platform::AsciiLowered(text.substr(a, b - a));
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

}  // namespace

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
      if (candidates.size() > 12)
        throw UsageError(TR_NOOP("%1 matches %2 cities: %3; and %4 more"),
                         {Quoted(*name), std::to_string(matches), list, std::to_string(candidates.size() - 12)});
      throw UsageError(TR_NOOP("%1 matches %2 cities: %3"), {Quoted(*name), std::to_string(matches), list});
    }
    throw UsageError(TR_NOOP("no city %1 in the table"), {Quoted(*name)});
  }
  almanac::Location location;
  location.CityRegion = found->region;
  location.CityIndex = found->index;
  almanac::ReadCityRecord(*table.Record(found->region, found->index), location);
  return location;
}

std::optional<Place> HomePlace(const Environment& env) {
  if (env.configFolder.empty()) return std::nullopt;
  const std::string path = env.configFolder + "/" + almanac::kSettingsFileName;
  const platform::SmallFile file = platform::ReadSmallFile(path);
  if (file.state == platform::SmallFile::Missing) return std::nullopt;
  const auto refuse = [](const std::string& why) {
    return UsageError(TR_NOOP("the home place cannot be read: %1 (give --city NAME, or --lat and --lon)"), {why});
  };
  if (file.state == platform::SmallFile::Unreadable) throw refuse(path + ": " + file.reason);
  const almanac::SettingsRead read = almanac::ReadSettingsText(file.text);
  if (!read.damagedLines.empty())
    throw UsageError(
        TR_NOOP("the home place cannot be read: %1 is damaged at line %2 (give --city NAME, or --lat and --lon)"),
        {path, std::to_string(read.damagedLines.front())});
  const calendar::Settings& settings = read.settings;
  const almanac::CityTable table(env.strings);
  // One read of the own city's file gives both the place and its name.
  std::string problem;
  const auto record = almanac::CityRecordOf(settings.CityRegion, settings.CityIndex, table, env.configFolder, &problem);
  if (!record) {
    if (!problem.empty() && problem.back() == '.') problem.pop_back();
    if (problem.empty())
      throw UsageError(TR_NOOP(
          "the home place cannot be read: its city is not in the table (give --city NAME, or --lat and --lon)"));
    throw refuse(problem);
  }
  return Place{almanac::LocationOfRecord(*record, settings), (*record)[0], settings.DstMode};
}

std::optional<Place> PlaceOption(const Options& o, const Environment& env, bool defaultCity) {
  const almanac::CityTable table(env.strings);
  if (const auto city = CityOption(o, env))
    return Place{*city, (*table.Record(city->CityRegion, city->CityIndex))[0], 0};
  if (o.Has("lat") || o.Has("lon")) return std::nullopt;
  if (auto home = HomePlace(env)) return home;
  if (!defaultCity) return std::nullopt;
  const calendar::Settings defaults;
  const auto record = table.Record(defaults.CityRegion, defaults.CityIndex);
  if (!record) throw UsageError(TR_NOOP("no default city in the table: give --city or --lat and --lon"));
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
  if (auto v = o.Get("tz")) r.timeZone = ParseNumber(*v, -12, 14, TR_NOOP("bad time zone (a number %1 to %2): %3"));
  if (auto v = o.Get("country"))
    r.country = static_cast<int>(ParseInteger(*v, 0, 27, TR_NOOP("bad country code (%1-%2): %3")));
  if (auto v = o.Get("dst")) {
    if (*v == "auto")
      r.dstMode = 0;
    else if (*v == "manual")
      r.dstMode = 1;
    else if (*v == "none")
      r.dstMode = 2;
    else
      throw UsageError(TR_NOOP("bad --dst (auto, manual or none): %1"), {Quoted(*v)});
  }
  return r;
}

AstroSetup ReadAstroSetup(const Options& o, const Environment& env, bool julian) {
  const auto place = PlaceOption(o, env, true);
  const auto lat = o.Get("lat"), lon = o.Get("lon");
  if (o.Has("city") && (lat || lon)) throw UsageError(TR_NOOP("--city or --lat and --lon, not both"));
  if (!place && lat.has_value() != lon.has_value()) throw UsageError(TR_NOOP("--lat and --lon go together"));
  AstroSetup a;
  if (place) {
    a.location = place->location;
    a.name = place->name;
  } else {
    a.location = CoordinatesLocation(ParseNumber(*lat, -90, 90, TR_NOOP("bad latitude (a number %1 to %2): %3")),
                                     ParseNumber(*lon, -180, 180, TR_NOOP("bad longitude (a number %1 to %2): %3")));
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
    if (it == kUnits.end()) throw UsageError(TR_NOOP("bad --units (miles, km, radii or au): %1"), {Quoted(*v)});
    settings.DistanceUnit = it->second;
  }
  if (auto v = o.Get("twilight")) {
    static const std::map<std::string, int16_t> kTypes = {{"civil", 0}, {"nautical", 1}, {"astronomical", 2}};
    const auto it = kTypes.find(*v);
    if (it == kTypes.end())
      throw UsageError(TR_NOOP("bad --twilight (civil, nautical or astronomical): %1"), {Quoted(*v)});
    settings.TwilightType = it->second;
  }
  return a;
}

SkyDays ReadSkyDays(const Options& o, const Environment& env) {
  SkyDays d{ReadSkyPlace(o, env)};
  const Span span = DaysOf(o, env, 0, kFirstYear, kLastYear);
  d.first = DayNumberOf(span.from);
  d.last = DayNumberOf(span.to);
  if (d.last < d.first) throw UsageError(TR_NOOP("the last day comes before the first"));
  if (d.last - d.first > 366 * 200) throw UsageError(TR_NOOP("at most 200 years at once"));
  return d;
}

SkyPlace ReadSkyPlace(const Options& o, const Environment& env) {
  const auto place = PlaceOption(o, env, true);
  const auto lat = o.Get("lat"), lon = o.Get("lon");
  if (lat.has_value() != lon.has_value() && !place) throw UsageError(TR_NOOP("--lat and --lon go together"));
  double latitude = place ? place->location.Latitude : 0, eastLongitude = place ? -place->location.Longitude : 0;
  if (lat) latitude = ParseNumber(*lat, -90, 90, TR_NOOP("bad latitude (a number %1 to %2): %3"));
  if (lon) eastLongitude = ParseNumber(*lon, -180, 180, TR_NOOP("bad longitude (a number %1 to %2): %3"));
  const Rules rules = ReadRules(o, 8, place);
  return {{latitude, -eastLongitude, rules.timeZone}, {rules.country, false, rules.dstMode}};
}

}  // namespace cli::internal
