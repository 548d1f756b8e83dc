// The FP build's stored sine and cosine: the polynomial with its guard must store the
// C library's bits wherever the library stores a sine, and stay within a few units of the
// last place of the C library's value before the rounding.

#include "fp_trig.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using orbit::FpReal;

// Units of the last place between a and b, in the binade of the larger.
double UnitsApart(double a, double b) {
  if (a == b) return 0;
  const double unit = std::ldexp(1.0, std::ilogb(std::max(std::fabs(a), std::fabs(b))) - 52);
  return std::fabs(a - b) / unit;
}

uint64_t Bits(FpReal r) { return std::bit_cast<uint64_t>(static_cast<double>(r)); }

// The arguments the library passes: degrees times pi/180 over the ranges of its angles
// (a latitude, a declination, mean anomalies over 600 years, the Moon's longitude
// doubled), and angles near the quadrant boundaries where the reduction is most exposed.
TEST(FpTrig, StoresTheLibrarysBitsAndStaysCloseBeforeRounding) {
  std::mt19937_64 random(20270101);
  const double spans[] = {1.0, 90.0, 400.0, 100000.0, 3000000.0};
  double worst = 0;
  int fallbacks = 0, count = 0;
  for (double span : spans) {
    std::uniform_real_distribution<double> degrees(-span, span);
    for (int i = 0; i < 400000; ++i, ++count) {
      // Rounded to a Real6 first, as every stored angle is.
      const double x = static_cast<double>(FpReal(degrees(random))) * 0.0174532925199433;
      double s = 0, c = 0;
      ASSERT_TRUE(orbit::fp_detail::PolynomialSinCos(x, s, c)) << x;
      // Near a zero the library's value is taken.
      if (std::fabs(s) >= 0x1p-20) worst = std::max(worst, UnitsApart(s, std::sin(x)));
      if (std::fabs(c) >= 0x1p-20) worst = std::max(worst, UnitsApart(c, std::cos(x)));
      if (!orbit::fp_detail::SineRoundsAlike(s) || !orbit::fp_detail::SineRoundsAlike(c)) ++fallbacks;
      FpReal sine, cosine;
      orbit::SinCosStored(x, sine, cosine);
      ASSERT_EQ(Bits(sine), Bits(FpReal(std::sin(x)))) << x;
      ASSERT_EQ(Bits(cosine), Bits(FpReal(std::cos(x)))) << x;
      ASSERT_EQ(Bits(orbit::SinStored(x)), Bits(sine)) << x;
      ASSERT_EQ(Bits(orbit::CosStored(x)), Bits(cosine)) << x;
    }
  }
  // The guard's margin must cover the polynomial's difference with much room to spare.
  EXPECT_LE(worst * 4, static_cast<double>(orbit::fp_detail::kMargin));
  // The guard sends only a few per cent back to the C library.
  EXPECT_LT(fallbacks, count / 50);
  std::printf("polynomial within %.2f units of the C library; %d of %d sent back\n", worst, fallbacks, count);
}

// The arcsine as the library forms it, through the arctangent: the C library's arcsine
// must store the same bits where it serves, and lie within the guard's margin of it.
TEST(FpTrig, ArcSineStoresTheArcTangentsBits) {
  constexpr double kDeg = 57.29577951308232;
  const auto formed = [](double s) { return orbit::ArcTan(s / orbit::Sqrt(1 - s * s)) * kDeg; };
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> binade(-60, 0);
  double worst = 0;
  for (int i = 0; i < 1000000; ++i) {
    // Stored sines of every size, and sums of products as the altitude is formed.
    const double s = i % 2 ? static_cast<double>(FpReal(std::ldexp(unit(random), binade(random))))
                           : unit(random) * 0.3 + unit(random) * 0.6;
    if (std::fabs(s) <= 0.9) worst = std::max(worst, UnitsApart(std::asin(s) * kDeg, formed(s)));
    ASSERT_EQ(Bits(orbit::ArcSinStored(s, kDeg)), Bits(FpReal(formed(s)))) << s;
  }
  EXPECT_LE(worst * 2, static_cast<double>(orbit::fp_detail::kMargin));
  std::printf("arcsine within %.2f units of the arctangent's\n", worst);
  const double edges[] = {0.0, -0.0, 1e-300, 0.9, -0.9, 0.9000000000000001, 0.99, 1.0, -1.0, 2.0, NAN};
  for (double s : edges) EXPECT_EQ(Bits(orbit::ArcSinStored(s, kDeg)), Bits(FpReal(formed(s)))) << s;
}

TEST(FpTrig, EdgesOfTheRange) {
  // Zeros of the sine and cosine, where the reduction loses most: the nearest doubles to
  // pi/2, pi, 3pi/2 and a multiple of pi near the end of the range.
  const double xs[] = {0.0, -0.0, 1e-300, 3.0e-8, 0.7853981633974483, 1.5707963267948966, 3.141592653589793,
                       -4.71238898038469, 31415.926535897932, 99999.0, 100000.0, 1e7, 1e300, INFINITY, -INFINITY, NAN};
  for (double x : xs) {
    SCOPED_TRACE(x);
    FpReal sine, cosine;
    orbit::SinCosStored(x, sine, cosine);
    EXPECT_EQ(Bits(sine), Bits(FpReal(std::sin(x))));
    EXPECT_EQ(Bits(cosine), Bits(FpReal(std::cos(x))));
  }
}

}  // namespace
