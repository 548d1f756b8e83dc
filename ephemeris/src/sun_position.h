#pragma once
// Time arguments, the Sun's elements and apparent place, obliquity, nutation,
// sidereal time and the coordinate helpers shared by the position exports. Low
// precision formulas in Julian centuries from 1900 January 0.5; angles in degrees.

#include "real.h"

namespace orbit {

// pi/180, and its inverse for results of ArcTan.
inline constexpr RealConst kRad = 0.0174532925199433_r;
inline constexpr RealConst kDeg = 57.29577951308232_r;

struct TimeArgs {
  Real t, t2, t3;  // Julian centuries from JD 2415020.0 and their powers
};
TimeArgs TimePowers(Real jd);

Real MeanObliquity(const TimeArgs& time);  // degrees

struct SunElements {
  Real l;      // the Sun's mean longitude
  Real omega;  // longitude of the Moon's ascending node
  Real m;      // the Sun's mean anomaly
};
SunElements SunMeanElements(const TimeArgs& time);

struct SunBasicsResult {
  TimeArgs time;
  SunElements sun;
  Real eps;  // mean obliquity
};
SunBasicsResult SunBasics(Real jd);

// The sines and cosines of M and Omega, which the Sun's place and the nutation of one
// instant share: worked out once, stored as the library stores any value.
struct SunElementTrig {
  Real sinM, cosM, sinOmega, cosOmega;
};
SunElementTrig SunTrigOf(const SunElements& sun);

// Greenwich mean sidereal time at 0 h of the day, hours (negative before 1900).
Real MeanSiderealTime(Real t, Real t2);

// Nutation in longitude, arcseconds.
Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m);
Real NutationInLongitude(Real t, Real t2, Real l, const SunElementTrig& trig);

// Apparent sidereal time in degrees (not reduced) for a mean sidereal time in hours.
Real ApparentSiderealTime(const SunBasicsResult& basics, Real hours);
Real ApparentSiderealTime(const SunBasicsResult& basics, Real hours, const SunElementTrig& trig);

// The Sun's true longitude, reduced by whole turns toward zero (stays negative if negative).
Real SunTrueLongitude(Real t, Real t2, Real l, Real m);
Real SunTrueLongitude(Real t, Real t2, Real l, Real sinM, Real cosM);
Real SunApparentLongitude(Real sunLongitude, Real omega);

struct Equatorial {
  Real alpha;  // right ascension, degrees
  Real delta;  // declination, degrees
};

// The Sun's apparent right ascension (in the quadrant of its longitude, not reduced
// to 0-360) and declination.
Equatorial SunEquatorial(const SunBasicsResult& basics);
Equatorial SunEquatorial(const SunBasicsResult& basics, const SunElementTrig& trig);
// The same for count instants at once: their stages are taken side by side, as independent
// chains of dependent steps, so that the processor works on one while another waits.
void SunEquatorialOf(const SunBasicsResult* basics, const SunElementTrig* trig, Equatorial* out, int count);

// Ecliptic to equatorial with the fixed obliquity of J2000; 0 <= alpha < 360.
Equatorial EclipticToEquatorial(Real lambda, Real beta);

// The angle of the point (x, y) from the x axis, 0 <= angle < 360. The axes give
// their natural values (0, 90, 180, 270); the origin gives 0.
Real FullCircleAngle(Real y, Real x);

// Azimuth from north through east, 0 <= A < 360, of a body at declination delta, hour
// angle h and altitude alt seen from latitude phi.
Real Azimuth(Real phi, Real delta, Real h, Real alt);
// The same from the sines and cosines a caller already has.
Real AzimuthOf(Real sinPhi, Real cosPhi, Real sinDelta, Real cosDelta, Real sinH, Real alt);

// Sine and cosine of an angle in degrees; both at once where both are wanted.
inline Real SinDeg(Real x) { return SinStored(x * kRad); }
inline Real CosDeg(Real x) { return CosStored(x * kRad); }
inline void SinCosDeg(Real x, Real& sine, Real& cosine) { SinCosStored(x * kRad, sine, cosine); }

// Arcsine and arccosine in degrees through the arctangent, clamped to the domain.
Real ArcSinDeg(Real s);
Real ArcCosDeg(Real c);

}  // namespace orbit
