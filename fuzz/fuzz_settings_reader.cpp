// SORVANT4.INI's reader on any bytes; what it read must survive a write and a read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "almanac/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const almanac::SettingsRead read = almanac::ReadSettingsText(std::string(reinterpret_cast<const char*>(data), size));
  const std::string written = almanac::SettingsFileText(read.settings);
  const almanac::SettingsRead again = almanac::ReadSettingsText(written);
  if (!again.damagedLines.empty() || almanac::SettingsFileText(again.settings) != written) std::abort();
  return 0;
}
