#pragma once
// The dark hours of a night at a place: the time the Sun's centre spends more than 18
// degrees below the horizon (astronomical darkness), the parts of it with the Moon below
// the horizon (moonless dark) and how much of the Moon is lit. Also the Sun's and the
// Moon's altitude through a day and the year's day lengths, which the night chart draws.
//
// A night is dated by its evening: the night of 1 June runs from the Sun's transit on
// 1 June to its transit on 2 June, and its darkness is the part of that span with the Sun
// below -18 degrees. Between two transits the Sun goes down once and comes up once, so
// the darkness is one piece (DAYEVENTS' astronomical dusk of the evening, its dawn of the
// next morning); a dusk after midnight still belongs to the evening before. Where the Sun
// stays below -18 degrees through a transit (near the poles in midwinter) the darkness
// starts or ends at that transit. The Moon can rise and set more than once in a night, so
// the moonless dark can have several pieces: all are kept, in order.

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/orbit_api.h"
#include "ephemeris/orbit_calls.h"

namespace almanac {

// A span of a night in minutes of the place's standard time (its zone, no daylight
// saving) from midnight at the start of the evening's date: 1440 is the next midnight.
struct NightSpan {
  int from = 0, to = 0;
  bool operator==(const NightSpan&) const = default;
};

// A crossing of the horizon by the Moon, in the same minutes.
struct MoonCrossing {
  int minutes = 0;
  bool rise = false;
};

// The parts of dark with the Moon below the horizon, in order. crossings in time order;
// upBefore: the Moon's state before the first crossing (or throughout, without any).
std::vector<NightSpan> MoonlessParts(const NightSpan& dark, const std::vector<MoonCrossing>& crossings, bool upBefore);

enum class Darkness {
  Dark,        // the Sun goes below -18 degrees and comes back
  NoDarkness,  // it stays above all night (summer at high latitude)
  AllNight,    // it stays below through a transit: darkness from or to that transit
};

struct DarkNight {
  int day = 0, month = 0, year = 0;  // the evening's date
  Darkness darkness = Darkness::NoDarkness;
  NightSpan dark;                    // Dark and AllNight only
  std::vector<NightSpan> moonless;   // within dark, in order
  double moonFraction = 0;           // illuminated, 0..1, at the middle of the darkness (else at midnight)
  double zoneHours = 0;              // the standard time the minutes count in, east positive

  double DarkHours() const;
  double MoonlessHours() const;
};

// The night of the evening day.month.year (1583..2153) at the place.
DarkNight DarkNightOf(const orbit::Api& api, int day, int month, int year, const orbit::Place& at);

// A minute of a night on the place's clock: the date it falls on and the time, with
// daylight saving as the rules apply it.
struct NightClock {
  int day = 0, month = 0, year = 0, hour = 0, minute = 0;
};
NightClock ClockOfNight(const orbit::Api& api, const DarkNight& night, int minutes, const orbit::DstRules& rules);

// The Julian Day (universal time) of a night's minute.
double NightJulianDay(const DarkNight& night, int minutes);

// "HH:MM" of a night's minute on the place's clock.
std::string NightClockText(const orbit::Api& api, const DarkNight& night, int minutes, const orbit::DstRules& rules);

// The Astronomical Data line of a night, at most 80 characters: "Dark: 23:41 to 02:05 (2h
// 24m), Moonless: 23:41-01:10, Moon 37%" (two moonless pieces at most, then "and more"),
// or "Dark: None, the Sun stays above -18°, Moon 37%"; in the current language.
std::string DarkHoursLine(const orbit::Api& api, const DarkNight& night, const orbit::DstRules& rules);

// The night Astronomical Data describes at a clock hour of a date: before noon the one
// still ending (dated the evening before), from noon the coming one.
bool NightOfTheEveningBefore(int hour);

// ---- The night chart's data ----------------------------------------------------------

// The altitudes (degrees, the centre seen from the place, without refraction) of the Sun
// and the Moon every step minutes (1..60) of the date's clock from 0 to 1440, the clock
// clockAheadMinutes ahead of the place's standard time (60 on a summer-time day), and the
// Moon's lit fraction at noon.
struct DayCurves {
  int stepMinutes = 10;
  std::vector<double> sun, moon;  // 1440 / step + 1 values
  double moonFraction = 0;
  bool moonWaxing = false;
};
DayCurves DayCurvesOf(const orbit::Api& api, int day, int month, int year, const orbit::Place& at, int stepMinutes,
                      int clockAheadMinutes);

// One day of the year's page: the hours of daylight (the Sun's rise to set, 24 on a polar
// day) and of astronomical darkness of the night dated by it.
struct YearDay {
  double daylightHours = 0, darkHours = 0;
};
std::vector<YearDay> YearOfNights(const orbit::Api& api, int year, const orbit::Place& at);

}  // namespace almanac
