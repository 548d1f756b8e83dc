// EPHEMERISTIME: ΔT in seconds, with the observed values after 2000.

#include <gtest/gtest.h>

#include <cmath>

#include "support/orbit_builds.h"

namespace {

using test::D;

ORBIT_BUILD_SUITE(EPHEMERISTIME);

double DeltaT(const orbit::Api& api, int year) {
  Real6 out = test::R6(-99999);
  api.EPHEMERISTIME(year, &out);
  return D(out);
}

// A Real6 keeps about 12 digits: a ΔT below 20000 s is good to 1e-7 s.
constexpr double kTableTolerance = 1e-7;

TEST_P(EPHEMERISTIME, YearlyTableAndObservedValues) {
  struct Row {
    const char* note;
    int year;
    double seconds;
  };
  const Row rows[] = {
      {"first table year", 1753, 14},
      {"table, two decimals", 1869, 1.82},
      {"table, negative", 1900, -2.72},
      {"table, last year", 2000, 66},
      // The old quadratic gave 128.2 s in 2001; observation says 64.09 s.
      {"observed, first year", 2001, 64.09},
      {"observed", 2016, 68.10},
      {"observed plateau", 2020, 69.36},
      {"observed, last year", 2025, 69.14},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_NEAR(DeltaT(api(), row.year), row.seconds, kTableTolerance);
  }
}

TEST_P(EPHEMERISTIME, EveryObservedValueComesBack) {
  const double observed[] = {64.09, 64.30, 64.47, 64.57, 64.69, 64.85, 65.15, 65.46, 65.78,
                             66.07, 66.32, 66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97,
                             69.22, 69.36, 69.36, 69.29, 69.20, 69.17, 69.14};
  for (int i = 0; i < 25; ++i) EXPECT_NEAR(DeltaT(api(), 2001 + i), observed[i], kTableTolerance) << 2001 + i;
}

// Published long-term values (the NASA eclipse pages' table of ΔT by century) that the
// polynomials must reproduce within their stated scatter.
TEST_P(EPHEMERISTIME, LongTermValuesBeforeTheTable) {
  struct Row {
    const char* note;
    int year;
    double seconds, tolerance;
  };
  const Row rows[] = {
      {"-500", -500, 17190, 60},  {"year 0", 0, 10580, 30},   {"500", 500, 5710, 30},
      {"1000", 1000, 1570, 20},   {"1500", 1500, 200, 10},    {"1600", 1600, 120, 5},
      {"1700", 1700, 9, 2},       {"1750", 1750, 13, 2},      {"1752, was 0", 1752, 13.7, 1},
      {"-1000, parabola", -1000, 25400, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_NEAR(DeltaT(api(), row.year), row.seconds, row.tolerance);
  }
}

TEST_P(EPHEMERISTIME, ForecastAfterTheObservations) {
  // Joined to 69.14 s in 2025 and rising slowly: no jump to the raw forecast.
  const double y2026 = DeltaT(api(), 2026);
  EXPECT_GT(y2026, 69.0);
  EXPECT_LT(y2026, 70.5);
  // From 2050, when the joining offset has faded, the published values of the Espenak-Meeus
  // forecast (the NASA eclipse pages: 93 s in 2050, 203 s in 2100, 328 s in 2150); the
  // forecast this replaced gave 189 s in 2150.
  struct Row {
    int year;
    double seconds;
  };
  for (const Row& row : {Row{2050, 93}, Row{2100, 203}, Row{2150, 328}})
    EXPECT_NEAR(DeltaT(api(), row.year), row.seconds, 1.0) << row.year;
  EXPECT_GT(DeltaT(api(), 2153), DeltaT(api(), 2150));
}

// Where one piece hands over to the next, the step across the join must not stand out
// from the steps on either side: it differs from their mean by less than 2 s. (The mean,
// because the published polynomials meet with a change of slope: at -500 the steps are
// -14.9 s before and -18.1 s after, a kink and no jump.)
TEST_P(EPHEMERISTIME, PiecesJoinWithoutAJump) {
  struct Join {
    const char* note;
    int firstYearOfNewPiece;
  };
  const Join joins[] = {
      {"parabola to the polynomial from -500", -500},
      {"polynomial from 500", 500},
      {"polynomial from 1600", 1600},
      {"polynomial from 1700", 1700},
      {"polynomial to the yearly table", 1753},
      {"forecast takes over after the observations", 2026},
      {"the joining offset has faded out", 2050},
      {"the forecast's last piece", 2150},
  };
  for (const Join& join : joins) {
    SCOPED_TRACE(join.note);
    const int y = join.firstYearOfNewPiece;
    const double before = DeltaT(api(), y - 1) - DeltaT(api(), y - 2);
    const double across = DeltaT(api(), y) - DeltaT(api(), y - 1);
    const double after = DeltaT(api(), y + 1) - DeltaT(api(), y);
    EXPECT_LT(std::fabs(across - (before + after) / 2), 2.0)
        << "before " << before << ", across " << across << ", after " << after;
  }
  // The table is kept as given: its 2000 value (66 s, a forecast when it was made)
  // stands 2.2 s above the observed 63.8 s, so the step to the observed 2001 value
  // cannot match its neighbours; it is still below 2 s.
  EXPECT_LT(std::fabs(DeltaT(api(), 2001) - DeltaT(api(), 2000)), 2.0);
}

TEST_P(EPHEMERISTIME, FiniteForEveryYear) {
  for (const int year : {-2147483647 - 1, -1000000, -4713, 1, 1582, 3000, 100000, 2147483647}) {
    const double v = DeltaT(api(), year);
    EXPECT_TRUE(std::isfinite(v)) << year;
    EXPECT_GT(v, -10.0) << year;  // ΔT is only negative around 1870-1902
  }
}

}  // namespace
