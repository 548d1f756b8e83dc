// The floor of a Moon RISEANDSET: the Moon's series as that call evaluates it (0 h UT of the
// days J-1 .. J+2, the parallax on day J only), the same terms and the same angle addition
// (a term's zero multiples skipped), in plain double with the C library's sin and cos and no rounding to the 6-byte real.
// What the FP build spends beyond this is its rounding and the rest of the call.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "bench_days.h"
#include "moon_series.h"

namespace {

constexpr double kRad = 0.0174532925199433;

double SinDeg(double x) { return std::sin(x * kRad); }
double CosDeg(double x) { return std::cos(x * kRad); }

struct Place {
  double longitude, latitude, parallax;
};

// The cosines and sines of 0..4 times one argument, by angle addition from one call each.
struct Multiples {
  double c[orbit::kMoonSeriesMaxMultiple + 1], s[orbit::kMoonSeriesMaxMultiple + 1];
};

Multiples MultiplesOf(double angleDeg) {
  Multiples out{};
  out.c[0] = 1;
  out.c[1] = CosDeg(angleDeg);
  out.s[1] = SinDeg(angleDeg);
  for (int k = 2; k <= orbit::kMoonSeriesMaxMultiple; ++k) {
    out.s[k] = out.s[k - 1] * out.c[1] + out.c[k - 1] * out.s[1];
    out.c[k] = out.c[k - 1] * out.c[1] - out.s[k - 1] * out.s[1];
  }
  return out;
}

template <bool kCosine, size_t N>
double Sum(const orbit::MoonSeriesRow (&rows)[N], const Multiples (&a)[4], double e) {
  double sum = 0;
  for (const orbit::MoonSeriesRow& r : rows) {
    const int multiples[4] = {r.d, r.m, r.mp, r.f};
    double c = 1, s = 0;
    for (int i = 0; i < 4; ++i) {
      if (multiples[i] == 0) continue;
      const int k = std::abs(multiples[i]);
      const double sk = multiples[i] < 0 ? -a[i].s[k] : a[i].s[k], ck = a[i].c[k];
      const double sine = s * ck + c * sk;
      c = c * ck - s * sk;
      s = sine;
    }
    const double factor = r.m == 0 ? 1 : r.m == 1 || r.m == -1 ? e : e * e;
    sum += static_cast<double>(r.coefficient) * factor * (kCosine ? c : s);
  }
  return sum;
}

Place MoonAt(double jd, bool needParallax) {
  const double t = (jd - 2415020) / 36525, t2 = t * t, t3 = t2 * t;
  double lp = 270.434164 + 481267.8831 * t - 0.001133 * t2 + 0.0000019 * t3;
  double d = 350.737486 + 445267.1142 * t - 0.001436 * t2 + 0.0000019 * t3;
  double f = 11.250889 + 483202.0251 * t - 0.003211 * t2 - 0.0000003 * t3;
  double mp = 296.104608 + 477198.8491 * t + 0.009192 * t2 + 0.0000144 * t3;
  const double omega = 259.183275 - 1934.142 * t + 0.002078 * t2 + 0.0000022 * t3;
  double m = 358.4758 + 35999.0498 * t - 0.00015 * t2 - 0.0000033 * t3;

  const double a = SinDeg(51.2 + 20.2 * t);
  const double b = 0.003964 * SinDeg(346.56 + 132.87 * t - 0.0091731 * t2);
  const double sinOmega = SinDeg(omega);
  const double omega2 = omega + 275.05 - 2.3 * t;
  lp += 0.000233 * a + b + 0.001964 * sinOmega;
  m -= 0.001778 * a;
  mp += 0.000817 * a + b + 0.002541 * sinOmega;
  d += 0.002011 * a + b + 0.001964 * sinOmega;
  f += b - 0.024691 * sinOmega - 0.004328 * SinDeg(omega2);
  const double e = 1 - 0.002495 * t - 0.00000752 * t2;

  const Multiples angles[4] = {MultiplesOf(d), MultiplesOf(m), MultiplesOf(mp), MultiplesOf(f)};
  Place out{};
  out.longitude = std::fmod(lp + Sum<false>(orbit::kMoonLongitudeRows, angles, e), 360.0);
  if (out.longitude < 0) out.longitude += 360;
  out.latitude = Sum<false>(orbit::kMoonLatitudeRows, angles, e) *
                 (1 - 0.0004664 * CosDeg(omega) - 0.0000754 * CosDeg(omega2));
  if (needParallax) out.parallax = 0.950724 + Sum<true>(orbit::kMoonParallaxRows, angles, e);
  return out;
}

// The Julian Day of 0 h UT of a Gregorian date.
double JulianDay(int year, int month, int day) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int century = year / 100;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + 2 - century +
         century / 4 - 1524.5;
}

void BM_MoonSeriesFloor(benchmark::State& state) {
  std::array<double, bench::kDayCycle> days{};
  for (int step = 0; step < bench::kDayCycle; ++step)
    days[step] = JulianDay(bench::kYear, bench::MonthOf(step), bench::DayOf(step));
  int step = 0;
  for (auto _ : state) {
    for (int k = -1; k <= 2; ++k) {
      Place place = MoonAt(days[step] + k, k == 0);
      benchmark::DoNotOptimize(place);
    }
    if (++step == bench::kDayCycle) step = 0;
  }
}

BENCHMARK(BM_MoonSeriesFloor);

}  // namespace
