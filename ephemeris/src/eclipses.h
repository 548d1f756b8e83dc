#pragma once
// Eclipses of the Sun and the Moon from the library's own Sun and Moon: the shadow cones
// of the Earth and of the Moon against the Moon and the observer, around one full or new
// moon. Instants are Julian Days in universal time.

#include <cstdint>

#include "real.h"

namespace orbit {

// A place on the ellipsoid: geodetic latitude and EAST longitude, degrees.
struct GroundPlace {
  Real latitude, eastLongitude;
};

enum LunarContact { kP1, kU1, kU2, kLunarGreatest, kU3, kU4, kP4, kLunarContacts };

struct LunarEclipseResult {
  int kind = 0;  // 0 none, 1 penumbral, 2 partial, 3 total
  // JD UT of P1 U1 U2 greatest U3 U4 P4; 0 for a contact the eclipse does not reach.
  Real times[kLunarContacts];
  Real moonAltitudes[kLunarContacts];  // the Moon's apparent altitude at the place, degrees
  Real umbralMagnitude, penumbralMagnitude;
  Real visibleFrom, visibleTo;  // the part of P1..P4 with the Moon above the horizon; 0 when none
};

// The lunar eclipse at the full moon of lunation (0 = January 1900).
LunarEclipseResult LunarEclipseAt(int64_t lunation, const GroundPlace& place);

enum SolarContact { kC1, kC2, kLocalGreatest, kC3, kC4, kSolarContacts };

struct SolarEclipseResult {
  int globalKind = 0;  // 0 none, 1 partial, 2 annular, 3 total, 4 hybrid
  Real greatest;       // JD UT of greatest eclipse: the shadow's axis nearest the Earth's centre
  int localKind = 0;   // at the place: 0 none, 1 partial, 2 annular, 3 total
  // JD UT of C1 C2 local greatest C3 C4 at the place; 0 where the place has none.
  Real times[kSolarContacts];
  Real sunAltitudes[kSolarContacts];  // the Sun's apparent altitude, degrees
  Real magnitude, obscuration;        // at the local greatest: of the Sun's diameter, of its disc
  Real visibleFrom, visibleTo;        // the part of C1..C4 with the Sun above the horizon; 0 when none
};

// The solar eclipse at the new moon of lunation.
SolarEclipseResult SolarEclipseAt(int64_t lunation, const GroundPlace& place);

}  // namespace orbit
