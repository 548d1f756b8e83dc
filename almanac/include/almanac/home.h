#pragma once
// The home on disk: the settings file and the user's own city file in the program's
// folder, and the Location of the current city they choose.

#include <optional>
#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "platform/locale_habits.h"

namespace almanac {

struct LoadedSettings {
  calendar::Settings settings;
  bool firstRun = false;     // nothing was at the path: the file was created with defaults
  std::vector<int> damagedLines;  // the file's damaged lines (from 1), which kept their defaults
  std::string error;         // a file that could not be created
  std::string warning;       // what the user is told about a file that was not (wholly) read, in
                             // the current language
  bool keepBeforeWrite = false;  // the file on disk is the user's: keep it as .bak before a rewrite
};

// The settings of a first run: the defaults, with the clock, the date order and the
// first weekday of the user's locale.
calendar::Settings FirstRunSettings(const platform::LocaleHabits& habits);

// Reads SORVANT4.INI from the folder, or creates it with the first run's settings (of the
// locale's habits) when nothing is there. A stored file always wins over the locale. A file that cannot be read (or is no regular file of sane size) is left as it
// is: the defaults hold in memory and the warning names the path and the reason. Also
// removes the temporary files a killed writer left beside SORVANT4.INI and SORVANTA.ZON.
LoadedSettings LoadOrCreateSettings(const std::string& folder, const platform::LocaleHabits& habits = {});
// Rewrites the whole file atomically (through a symbolic link to its target). With
// *keepFirst set, what is on disk is first kept as SORVANT4.INI.bak and the flag cleared;
// nothing is written when that fails.
bool WriteSettings(const std::string& folder, const calendar::Settings& settings, std::string* error,
                   bool* keepFirst = nullptr);

// The record of a city: a table city, or the user's own city from SORVANTA.ZON in the
// folder (region kUserCityRegion). A place outside the table reads as London, the
// default city. Nothing when the user city's file is missing, unreadable or damaged;
// then *problem (when given) says which and why.
std::optional<almanac::CityRecord> CityRecordOf(int region, int index, const almanac::CityTable& table,
                                                const std::string& folder, std::string* problem = nullptr);

// The Location of the settings' current city from its record (CityRecordOf's), with the
// settings' region, index and rule code.
almanac::Location LocationOfRecord(const almanac::CityRecord& record, const calendar::Settings& settings);

// The Location of the current city: a table city, or the user's own city from
// SORVANTA.ZON in the folder. Nothing when the user city's file cannot be used (see
// CityRecordOf). DstCountry stays the settings file's.
std::optional<almanac::Location> LoadLocation(const calendar::Settings& settings, const almanac::CityTable& table,
                                              const std::string& folder, std::string* problem = nullptr);

}  // namespace almanac
