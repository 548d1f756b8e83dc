// The peer library's rise, set and transit times for the Sun and the Moon, on the days and
// at the place of BM_RISEANDSET, so that the bench can print how their times compare.

#include <benchmark/benchmark.h>
#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/solar.h>

#include <array>

#include "bench_days.h"

namespace {

// 0 h UT of each day of the cycle: computed once, outside the timed loop.
const std::array<double, bench::kDayCycle>& DaysJd() {
  static const std::array<double, bench::kDayCycle> days = [] {
    std::array<double, bench::kDayCycle> out{};
    for (int step = 0; step < bench::kDayCycle; ++step) {
      ln_date date{bench::kYear, bench::MonthOf(step), bench::DayOf(step), 0, 0, 0.0};
      out[step] = ln_get_julian_day(&date);
    }
    return out;
  }();
  return days;
}

template <int (*Rst)(double, ln_lnlat_posn*, ln_rst_time*)>
void RunPeer(benchmark::State& state) {
  const auto& days = DaysJd();
  ln_lnlat_posn observer{-bench::kLonDegWest, bench::kLatDeg};  // the peer counts east-positive
  ln_rst_time rst{};
  int step = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rst(days[step], &observer, &rst));
    benchmark::DoNotOptimize(rst);
    if (++step == bench::kDayCycle) step = 0;
  }
}

void BM_ln_get_solar_rst(benchmark::State& state) { RunPeer<ln_get_solar_rst>(state); }
void BM_ln_get_lunar_rst(benchmark::State& state) { RunPeer<ln_get_lunar_rst>(state); }

BENCHMARK(BM_ln_get_solar_rst);
BENCHMARK(BM_ln_get_lunar_rst);

}  // namespace
