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

ClockTime DayFractionToClock(Real hoursOffset, Real dayFraction) {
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

namespace {

constexpr int16_t kNotToday = 88;
constexpr int kSun = 1;

struct Triple {
  Real alpha[3];
  Real delta[3];
};

enum class Event { Transit, Rise, Set };

struct Observer {
  Real phi;        // latitude
  Real longitude;  // west positive
  Real deltaTDays;
  Real sinPhi, cosPhi;  // worked out once for every refinement of the call
};

// Second-difference interpolation of three daily values at n days from the middle one.
Real Interpolate(const Real y[3], Real n) {
  const Real a = y[1] - y[0];
  const Real b = y[2] - y[1];
  const Real c = b - a;
  return y[1] + (n / 2) * (a + b + n * c);
}

// Improves the day fraction m of one event; `azimuth` receives the azimuth of the last
// iteration for rise and set.
Real Refine(Event event, Real m, Triple triple, Real theta0, Real h0, const Observer& obs,
            Real* azimuth) {
  // Right ascension across 0/360 between the days.
  if (Abs(triple.alpha[1] - triple.alpha[0]) > 30) {
    triple.alpha[1] = triple.alpha[1] + 360;
    triple.alpha[2] = triple.alpha[2] + 360;
  }
  if (Abs(triple.alpha[2] - triple.alpha[1]) > 30) triple.alpha[2] = triple.alpha[2] + 360;
  const Real sinPhi = obs.sinPhi, cosPhi = obs.cosPhi;
  // The azimuth is the last iteration's: its terms are kept and it is worked out once.
  Real sinDelta = 0, cosDelta = 0, sinH = 0, altitude = 0;
  bool haveAzimuth = false;
  for (int iteration = 0; iteration < 5; ++iteration) {
    Real theta = theta0 + 360.985647_r * m;
    if (theta > 360) theta = theta - 360;
    const Real n = m + obs.deltaTDays;
    const Real alpha = Interpolate(triple.alpha, n);
    const Real delta = Interpolate(triple.delta, n);
    Real h = theta - obs.longitude - alpha;
    Real dm = 0;
    if (event == Event::Transit) {
      h = h - 360 * Int(h / 360);
      if (h > 180) h = h - 360;
      if (h < -180) h = h + 360;
      dm = -h / 360;
    } else {
      sinDelta = SinDeg(delta);
      cosDelta = CosDeg(delta);
      sinH = SinDeg(h);
      altitude = ArcSinDeg(sinPhi * sinDelta + cosPhi * cosDelta * CosDeg(h));
      const Real denominator = 360 * cosDelta * cosPhi * sinH;
      if (denominator != 0) dm = (altitude - h0) / denominator;  // 0: on the meridian, no step
      haveAzimuth = true;
    }
    m = m + dm;
    if (Abs(dm) < 0.0001_r) break;
  }
  if (azimuth != nullptr && haveAzimuth) *azimuth = AzimuthOf(sinPhi, cosPhi, sinDelta, cosDelta, sinH, altitude);
  return m;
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

// The Moon through a local date. Its declination moves up to 6 degrees a day, so one
// declination at 0 h cannot say whether it rises: above the polar circles a date may hold a
// rise and set minutes apart, or none where 0 h says there are two. The altitude is
// followed instead, from a cubic through the places at 0 h UT of J-1..J+2 (n of -0.6..1.6
// lies inside it, where a quadratic of J-1..J+1 would extrapolate).
class MoonSky {
 public:
  MoonSky(const Body place[4], Real theta0, Real h0, const Observer& obs)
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
    const Real delta = Declination(m);
    return m_sinPhi * SinDeg(delta) + m_cosPhi * CosDeg(delta) * CosDeg(Reduced(HourAngle(m))) - m_sinH0;
  }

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
Real Crossing(const MoonSky& sky, Real a, Real ga, Real b, Real gb) {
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

struct MoonDay {
  Real transit = Real(0), rise = Real(0), set = Real(0);
  bool transitFound = false, riseFound = false, setFound = false;
  bool upAtStart = false;
};

// The first upper transit, rise and set in [start, end). Between two meridian passages
// the altitude only climbs or only falls, so the passages (the turning points, moved to
// the true extreme when the Moon is near the horizon there) cut the date into pieces
// that hold at most one crossing each.
MoonDay MoonEventsOf(const MoonSky& sky, Real start, Real end) {
  MoonDay day;
  const Real hStart = sky.HourAngle(start), hEnd = sky.HourAngle(end);
  // An absurd place (a longitude of 1e30) gives hour angles no day can span: no events,
  // rather than a count of passages that overflows.
  if (!(Abs(hStart) < 1e12_r) || !(Abs(hEnd) < 1e12_r)) return day;
  const Real rate = (hEnd - hStart) / (end - start);
  Real cuts[8];
  int count = 0;
  cuts[count++] = start;
  constexpr RealConst kStep = Constant(0.02L);    // days, for the parabola through a turning point
  constexpr RealConst kNearby = Constant(0.005L);  // sin of the height, about 17'
  for (int64_t k = Trunc(hStart / 180) - 1; k <= Trunc(hEnd / 180) + 1 && count < 7; ++k) {
    const Real target = Real(180 * k);
    Real m = start + (target - hStart) / rate;
    for (int i = 0; i < 3; ++i) m = m + (target - sky.HourAngle(m)) / rate;
    if (m < start - kStep || m >= end + kStep) continue;
    if (k % 2 == 0 && !day.transitFound && m >= start && m < end) {
      day.transit = m;
      day.transitFound = true;
    }
    Real turn = m;
    const Real g0 = sky.Height(m);
    if (Abs(g0) < kNearby) {
      // The declination's motion moves the extreme off the meridian by minutes.
      const Real before = sky.Height(m - kStep), after = sky.Height(m + kStep);
      const Real curvature = before - 2 * g0 + after;
      if (curvature != 0) {
        const Real x = (before - after) / (2 * curvature);
        if (Abs(x) <= 1) turn = m + x * kStep;
      }
    }
    if (turn > start && turn < end) cuts[count++] = turn;
  }
  cuts[count++] = end;
  Real g = sky.Height(start);
  day.upAtStart = g > 0;
  for (int i = 1; i < count; ++i) {
    const Real next = sky.Height(cuts[i]);
    if ((g > 0) != (next > 0)) {
      const bool rise = next > 0;
      if (rise ? !day.riseFound : !day.setFound) {
        const Real m = Crossing(sky, cuts[i - 1], g, cuts[i], next);
        (rise ? day.rise : day.set) = m;
        (rise ? day.riseFound : day.setFound) = true;
      }
    }
    g = next;
  }
  return day;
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
  using namespace orbit;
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

  // Step 1: the body at 0 h UT of the days J-1 .. J+1 (the Moon: J-1 .. J+2). Index 0,
  // J-2, stays unused: every event is refined from the days around J.
  const Real j = GregToJul(Real(Day), Month, Year);
  orbit::Body place[5];  // index 0 = J-2
  Real h0[5] = {Real(0), Real(0), Real(0), Real(0), Real(0)};
  Real theta0[5] = {Real(0), Real(0), Real(0), Real(0), Real(0)};
  for (int k = 1; k < (sun ? 4 : 5); ++k) {
    const SunBasicsResult basics = SunBasics(j + (k - 2));
    // The sines of M and Omega serve the Sun's place and, on day J, the nutation.
    const SunElementTrig trig = SunTrigOf(basics.sun);
    if (sun) {
      const Equatorial e = SunEquatorial(basics, trig);
      place[k] = {e.alpha, e.delta, Real(0)};
      h0[k] = -0.8333_r;
    } else {
      MoonPlace moon{Real(0), Real(0), Real(0)};
      MoonPosition(basics.time, basics.sun.m, k == 2, moon);
      const Equatorial e = EclipticToEquatorial(moon.longitude, moon.latitude);
      place[k] = {e.alpha, e.delta, moon.parallax};
      h0[k] = 0.7275_r * moon.parallax - 0.5666666_r;
    }
    if (k == 2)
      theta0[k] = ApparentSiderealTime(basics, MeanSiderealTime(basics.time.t, basics.time.t2), trig);
  }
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
  const Real sinPhi = SinDeg(phi), cosPhi = CosDeg(phi);
  static const Real kSinSunH0 = SinDeg(-0.8333_r);  // the Sun's standard altitude is fixed
  const Real num = (sun ? kSinSunH0 : SinDeg(h0[2])) - sinPhi * SinDeg(delta2);
  const Real den = cosPhi * CosDeg(delta2);
  *AlwaysAbove = num < 0 ? 1 : 0;
  const bool noHourAngle = den == 0 || Abs(num) > Abs(den);  // |cos H0| > 1, or a pole
  if (sun && noHourAngle) {
    *Status = 1;
    return;
  }
  // The Moon's day is decided by following its altitude below; the natural limits here.
  const Real cosH0 = noHourAngle ? Real(num < 0 ? -1 : 1) : Real(num / den);
  const Real hourAngle0 = ArcCosDeg(cosH0);
  *RiseHourAngle = hourAngle0.ToReal6();
  *Declination = delta2.ToReal6();
  Real m0 = IntoDay((place[2].alpha + longitude - theta0[2]) / 360);
  Real m1 = IntoDay(m0 - hourAngle0 / 360);
  Real m2 = IntoDay(m0 + hourAngle0 / 360);

  // The local date as day fractions from 0 h UT of J: [-z, 1 - z), z the clock's offset,
  // with the daylight-saving hour of the date's noon.
  int16_t noonHour = 12, noonDay = Day, noonMonth = Month;
  LocalTime(Year, DstCountry, notAutomatic, DstMode, noonDay, noonMonth, noonHour);
  const Real z = (timeZone + (noonHour - 12)) / 24;
  const auto intoDate = [&](Real m) {
    for (int i = 0; i < 4 && m < -z; ++i) m = m + 1;
    for (int i = 0; i < 4 && m >= 1 - z; ++i) m = m - 1;
    return m;
  };
  const auto onDate = [&](Real m) { return m >= -z && m < 1 - z; };

  // Step 4: the approximate clock times. They are what the caller sees only when the Sun's
  // refinement gives up (step 7); every other way the final times replace them, so they are
  // worked out on that way alone.
  const Real m1Approx = m1, m2Approx = m2;
  const auto writeApproximateTimes = [&] {
    const ClockTime riseApprox = DayFractionToClock(timeZone, m1Approx);
    const ClockTime setApprox = DayFractionToClock(timeZone, m2Approx);
    int16_t riseApproxHour = Mod24(riseApprox.hour);
    int16_t setApproxHour = Mod24(setApprox.hour);
    local(riseApproxHour);
    local(setApproxHour);
    *RiseHour = riseApproxHour;
    *RiseMinute = riseApprox.minute;
    *SetHour = setApproxHour;
    *SetMinute = setApprox.minute;
  };

  // Steps 5 and 6: refinement, every event from the triple of J (its days J-1..J+1 span
  // every local date's events, whose n runs from about -0.6 to 1.5).
  const Observer obs{phi, longitude, DeltaT(Year) / 86400, sinPhi, cosPhi};
  const Triple today = tripleOf(2);
  Real riseAzimuth = 0, setAzimuth = 0;
  bool riseToday = true, transitToday = true, setToday = true;
  bool moonNeitherRisesNorSets = false;
  if (sun) {
    // The day is the one of the date's transit: the rise before it and the set after it,
    // which may fall the evening before or (a clock ahead of the Sun) past midnight.
    m0 = Refine(Event::Transit, intoDate(m0), today, theta0[2], h0[2], obs, nullptr);
    if (!onDate(m0)) m0 = Refine(Event::Transit, intoDate(m0), today, theta0[2], h0[2], obs, nullptr);
    const Real m1a = m0 - hourAngle0 / 360, m2a = m0 + hourAngle0 / 360;
    m1 = Refine(Event::Rise, m1a, today, theta0[2], h0[2], obs, &riseAzimuth);
    m2 = Refine(Event::Set, m2a, today, theta0[2], h0[2], obs, &setAzimuth);
    // Step 7: a refinement that ran far from its start grazes the horizon: no proper day.
    if (Abs(m1 - m1a) > 0.042_r || Abs(m2 - m2a) > 0.042_r || m2 <= m1) {
      writeApproximateTimes();
      *Status = 1;
      return;
    }
  } else {
    // The first rise, transit and set within the date, from the altitude through it. The
    // reported times are a little later, as the method asks (step 8).
    const orbit::Body moonPlaces[4] = {place[1], place[2], place[3], place[4]};
    const MoonSky sky(moonPlaces, theta0[2], h0[2], obs);
    const MoonDay day = MoonEventsOf(sky, -z, 1 - z);
    // An event the date lacks keeps the azimuth of its neighbour, at the hour angle of step 3.
    if (!noHourAngle) {
      riseAzimuth = sky.AzimuthAt(m1);
      setAzimuth = sky.AzimuthAt(m2);
    }
    m0 = day.transit + 0.0002_r;
    m1 = day.rise + 0.0004_r;
    m2 = day.set + 0.0006_r;
    transitToday = day.transitFound && onDate(m0);
    riseToday = day.riseFound && onDate(m1);
    setToday = day.setFound && onDate(m2);
    if (riseToday) riseAzimuth = sky.AzimuthAt(day.rise);
    if (setToday) setAzimuth = sky.AzimuthAt(day.set);
    moonNeitherRisesNorSets = !riseToday && !setToday;
    if (moonNeitherRisesNorSets) *AlwaysAbove = day.upAtStart ? 1 : 0;
  }

  // Step 9: clock times, each event's daylight saving on the call's own date.
  const ClockTime rise = DayFractionToClock(timeZone, m1);
  const ClockTime transit = DayFractionToClock(timeZone, m0);
  const ClockTime set = DayFractionToClock(timeZone, m2);
  int16_t riseHour = Mod24(rise.hour), transitHour = Mod24(transit.hour), setHour = Mod24(set.hour);
  local(riseHour);
  local(transitHour);
  local(setHour);
  int16_t riseMinute = rise.minute, transitMinute = transit.minute, setMinute = set.minute;
  if (!riseToday) riseHour = riseMinute = kNotToday;
  if (!transitToday) transitHour = transitMinute = kNotToday;
  if (!setToday) setHour = setMinute = kNotToday;

  // Step 10. The Sun's rise comes after the transit only when it was the evening before.
  const bool riseAfterTransit =
      riseToday && transitToday &&
      Real(riseHour) / 24 + Real(riseMinute) / 1440 > Real(transitHour) / 24 + Real(transitMinute) / 1440;
  if (riseAfterTransit) *Status = 3;

  // Step 12: the day length.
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
  if (lh < 0 || lm < 0 || ls < 0 || (lh == 0 && lm == 0 && ls == 0)) {
    if (sun) {
      *Status = 1;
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
  if (moonNeitherRisesNorSets) *Status = 1;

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
