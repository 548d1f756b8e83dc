#pragma once
// SORVANT4.INI: the 51 lines of the Settings, one value a line, CR LF; a 52nd line "1"
// when the reports are written as UTF-8.

#include <string>
#include <vector>

#include "calendar/settings.h"

namespace almanac {

inline constexpr const char* kSettingsFileName = "SORVANT4.INI";
inline constexpr const char* kUserCityFileName = "SORVANTA.ZON";

// The file's text for a settings record (flags "1"/"0", numbers in decimal).
std::string SettingsFileText(const calendar::Settings& settings);

struct SettingsRead {
  calendar::Settings settings;
  std::vector<int> damagedLines;  // file lines (from 1) damaged or missing: their defaults kept
};

// Reads the file's text (CR LF or LF). A flag line is "1" (on) or "0" (off). A number
// line is digits with an optional sign and nothing else, within the value's range. A line
// that is missing or anything else keeps its default and is counted as damaged. Lines 1-5
// give the time-zone characters. Line 52 may be missing (off); when there, "0" or "1".
SettingsRead ReadSettingsText(const std::string& text);

// The zone hours of the five time-zone characters: tens * 10 + units, + 0.5 when the
// tenths are "5", negative for "-".
double TimeZoneHoursOf(const char timeZoneText[5]);

}  // namespace almanac
