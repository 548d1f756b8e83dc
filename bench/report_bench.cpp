// The three year reports of one year written to memory, through each build as the
// program does: CAL (the month grids and the events list with its four season
// instants), LUN (about 56 FLMOON instants with LOCAL_TIME) and one rise/set table (two
// months: a Sun RISEANDSET and two DAYEVENTS calls a day, the twilight and the Moon). The target for the three together is under
// 20 ms with the FP build. A year of rise/set tables (all twelve MMM reports, about
// 1,460 RISEANDSET calls) is measured too.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "loaded_builds.h"
#include "platform/orbit_library.h"
#include "reports/year_reports.h"

namespace {

struct London {
  calendar::Settings settings;  // England, Automatic, 12-hour clock, civil twilight
  almanac::Location location;
  London() { almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, location); }
  reports::ReportPlace Place() const { return {&settings, &location, "London, England"}; }
};

enum class Which { Three, Calendar, Lunar, RiseSet, TwelveRiseSet };

void BM_Reports(benchmark::State& state, platform::OrbitBuild build, Which which) {
  const orbit::Api& api = bench::LoadedBuild(build);
  const London london;
  const reports::ReportPlace place = london.Place();
  const reports::ReportOptions options{};
  size_t lines = 0;
  for (auto _ : state) {
    reports::VectorSink sink;
    sink.lines.reserve(256);
    if (which == Which::Three || which == Which::Calendar) reports::CalendarReport(api, place, 1998, options, sink);
    if (which == Which::Three || which == Which::Lunar) reports::LunarReport(api, place, 1998, options, sink);
    if (which == Which::Three || which == Which::RiseSet) reports::RiseSetReport(api, place, 3, 1998, options, sink);
    if (which == Which::TwelveRiseSet)
      for (int month = 1; month <= 12; ++month) reports::RiseSetReport(api, place, month, 1998, options, sink);
    lines = sink.lines.size();
    benchmark::DoNotOptimize(sink.lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}

using platform::OrbitBuild;
BENCHMARK_CAPTURE(BM_Reports, ThreeReports_FP, OrbitBuild::Fp, Which::Three)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, ThreeReports_SW, OrbitBuild::Sw, Which::Three)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, Calendar_FP, OrbitBuild::Fp, Which::Calendar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, Calendar_SW, OrbitBuild::Sw, Which::Calendar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, Lunar_FP, OrbitBuild::Fp, Which::Lunar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, Lunar_SW, OrbitBuild::Sw, Which::Lunar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, RiseSet_FP, OrbitBuild::Fp, Which::RiseSet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, RiseSet_SW, OrbitBuild::Sw, Which::RiseSet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, TwelveRiseSet_FP, OrbitBuild::Fp, Which::TwelveRiseSet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reports, TwelveRiseSet_SW, OrbitBuild::Sw, Which::TwelveRiseSet)->Unit(benchmark::kMillisecond);

}  // namespace
