#pragma once
// Function types of the ephemeris library's export table, in declaration order of
// their arguments. Shared by the library's own declarations (orbit.h) and by the
// typed facade a caller binds at run time (orbit_api.h), so the two cannot drift.
//
// Boundary types: Real6 by value (its 6 bytes), Int16 int16_t, Int32 int32_t, Bool one
// byte (uint8_t, 0 = false); a ref parameter is a pointer to the caller's variable.
// Str255 is a length byte and 255 characters, text in Windows-1252.

#include <cstdint>

#include "ephemeris/real6.h"

struct Str255 {
  uint8_t length;
  char text[255];
};
static_assert(sizeof(Str255) == 256, "Str255 is a length byte and 255 characters");

extern "C" {

// ---- Calendar conversions -------------------------------------------------------------

// ΔT (dynamical time minus universal time) for a calendar year, in seconds.
// 1753-2000 the yearly table (no interpolation); 2001-2025 observed values on 1 January;
// later a published polynomial joined to the last observed value; before 1753 the
// long-term polynomials back to -500 and a parabola beyond. Finite for every Int32.
using EPHEMERISTIME_t = void(int32_t Year, Real6* DeltaT);

// Calendar date to Julian Day. Day may carry a fraction (1.5 = the 1st at noon); Month
// 1-12 is not checked (13 acts as January of the next year); Year is astronomical
// (0 = 1 BC). Dates from 15 October 1582 on are Gregorian, earlier ones Julian.
using GREGTOJUL_t = void(Real6 Day, int32_t Month, int32_t Year, Real6* JD);

// Julian Day to calendar date (Gregorian from JD 2299160.5, Julian before). Day 1-31,
// Month 1-12, Year astronomical, DayFraction the part of the day since 0 h, 0 <= f < 1,
// for negative Julian days too. A JD beyond the years -30000..30000 (or NaN) is taken at
// the nearer of those limits, so the Int16 Year always holds the result.
using JULTOGREG_t = void(Real6 JD, int16_t* Day, int16_t* Month, int16_t* Year, Real6* DayFraction);

// Whole days from date 1 to date 2 (negative when date 2 comes first).
using DATEDIFFERENCE_t = void(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                              int32_t Month2, int32_t Year2, int32_t* Days);

// ---- Local time -----------------------------------------------------------------------

// Local standard date and whole hour to local clock time: adds the daylight-saving hour
// when the rules of DstCountry (0-27) put the instant inside daylight saving (DstMode 0
// Automatic and DstNotAutomatic false), or always (DstMode 1 Manual); DstMode 2 None
// changes nothing. The rules are year-dependent, taken from the tz database for
// 1583-2153 (no daylight saving outside those years); a negative DstCountry takes the
// British rules, one above 27 has none. YearStartWeekday is accepted for the callers'
// sake: the table already knows the days.
//
// Roll-over: an hour pushed to 24 becomes 0 of the next day, and past the month's last
// day Day becomes 1 and Month advances. Year is not an out parameter, so on 31 December
// Month becomes 13: a caller must read Month 13 as January of Year + 1.
using LOCAL_TIME_t = void(int32_t Year, int16_t DstCountry, int16_t YearStartWeekday,
                          uint8_t DstNotAutomatic, int16_t DstMode, int16_t* Day, int16_t* Month,
                          int16_t* Hour);

// ---- Phases, positions, rising and setting ---------------------------------------------
// Int32[1..6] arrays are pointers to six consecutive int32_t; Str255[1..6] to six
// consecutive Str255 values.

// CALCNEXTMOONPHASES and NEXTGIVENPHASE find no phases (PhaseCount 0, nothing written)
// for years outside -30000..30000, where a date would not fit the Int16 year; zones beyond
// +-24 hours count as +-24.
using CALCNEXTMOONPHASES_t = void(int16_t DstCountry, int32_t Month, int32_t Year, int16_t
    YearStartWeekday, Real6 TimeZone, uint8_t DstNotAutomatic, int16_t DstMode, uint8_t Clock24Hour,
    uint8_t Approximate, int32_t* PhaseDays, int32_t* PhaseKinds, int32_t* PhaseCount, int16_t*
    NextDay, int16_t* NextMonth, int16_t* NextYear, Str255* PhaseTimes);
using CALCMOONSFRACTION_t = void(Real6 JD, Real6* Fraction);
using FIRSTEQUINOX_t = void(Real6 TimeZone, int32_t Year, int32_t Kind, int16_t YearStartWeekday,
    int16_t DstCountry, uint8_t DstNotAutomatic, int16_t DstMode, int16_t* Day, int16_t* Month,
    int16_t* EventYear, int16_t* Hour, int16_t* Minute);
using FLMOON_t = void(int32_t Lunation, int32_t Phase, uint8_t Approximate, int32_t* JDWhole, Real6*
    JDFraction);
using RISEANDSET_t = void(int16_t Body, int16_t YearStartWeekday, int16_t DstCountry, int16_t Day,
    int16_t Month, int32_t Year, Real6 Latitude, Real6 Longitude, Real6 TimeZone, uint8_t
    DstNotAutomatic, int16_t DstMode, int16_t* RiseHour, int16_t* RiseMinute, int16_t* TransitHour,
    int16_t* TransitMinute, int16_t* SetHour, int16_t* SetMinute, Real6* RiseAzimuth, Real6*
    SetAzimuth, Real6* Declination, Real6* RiseHourAngle, Real6* SunRA, Real6* SunDec, Real6*
    MoonRA, Real6* MoonDec, Real6* MoonParallax, Str255* Text, int16_t* Status, uint8_t*
    AlwaysAbove);
using ASTROEXTRAS_t = void(int16_t Status, int16_t DistanceUnit, int16_t TwilightType, Real6 JD,
    Real6 Latitude, Real6 Declination, Real6 RiseHourAngle, Real6 Extra, Real6* ExtraResult, Real6*
    SunDistance, Real6* TwilightHours, Real6* EquationOfTime, Str255* TwilightText);
using ASTROEXTRAS2_t = void(int16_t DistanceUnit, Real6 Parallax, Real6* MoonDistance);
using MOONS_ANGLE_t = void(Real6 SunRA, Real6 SunDec, Real6 MoonRA, Real6 MoonDec, Real6* Angle);
using NOWTIMES_t = void(Real6 JD, Real6 Latitude, Real6 Longitude, Real6 TimeZone, uint8_t
    DstInForce, int16_t Mode, Real6* SunRA, Real6* SunDec, Real6* MoonRA, Real6* MoonDec, Real6*
    SunAltitude, Real6* SunAzimuth, Real6* MoonAltitude, Real6* MoonAzimuth, Real6*
    MoonIlluminatedPercent, Real6* MoonParallacticAngle);
using NEXTGIVENPHASE_t = void(int16_t DstCountry, int16_t YearStartWeekday, int32_t Day, int32_t
    Month, int32_t Year, int16_t Hour, int16_t Minute, Real6 TimeZone, int16_t DstMode, uint8_t
    Clock24Hour, uint8_t DstNotAutomatic, uint8_t Approximate, int16_t WantedPhase, int16_t*
    FoundDay, int16_t* FoundMonth, int16_t* FoundYear, int16_t* FoundYearStartWeekday, Str255*
    FoundTime);

// The Moon seen from a place at sea level at a universal instant (JD of universal time,
// not of the local clock; Latitude north positive, Longitude west positive, degrees): its
// topocentric right ascension (0 <= RA < 360) and declination, its altitude (no
// refraction) and azimuth (from north through east) with the Moon's parallax taken
// into account, the horizontal parallax of that instant (degrees; ASTROEXTRAS2 turns it
// into the distance between the centres), and the parallactic angle (degrees, 0 <= q <
// 360: the position angle of the zenith on the Moon's disc, from north through east; the
// bright limb stands at MOONS_ANGLE - q from the top of the disc as the place sees it).
using MOONTOPOCENTRIC_t = void(Real6 JD, Real6 Latitude, Real6 Longitude, Real6* MoonRA, Real6* MoonDec,
    Real6* MoonAltitude, Real6* MoonAzimuth, Real6* MoonParallax, Real6* ParallacticAngle);

// ---- Eclipses --------------------------------------------------------------------------
// The eclipse, if any, at the full moon (LUNARECLIPSE) or the new moon (SOLARECLIPSE) of
// Lunation (0 = the new moon of January 1900, as FLMOON counts), with its circumstances at
// the place (Latitude north, Longitude WEST positive, degrees). Instants are Julian Days in
// universal time, 0 for a contact that does not happen; altitudes are the apparent ones of
// the body's centre (refraction included), degrees. Lunations beyond +-150000 find none.
//
// LUNARECLIPSE: Kind 0 none, 1 penumbral, 2 partial, 3 total. Contacts[1..7] P1, U1, U2,
// greatest, U3, U4, P4 and MoonAltitudes[1..7] the Moon's altitude at each. The magnitudes
// are the shares of the Moon's diameter inside the umbra and the penumbra at greatest
// (negative when outside). VisibleFrom..VisibleTo is the part of P1..P4 with the Moon above
// the horizon, both 0 when it stays below.
using LUNARECLIPSE_t = void(int32_t Lunation, Real6 Latitude, Real6 Longitude, int16_t* Kind, Real6*
    Contacts, Real6* MoonAltitudes, Real6* UmbralMagnitude, Real6* PenumbralMagnitude, Real6*
    VisibleFrom, Real6* VisibleTo);
// SOLARECLIPSE: GlobalKind 0 none, 1 partial, 2 annular, 3 total, 4 hybrid; Greatest the
// instant the shadow's axis passes nearest the Earth's centre. LocalKind 0 none at the
// place, 1 partial, 2 annular, 3 total; Contacts[1..5] C1, C2, local greatest, C3, C4 and
// SunAltitudes[1..5] the Sun's altitude at each. Magnitude (of the Sun's diameter) and
// Obscuration (of its disc) at the local greatest. VisibleFrom..VisibleTo is the part of
// C1..C4 with the Sun above the horizon, both 0 when none is.
using SOLARECLIPSE_t = void(int32_t Lunation, Real6 Latitude, Real6 Longitude, int16_t* GlobalKind,
    Real6* Greatest, int16_t* LocalKind, Real6* Contacts, Real6* SunAltitudes, Real6* Magnitude,
    Real6* Obscuration, Real6* VisibleFrom, Real6* VisibleTo);

// Every event of a local date, in the order they happen, with RISEANDSET's times: Body 1
// the Sun, else the Moon. Depression 0 asks for the rise and set (the Moon's every rise
// and set within the date, up to six events; the Sun's rise before the date's transit
// and its set after it); 6, 12 or 18 (any whole degrees below 90) the Sun's dawn and dusk
// of that twilight, the crossings of its centre through that altitude around the transit,
// the Moon none. EventKinds 1 rise (or dawn), 2 set (or dusk); EventDays -1 the evening
// before, 1 the next morning, else 0; the arrays hold six. TransitHour and TransitMinute
// as RISEANDSET gives them (88 no transit on the date; for a twilight 88), TransitAltitude
// the centre's altitude then, seen from the place without refraction (0 without a
// transit). Status 1 when no event happens (AlwaysAbove: above the altitude at the
// transit), else 0.
using DAYEVENTS_t = void(int16_t Body, int16_t Depression, int16_t DstCountry, int16_t Day, int16_t Month,
    int32_t Year, Real6 Latitude, Real6 Longitude, Real6 TimeZone, uint8_t DstNotAutomatic, int16_t DstMode,
    int16_t* EventCount, int16_t* EventKinds, int16_t* EventHours, int16_t* EventMinutes, int16_t* EventDays,
    int16_t* TransitHour, int16_t* TransitMinute, Real6* TransitAltitude, int16_t* Status, uint8_t* AlwaysAbove);

// ---- Library frame --------------------------------------------------------------------

// Exit procedure kept for callers of the historical table; does nothing and returns 1.
using WEP_t = int16_t(int16_t Parameter);

}  // extern "C"
