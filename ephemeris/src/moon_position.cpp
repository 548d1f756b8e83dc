#include "moon_position.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "moon_series.h"

namespace orbit {
namespace {

// The series' arguments of one instant, degrees (lp the Moon's mean longitude), and E.
struct SeriesArguments {
  Real lp, d, m, mp, f, e;
};

// The longitude (lp plus its terms, not reduced), the latitude before its node factor,
// and the parallax (0.950724 plus its terms; the constant alone when not asked for).
struct SeriesSums {
  Real longitude, latitude, parallax;
};

#if defined(ORBIT_SOFT_REAL)

// One term in the library's real type: the multiples, the coefficient in degrees, and
// the power of the eccentricity factor E that the multiple of M asks for.
struct Term {
  int d, m, mp, f;
  RealConst coefficient;
  int k;
};

template <size_t N>
consteval std::array<Term, N> TermsOf(const MoonSeriesRow (&rows)[N]) {
  std::array<Term, N> out{};
  for (size_t i = 0; i < N; ++i) {
    const MoonSeriesRow& r = rows[i];
    out[i] = {r.d, r.m, r.mp, r.f, Constant(r.coefficient), r.m < 0 ? -r.m : r.m};
  }
  return out;
}

constexpr auto kLongitudeTerms = TermsOf(kMoonLongitudeRows);
constexpr auto kLatitudeTerms = TermsOf(kMoonLatitudeRows);
constexpr auto kParallaxTerms = TermsOf(kMoonParallaxRows);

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

// The three sums in the software real, rounded at every step as the type does.
SeriesSums MoonSeries(const SeriesArguments& x, bool needParallax) {
  Arguments args{x.d, x.m, x.mp, x.f, x.e, Real(0)};
  args.e2 = args.e * args.e;

  SeriesAngles angles;
  FillMultiples(x.d, angles.d);
  FillMultiples(x.m, angles.m);
  FillMultiples(x.mp, angles.mp);
  FillMultiples(x.f, angles.f);

  SeriesSums sums{x.lp, Real(0), 0.950724_r};
  for (const Term& term : kLongitudeTerms)
    sums.longitude = sums.longitude + Factor(term, args) * TermTrig(term, angles, false);
  for (const Term& term : kLatitudeTerms)
    sums.latitude = sums.latitude + Factor(term, args) * TermTrig(term, angles, false);
  if (needParallax) {
    for (const Term& term : kParallaxTerms)
      sums.parallax = sums.parallax + Factor(term, args) * TermTrig(term, angles, true);
  }
  return sums;
}

#else  // the FP build

// Hardware doubles keep 53 bits, so the sums and the angle-addition products stay in
// double locals and are rounded once, where each sum is stored: a rounding on every
// term cost more than the terms themselves. The longitude is the exception: it starts from
// the unreduced mean longitude (up to about a million degrees), where the rounding of the
// running sum at every term, as the library's variables do, moves shown minutes. It is
// reproduced exactly by rounding each term on its own inside the per-group sums
// (fp_detail::TermRounding); only where that cannot vouch for the result are the terms
// formed again and summed in table order.

// cos and sin of one multiple of one argument.
struct Cis {
  double c, s;
};

// The slots of a table of Cis: the multiples -4..4 of D, M, M' and F, one row each.
constexpr int kSpan = 2 * kMoonSeriesMaxMultiple + 1;
constexpr uint8_t Slot(int argument, int multiple) {
  return static_cast<uint8_t>(argument * kSpan + multiple + kMoonSeriesMaxMultiple);
}
using CisTable = std::array<Cis, 4 * kSpan>;

constexpr int NonZeroMultiples(const MoonSeriesRow& r) {
  return (r.d != 0) + (r.m != 0) + (r.mp != 0) + (r.f != 0);
}

// A term with exactly N non-zero multiples: the slots of their Cis (the sign of a multiple
// is in its slot, E^|m| in M's row) and the coefficient. The rows are sorted into one such
// table per N, so that a term runs straight through without a test of its own.
template <int N>
struct Product {
  uint8_t slot[N];
  uint8_t row;  // the term's place in its table, the order of the longitude's rounded sum
  double coefficient;
};

template <const auto& kRows, int N>
consteval auto ProductsOf() {
  constexpr size_t kCount = [] {
    size_t n = 0;
    for (const MoonSeriesRow& r : kRows) n += NonZeroMultiples(r) == N;
    return n;
  }();
  std::array<Product<N>, kCount> out{};
  size_t i = 0;
  for (const MoonSeriesRow& r : kRows) {
    if (NonZeroMultiples(r) != N) continue;
    const int multiples[4] = {r.d, r.m, r.mp, r.f};
    int j = 0;
    for (int argument = 0; argument < 4; ++argument)
      if (multiples[argument] != 0) out[i].slot[j++] = Slot(argument, multiples[argument]);
    out[i].row = static_cast<uint8_t>(&r - kRows);
    out[i].coefficient = static_cast<double>(r.coefficient);
    ++i;
  }
  return out;
}

template <const auto& kRows>
struct SeriesTables {
  static constexpr auto one = ProductsOf<kRows, 1>();
  static constexpr auto two = ProductsOf<kRows, 2>();
  static constexpr auto three = ProductsOf<kRows, 3>();
  static constexpr auto four = ProductsOf<kRows, 4>();
  static_assert(one.size() + two.size() + three.size() + four.size() == std::size(kRows),
                "every term has one to four non-zero multiples");
};

// Coefficient * sin (kCosine: cos) of a product's angle, by angle addition.
template <bool kCosine, int N>
[[gnu::always_inline]] inline double TermOf(const Product<N>& p, const CisTable& at) {
  double c = at[p.slot[0]].c, s = at[p.slot[0]].s;
  for (int j = 1; j < N - 1; ++j) {
    const Cis& k = at[p.slot[j]];
    const double sine = s * k.c + c * k.s;
    c = c * k.c - s * k.s;
    s = sine;
  }
  if constexpr (N > 1) {
    const Cis& k = at[p.slot[N - 1]];
    if constexpr (kCosine)
      c = c * k.c - s * k.s;
    else
      s = s * k.c + c * k.s;
  }
  return p.coefficient * (kCosine ? c : s);
}

template <bool kCosine, int N, size_t kCount>
double SumOf(const std::array<Product<N>, kCount>& products, const CisTable& at) {
  double sum = 0;
  for (const Product<N>& p : products) sum += TermOf<kCosine>(p, at);
  return sum;
}

// The group's terms rounded to the longitude's Real6 unit, and the largest rounding.
struct RoundedSum {
  double sum, worst;
};

template <int N, size_t kCount>
RoundedSum RoundedSumOf(const std::array<Product<N>, kCount>& products, const CisTable& at,
                        const fp_detail::TermRounding& rounding) {
  RoundedSum out{0, 0};
  for (const Product<N>& p : products) out.sum += rounding.Round(TermOf<false>(p, at), out.worst);
  return out;
}

// The sum of |coefficient| over the rows whose multiple of M is +-k: with E^k, a bound on the
// magnitudes of their terms.
template <const auto& kRows>
consteval double AmplitudeOf(int k) {
  long double sum = 0;
  for (const MoonSeriesRow& r : kRows)
    if (r.m == k || r.m == -k) sum += r.coefficient < 0 ? -r.coefficient : r.coefficient;
  return static_cast<double>(sum);
}

// Each term at its place in the table.
template <int N, size_t kCount>
void PlaceTerms(const std::array<Product<N>, kCount>& products, const CisTable& at, double* out) {
  for (const Product<N>& p : products) out[p.row] = TermOf<false>(p, at);
}

template <bool kCosine, const auto& kRows>
double SeriesSum(const CisTable& at) {
  using T = SeriesTables<kRows>;
  return SumOf<kCosine>(T::one, at) + SumOf<kCosine>(T::two, at) + SumOf<kCosine>(T::three, at) +
         SumOf<kCosine>(T::four, at);
}

// Multiples -4..4 of one argument from its sine and cosine, each scaled by scale[|k|].
void FillRow(CisTable& at, int argument, Real angleDeg, const double (&scale)[kMoonSeriesMaxMultiple + 1]) {
  double c = 1, s = 0;
  const double c1 = CosDeg(angleDeg), s1 = SinDeg(angleDeg);
  for (int k = 0; k <= kMoonSeriesMaxMultiple; ++k) {
    at[Slot(argument, k)] = {scale[k] * c, scale[k] * s};
    at[Slot(argument, -k)] = {scale[k] * c, -scale[k] * s};
    const double sine = s * c1 + c * s1;
    c = c * c1 - s * s1;
    s = sine;
  }
}

SeriesSums MoonSeries(const SeriesArguments& x, bool needParallax) {
  const double e = x.e;
  const double one[] = {1, 1, 1, 1, 1};
  const double powersOfE[] = {1, e, e * e, e * e * e, e * e * e * e};
  CisTable at;
  FillRow(at, 0, x.d, one);
  FillRow(at, 1, x.m, powersOfE);
  FillRow(at, 2, x.mp, one);
  FillRow(at, 3, x.f, one);
  using Longitude = SeriesTables<kMoonLongitudeRows>;
  constexpr size_t kLongitudeCount = std::size(kMoonLongitudeRows);
  static_assert(AmplitudeOf<kMoonLongitudeRows>(3) == 0 && AmplitudeOf<kMoonLongitudeRows>(4) == 0,
                "the longitude's bound below counts E up to the square");
  const double lp = x.lp;
  double longitude = std::numeric_limits<double>::quiet_NaN();
  const fp_detail::TermRounding rounding(lp);
  if (rounding.Usable()) {
    const RoundedSum one = RoundedSumOf(Longitude::one, at, rounding);
    const RoundedSum two = RoundedSumOf(Longitude::two, at, rounding);
    const RoundedSum three = RoundedSumOf(Longitude::three, at, rounding);
    const RoundedSum four = RoundedSumOf(Longitude::four, at, rounding);
    const double reach = AmplitudeOf<kMoonLongitudeRows>(0) + std::fabs(e) * AmplitudeOf<kMoonLongitudeRows>(1) +
                         e * e * AmplitudeOf<kMoonLongitudeRows>(2);
    longitude = rounding.Finish((one.sum + two.sum) + (three.sum + four.sum),
                                std::max(std::max(one.worst, two.worst), std::max(three.worst, four.worst)),
                                reach, kLongitudeCount);
  }
  if (!(longitude == longitude)) [[unlikely]] {
    double terms[kLongitudeCount];
    PlaceTerms(Longitude::one, at, terms);
    PlaceTerms(Longitude::two, at, terms);
    PlaceTerms(Longitude::three, at, terms);
    PlaceTerms(Longitude::four, at, terms);
    longitude = fp_detail::SumRoundedInOrder(lp, terms, kLongitudeCount);
  }
  SeriesSums sums{longitude, SeriesSum<false, kMoonLatitudeRows>(at), 0.950724_r};
  if (needParallax) sums.parallax = 0.950724_r + SeriesSum<true, kMoonParallaxRows>(at);
  return sums;
}

#endif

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
  const Real e = 1 - 0.002495_r * t - 0.00000752_r * t2;

  const SeriesSums sums = MoonSeries({lp, d, m, mp, f, e}, needParallax);
  Real longitude = sums.longitude;
  // Whole turns at once: the loops of a plain "while" would run for centuries far from 1900.
  longitude = longitude - 360 * Int(longitude / 360);
  if (longitude < 0) longitude = longitude + 360;
  place.longitude = longitude;
  place.latitude = sums.latitude * (1 - 0.0004664_r * CosDeg(omega) - 0.0000754_r * CosDeg(omega2));
  if (needParallax) place.parallax = sums.parallax;
}

}  // namespace orbit
