// The eclipses of a year at a place, as the command line, the export and the windows ask
// for them: every full and new moon of the year through the library (target: under 1 ms a
// year in the FP build), and the almanac layer's list with the local clock times.

#include <benchmark/benchmark.h>

#include "almanac/eclipses.h"
#include "loaded_builds.h"
#include "platform/orbit_library.h"

namespace {

const orbit::Place kLondon{51.5, 0.12, 0};
const orbit::DstRules kBritish{0, false, 0};

void BM_EclipsesOfAYear(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int year = 1583;
  for (auto _ : state) {
    const auto eclipses = almanac::EclipsesOfYear(api, year, kLondon, kBritish);
    benchmark::DoNotOptimize(eclipses.data());
    if (++year > 2153) year = 1583;
  }
  state.counters["years"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// One export call at a full moon with an eclipse, and one at a full moon without.
void BM_LUNARECLIPSE(benchmark::State& state, platform::OrbitBuild build, int32_t lunation) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int16_t kind = 0;
  Real6 contacts[7], altitudes[7], umbral, penumbral, from, to;
  const Real6 lat = orbit::Real6FromDouble(51.5), lon = orbit::Real6FromDouble(0.12);
  for (auto _ : state) {
    api.LUNARECLIPSE(lunation, lat, lon, &kind, contacts, altitudes, &umbral, &penumbral, &from, &to);
    benchmark::DoNotOptimize(kind);
  }
  state.counters["kind"] = kind;
}

void BM_SOLARECLIPSE(benchmark::State& state, platform::OrbitBuild build) {
  const orbit::Api& api = bench::LoadedBuild(build);
  int16_t kind = 0, local = 0;
  Real6 greatest, contacts[5], altitudes[5], magnitude, obscuration, from, to;
  const Real6 lat = orbit::Real6FromDouble(64.15), lon = orbit::Real6FromDouble(21.94);
  for (auto _ : state) {
    // 12 August 2026, total at the place.
    api.SOLARECLIPSE(1566, lat, lon, &kind, &greatest, &local, contacts, altitudes, &magnitude, &obscuration, &from,
                     &to);
    benchmark::DoNotOptimize(local);
  }
  state.counters["local_kind"] = local;
}

}  // namespace

BENCHMARK_CAPTURE(BM_EclipsesOfAYear, FP, platform::OrbitBuild::Fp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EclipsesOfAYear, SW, platform::OrbitBuild::Sw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LUNARECLIPSE, FP_eclipse, platform::OrbitBuild::Fp, 1560)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LUNARECLIPSE, FP_none, platform::OrbitBuild::Fp, 1561)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LUNARECLIPSE, SW_eclipse, platform::OrbitBuild::Sw, 1560)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LUNARECLIPSE, SW_none, platform::OrbitBuild::Sw, 1561)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SOLARECLIPSE, FP, platform::OrbitBuild::Fp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SOLARECLIPSE, SW, platform::OrbitBuild::Sw)->Unit(benchmark::kMicrosecond);
