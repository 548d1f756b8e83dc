// The reading rule of a city record (table or own city) on any eight fields.
#include <cstdint>
#include <string>

#include "almanac/city_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  almanac::CityRecord record;
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t field = 0;
  for (const char c : text) {
    if (c == '\n') {
      if (++field == record.size()) break;
      continue;
    }
    record[field] += c;
  }
  almanac::Location location;
  almanac::ReadCityRecord(record, location);
  almanac::CheckCityEntry(record);
  return 0;
}
