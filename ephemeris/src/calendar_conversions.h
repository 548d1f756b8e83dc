#pragma once
// Calendar date <-> Julian Day inside the library, in the library's real type.

#include <cstdint>

#include "real.h"

namespace orbit {

// Julian Day of 0 h of the date plus the fraction carried in day. Gregorian from
// 15 October 1582, Julian before; month and year are not checked.
Real GregToJul(Real day, int64_t month, int64_t year);

struct CalendarDate {
  int64_t day;    // 1..31
  int64_t month;  // 1..12
  int64_t year;   // astronomical
  Real dayFraction;  // 0 <= f < 1, the part of the day since 0 h
};

// Julian Day to date; a JD outside kMinJulianDay..kMaxJulianDay is taken at that limit
// (years -30000..30000, inside the Int16 of the export), so every step stays defined.
CalendarDate JulToGreg(Real jd);

inline constexpr int64_t kMinJulianDay = -9236000;  // year -30000
inline constexpr int64_t kMaxJulianDay = 12678000;  // year 30000

// The largest whole number not above x (saturating like Trunc).
int64_t Floor(Real x);

}  // namespace orbit
