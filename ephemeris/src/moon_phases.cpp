#include "moon_phases.h"

#include "calendar_conversions.h"
#include "delta_t.h"
#include "ephemeris/orbit.h"
#include "local_time.h"
#include "sun_position.h"
#include "text_out.h"

namespace orbit {
namespace {

// A sine and cosine together; the product of two is the pair of the summed angles, so the
// series' combinations of a few arguments need no sine of their own.
struct SinCos {
  Real s, c;
};
SinCos SinCosDeg(Real x) { return {SinDeg(x), CosDeg(x)}; }
SinCos Plus(const SinCos& a, const SinCos& b) { return {a.s * b.c + a.c * b.s, a.c * b.c - a.s * b.s}; }
Real SinOfSum(const SinCos& a, const SinCos& b) { return a.s * b.c + a.c * b.s; }
SinCos Twice(const SinCos& a) { return {2 * a.s * a.c, 1 - 2 * a.s * a.s}; }
SinCos Negative(const SinCos& a) { return {-a.s, a.c}; }

// One periodic term of the phase instants: the sine of m M + mp M' + f 2F (M the Sun's
// mean anomaly, M' the Moon's, F its argument of latitude), weighed by E^e (the
// eccentricity factor), with its amplitude in days at the new moon, the full moon and
// the quarters.
struct PhaseTerm {
  int8_t m, mp, f, e;
  RealConst newMoon, fullMoon, quarter;
};
constexpr PhaseTerm kPhaseTerms[] = {
    {0, 1, 0, 0, Constant(-0.40720L), Constant(-0.40614L), Constant(-0.62801L)},
    {1, 0, 0, 1, Constant(0.17241L), Constant(0.17302L), Constant(0.17172L)},
    {0, 2, 0, 0, Constant(0.01608L), Constant(0.01614L), Constant(0.00862L)},
    {0, 0, 1, 0, Constant(0.01039L), Constant(0.01043L), Constant(0.00804L)},
    {-1, 1, 0, 1, Constant(0.00739L), Constant(0.00734L), Constant(0.00454L)},
    {1, 1, 0, 1, Constant(-0.00514L), Constant(-0.00515L), Constant(-0.01183L)},
    {2, 0, 0, 2, Constant(0.00208L), Constant(0.00209L), Constant(0.00204L)},
    {0, 1, -1, 0, Constant(-0.00111L), Constant(-0.00111L), Constant(-0.00180L)},
    {0, 1, 1, 0, Constant(-0.00057L), Constant(-0.00057L), Constant(-0.00070L)},
    {1, 2, 0, 1, Constant(0.00056L), Constant(0.00056L), Constant(0.00027L)},
    {0, 3, 0, 0, Constant(-0.00042L), Constant(-0.00042L), Constant(-0.00040L)},
    {1, 0, 1, 1, Constant(0.00042L), Constant(0.00042L), Constant(0.00032L)},
    {1, 0, -1, 1, Constant(0.00038L), Constant(0.00038L), Constant(0.00032L)},
    {-1, 2, 0, 1, Constant(-0.00024L), Constant(-0.00024L), Constant(-0.00034L)},
    {2, 1, 0, 0, Constant(-0.00007L), Constant(-0.00007L), Constant(0)},
    {2, 1, 0, 2, Constant(0), Constant(0), Constant(-0.00028L)},  // the quarters weigh it by E^2
    {0, 2, -1, 0, Constant(0.00004L), Constant(0.00004L), Constant(0.00002L)},
    {3, 0, 0, 0, Constant(0.00004L), Constant(0.00004L), Constant(0.00003L)},
    {1, 1, -1, 0, Constant(0.00003L), Constant(0.00003L), Constant(0.00003L)},
    {0, 2, 1, 0, Constant(0.00003L), Constant(0.00003L), Constant(0.00004L)},
    {1, 1, 1, 0, Constant(-0.00003L), Constant(-0.00003L), Constant(-0.00004L)},
    {-1, 1, 1, 0, Constant(0.00003L), Constant(0.00003L), Constant(0.00002L)},
    {-1, 1, -1, 0, Constant(-0.00002L), Constant(-0.00002L), Constant(-0.00005L)},
    {1, 3, 0, 0, Constant(-0.00002L), Constant(-0.00002L), Constant(-0.00002L)},
    {0, 4, 0, 0, Constant(0.00002L), Constant(0.00002L), Constant(0)},
    {-2, 1, 0, 0, Constant(0), Constant(0), Constant(0.00004L)},
};

// The planets' terms, common to all phases: amplitude in days, argument a + b k degrees
// (k the lunation count from January 2000); the first one's argument also has a term in
// T^2 (T = k / 1236.85), kPlanetT2.
struct PlanetTerm {
  RealConst amplitude, a, b;
};
constexpr RealConst kPlanetT2 = Constant(-0.009173L);
constexpr PlanetTerm kPlanetTerms[] = {
    {Constant(0.000325L), Constant(299.77L), Constant(0.107408L)},
    {Constant(0.000165L), Constant(251.88L), Constant(0.016321L)},
    {Constant(0.000164L), Constant(251.83L), Constant(26.651886L)},
    {Constant(0.000126L), Constant(349.42L), Constant(36.412478L)},
    {Constant(0.000110L), Constant(84.66L), Constant(18.206239L)},
    {Constant(0.000062L), Constant(141.74L), Constant(53.303771L)},
    {Constant(0.000060L), Constant(207.14L), Constant(2.453732L)},
    {Constant(0.000056L), Constant(154.84L), Constant(7.306860L)},
    {Constant(0.000047L), Constant(34.52L), Constant(27.261239L)},
    {Constant(0.000042L), Constant(207.19L), Constant(0.121824L)},
    {Constant(0.000040L), Constant(291.34L), Constant(1.844379L)},
    {Constant(0.000037L), Constant(161.72L), Constant(24.198154L)},
    {Constant(0.000035L), Constant(239.56L), Constant(25.513099L)},
    {Constant(0.000023L), Constant(331.55L), Constant(3.592518L)},
};

// Lunation 0 of the exports (January 1900) is lunation -1237 counted from January 2000.
constexpr int64_t kLunationOf2000 = 1237;

}  // namespace

// The published series of the mean phases in lunations k from January 2000, with the
// periodic terms of each phase and the planets' terms: within some seconds of a modern
// lunar theory over the calendar's centuries.
PhaseInstant FlMoon(int64_t lunation, int64_t phase, bool approximate) {
  const int64_t n = lunation - kLunationOf2000;
  const Real k = Real(n) + Real(phase) / 4;
  const Real t = k / 1236.85_r;
  const Real t2 = t * t;
  const Real e = 1 - 0.002516_r * t - 0.0000074_r * t2;
  const Real m = 2.5534_r + 29.1053567_r * k - t2 * (0.0000014_r + 0.00000011_r * t);
  const Real mp = 201.5643_r + 385.81693528_r * k + t2 * (0.0107582_r + t * (0.00001238_r - 0.000000058_r * t));
  const Real f = 160.7108_r + 390.67050284_r * k - t2 * (0.0016118_r + t * (0.00000227_r - 0.000000011_r * t));
  // The mean lunation, 29.530588861 k days, split: 29 k whole days here, the rest in x.
  int64_t whole = 2451550 + 29 * n + 7 * phase;
  Real x = 0.09766_r + Real(phase) / 4 + 0.530588861_r * k +
           t2 * (0.00015437_r + t * (-0.00000015_r + 0.00000000073_r * t));

  const SinCos sm = SinCosDeg(m), smp = SinCosDeg(mp);
  const bool quarter = phase == 1 || phase == 3;
  if (approximate) {  // the two leading terms
    const PhaseTerm& a = kPhaseTerms[0];
    const PhaseTerm& b = kPhaseTerms[1];
    const Real ra = quarter ? a.quarter : phase == 0 ? a.newMoon : a.fullMoon;
    const Real rb = quarter ? b.quarter : phase == 0 ? b.newMoon : b.fullMoon;
    x = x + ra * smp.s + rb * e * sm.s;
  } else {
    const SinCos s2f = SinCosDeg(2 * f);
    const SinCos s2m = Twice(sm), s2mp = Twice(smp);
    // The multiples of M (-2 to 3), of M' (0 to 4) and of 2F (-1 to 1) the terms take.
    const SinCos multiplesM[] = {Negative(s2m), Negative(sm), {Real(0), Real(1)}, sm, s2m, Plus(s2m, sm)};
    const SinCos multiplesMp[] = {{Real(0), Real(1)}, smp, s2mp, Plus(s2mp, smp), Twice(s2mp)};
    const SinCos multiplesF[] = {Negative(s2f), {Real(0), Real(1)}, s2f};
    const Real e2 = e * e;
    Real sum(0);
    for (const PhaseTerm& term : kPhaseTerms) {
      const Real amplitude = quarter ? term.quarter : phase == 0 ? term.newMoon : term.fullMoon;
      if (amplitude == 0) continue;  // a term of the other phases
      // The sine of the term's argument from the factors it has, without products by 1.
      const SinCos* factors[3] = {&multiplesMp[0], &multiplesMp[0], &multiplesMp[0]};
      int count = 0;
      if (term.m != 0) factors[count++] = &multiplesM[term.m + 2];
      if (term.mp != 0) factors[count++] = &multiplesMp[term.mp];
      if (term.f != 0) factors[count++] = &multiplesF[term.f + 1];
      const Real sine = count == 1   ? factors[0]->s
                        : count == 2 ? SinOfSum(*factors[0], *factors[1])
                                     : SinOfSum(Plus(*factors[0], *factors[1]), *factors[2]);
      const Real weighed = term.e == 0 ? amplitude : Real(amplitude * (term.e == 1 ? e : e2));
      sum = sum + weighed * sine;
    }
    const Real omega = 124.7746_r - 1.56375588_r * k + t2 * (0.0020672_r + 0.00000215_r * t);
    sum = sum - 0.00017_r * SinDeg(omega);
    if (quarter) {
      const SinCos diff = Plus(smp, multiplesM[1]), both = Plus(smp, sm);
      const Real w = 0.00306_r - 0.00038_r * e * sm.c + 0.00026_r * smp.c - 0.00002_r * diff.c +
                     0.00002_r * both.c + 0.00002_r * s2f.c;
      sum = phase == 1 ? sum + w : sum - w;
    }
    for (const PlanetTerm& term : kPlanetTerms) {
      const Real argument = &term == kPlanetTerms ? term.a + term.b * k + kPlanetT2 * t2 : term.a + term.b * k;
      sum = sum + term.amplitude * SinDeg(argument);
    }
    x = x + sum;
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
