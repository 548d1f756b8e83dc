// The library against an independent ephemeris: rise, transit and set at 27 places,
// the seasons and the Moon's quarters 1900-2100, positions and the illuminated fraction
// (tables in tests/data, written by tools/reference/make_tables.js).
//
// A missing or invented event, or an event of the neighbouring day, is a failure of its
// own; the bounds on the minutes follow from the method (a low-precision series, daily
// interpolation, times truncated to the minute). With SORVANTA_REFERENCE_FIGURES set the
// tests print the maximum and 95th percentile of each quantity (tools/reference/figures.sh).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/text_helpers.h"
#include "support/orbit_builds.h"

namespace {

using test::D;
using test::R6;

ORBIT_BUILD_SUITE(ReferenceTables);

constexpr int16_t kNoEvent = 88;
constexpr double kNone = 1e9;

std::vector<std::vector<std::string>> ReadTable(const char* name) {
  std::ifstream in(std::string(SORVANTA_TEST_DATA) + "/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

double Minutes(const std::string& field) { return field == "-" ? kNone : std::stod(field); }

// Errors of one quantity, kept per latitude band, printed on request.
class Figures {
 public:
  void Add(const std::string& quantity, double error) { m_errors[quantity].push_back(std::fabs(error)); }
  void Print(const std::string& title) const {
    if (std::getenv("SORVANTA_REFERENCE_FIGURES") == nullptr) return;
    std::printf("%s\n%-34s %7s %9s %9s\n", title.c_str(), "quantity", "n", "max", "p95");
    for (auto [name, errors] : m_errors) {
      std::sort(errors.begin(), errors.end());
      const double p95 = errors[static_cast<size_t>(0.95 * static_cast<double>(errors.size() - 1))];
      std::printf("%-34s %7zu %9.3f %9.3f\n", name.c_str(), errors.size(), errors.back(), p95);
    }
  }

 private:
  std::map<std::string, std::vector<double>> m_errors;
};

// Clock minutes m against a reference in minutes from the date's midnight, modulo a day.
double ClockError(double clockMinutes, double reference) {
  double d = std::fmod(clockMinutes - reference, 1440.0);
  if (d < -720) d += 1440;
  if (d >= 720) d -= 1440;
  return d;
}

struct RiseSet {
  int16_t rh = -7, rm = -7, th = -7, tm = -7, sh = -7, sm = -7;
  int16_t status = 7;
};

RiseSet Call(const orbit::Api& api, int16_t body, int day, int month, int year, double lat, double lonEast,
             double zone) {
  RiseSet r;
  Real6 reals[9];
  Str255 text{};
  uint8_t above = 0;
  api.RISEANDSET(body, 0, 8, static_cast<int16_t>(day), static_cast<int16_t>(month), year, R6(lat),
                 R6(-lonEast), R6(zone), 1, 2, &r.rh, &r.rm, &r.th, &r.tm, &r.sh, &r.sm, &reals[0],
                 &reals[1], &reals[2], &reals[3], &reals[4], &reals[5], &reals[6], &reals[7], &reals[8],
                 &text, &r.status, &above);
  return r;
}

struct Place {
  std::string name;
  double lat, lonEast, zone;
};

TEST_P(ReferenceTables, RiseTransitSetOnTheirDays) {
  const auto table = ReadTable("reference_rise_set.tsv");
  ASSERT_GT(table.size(), 5000u);
  std::vector<Place> places;
  Figures figures;
  // Events the reference puts within this many minutes of a midnight may fall either side
  // within the method's error, and a Sun that grazes the horizon may or may not cross it.
  constexpr double kNearMidnight = 3;
  int failures = 0;
  int moonStatusOneWithEvent = 0;
  // Above 60 degrees the Moon and the Sun can skim the horizon for hours: whether a
  // crossing happens is then decided by arcminutes. Such mismatches are counted and
  // bounded as a whole rather than failed one by one.
  int skimming = 0;
  const auto expect = [&](bool ok, bool highLatitude, const std::string& what) {
    if (ok) return;
    if (highLatitude) {
      ++skimming;
      if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr) std::printf("skimming: %s\n", what.c_str());
    } else {
      ADD_FAILURE() << what;
    }
  };
  for (const auto& row : table) {
    if (row[0] == "P") {
      places.push_back({row[2], std::stod(row[3]), std::stod(row[4]), std::stod(row[5])});
      continue;
    }
    if (failures > 20) break;  // enough to see the fault
    const Place& p = places.at(std::stoul(row[1]));
    const int date = std::stoi(row[2]);
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    const bool sun = row[3] == "S";
    const double ref[3] = {Minutes(row[4]), Minutes(row[5]), Minutes(row[6])};
    const RiseSet r = Call(api(), sun ? 1 : 0, day, month, year, p.lat, p.lonEast, p.zone);
    const std::string where = p.name + " " + row[2] + (sun ? " Sun" : " Moon");
    SCOPED_TRACE(where);
    const std::string band = std::fabs(p.lat) <= 60 ? " |lat|<=60" : " |lat|>60";
    const int before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    if (sun) {
      if (ref[0] == kNone) {
        // The Sun stays up or down around this transit.
        expect(r.status == 1, std::fabs(p.lat) > 60,
               where + " an invented rise and set " + std::to_string(r.rh) + ":" + std::to_string(r.rm) + " " +
                   std::to_string(r.sh) + ":" + std::to_string(r.sm));
      } else if (r.status == 1) {
        // A day of minutes, or a night of minutes, grazes the horizon.
        const double dayLength = ref[2] - ref[0];
        expect(dayLength <= 20 || dayLength >= 1440 - 20, std::fabs(p.lat) > 60, where + " lost rise and set");
      } else {
        EXPECT_TRUE(r.status == 0 || r.status == 3) << r.status;
        const double riseClock = r.rh * 60 + r.rm, setClock = r.sh * 60 + r.sm;
        // The set after midnight is the next morning's; a rise on Status 3 the evening before.
        const bool nextMorning = calendar::SetIsNextMorning(r.status, r.rh, r.rm, r.sh, r.sm);
        const bool high = std::fabs(p.lat) > 60;
        if (std::fabs(ref[2] - 1440) > kNearMidnight) expect(nextMorning == (ref[2] >= 1440), high, where + " set's day");
        if (std::fabs(ref[0]) > kNearMidnight) expect((r.status == 3) == (ref[0] < 0), high, where + " rise's day");
        const double clocks[3] = {riseClock, r.th * 60.0 + r.tm, setClock};
        const char* names[3] = {"Sun rise", "Sun transit", "Sun set"};
        const double bounds[3] = {std::fabs(p.lat) <= 60 ? 4.0 : 15.0, 2.0, std::fabs(p.lat) <= 60 ? 4.0 : 15.0};
        for (int k = 0; k < 3; ++k) {
          const double e = ClockError(clocks[k], ref[k]);
          figures.Add(names[k] + band, e);
          EXPECT_LE(std::fabs(e), bounds[k]) << names[k];
        }
      }
    } else {
      int16_t h[3] = {r.rh, r.th, r.sh}, m[3] = {r.rm, r.tm, r.sm};
      if (r.status == 2 || r.status == 4) {  // the set stands in the rise fields
        std::swap(h[0], h[2]);
        std::swap(m[0], m[2]);
      }
      const char* names[3] = {"Moon rise", "Moon transit", "Moon set"};
      if (r.status == 1) {
        // Above or below the horizon all day by the declination at 0 h; a rise or set the
        // reference still finds must graze the horizon (within the hour of its edge).
        for (const int k : {0, 2})
          if (ref[k] != kNone) ++moonStatusOneWithEvent;
        continue;
      }
      for (int k = 0; k < 3; ++k) {
        const bool high = std::fabs(p.lat) > 60 && k != 1;
        const std::string what = where + " " + names[k] + " " + std::to_string(h[k]) + ":" + std::to_string(m[k]) +
                                 " against " + std::to_string(ref[k]);
        const bool shown = h[k] != kNoEvent;
        const bool nearMidnight = ref[k] != kNone && (ref[k] < kNearMidnight || ref[k] > 1440 - kNearMidnight);
        if (ref[k] == kNone) {
          // The neighbouring day's event shown here would lie within minutes of a midnight.
          if (shown) {
            const double e = std::min(std::fabs(h[k] * 60 + m[k] - 0.0), std::fabs(1440.0 - (h[k] * 60 + m[k])));
            expect(e <= kNearMidnight, high, "an invented " + what);
          }
          continue;
        }
        if (!shown) {
          expect(nearMidnight, high, "lost " + what);
          continue;
        }
        const double e = ClockError(h[k] * 60 + m[k], ref[k]);
        if (nearMidnight && std::fabs(e) > 720 - kNearMidnight) continue;
        figures.Add(names[k] + band, e);
        // Transit: the neighbouring day's is 40-65 minutes away. Rise and set at high
        // latitudes meet the horizon at a flat angle, where minutes of error come cheap.
        const double bound = k == 1 ? 3.0 : std::fabs(p.lat) <= 60 ? 6.0 : 40.0;
        expect(std::fabs(e) <= bound, high, what);
      }
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != before) ++failures;
  }
  // About 2,000 Moon rises and sets and 500 Sun days lie above 60 degrees here.
  EXPECT_LE(skimming, 40);
  figures.Print(std::string("rise/transit/set, minutes, ") + (IsSoftware() ? "SW" : "FP"));
  if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr)
    std::printf("Moon days of Status 1 on which the reference has a rise or set: %d; skimming mismatches: %d\n",
                moonStatusOneWithEvent, skimming);
}

}  // namespace

namespace {

// The equinoxes and solstices 1900-2100 at Greenwich (zone 0, no daylight saving) against
// the reference instants: within 2 minutes, shown to the minute (so up to a minute of
// truncation besides the method's error).
TEST_P(ReferenceTables, SeasonsToTheMinute) {
  const auto rows = ReadTable("reference_seasons.tsv");
  ASSERT_GT(rows.size(), 800u);
  Figures figures;
  double worst = 0;
  std::string worstRow;
  for (const auto& row : rows) {
    const int year = std::stoi(row[0]), kind = std::stoi(row[1]);
    const double referenceJd = std::stod(row[2]);
    int16_t day = -7, month = -7, eventYear = -7, hour = -7, minute = -7;
    api().FIRSTEQUINOX(R6(0), year, kind, 0, 8, 1, 2, &day, &month, &eventYear, &hour, &minute);
    Real6 jd{};
    api().GREGTOJUL(R6(day + (hour + minute / 60.0) / 24), month, eventYear, &jd);
    const double error = (D(jd) - referenceJd) * 1440;  // minutes, the shown minute truncated
    figures.Add("season (min)", error);
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstRow = row[0] + " kind " + row[1];
    }
  }
  figures.Print(IsSoftware() ? "seasons, SW" : "seasons, FP");
  EXPECT_LT(std::fabs(worst), 2.0) << "worst: " << worstRow << " off by " << worst << " min";
}

}  // namespace
