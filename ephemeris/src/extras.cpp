// Equinoxes and solstices, the Sun's distance, the equation of time, twilight, the
// Moon's distance, the present positions of the Sun and the Moon, and the Moon as it is
// seen from a place on the ground.


#include "calendar_conversions.h"
#include "delta_t.h"
#include "ephemeris/orbit.h"
#include "local_time.h"
#include "moon_position.h"
#include "rise_set.h"
#include "sun_position.h"
#include "text_out.h"

namespace orbit {
namespace {

struct Horizontal {
  Real altitude, azimuth;
};

Horizontal AltitudeAzimuth(Real phi, Real dec, Real h) {
  Horizontal out;
  out.altitude = ArcSinDeg(SinDeg(dec) * SinDeg(phi) + CosDeg(dec) * CosDeg(phi) * CosDeg(h));
  out.azimuth = Azimuth(phi, dec, h, out.altitude);
  return out;
}

// Greenwich apparent sidereal time in degrees (not reduced) at a universal instant: the
// mean value at 0 h UT of the day, advanced at the sidereal rate over the part of the day
// gone, then nutation. b is SunBasics of the same instant.
Real GreenwichSiderealDegrees(Real ut, const SunBasicsResult& b) {
  Real midnight = Int(ut - 0.5_r) + 0.5_r;
  if (midnight > ut) midnight = midnight - 1;  // dates before JD 0.5 truncate upward
  const TimeArgs atMidnight = TimePowers(midnight);
  Real hours = MeanSiderealTime(atMidnight.t, atMidnight.t2) + (ut - midnight) * 24 * 1.002737908_r;
  hours = hours - 24 * Int(hours / 24);
  if (hours < 0) hours = hours + 24;
  return ApparentSiderealTime(b, hours);
}

// The periodic terms of the equinoxes and solstices (amplitude in 1e-5 day, phase in
// degrees, rate in degrees a Julian century): the mean instant of the polynomial is off by
// up to twenty minutes without them.
struct SeasonTerm {
  int amplitude;
  RealConst phase, rate;
};
constexpr SeasonTerm kSeasonTerms[24] = {
    {485, Constant(324.96L), Constant(1934.136L)},   {203, Constant(337.23L), Constant(32964.467L)},
    {199, Constant(342.08L), Constant(20.186L)},     {182, Constant(27.85L), Constant(445267.112L)},
    {156, Constant(73.14L), Constant(45036.886L)},   {136, Constant(171.52L), Constant(22518.443L)},
    {77, Constant(222.54L), Constant(65928.934L)},   {74, Constant(296.72L), Constant(3034.906L)},
    {70, Constant(243.58L), Constant(9037.513L)},    {58, Constant(119.81L), Constant(33718.147L)},
    {52, Constant(297.17L), Constant(150.678L)},     {50, Constant(21.02L), Constant(2281.226L)},
    {45, Constant(247.54L), Constant(29929.562L)},   {44, Constant(325.15L), Constant(31555.956L)},
    {29, Constant(60.93L), Constant(4443.417L)},     {18, Constant(155.12L), Constant(67555.328L)},
    {17, Constant(288.79L), Constant(4562.452L)},    {16, Constant(198.04L), Constant(62894.029L)},
    {14, Constant(199.76L), Constant(31436.921L)},   {12, Constant(95.39L), Constant(14577.848L)},
    {12, Constant(287.11L), Constant(31931.756L)},   {12, Constant(320.81L), Constant(34777.259L)},
    {9, Constant(227.73L), Constant(1222.114L)},     {8, Constant(15.45L), Constant(16859.074L)},
};

// The correction in days to a mean equinox or solstice instant (dynamical time): the
// terms' sum, scaled by the Sun's varying speed along its orbit.
Real SeasonCorrection(Real meanJd) {
  const Real t = (meanJd - 2451545) / 36525;
  const Real w = 35999.373_r * t - 2.47_r;
  const Real speed = 1 + 0.0334_r * CosDeg(w) + 0.0007_r * CosDeg(2 * w);
  Real sum(0);
  for (const SeasonTerm& term : kSeasonTerms) sum = sum + Real(term.amplitude) * CosDeg(term.phase + term.rate * t);
  return sum * 0.00001_r / speed;
}

// Writes a text for the caller with a NUL after it, for readers of either convention.
void WriteText(Str255* out, const char* text) {
  WriteStr255(out, text);
  if (out->length < 255) out->text[out->length] = '\0';
}

}  // namespace
}  // namespace orbit

using orbit::Real;

extern "C" {

void FIRSTEQUINOX(Real6 TimeZone, int32_t Year, int32_t Kind, int16_t /*YearStartWeekday*/,
                  int16_t DstCountry, uint8_t DstNotAutomatic, int16_t DstMode, int16_t* Day,
                  int16_t* Month, int16_t* EventYear, int16_t* Hour, int16_t* Minute) {
  using namespace orbit;
  // The mean instants: a polynomial in millennia Y from the epoch (the year 0 before 1000,
  // 2000 from then on), the day count per year split into 365 whole days, which join the
  // exact base, and the remainder.
  struct Row {
    int64_t base;
    RealConst c0, c1, c2, c3, c4;
  };
  static constexpr Row kBefore1000[4] = {
      {1721139, Constant(0.29189L), Constant(0.2421374L), Constant(0.06134L), Constant(0.00111L), Constant(-0.00071L)},
      {1721233, Constant(0.25401L), Constant(0.24172562L), Constant(-0.05323L), Constant(0.00907L), Constant(0.00025L)},
      {1721325, Constant(0.70455L), Constant(0.24249558L), Constant(-0.11677L), Constant(-0.00297L), Constant(0.00074L)},
      {1721414, Constant(0.39987L), Constant(0.24288257L), Constant(-0.00769L), Constant(-0.00933L), Constant(-0.00006L)},
  };
  static constexpr Row kFrom1000[4] = {
      {2451623, Constant(0.80984L), Constant(0.24237404L), Constant(0.05169L), Constant(-0.00411L), Constant(-0.00057L)},
      {2451716, Constant(0.56767L), Constant(0.24162603L), Constant(0.00325L), Constant(0.00888L), Constant(-0.00030L)},
      {2451810, Constant(0.21715L), Constant(0.24201767L), Constant(-0.11575L), Constant(0.00337L), Constant(0.00078L)},
      {2451900, Constant(0.05952L), Constant(0.24274049L), Constant(-0.06223L), Constant(-0.00823L), Constant(0.00032L)},
  };
  if (Kind < 0 || Kind > 3) return;  // no such event: the results stay as they were
  const bool modern = Year >= 1000;
  const Row& row = modern ? kFrom1000[Kind] : kBefore1000[Kind];
  const int64_t years = modern ? static_cast<int64_t>(Year) - 2000 : Year;
  const Real y = Real(years) / 1000;
  const Real fraction = row.c0 + row.c1 * Real(years) + y * y * (row.c2 + y * (row.c3 + y * row.c4));
  // Whole days join the exact base first, so the sum keeps the fraction's precision; far
  // outside any real year the polynomial exceeds what a whole count can hold, and joins as it is.
  const Real kWholeLimit = Real(int64_t{1} << 52);
  const bool countable = fraction < kWholeLimit && -kWholeLimit < fraction;
  const int64_t whole = countable ? Trunc(fraction) : 0;
  Real jd = Real(365 * years + row.base + whole) + (fraction - whole);
  jd = jd + SeasonCorrection(jd);
  jd = jd - DeltaT(Year) / 86400 + Real::FromReal6(TimeZone) / 24;
  const CalendarDate date = JulToGreg(jd);
  const ClockTime clock = DayFractionToClock(Real(0), date.dayFraction);
  int16_t day = static_cast<int16_t>(date.day), month = static_cast<int16_t>(date.month);
  int16_t hour = clock.hour;
  int64_t eventYear = date.year;
  LocalTime(Year, DstCountry, DstNotAutomatic != 0, DstMode, day, month, hour);
  if (month == 13) {  // moved past midnight on 31 December
    month = 1;
    ++eventYear;
  }
  *Day = day;
  *Month = month;
  *EventYear = static_cast<int16_t>(eventYear);
  *Hour = hour;
  *Minute = clock.minute;
}

void ASTROEXTRAS(int16_t Status, int16_t DistanceUnit, int16_t TwilightType, Real6 JD, Real6 Latitude,
                 Real6 Declination, Real6 RiseHourAngle, Real6 /*Extra*/, Real6* /*ExtraResult*/,
                 Real6* SunDistance, Real6* TwilightHours, Real6* EquationOfTime,
                 Str255* TwilightText) {
  using namespace orbit;
  const SunBasicsResult b = SunBasics(Real::FromReal6(JD));
  const Real t = b.time.t;
  const Real m = b.sun.m, l = b.sun.l;

  const Real au = 1.00014_r - 0.01671_r * CosDeg(m) - 0.00014_r * CosDeg(2 * m);
  const Real km = au * 149600000;
  switch (DistanceUnit) {
    case 0: *SunDistance = Real(km * 0.6214_r).ToReal6(); break;
    case 1: *SunDistance = km.ToReal6(); break;
    case 2: *SunDistance = Real(km / 6378.14_r).ToReal6(); break;
    case 3: *SunDistance = au.ToReal6(); break;
    default: break;  // an unknown unit leaves the caller's value
  }

  const Real e = 0.01675104_r - 0.0000418_r * t - 0.000000126_r * b.time.t2;
  const Real tanHalfEps = SinDeg(b.eps / 2) / CosDeg(b.eps / 2);
  const Real y = tanHalfEps * tanHalfEps;
  const Real eot = y * SinDeg(2 * l) - 2 * e * SinDeg(m) + 4 * e * y * SinDeg(m) * CosDeg(2 * l) -
                   0.5_r * y * y * SinDeg(4 * l) - 1.25_r * e * e * SinDeg(2 * m);
  *EquationOfTime = Real(eot * kDeg / 15).ToReal6();

  *TwilightHours = Real(0).ToReal6();
  WriteText(TwilightText, "");
  if (Status == 1) return;
  // Zenith distance of the Sun at the end of twilight; an unknown type counts as civil.
  const int zenith = TwilightType == 1 ? 102 : TwilightType == 2 ? 108 : 96;
  const Real phi = Real::FromReal6(Latitude);
  const Real dec = Real::FromReal6(Declination);
  const Real num = CosDeg(Real(zenith)) - SinDeg(phi) * SinDeg(dec);
  const Real den = CosDeg(phi) * CosDeg(dec);
  if (den == 0 || Abs(num) > Abs(den)) return;  // twilight does not begin or end that day
  const Real hz = ArcCosDeg(num / den);
  const Real hours = (hz - Real::FromReal6(RiseHourAngle)) / 15 * 0.9973_r;
  *TwilightHours = hours.ToReal6();
  const int64_t h = Trunc(hours);
  const int64_t minutes = Round(60 * (hours - h));
  // "(%lldh %lldm)" written as the rise and set texts are, without the C library's
  // formatting.
  char text[48];
  char* at = text;
  *at++ = '(';
  at = AppendInteger(at, h);
  at = AppendText(at, "h ");
  at = AppendInteger(at, minutes);
  at = AppendText(at, "m)");
  *at = '\0';
  WriteText(TwilightText, text);
}

void ASTROEXTRAS2(int16_t DistanceUnit, Real6 Parallax, Real6* MoonDistance) {
  using namespace orbit;
  const Real sinParallax = SinDeg(Real::FromReal6(Parallax));
  // A zero parallax divides by zero: both real types saturate to their largest value.
  const Real km = 6378.137_r / sinParallax;
  switch (DistanceUnit) {
    case 0: *MoonDistance = Real(km * 0.6214_r).ToReal6(); break;
    case 1: *MoonDistance = km.ToReal6(); break;
    case 2: *MoonDistance = Real(1 / sinParallax).ToReal6(); break;
    case 3: *MoonDistance = Real(km / 149600000).ToReal6(); break;
    default: break;
  }
}

void NOWTIMES(Real6 JD, Real6 Latitude, Real6 Longitude, Real6 TimeZone, uint8_t DstInForce,
              int16_t Mode, Real6* SunRA, Real6* SunDec, Real6* MoonRA, Real6* MoonDec,
              Real6* SunAltitude, Real6* SunAzimuth, Real6* MoonAltitude, Real6* MoonAzimuth,
              Real6* MoonIlluminatedPercent, Real6* MoonParallacticAngle) {
  using namespace orbit;
  const Real phi = Real::FromReal6(Latitude);
  const Real longitude = Real::FromReal6(Longitude);
  // The caller passes its clock instant; positions and sidereal time need universal time.
  Real hoursAhead = Real::FromReal6(TimeZone);
  if (DstInForce) hoursAhead = hoursAhead + 1;
  const Real ut = Real::FromReal6(JD) - hoursAhead / 24;
  const SunBasicsResult b = SunBasics(ut);
  const Real theta = GreenwichSiderealDegrees(ut, b);

  const Real zero = 0;
  *SunAltitude = *SunAzimuth = *MoonAltitude = *MoonAzimuth = *MoonIlluminatedPercent = zero.ToReal6();
  const bool wantSun = Mode == 0 || Mode == 2 || Mode == 3;
  const bool wantMoon = Mode == 1 || Mode == 2 || Mode == 3;
  if (wantSun) {
    const Equatorial sun = SunEquatorial(b);
    *SunRA = sun.alpha.ToReal6();
    *SunDec = sun.delta.ToReal6();
    const Horizontal h = AltitudeAzimuth(phi, sun.delta, theta - longitude - sun.alpha);
    *SunAltitude = h.altitude.ToReal6();
    *SunAzimuth = h.azimuth.ToReal6();
  }
  if (!wantMoon) return;
  MoonPlace moon{zero, zero, zero};
  MoonPosition(b.time, b.sun.m, false, moon);
  const Equatorial e = EclipticToEquatorial(moon.longitude, moon.latitude);
  *MoonRA = e.alpha.ToReal6();
  *MoonDec = e.delta.ToReal6();
  const Real hourAngle = theta - longitude - e.alpha;
  const Horizontal h = AltitudeAzimuth(phi, e.delta, hourAngle);
  *MoonAltitude = h.altitude.ToReal6();
  *MoonAzimuth = h.azimuth.ToReal6();
  if (Mode != 3) return;

  const Real cosPhi = CosDeg(phi);
  Real q = 0;
  if (cosPhi != 0) {
    const Real den = SinDeg(phi) / cosPhi * CosDeg(e.delta) - SinDeg(e.delta) * CosDeg(hourAngle);
    const Real num = SinDeg(hourAngle);
    if (den != 0)
      q = ArcTan(num / den) * kDeg;
    else
      q = num < 0 ? Real(-90) : Real(90);
  }
  if (q < 0) q = q + 360;
  if (q > 360) q = q - 360;
  *MoonParallacticAngle = q.ToReal6();

  const Real sunLongitude = SunTrueLongitude(b.time.t, b.time.t2, b.sun.l, b.sun.m);
  const Real psi = ArcCosDeg(CosDeg(moon.longitude - sunLongitude) * CosDeg(moon.latitude));
  const Real mp = 296.1046_r + 477198.8491_r * b.time.t + 0.009192_r * b.time.t2;
  const Real i = 180 - psi - 0.1468_r * (1 - 0.0549_r * SinDeg(mp)) / (1 - 0.0167_r * SinDeg(b.sun.m)) * SinDeg(psi);
  *MoonIlluminatedPercent = Real(100 * (1 + CosDeg(i)) / 2).ToReal6();
}

void MOONTOPOCENTRIC(Real6 JD, Real6 Latitude, Real6 Longitude, Real6* MoonRA, Real6* MoonDec,
                     Real6* MoonAltitude, Real6* MoonAzimuth, Real6* MoonParallax, Real6* ParallacticAngle) {
  using namespace orbit;
  const Real ut = Real::FromReal6(JD);
  const Real phi = Real::FromReal6(Latitude);
  const SunBasicsResult b = SunBasics(ut);
  const Real theta = GreenwichSiderealDegrees(ut, b);
  const Real zero = 0;
  MoonPlace moon{zero, zero, zero};
  MoonPosition(b.time, b.sun.m, true, moon);
  const Equatorial geo = EclipticToEquatorial(moon.longitude, moon.latitude);
  const Real hourAngle = theta - Real::FromReal6(Longitude) - geo.alpha;

  // The observer's distance from the Earth's axis and from the equator's plane, in
  // equatorial radii, at sea level on the ellipsoid of flattening 1/298.257 (b/a below).
  const Real sinPhi = SinDeg(phi), cosPhi = CosDeg(phi);
  const Real u = FullCircleAngle(0.99664719_r * sinPhi, cosPhi);
  const Real rhoCos = CosDeg(u), rhoSin = 0.99664719_r * SinDeg(u);

  // The Moon's direction from the observer: the geocentric one shifted by the parallax.
  // The denominator stays above 0.85, the Moon keeping within 29 degrees of the equator.
  const Real sinParallax = SinDeg(moon.parallax);
  const Real cosH = CosDeg(hourAngle);
  const Real den = CosDeg(geo.delta) - rhoCos * sinParallax * cosH;
  const Real shift = ArcTan(-rhoCos * sinParallax * SinDeg(hourAngle) / den) * kDeg;  // in right ascension
  const Real delta = ArcTan((SinDeg(geo.delta) - rhoSin * sinParallax) * CosDeg(shift) / den) * kDeg;
  Real alpha = geo.alpha + shift;
  if (alpha < 0) alpha = alpha + 360;
  if (alpha >= 360) alpha = alpha - 360;
  const Real h = hourAngle - shift;
  const Horizontal seen = AltitudeAzimuth(phi, delta, h);

  // The parallactic angle: the zenith's position angle on the Moon's disc, from north
  // through east, in its full circle (the northern form tan q = sin H / (tan phi cos
  // delta - sin delta cos H) multiplied through by cos phi, which is never negative, so
  // the south, where q is near 180 at the meridian, and the poles keep their quadrant).
  Real q = FullCircleAngle(cosPhi * SinDeg(h), sinPhi * CosDeg(delta) - cosPhi * SinDeg(delta) * CosDeg(h));
  // A quotient a hair below zero comes back as 360 from the arctangent's quadrant step.
  if (q >= 360) q = q - 360;
  Real azimuth = seen.azimuth;
  if (azimuth >= 360) azimuth = azimuth - 360;

  *MoonRA = alpha.ToReal6();
  *MoonDec = delta.ToReal6();
  *MoonAltitude = seen.altitude.ToReal6();
  *MoonAzimuth = azimuth.ToReal6();
  *MoonParallax = moon.parallax.ToReal6();
  *ParallacticAngle = q.ToReal6();
}

}  // extern "C"
