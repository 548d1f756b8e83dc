// The FP build's real type: double expressions, rounded to a Real6 on store.

#include "fp_real.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

using orbit::FpReal;

std::array<uint8_t, 6> Bytes(Real6 r) {
  std::array<uint8_t, 6> out{};
  for (int i = 0; i < 6; ++i) out[i] = r.bytes[i];
  return out;
}

TEST(FpReal, BitLayoutOfKnownValues) {
  struct Row {
    const char* note;
    long double value;
    std::array<uint8_t, 6> bytes;
  };
  const Row rows[] = {
      {"one", 1.0L, {0x81, 0, 0, 0, 0, 0}},
      {"minus one: sign in bit 7 of byte 5", -1.0L, {0x81, 0, 0, 0, 0, 0x80}},
      {"zero is exponent byte 0", 0.0L, {0, 0, 0, 0, 0, 0}},
      {"one half", 0.5L, {0x80, 0, 0, 0, 0, 0}},
      {"three: highest fraction bit", 3.0L, {0x82, 0, 0, 0, 0, 0x40}},
      {"JD of 1 January 2000, 0 h: 2^21 * 1.1690", 2451544.5L, {0x96, 0, 0, 0x62, 0xA1, 0x15}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const FpReal r = row.value;
    EXPECT_EQ(Bytes(r.ToReal6()), row.bytes);
    EXPECT_EQ(static_cast<long double>(FpReal::FromReal6(r.ToReal6())), row.value);
  }
}

TEST(FpReal, RoundsToFortyBitsTiesToEven) {
  const long double ulpOfOne = std::ldexp(1.0L, -39);
  struct Row {
    const char* note;
    long double in;
    long double out;
  };
  const Row rows[] = {
      {"below half an ulp rounds down", 1 + ulpOfOne * 0.49L, 1.0L},
      {"above half an ulp rounds up", 1 + ulpOfOne * 0.51L, 1 + ulpOfOne},
      {"tie to even stays", 1 + ulpOfOne * 0.5L, 1.0L},
      {"tie to even goes up from odd", 1 + ulpOfOne * 1.5L, 1 + 2 * ulpOfOne},
      {"carry into the exponent", 2 - ulpOfOne * 0.5L, 2.0L},
      {"negative values round symmetrically", -(1 + ulpOfOne * 0.51L), -(1 + ulpOfOne)},
      {"0.1 is not exact", 0.1L, std::ldexp(std::round(std::ldexp(0.1L, 43)), -43)},
      {"below the smallest Real6 becomes zero", std::ldexp(1.0L, -130), 0.0L},
      {"the smallest Real6 stays", std::ldexp(1.0L, -128), std::ldexp(1.0L, -128)},
      {"overflow saturates", std::ldexp(1.0L, 200), std::ldexp(2 - ulpOfOne, 126)},
      {"infinity saturates", -HUGE_VALL, -std::ldexp(2 - ulpOfOne, 126)},
      {"NaN becomes zero", std::nanl(""), 0.0L},
      {"negative zero becomes zero", -0.0L, 0.0L},
      {"just below the smallest Real6 rounds up into the range", std::ldexp(1 - std::ldexp(1.0L, -45), -128),
       std::ldexp(1.0L, -128)},
      {"rounding up from the largest Real6 saturates", std::ldexp(2 - ulpOfOne * 0.5L, 126),
       std::ldexp(2 - ulpOfOne, 126)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const double stored = FpReal(static_cast<double>(row.in));
    EXPECT_EQ(stored, static_cast<double>(row.out));
    EXPECT_FALSE(std::signbit(stored) && stored == 0) << "zero is stored without a sign";
  }
}

// The store rounding and the boundary's double rounding are two independent codes.
TEST(FpReal, AgreesWithBoundaryConversionOnRandomValues) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-120, 120);
  for (int i = 0; i < 100000; ++i) {
    const double v = std::ldexp(mantissa(random), exponent(random));
    const Real6 viaDouble = orbit::Real6FromDouble(v);
    const Real6 viaStore = FpReal(static_cast<long double>(v)).ToReal6();
    ASSERT_EQ(Bytes(viaDouble), Bytes(viaStore)) << v;
  }
}

TEST(FpReal, ExpressionsRunInDoubleUntilStored) {
  // 1 + 2^-50 - 1 survives in double but not in a Real6 intermediate.
  const FpReal one = 1.0L;
  const FpReal tiny = std::ldexp(1.0L, -50);
  const FpReal kept = one + tiny - one;
  EXPECT_EQ(static_cast<long double>(kept), std::ldexp(1.0L, -50));
  const FpReal sum = one + tiny;
  const FpReal lost = sum - one;
  EXPECT_EQ(static_cast<long double>(lost), 0.0L);
}

// The independent rounding of each term must give the running sum's rounding exactly, also
// where its shortcut does not apply: sums that cross a power of two, terms that land on a
// Real6 tie, starts of every magnitude and sign.
TEST(FpReal, SumRoundedAtEachTermMatchesARunningSum) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-2, 24);
  std::uniform_int_distribution<int> count(1, 60);
  for (int i = 0; i < 200000; ++i) {
    const int e = exponent(random);
    double start = FpReal(std::ldexp(unit(random), e));
    if (i % 7 == 0) start = FpReal(std::ldexp(i % 2 ? 1.0 : -1.0, e) + unit(random));  // at a binade's edge
    const double ulp = std::ldexp(1.0, std::ilogb(start) - 39);
    std::array<double, 60> terms{};
    const int n = count(random);
    for (int k = 0; k < n; ++k) {
      terms[k] = std::ldexp(unit(random), -(k % 12));
      if (k % 5 == 0 && start != 0) terms[k] = (std::round(terms[k] / ulp) + 0.5) * ulp;  // a tie
    }
    FpReal running = start;
    for (int k = 0; k < n; ++k) running = running + terms[k];
    ASSERT_EQ(orbit::fp_detail::SumRoundedAtEachTerm(start, terms.data(), static_cast<size_t>(n)),
              static_cast<double>(running))
        << "start " << start << ", " << n << " terms";
  }
}

}  // namespace
