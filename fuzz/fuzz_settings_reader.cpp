// SORVANT4.INI's reader on any bytes; what it read must survive a write and a read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const shell::SettingsRead read = shell::ReadSettingsText(std::string(reinterpret_cast<const char*>(data), size));
  const std::string written = shell::SettingsFileText(read.settings);
  const shell::SettingsRead again = shell::ReadSettingsText(written);
  if (!again.damagedLines.empty() || shell::SettingsFileText(again.settings) != written) std::abort();
  return 0;
}
