// The calendar exports of both builds, called through the loaded facade as the
// program calls them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "bench_days.h"
#include "ephemeris/real6.h"
#include "loaded_builds.h"
#include "platform/orbit_library.h"

namespace {

void BM_GREGTOJUL(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  const Real6 day = orbit::Real6FromDouble(17.25);
  int year = 1583;
  Real6 jd{};
  for (auto _ : state) {
    api.GREGTOJUL(day, 1 + year % 12, year, &jd);
    benchmark::DoNotOptimize(jd);
    if (++year > 2153) year = 1583;
  }
}

void BM_JULTOGREG(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  double jd = 2299160.5;
  int16_t d, m, y;
  Real6 fraction{};
  for (auto _ : state) {
    api.JULTOGREG(orbit::Real6FromDouble(jd), &d, &m, &y, &fraction);
    benchmark::DoNotOptimize(fraction);
    jd += 37.125;
    if (jd > 2507791.5) jd = 2299160.5;
  }
}

void BM_LOCAL_TIME(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int16_t code = 0;
  int step = 0;
  for (auto _ : state) {
    int16_t day = static_cast<int16_t>(1 + step % 28), month = static_cast<int16_t>(1 + step % 12),
            hour = static_cast<int16_t>(step % 24);
    api.LOCAL_TIME(1990 + step % 50, code, 0, 0, 0, &day, &month, &hour);
    benchmark::DoNotOptimize(hour);
    ++step;
    code = static_cast<int16_t>((code + 1) % 28);
  }
}

// The heaviest export: the year reports call it for every day of a year.
void BM_RISEANDSET(benchmark::State& state, platform::OrbitBuild build, int16_t body) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int step = 0;
  int16_t h[6], status;
  uint8_t above;
  Real6 r[9];
  Str255 text;
  const Real6 lat = orbit::Real6FromDouble(bench::kLatDeg);
  const Real6 lon = orbit::Real6FromDouble(bench::kLonDegWest), tz = orbit::Real6FromDouble(0);
  for (auto _ : state) {
    api.RISEANDSET(body, 0, 0, bench::DayOf(step), bench::MonthOf(step), bench::kYear, lat, lon, tz, 0, 0,
                   &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6],
                   &r[7], &r[8], &text, &status, &above);
    benchmark::DoNotOptimize(h);
    ++step;
  }
}

// One month's list (months 1) of the years from 2000; or a year of phases, as the moon
// phases window, the year report and the export ask for it (months 12) over 1583-2153.
void BM_CALCNEXTMOONPHASES(benchmark::State& state, platform::OrbitBuild build, int months) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int step = 0;
  int32_t days[6], kinds[6], count;
  int16_t nd, nm, ny;
  Str255 times[6];
  for (auto _ : state) {
    for (int i = 0; i < months; ++i) {
      const int month = months == 1 ? 1 + step % 12 : 1 + i;
      const int year = months == 1 ? 2000 + step % 50 : 1583 + step % 571;
      api.CALCNEXTMOONPHASES(0, month, year, 0, orbit::Real6FromDouble(1), 0, 0, 1, 0, days, kinds, &count, &nd,
                             &nm, &ny, times);
      benchmark::DoNotOptimize(count);
    }
    ++step;
  }
}

void BM_FLMOON(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int step = 0;
  int32_t whole;
  Real6 fraction;
  for (auto _ : state) {
    api.FLMOON(step % 7000 - 4300, step % 4, 0, &whole, &fraction);
    benchmark::DoNotOptimize(fraction);
    ++step;
  }
}

void BM_FIRSTEQUINOX(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int step = 0;
  int16_t d, m, y, h, mi;
  for (auto _ : state) {
    api.FIRSTEQUINOX(orbit::Real6FromDouble(1), 1583 + step % 571, step % 4, 0, 0, 0, 0, &d, &m, &y, &h, &mi);
    benchmark::DoNotOptimize(mi);
    ++step;
  }
}

void BM_NOWTIMES(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  double jd = 2460000.5;
  Real6 r[10];
  for (auto _ : state) {
    api.NOWTIMES(orbit::Real6FromDouble(jd), orbit::Real6FromDouble(51.5), orbit::Real6FromDouble(0.12),
                 orbit::Real6FromDouble(0), 0, 3, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                 &r[8], &r[9]);
    benchmark::DoNotOptimize(r);
    jd += 0.137;
  }
}

void BM_MOONTOPOCENTRIC(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  double jd = 2460000.5;
  Real6 r[6];
  for (auto _ : state) {
    api.MOONTOPOCENTRIC(orbit::Real6FromDouble(jd), orbit::Real6FromDouble(51.5), orbit::Real6FromDouble(0.12), &r[0],
                        &r[1], &r[2], &r[3], &r[4], &r[5]);
    benchmark::DoNotOptimize(r);
    jd += 0.137;
  }
}

using platform::OrbitBuild;
BENCHMARK_CAPTURE(BM_GREGTOJUL, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_GREGTOJUL, SW, OrbitBuild::Sw);
BENCHMARK_CAPTURE(BM_JULTOGREG, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_JULTOGREG, SW, OrbitBuild::Sw);
BENCHMARK_CAPTURE(BM_LOCAL_TIME, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_LOCAL_TIME, SW, OrbitBuild::Sw);
BENCHMARK_CAPTURE(BM_RISEANDSET, Sun_FP, OrbitBuild::Fp, 1);
BENCHMARK_CAPTURE(BM_RISEANDSET, Sun_SW, OrbitBuild::Sw, 1);
BENCHMARK_CAPTURE(BM_RISEANDSET, Moon_FP, OrbitBuild::Fp, 0);
BENCHMARK_CAPTURE(BM_RISEANDSET, Moon_SW, OrbitBuild::Sw, 0);
BENCHMARK_CAPTURE(BM_CALCNEXTMOONPHASES, FP, OrbitBuild::Fp, 1);
BENCHMARK_CAPTURE(BM_CALCNEXTMOONPHASES, SW, OrbitBuild::Sw, 1);
BENCHMARK_CAPTURE(BM_CALCNEXTMOONPHASES, Year_FP, OrbitBuild::Fp, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CALCNEXTMOONPHASES, Year_SW, OrbitBuild::Sw, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FLMOON, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_FLMOON, SW, OrbitBuild::Sw);
BENCHMARK_CAPTURE(BM_FIRSTEQUINOX, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_FIRSTEQUINOX, SW, OrbitBuild::Sw);
BENCHMARK_CAPTURE(BM_NOWTIMES, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_NOWTIMES, SW, OrbitBuild::Sw);
BENCHMARK_CAPTURE(BM_MOONTOPOCENTRIC, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_MOONTOPOCENTRIC, SW, OrbitBuild::Sw);

}  // namespace
