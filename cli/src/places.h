#pragma once
// The place a command speaks of: --city, --lat and --lon, the home chosen in the
// program, and the daylight-saving options that go with them.

#include <optional>
#include <string>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_calls.h"
#include "options.h"

namespace cli::internal {

// The daylight-saving choice shared by the astronomical commands.
struct Rules {
  double timeZone = 0;
  int country = 8;
  int dstMode = 0;
};

// A city of the table named by --city: its Location. The name before the comma, typed
// whole, wins over longer names it begins ("London" is not "Londonderry"); of several
// cities of that name, the one listed with its country alone ("London, England", not
// "London, Ont - Canada"). Else the table's own lookup: the whole name or a unique
// beginning. An ambiguous name lists its candidates in the one-line message.
std::optional<almanac::Location> CityOption(const Options& o, const Environment& env);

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
std::optional<Place> HomePlace(const Environment& env);

// The place of a command: --city, else (without --lat and --lon) the user's own city,
// else with defaultCity the program's first city (London, England), else nothing.
std::optional<Place> PlaceOption(const Options& o, const Environment& env, bool defaultCity);

Rules ReadRules(const Options& o, int defaultCountry, const std::optional<Place>& place);

// The place of sun, moon and eclipses as the library takes it: --city, or --lat and --lon
// (east positive), else home; its zone and daylight-saving rules (default code 8, none).
struct SkyPlace {
  orbit::Place at;
  orbit::DstRules rules;
};
SkyPlace ReadSkyPlace(const Options& o, const Environment& env);

// The place and the days of sun, moon and dark: the positional date, month or year (or
// --from and --to, else today) as day numbers, at most 200 years, the first not after
// the last (else UsageError).
struct SkyDays {
  SkyPlace sky;
  long first = 0, last = 0;
};
SkyDays ReadSkyDays(const Options& o, const Environment& env);

// The place and settings of astro, report, the almanac and the export: --city, or --lat
// and --lon (named "Lat/Lon"), or the user's own city, or the program's first city.
struct AstroSetup {
  almanac::Location location;
  std::string name = "Lat/Lon";
  calendar::Settings settings;
};

AstroSetup ReadAstroSetup(const Options& o, const Environment& env, bool julian);

}  // namespace cli::internal
