#pragma once
// Start-up state: the settings file on disk, the year range of the scroll bar, and the
// Location of the current city.

#include <optional>
#include <string>
#include <vector>

#include "calendar/settings.h"
#include "dialogs/city_table.h"

namespace shell {

struct LoadedSettings {
  calendar::Settings settings;
  bool firstRun = false;     // nothing was at the path: the file was created with defaults
  std::vector<int> damagedLines;  // the file's damaged lines (from 1), which kept their defaults
  std::string error;         // a file that could not be created
  std::string warning;       // what the user is told about a file that was not (wholly) read
  bool keepBeforeWrite = false;  // the file on disk is the user's: keep it as .bak before a rewrite
};

// Reads SORVANT4.INI from the folder, or creates it with the defaults when nothing is
// there. A file that cannot be read (or is no regular file of sane size) is left as it
// is: the defaults hold in memory and the warning names the path and the reason. Also
// removes the temporary files a killed writer left beside SORVANT4.INI and SORVANTA.ZON.
LoadedSettings LoadOrCreateSettings(const std::string& folder);
// Rewrites the whole file atomically (through a symbolic link to its target). With
// *keepFirst set, what is on disk is first kept as SORVANT4.INI.bak and the flag cleared;
// nothing is written when that fails.
bool WriteSettings(const std::string& folder, const calendar::Settings& settings, std::string* error,
                   bool* keepFirst = nullptr);

// The Gregorian reform year of the month view (1582 for Europe, else 1752) and the
// years the scroll bar offers.
int ReformYear(const calendar::Settings& settings);
struct YearRange {
  int first, last;
};
YearRange YearRangeOf(const calendar::Settings& settings);

// The record of a city: a table city, or the user's own city from SORVANTA.ZON in the
// folder (region kUserCityRegion). A place outside the table reads as London, the
// default city. Nothing when the user city's file is missing, unreadable or damaged;
// then *problem (when given) says which and why.
std::optional<dialogs::CityRecord> CityRecordOf(int region, int index, const dialogs::CityTable& table,
                                                const std::string& folder, std::string* problem = nullptr);

// The Location of the current city: a table city, or the user's own city from
// SORVANTA.ZON in the folder. Nothing when the user city's file cannot be used (see
// CityRecordOf). DstCountry stays the settings file's.
std::optional<dialogs::Location> LoadLocation(const calendar::Settings& settings, const dialogs::CityTable& table,
                                              const std::string& folder, std::string* problem = nullptr);

}  // namespace shell
