// SORVANTA.ZON's reader and checks on any bytes; a usable city reads into a Location, and
// what is written of it (line breaks inside a field become blanks) survives a read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "almanac/city_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const almanac::UserCityFile file =
      almanac::ReadUserCityText(std::string(reinterpret_cast<const char*>(data), size));
  if (!file.problem.empty()) return 0;
  almanac::Location location;
  almanac::ReadCityRecord(file.record, location);
  if (location.Latitude < -91 || location.Latitude > 91 || location.Longitude < -360 || location.Longitude > 360)
    std::abort();  // the checks passed a place off the Earth
  const std::string written = almanac::UserCityFileText(file.record);
  const almanac::UserCityFile again = almanac::ReadUserCityText(written);
  if (!again.problem.empty() || almanac::UserCityFileText(again.record) != written) std::abort();
  return 0;
}
