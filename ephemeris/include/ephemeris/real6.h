#pragma once
// The 6-byte real of the library boundary: byte 0 the exponent biased by 129
// (0 = the value 0), bytes 1-5 a 39-bit little-endian fraction with an implied
// leading 1, bit 7 of byte 5 the sign. About 12 significant decimal digits.

#include <bit>
#include <cstdint>

struct Real6 {
  uint8_t bytes[6];
};
static_assert(sizeof(Real6) == 6 && alignof(Real6) == 1, "Real6 must be 6 packed bytes");

namespace orbit {

inline constexpr int kReal6Bias = 129;
inline constexpr int kReal6FractionBits = 39;

// Decodes a Real6 into a double exactly (40 significant bits fit in 53). Built from the
// bits: every Real6 exponent is a normal double's, so no library call is needed.
inline double Real6ToDouble(Real6 r) {
  if (r.bytes[0] == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | r.bytes[i];
  const uint64_t sign = (fraction >> 39) << 63;
  fraction &= (uint64_t{1} << 39) - 1;
  const uint64_t exponent = static_cast<uint64_t>(r.bytes[0] - kReal6Bias + 1023);
  return std::bit_cast<double>(sign | (exponent << 52) | (fraction << (52 - 39)));
}

// Packs sign, 40-bit significand (top bit set) and biased exponent 1..255.
inline constexpr Real6 Real6Pack(bool negative, uint64_t significand, int biasedExponent) {
  Real6 r{};
  if (significand == 0) return r;
  uint64_t fraction = significand & ((uint64_t{1} << 39) - 1);
  if (negative) fraction |= uint64_t{1} << 39;
  r.bytes[0] = static_cast<uint8_t>(biasedExponent);
  for (int i = 1; i <= 5; ++i) {
    r.bytes[i] = static_cast<uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  return r;
}

// Rounds a double to the nearest Real6 (ties to even). Values too small for a
// Real6 become 0; values too large become the largest Real6 of their sign. Worked on
// the bits of the double: zeros and subnormals are far below the Real6 range.
inline Real6 Real6FromDouble(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) return fraction ? Real6{} : Real6Pack(negative, (uint64_t{1} << 40) - 1, 255);
  if (exponent == 0) return Real6{};
  // 53-bit integer significand, then round to 40 bits.
  const uint64_t s53 = fraction | (uint64_t{1} << 52);
  uint64_t s40 = s53 >> 13;
  const uint64_t rest = s53 & 0x1FFF;
  int biased = exponent - 1023 + kReal6Bias;  // value = 1.f * 2^(exponent-1023)
  if (rest > 0x1000 || (rest == 0x1000 && (s40 & 1))) ++s40;
  if (s40 >> 40) {
    s40 >>= 1;
    ++biased;
  }
  if (biased < 1) return Real6{};
  if (biased > 255) return Real6Pack(negative, (uint64_t{1} << 40) - 1, 255);
  return Real6Pack(negative, s40, biased);
}

}  // namespace orbit
