#include "shell/settings_store.h"

#include "almanac/settings_file.h"
#include "almanac/home.h"

namespace shell {

SettingsStore::SettingsStore(std::string configDir, const almanac::CityTable& cities,
                             const platform::LocaleHabits& habits)
    : m_configDir(std::move(configDir)), m_cities(cities) {
  almanac::LoadedSettings loaded = almanac::LoadOrCreateSettings(m_configDir, habits);
  m_settings = loaded.settings;
  m_firstRun = loaded.firstRun;
  m_startError = std::move(loaded.error);
  m_startWarning = std::move(loaded.warning);
  m_keepFirst = loaded.keepBeforeWrite;
  m_savedEvents = SavedEventFlags::At(m_settings);
  ReadOwnCityName();
}

std::string SettingsStore::UserCityPath() const { return m_configDir + "/" + almanac::kUserCityFileName; }

bool SettingsStore::Write(std::string* error) {
  const bool written = almanac::WriteSettings(m_configDir, m_settings, error, &m_keepFirst);
  ReadOwnCityName();
  return written;
}

void SettingsStore::ReadOwnCityName() {
  // Read whichever city is current: the settings may turn to the own city without a write.
  m_ownCityName = almanac::ReadUserCityFile(UserCityPath()).record[0];
}

std::string SettingsStore::CityName() const {
  if (m_settings.CityIndex == -1) return m_ownCityName;
  if (const auto record = m_cities.Record(m_settings.CityRegion, m_settings.CityIndex)) return (*record)[0];
  return "";
}

}  // namespace shell
