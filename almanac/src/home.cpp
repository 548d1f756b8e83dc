#include "almanac/home.h"

#include "almanac/settings_file.h"
#include "platform/files.h"
#include "resources/translate.h"

namespace almanac {

namespace {

// "line 9", "lines 9 and 20", "lines 9, 20 and 33"; past five, "lines 9, 20, ... and 7 more".
std::string LineList(const std::vector<int>& lines) {
  using resources::Fill;
  using resources::Tr;
  if (lines.size() == 1) return Fill(Tr("line %1"), {std::to_string(lines[0])});
  std::string text;
  const size_t shown = lines.size() > 5 ? 4 : lines.size() - 1;
  for (size_t i = 0; i < shown; ++i) text += std::to_string(lines[i]) + (i + 1 < shown ? ", " : "");
  if (lines.size() > 5) return Fill(Tr("lines %1 and %2 more"), {text, std::to_string(lines.size() - shown)});
  return Fill(Tr("lines %1 and %2"), {text, std::to_string(lines.back())});
}

}  // namespace

calendar::Settings FirstRunSettings(const platform::LocaleHabits& habits) {
  calendar::Settings settings;
  settings.Clock24Hour = habits.clock24;
  settings.DateFormatMDY = !habits.dayFirst;
  settings.WeekStartSunday = habits.weekStartsSunday;
  return settings;
}

LoadedSettings LoadOrCreateSettings(const std::string& folder, const platform::LocaleHabits& habits) {
  LoadedSettings out;
  const std::string path = folder + "/" + kSettingsFileName;
  // Only one instance runs, so no writer of ours is alive: what a killed one left goes.
  platform::RemoveStaleTemporaries(path);
  platform::RemoveStaleTemporaries(folder + "/" + kUserCityFileName);
  const platform::SmallFile file = platform::ReadSmallFile(path);
  if (file.state == platform::SmallFile::Missing) {
    out.firstRun = true;
    out.settings = FirstRunSettings(habits);
    platform::WriteFileAtomically(path, SettingsFileText(out.settings), &out.error);
    return out;
  }
  if (file.state == platform::SmallFile::Unreadable) {
    // Never replaced unread: the user's settings may be behind a permission or a link.
    out.keepBeforeWrite = true;
    out.warning = resources::Fill(resources::Tr("The settings file %1 cannot be read: %2. Sorvanta runs on its default "
                                                "settings and leaves the file as it is; when you change a setting, "
                                                "it is kept as %3.bak before the new one is written."),
                                  {path, file.reason, kSettingsFileName});
    return out;
  }
  const SettingsRead read = ReadSettingsText(file.text);
  out.settings = read.settings;
  out.damagedLines = read.damagedLines;
  if (!read.damagedLines.empty()) {
    out.keepBeforeWrite = true;
    out.warning = resources::Fill(resources::Tr("The settings file %1 is damaged at %2; those settings take their "
                                                "defaults. The file is kept as %3.bak when a setting is next saved."),
                                  {path, LineList(read.damagedLines), kSettingsFileName});
  }
  return out;
}

bool WriteSettings(const std::string& folder, const calendar::Settings& settings, std::string* error,
                   bool* keepFirst) {
  const std::string path = folder + "/" + kSettingsFileName;
  if (keepFirst != nullptr && *keepFirst) {
    if (!platform::KeepBackup(path, error)) return false;
    *keepFirst = false;
  }
  return platform::WriteFileAtomically(path, SettingsFileText(settings), error);
}

std::optional<almanac::CityRecord> CityRecordOf(int region, int index, const almanac::CityTable& table,
                                                const std::string& folder, std::string* problem) {
  if (region == almanac::kUserCityRegion) {
    const std::string path = folder + "/" + kUserCityFileName;
    const almanac::UserCityFile file = almanac::ReadUserCityFile(path);
    if (file.problem.empty()) return file.record;
    if (problem != nullptr)
      *problem = resources::Fill(resources::Tr("The file of your own city, %1, cannot be used: %2."), {path, file.problem});
    return std::nullopt;
  }
  if (const auto r = table.Record(region, index)) return r;
  // A region or index outside the table (a damaged file): London, the default city.
  return table.Record(2, 135);
}

almanac::Location LocationOfRecord(const almanac::CityRecord& record, const calendar::Settings& settings) {
  almanac::Location location;
  location.CityRegion = settings.CityRegion;
  location.CityIndex = settings.CityIndex;
  almanac::ReadCityRecord(record, location);
  location.DstCountry = settings.DstCountry;
  return location;
}

std::optional<almanac::Location> LoadLocation(const calendar::Settings& settings, const almanac::CityTable& table,
                                              const std::string& folder, std::string* problem) {
  const auto record = CityRecordOf(settings.CityRegion, settings.CityIndex, table, folder, problem);
  if (!record) return std::nullopt;
  return LocationOfRecord(*record, settings);
}

}  // namespace almanac
