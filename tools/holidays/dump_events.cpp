// dump_events: the holiday table's events of every day, for a range of years and some
// country codes, one event a line in the day's order:
//   YYYY-MM-DD<TAB>code<TAB>name<TAB>kind
// for the holiday checker (check.mjs); or, with --table, the table's rows themselves. A
// development tool; the program never runs it.
//
//   dump_events [--orbit PATH] [--no-christian] FIRST_YEAR LAST_YEAR CODE...
//   dump_events --table
//
// The settings are the program's defaults (all event details on) apart from the code, so
// the events of a day are those a user sees for it.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "calendar/date_arithmetic.h"
#include "calendar/holiday_table.h"
#include "calendar/settings.h"
#include "platform/orbit_library.h"

namespace {

int Usage() {
  std::cerr << "usage: dump_events [--orbit PATH] [--no-christian] FIRST_YEAR LAST_YEAR CODE...\n"
               "       dump_events --table\n";
  return 2;
}

bool ParseInt(const std::string& text, int low, int high, int* out) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

// codes<TAB>text<TAB>kind<TAB>years<TAB>substitute<TAB>proclaimed<TAB>source
int PrintTable() {
  static constexpr const char* kSubstitutes[] = {"-", "next free weekday", "nearest weekday", "Sunday to Monday",
                                                 "Sunday to next free weekday"};
  for (const calendar::HolidayRow& row : calendar::HolidayTable()) {
    std::string codes;
    for (int c = 0; c <= 27; ++c)
      if (row.codes & calendar::CodeBit(c)) codes += (codes.empty() ? "" : ",") + std::to_string(c);
    std::string proclaimed;
    for (const calendar::ProclaimedDate& p : row.proclaimed)
      proclaimed += (proclaimed.empty() ? "" : ",") + std::to_string(p.year) + "-" + std::to_string(p.month) + "-" +
                    std::to_string(p.day);
    std::printf("%s\t%s\t%s\t%d-%d\t%s%s\t%s\t%s\n", codes.c_str(), row.text, calendar::KindWord(row.kind),
                row.firstYear, row.lastYear, kSubstitutes[static_cast<int>(row.substitute)],
                row.substituteFrom ? (" from " + std::to_string(row.substituteFrom)).c_str() : "",
                proclaimed.empty() ? "-" : proclaimed.c_str(), *row.source ? row.source : "-");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string orbitPath;
  bool christian = true;
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--table") return argc == 2 ? PrintTable() : Usage();
    if (arg == "--orbit" && i + 1 < argc) {
      orbitPath = argv[++i];
    } else if (arg == "--no-christian") {
      christian = false;
    } else {
      int n = 0;
      if (!ParseInt(arg, 0, 9999, &n)) return Usage();
      numbers.push_back(n);
    }
  }
  if (numbers.size() < 3) return Usage();
  const int first = numbers[0], last = numbers[1];
  const std::vector<int> codes(numbers.begin() + 2, numbers.end());
  for (int code : codes)
    if (code > 27) return Usage();
  if (first < 1583 || last < first) return Usage();

  // Beside the executable first, as the CLI looks; --orbit overrides.
  if (orbitPath.empty()) orbitPath = platform::FindOrbitLibrary(platform::OrbitBuild::Fp);
  std::string error = std::string(platform::OrbitFileName(platform::OrbitBuild::Fp)) + " not found beside dump_events";
  const auto orbit = orbitPath.empty() ? nullptr : platform::OrbitLibrary::Load(orbitPath, &error);
  if (!orbit) {
    std::cerr << "dump_events: " << error << "\n";
    return 1;
  }

  for (int code : codes) {
    calendar::Settings settings;
    settings.DstCountry = static_cast<int16_t>(code);
    settings.ShowChristianEvents = christian;
    // The northern default latitude; codes 9 and 10 count as southern whatever it is.
    const calendar::EventContext context{&settings, 51.5, 0.0, &orbit->Api(), nullptr};
    for (int year = first; year <= last; ++year)
      for (const calendar::DatedEvent& e : calendar::YearEvents(year, context))
        std::printf("%04d-%02d-%02d\t%d\t%s\t%s\n", year, e.month, e.day, code, e.name.c_str(),
                    calendar::KindWord(e.kind));
  }
  return 0;
}
