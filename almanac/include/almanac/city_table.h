#pragma once
// The built-in city table (682 cities in nine regions, eight strings each in the string
// table), the user's own city file SORVANTA.ZON, and the rule that turns either kind
// of record into a Location.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/text_mark.h"

namespace almanac {

// The eight fields of a city record: name, latitude degrees and minutes, hemisphere pair
// ("NW", "SE", ...), longitude degrees and minutes, DstCountry code, zone text ("+01.0").
using CityRecord = std::array<std::string, 8>;

struct Region {
  int code;             // CityRegion 1..9
  int buttonId;         // radio button of the position dialog
  const char* label;    // English, marked for the catalogue: a view shows resources::Tr(label)
  int firstStringId;
  int count;
};
inline constexpr int kRegionCount = 9;
inline constexpr int kUserCityRegion = 10;
extern const std::array<Region, kRegionCount> kRegions;  // in CityRegion order
const Region* RegionOf(int cityRegion);                  // nullptr outside 1..9

// The city table over a string source (the program's string table, or a test's).
class CityTable {
 public:
  using StringSource = std::function<std::string_view(int id)>;
  explicit CityTable(StringSource strings) : m_strings(std::move(strings)) {}

  // The record of a city, or nothing for a region or index out of range.
  std::optional<CityRecord> Record(int cityRegion, int cityIndex) const;

  struct Found {
    int region, index;
  };
  // A city by name without regard to case: the exact name, else a unique prefix, else
  // the one city whose name has the text as its whole first words ("London"). Sets
  // *matches to the number of cities that start with the text (1 when one was chosen).
  std::optional<Found> FindByName(std::string_view text, int* matches) const;

 private:
  StringSource m_strings;
};

struct Location {
  int CityRegion = 2;
  int CityIndex = 135;
  double Latitude = 0;       // degrees, north positive
  double Longitude = 0;      // degrees, WEST positive
  double TimeZoneHours = 0;  // hours, EAST positive
  std::string TimeZoneText;  // the first five characters of the zone text
  std::string LatitudeText;  // "[51°30'N]" (UTF-8)
  std::string LongitudeText; // "[000°10'W]"
  int DstCountry = 0;
};

// Places whose rule code is 9 but that keep no daylight saving (Queensland, the
// Northern Territory, Western Australia).
bool AustralianWithoutSaving(int code, double zoneHours, bool south, int latitudeDegrees);

// Reads a record into the location's coordinates, zone and texts. DstCountry is read too;
// the start-up load keeps the settings file's code instead (the caller decides). Never
// fails: a field that is no number counts 0 here; CheckCityEntry and the city file's
// reader are where a damaged field is reported.
void ReadCityRecord(const CityRecord& record, Location& location);

// A whole number with blanks around it, -100000..100000 ("52", " 7", "+6"); nothing for
// anything else, an empty field included. The same under every locale.
std::optional<int> WholeNumber(std::string_view text);
// The value of a zone or code text with blanks around it ("+01.0", "-03.5", "6"), of a
// magnitude below a million; nothing for anything else. A zone "+00.0" is 0, a value.
// The same under every locale: a decimal comma is no number.
std::optional<double> NumericValue(std::string_view text);

// The message of a zone 45 minutes off the hour, which the city file cannot hold.
inline constexpr const char* kQuarterHourZoneMessage =
    TR_NOOP("Invalid zone entered! Zones are kept in whole and half hours (+05.5, -03.5). For a zone 45 minutes past "
            "the hour, such as +05:45 (Nepal) or +12:45 (the Chatham Islands), enter the half hour after it (+06.0, "
            "+13.0): the times shown are then 15 minutes later than your clock.");

// The zone check of Use: sign, two digits, point, 0 or 5, from minus 11.5 to plus 13.0.
bool ZoneTextValid(const std::string& text);

// The checks of the Position on Earth dialog's Use, in its order, over a record's fields
// (name, degrees and minutes of both, the zone): the first that fails, with the record
// field it concerns (0-7), or nothing when all pass.
struct CityEntryError {
  const char* message;  // English, marked for the catalogue: a view shows resources::Tr(message)
  int field;
};
std::optional<CityEntryError> CheckCityEntry(const CityRecord& record);

// SORVANTA.ZON: eight lines, CR LF. Readers accept LF and take at most 79 characters of
// a line. A file with fewer lines reads the missing fields as empty.
struct UserCityFile {
  bool found = false;     // the file exists and could be read
  bool complete = false;  // it held all eight lines
  CityRecord record;
  // Why the file cannot be used as the current city, "" when it can: missing, not
  // readable (the system's reason), or damaged (the first field that fails the dialog's
  // checks, a hemisphere pair other than N/S then W/E, a code that is no rule set); in
  // the current language, ready to show.
  std::string problem;
};
// Reads only a regular file of sane size (see platform::ReadSmallFile).
UserCityFile ReadUserCityFile(const std::string& path);
// The record and its damage from the file's text (found is set).
UserCityFile ReadUserCityText(const std::string& text);
// The eight lines, CR LF, replacing the file atomically. False with *error on failure.
bool WriteUserCityFile(const std::string& path, const CityRecord& record, std::string* error);
// The file's text for a record (what WriteUserCityFile stores).
std::string UserCityFileText(const CityRecord& record);

}  // namespace almanac
