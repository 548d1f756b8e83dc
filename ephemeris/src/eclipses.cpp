// Eclipses: the Earth's shadow on the Moon and the Moon's shadow on the Earth, from the
// library's Sun and Moon around one full or new moon. The shadows are cones tangent to the
// Sun and the shadowing body; an eclipse begins and ends where a cone's edge meets the Moon's
// limb (lunar) or the observer (solar). The two bodies' places are worked out at five
// instants 3 hours apart and interpolated between, so that the many evaluations a search
// takes cost no series.

#include "eclipses.h"

#include <cstddef>
#include <initializer_list>

#include "calendar_conversions.h"
#include "delta_t.h"
#include "ephemeris/orbit.h"
#include "moon_phases.h"
#include "moon_position.h"
#include "sun_position.h"

namespace orbit {
namespace {

// Radii, km. The Earth's shadow is cast by its mean radius with an allowance for the
// atmosphere, which makes lunar eclipses as large as they are observed.
constexpr RealConst kEquatorialRadius = 6378.1366_r;
constexpr RealConst kPolarRatio = 0.996647180302104_r;  // polar over equatorial radius
constexpr RealConst kMeanRadius = 6371.0_r;
constexpr RealConst kShadowingEarth = 6459.0_r;
constexpr RealConst kSunRadius = 695700.0_r;
constexpr RealConst kMoonRadius = 1737.4_r;
constexpr RealConst kMoonPolarRadius = 1736.0_r;
constexpr RealConst kAstronomicalUnit = 149597870.7_r;
constexpr RealConst kSiderealRate = 15.04106864_r;  // degrees of sidereal time an hour of UT
// Beyond this ecliptic latitude at the syzygy neither kind of eclipse can happen.
constexpr RealConst kLatitudeLimit = 1.8_r;
// The nodes: hours from the syzygy, and the span searched.
constexpr RealConst kNodeStep = 3.0_r;
constexpr RealConst kSpan = 6.0_r;
// The umbra counts as total from 14 m of radius on: a grazing tip is annular.
constexpr RealConst kTotalUmbra = 0.014_r;
constexpr RealConst kPi = 3.14159265358979_r;

struct Vec {
  Real x, y, z;
};
Real Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Minus(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Scaled(const Vec& a, Real s) { return {a.x * s, a.y * s, a.z * s}; }
Real Length(const Vec& a) { return Sqrt(Dot(a, a)); }
Vec Cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec FromEcliptic(Real lambda, Real beta, Real distance, Real sinEps, Real cosEps) {
  const Real cb = CosDeg(beta), sb = SinDeg(beta), sl = SinDeg(lambda);
  return {distance * cb * CosDeg(lambda), distance * (cb * sl * cosEps - sb * sinEps),
          distance * (cb * sl * sinEps + sb * cosEps)};
}

// The geocentric Sun and Moon, km, on the true equator and equinox of date, at the Julian
// Day jd of dynamical time; the Sun where its light appears to come from (aberration).
struct Bodies {
  Vec sun, moon;
};

Bodies BodiesAt(Real jd, Real* moonLatitude) {
  const SunBasicsResult b = SunBasics(jd);
  const SunElementTrig trig = SunTrigOf(b.sun);
  const Real nutation = NutationInLongitude(b.time.t, b.time.t2, b.sun.l, trig) / 3600;
  const Real eps = b.eps + 0.00256_r * trig.cosOmega;
  const Real sinEps = SinDeg(eps), cosEps = CosDeg(eps);
  const Real t = b.time.t;
  const Real trueLongitude = SunTrueLongitude(t, b.time.t2, b.sun.l, trig.sinM, trig.cosM);
  const Real e = 0.01675104_r - 0.0000418_r * t - 0.000000126_r * b.time.t2;
  const Real trueAnomaly = b.sun.m + (trueLongitude - b.sun.l);  // whole turns apart: only its cosine is used
  // The largest perturbations of the Earth's motion by Venus, Jupiter and the Moon, a few
  // arcseconds each: a shadow's timing feels every one of them.
  const Real pa = 153.23_r + 22518.7541_r * t, pb = 216.57_r + 45037.5082_r * t, pc = 312.69_r + 32964.3577_r * t;
  const Real pd = 350.74_r + 445267.1142_r * t - 0.00144_r * b.time.t2, pe = 231.19_r + 20.2_r * t;
  const Real ph = 353.4_r + 65928.7155_r * t;
  const Real perturbation = 0.00134_r * CosDeg(pa) + 0.00154_r * CosDeg(pb) + 0.002_r * CosDeg(pc) +
                            0.00179_r * SinDeg(pd) + 0.00178_r * SinDeg(pe);
  const Real radiusPerturbation = 0.00000543_r * SinDeg(pa) + 0.00001575_r * SinDeg(pb) + 0.00001627_r * SinDeg(pc) +
                                  0.00003076_r * CosDeg(pd) + 0.00000927_r * SinDeg(ph);
  const Real sunKm = kAstronomicalUnit *
                     (1.0000002_r * (1 - e * e) / (1 + e * CosDeg(trueAnomaly)) + radiusPerturbation);
  MoonPlace moon{Real(0), Real(0), Real(0)};
  MoonPosition(b.time, b.sun.m, true, moon);
  if (moonLatitude != nullptr) *moonLatitude = moon.latitude;
  const Real moonKm = kEquatorialRadius / SinDeg(moon.parallax);
  return {FromEcliptic(trueLongitude + perturbation - 0.00569_r + nutation, Real(0), sunKm, sinEps, cosEps),
          FromEcliptic(moon.longitude + nutation, moon.latitude, moonKm, sinEps, cosEps)};
}

// Greenwich apparent sidereal time at the Julian Day ut, degrees (not reduced).
Real SiderealTime(Real ut) {
  const SunBasicsResult b = SunBasics(ut);
  Real midnight = Int(ut - 0.5_r) + 0.5_r;
  if (midnight > ut) midnight = midnight - 1;
  const TimeArgs atMidnight = TimePowers(midnight);
  const Real hours = MeanSiderealTime(atMidnight.t, atMidnight.t2) + (ut - midnight) * 24 * 1.002737908_r;
  return ApparentSiderealTime(b, hours);
}

// The Sun and the Moon around one syzygy, hours from it, and the Earth's turning.
class Sky {
 public:
  // The syzygy's place already worked out (to decide whether there is an eclipse at all).
  Sky(Real tt, Real ut, const Bodies& middle) : m_ut(ut), m_theta(SiderealTime(ut)) {
    for (int i = 0; i < 5; ++i) {
      m_nodes[i] = i == 2 ? middle : BodiesAt(tt + Real(i - 2) * kNodeStep / 24, nullptr);
    }
  }

  Bodies At(Real hours) const {
    const Real s = hours / kNodeStep;
    const Real a = s + 2, b = s + 1, c = s - 1, d = s - 2;
    const Real w[5] = {b * s * c * d / 24, -(a * s * c * d) / 6, a * b * c * d / 4, -(a * b * s * d) / 6,
                       a * b * s * c / 24};
    Bodies out{{Real(0), Real(0), Real(0)}, {Real(0), Real(0), Real(0)}};
    for (int i = 0; i < 5; ++i) {
      out.sun.x = out.sun.x + w[i] * m_nodes[i].sun.x;
      out.sun.y = out.sun.y + w[i] * m_nodes[i].sun.y;
      out.sun.z = out.sun.z + w[i] * m_nodes[i].sun.z;
      out.moon.x = out.moon.x + w[i] * m_nodes[i].moon.x;
      out.moon.y = out.moon.y + w[i] * m_nodes[i].moon.y;
      out.moon.z = out.moon.z + w[i] * m_nodes[i].moon.z;
    }
    return out;
  }

  Real Sidereal(Real hours) const { return m_theta + kSiderealRate * hours; }
  Real JulianDay(Real hours) const { return m_ut + hours / 24; }

 private:
  Real m_ut, m_theta;
  Bodies m_nodes[5];
};

// A place on the ellipsoid as the Earth turns.
class Observer {
 public:
  explicit Observer(const GroundPlace& p) : m_east(p.eastLongitude) {
    m_sinPhi = SinDeg(p.latitude);
    m_cosPhi = CosDeg(p.latitude);
    const Real c = 1 / Sqrt(m_cosPhi * m_cosPhi + kPolarRatio * kPolarRatio * m_sinPhi * m_sinPhi);
    m_rc = kEquatorialRadius * c * m_cosPhi;
    m_rs = kEquatorialRadius * kPolarRatio * kPolarRatio * c * m_sinPhi;
  }

  // The geocentric place (km) and the upward normal for a local sidereal angle.
  void At(Real sidereal, Vec& place, Vec& up) const {
    const Real theta = sidereal + m_east;
    const Real ct = CosDeg(theta), st = SinDeg(theta);
    place = {m_rc * ct, m_rc * st, m_rs};
    up = {m_cosPhi * ct, m_cosPhi * st, m_sinPhi};
  }

 private:
  Real m_east, m_sinPhi = 0, m_cosPhi = 1, m_rc = 0, m_rs = 0;
};

// Refraction at the horizon by the standard mean atmosphere, added to a true altitude;
// held at its value for 1 degree below and faded out toward the nadir.
Real Apparent(Real altitude) {
  Real h = altitude;
  if (h < -1) h = -1;
  const Real angle = h + 10.3_r / (h + 5.11_r);
  Real refraction = 1.02_r * CosDeg(angle) / SinDeg(angle) / 60;
  if (altitude < -1) refraction = refraction * (altitude + 90) / 89;
  return altitude + refraction;
}

// The apparent altitude of a geocentric body seen from the observer at that hour.
Real AltitudeOf(const Sky& sky, const Observer& observer, Real hours, bool sun) {
  const Bodies b = sky.At(hours);
  Vec place{}, up{};
  observer.At(sky.Sidereal(hours), place, up);
  const Vec toward = Minus(sun ? b.sun : b.moon, place);
  return Apparent(ArcSinDeg(Dot(toward, up) / Length(toward)));
}

// The hour within from..to at which f is least: a scan at half-hour steps, then a
// golden-section search around the lowest sample.
template <class F>
Real Minimum(F f, Real from, Real to) {
  const RealConst step = 0.5_r;
  Real best = from, bestValue = f(from);
  for (Real h = from + step; h <= to; h = h + step) {
    const Real v = f(h);
    if (v < bestValue) {
      bestValue = v;
      best = h;
    }
  }
  Real a = best - step, b = best + step;
  if (a < from) a = from;
  if (b > to) b = to;
  const RealConst g = 0.381966011250105_r;
  Real x1 = a + g * (b - a), x2 = b - g * (b - a);
  Real f1 = f(x1), f2 = f(x2);
  // An hour shrinks below a tenth of a second in 22 steps.
  for (int i = 0; i < 22; ++i) {
    if (f1 < f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = a + g * (b - a);
      f1 = f(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = b - g * (b - a);
      f2 = f(x2);
    }
  }
  return (a + b) / 2;
}

// The hour between inside (f < 0) and outside (f >= 0) at which f changes sign, by
// bisection to a tenth of a second: for a function that only tells the side.
template <class F>
Real Bisection(F f, Real inside, Real outside) {
  for (int i = 0; i < 19; ++i) {
    const Real middle = (inside + outside) / 2;
    if (f(middle) < 0)
      inside = middle;
    else
      outside = middle;
  }
  return (inside + outside) / 2;
}

// The same for a smooth f, by false position with the Illinois rule (the end that stays
// put has its value halved, so that both ends close in): a tenth of a second in a handful
// of steps where bisection takes nineteen.
template <class F>
Real Crossing(F f, Real inside, Real outside) {
  const RealConst tenthOfASecond = 0.0000277_r;  // hours
  Real fi = f(inside), fo = f(outside);
  if (!(fi < 0) || fo < 0) return Bisection(f, inside, outside);
  int kept = 0;  // which end stayed last time: -1 inside, 1 outside
  for (int i = 0; i < 40 && Abs(outside - inside) > tenthOfASecond; ++i) {
    const Real x = outside - fo * (outside - inside) / (fo - fi);
    const Real fx = f(x);
    if (fx < 0) {
      inside = x;
      fi = fx;
      if (kept == 1) fo = fo / 2;
      kept = 1;
    } else {
      outside = x;
      fo = fx;
      if (kept == -1) fi = fi / 2;
      kept = -1;
    }
  }
  return (inside + outside) / 2;
}

// The first and last hour of from..to with the body above the horizon (apparent centre),
// sampled every 20 minutes and refined; false when it stays below throughout.
template <class F>
bool AboveHorizon(F altitude, Real from, Real to, Real& first, Real& last) {
  const int steps = static_cast<int>(Trunc((to - from) * 3)) + 1;
  const Real step = (to - from) / steps;
  int firstUp = -1, lastUp = -1;
  for (int i = 0; i <= steps; ++i) {
    if (altitude(from + step * i) > 0) {
      if (firstUp < 0) firstUp = i;
      lastUp = i;
    }
  }
  if (firstUp < 0) return false;
  const auto below = [&](Real h) { return Real(-altitude(h)); };
  first = firstUp == 0 ? from : Crossing(below, from + step * firstUp, from + step * (firstUp - 1));
  last = lastUp == steps ? to : Crossing(below, from + step * lastUp, from + step * (lastUp + 1));
  return true;
}

// The body's altitude at each contact that happens (times not 0), and the part of the first
// contact to the last with the body above the horizon (both 0 when none).
template <size_t N>
void SeenFrom(const Sky& sky, const Observer& observer, bool sun, const Real (&hours)[N], const Real (&times)[N],
              Real (&altitudes)[N], Real& visibleFrom, Real& visibleTo) {
  const auto altitude = [&](Real h) { return AltitudeOf(sky, observer, h, sun); };
  for (size_t i = 0; i < N; ++i)
    if (times[i] != 0) altitudes[i] = altitude(hours[i]);
  Real first = 0, last = 0;
  if (AboveHorizon(altitude, hours[0], hours[N - 1], first, last)) {
    visibleFrom = sky.JulianDay(first);
    visibleTo = sky.JulianDay(last);
  }
}

// Dynamical and universal time of a syzygy, and the Moon's latitude there.
struct Syzygy {
  Real tt, ut;
  Bodies bodies;
  Real moonLatitude;
};

Syzygy SyzygyOf(int64_t lunation, int phase) {
  const PhaseInstant at = FlMoon(lunation, phase, false);
  Syzygy s;
  s.tt = Real(at.jdWhole) + at.jdFraction;
  s.ut = s.tt - DeltaT(JulToGreg(s.tt).year) / 86400;
  s.bodies = BodiesAt(s.tt, &s.moonLatitude);
  return s;
}

// Where a cone from the Sun's limb over a body's limb (radius km) crosses the plane through
// target square to the shadow's axis: the distance of target from the axis, and the
// umbra's and the penumbra's radii there (the umbra's negative beyond its tip).
struct Shadow {
  Real r, umbra, penumbra;
};

// axis points away from the Sun through the shadowing body; target is seen from that body.
Shadow ShadowAt(const Vec& axis, const Vec& target, Real radius) {
  const Real u = Dot(axis, target) / Dot(axis, axis);  // along the axis, in Sun-body distances
  Shadow s;
  s.r = Length(Minus(Scaled(axis, u), target));
  s.umbra = radius - u * (kSunRadius - radius);
  s.penumbra = radius + u * (kSunRadius + radius);
  return s;
}

Shadow EarthShadowAt(const Sky& sky, Real hours) {
  const Bodies b = sky.At(hours);
  return ShadowAt(Scaled(b.sun, Real(-1)), b.moon, kShadowingEarth);
}

// The Moon's shadow at the observer's place (km, geocentric), for the Moon's mean radius.
Shadow MoonShadowAt(const Bodies& b, const Vec& place, Real radius) {
  return ShadowAt(Minus(b.moon, b.sun), Minus(place, b.moon), radius);
}

// The overlap of two discs of radii a and b, centres c apart, as a part of the first's area.
Real Overlap(Real a, Real b, Real c) {
  if (c >= a + b) return Real(0);
  if (c <= Abs(a - b)) return a <= b ? Real(1) : Real(b * b / (a * a));
  const Real x = (a * a - b * b + c * c) / (2 * c);
  const Real y = Sqrt(a * a - x * x);
  const Real lens = a * a * ArcCosDeg(x / a) * kRad - x * y + b * b * ArcCosDeg((c - x) / b) * kRad - (c - x) * y;
  return lens / (kPi * a * a);
}

// Where the shadow's axis meets the ellipsoid first, if it does.
bool AxisOnTheEarth(const Bodies& b, Vec& point) {
  const Vec axis = Minus(b.moon, b.sun);
  const Real length = Length(axis);
  const Vec d = Scaled(axis, 1 / length);
  // Stretched along the polar axis, the ellipsoid becomes a sphere.
  const Vec ds{d.x, d.y, d.z / kPolarRatio}, ms{b.moon.x, b.moon.y, b.moon.z / kPolarRatio};
  const Real qa = Dot(ds, ds), qb = 2 * Dot(ms, ds), qc = Dot(ms, ms) - kEquatorialRadius * kEquatorialRadius;
  const Real discriminant = qb * qb - 4 * qa * qc;
  if (discriminant <= 0) return false;
  const Real s = (-qb - Sqrt(discriminant)) / (2 * qa);
  point = {b.moon.x + s * d.x, b.moon.y + s * d.y, b.moon.z + s * d.z};
  return true;
}

// 2 annular, 3 total at a point on the axis.
int CentralKind(const Bodies& b, const Vec& point) {
  return MoonShadowAt(b, point, kMoonPolarRadius).umbra > kTotalUmbra ? 3 : 2;
}

}  // namespace

LunarEclipseResult LunarEclipseAt(int64_t lunation, const GroundPlace& place) {
  LunarEclipseResult out;
  const Syzygy full = SyzygyOf(lunation, 2);
  if (Abs(full.moonLatitude) >= kLatitudeLimit) return out;
  const Sky sky(full.tt, full.ut, full.bodies);
  const auto distance = [&](Real h) { return EarthShadowAt(sky, h).r; };
  const Real peak = Minimum(distance, -kSpan, kSpan);
  const Shadow at = EarthShadowAt(sky, peak);
  if (at.r >= at.penumbra + kMoonRadius) return out;
  out.penumbralMagnitude = (at.penumbra + kMoonRadius - at.r) / (2 * kMoonRadius);
  out.umbralMagnitude = (at.umbra + kMoonRadius - at.r) / (2 * kMoonRadius);
  out.kind = at.r < at.umbra - kMoonRadius ? 3 : at.r < at.umbra + kMoonRadius ? 2 : 1;

  // Each pair of contacts: where the Moon's centre is its radius outside or inside an edge.
  Real hours[kLunarContacts] = {};
  const auto contacts = [&](int before, int after, bool penumbra, Real offset) {
    const auto f = [&](Real h) {
      const Shadow s = EarthShadowAt(sky, h);
      return Real(s.r - (penumbra ? s.penumbra : s.umbra) - offset);
    };
    hours[before] = Crossing(f, peak, -kSpan);
    hours[after] = Crossing(f, peak, kSpan);
    out.times[before] = sky.JulianDay(hours[before]);
    out.times[after] = sky.JulianDay(hours[after]);
  };
  contacts(kP1, kP4, true, kMoonRadius);
  if (out.kind >= 2) contacts(kU1, kU4, false, kMoonRadius);
  if (out.kind == 3) contacts(kU2, kU3, false, Real(-kMoonRadius));
  hours[kLunarGreatest] = peak;
  out.times[kLunarGreatest] = sky.JulianDay(peak);

  SeenFrom(sky, Observer(place), false, hours, out.times, out.moonAltitudes, out.visibleFrom, out.visibleTo);
  return out;
}

SolarEclipseResult SolarEclipseAt(int64_t lunation, const GroundPlace& place) {
  SolarEclipseResult out;
  const Syzygy fresh = SyzygyOf(lunation, 0);
  if (Abs(fresh.moonLatitude) >= kLatitudeLimit) return out;
  const Sky sky(fresh.tt, fresh.ut, fresh.bodies);
  const Vec centre{Real(0), Real(0), Real(0)};
  const auto axisDistance = [&](Real h) { return MoonShadowAt(sky.At(h), centre, kMoonRadius).r; };
  const Real peak = Minimum(axisDistance, -kSpan, kSpan);
  const Bodies atPeak = sky.At(peak);
  const Shadow global = MoonShadowAt(atPeak, centre, kMoonRadius);
  if (global.r >= global.penumbra + kMeanRadius) return out;
  out.greatest = sky.JulianDay(peak);
  out.globalKind = 1;
  Vec point{};
  if (AxisOnTheEarth(atPeak, point)) {
    out.globalKind = CentralKind(atPeak, point);
    // Total at greatest but annular toward the ends of the central line: hybrid. The ends
    // are where the axis leaves the Earth; their kinds are taken two seconds inside, for an
    // annular stretch can be that short (3 November 2013).
    const auto off = [&](Real h) {
      Vec p{};
      return AxisOnTheEarth(sky.At(h), p) ? Real(-1) : Real(1);
    };
    if (out.globalKind == 3) {
      for (const Real end : {Real(-kSpan), Real(kSpan)}) {
        const Real edge = Bisection(off, peak, end);
        const Real inside = edge + (end < 0 ? Real(1) : Real(-1)) / 1800;
        const Bodies b = sky.At(inside);
        if (AxisOnTheEarth(b, point) && CentralKind(b, point) == 2) out.globalKind = 4;
      }
    }
  }

  // At the place: the observer's distance from the axis against the cones there.
  const Observer observer(place);
  const auto local = [&](Real h) {
    Vec at{}, up{};
    observer.At(sky.Sidereal(h), at, up);
    return MoonShadowAt(sky.At(h), at, kMoonRadius);
  };
  const Real localPeak = Minimum([&](Real h) { return local(h).r; }, -kSpan, kSpan);
  const Shadow here = local(localPeak);
  if (here.r >= here.penumbra) return out;
  out.localKind = here.r < Abs(here.umbra) ? (here.umbra > kTotalUmbra ? 3 : 2) : 1;
  Real hours[kSolarContacts] = {};
  const auto partial = [&](Real h) { const Shadow s = local(h); return Real(s.r - s.penumbra); };
  hours[kC1] = Crossing(partial, localPeak, -kSpan);
  hours[kC4] = Crossing(partial, localPeak, kSpan);
  if (out.localKind >= 2) {
    const auto central = [&](Real h) { const Shadow s = local(h); return Real(s.r - Abs(s.umbra)); };
    hours[kC2] = Crossing(central, localPeak, -kSpan);
    hours[kC3] = Crossing(central, localPeak, kSpan);
  }
  hours[kLocalGreatest] = localPeak;
  for (int i = 0; i < kSolarContacts; ++i)
    if (i == kC1 || i == kC4 || i == kLocalGreatest || out.localKind >= 2) out.times[i] = sky.JulianDay(hours[i]);

  // The discs as the observer sees them at the local greatest, radians.
  {
    const Bodies b = sky.At(localPeak);
    Vec at{}, up{};
    observer.At(sky.Sidereal(localPeak), at, up);
    const Vec toSun = Minus(b.sun, at), toMoon = Minus(b.moon, at);
    const Real sunDistance = Length(toSun), moonDistance = Length(toMoon);
    const Real sunRadius = kSunRadius / sunDistance, moonRadius = kMoonPolarRadius / moonDistance;
    const Real apart = ArcTan(Length(Cross(toSun, toMoon)) / Dot(toSun, toMoon));
    out.magnitude = (sunRadius + moonRadius - apart) / (2 * sunRadius);
    out.obscuration = out.localKind == 3 ? Real(1) : Overlap(sunRadius, moonRadius, apart);
  }

  SeenFrom(sky, observer, true, hours, out.times, out.sunAltitudes, out.visibleFrom, out.visibleTo);
  return out;
}

}  // namespace orbit

namespace {

// Lunations far outside the years the program serves find no eclipse: there the phase
// series, ΔT and the dates would leave every range they are made for.
constexpr int32_t kLunationLimit = 150000;

orbit::GroundPlace PlaceOf(Real6 latitude, Real6 longitudeWest) {
  return {orbit::Real::FromReal6(latitude), -orbit::Real::FromReal6(longitudeWest)};
}

}  // namespace

extern "C" {

void LUNARECLIPSE(int32_t Lunation, Real6 Latitude, Real6 Longitude, int16_t* Kind, Real6* Contacts,
                  Real6* MoonAltitudes, Real6* UmbralMagnitude, Real6* PenumbralMagnitude, Real6* VisibleFrom,
                  Real6* VisibleTo) {
  using namespace orbit;
  LunarEclipseResult r;
  if (Lunation > -kLunationLimit && Lunation < kLunationLimit) r = LunarEclipseAt(Lunation, PlaceOf(Latitude, Longitude));
  *Kind = static_cast<int16_t>(r.kind);
  for (int i = 0; i < kLunarContacts; ++i) {
    Contacts[i] = r.times[i].ToReal6();
    MoonAltitudes[i] = r.moonAltitudes[i].ToReal6();
  }
  *UmbralMagnitude = r.umbralMagnitude.ToReal6();
  *PenumbralMagnitude = r.penumbralMagnitude.ToReal6();
  *VisibleFrom = r.visibleFrom.ToReal6();
  *VisibleTo = r.visibleTo.ToReal6();
}

void SOLARECLIPSE(int32_t Lunation, Real6 Latitude, Real6 Longitude, int16_t* GlobalKind, Real6* Greatest,
                  int16_t* LocalKind, Real6* Contacts, Real6* SunAltitudes, Real6* Magnitude, Real6* Obscuration,
                  Real6* VisibleFrom, Real6* VisibleTo) {
  using namespace orbit;
  SolarEclipseResult r;
  if (Lunation > -kLunationLimit && Lunation < kLunationLimit) r = SolarEclipseAt(Lunation, PlaceOf(Latitude, Longitude));
  *GlobalKind = static_cast<int16_t>(r.globalKind);
  *Greatest = r.greatest.ToReal6();
  *LocalKind = static_cast<int16_t>(r.localKind);
  for (int i = 0; i < kSolarContacts; ++i) {
    Contacts[i] = r.times[i].ToReal6();
    SunAltitudes[i] = r.sunAltitudes[i].ToReal6();
  }
  *Magnitude = r.magnitude.ToReal6();
  *Obscuration = r.obscuration.ToReal6();
  *VisibleFrom = r.visibleFrom.ToReal6();
  *VisibleTo = r.visibleTo.ToReal6();
}

}  // extern "C"
