#pragma once
// The one place that reads and writes SORVANT4.INI for the running program: the settings
// in memory, how the start found the file, and the name of the current city (the user's
// own city's name is read from SORVANTA.ZON once and again after each write).

#include <string>

#include "calendar/settings.h"
#include "almanac/city_table.h"
#include "platform/locale_habits.h"
#include "shell/preferences.h"

namespace shell {

class SettingsStore {
 public:
  // Loads (or creates) the settings file in configDir; cities names the table's cities;
  // habits fill the defaults of a first run (none of a stored file).
  SettingsStore(std::string configDir, const almanac::CityTable& cities, const platform::LocaleHabits& habits = {});

  calendar::Settings& Settings() { return m_settings; }
  const calendar::Settings& Settings() const { return m_settings; }
  const std::string& ConfigDir() const { return m_configDir; }
  std::string UserCityPath() const;  // SORVANTA.ZON in the folder

  // How the start went: a file that could not be created (the program stops), a file not
  // wholly read (the user is told), or no file at all (the first run's dialogs follow).
  const std::string& StartError() const { return m_startError; }
  const std::string& StartWarning() const { return m_startWarning; }
  bool FirstRun() const { return m_firstRun; }
  void EndFirstRun() { m_firstRun = false; }

  // The event flags as the Julian switch keeps them aside.
  SavedEventFlags& SavedEvents() { return m_savedEvents; }

  // Rewrites the file from memory; false with *error when it cannot. The own city's name
  // is read again, as its file is written just before the settings are.
  bool Write(std::string* error);

  // The current city's name: the table's, or the first line of SORVANTA.ZON for the own city.
  std::string CityName() const;

 private:
  void ReadOwnCityName();

  std::string m_configDir;
  const almanac::CityTable& m_cities;
  calendar::Settings m_settings;
  std::string m_startError, m_startWarning;
  bool m_firstRun = false;
  bool m_keepFirst = false;  // the file on disk was not wholly read: keep it before a rewrite
  SavedEventFlags m_savedEvents;
  std::string m_ownCityName;
};

}  // namespace shell
