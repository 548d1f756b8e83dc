#include "moon_position.h"

namespace orbit {
namespace {

// One term: multiples of D, M, M', F, the coefficient in degrees, and the power of the
// eccentricity factor E that the multiple of M asks for.
struct Term {
  int d, m, mp, f;
  RealConst coefficient;
  int k;
};

constexpr Term kLongitudeTerms[] = {
    {0, 0, 1, 0, Constant(6.28875L), 0},
    {2, 0, -1, 0, Constant(1.274018L), 0},
    {2, 0, 0, 0, Constant(0.658309L), 0},
    {0, 0, 2, 0, Constant(0.213616L), 0},
    {0, 1, 0, 0, Constant(-0.185596L), 1},
    {0, 0, 0, 2, Constant(-0.114336L), 0},
    {2, 0, -2, 0, Constant(0.058793L), 0},
    {2, -1, -1, 0, Constant(0.057212L), 1},
    {2, 0, 1, 0, Constant(0.05332L), 0},
    {2, -1, 0, 0, Constant(0.045874L), 1},
    {0, -1, 1, 0, Constant(0.041024L), 1},
    {1, 0, 0, 0, Constant(-0.034718L), 0},
    {0, 1, 1, 0, Constant(-0.030465L), 1},
    {2, 0, 0, -2, Constant(0.015326L), 0},
    {0, 0, 1, 2, Constant(-0.012528L), 0},
    {0, 0, -1, 2, Constant(-0.01098L), 0},
    {4, 0, -1, 0, Constant(0.010674L), 0},
    {0, 0, 3, 0, Constant(0.010034L), 0},
    {4, 0, -2, 0, Constant(0.008548L), 0},
    {2, 1, -1, 0, Constant(-0.00791L), 1},
    {2, 1, 0, 0, Constant(-0.006783L), 1},
    {-1, 0, 1, 0, Constant(0.005162L), 0},
    {1, 1, 0, 0, Constant(0.005L), 1},
    {2, -1, 1, 0, Constant(0.004049L), 1},
    {2, 0, 2, 0, Constant(0.003996L), 0},
    {4, 0, 0, 0, Constant(0.003862L), 0},
    {2, 0, -3, 0, Constant(0.003665L), 0},
    {0, -1, 2, 0, Constant(0.002695L), 1},
    {-2, 0, 1, -2, Constant(0.002602L), 0},
    {2, -1, -2, 0, Constant(0.002396L), 1},
    {1, 0, 1, 0, Constant(-0.002349L), 0},
    {2, -2, 0, 0, Constant(0.002249L), 2},
    {0, 1, 2, 0, Constant(-0.002125L), 1},
    {0, 2, 0, 0, Constant(-0.002079L), 2},
    {2, -2, -1, 0, Constant(0.002059L), 2},
    {2, 0, 1, -2, Constant(-0.001773L), 0},
    {2, 0, 0, 2, Constant(-0.001595L), 0},
    {4, -1, -1, 0, Constant(0.00122L), 1},
    {0, 0, 2, 2, Constant(-0.00111L), 0},
    {-3, 0, 1, 0, Constant(0.000892L), 0},
    {2, 1, 1, 0, Constant(-0.000811L), 1},
    {4, -1, -2, 0, Constant(0.000761L), 1},
    {0, -2, 1, 0, Constant(0.000717L), 2},
    {-2, -2, 1, 0, Constant(0.000704L), 2},
    {2, 1, -2, 0, Constant(0.000693L), 1},
    {2, -1, 0, -2, Constant(0.000598L), 1},
    {4, 0, 1, 0, Constant(0.00055L), 0},
    {0, 0, 4, 0, Constant(0.000538L), 0},
    {4, -1, 0, 0, Constant(0.000521L), 1},
    {-1, 0, 2, 0, Constant(0.000486L), 0},
};
constexpr Term kLatitudeTerms[] = {
    {0, 0, 0, 1, Constant(5.128189L), 0},
    {0, 0, 1, 1, Constant(0.280606L), 0},
    {0, 0, 1, -1, Constant(0.277693L), 0},
    {2, 0, 0, -1, Constant(0.173238L), 0},
    {2, 0, -1, 1, Constant(0.055413L), 0},
    {2, 0, -1, -1, Constant(0.046272L), 0},
    {2, 0, 0, 1, Constant(0.032573L), 0},
    {0, 0, 2, 1, Constant(0.017198L), 0},
    {2, 0, 1, -1, Constant(0.009267L), 0},
    {0, 0, 2, -1, Constant(0.008823L), 0},
    {2, -1, 0, -1, Constant(0.008247L), 1},
    {2, 0, -2, -1, Constant(0.004323L), 0},
    {2, 0, 1, 1, Constant(0.0042L), 0},
    {-2, -1, 0, 1, Constant(0.003372L), 1},
    {2, -1, -1, 1, Constant(0.002472L), 1},
    {2, -1, 0, 1, Constant(0.002222L), 1},
    {2, -1, -1, -1, Constant(0.002072L), 1},
    {0, -1, 1, 1, Constant(0.001877L), 1},
    {4, 0, -1, -1, Constant(0.001828L), 0},
    {0, 1, 0, 1, Constant(-0.001803L), 1},
    {0, 0, 0, 3, Constant(-0.00175L), 0},
    {0, -1, 1, -1, Constant(0.00157L), 1},
    {1, 0, 0, 1, Constant(-0.001487L), 0},
    {0, 1, 1, 1, Constant(-0.001481L), 1},
    {0, -1, -1, 1, Constant(0.001417L), 1},
    {0, -1, 0, 1, Constant(0.00135L), 1},
    {-1, 0, 0, 1, Constant(0.00133L), 0},
    {0, 0, 3, 1, Constant(0.001106L), 0},
    {4, 0, 0, -1, Constant(0.00102L), 0},
    {4, 0, -1, 1, Constant(0.000833L), 0},
    {0, 0, 1, -3, Constant(0.000781L), 0},
    {4, 0, -2, 1, Constant(0.00067L), 0},
    {2, 0, 0, -3, Constant(0.000606L), 0},
    {2, 0, 2, -1, Constant(0.000597L), 0},
    {2, -1, 1, -1, Constant(0.000492L), 1},
    {-2, 0, 2, -1, Constant(0.00045L), 0},
    {0, 0, 3, -1, Constant(0.000439L), 0},
    {2, 0, 2, 1, Constant(0.000423L), 0},
    {2, 0, -3, -1, Constant(0.000422L), 0},
    {2, 1, -1, 1, Constant(-0.000367L), 1},
    {2, 1, 0, 1, Constant(-0.000353L), 1},
    {4, 0, 0, 1, Constant(0.000331L), 0},
    {2, -1, 1, 1, Constant(0.000317L), 1},
    {2, -2, 0, -1, Constant(0.000306L), 2},
    {0, 0, 1, 3, Constant(-0.000283L), 0},
};
constexpr Term kParallaxTerms[] = {
    {0, 0, 1, 0, Constant(0.051818L), 0},
    {2, 0, -1, 0, Constant(0.009531L), 0},
    {2, 0, 0, 0, Constant(0.007843L), 0},
    {0, 0, 2, 0, Constant(0.002824L), 0},
    {2, 0, 1, 0, Constant(0.000857L), 0},
    {2, -1, 0, 0, Constant(0.000533L), 1},
    {2, -1, -1, 0, Constant(0.000401L), 1},
    {0, -1, 1, 0, Constant(0.00032L), 1},
    {1, 0, 0, 0, Constant(-0.000271L), 0},
    {0, 1, 1, 0, Constant(-0.000264L), 1},
    {0, 0, -1, 2, Constant(-0.000198L), 0},
    {0, 0, 3, 0, Constant(0.000173L), 0},
    {4, 0, -1, 0, Constant(0.000167L), 0},
    {0, 1, 0, 0, Constant(-0.000111L), 1},
    {4, 0, -2, 0, Constant(0.000103L), 0},
    {-2, 0, 2, 0, Constant(-0.000084L), 0},
    {2, 1, 0, 0, Constant(-0.000083L), 1},
    {2, 0, 2, 0, Constant(0.000079L), 0},
    {4, 0, 0, 0, Constant(0.000072L), 0},
    {2, -1, 1, 0, Constant(0.000064L), 1},
    {2, 1, -1, 0, Constant(-0.000063L), 1},
    {1, 1, 0, 0, Constant(0.000041L), 1},
    {0, -1, 2, 0, Constant(0.000035L), 1},
    {-2, 0, 3, 0, Constant(-0.000033L), 0},
    {1, 0, 1, 0, Constant(-0.000030L), 0},
    {-2, 0, 0, 2, Constant(-0.000029L), 0},
    {0, 1, 2, 0, Constant(-0.000029L), 1},
    {2, -2, 0, 0, Constant(0.000026L), 2},
    {-2, 0, 1, 2, Constant(-0.000023L), 0},
    {4, -1, -1, 0, Constant(0.000019L), 1},
};


struct Arguments {
  Real d, m, mp, f;
  Real e, e2;
};

Real Factor(const Term& term, const Arguments& a) {
  if (term.k == 1) return term.coefficient * a.e;
  if (term.k == 2) return term.coefficient * a.e2;
  return term.coefficient;
}

// The sine and cosine of 0..4 times one argument: two library calls, then the
// angle-addition formulas. The series' multiples reach 4 at most.
struct Multiples {
  Real s[5], c[5];
};

void FillMultiples(Real angleDeg, Multiples& out) {
  out.s[0] = 0;
  out.c[0] = 1;
  out.s[1] = SinDeg(angleDeg);
  out.c[1] = CosDeg(angleDeg);
  for (int k = 2; k <= 4; ++k) {
    out.s[k] = out.s[k - 1] * out.c[1] + out.c[k - 1] * out.s[1];
    out.c[k] = out.c[k - 1] * out.c[1] - out.s[k - 1] * out.s[1];
  }
}

// The multiples of D, M, M' and F of one instant.
struct SeriesAngles {
  Multiples d, m, mp, f;
};

// The sine (or, with wantCosine, the cosine) of a term's argument d*D + m*M + m'*M' + f*F,
// built from the multiples by angle addition instead of a library call of its own.
Real TermTrig(const Term& term, const SeriesAngles& a, bool wantCosine) {
  const Multiples* tables[4] = {&a.d, &a.m, &a.mp, &a.f};
  const int multiples[4] = {term.d, term.m, term.mp, term.f};
  Real s = 0, c = 1;
  bool first = true;
  for (int i = 0; i < 4; ++i) {
    const int k = multiples[i];
    if (k == 0) continue;
    const Real sk = k < 0 ? Real(-tables[i]->s[-k]) : tables[i]->s[k];
    const Real ck = tables[i]->c[k < 0 ? -k : k];
    if (first) {
      s = sk;
      c = ck;
      first = false;
      continue;
    }
    const Real sum = s * ck + c * sk;
    c = c * ck - s * sk;
    s = sum;
  }
  return wantCosine ? c : s;
}

}  // namespace

void MoonPosition(const TimeArgs& time, Real sunMeanAnomaly, bool needParallax, MoonPlace& place) {
  const Real t = time.t, t2 = time.t2, t3 = time.t3;
  Real lp = 270.434164_r + 481267.8831_r * t - 0.001133_r * t2 + 0.0000019_r * t3;
  Real d = 350.737486_r + 445267.1142_r * t - 0.001436_r * t2 + 0.0000019_r * t3;
  Real f = 11.250889_r + 483202.0251_r * t - 0.003211_r * t2 - 0.0000003_r * t3;
  Real mp = 296.104608_r + 477198.8491_r * t + 0.009192_r * t2 + 0.0000144_r * t3;
  const Real omega = 259.183275_r - 1934.142_r * t + 0.002078_r * t2 + 0.0000022_r * t3;
  Real m = sunMeanAnomaly;

  const Real a = SinDeg(51.2_r + 20.2_r * t);
  const Real b = 0.003964_r * SinDeg(346.56_r + 132.87_r * t - 0.0091731_r * t2);
  const Real sinOmega = SinDeg(omega);
  const Real omega2 = omega + 275.05_r - 2.3_r * t;
  lp = lp + 0.000233_r * a + b + 0.001964_r * sinOmega;
  m = m - 0.001778_r * a;
  mp = mp + 0.000817_r * a + b + 0.002541_r * sinOmega;
  d = d + 0.002011_r * a + b + 0.001964_r * sinOmega;
  f = f + b - 0.024691_r * sinOmega - 0.004328_r * SinDeg(omega2);

  Arguments args{d, m, mp, f, Real(0), Real(0)};
  args.e = 1 - 0.002495_r * t - 0.00000752_r * t2;
  args.e2 = args.e * args.e;

  SeriesAngles angles;
  FillMultiples(d, angles.d);
  FillMultiples(m, angles.m);
  FillMultiples(mp, angles.mp);
  FillMultiples(f, angles.f);

  Real longitude = lp;
  for (const Term& term : kLongitudeTerms)
    longitude = longitude + Factor(term, args) * TermTrig(term, angles, false);
  // Whole turns at once: the loops of a plain "while" would run for centuries far from 1900.
  longitude = longitude - 360 * Int(longitude / 360);
  if (longitude < 0) longitude = longitude + 360;
  place.longitude = longitude;

  Real latitude = 0;
  for (const Term& term : kLatitudeTerms)
    latitude = latitude + Factor(term, args) * TermTrig(term, angles, false);
  place.latitude = latitude * (1 - 0.0004664_r * CosDeg(omega) - 0.0000754_r * CosDeg(omega2));

  if (needParallax) {
    Real parallax = 0.950724_r;
    for (const Term& term : kParallaxTerms)
      parallax = parallax + Factor(term, args) * TermTrig(term, angles, true);
    place.parallax = parallax;
  }
}

}  // namespace orbit
