#pragma once
// The persisted preferences and city choice: the 51 lines of SORVANT4.INI, with their
// defaults, and an optional 52nd line of our own. Reading and writing the file belongs
// to the shell.

#include <array>
#include <cstdint>

#include "calendar/date_arithmetic.h"

namespace calendar {

struct RecentCity {
  int16_t region;  // CityRegion, -2 for an empty slot
  int16_t index;   // CityIndex, -2 for an empty slot
};

struct Settings {
  char timeZoneText[5] = {'+', '0', '0', '.', '0'};  // lines 1-5, one character each
  bool Clock24Hour = false;
  bool DateFormatMDY = false;  // stored inverted: the file holds "1" for day first
  bool IconSeconds = true;
  bool HourlyChime = true;
  bool IconMoonPhase = false;
  bool AlwaysOnTop = false;
  bool ShowChristianEvents = true;
  bool ShowNationalEvents = true;
  bool ShowWorldwideEvents = true;
  bool ShowSaints = true;
  bool ShowMoonPhases = true;
  bool ShowWeekNumbers = true;
  bool ApproxPhases = false;
  bool ShowEarthPosition = true;
  int16_t DstCountry = 0;  // England
  bool ShowOnThisDayAtStartup = true;
  int16_t DistanceUnit = 0;  // 0 Miles, 1 Kilometres, 2 Earth Radii, 3 AU
  int16_t TwilightType = 0;  // 0 Civil, 1 Nautical, 2 Astronomical
  bool DstNotAutomatic = false;
  bool JulianCalendar = false;
  bool AstroWatch = false;
  bool DialogSounds = true;
  int16_t DstMode = 0;  // 0 Automatic, 1 Manual, 2 None
  bool GdiAlert = false;
  bool IconDate = true;
  bool IconTime = true;
  bool WeekStartSunday = false;
  int32_t CityRegion = 2;   // 1-9 a table region, 10 the user's own city
  int32_t CityIndex = 135;  // London; -1 for the user's own city
  bool UserCityStored = false;
  std::array<RecentCity, 8> RecentCities = {{{2, 135}, {9, 108}, {1, 83}, {9, 92}, {6, 38},
                                             {-2, -2}, {-2, -2}, {-2, -2}}};
  // Line 52, ours: the REPORTS dialog writes its files as UTF-8 with LF. The line is
  // written only when on, so that a file without it (every older one) reads as off.
  bool ReportsUtf8 = false;
};

// The two settings that change the date unit's answers.
inline CalendarMode ModeOf(const Settings& s) { return {s.JulianCalendar, s.WeekStartSunday}; }

}  // namespace calendar
