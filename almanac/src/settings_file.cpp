#include "almanac/settings_file.h"

#include <climits>
#include <optional>
#include <sstream>
#include <vector>

#include "calendar/numbers.h"

namespace almanac {
namespace {

using calendar::Settings;

// The lines 6-35 in file order: each a flag or a number of the record.
struct Field {
  enum Kind { kFlag, kInvertedFlag, kInt16, kInt32 } kind;
  bool Settings::*flag;
  int16_t Settings::*int16;
  int32_t Settings::*int32;
};

constexpr Field Flag(bool Settings::*f) { return {Field::kFlag, f, nullptr, nullptr}; }
constexpr Field Inverted(bool Settings::*f) { return {Field::kInvertedFlag, f, nullptr, nullptr}; }
constexpr Field Int16(int16_t Settings::*n) { return {Field::kInt16, nullptr, n, nullptr}; }
constexpr Field Int32(int32_t Settings::*n) { return {Field::kInt32, nullptr, nullptr, n}; }

const Field kFields[] = {
    Flag(&Settings::Clock24Hour),         Inverted(&Settings::DateFormatMDY),     Flag(&Settings::IconSeconds),
    Flag(&Settings::HourlyChime),         Flag(&Settings::IconMoonPhase),         Flag(&Settings::AlwaysOnTop),
    Flag(&Settings::ShowChristianEvents), Flag(&Settings::ShowNationalEvents),    Flag(&Settings::ShowWorldwideEvents),
    Flag(&Settings::ShowSaints),          Flag(&Settings::ShowMoonPhases),        Flag(&Settings::ShowWeekNumbers),
    Flag(&Settings::ApproxPhases),        Flag(&Settings::ShowEarthPosition),     Int16(&Settings::DstCountry),
    Flag(&Settings::ShowOnThisDayAtStartup), Int16(&Settings::DistanceUnit),     Int16(&Settings::TwilightType),
    Flag(&Settings::DstNotAutomatic),     Flag(&Settings::JulianCalendar),        Flag(&Settings::AstroWatch),
    Flag(&Settings::DialogSounds),        Int16(&Settings::DstMode),              Flag(&Settings::GdiAlert),
    Flag(&Settings::IconDate),            Flag(&Settings::IconTime),              Flag(&Settings::WeekStartSunday),
    Int32(&Settings::CityRegion),         Int32(&Settings::CityIndex),            Flag(&Settings::UserCityStored),
};
static_assert(sizeof(kFields) / sizeof(kFields[0]) == 30, "lines 6-35");

// A number line is a decimal integer with an optional sign and nothing else: "1e30" or
// "12abc" would otherwise read as their first digits, with no sign of damage. Read the
// same under every locale.
bool ReadNumber(const std::string& line, long low, long high, long* out) {
  const std::optional<long long> v = calendar::ParseInteger(line);
  if (!v || *v < low || *v > high) return false;
  *out = static_cast<long>(*v);
  return true;
}

}  // namespace

double TimeZoneHoursOf(const char z[5]) {
  const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  double hours = digit(z[1]) * 10 + digit(z[2]) + (z[4] == '5' ? 0.5 : 0.0);
  return z[0] == '-' ? -hours : hours;
}

std::string SettingsFileText(const Settings& s) {
  std::string text;
  const auto line = [&text](const std::string& value) { text += value + "\r\n"; };
  for (const char c : s.timeZoneText) line(std::string(1, c));
  for (const Field& f : kFields) {
    switch (f.kind) {
      case Field::kFlag: line(s.*f.flag ? "1" : "0"); break;
      case Field::kInvertedFlag: line(s.*f.flag ? "0" : "1"); break;
      case Field::kInt16: line(std::to_string(s.*f.int16)); break;
      case Field::kInt32: line(std::to_string(s.*f.int32)); break;
    }
  }
  for (const calendar::RecentCity& r : s.RecentCities) {
    line(std::to_string(r.region));
    line(std::to_string(r.index));
  }
  if (s.ReportsUtf8) line("1");
  return text;
}

SettingsRead ReadSettingsText(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const auto lineAt = [&lines](size_t n) -> const std::string* { return n < lines.size() ? &lines[n] : nullptr; };

  SettingsRead out;
  Settings& s = out.settings;
  for (int i = 0; i < 5; ++i) {
    const std::string* line = lineAt(i);
    s.timeZoneText[i] = line && !line->empty() ? (*line)[0] : Settings{}.timeZoneText[i];
  }
  size_t n = 5;
  const auto damaged = [&out, &n] { out.damagedLines.push_back(static_cast<int>(n)); };  // n: the line just read
  for (const Field& f : kFields) {
    const std::string* line = lineAt(n++);
    long value = 0;
    switch (f.kind) {
      case Field::kFlag:
      case Field::kInvertedFlag:
        // Only "0" and "1": anything else would flip the setting without a word.
        if (line && (*line == "0" || *line == "1"))
          s.*f.flag = (*line == "1") == (f.kind == Field::kFlag);
        else
          damaged();
        break;
      case Field::kInt16:
        if (line && ReadNumber(*line, INT16_MIN, INT16_MAX, &value))
          s.*f.int16 = static_cast<int16_t>(value);
        else
          damaged();
        break;
      case Field::kInt32:
        if (line && ReadNumber(*line, INT32_MIN, INT32_MAX, &value))
          s.*f.int32 = static_cast<int32_t>(value);
        else
          damaged();
        break;
    }
  }
  for (calendar::RecentCity& r : s.RecentCities) {
    long region = 0, index = 0;
    const std::string* regionLine = lineAt(n++);
    const bool regionRead = regionLine && ReadNumber(*regionLine, INT16_MIN, INT16_MAX, &region);
    if (!regionRead) damaged();
    const std::string* indexLine = lineAt(n++);
    const bool indexRead = indexLine && ReadNumber(*indexLine, INT16_MIN, INT16_MAX, &index);
    if (!indexRead) damaged();
    if (regionRead && indexRead) r = {static_cast<int16_t>(region), static_cast<int16_t>(index)};  // else the default pair
  }
  // Line 52 is optional: its absence is the old 51-line file, not damage.
  if (const std::string* line = lineAt(n++)) {
    if (*line == "0" || *line == "1")
      s.ReportsUtf8 = *line == "1";
    else
      damaged();
  }
  return out;
}

}  // namespace almanac
