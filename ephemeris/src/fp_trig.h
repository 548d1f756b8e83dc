#pragma once
// The sine and cosine of the FP build where the result is stored at once as a library
// variable. Rounding to a Real6 drops 13 of a double's 53 bits, so a sine a few units of
// the last place from the C library's rounds to the same Real6 unless it lies near the
// half-way point between two Real6 values. A short polynomial gives the value; where it
// lies within kMargin units of that point, or the argument is out of its range, the C
// library's sine is taken instead. Either way the stored bits are the C library's.

#include <bit>
#include <cmath>
#include <cstdint>

#include "fp_real.h"

namespace orbit {

namespace fp_detail {

// pi/32 in three parts: the first two of 33 bits, so that k times them is exact for |k| < 2^20.
constexpr double kStep1 = 0x1.921fb544p-4;
constexpr double kStep2 = 0x1.0b4611a6p-38;
constexpr double kStep3 = 0x1.3198a2e037073p-73;
constexpr double kStepsPerRadian = 0x1.45f306dc9c883p+3;  // 32/pi
constexpr double kRoundingShift = 0x1.8p52;               // adding and taking it away rounds to a whole number
// Arguments up to this stay below 2^20 steps of pi/32.
constexpr double kFastLimit = 100000.0;
// Units of a double's last place the polynomial may stray from the library, with room to
// spare: the measured difference is at most 4 (tests/ephemeris/fp_trig_test.cpp).
constexpr uint64_t kMargin = 32;

// sin(j pi/32), j = 0..63, each the nearest double.
constexpr double kSinSteps[64] = {
    0.0, 0x1.917a6bc29b42cp-4, 0x1.8f8b83c69a60bp-3, 0x1.294062ed59f06p-2,
    0x1.87de2a6aea963p-2, 0x1.e2b5d3806f63bp-2, 0x1.1c73b39ae68c8p-1, 0x1.44cf325091dd6p-1,
    0x1.6a09e667f3bcdp-1, 0x1.8bc806b151741p-1, 0x1.a9b66290ea1a3p-1, 0x1.c38b2f180bdb1p-1,
    0x1.d906bcf328d46p-1, 0x1.e9f4156c62ddap-1, 0x1.f6297cff75cb0p-1, 0x1.fd88da3d12526p-1,
    0x1.0000000000000p+0, 0x1.fd88da3d12526p-1, 0x1.f6297cff75cb0p-1, 0x1.e9f4156c62ddap-1,
    0x1.d906bcf328d46p-1, 0x1.c38b2f180bdb1p-1, 0x1.a9b66290ea1a3p-1, 0x1.8bc806b151741p-1,
    0x1.6a09e667f3bcdp-1, 0x1.44cf325091dd6p-1, 0x1.1c73b39ae68c8p-1, 0x1.e2b5d3806f63bp-2,
    0x1.87de2a6aea963p-2, 0x1.294062ed59f06p-2, 0x1.8f8b83c69a60bp-3, 0x1.917a6bc29b42cp-4,
    0.0, -0x1.917a6bc29b42cp-4, -0x1.8f8b83c69a60bp-3, -0x1.294062ed59f06p-2,
    -0x1.87de2a6aea963p-2, -0x1.e2b5d3806f63bp-2, -0x1.1c73b39ae68c8p-1, -0x1.44cf325091dd6p-1,
    -0x1.6a09e667f3bcdp-1, -0x1.8bc806b151741p-1, -0x1.a9b66290ea1a3p-1, -0x1.c38b2f180bdb1p-1,
    -0x1.d906bcf328d46p-1, -0x1.e9f4156c62ddap-1, -0x1.f6297cff75cb0p-1, -0x1.fd88da3d12526p-1,
    -0x1.0000000000000p+0, -0x1.fd88da3d12526p-1, -0x1.f6297cff75cb0p-1, -0x1.e9f4156c62ddap-1,
    -0x1.d906bcf328d46p-1, -0x1.c38b2f180bdb1p-1, -0x1.a9b66290ea1a3p-1, -0x1.8bc806b151741p-1,
    -0x1.6a09e667f3bcdp-1, -0x1.44cf325091dd6p-1, -0x1.1c73b39ae68c8p-1, -0x1.e2b5d3806f63bp-2,
    -0x1.87de2a6aea963p-2, -0x1.294062ed59f06p-2, -0x1.8f8b83c69a60bp-3, -0x1.917a6bc29b42cp-4,
};

// Whether v and any double within kMargin units of it round to the same Real6: away from
// the half-way point, and between 2^smallest and 2^7 in size.
template <int smallest>
inline bool RoundsAlike(double v) {
  constexpr uint64_t kSmallest = 1023 + smallest, kLargest = 1023 + 7;
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  const uint64_t exponent = (bits >> 52) & 0x7FF;
  if (exponent - kSmallest > kLargest - kSmallest) return false;
  const uint64_t dropped = bits & kDroppedMask;
  const uint64_t half = (kDroppedMask >> 1) + 1;
  return (dropped > half ? dropped - half : half - dropped) > kMargin;
}

// A sine or cosine below 2^-20 comes from an argument within 2^-20 of a zero, where the
// reduction's own rounding could weigh in; the library's exact reduction serves there.
inline bool SineRoundsAlike(double v) { return RoundsAlike<-20>(v); }

// The sine and cosine of x as x = j pi/32 + r, |r| <= pi/64: the table's pair for j turned
// by r, whose sine and cosine take Taylor polynomials of degree 7 and 8 (remainders below
// 5e-18 and 3e-20 there, under a unit of the last place of any sine of 0.049 or more);
// false out of range.
[[gnu::always_inline]] inline bool PolynomialSinCos(double x, double& sine, double& cosine) {
  if (!(std::fabs(x) < kFastLimit)) return false;
  // nearbyint would be a call without SSE4.1.
  const double k = (x * kStepsPerRadian + kRoundingShift) - kRoundingShift;
  const double r = ((x - k * kStep1) - k * kStep2) - k * kStep3;
  const double z = r * r;
  const double sr = r + r * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040)));
  const double cr = 1.0 - 0.5 * z + z * z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320)));
  const uint64_t j = static_cast<uint64_t>(static_cast<int64_t>(k));
  const double sj = kSinSteps[j & 63], cj = kSinSteps[(j + 16) & 63];
  sine = sj * cr + cj * sr;
  cosine = cj * cr - sj * sr;
  return true;
}

}  // namespace fp_detail

inline FpReal SinStored(double x) {
  double s = 0, c = 0;
  if (fp_detail::PolynomialSinCos(x, s, c) && fp_detail::SineRoundsAlike(s)) return s;
  return std::sin(x);
}

inline FpReal CosStored(double x) {
  double s = 0, c = 0;
  if (fp_detail::PolynomialSinCos(x, s, c) && fp_detail::SineRoundsAlike(c)) return c;
  return std::cos(x);
}

[[gnu::always_inline]] inline void SinCosStored(double x, FpReal& sine, FpReal& cosine) {
  double s = 0, c = 0;
  if (fp_detail::PolynomialSinCos(x, s, c)) {
    sine = fp_detail::SineRoundsAlike(s) ? s : std::sin(x);
    cosine = fp_detail::SineRoundsAlike(c) ? c : std::cos(x);
    return;
  }
  sine = std::sin(x);
  cosine = std::cos(x);
}

// The arcsine of s times factor, stored, as the library forms it: through the arctangent
// of s / sqrt(1 - s^2). For |s| <= 0.9 that quotient's rounding moves the arctangent by at
// most 6 units of the last place of the arcsine, the two functions err by a unit each,
// and the product by factor adds a unit and doubles the rest at most: within kMargin, so
// the C library's arcsine, which takes no square root and division, serves there.
inline FpReal ArcSinStored(double s, double factor) {
  if (std::fabs(s) <= 0.9) {
    const double a = std::asin(s) * factor;
    if (fp_detail::RoundsAlike<-100>(a)) return a;
  }
  return ArcTan(s / Sqrt(1 - s * s)) * factor;
}

}  // namespace orbit
