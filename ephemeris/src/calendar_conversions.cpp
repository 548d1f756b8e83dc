#include "calendar_conversions.h"

#include "ephemeris/orbit.h"

namespace orbit {

Real GregToJul(Real day, int64_t month, int64_t year) {
  int64_t y = year;
  int64_t m = month;
  if (month <= 2) {  // January and February count as months 13 and 14 of the year before
    y = year - 1;
    m = month + 12;
  }
  const int64_t a = Trunc(Real(y) / 100);
  const int64_t b = 2 - a + Trunc(Real(a) / 4);
  // INT(365.25 y) + INT(30.6001 (m + 1)) split so that the large whole part is exact
  // before the fractions are added.
  Real jd = Real(30 * (m + 1)) + Real(365 * y) + day + 1720994;
  jd = jd + Trunc(0.25_r * y) + Trunc(0.6001_r * (m + 1)) + 0.5_r;
  // 5-14 October 1582 did not exist; the formula takes them as Julian dates.
  const bool gregorian = year > 1582 || (year == 1582 && month > 10) ||
                         (year == 1582 && month == 10 && day >= 15);
  if (gregorian) jd = jd + b;
  return jd;
}

int64_t Floor(Real x) {
  const int64_t t = Trunc(x);
  return Real(t) > x ? t - 1 : t;
}

CalendarDate JulToGreg(Real jd) {
  if (!(jd >= kMinJulianDay)) jd = Real(kMinJulianDay);  // also a NaN
  if (jd > kMaxJulianDay) jd = Real(kMaxJulianDay);
  // Floors, not truncations: before JD 0 (4713 BC) truncation rounds the days and the
  // years the wrong way, giving month -2 and negative days.
  const Real j = jd + 0.5_r;
  const int64_t z = Floor(j);
  const Real f = j - z;  // 0 <= f < 1
  int64_t a = z;
  if (z >= 2299161) {  // from 15 October 1582 on
    const int64_t alpha = Floor((Real(z) - 1867216.25_r) / 36524.25_r);
    a = z + 1 + alpha - Floor(Real(alpha) / 4);
  }
  const int64_t b = a + 1524;
  const int64_t c = Floor((Real(b) - 122.1_r) / 365.25_r);
  const int64_t d = Floor(365.25_r * c);
  const int64_t e = Floor(Real(b - d) / 30.6001_r);
  const Real dayWithFraction = Real(b - d - Floor(30.6001_r * e)) + f;
  CalendarDate out;
  out.day = Trunc(dayWithFraction);
  out.dayFraction = dayWithFraction - out.day;
  out.month = e < 14 ? e - 1 : e - 13;  // e is 14 or 15 for January and February
  out.year = out.month > 2 ? c - 4716 : c - 4715;
  return out;
}

}  // namespace orbit

using orbit::Real;

extern "C" {

void GREGTOJUL(Real6 Day, int32_t Month, int32_t Year, Real6* JD) {
  *JD = orbit::GregToJul(Real::FromReal6(Day), Month, Year).ToReal6();
}

void JULTOGREG(Real6 JD, int16_t* Day, int16_t* Month, int16_t* Year, Real6* DayFraction) {
  const orbit::CalendarDate date = orbit::JulToGreg(Real::FromReal6(JD));
  *Day = static_cast<int16_t>(date.day);
  *Month = static_cast<int16_t>(date.month);
  *Year = static_cast<int16_t>(date.year);
  *DayFraction = date.dayFraction.ToReal6();
}

void DATEDIFFERENCE(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2, int32_t Month2,
                    int32_t Year2, int32_t* Days) {
  const Real jd1 = orbit::GregToJul(Real(Day1), Month1, Year1);
  const Real jd2 = orbit::GregToJul(Real(Day2), Month2, Year2);
  *Days = static_cast<int32_t>(orbit::Trunc(jd2 - jd1));
}

}  // extern "C"
