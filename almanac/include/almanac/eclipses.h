#pragma once
// The eclipses of a year with their circumstances at a place: what the command line, the
// export and the windows list. Instants are the library's (Julian Days, UT), read once
// more as the place's clock shows them.

#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"
#include "ephemeris/orbit_calls.h"

namespace almanac {

// An instant on the place's clock (its zone and daylight-saving rules), to the minute.
struct LocalClock {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

struct EclipseContact {
  std::string name;    // "P1" "U1" "U2" "max" "U3" "U4" "P4", or "C1" "C2" "max" "C3" "C4"
  double jdUt = 0;
  LocalClock clock;
  double altitude = 0;  // the body's apparent altitude at the place, degrees
};

struct Eclipse {
  bool solar = false;
  // Lunar: 1 penumbral, 2 partial, 3 total. Solar, anywhere on the Earth: 1 partial,
  // 2 annular, 3 total, 4 hybrid.
  int kind = 0;
  double greatestJd = 0;  // greatest eclipse (for the Sun the global one), UT
  LocalClock greatest;
  // At the place. Lunar: the Moon's share in the umbra (magnitude) and the penumbra. Solar:
  // 0 when the place has none, 1 partial, 2 annular, 3 total; magnitude and obscuration
  // at the local greatest.
  int localKind = 0;
  double magnitude = 0, penumbralMagnitude = 0, obscuration = 0;
  std::vector<EclipseContact> contacts;  // those that happen, in time order
  bool seen = false;                      // some of it with the body above the horizon
  double visibleFromJd = 0, visibleToJd = 0;
  LocalClock visibleFrom, visibleTo;
};

// The eclipses whose greatest eclipse (for the Sun, on the Earth as a whole) falls in year on
// the place's clock, in time order.
std::vector<Eclipse> EclipsesOfYear(const orbit::Api& api, int year, const orbit::Place& place,
                                    const orbit::DstRules& rules);

// The same for the program's place and settings (the windows' way): the Location's
// coordinates and zone, the settings' daylight-saving rules.
std::vector<Eclipse> EclipsesOfYear(const orbit::Api& api, int year, const Location& location,
                                    const calendar::Settings& settings);

// "Total Lunar Eclipse", "Annular Solar Eclipse", ...; the local kind's for the Sun where
// the place sees one. In the current language ("Totale Mondfinsternis"), ready to show.
std::string EclipseTitle(const Eclipse& e);
// The same title in English in every language: the eclipse event's key.
std::string EclipseTitleKey(const Eclipse& e);
// "penumbral" "partial" "total" "annular" "hybrid", "none": English, machine-readable.
const char* EclipseKindWord(bool solar, int kind);

// The contacts as the command line and the export write them: "P1 22:44 (2026-03-02) +58.7,
// U1 23:50 ..." (the local time, its date when not the eclipse's, the altitude in degrees).
std::string ContactsText(const Eclipse& e);
// "visible 22:44 (2026-03-02)-04:24", or "not visible": English, machine-readable (the
// contacts too).
std::string VisibleText(const Eclipse& e);
// The same in the current language, to show (the export's summary).
std::string VisibleTextShown(const Eclipse& e);

// The place's clock for an instant (UT Julian Day), rounded to the minute.
LocalClock ClockOfInstant(const orbit::Api& api, double jdUt, const orbit::Place& place, const orbit::DstRules& rules);

}  // namespace almanac
