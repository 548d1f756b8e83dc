#include "sun_position.h"

#include <algorithm>

namespace orbit {

TimeArgs TimePowers(Real jd) {
  TimeArgs out;
  out.t = (jd - 2415020) / 36525;
  out.t2 = out.t * out.t;
  out.t3 = out.t * out.t2;
  return out;
}

Real MeanObliquity(const TimeArgs& time) {
  return 23.452294_r - 0.0130125_r * time.t - 0.00000164_r * time.t2 + 0.000000503_r * time.t3;
}

SunElements SunMeanElements(const TimeArgs& time) {
  SunElements out;
  out.l = 279.6967_r + 36000.76892_r * time.t + 0.0003025_r * time.t2;
  out.omega = 259.1833_r - 1934.142_r * time.t + 0.002078_r * time.t2;
  out.m = 358.4758_r + 35999.0498_r * time.t - 0.00015_r * time.t2 - 0.0000033_r * time.t3;
  return out;
}

SunBasicsResult SunBasics(Real jd) {
  SunBasicsResult out;
  out.time = TimePowers(jd);
  out.eps = MeanObliquity(out.time);
  out.sun = SunMeanElements(out.time);
  return out;
}

SunElementTrig SunTrigOf(const SunElements& sun) {
  SunElementTrig out;
  SinCosDeg(sun.m, out.sinM, out.cosM);
  SinCosDeg(sun.omega, out.sinOmega, out.cosOmega);
  return out;
}

Real MeanSiderealTime(Real t, Real t2) {
  // 100.0021359 revolutions a century, split so that the whole revolutions stay exact.
  Real s = 0.276919398_r + 0.0021359_r * t + 0.000001075_r * t2 + 100 * t;
  s = s - Int(s);
  return 24 * s;
}

Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m) {
  return NutationInLongitude(t, t2, l, SunTrigOf({l, omega, m}));
}

Real NutationInLongitude(Real t, Real t2, Real l, const SunElementTrig& trig) {
  const Real moonL = 270.4342_r + 481267.8831_r * t - 0.001133_r * t2;
  const Real moonM = 296.1046_r + 477198.8491_r * t + 0.009192_r * t2;
  // The sines of the sums and differences by angle addition from five pairs of sine and
  // cosine, instead of a library call for each of the thirteen.
  const Real sO = trig.sinOmega, cO = trig.cosOmega;
  Real sL, cL, sN, cN, sP, cP;
  SinCosDeg(2 * l, sL, cL);
  const Real sM = trig.sinM, cM = trig.cosM;
  SinCosDeg(2 * moonL, sN, cN);
  SinCosDeg(moonM, sP, cP);
  const Real sLN = sL * cN - cL * sN, cLN = cL * cN + sL * sN;  // 2l - 2 moonL
  Real dpsi = -(17.2327_r + 0.01737_r * t) * sO;
  dpsi = dpsi - (1.2729_r + 0.00013_r * t) * sL;
  dpsi = dpsi + 0.2088_r * (2 * sO * cO) - 0.2037_r * sN;
  dpsi = dpsi + (0.1261_r - 0.00031_r * t) * sM + 0.0675_r * sP;
  dpsi = dpsi - (0.0497_r - 0.00012_r * t) * (sL * cM + cL * sM);
  dpsi = dpsi - 0.0342_r * (sN * cO - cN * sO) - 0.0261_r * (sN * cP + cN * sP);
  dpsi = dpsi + 0.0214_r * (sL * cM - cL * sM) - 0.0149_r * (sLN * cP + cLN * sP);
  dpsi = dpsi + 0.0124_r * (sL * cO - cL * sO) + 0.0114_r * (sN * cP - cN * sP);
  return dpsi;
}

Real ApparentSiderealTime(const SunBasicsResult& b, Real hours) {
  return ApparentSiderealTime(b, hours, SunTrigOf(b.sun));
}

Real ApparentSiderealTime(const SunBasicsResult& b, Real hours, const SunElementTrig& trig) {
  const Real dpsi = NutationInLongitude(b.time.t, b.time.t2, b.sun.l, trig);
  return 15 * (hours + (dpsi * CosDeg(b.eps) / 15) * 0.000277777_r);
}

Real SunTrueLongitude(Real t, Real t2, Real l, Real m) { return SunTrueLongitude(t, t2, l, SinDeg(m), CosDeg(m)); }

Real SunTrueLongitude(Real t, Real t2, Real l, Real s, Real co) {
  // sin 2m and sin 3m from the sine and cosine of m: one library call instead of three.
  const Real c = (1.91946_r - 0.004789_r * t - 0.000014_r * t2) * s + (0.020094_r - 0.0001_r * t) * (2 * s * co) +
                 0.000293_r * (s * (3 - 4 * s * s));
  Real sun = l + c;
  sun = sun - 360 * Int(sun / 360);
  return sun;
}

Real SunApparentLongitude(Real sunLongitude, Real omega) {
  return sunLongitude - 0.00569_r - 0.00479_r * SinDeg(omega);
}

Equatorial SunEquatorial(const SunBasicsResult& b) { return SunEquatorial(b, SunTrigOf(b.sun)); }

Equatorial SunEquatorial(const SunBasicsResult& b, const SunElementTrig& trig) {
  Equatorial out;
  SunEquatorialOf(&b, &trig, &out, 1);
  return out;
}

void SunEquatorialOf(const SunBasicsResult* b, const SunElementTrig* trig, Equatorial* out, int count) {
  constexpr int kMost = 4;
  if (count > kMost) {
    for (int i = 0; i < count; i += kMost) SunEquatorialOf(b + i, trig + i, out + i, std::min(kMost, count - i));
    return;
  }
  Real lambda[kMost], e[kMost], sinE[kMost], cosE[kMost], sinLambda[kMost], cosLambda[kMost];
  for (int i = 0; i < count; ++i) {
    const Real sun = SunTrueLongitude(b[i].time.t, b[i].time.t2, b[i].sun.l, trig[i].sinM, trig[i].cosM);
    lambda[i] = sun - 0.00569_r - 0.00479_r * trig[i].sinOmega;  // the apparent longitude, from the sine at hand
    e[i] = b[i].eps + 0.00256_r * trig[i].cosOmega;
  }
  for (int i = 0; i < count; ++i) {
    SinCosDeg(e[i], sinE[i], cosE[i]);
    SinCosDeg(lambda[i], sinLambda[i], cosLambda[i]);
  }
  for (int i = 0; i < count; ++i) {
    const Real numerator = cosE[i] * sinLambda[i];
    const Real denominator = cosLambda[i];
    if (denominator == 0) {
      out[i].alpha = numerator < 0 ? Real(-90) : Real(90);  // the limit of the arctangent
    } else {
      out[i].alpha = ArcTan(numerator / denominator) * kDeg;
    }
  }
  for (int i = 0; i < count; ++i) out[i].delta = ArcSinDeg(sinE[i] * sinLambda[i]);
  // Into the quadrant of the longitude; a few half turns at most.
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 8 && Abs(out[i].alpha - lambda[i]) > 90; ++k)
      out[i].alpha = lambda[i] < 0 ? Real(out[i].alpha - 180) : Real(out[i].alpha + 180);
}

Equatorial EclipticToEquatorial(Real lambda, Real beta) {
  const RealConst epsilon = 23.4392911_r;
  const Real cosEps = CosDeg(epsilon);
  const Real sinEps = SinDeg(epsilon);
  const Real cosBeta = CosDeg(beta);
  const Real sinBeta = SinDeg(beta);
  // tan(beta) sin(eps) written as a product over cos(beta): the Moon's latitude stays
  // within 6 degrees, so cos(beta) is never near zero.
  const Real y = SinDeg(lambda) * cosEps - sinBeta / cosBeta * sinEps;
  Equatorial out;
  out.alpha = FullCircleAngle(y, CosDeg(lambda));
  out.delta = ArcSinDeg(sinBeta * cosEps + cosBeta * sinEps * SinDeg(lambda));
  return out;
}

Real FullCircleAngle(Real y, Real x) {
  if (x == 0) {
    if (y > 0) return Real(90);
    return y < 0 ? Real(270) : Real(0);
  }
  if (y == 0) return x < 0 ? Real(180) : Real(0);
  const Real r = y / x;
  const Real a = ArcTan(r) * kDeg;
  if (r > 0) return y > 0 ? a : Real(a + 180);
  return y > 0 ? Real(a + 180) : Real(a + 360);
}

Real Azimuth(Real phi, Real delta, Real h, Real alt) {
  return AzimuthOf(SinDeg(phi), CosDeg(phi), SinDeg(delta), CosDeg(delta), SinDeg(h), alt);
}

Real AzimuthOf(Real sinPhi, Real cosPhi, Real sinDelta, Real cosDelta, Real sinH, Real alt) {
  const Real n = -cosDelta * cosPhi * sinH;
  const Real dn = sinDelta - sinPhi * SinDeg(alt);
  if (dn == 0) {
    // Due east or west; the arctangent's limit.
    if (n > 0) return Real(90);
    return n < 0 ? Real(270) : Real(0);
  }
  Real a = ArcTan(n / dn) * kDeg;
  if (dn < 0)
    a = a + 180;
  else if (n < 0)
    a = a + 360;
  return a;
}

Real ArcSinDeg(Real s) {
  if (s >= 1) return Real(90);
  if (s <= -1) return Real(-90);
  return ArcSinStored(s, kDeg);
}

Real ArcCosDeg(Real c) {
  if (c >= 1) return Real(0);
  if (c <= -1) return Real(180);
  if (c == 0) return Real(90);
  Real a = ArcTan(Sqrt(1 - c * c) / c) * kDeg;
  if (a < 0) a = a + 180;
  return a;
}

}  // namespace orbit
