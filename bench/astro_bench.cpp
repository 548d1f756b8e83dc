// Filling the astronomical data dialog's eighteen lines for London on a few
// days, through each build as the program does: two RISEANDSET calls, two DAYEVENTS
// calls (the twilight's crossings, the Moon's further rises and sets), ASTROEXTRAS,
// ASTROEXTRAS2, three NOWTIMES calls, MOONS_ANGLE, two CALCMOONSFRACTION calls, the
// DST-active test and CALCNEXTMOONPHASES for the next-phase line.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "almanac/astro_data.h"
#include "loaded_builds.h"
#include "platform/orbit_library.h"

namespace {

void BM_FillSnapshot(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  almanac::Location london;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, london);
  const calendar::Settings settings;  // England, Automatic, miles, civil twilight
  // A winter day, a spring day, midsummer and an autumn day, at different hours.
  static constexpr almanac::SnapshotInstant kDays[] = {
      {1, 1, 1997, 12, 0, 0, true}, {20, 3, 2024, 8, 30, 0, true}, {21, 6, 1997, 12, 0, 0, true},
      {24, 10, 2025, 18, 45, 0, true}};
  size_t k = 0;
  for (auto _ : state) {
    almanac::Snapshot lines = almanac::FillSnapshot(api, settings, london, "London, England", kDays[k]);
    benchmark::DoNotOptimize(lines);
    k = (k + 1) % std::size(kDays);
  }
}

using platform::OrbitBuild;
BENCHMARK_CAPTURE(BM_FillSnapshot, FP, OrbitBuild::Fp);
BENCHMARK_CAPTURE(BM_FillSnapshot, SW, OrbitBuild::Sw);

}  // namespace
