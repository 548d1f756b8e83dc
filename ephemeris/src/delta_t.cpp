// ΔT, dynamical time minus universal time, in seconds for a calendar year.

#include "delta_t.h"

#include "ephemeris/orbit.h"

namespace orbit {
namespace {

// Yearly values 1753-2000 in hundredths of a second, one row per decade.
constexpr int16_t kTable1753[] = {
    /* 1753 */ 1400, 1400, 1400, 1400, 1400, 1500, 1500,
    /* 1760 */ 1500, 1500, 1500, 1500, 1500, 1600, 1600, 1600, 1600, 1600,
    /* 1770 */ 1600, 1600, 1600, 1600, 1600, 1700, 1700, 1700, 1700, 1700,
    /* 1780 */ 1700, 1700, 1700, 1700, 1700, 1700, 1700, 1700, 1700, 1700,
    /* 1790 */ 1700, 1700, 1600, 1600, 1600, 1600, 1500, 1500, 1400, 1400,
    /* 1800 */ 1370, 1340, 1310, 1290, 1270, 1260, 1250, 1250, 1250, 1250,
    /* 1810 */ 1250, 1250, 1250, 1250, 1250, 1250, 1250, 1240, 1230, 1220,
    /* 1820 */ 1200, 1170, 1140, 1110, 1060, 1020, 960, 910, 860, 800,
    /* 1830 */ 750, 700, 660, 630, 600, 580, 570, 560, 560, 560,
    /* 1840 */ 570, 580, 590, 610, 620, 630, 650, 660, 680, 690,
    /* 1850 */ 710, 720, 730, 740, 750, 760, 770, 770, 780, 780,
    /* 1860 */ 788, 782, 754, 697, 640, 602, 541, 410, 292, 182,
    /* 1870 */ 161, 10, -102, -128, -269, -324, -364, -454, -471, -511,
    /* 1880 */ -540, -542, -520, -546, -546, -579, -563, -564, -580, -566,
    /* 1890 */ -587, -601, -619, -664, -644, -647, -609, -576, -466, -374,
    /* 1900 */ -272, -154, -2, 124, 264, 386, 537, 614, 775, 913,
    /* 1910 */ 1046, 1153, 1336, 1465, 1601, 1720, 1824, 1906, 2025, 2095,
    /* 1920 */ 2116, 2225, 2241, 2303, 2349, 2362, 2386, 2449, 2434, 2408,
    /* 1930 */ 2402, 2400, 2387, 2395, 2386, 2393, 2373, 2392, 2396, 2402,
    /* 1940 */ 2433, 2483, 2530, 2570, 2624, 2677, 2728, 2778, 2825, 2871,
    /* 1950 */ 2915, 2957, 2997, 3036, 3072, 3107, 3135, 3168, 3218, 3268,
    /* 1960 */ 3315, 3359, 3400, 3447, 3503, 3573, 3654, 3743, 3829, 3920,
    /* 1970 */ 4018, 4117, 4223, 4337, 4449, 4548, 4646, 4752, 4853, 4959,
    /* 1980 */ 5054, 5138, 5217, 5296, 5379, 5434, 5487, 5532, 5582, 5630,
    /* 1990 */ 5686, 5757, 5831, 5912, 6000, 6100, 6200, 6300, 6400, 6500,
    /* 2000 */ 6600,
};
static_assert(sizeof(kTable1753) / sizeof(kTable1753[0]) == 2000 - 1753 + 1);

// Observed values on 1 January 2001-2025, hundredths of a second.
constexpr int16_t kObserved2001[] = {
    6409, 6430, 6447, 6457, 6469, 6485, 6515, 6546, 6578, 6607, 6632, 6660, 6691,
    6728, 6764, 6810, 6859, 6897, 6922, 6936, 6936, 6929, 6920, 6917, 6914,
};
constexpr int kLastObserved = 2001 + static_cast<int>(sizeof(kObserved2001) / sizeof(kObserved2001[0])) - 1;
// The offset that joins the forecast to the observations fades out by 2050, where the
// forecast's second piece begins.
constexpr int kFadeYears = 25;

// Forecast for years after the observations: the long-term polynomials of Espenak and
// Meeus (2006) in three pieces, which meet at 2050 and 2150 without a jump. Any forecast
// of the Earth's rotation is uncertain: the same authors' 2014 revision gives 189 s for
// 2150 where this gives 328 s.
Real Forecast(int64_t year) {
  if (year < 2050) {
    const Real t = Real(year - 2000);
    return 62.92_r + t * (0.32217_r + t * 0.005589_r);
  }
  const Real u = Real(year - 1820) / 100;
  Real dt = -20 + 32 * u * u;
  if (year < 2150) dt = dt - 0.5628_r * Real(2150 - year);
  return dt;
}

// Long-term polynomials for years before the yearly table, in seconds.
Real BeforeTable(int64_t year) {
  if (year < -500) {
    const Real u = Real(year - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (year < 500) {
    const Real u = Real(year) / 100;
    return 10583.6_r + u * (-1014.41_r + u * (33.78311_r + u * (-5.952053_r +
           u * (-0.1798452_r + u * (0.022174192_r + u * 0.0090316521_r)))));
  }
  if (year < 1600) {
    const Real u = Real(year - 1000) / 100;
    return 1574.2_r + u * (-556.01_r + u * (71.23472_r + u * (0.319781_r +
           u * (-0.8503463_r + u * (-0.005050998_r + u * 0.0083572073_r)))));
  }
  if (year < 1700) {
    const Real t = Real(year - 1600);
    return 120 + t * (-0.9808_r + t * (-0.01532_r + t / 7129));
  }
  const Real t = Real(year - 1700);  // 1700..1752
  return 8.83_r + t * (0.1603_r + t * (-0.0059285_r + t * (0.00013336_r - t / 1174000)));
}

}  // namespace

Real DeltaT(int64_t year) {
  if (year < 1753) return BeforeTable(year);
  if (year <= 2000) return Real(kTable1753[year - 1753]) / 100;
  if (year <= kLastObserved) return Real(kObserved2001[year - 2001]) / 100;
  Real dt = Forecast(year);
  const int64_t sinceObserved = year - kLastObserved;
  if (sinceObserved < kFadeYears) {
    const Real offset = Real(kObserved2001[kLastObserved - 2001]) / 100 - Forecast(kLastObserved);
    dt = dt + offset * Real(kFadeYears - sinceObserved) / kFadeYears;
  }
  return dt;
}

}  // namespace orbit

extern "C" void EPHEMERISTIME(int32_t Year, Real6* DeltaT) {
  *DeltaT = orbit::DeltaT(Year).ToReal6();
}
