// The holiday table's answers as the views ask them, through the FP build (the season
// starts): one year's list of one country (the events window, the report, the export),
// and the sweep of every day of every code over 1900-2100 that the tests make (the list
// against the day events), which must stay a matter of seconds for CI.

#include <benchmark/benchmark.h>

#include "almanac/events_list.h"
#include "calendar/date_arithmetic.h"
#include "calendar/holiday_table.h"
#include "loaded_builds.h"

namespace {

void BM_YearEvents(benchmark::State& state) {
  const orbit::Api& api = bench::LoadedBuild(platform::OrbitBuild::Fp);
  calendar::Settings settings;  // England
  const calendar::EventContext context{&settings, 51.5, 0.0, &api, nullptr};
  size_t events = 0;
  for (auto _ : state) events += calendar::YearEvents(2025, context).size();
  benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_YearEvents)->Unit(benchmark::kMicrosecond);

// Every code 0-27, every year 1900-2100: the year's list and the events of each day.
void BM_TwoCenturySweep(benchmark::State& state) {
  const orbit::Api& api = bench::LoadedBuild(platform::OrbitBuild::Fp);
  const calendar::CalendarMode gregorian{false, false};
  size_t events = 0;
  for (auto _ : state) {
    for (int code = 0; code <= 27; ++code) {
      calendar::Settings settings;
      settings.DstCountry = static_cast<int16_t>(code);
      const calendar::EventContext context{&settings, 51.5, 0.0, &api, nullptr};
      for (int year = 1900; year <= 2100; ++year) {
        events += almanac::BuildEventsList(year, settings, {51.5, 0.0}, &api).size();
        for (int month = 1; month <= 12; ++month)
          for (int day = 1; day <= calendar::DaysInMonth(month, year, gregorian); ++day)
            events += calendar::DayEvents(day, month, year, context).size();
      }
    }
  }
  benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_TwoCenturySweep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
