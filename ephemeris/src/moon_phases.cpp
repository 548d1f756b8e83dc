#include "moon_phases.h"

#include "calendar_conversions.h"
#include "delta_t.h"
#include "ephemeris/orbit.h"
#include "local_time.h"
#include "sun_position.h"
#include "text_out.h"

namespace orbit {
namespace {

struct SinCos {
  Real s, c;
};
SinCos SinCosDeg(Real x) { return {SinDeg(x), CosDeg(x)}; }

// sin(a + b) and sin(a - b) from the parts, as the phase series is written.
Real SinSum(const SinCos& a, const SinCos& b) { return a.s * b.c + a.c * b.s; }
Real SinDiff(const SinCos& a, const SinCos& b) { return a.s * b.c - a.c * b.s; }

}  // namespace

PhaseInstant FlMoon(int64_t lunation, int64_t phase, bool approximate) {
  const Real c = Real(lunation) + Real(phase) / 4;
  const Real t = c / 1236.85_r;
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  const Real m = 359.2242_r + 29.10535608_r * c - 0.0000333_r * t2 - 0.00000347_r * t3;
  const Real mp = 306.0253_r + 385.81691806_r * c + 0.0107306_r * t2 + 0.00001236_r * t3;
  const Real f = 21.2964_r + 390.67050646_r * c - 0.0016528_r * t2 - 0.00000239_r * t3;
  // 29.53058868 c split: 28 c whole days here, the rest in x.
  int64_t whole = 2415020 + 28 * lunation + 7 * phase;
  Real x = 0.75933_r + 1.53058868_r * c + 0.0001178_r * t2 - 0.000000155_r * t3 +
           0.00033_r * SinDeg(166.56_r + 132.87_r * t - 0.009173_r * t2);

  const SinCos sm = SinCosDeg(m), smp = SinCosDeg(mp);
  const SinCos s2m = SinCosDeg(2 * m), s2mp = SinCosDeg(2 * mp), s3mp = SinCosDeg(3 * mp);
  const SinCos s2f = SinCosDeg(2 * f);
  if (phase == 0 || phase == 2) {
    x = x + (0.1734_r - 0.000393_r * t) * sm.s - 0.4068_r * smp.s;
    if (!approximate) {
      x = x + 0.0021_r * s2m.s + 0.0161_r * s2mp.s - 0.0004_r * s3mp.s + 0.0104_r * s2f.s;
      x = x - 0.0051_r * SinSum(sm, smp) - 0.0074_r * SinDiff(sm, smp);
      x = x + 0.0004_r * SinSum(s2f, sm) - 0.0004_r * SinDiff(s2f, sm);
      x = x - 0.0006_r * SinSum(s2f, smp) + 0.0010_r * SinDiff(s2f, smp);
      x = x + 0.0005_r * SinSum(sm, s2mp);
    }
  } else if (phase == 1 || phase == 3) {
    x = x + (0.1721_r - 0.0004_r * t) * sm.s - 0.6280_r * smp.s;
    if (!approximate) {
      x = x + 0.0021_r * s2m.s + 0.0089_r * s2mp.s - 0.0004_r * s3mp.s + 0.0079_r * s2f.s;
      x = x - 0.0119_r * SinSum(sm, smp) - 0.0047_r * SinDiff(sm, smp);
      x = x + 0.0003_r * SinSum(s2f, sm) - 0.0004_r * SinDiff(s2f, sm);
      x = x - 0.0006_r * SinSum(s2f, smp) + 0.0021_r * SinDiff(s2f, smp);
      x = x + 0.0003_r * SinSum(sm, s2mp) + 0.0004_r * SinDiff(sm, s2mp);
      x = x - 0.0003_r * SinSum(s2m, smp);
      if (phase == 1)
        x = x + 0.0028_r - 0.0004_r * sm.c + 0.0003_r * smp.c;
      else
        x = x - 0.0028_r + 0.0004_r * sm.c - 0.0003_r * smp.c;
    }
  }
  const int64_t i = x >= 0 ? Trunc(x) : Trunc(x - 1);
  whole += i;
  return {whole, x - i};
}

MonthPhases PhasesOfMonth(int64_t month, int64_t year, const LocalRules& rules, bool approximate) {
  MonthPhases out;
  // Beyond these years a phase's date does not fit the Int16 year of the results (and
  // the day counts would overflow): no phases, as for a month without any.
  if (year < -30000 || year > 30000) return out;
  const Real tz = rules.timeZone / 24;
  Real deltaTHours = 0;
  if (!approximate) deltaTHours = DeltaT(year) / 3600;

  int64_t n = Trunc(12.3685_r * (year + Trunc((Real(month) - 0.5_r) / 12) - 1900));
  int64_t phase = 0;
  const int64_t previousMonth = month == 1 ? 12 : month - 1;
  const int64_t previousYear = month == 1 ? year - 1 : year;
  const int64_t jd1 = Trunc(GregToJul(Real(1), previousMonth, previousYear));
  n = n + Trunc(Real(jd1 - FlMoon(n, 0, approximate).jdWhole) / 28);

  int64_t currentMonth = month;
  for (int iteration = 1; iteration <= 20; ++iteration) {
    const int64_t behind = month - currentMonth;  // months the phase lies before the target
    if (!(behind == 0 || behind == 1 || behind == 2 || behind == -10 || behind == -11)) break;

    const PhaseInstant instant = FlMoon(n, phase, approximate);
    int64_t w = instant.jdWhole;
    Real h = (instant.jdFraction + tz) * 24 - deltaTHours;  // hours after noon of day w
    // Whole days out of the hours: far from 2000 ΔT alone is days, and a zone can be too.
    const int64_t days = Floor(h / 24);
    w = w + days;
    h = h - 24 * Real(days);  // 0 <= h < 24, hours after noon
    if (h >= 12) {
      w = w + 1;
      h = h - 12;
    } else {
      h = h + 12;
    }
    if (h >= 24 || h < 0) {  // rounding at the edge: into the next day, not hour 24
      w = w + 1;
      h = 0;
    }
    const CalendarDate date = JulToGreg(Real(w));
    int16_t day = static_cast<int16_t>(date.day);
    int16_t cm = static_cast<int16_t>(date.month);
    int64_t cy = date.year;
    int16_t hour = static_cast<int16_t>(Trunc(h));
    const int minute = static_cast<int>(Trunc((h - hour) * 3600 / 60));
    LocalTime(cy, rules.dstCountry, rules.dstNotAutomatic, rules.dstMode, day, cm, hour);
    if (cm == 13) {  // moved past midnight on 31 December
      cm = 1;
      ++cy;
    }
    currentMonth = cm;

    const MonthPhase found{day, cm, cy, static_cast<int>(phase), hour, minute};
    const int64_t following = month == 12 ? 1 : month + 1;
    if (cm == month) {
      if (out.count < 5) out.phases[out.count++] = found;
    } else if (cm == following && !out.hasNext) {
      out.next = found;
      out.hasNext = true;
    }

    const int64_t behindNow = month - cm;
    if (phase == 3) {
      phase = 0;
      ++n;
    } else if (iteration == 1 && (behindNow == 2 || behindNow == -10)) {
      ++n;
    } else if (iteration == 1 && (behindNow == 1 || behindNow == -11)) {
      if (day <= 10)
        phase = 3;
      else if (day < 20)
        phase = 2;
    } else {
      ++phase;
    }
  }
  return out;
}

}  // namespace orbit

using orbit::Real;

namespace {

orbit::LocalRules Rules(Real6 timeZone, int16_t dstCountry, uint8_t dstNotAutomatic, int16_t dstMode) {
  // A zone beyond a day either way is no zone: clamped, so the day arithmetic stays defined.
  using orbit::operator""_r;
  Real zone = Real::FromReal6(timeZone);
  if (!(zone >= -24)) zone = -24;  // also a NaN
  if (zone > 24) zone = 24;
  return {zone, dstCountry, dstNotAutomatic != 0, dstMode};
}

}  // namespace

extern "C" {

void FLMOON(int32_t Lunation, int32_t Phase, uint8_t Approximate, int32_t* JDWhole, Real6* JDFraction) {
  const orbit::PhaseInstant instant = orbit::FlMoon(Lunation, Phase, Approximate != 0);
  *JDWhole = static_cast<int32_t>(instant.jdWhole);
  *JDFraction = instant.jdFraction.ToReal6();
}

void CALCMOONSFRACTION(Real6 JD, Real6* Fraction) {
  using orbit::operator""_r;
  const Real t = (Real::FromReal6(JD) - 2415020) / 36525;
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  const Real m = 358.47583_r + 35999.04975_r * t - 0.000150_r * t2 - 0.0000033_r * t3;
  const Real mp = 296.104608_r + 477198.8491_r * t + 0.009192_r * t2 + 0.0000144_r * t3;
  const Real d = 350.737486_r + 445267.1142_r * t - 0.001436_r * t2 + 0.0000019_r * t3;
  const auto sinDeg = [](Real x) { return Real(orbit::Sin(x * orbit::kRad)); };
  const Real i = 180 - d - 6.289_r * sinDeg(mp) + 2.1_r * sinDeg(m) - 1.274_r * sinDeg(2 * d - mp) -
                 0.658_r * sinDeg(2 * d) - 0.214_r * sinDeg(2 * mp) - 0.112_r * sinDeg(d);
  const Real fraction = (1 + orbit::Cos(i * orbit::kRad)) / 2;
  *Fraction = fraction.ToReal6();
}

void MOONS_ANGLE(Real6 SunRA, Real6 SunDec, Real6 MoonRA, Real6 MoonDec, Real6* Angle) {
  using orbit::kRad;
  const Real sunRa = Real::FromReal6(SunRA), sunDec = Real::FromReal6(SunDec);
  const Real moonRa = Real::FromReal6(MoonRA), moonDec = Real::FromReal6(MoonDec);
  const Real sinSunRa = orbit::Sin(sunRa * kRad), cosSunRa = orbit::Cos(sunRa * kRad);
  const Real sinMoonRa = orbit::Sin(moonRa * kRad), cosMoonRa = orbit::Cos(moonRa * kRad);
  const Real sinDiff = sinSunRa * cosMoonRa - cosSunRa * sinMoonRa;
  const Real cosDiff = cosSunRa * cosMoonRa + sinSunRa * sinMoonRa;
  const Real cosSunDec = orbit::Cos(sunDec * kRad), sinSunDec = orbit::Sin(sunDec * kRad);
  const Real cosMoonDec = orbit::Cos(moonDec * kRad), sinMoonDec = orbit::Sin(moonDec * kRad);
  const Real y = cosSunDec * sinDiff;
  const Real x = sinSunDec * cosMoonDec - cosSunDec * sinMoonDec * cosDiff;
  *Angle = orbit::FullCircleAngle(y, x).ToReal6();
}

void CALCNEXTMOONPHASES(int16_t DstCountry, int32_t Month, int32_t Year, int16_t /*YearStartWeekday*/,
                        Real6 TimeZone, uint8_t DstNotAutomatic, int16_t DstMode, uint8_t Clock24Hour,
                        uint8_t Approximate, int32_t* PhaseDays, int32_t* PhaseKinds,
                        int32_t* PhaseCount, int16_t* NextDay, int16_t* NextMonth, int16_t* NextYear,
                        Str255* PhaseTimes) {
  *PhaseCount = 0;
  const orbit::MonthPhases phases = orbit::PhasesOfMonth(
      Month, Year, Rules(TimeZone, DstCountry, DstNotAutomatic, DstMode), Approximate != 0);
  char text[9];
  for (int i = 0; i < phases.count; ++i) {
    const orbit::MonthPhase& p = phases.phases[i];
    PhaseDays[i] = p.day;
    PhaseKinds[i] = p.kind;
    orbit::ClockText(p.hour, p.minute, Clock24Hour != 0, text);
    orbit::WriteStr255(&PhaseTimes[i], text);
  }
  *PhaseCount = phases.count;
  if (phases.hasNext) {
    const orbit::MonthPhase& p = phases.next;
    *NextDay = static_cast<int16_t>(p.day);
    *NextMonth = static_cast<int16_t>(p.month);
    *NextYear = static_cast<int16_t>(p.year);
    PhaseDays[5] = p.day;
    PhaseKinds[5] = p.kind;
    orbit::ClockText(p.hour, p.minute, Clock24Hour != 0, text);
    orbit::WriteStr255(&PhaseTimes[5], text);
  }
}

void NEXTGIVENPHASE(int16_t DstCountry, int16_t YearStartWeekday, int32_t Day, int32_t Month,
                    int32_t Year, int16_t Hour, int16_t Minute, Real6 TimeZone, int16_t DstMode,
                    uint8_t Clock24Hour, uint8_t DstNotAutomatic, uint8_t Approximate,
                    int16_t WantedPhase, int16_t* FoundDay, int16_t* FoundMonth, int16_t* FoundYear,
                    int16_t* FoundYearStartWeekday, Str255* FoundTime) {
  const orbit::LocalRules rules = Rules(TimeZone, DstCountry, DstNotAutomatic, DstMode);
  // Candidates from the month asked for and, if needed, the next ones.
  orbit::MonthPhase candidates[16];
  int count = 0;
  int64_t month = Month, year = Year;
  int weekday = YearStartWeekday;
  const auto leap = [](int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  for (int scanned = 0; scanned < 3; ++scanned) {
    const orbit::MonthPhases phases = orbit::PhasesOfMonth(month, year, rules, Approximate != 0);
    bool laterMonthCandidate = false;
    for (int i = 0; i < phases.count; ++i) {
      *FoundYearStartWeekday = static_cast<int16_t>(weekday);
      if (phases.phases[i].kind == WantedPhase && count < 16) {
        candidates[count++] = phases.phases[i];
        if (scanned > 0) laterMonthCandidate = true;
      }
    }
    if (laterMonthCandidate) break;
    if (scanned == 0 && count > 0 && candidates[count - 1].day > Day) break;
    if (++month > 12) {
      month = 1;
      weekday = (weekday + (leap(year) ? 2 : 1)) % 7;
      ++year;
    }
  }
  for (int i = 0; i < count; ++i) {
    const orbit::MonthPhase& c = candidates[i];
    bool later = (c.month == Month && c.day > Day) || (c.year == Year && c.month > Month) || c.year > Year;
    if (c.year == Year && c.month == Month && c.day == Day)
      later = Hour < c.hour || (Hour == c.hour && Minute < c.minute);
    if (!later) continue;
    *FoundDay = static_cast<int16_t>(c.day);
    *FoundMonth = static_cast<int16_t>(c.month);
    *FoundYear = static_cast<int16_t>(c.year);
    char text[9];
    orbit::ClockText(c.hour, c.minute, Clock24Hour != 0, text);
    orbit::WriteStr255(FoundTime, text);
    return;
  }
}

}  // extern "C"
