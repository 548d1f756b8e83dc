#pragma once
// The days and the place every rise/set measurement walks through, ours and the peer's
// alike, so that their times compare like with like.

#include <cstdint>

namespace bench {

constexpr double kLatDeg = 51.5;
constexpr double kLonDegWest = 0.12;  // RISEANDSET counts longitude west-positive
constexpr int kYear = 2025;
constexpr int kDayCycle = 84;  // lcm(28, 12): the (day, month) pairs then repeat

inline int16_t DayOf(int step) { return static_cast<int16_t>(1 + step % 28); }
inline int16_t MonthOf(int step) { return static_cast<int16_t>(1 + step % 12); }

}  // namespace bench
