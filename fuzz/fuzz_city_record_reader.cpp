// The reading rule of a city record (table or own city) on any eight fields.
#include <cstdint>
#include <string>

#include "dialogs/city_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dialogs::CityRecord record;
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t field = 0;
  for (const char c : text) {
    if (c == '\n') {
      if (++field == record.size()) break;
      continue;
    }
    record[field] += c;
  }
  dialogs::Location location;
  dialogs::ReadCityRecord(record, location);
  dialogs::CheckCityEntry(record);
  return 0;
}
