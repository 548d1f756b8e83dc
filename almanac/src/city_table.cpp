#include "almanac/city_table.h"

#include <cctype>

#include "calendar/numbers.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "resources/translate.h"

namespace almanac {

const std::array<Region, kRegionCount> kRegions = {{
    {1, 724, TR_NOOP("North America"), 3294, 130},
    {2, 721, TR_NOOP("GB and Eire"), 4334, 221},
    {3, 723, TR_NOOP("Africa"), 6102, 44},
    {4, 728, TR_NOOP("Australasia"), 6454, 25},
    {5, 725, TR_NOOP("South America"), 6654, 25},
    {6, 727, TR_NOOP("Asia"), 6854, 42},
    {7, 726, TR_NOOP("Caribbean Islands"), 7190, 12},
    {8, 729, TR_NOOP("Oceanic Islands"), 7286, 17},
    {9, 722, TR_NOOP("Europe"), 7422, 166},
}};

const Region* RegionOf(int cityRegion) {
  return cityRegion >= 1 && cityRegion <= kRegionCount ? &kRegions[cityRegion - 1] : nullptr;
}

std::optional<CityRecord> CityTable::Record(int cityRegion, int cityIndex) const {
  const Region* region = RegionOf(cityRegion);
  if (region == nullptr || cityIndex < 0 || cityIndex >= region->count) return std::nullopt;
  CityRecord record;
  for (int f = 0; f < 8; ++f) record[f] = std::string(m_strings(region->firstStringId + 8 * cityIndex + f));
  return record;
}

namespace {

std::string Folded(std::string_view s) { return platform::AsciiLowered(s); }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A field made n characters long: padded with leading zeros when shorter, cut when longer.
std::string Padded(std::string_view text, size_t n) {
  text = Trimmed(text);
  if (text.size() >= n) return std::string(text.substr(0, n));
  return std::string(n - text.size(), '0') + std::string(text);
}

// A whole number field within [low, high]: empty or not a number fails.
bool InRange(const std::string& text, int low, int high) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ') return false;
  const std::optional<int> v = WholeNumber(text);
  return v && *v >= low && *v <= high;
}

}  // namespace

bool ZoneTextValid(const std::string& z) {
  if (z.size() < 5) return false;
  for (int i = 0; i < 5; ++i) {
    const char c = z[i];
    if (!(c == ' ' || c == '+' || c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c)))) return false;
  }
  if ((z[0] != '+' && z[0] != '-') || !std::isdigit(static_cast<unsigned char>(z[1])) ||
      !std::isdigit(static_cast<unsigned char>(z[2])) || z[3] != '.' || (z[4] != '0' && z[4] != '5'))
    return false;
  if (z[1] != '0' && z[1] != '1') return false;
  if (z[1] == '1') {
    if (z[0] == '+') return z[2] < '3' || (z[2] == '3' && z[4] == '0');  // up to plus 13.0
    return z[2] <= '1';                                                   // down to minus 11.5
  }
  return true;
}

namespace {

// A zone a quarter hour off the half hours, as a user of Nepal (+05:45) or the Chatham
// Islands (+12:45) types it: ".75", ".25", ".45" or ".15" (perhaps cut to five characters
// by the field), or ":45", ":15".
bool LooksLikeQuarterHour(std::string_view z) {
  z = Trimmed(z);
  if (!z.empty() && (z[0] == '+' || z[0] == '-')) z.remove_prefix(1);
  const size_t mark = z.find_first_of(".:");
  if (mark == 0 || mark == std::string_view::npos || mark > 2 || mark + 1 >= z.size()) return false;
  const std::string_view after = z.substr(mark + 1);
  if (z[mark] == ':') return after.rfind("15", 0) == 0 || after.rfind("45", 0) == 0 || after == "1" || after == "4";
  return after[0] == '2' || after[0] == '7' || after.rfind("15", 0) == 0 || after.rfind("45", 0) == 0;
}

}  // namespace

std::optional<CityEntryError> CheckCityEntry(const CityRecord& r) {
  // The file keeps the zone in five characters that other readers take as whole and half
  // hours ("+05.5"), so a 45-minute zone has no form there: say so, and what to enter.
  const char* zoneMessage = LooksLikeQuarterHour(r[7]) ? kQuarterHourZoneMessage : TR_NOOP("Invalid zone entered!");
  const CityEntryError checks[] = {
      {r[0].empty() ? TR_NOOP("You must give your city a name") : nullptr, 0},
      {InRange(r[1], 0, 90) ? nullptr : TR_NOOP("Latitude degrees must be between 0 and 90"), 1},
      {InRange(r[2], 0, 59) ? nullptr : TR_NOOP("Latitude minutes must be between 0 and 59"), 2},
      {InRange(r[4], 0, 359) ? nullptr : TR_NOOP("Longitude degrees must be between 0 and 359"), 4},
      {InRange(r[5], 0, 59) ? nullptr : TR_NOOP("Longitude minutes must be between 0 and 59"), 5},
      {ZoneTextValid(r[7]) ? nullptr : zoneMessage, 7},
  };
  for (const CityEntryError& c : checks)
    if (c.message != nullptr) return c;
  return std::nullopt;
}

std::optional<CityTable::Found> CityTable::FindByName(std::string_view text, int* matches) const {
  const std::string wanted = Folded(Trimmed(text));
  std::optional<Found> prefix, word;
  int count = 0, words = 0;
  for (const Region& r : kRegions) {
    for (int i = 0; i < r.count; ++i) {
      const std::string name = Folded(m_strings(r.firstStringId + 8 * i));
      if (wanted.empty() || name.rfind(wanted, 0) != 0) continue;
      if (name == wanted) {
        if (matches) *matches = 1;
        return Found{r.code, i};
      }
      ++count;
      prefix = Found{r.code, i};
      // "London" names "London, England" rather than "Londonderry": a whole first word wins.
      const char next = name[wanted.size()];
      if (next == ',' || next == ' ') {
        ++words;
        word = Found{r.code, i};
      }
    }
  }
  if (matches) *matches = count;
  if (count == 1) return prefix;
  if (words == 1) {
    if (matches) *matches = 1;
    return word;
  }
  return std::nullopt;
}

std::optional<int> WholeNumber(std::string_view text) {
  const std::optional<long long> v = calendar::ParseInteger(Trimmed(text));
  if (!v || *v > 100000 || *v < -100000) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<double> NumericValue(std::string_view text) {
  const std::optional<double> v = calendar::ParseDecimal(Trimmed(text));
  if (!v || !(*v > -1e6 && *v < 1e6)) return std::nullopt;
  return v;
}

void ReadCityRecord(const CityRecord& r, Location& loc) {
  const std::string_view hemispheres = Trimmed(r[3]);
  const bool south = !hemispheres.empty() && (hemispheres[0] == 'S' || hemispheres[0] == 's');
  const bool east = hemispheres.size() > 1 && (hemispheres[1] == 'E' || hemispheres[1] == 'e');
  // The record's checks report a damaged field; reading it, one that is no number counts 0.
  const auto whole = [](const std::string& field) { return WholeNumber(field).value_or(0); };
  loc.Latitude = whole(r[1]) + whole(r[2]) / 60.0;
  if (south) loc.Latitude = -loc.Latitude;
  loc.Longitude = whole(r[4]) + whole(r[5]) / 60.0;
  if (east) loc.Longitude = -loc.Longitude;
  loc.LatitudeText = "[" + Padded(r[1], 2) + "\u00B0" + Padded(r[2], 2) + "'" + (south ? "S]" : "N]");
  loc.LongitudeText = "[" + Padded(r[4], 3) + "\u00B0" + Padded(r[5], 2) + "'" + (east ? "E]" : "W]");
  const std::string_view zone = Trimmed(r[7]);
  loc.TimeZoneHours = NumericValue(zone).value_or(0);
  loc.TimeZoneText = std::string(zone.substr(0, 5));
  loc.DstCountry = static_cast<int>(NumericValue(r[6]).value_or(0));
}

UserCityFile ReadUserCityText(const std::string& text) {
  UserCityFile out;
  out.found = true;
  int n = 0;
  for (size_t at = 0; n < 8 && at < text.size(); ++n) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.record[n] = line.substr(0, 79);
    at = end + 1;
  }
  out.complete = n == 8;
  const auto damaged = [&out](const std::string& what, int field) {
    out.problem = resources::Fill(resources::Tr("it is damaged: %1 (line %2)"), {what, std::to_string(field + 1)});
  };
  const std::string& pair = out.record[3];
  if (!out.complete) {
    out.problem = resources::Fill(resources::Tr("it is damaged: it has %1 of its 8 lines"), {std::to_string(n)});
  } else if (const auto error = CheckCityEntry(out.record)) {
    damaged(resources::Tr(error->message), error->field);
  } else if (pair.size() != 2 || (pair[0] != 'N' && pair[0] != 'S') || (pair[1] != 'W' && pair[1] != 'E')) {
    damaged(resources::Tr("the hemispheres must be N or S, then W or E"), 3);
  } else if (const std::optional<int> code = WholeNumber(out.record[6]);
             out.record[6].find_first_not_of("0123456789") != std::string::npos || !code || *code > 27) {
    damaged(resources::Tr("the daylight-saving rules must be a number from 0 to 27"), 6);
  }
  return out;
}

UserCityFile ReadUserCityFile(const std::string& path) {
  const platform::SmallFile file = platform::ReadSmallFile(path);
  if (file.state == platform::SmallFile::Read) return ReadUserCityText(file.text);
  UserCityFile out;
  out.problem = file.state == platform::SmallFile::Missing
                    ? resources::Tr("it is missing")
                    : resources::Fill(resources::Tr("it cannot be read: %1"), {file.reason});
  return out;
}

std::string UserCityFileText(const CityRecord& record) {
  std::string text;
  for (const std::string& field : record) {
    // A line break inside a field would shift every later line of the file.
    std::string clean = field;
    for (char& c : clean)
      if (c == '\r' || c == '\n') c = ' ';
    text += clean + "\r\n";
  }
  return text;
}

bool WriteUserCityFile(const std::string& path, const CityRecord& record, std::string* error) {
  return platform::WriteFileAtomically(path, UserCityFileText(record), error);
}

bool AustralianWithoutSaving(int code, double zone, bool south, int latitudeDegrees) {
  if (code != 9) return false;
  return (zone == 9.5 && south && latitudeDegrees < 26) || zone == 8.0 || (zone == 10.0 && south && latitudeDegrees < 29);
}

}  // namespace almanac
