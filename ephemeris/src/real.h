#pragma once
// Selects the library's real type: the software Real6 for the SW build, double rounded
// on every store for the FP build. Library code is written once against
// `Real`, the functions Trunc, Round, Int, Frac, Abs, Sqrt, Sin, Cos, ArcTan, Ln, Exp,
// and constants written as literals with the _r suffix, or Constant(-1.5L) in tables (a
// bare double literal would slip hardware arithmetic into the SW build, where it does
// not compile).

#if defined(ORBIT_SOFT_REAL)
#include "soft_real.h"
namespace orbit {
using Real = SoftReal;
consteval SoftReal operator""_r(long double v) { return SoftReal::FromConstant(v); }
consteval SoftReal operator""_r(unsigned long long v) { return SoftReal(static_cast<int64_t>(v)); }
using RealConst = SoftReal;  // the type of a literal, usable in constant tables
consteval RealConst Constant(long double v) { return SoftReal::FromConstant(v); }
// The sine and cosine of an angle that is stored at once, and the arcsine through the arctangent.
inline SoftReal SinStored(SoftReal radians) { return Sin(radians); }
inline SoftReal CosStored(SoftReal radians) { return Cos(radians); }
inline void SinCosStored(SoftReal radians, SoftReal& sine, SoftReal& cosine) {
  sine = Sin(radians);
  cosine = Cos(radians);
}
inline SoftReal ArcSinStored(SoftReal s, SoftReal factor) { return ArcTan(s / Sqrt(1 - s * s)) * factor; }
}  // namespace orbit
#else
#include "fp_real.h"
#include "fp_trig.h"
namespace orbit {
using Real = FpReal;
// Literals take the evaluation type, so that they do not pull an expression into long double.
consteval double operator""_r(long double v) { return static_cast<double>(v); }
consteval double operator""_r(unsigned long long v) { return static_cast<double>(v); }
using RealConst = double;  // the type of a literal, usable in constant tables
consteval RealConst Constant(long double v) { return static_cast<double>(v); }
}  // namespace orbit
#endif
