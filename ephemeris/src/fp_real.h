#pragma once
// The real type of the FP build: expressions are evaluated in double (53 bits, well above
// the 40 a Real6 keeps) and the value is rounded to the nearest Real6 whenever it is stored
// in a library variable, i.e. on construction and assignment. The rounding works on the
// bits of the double in integer registers: no trip through memory and no change of the
// floating-point control word.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ephemeris/real6.h"

namespace orbit {

static_assert(std::numeric_limits<double>::is_iec559, "the FP build expects IEEE doubles");

namespace fp_detail {

constexpr int kDroppedBits = 52 - 39;  // a double's fraction bits beyond the Real6's 39
constexpr uint64_t kDroppedMask = (uint64_t{1} << kDroppedBits) - 1;
constexpr uint64_t kSignBit = uint64_t{1} << 63;
// The biased double exponents of the smallest and the largest Real6: 2^-128 and just below 2^127.
constexpr uint64_t kLowestExponent = 1023 + 1 - kReal6Bias;
constexpr uint64_t kHighestExponent = 1023 + 255 - kReal6Bias;

// The rare cases, out of line: zero and below the Real6 range give 0, above it the largest
// Real6 of the same sign, NaN gives 0.
[[gnu::cold, gnu::noinline]] inline double OutOfRange(uint64_t rounded, uint64_t original) {
  constexpr uint64_t kFraction = (uint64_t{1} << 52) - 1;
  if (((original >> 52) & 0x7FF) == 0x7FF && (original & kFraction)) return 0.0;
  if (((rounded >> 52) & 0x7FF) < kLowestExponent) return 0.0;
  return std::bit_cast<double>((original & kSignBit) | (kHighestExponent << 52) | (kFraction & ~kDroppedMask));
}

// Rounds to 40 significant bits, ties to even. Adding just under half of the dropped unit,
// plus the kept lowest bit, rounds the magnitude; a carry runs into the exponent by itself.
inline double RoundToReal6(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  if ((bits << 1) == 0) return 0.0;  // either zero: common enough to stay on the fast path
  const uint64_t rounded = (bits + (kDroppedMask >> 1) + ((bits >> kDroppedBits) & 1)) & ~kDroppedMask;
  const uint64_t exponent = (rounded >> 52) & 0x7FF;
  if (exponent - kLowestExponent > kHighestExponent - kLowestExponent) [[unlikely]]
    return OutOfRange(rounded, bits);
  return std::bit_cast<double>(rounded);
}

// The rounding of a running sum that starts at a Real6 value and steps through terms, each
// partial sum rounded to a Real6 as a library variable would be, done term by term and out
// of order.
//
// While every partial sum stays in the binade of the start, a Real6 unit u apart, each step
// adds to the sum (a multiple of u) that term rounded to a double's unit there, u/8192, and
// then to u; neither rounding depends on the sum but for a tie at u/2, where the sum's last
// bit decides. So the terms can be rounded one by one to u, independently, and added exactly
// in any order. Rounding a term straight to u gives the same unless it lies within u/16384 of
// a half unit, where the first rounding could land on the tie; such a term, or a sum that
// could leave the binade, sends the caller back to the step-by-step way.
class TermRounding {
 public:
  explicit TermRounding(double start) : m_start(start) {
    // The binade from the bits: frexp and ldexp are calls of the C library.
    const uint64_t field = (std::bit_cast<uint64_t>(start) >> 52) & 0x7FF;  // 2^(field - 1023) <= |start|
    m_usable = field > 40 && field < 0x7FF - 14;
    if (!m_usable) return;
    m_binadeLow = std::bit_cast<double>(field << 52);
    m_unit = std::bit_cast<double>((field - 39) << 52);
    m_toUnit = std::bit_cast<double>((field + 13) << 52 | uint64_t{1} << 51);  // adding it rounds to u
  }

  // The start is finite and away from zero; otherwise only the step-by-step way applies.
  bool Usable() const { return m_usable; }

  // The term rounded to u; worst becomes the largest distance yet of a term from its rounding.
  double Round(double term, double& worst) const {
    const double rounded = (term + m_toUnit) - m_toUnit;
    worst = std::max(worst, std::fabs(term - rounded));
    return rounded;
  }

  // start + roundedSum when it is the step-by-step result of count terms whose magnitudes add
  // up to at most reach (a bound is enough); NaN when the caller must step.
  double Finish(double roundedSum, double worst, double reach, size_t count) const {
    // How far a partial sum can stray: the terms, each step's rounding, and a margin for the
    // rounding of reach itself. The test on the sum also turns a NaN away.
    const double far = reach * 1.001 + static_cast<double>(count) * m_unit;
    const double magnitude = std::fabs(m_start);
    if (worst < m_unit * (0.5 - 1.0 / 16384) && far < m_binadeLow / 4 && std::fabs(roundedSum) <= far &&
        magnitude - far >= m_binadeLow && magnitude + far < 2 * m_binadeLow)
      return m_start + roundedSum;
    return std::numeric_limits<double>::quiet_NaN();
  }

 private:
  double m_start;
  bool m_usable;
  double m_binadeLow = 0, m_unit = 0, m_toUnit = 0;
};

// start + terms[0] + terms[1] + ..., each partial sum rounded to a Real6: the result of
// `for (t : terms) sum = sum + t;` with a Real sum, start already a Real6 value.
inline double SumRoundedInOrder(double start, const double* terms, size_t count) {
  double running = start;
  for (size_t i = 0; i < count; ++i) running = RoundToReal6(running + terms[i]);
  return running;
}

// The same sum by TermRounding where it applies: four lanes, the rounded terms being
// multiples of u, far fewer than 2^53 of them, so their sum is exact in any order.
inline double SumRoundedAtEachTerm(double start, const double* terms, size_t count) {
  const TermRounding rounding(start);
  if (rounding.Usable()) {
    double sum[4] = {0, 0, 0, 0}, reach[4] = {0, 0, 0, 0}, worst = 0;
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
      for (size_t j = 0; j < 4; ++j) {
        sum[j] += rounding.Round(terms[i + j], worst);
        reach[j] += std::fabs(terms[i + j]);
      }
    }
    for (; i < count; ++i) {
      sum[0] += rounding.Round(terms[i], worst);
      reach[0] += std::fabs(terms[i]);
    }
    const double result = rounding.Finish((sum[0] + sum[1]) + (sum[2] + sum[3]), worst,
                                          (reach[0] + reach[1]) + (reach[2] + reach[3]), count);
    if (result == result) return result;
  }
  return SumRoundedInOrder(start, terms, count);
}

// The Real6 of a double that already is a Real6 value, as every stored value is: its bits
// moved into place, without the rounding and range cases of Real6FromDouble.
inline Real6 PackStored(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  if ((bits << 1) == 0) return Real6{};
  const uint64_t exponent = ((bits >> 52) & 0x7FF) - 1023 + kReal6Bias;
  const uint64_t fraction = (bits >> kDroppedBits) & ((uint64_t{1} << kReal6FractionBits) - 1);
  const uint64_t packed = exponent | fraction << 8 | (bits >> 63) << 47;
  // The low six bytes in memory order; byte by byte, the stores would stall the load of the result.
  static_assert(std::endian::native == std::endian::little);
  Real6 r;
  std::memcpy(r.bytes, &packed, sizeof r.bytes);
  return r;
}

}  // namespace fp_detail

class FpReal {
 public:
  FpReal() = default;
  FpReal(double v) : m_value(fp_detail::RoundToReal6(v)) {}  // NOLINT: rounding on store is the point

  operator double() const { return m_value; }  // NOLINT: expressions run in double

  FpReal& operator+=(double b) { return *this = m_value + b; }
  FpReal& operator-=(double b) { return *this = m_value - b; }
  FpReal& operator*=(double b) { return *this = m_value * b; }
  FpReal& operator/=(double b) { return *this = m_value / b; }

  static FpReal FromReal6(Real6 r) { return FpReal(Real6ToDouble(r)); }
  Real6 ToReal6() const { return fp_detail::PackStored(m_value); }

 private:
  double m_value = 0.0;
};

// The functions of the library's real type, all in double. The conversions to integers
// use the truncating SSE instruction, which needs no rounding mode of its own.
inline int64_t Trunc(double x) {
  if (!(x == x)) return 0;
  if (x >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (x <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}
inline int64_t Round(double x) { return Trunc(x < 0 ? x - 0.5 : x + 0.5); }
// From 2^52 on every double is a whole number; below it the integer round trip truncates.
inline double Int(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return x;
  return std::copysign(static_cast<double>(static_cast<int64_t>(x)), x);
}
inline double Frac(double x) { return x - Int(x); }
inline double Abs(double x) { return std::fabs(x); }
inline double Sqrt(double x) { return x > 0 ? std::sqrt(x) : 0.0; }
inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }
inline double ArcTan(double x) { return std::atan(x); }
inline double Ln(double x) { return x > 0 ? std::log(x) : -std::numeric_limits<double>::max(); }
inline double Exp(double x) { return std::exp(x); }

}  // namespace orbit
