// Runs the benchmarks as benchmark_main does, then prints the ratios the targets are set in:
// our rise/set times against the peer library's, the Moon's against the plain-double floor of
// its series, and the SW build against the FP build.
// Ratios come from one run of one process, so both sides saw the same machine state.
//
// Recorded on a 15-core machine under a load average of about 17, medians of 3-5 repetitions
// (--benchmark_filter='RISEANDSET|ln_get' --benchmark_repetitions=3):
//   long double FP build, rounded through memory:  Sun 9.4 us (15.5x libnova), Moon 74.9 us (72x);
//                                                  SW/FP 1.9x for both bodies
//   double FP build, rounded in registers:         Sun 2.3-3.1 us (49-75x), Moon 21.6 us (279x)
//   and the Moon series by angle addition:         Sun 2.3-3.1 us (49-75x), Moon 9.5 us (637-648x);
//                                                  SW/FP 5.4-8.3x (Sun), 12.5-12.9x (Moon)
// libnova itself measured 143-187 us (Sun) and 5.4-6.1 ms (Moon) over these runs.
//
// Then, load average 4-9, three runs each of the earlier and the new library under the same
// bench binary, alternating, medians of 5 repetitions:
//   before:                                        Sun 1.90-1.98 us (70-75x), Moon 8.6-9.4 us (549-631x)
//   the unused day J-2 skipped, one azimuth per refinement, texts without printf, Real6
//   conversions on the bits, nutation and the equation of centre by angle addition:
//                                                  Sun 1.45-1.52 us (88-95x), Moon 6.5-7.0 us (714-793x);
//                                                  SW/FP 6.8-7.1x (Sun), 9.5-11.0x (Moon)
// libnova measured 131-143 us (Sun) and 4.9-5.4 ms (Moon) over these runs.
//
// Then the Moon's series of the FP build summed in double and rounded once per sum, with a
// plain-double floor of the series beside it (BM_MoonSeriesFloor); load average falling from
// 8.6 to 2.5, three runs each of the earlier and the new library under the same bench binary,
// alternating, medians of 5 repetitions (--benchmark_filter='RISEANDSET|ln_get|Floor'):
//   before:  Sun 1.24-1.28 us (90-98x libnova), Moon 8.24-8.65 us (516-541x), 3.1-3.2x the floor
//   after:   Sun 1.22-1.24 us (94-102x; its code unchanged), Moon 3.81-3.88 us (1131-1180x), 1.45-1.52x the floor;
//            SW/FP 7.2-7.5x (Sun), 22.4-23.7x (Moon: the SW build is unchanged)
// The floor measured 2.51-2.70 us; libnova 112-126 us (Sun) and 4.25-4.68 ms (Moon).
//
// Then the Sun's shared sines (M, Omega, the latitude, the standard altitude; same bits in
// both builds) and the Moon's longitude rounded at each term again, by the exact shortcut that
// brings back every shown minute of the earlier FP build; load average 1-3, three runs of
// medians of 5 repetitions (--benchmark_filter='RISEANDSET|ln_get|Floor'):
//   Sun 1.21-1.28 us (98-101x libnova; 1.21-1.26 us before), Moon 4.28-4.43 us (1.53-1.58x the
//   floor; 3.80 us, 1.42x, before in the same session); SW/FP 6.9-7.0x (Sun), 20.7-21.7x (Moon)
// The floor measured 2.71-2.85 us; libnova 119-128 us (Sun) and 4.53-4.75 ms (Moon).
//
// Then the longitude's terms rounded inside the per-group sums instead of stored in table
// order, and the three-multiple terms inlined; load average 1-7, two runs each of the earlier
// and the new library under the same bench binary, alternating, medians of 5 repetitions
// (--benchmark_filter='RISEANDSET|ln_get|Floor'):
//   before:  Moon 4.53-4.54 us (1.58-1.59x the floor)
//   after:   Moon 4.17-4.31 us (1.41-1.48x the floor); Sun 1.28-1.38 us (its code unchanged);
//            SW/FP 6.9-7.0x (Sun), 21.8-22.5x (Moon: the SW build is unchanged)
// The floor measured 2.82-3.05 us; libnova 123-131 us (Sun) and 4.71-4.91 ms (Moon).
//
// Then the FP build's stored sines by a table and a short polynomial, guarded so that they
// store the C library's bits (tests/ephemeris/fp_trig_test.cpp), the arcsine from asin where
// it stores the arctangent form's bits, and the independent chains of a Sun call (its three
// days' places; its rise and set refinements; its three clock times) taken a stage at a time
// side by side. Load average 4-8, three runs each of the earlier and the new library under
// the same bench binary, alternating, medians of 5 repetitions
// (--benchmark_filter='RISEANDSET|ln_get|Floor' --benchmark_repetitions=5):
//   before:  Sun 1.254-1.276 us (97.3-100.6x libnova), Moon 4.19-4.31 us (1.51-1.56x the floor)
//   after:   Sun 0.989-0.997 us (123.1-127.5x libnova), Moon 3.88-4.15 us (1.46-1.48x the floor;
//            1120-1193x libnova); SW/FP 8.6-8.7x (Sun), 22.2-23.1x (Moon: the SW build's
//            arithmetic is unchanged, it shares the staging)
// The floor measured 2.63-2.81 us; libnova 122-127 us (Sun) and 4.57-4.80 ms (Moon). Every shown
// minute unchanged: tools/compare_shown_minutes.sh before and after, 160 files, 4,537,053 lines
// (sun and moon 1583-2153, astro and report riseset for five years, at ten places) identical.
//
// sorvanta-cli sun/moon for 2025 at 51.5 N 0.12 W against gcal's listing of the same year and
// place (hyperfine -N -w 5 -r 40, seven rounds alternating the three, load average 9-11):
//   sun:  before 5.46 ms, after 3.27 ms, gcal 4.66 ms (after/gcal 0.56-0.73 in every round)
//   moon: before 6.15 ms, after 3.84 ms, gcal 8.41 ms
// The start of a run went from 2.14 M to 0.48 M instructions (callgrind, one day): the string
// table without relocations and the C++ runtime linked in. A year of "sun": 11.7 M to 6.9 M.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the median is the figure; without them the single run is.
      const std::string name = run.benchmark_name();
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        m_median[run.run_name.str()] = seconds;
      else if (run.run_type == Run::RT_Iteration && !m_single.count(name))
        m_single[name] = seconds;
    }
  }

  // Seconds per iteration of the named benchmark, or 0 when it did not run.
  double Seconds(const std::string& name) const {
    if (auto it = m_median.find(name); it != m_median.end()) return it->second;
    if (auto it = m_single.find(name); it != m_single.end()) return it->second;
    return 0;
  }

 private:
  std::map<std::string, double> m_median, m_single;
};

void PrintRatio(const RatioReporter& r, const char* what, const std::string& slow, const std::string& fast,
                const char* target) {
  const double s = r.Seconds(slow), f = r.Seconds(fast);
  if (s <= 0 || f <= 0) return;
  std::printf("%-44s %9.3f us / %9.3f us = %7.2fx   (%s)\n", what, s * 1e6, f * 1e6, s / f, target);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios (slower / faster):\n");
#if defined(SORVANTA_BENCH_LIBNOVA)
  PrintRatio(reporter, "ln_get_solar_rst / RISEANDSET Sun FP", "BM_ln_get_solar_rst", "BM_RISEANDSET/Sun_FP",
             "target >= 120");
  PrintRatio(reporter, "ln_get_lunar_rst / RISEANDSET Moon FP", "BM_ln_get_lunar_rst", "BM_RISEANDSET/Moon_FP",
             "target >= 400");
  PrintRatio(reporter, "ln_get_lunar_rst / Moon series floor", "BM_ln_get_lunar_rst", "BM_MoonSeriesFloor",
             "the peer against plain double");
#else
  std::printf("libnova was not found when the bench was built: no ratios against it\n");
#endif
  // The floor is the Moon's series alone in plain double: what is left above it is the
  // 6-byte rounding and the rest of the call.
  PrintRatio(reporter, "RISEANDSET Moon FP / Moon series floor", "BM_RISEANDSET/Moon_FP", "BM_MoonSeriesFloor",
             "target <= 1.5");
  PrintRatio(reporter, "RISEANDSET Moon SW / Moon series floor", "BM_RISEANDSET/Moon_SW", "BM_MoonSeriesFloor",
             "no target");
  PrintRatio(reporter, "RISEANDSET Sun SW / FP", "BM_RISEANDSET/Sun_SW", "BM_RISEANDSET/Sun_FP", "target <= 25");
  PrintRatio(reporter, "RISEANDSET Moon SW / FP", "BM_RISEANDSET/Moon_SW", "BM_RISEANDSET/Moon_FP",
             "target <= 25");
  benchmark::Shutdown();
  return 0;
}
