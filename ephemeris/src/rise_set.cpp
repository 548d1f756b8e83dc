#include "rise_set.h"

#include <string_view>
#include <utility>

#include "calendar_conversions.h"
#include "delta_t.h"
#include "ephemeris/orbit.h"
#include "local_time.h"
#include "moon_position.h"
#include "sun_position.h"
#include "text_out.h"

namespace orbit {

namespace {

// DayFractionToClock, inlined where a call works out three of them at once.
[[gnu::always_inline]] inline ClockTime ClockOf(Real hoursOffset, Real dayFraction) {
  // Into the day by whole days: an offset of days (a far year's ΔT, an absurd zone) too.
  Real t = dayFraction + hoursOffset / 24;
  t = t - Int(t);
  if (t < 0) t = t + 1;
  const Real hours = 24 * t;
  const Real minutes = 60 * Frac(hours);
  ClockTime out;
  out.hour = static_cast<int16_t>(Trunc(hours));
  out.minute = static_cast<int16_t>(Trunc(minutes));
  out.second = static_cast<int16_t>(Trunc(60 * Frac(minutes)));
  return out;
}

}  // namespace

ClockTime DayFractionToClock(Real hoursOffset, Real dayFraction) { return ClockOf(hoursOffset, dayFraction); }

namespace {

constexpr int16_t kNotToday = 88;
constexpr int kSun = 1;
constexpr RealConst kSunStandardAltitude = Constant(-0.8333L);  // degrees

struct Triple {
  Real alpha[3];
  Real delta[3];
};

struct Observer {
  Real phi;        // latitude
  Real longitude;  // west positive
  Real deltaTDays;
  Real sinPhi, cosPhi;  // worked out once for every refinement of the call
};

// Second-difference interpolation of three daily values at n days from the middle one.
[[gnu::always_inline]] inline Real Interpolate(const Real y[3], Real n) {
  const Real a = y[1] - y[0];
  const Real b = y[2] - y[1];
  const Real c = b - a;
  return y[1] + (n / 2) * (a + b + n * c);
}

// Right ascension across 0/360 between the days.
Triple Continuous(Triple triple) {
  if (Abs(triple.alpha[1] - triple.alpha[0]) > 30) {
    triple.alpha[1] = triple.alpha[1] + 360;
    triple.alpha[2] = triple.alpha[2] + 360;
  }
  if (Abs(triple.alpha[2] - triple.alpha[1]) > 30) triple.alpha[2] = triple.alpha[2] + 360;
  return triple;
}

// The sidereal time and the place at day fraction m.
struct Instant {
  Real theta, alpha, delta;
};
[[gnu::always_inline]] inline Instant InstantOf(Real m, const Triple& triple, Real theta0, const Observer& obs) {
  Instant out;
  out.theta = theta0 + 360.985647_r * m;
  if (out.theta > 360) out.theta = out.theta - 360;
  const Real n = m + obs.deltaTDays;
  out.alpha = Interpolate(triple.alpha, n);
  out.delta = Interpolate(triple.delta, n);
  return out;
}

// Improves the day fraction m of the transit (triple continuous in right ascension).
Real RefineTransit(Real m, const Triple& triple, Real theta0, const Observer& obs) {
  for (int iteration = 0; iteration < 5; ++iteration) {
    const Instant at = InstantOf(m, triple, theta0, obs);
    Real h = at.theta - obs.longitude - at.alpha;
    h = h - 360 * Int(h / 360);
    if (h > 180) h = h - 360;
    if (h < -180) h = h + 360;
    const Real dm = -h / 360;
    m = m + dm;
    if (Abs(dm) < 0.0001_r) break;
  }
  return m;
}

// Improves the day fractions of the rise (m[0]) and the set (m[1]) together, each as if
// alone; azimuth receives each one's azimuth of its last iteration. The two are
// independent chains of dependent steps, taken a stage at a time side by side so that the
// processor works on one while the other waits.
void RefineRiseAndSet(Real m[2], const Triple& triple, Real theta0, Real h0, const Observer& obs, Real azimuth[2]) {
  const Real sinPhi = obs.sinPhi, cosPhi = obs.cosPhi;
  // The azimuth is the last iteration's: its terms are kept and it is worked out once.
  Real sinDelta[2] = {Real(0), Real(0)}, cosDelta[2] = {Real(0), Real(0)}, sinH[2] = {Real(0), Real(0)},
       altitude[2] = {Real(0), Real(0)};
  bool moving[2] = {true, true};
  for (int iteration = 0; iteration < 5 && (moving[0] || moving[1]); ++iteration) {
    Real h[2] = {Real(0), Real(0)}, cosH[2] = {Real(0), Real(0)};
    for (int i = 0; i < 2; ++i) {
      if (!moving[i]) continue;
      const Instant at = InstantOf(m[i], triple, theta0, obs);
      h[i] = at.theta - obs.longitude - at.alpha;
      SinCosDeg(at.delta, sinDelta[i], cosDelta[i]);
    }
    for (int i = 0; i < 2; ++i)
      if (moving[i]) SinCosDeg(h[i], sinH[i], cosH[i]);
    for (int i = 0; i < 2; ++i)
      if (moving[i]) altitude[i] = ArcSinDeg(sinPhi * sinDelta[i] + cosPhi * cosDelta[i] * cosH[i]);
    for (int i = 0; i < 2; ++i) {
      if (!moving[i]) continue;
      const Real denominator = 360 * cosDelta[i] * cosPhi * sinH[i];
      Real dm = 0;
      if (denominator != 0) dm = (altitude[i] - h0) / denominator;  // 0: on the meridian, no step
      m[i] = m[i] + dm;
      if (Abs(dm) < 0.0001_r) moving[i] = false;
    }
  }
  for (int i = 0; i < 2; ++i) azimuth[i] = AzimuthOf(sinPhi, cosPhi, sinDelta[i], cosDelta[i], sinH[i], altitude[i]);
}

// Brings a day fraction into 0..1 by whole days.
Real IntoDay(Real m) {
  for (int i = 0; i < 4 && m < 0; ++i) m = m + 1;
  for (int i = 0; i < 4 && m > 1; ++i) m = m - 1;
  return m;
}

int16_t Mod24(int16_t hour) { return static_cast<int16_t>(((hour % 24) + 24) % 24); }

struct Body {
  Real alpha, delta, parallax;
};

// A body through a local date. The Moon's declination moves up to 6 degrees a day, so one
// declination at 0 h cannot say whether it rises: above the polar circles a date may hold a
// rise and set minutes apart, or none where 0 h says there are two; the Sun's edges of the
// polar day and night, and its twilights, are the same question at a slower pace. The
// altitude is followed instead, from a cubic through the places at 0 h UT of J-1..J+2 (n of
// -0.6..1.6 lies inside it, where a quadratic of J-1..J+1 would extrapolate).
class Sky {
 public:
  Sky(const Body place[4], Real theta0, Real h0, const Observer& obs)
      : m_theta0(theta0), m_sinH0(SinDeg(h0)), m_obs(obs), m_sinPhi(obs.sinPhi), m_cosPhi(obs.cosPhi) {
    Real alpha[4];
    for (int i = 0; i < 4; ++i) alpha[i] = place[i].alpha;
    for (int i = 1; i < 4; ++i) {  // continuous across 0/360
      while (alpha[i] - alpha[i - 1] > 180) alpha[i] = alpha[i] - 360;
      while (alpha[i] - alpha[i - 1] < -180) alpha[i] = alpha[i] + 360;
    }
    Differences(alpha, m_alpha);
    const Real delta[4] = {place[0].delta, place[1].delta, place[2].delta, place[3].delta};
    Differences(delta, m_delta);
  }

  // Hour angle, not reduced: it grows by about 348 degrees a day.
  Real HourAngle(Real m) const {
    return m_theta0 + 360.985647_r * m - m_obs.longitude - Cubic(m_alpha, m + m_obs.deltaTDays);
  }
  Real Declination(Real m) const { return Cubic(m_delta, m + m_obs.deltaTDays); }

  // sin(altitude) - sin(h0): positive while the Moon is up.
  Real Height(Real m) const {
    Real sinDelta, cosDelta;
    SinCosDeg(Declination(m), sinDelta, cosDelta);
    return m_sinPhi * sinDelta + m_cosPhi * cosDelta * CosDeg(Reduced(HourAngle(m))) - m_sinH0;
  }

  Real Altitude(Real m) const { return ArcSinDeg(Height(m) + m_sinH0); }

  Real AzimuthAt(Real m) const {
    const Real delta = Declination(m);
    const Real h = Reduced(HourAngle(m));
    return Azimuth(m_obs.phi, delta, h, ArcSinDeg(Height(m) + m_sinH0));
  }

 private:
  static Real Reduced(Real h) {
    h = h - 360 * Int(h / 360);
    return h < 0 ? Real(h + 360) : h;
  }
  // Forward differences from the node n = -1.
  static void Differences(const Real y[4], Real d[4]) {
    d[0] = y[0];
    d[1] = y[1] - y[0];
    d[2] = y[2] - 2 * y[1] + y[0];
    d[3] = y[3] - 3 * y[2] + 3 * y[1] - y[0];
  }
  static Real Cubic(const Real d[4], Real n) {
    const Real u = n + 1;
    return d[0] + u * (d[1] + (u - 1) * (d[2] / 2 + (u - 2) * d[3] / 6));
  }

  Real m_alpha[4], m_delta[4];
  Real m_theta0, m_sinH0;
  Observer m_obs;
  Real m_sinPhi, m_cosPhi;
};

// Where the Moon's height changes sign between a and b (ga and gb of opposite signs):
// regula falsi with the Illinois halving, to about a second.
Real Crossing(const Sky& sky, Real a, Real ga, Real b, Real gb) {
  Real x = a;
  int side = 0;
  for (int i = 0; i < 40; ++i) {
    const Real next = (a * gb - b * ga) / (gb - ga);
    const bool settled = i > 0 && Abs(next - x) < 0.00001_r;
    x = next;
    if (settled || Abs(b - a) < 0.00001_r) break;
    const Real gx = sky.Height(x);
    if (gx == 0) break;
    if ((gx > 0) == (gb > 0)) {
      b = x;
      gb = gx;
      if (side == -1) ga = ga / 2;
      side = -1;
    } else {
      a = x;
      ga = gx;
      if (side == 1) gb = gb / 2;
      side = 1;
    }
  }
  return x;
}

// How late the Moon's events are reported, as the method asks (step 8): transit, rise, set.
constexpr RealConst kTransitLate = Constant(0.0002L);
constexpr RealConst kRiseLate = Constant(0.0004L);
constexpr RealConst kSetLate = Constant(0.0006L);

// Rises and sets after the first of their kind within a date: at high latitudes the Moon
// can rise (or set) twice on one date.
struct LaterCrossings {
  static constexpr int kMost = 4;
  Real at[kMost] = {Real(0), Real(0), Real(0), Real(0)};
  bool up[kMost] = {false, false, false, false};
  int count = 0;
  void Add(Real m, bool rising) {
    if (count == kMost) return;
    at[count] = m;
    up[count++] = rising;
  }
};

struct MoonDay {
  Real transit = Real(0), rise = Real(0), set = Real(0);
  bool transitFound = false, riseFound = false, setFound = false;
  bool upAtStart = false;
  Real heightAtStart = Real(0);
  LaterCrossings later;  // filled only when asked for
};

// The true extreme of the altitude near a meridian passage m, when the body is near the
// horizon there: the declination's motion moves it off the meridian by minutes.
Real TrueExtreme(const Sky& sky, Real m) {
  constexpr RealConst kStep = Constant(0.02L);    // days, for the parabola through a turning point
  constexpr RealConst kNearby = Constant(0.005L);  // sin of the height, about 17'
  const Real g0 = sky.Height(m);
  if (!(Abs(g0) < kNearby)) return m;
  const Real before = sky.Height(m - kStep), after = sky.Height(m + kStep);
  const Real curvature = before - 2 * g0 + after;
  if (curvature == 0) return m;
  const Real x = (before - after) / (2 * curvature);
  return Abs(x) <= 1 ? Real(m + x * kStep) : m;
}

// The first upper transit, rise and set in [start, end). Between two meridian passages
// the altitude only climbs or only falls, so the passages (the turning points, moved to
// the true extreme when the Moon is near the horizon there) cut the date into pieces
// that hold at most one crossing each.
MoonDay MoonEventsOf(const Sky& sky, Real start, Real end, bool all) {
  MoonDay day;
  const Real hStart = sky.HourAngle(start), hEnd = sky.HourAngle(end);
  // An absurd place (a longitude of 1e30) gives hour angles no day can span: no events,
  // rather than a count of passages that overflows.
  if (!(Abs(hStart) < 1e12_r) || !(Abs(hEnd) < 1e12_r)) return day;
  const Real rate = (hEnd - hStart) / (end - start);
  Real cuts[8];
  int count = 0;
  cuts[count++] = start;
  constexpr RealConst kStep = Constant(0.02L);  // how far outside the date a passage still counts
  for (int64_t k = Trunc(hStart / 180) - 1; k <= Trunc(hEnd / 180) + 1 && count < 7; ++k) {
    const Real target = Real(180 * k);
    Real m = start + (target - hStart) / rate;
    for (int i = 0; i < 3; ++i) m = m + (target - sky.HourAngle(m)) / rate;
    if (m < start - kStep || m >= end + kStep) continue;
    // The transit as reported decides its date: one in the seconds before midnight is the next date's.
    if (k % 2 == 0 && !day.transitFound && m + kTransitLate >= start && m + kTransitLate < end) {
      day.transit = m;
      day.transitFound = true;
    }
    const Real turn = TrueExtreme(sky, m);
    if (turn > start && turn < end) cuts[count++] = turn;
  }
  cuts[count++] = end;
  Real g = sky.Height(start);
  day.upAtStart = g > 0;
  day.heightAtStart = g;
  for (int i = 1; i < count; ++i) {
    const Real next = sky.Height(cuts[i]);
    if ((g > 0) != (next > 0)) {
      const bool rise = next > 0;
      if (rise ? !day.riseFound : !day.setFound) {
        const Real m = Crossing(sky, cuts[i - 1], g, cuts[i], next);
        (rise ? day.rise : day.set) = m;
        (rise ? day.riseFound : day.setFound) = true;
      } else if (all) {
        day.later.Add(Crossing(sky, cuts[i - 1], g, cuts[i], next), rise);
      }
    }
    g = next;
  }
  return day;
}

// The Sun's day around the transit within [start, end): the crossing upward between the
// lower culmination before it and the transit, and downward between the transit and the
// lower culmination after it (the culminations moved to the true extremes). At the edges
// of the polar day and night one of them is missing; neither on a polar day or night.
struct SunDay {
  Real transit = Real(0), rise = Real(0), set = Real(0);
  bool riseFound = false, setFound = false, upAtTransit = false;
};

SunDay SunEventsOf(const Sky& sky, Real start, Real end) {
  SunDay day;
  const Real hStart = sky.HourAngle(start), hEnd = sky.HourAngle(end);
  if (!(Abs(hStart) < 1e12_r) || !(Abs(hEnd) < 1e12_r)) return day;
  const Real rate = (hEnd - hStart) / (end - start);
  const auto passage = [&](Real target) {
    Real m = start + (target - hStart) / rate;
    for (int i = 0; i < 3; ++i) m = m + (target - sky.HourAngle(m)) / rate;
    return m;
  };
  // The first whole turn of the hour angle within the date.
  Real turns = Int(hStart / 360);
  if (Real(360 * turns) < hStart) turns = turns + 1;
  const Real target = 360 * turns;
  day.transit = passage(target);
  const Real before = TrueExtreme(sky, passage(target - 180));
  const Real after = TrueExtreme(sky, passage(target + 180));
  const Real top = TrueExtreme(sky, day.transit);
  const Real gBefore = sky.Height(before), gTop = sky.Height(top), gAfter = sky.Height(after);
  day.upAtTransit = sky.Height(day.transit) > 0;
  if (gTop > 0 && !(gBefore > 0)) {
    day.rise = Crossing(sky, before, gBefore, top, gTop);
    day.riseFound = true;
  }
  if (gTop > 0 && !(gAfter > 0)) {
    day.set = Crossing(sky, top, gTop, after, gAfter);
    day.setFound = true;
  }
  return day;
}

// Step 1 for one day: the body at 0 h UT of jd, its standard altitude, and on the
// middle day (J) the apparent sidereal time.
void DailyPlace(bool sun, Real jd, bool middle, Body& place, Real& h0, Real* theta0) {
  const SunBasicsResult basics = SunBasics(jd);
  // The sines of M and Omega serve the Sun's place and, on day J, the nutation.
  const SunElementTrig trig = SunTrigOf(basics.sun);
  if (sun) {
    const Equatorial e = SunEquatorial(basics, trig);
    place = {e.alpha, e.delta, Real(0)};
    h0 = kSunStandardAltitude;
  } else {
    MoonPlace moon{Real(0), Real(0), Real(0)};
    MoonPosition(basics.time, basics.sun.m, middle, moon);
    const Equatorial e = EclipticToEquatorial(moon.longitude, moon.latitude);
    place = {e.alpha, e.delta, moon.parallax};
    h0 = 0.7275_r * moon.parallax - 0.5666666_r;
  }
  if (middle) *theta0 = ApparentSiderealTime(basics, MeanSiderealTime(basics.time.t, basics.time.t2), trig);
}

// Step 1 for the Sun on count days (at most 4), jd + first + k for k = 0..count-1, as
// DailyPlace gives each, and the apparent sidereal time of the day jd. The days are
// independent, so they go through each stage side by side.
void SunDailyPlaces(Real jd, int first, int count, Body place[], Real& theta0) {
  SunBasicsResult basics[4];
  SunElementTrig trig[4];
  Equatorial e[4];
  for (int k = 0; k < count; ++k) basics[k] = SunBasics(jd + (first + k));
  for (int k = 0; k < count; ++k) trig[k] = SunTrigOf(basics[k].sun);
  // The sidereal time first: its nutation overlaps the places' stages.
  const SunBasicsResult& day = basics[-first];
  theta0 = ApparentSiderealTime(day, MeanSiderealTime(day.time.t, day.time.t2), trig[-first]);
  SunEquatorialOf(basics, trig, e, count);
  for (int k = 0; k < count; ++k) place[k] = {e[k].alpha, e[k].delta, Real(0)};
}

// The local date as day fractions from 0 h UT of J is [-z, 1 - z): z is the clock's
// offset in days, with the daylight-saving hour of the date's noon.
Real DateOffset(int32_t year, int16_t dstCountry, bool notAutomatic, int16_t dstMode, int16_t day, int16_t month,
                Real timeZone) {
  int16_t noonHour = 12, noonDay = day, noonMonth = month;
  LocalTime(year, dstCountry, notAutomatic, dstMode, noonDay, noonMonth, noonHour);
  return (timeZone + (noonHour - 12)) / 24;
}

// One event of a date as DAYEVENTS lists it.
struct ListedEvent {
  Real at;  // day fraction from 0 h UT of J, as reported
  int16_t hour, minute, days;
  bool up;
};

// What DAYEVENTS asks of a day beyond RISEANDSET's fields.
struct DayExtras {
  static constexpr int kMost = 6;
  ListedEvent events[kMost];
  int count = 0;
  bool transitFound = false;
  Real transitAltitude = Real(0);
  void Add(const ListedEvent& e) {
    if (count < kMost) events[count++] = e;
  }
  // In the order they happen.
  void Sort() {
    for (int i = 1; i < count; ++i)
      for (int k = i; k > 0 && events[k].at < events[k - 1].at; --k) {
        const ListedEvent t = events[k];
        events[k] = events[k - 1];
        events[k - 1] = t;
      }
  }
};

// The Sun's standard altitude is fixed.
const Real& SinSunH0() {
  static const Real value = SinDeg(kSunStandardAltitude);
  return value;
}

// RISEANDSET, and with extras the day's every event and the altitude at the transit.
void RiseAndSetDay(int16_t Body, int16_t DstCountry, int16_t Day, int16_t Month, int32_t Year, Real6 Latitude,
                   Real6 Longitude, Real6 TimeZone, uint8_t DstNotAutomatic, int16_t DstMode, int16_t* RiseHour,
                   int16_t* RiseMinute, int16_t* TransitHour, int16_t* TransitMinute, int16_t* SetHour,
                   int16_t* SetMinute, Real6* RiseAzimuth, Real6* SetAzimuth, Real6* Declination,
                   Real6* RiseHourAngle, Real6* SunRA, Real6* SunDec, Real6* MoonRA, Real6* MoonDec,
                   Real6* MoonParallax, Str255* Text, int16_t* Status, uint8_t* AlwaysAbove, DayExtras* extras) {
  *Status = 0;
  *AlwaysAbove = 0;
  const bool sun = Body == kSun;
  const Real phi = Real::FromReal6(Latitude);
  const Real longitude = Real::FromReal6(Longitude);
  const Real timeZone = Real::FromReal6(TimeZone);
  const bool notAutomatic = DstNotAutomatic != 0;
  // Daylight saving of each event on the call's own date (a roll-over past midnight
  // leaves the hour 0 and must not move the date of the next event).
  const auto local = [&](int16_t& hour) {
    int16_t day = Day, month = Month;
    LocalTime(Year, DstCountry, notAutomatic, DstMode, day, month, hour);
  };

  // Step 1: the body at 0 h UT of the days J-1 .. J+1 (the Moon: J-1 .. J+2; the Sun's
  // J+2 only where its altitude is followed). Index 0, J-2, stays unused: every event is
  // refined from the days around J.
  const Real j = GregToJul(Real(Day), Month, Year);
  orbit::Body place[5];  // index 0 = J-2
  Real h0[5] = {Real(0), Real(0), Real(0), Real(0), Real(0)};
  Real theta0[5] = {Real(0), Real(0), Real(0), Real(0), Real(0)};
  if (sun) {
    SunDailyPlaces(j, -1, 3, place + 1, theta0[2]);
    for (int k = 1; k < 4; ++k) h0[k] = kSunStandardAltitude;
  } else {
    for (int k = 1; k < 5; ++k) DailyPlace(sun, j + (k - 2), k == 2, place[k], h0[k], &theta0[2]);
  }
  bool haveFourthDay = !sun;
  const auto fourthDay = [&] {
    if (!haveFourthDay) DailyPlace(sun, j + 2, false, place[4], h0[4], nullptr);
    haveFourthDay = true;
  };
  if (sun) {
    *SunRA = place[2].alpha.ToReal6();
    *SunDec = place[2].delta.ToReal6();
  } else {
    *MoonRA = place[2].alpha.ToReal6();
    *MoonDec = place[2].delta.ToReal6();
    *MoonParallax = place[2].parallax.ToReal6();
  }
  const auto tripleOf = [&](int middle) {
    Triple t;
    for (int i = 0; i < 3; ++i) {
      t.alpha[i] = place[middle - 1 + i].alpha;
      t.delta[i] = place[middle - 1 + i].delta;
    }
    return t;
  };

  // Step 3: approximate times from the hour angle of the standard altitude.
  const Real delta2 = place[2].delta;
  Real sinPhi, cosPhi, sinDelta2, cosDelta2;
  SinCosDeg(phi, sinPhi, cosPhi);
  SinCosDeg(delta2, sinDelta2, cosDelta2);
  const Real num = (sun ? SinSunH0() : SinDeg(h0[2])) - sinPhi * sinDelta2;
  const Real den = cosPhi * cosDelta2;
  *AlwaysAbove = num < 0 ? 1 : 0;
  const bool noHourAngle = den == 0 || Abs(num) > Abs(den);  // |cos H0| > 1, or a pole
  // The Sun's altitude is followed through the day, as the Moon's always is, where one of
  // its culminations comes within 1.5 degrees of the standard altitude: the declination
  // moves up to 0.4 degrees a day, so the declination at 0 h cannot say there whether the
  // date's day begins or ends, nor does the hour angle of step 3 bring the refinement near.
  const Real upper = 90 - Abs(phi - delta2), lower = Abs(phi + delta2) - 90;
  bool followSun = sun && (noHourAngle || upper < 0.6667_r || lower > -2.3333_r);
  const Real cosH0 = noHourAngle ? Real(num < 0 ? -1 : 1) : Real(num / den);
  const Real hourAngle0 = ArcCosDeg(cosH0);
  *RiseHourAngle = hourAngle0.ToReal6();
  *Declination = delta2.ToReal6();
  Real m0 = IntoDay((place[2].alpha + longitude - theta0[2]) / 360);
  Real m1 = IntoDay(m0 - hourAngle0 / 360);
  Real m2 = IntoDay(m0 + hourAngle0 / 360);

  const Real z = DateOffset(Year, DstCountry, notAutomatic, DstMode, Day, Month, timeZone);
  const auto intoDate = [&](Real m) {
    for (int i = 0; i < 4 && m < -z; ++i) m = m + 1;
    for (int i = 0; i < 4 && m >= 1 - z; ++i) m = m - 1;
    return m;
  };
  const auto onDate = [&](Real m) { return m >= -z && m < 1 - z; };

  // Steps 5 and 6: refinement, every event from the triple of J (its days J-1..J+1 span
  // every local date's events, whose n runs from about -0.6 to 1.5).
  const Observer obs{phi, longitude, DeltaT(Year) / 86400, sinPhi, cosPhi};
  const Triple today = tripleOf(2);
  Real riseAzimuth = 0, setAzimuth = 0;
  bool riseToday = true, transitToday = true, setToday = true;
  bool neitherRisesNorSets = false;
  LaterCrossings later;
  const auto skyOf = [&] {
    fourthDay();
    const orbit::Body places[4] = {place[1], place[2], place[3], place[4]};
    return Sky(places, theta0[2], h0[2], obs);
  };
  if (sun && !followSun) {
    // The day is the one of the date's transit: the rise before it and the set after it,
    // which may fall the evening before or (a clock ahead of the Sun) past midnight.
    const Triple continuous = Continuous(today);
    m0 = RefineTransit(intoDate(m0), continuous, theta0[2], obs);
    if (!onDate(m0)) m0 = RefineTransit(intoDate(m0), continuous, theta0[2], obs);
    const Real m1a = m0 - hourAngle0 / 360, m2a = m0 + hourAngle0 / 360;
    Real refined[2] = {m1a, m2a}, azimuths[2];
    RefineRiseAndSet(refined, continuous, theta0[2], h0[2], obs, azimuths);
    m1 = refined[0];
    m2 = refined[1];
    riseAzimuth = azimuths[0];
    setAzimuth = azimuths[1];
    // Step 7: a refinement that ran far from its start grazes the horizon: the altitude is
    // followed instead.
    followSun = Abs(m1 - m1a) > 0.042_r || Abs(m2 - m2a) > 0.042_r || m2 <= m1;
  }
  if (followSun) {
    const Sky sky = skyOf();
    const SunDay day = SunEventsOf(sky, -z, 1 - z);
    m0 = day.transit;
    m1 = day.rise;
    m2 = day.set;
    riseToday = day.riseFound;
    setToday = day.setFound;
    if (riseToday) riseAzimuth = sky.AzimuthAt(m1);
    if (setToday) setAzimuth = sky.AzimuthAt(m2);
    neitherRisesNorSets = !riseToday && !setToday;
    if (neitherRisesNorSets) *AlwaysAbove = day.upAtTransit ? 1 : 0;
  } else if (!sun) {
    // The first rise, transit and set within the date, from the altitude through it. The
    // reported times are a little later, as the method asks (step 8).
    const Sky sky = skyOf();
    MoonDay day = MoonEventsOf(sky, -z, 1 - z, extras != nullptr);
    // A crossing in the seconds before the date that is reported on it. The altitude
    // changes by less than 0.25 degrees in those seconds, so only a Moon that close to the
    // standard altitude at midnight can have one.
    if (Abs(day.heightAtStart) < 0.0045_r) {
      const Real early = -z - kSetLate, gEarly = sky.Height(early);
      if ((gEarly > 0) != day.upAtStart) {
        const Real m = Crossing(sky, early, gEarly, Real(-z), day.heightAtStart);
        const bool rising = day.upAtStart;
        if (onDate(m + (rising ? kRiseLate : kSetLate))) {
          Real& first = rising ? day.rise : day.set;
          bool& found = rising ? day.riseFound : day.setFound;
          if (found && extras != nullptr) day.later.Add(first, rising);
          first = m;
          found = true;
        }
      }
    }
    later = day.later;
    // An event the date lacks keeps the azimuth of its neighbour, at the hour angle of step 3.
    if (!noHourAngle) {
      riseAzimuth = sky.AzimuthAt(m1);
      setAzimuth = sky.AzimuthAt(m2);
    }
    m0 = day.transit + kTransitLate;
    m1 = day.rise + kRiseLate;
    m2 = day.set + kSetLate;
    transitToday = day.transitFound && onDate(m0);
    riseToday = day.riseFound && onDate(m1);
    setToday = day.setFound && onDate(m2);
    if (riseToday) riseAzimuth = sky.AzimuthAt(day.rise);
    if (setToday) setAzimuth = sky.AzimuthAt(day.set);
    neitherRisesNorSets = !riseToday && !setToday;
    if (neitherRisesNorSets) *AlwaysAbove = day.upAtStart ? 1 : 0;
  }

  // Step 9: clock times, each event's daylight saving on the call's own date.
  const auto localOf = [&](const ClockTime& c, int16_t& hour, int16_t& minute) {
    hour = Mod24(c.hour);
    minute = c.minute;
    local(hour);
  };
  const auto clockOf = [&](Real m, int16_t& hour, int16_t& minute) { localOf(DayFractionToClock(timeZone, m), hour, minute); };
  int16_t riseHour = 0, riseMinute = 0, transitHour = 0, transitMinute = 0, setHour = 0, setMinute = 0;
  // The three clock times ahead of their daylight saving: independent, they overlap.
  const ClockTime rise = ClockOf(timeZone, m1), transit = ClockOf(timeZone, m0), set = ClockOf(timeZone, m2);
  localOf(rise, riseHour, riseMinute);
  localOf(transit, transitHour, transitMinute);
  localOf(set, setHour, setMinute);
  if (extras != nullptr) {
    const auto daysOf = [&](Real m) { return static_cast<int16_t>(m < -z ? -1 : m >= 1 - z ? 1 : 0); };
    if (riseToday) extras->Add({m1, riseHour, riseMinute, daysOf(m1), true});
    if (setToday) extras->Add({m2, setHour, setMinute, daysOf(m2), false});
    for (int i = 0; i < later.count; ++i) {
      const Real m = later.at[i] + (later.up[i] ? kRiseLate : kSetLate);
      if (!onDate(m)) continue;
      ListedEvent e{m, 0, 0, 0, later.up[i]};
      clockOf(m, e.hour, e.minute);
      extras->Add(e);
    }
    extras->Sort();
    extras->transitFound = transitToday;
    if (transitToday && sun && !followSun) {
      // On the meridian the altitude is 90 degrees less the distance of the declination from
      // the latitude; the refined transit's declination needs no fourth day.
      extras->transitAltitude = 90 - Abs(phi - Interpolate(today.delta, m0 + obs.deltaTDays));
    } else if (transitToday) {
      // The centre's altitude seen from the place: the Moon's lowered by its parallax.
      const Sky sky = skyOf();
      const Real at = sun ? m0 : Real(m0 - kTransitLate);
      const Real altitude = sky.Altitude(at);
      extras->transitAltitude = sun ? altitude : Real(altitude - place[2].parallax * CosDeg(altitude));
    }
  }
  if (!riseToday) riseHour = riseMinute = kNotToday;
  if (!transitToday) transitHour = transitMinute = kNotToday;
  if (!setToday) setHour = setMinute = kNotToday;

  // Step 10. The Sun's rise comes after the transit only when it was the evening before.
  const bool riseAfterTransit =
      riseToday && transitToday &&
      Real(riseHour) / 24 + Real(riseMinute) / 1440 > Real(transitHour) / 24 + Real(transitMinute) / 1440;
  if (riseAfterTransit) *Status = 3;

  // Step 12: the day length, for a Sun that both rises and sets around its transit.
  const bool sunDay = sun && riseToday && setToday;
  Real length = (Real(setHour) + Real(setMinute) / 60 + Real(set.second) / 3600) -
                (Real(riseHour) + Real(riseMinute) / 60 + Real(rise.second) / 3600);
  if (sun && length < 0) length = length + 24;  // the set past midnight, or the rise the evening before
  int64_t lh = Trunc(length);
  int64_t lm = Trunc(60 * (length - lh));
  int64_t ls = Round(60 * (60 * (length - lh) - lm));
  if (ls == 60) {
    ls = 0;
    ++lm;
  }
  if (lm == 60) {
    lm = 0;
    ++lh;
  }
  WriteStr255(Text, "");

  // Step 13. For the Moon, "sets before it rises" needs both events on this date: a
  // missing rise (88) would otherwise always read as a set first.
  const bool bothToday = riseHour != kNotToday && setHour != kNotToday;
  if (sun && !sunDay) {
    // The first or last day of a polar day or night: one event, no length.
  } else if (lh < 0 || lm < 0 || ls < 0 || (lh == 0 && lm == 0 && ls == 0)) {
    if (sun) {
      // A day of no length: the Sun only touches the standard altitude, as on a polar night.
      *Status = 1;
      neitherRisesNorSets = true;
      *AlwaysAbove = 0;
      if (extras != nullptr) extras->count = 0;
    } else if (bothToday) {
      *Status = riseAfterTransit ? 4 : 2;
      std::swap(riseHour, setHour);
      std::swap(riseMinute, setMinute);
      std::swap(riseAzimuth, setAzimuth);  // the azimuths follow their times, for 2 and 4 alike
    }
  } else if (sun) {
    // "(%lldh %lldm %llds)" written by hand: printf cost more than the rest of the text's work.
    char text[80];
    char* at = text;
    *at++ = '(';
    at = AppendInteger(at, lh);
    *at++ = 'h';
    *at++ = ' ';
    at = AppendInteger(at, lm);
    *at++ = 'm';
    *at++ = ' ';
    at = AppendInteger(at, ls);
    *at++ = 's';
    *at++ = ')';
    WriteStr255(Text, std::string_view(text, static_cast<size_t>(at - text)));
  }

  *RiseHour = riseHour;
  *RiseMinute = riseMinute;
  *TransitHour = transitHour;
  *TransitMinute = transitMinute;
  *SetHour = setHour;
  *SetMinute = setMinute;
  *RiseAzimuth = riseAzimuth.ToReal6();
  *SetAzimuth = setAzimuth.ToReal6();
  // Constantly above or below: the transit, when there is one, is still written.
  if (neitherRisesNorSets) *Status = 1;

  // Step 14: the Moon's azimuths as text, degree sign in Windows-1252.
  if (!sun) {
    // "N/A" or "%lld.%lld\xB0", then the tail, written by hand as the Sun's text is.
    const auto part = [](char* at, int16_t hour, Real azimuth, std::string_view tail) {
      if (hour == kNotToday) {
        at = AppendText(at, "N/A");
      } else {
        // One decimal, rounded half up, from the real value without leaving the real type.
        const int64_t tenths = Round(azimuth * 10);
        at = AppendInteger(at, tenths / 10);
        *at++ = '.';
        at = AppendInteger(at, tenths % 10);
        *at++ = '\xB0';
      }
      return AppendText(at, tail);
    };
    char text[96];
    char* at = text;
    *at++ = '(';
    at = part(at, riseHour, riseAzimuth, ", ");
    at = part(at, setHour, setAzimuth, ")");
    WriteStr255(Text, std::string_view(text, static_cast<size_t>(at - text)));
  }
}

// The Sun's dawn and dusk of a twilight: the crossings of -depression degrees around the
// date's transit, found as its rise and set are where the altitude is followed.
void TwilightDay(int16_t DstCountry, int16_t Day, int16_t Month, int32_t Year, Real phi, Real longitude,
                 Real timeZone, bool notAutomatic, int16_t DstMode, int depression, DayExtras& out,
                 bool& upAtTransit) {
  const Real j = GregToJul(Real(Day), Month, Year);
  orbit::Body place[4];
  Real theta0 = 0;
  SunDailyPlaces(j, -1, 4, place, theta0);
  const Observer obs{phi, longitude, DeltaT(Year) / 86400, SinDeg(phi), CosDeg(phi)};
  const Sky sky(place, theta0, Real(-depression), obs);
  const Real z = DateOffset(Year, DstCountry, notAutomatic, DstMode, Day, Month, timeZone);
  const SunDay day = SunEventsOf(sky, -z, 1 - z);
  upAtTransit = day.upAtTransit;
  const auto add = [&](Real m, bool up) {
    ListedEvent e{m, 0, 0, static_cast<int16_t>(m < -z ? -1 : m >= 1 - z ? 1 : 0), up};
    const ClockTime c = DayFractionToClock(timeZone, m);
    e.hour = Mod24(c.hour);
    e.minute = c.minute;
    int16_t d = Day, mo = Month;
    LocalTime(Year, DstCountry, notAutomatic, DstMode, d, mo, e.hour);
    out.Add(e);
  };
  if (day.riseFound) add(day.rise, true);
  if (day.setFound) add(day.set, false);
  out.transitFound = true;
  out.transitAltitude = sky.Altitude(day.transit);
}

}  // namespace

}  // namespace orbit

using orbit::Real;

extern "C" void RISEANDSET(int16_t Body, int16_t /*YearStartWeekday*/, int16_t DstCountry, int16_t Day,
                           int16_t Month, int32_t Year, Real6 Latitude, Real6 Longitude,
                           Real6 TimeZone, uint8_t DstNotAutomatic, int16_t DstMode,
                           int16_t* RiseHour, int16_t* RiseMinute, int16_t* TransitHour,
                           int16_t* TransitMinute, int16_t* SetHour, int16_t* SetMinute,
                           Real6* RiseAzimuth, Real6* SetAzimuth, Real6* Declination,
                           Real6* RiseHourAngle, Real6* SunRA, Real6* SunDec, Real6* MoonRA,
                           Real6* MoonDec, Real6* MoonParallax, Str255* Text, int16_t* Status,
                           uint8_t* AlwaysAbove) {
  orbit::RiseAndSetDay(Body, DstCountry, Day, Month, Year, Latitude, Longitude, TimeZone, DstNotAutomatic, DstMode,
                       RiseHour, RiseMinute, TransitHour, TransitMinute, SetHour, SetMinute, RiseAzimuth,
                       SetAzimuth, Declination, RiseHourAngle, SunRA, SunDec, MoonRA, MoonDec, MoonParallax, Text,
                       Status, AlwaysAbove, nullptr);
}

extern "C" void DAYEVENTS(int16_t Body, int16_t Depression, int16_t DstCountry, int16_t Day, int16_t Month,
                          int32_t Year, Real6 Latitude, Real6 Longitude, Real6 TimeZone, uint8_t DstNotAutomatic,
                          int16_t DstMode, int16_t* EventCount, int16_t* EventKinds, int16_t* EventHours,
                          int16_t* EventMinutes, int16_t* EventDays, int16_t* TransitHour, int16_t* TransitMinute,
                          Real6* TransitAltitude, int16_t* Status, uint8_t* AlwaysAbove) {
  using namespace orbit;
  DayExtras extras;
  *Status = 0;
  *AlwaysAbove = 0;
  int16_t transitHour = kNotToday, transitMinute = kNotToday;
  if (Depression == 0) {
    int16_t h[6] = {0, 0, 0, 0, 0, 0};
    Real6 r[9] = {};
    Str255 text{};
    RiseAndSetDay(Body, DstCountry, Day, Month, Year, Latitude, Longitude, TimeZone, DstNotAutomatic, DstMode, &h[0],
                  &h[1], &h[2], &h[3], &h[4], &h[5], &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8],
                  &text, Status, AlwaysAbove, &extras);
    transitHour = h[2];
    transitMinute = h[3];
    if (*Status != 1) *Status = 0;
  } else if (Body == kSun && Depression > 0 && Depression < 90) {
    bool up = false;
    TwilightDay(DstCountry, Day, Month, Year, Real::FromReal6(Latitude), Real::FromReal6(Longitude),
                Real::FromReal6(TimeZone), DstNotAutomatic != 0, DstMode, Depression, extras, up);
    if (extras.count == 0) {
      *Status = 1;
      *AlwaysAbove = up ? 1 : 0;
    }
  } else {
    *Status = 1;
  }
  *EventCount = static_cast<int16_t>(extras.count);
  for (int i = 0; i < extras.count; ++i) {
    EventKinds[i] = extras.events[i].up ? 1 : 2;
    EventHours[i] = extras.events[i].hour;
    EventMinutes[i] = extras.events[i].minute;
    EventDays[i] = extras.events[i].days;
  }
  *TransitHour = transitHour;
  *TransitMinute = transitMinute;
  *TransitAltitude = (extras.transitFound ? extras.transitAltitude : Real(0)).ToReal6();
}
