#pragma once
// SORVANT4.INI: the 51 lines of the Settings, one value a line, CR LF.

#include <string>

#include "calendar/settings.h"

namespace shell {

inline constexpr const char* kSettingsFileName = "SORVANT4.INI";
inline constexpr const char* kUserCityFileName = "SORVANTA.ZON";

// The file's text for a settings record (flags "1"/"0", numbers in decimal).
std::string SettingsFileText(const calendar::Settings& settings);

struct SettingsRead {
  calendar::Settings settings;
  int unreadableLines = 0;  // damaged or missing number lines: defaults kept
};

// Reads the file's text (CR LF or LF). A flag is on exactly when its line begins with
// "1"; a missing flag line is off. A number line is digits with an optional sign and
// nothing else; one that is missing, anything else, or out of range keeps its default
// and counts as damaged. Lines 1-5 give the time-zone characters.
SettingsRead ReadSettingsText(const std::string& text);

// The zone hours of the five time-zone characters: tens * 10 + units, + 0.5 when the
// tenths are "5", negative for "-".
double TimeZoneHoursOf(const char timeZoneText[5]);

}  // namespace shell
