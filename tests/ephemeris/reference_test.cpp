// The library against an independent ephemeris: rise, transit and set at 27 places,
// the seasons and the Moon's quarters 1583-2153, positions and the illuminated fraction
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
#include "support/reference_tables.h"

namespace {

using test::D;
using test::Figures;
using test::Percentile95;
using test::R6;
using test::ReadTable;

ORBIT_BUILD_SUITE(ReferenceTables);

constexpr int16_t kNoEvent = 88;
constexpr double kNone = 1e9;

double Minutes(const std::string& field) { return field == "-" ? kNone : std::stod(field); }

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
  double declination = -99;  // degrees, at 0 h UT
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
  r.declination = D(reals[2]);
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
  // Sun events the reference puts within this many minutes of a midnight may fall either
  // side within the method's error.
  constexpr double kNearMidnight = 3;
  int failures = 0;
  int moonStatusOne = 0;
  // The one allowance: above 60 degrees, at the edge of the midnight sun or the polar
  // night, the Sun stays within minutes of arc of the horizon for an hour or more around a
  // culmination, and whether it crosses is then decided by the arcminutes that separate
  // this low-precision method from the reference. Only such days are excused: one of the
  // Sun's culminations within 10' of the standard altitude (-50') by the declination at 0 h
  // UT, which moves up to 0.4 degrees a day. They are counted and printed.
  int sunGrazing = 0;
  const auto grazingSun = [&](const RiseSet& r, double lat, const std::string& what) {
    const double toward = lat >= 0 ? r.declination : -r.declination;
    const double lower = std::fabs(lat) + toward - 90, upper = 90 - std::fabs(lat) + toward;
    const double margin = 60 * std::min(std::fabs(lower + 0.8333), std::fabs(upper + 0.8333));
    if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr)
      std::printf("%s: %s, a culmination %.1f' from the standard altitude\n",
                  std::fabs(lat) > 60 && margin <= 10 ? "grazing Sun" : "not grazing", what.c_str(), margin);
    if (std::fabs(lat) <= 60 || margin > 10) return false;
    ++sunGrazing;
    return true;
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
        const std::string what = where + " an invented rise and set " + std::to_string(r.rh) + ":" +
                                 std::to_string(r.rm) + " " + std::to_string(r.sh) + ":" + std::to_string(r.sm);
        if (r.status != 1 && !grazingSun(r, p.lat, what)) ADD_FAILURE() << what;
      } else if (r.status == 1) {
        // A day of minutes, or a night of minutes, grazes the horizon.
        const double dayLength = ref[2] - ref[0];
        EXPECT_TRUE(dayLength <= 20 || dayLength >= 1440 - 20) << where << " lost rise and set";
      } else {
        EXPECT_TRUE(r.status == 0 || r.status == 3) << r.status;
        const double riseClock = r.rh * 60 + r.rm, setClock = r.sh * 60 + r.sm;
        // The set after midnight is the next morning's; a rise on Status 3 the evening before.
        const bool nextMorning = calendar::SetIsNextMorning(r.status, r.rh, r.rm, r.sh, r.sm);
        if (std::fabs(ref[2] - 1440) > kNearMidnight) {
          EXPECT_EQ(nextMorning, ref[2] >= 1440) << where << " set's day";
        }
        if (std::fabs(ref[0]) > kNearMidnight) {
          EXPECT_EQ(r.status == 3, ref[0] < 0) << where << " rise's day";
        }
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
        // Constantly above or below: only when the reference has neither rise nor set that
        // date; the transit is still compared below.
        ++moonStatusOne;
        EXPECT_TRUE(ref[0] == kNone && ref[2] == kNone)
            << where << " Status 1 against a rise at " << ref[0] << " and a set at " << ref[2];
        EXPECT_TRUE(h[0] == kNoEvent && h[2] == kNoEvent) << where << " Status 1 with a rise or set written";
      }
      for (int k = 0; k < 3; ++k) {
        // The shown minute is truncated (up to a minute early) and the method reports its
        // events half a minute to a minute late; the low-precision series and the daily interpolation leave some
        // seconds more, 0.8 min at most here for the transit and below 60 degrees, where
        // 2 minutes bound it. Above 60 degrees the Moon meets the horizon at a flat angle
        // and the same error in altitude takes longer: 2.2 min at most here, bound 4.
        const double bound = k == 1 || std::fabs(p.lat) <= 60 ? 2.0 : 4.0;
        const std::string what = where + " " + names[k] + " " + std::to_string(h[k]) + ":" + std::to_string(m[k]) +
                                 " against " + std::to_string(ref[k]);
        const bool shown = h[k] != kNoEvent;
        // An event within the bound of a midnight may be shown on either date.
        const bool nearMidnight = ref[k] != kNone && (ref[k] < bound || ref[k] > 1440 - bound);
        if (ref[k] == kNone) {
          // The neighbouring day's event shown here would lie within the bound of a midnight.
          if (shown) {
            const double e = std::min(std::fabs(h[k] * 60 + m[k] - 0.0), std::fabs(1440.0 - (h[k] * 60 + m[k])));
            EXPECT_LE(e, bound) << "an invented " << what;
          }
          continue;
        }
        if (!shown) {
          EXPECT_TRUE(nearMidnight) << "lost " << what;
          continue;
        }
        const double e = ClockError(h[k] * 60 + m[k], ref[k]);
        if (nearMidnight && std::fabs(e) > 720 - bound) continue;
        figures.Add(names[k] + band, e);
        EXPECT_LE(std::fabs(e), bound) << what;
      }
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != before) ++failures;
  }
  // About 2,000 Moon rises and sets and 500 Sun days lie above 60 degrees here; three
  // Sun days graze the horizon as described.
  EXPECT_LE(sunGrazing, 3);
  figures.Print(std::string("rise/transit/set, minutes, ") + (IsSoftware() ? "SW" : "FP"));
  if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr)
    std::printf("Moon days of Status 1 (none with a rise or set in the reference): %d; grazing Sun days: %d\n",
                moonStatusOne, sunGrazing);
}

}  // namespace

namespace {

// The bounds on the instants shown to the minute: the minute is truncated (up to a
// minute early) on top of the method's error, which the series keep within about half a
// minute of the reference over 1583-2153.
constexpr double kInstantMax = 1.5, kInstantP95 = 1.0;

// The equinoxes and solstices of every year 1583-2153 at Greenwich (zone 0, no daylight
// saving) against the reference instants.
TEST_P(ReferenceTables, SeasonsToTheMinute) {
  const auto rows = ReadTable("reference_seasons.tsv");
  ASSERT_EQ(rows.size(), 4u * (2153 - 1583 + 1));
  Figures figures;
  std::vector<double> errors;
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
    errors.push_back(error);
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstRow = row[0] + " kind " + row[1];
    }
  }
  figures.Print(IsSoftware() ? "seasons, SW" : "seasons, FP");
  EXPECT_LE(std::fabs(worst), kInstantMax) << "worst: " << worstRow << " off by " << worst << " min";
  EXPECT_LE(Percentile95(errors), kInstantP95);
}

}  // namespace

namespace {

double Circle(double degrees) { return std::fmod(std::fmod(degrees + 180, 360) + 360, 360) - 180; }

// Every quarter of the Moon 1583-2153 as the month lists show them at Greenwich, 24-hour
// clock, no daylight saving, against the reference (apparent longitudes): the lists of
// all months run together hold the reference's quarters one for one, in the same order,
// none lost, doubled or invented, each within the bounds of the instants.
TEST_P(ReferenceTables, MoonQuartersOfTheMonthLists) {
  const auto rows = ReadTable("reference_quarters.tsv");
  ASSERT_GT(rows.size(), 28000u);
  struct Quarter {
    double jd;
    int kind;
  };
  std::vector<Quarter> listed;
  for (int year = 1583; year <= 2153; ++year) {
    for (int month = 1; month <= 12; ++month) {
      int32_t days[6] = {}, kinds[6] = {}, count = 0;
      int16_t nd = 0, nm = 0, ny = 0;
      Str255 times[6] = {};
      api().CALCNEXTMOONPHASES(8, static_cast<int16_t>(month), year, 0, R6(0), 1, 2, 1, 0, days, kinds, &count,
                               &nd, &nm, &ny, times);
      for (int i = 0; i < count && i < 5; ++i) {
        const std::string t(times[i].text, times[i].length);  // "HH:MM"
        Real6 shown{};
        api().GREGTOJUL(R6(days[i] + (std::stoi(t.substr(0, 2)) + std::stoi(t.substr(3, 2)) / 60.0) / 24),
                        static_cast<int16_t>(month), year, &shown);
        listed.push_back({D(shown), kinds[i]});
      }
    }
  }
  ASSERT_EQ(listed.size(), rows.size()) << "quarters lost or invented";
  Figures figures;
  std::vector<double> errors;
  double worst = 0, worstJd = 0;
  int wrongKind = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const double jd = std::stod(rows[i][0]);
    const int kind = std::stoi(rows[i][1]);
    if (listed[i].kind != kind && ++wrongKind <= 5)
      ADD_FAILURE() << "the quarter at JD " << jd << " listed as kind " << listed[i].kind;
    const double error = (listed[i].jd - jd) * 1440;
    figures.Add("quarter (min)", error);
    errors.push_back(error);
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstJd = jd;
    }
  }
  figures.Print(IsSoftware() ? "quarters, SW" : "quarters, FP");
  EXPECT_EQ(wrongKind, 0);
  EXPECT_LE(std::fabs(worst), kInstantMax) << "worst: the quarter at JD " << worstJd;
  EXPECT_LE(Percentile95(errors), kInstantP95);
}

// Present positions (geocentric, unrefracted) and the Moon's lit fraction at 600 instants
// and places. Bounds from the series: the Sun's place is good to about 0.01 degree, the
// Moon's truncated series to a few hundredths (its largest left-out terms); the azimuth
// error is weighed by the cosine of the altitude, where a degree of azimuth is a degree
// on the sky. The lit fraction follows the Moon's elongation: a tenth of a percent.
TEST_P(ReferenceTables, PresentPositionsAndTheLitFraction) {
  const auto rows = ReadTable("reference_positions.tsv");
  ASSERT_GT(rows.size(), 500u);
  Figures figures;
  double sunWorst = 0, moonWorst = 0, fractionWorst = 0;
  for (const auto& row : rows) {
    const double jd = std::stod(row[0]), lat = std::stod(row[1]), lonEast = std::stod(row[2]);
    Real6 r[10] = {};
    api().NOWTIMES(R6(jd), R6(lat), R6(-lonEast), R6(0), 0, 3, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6],
                   &r[7], &r[8], &r[9]);
    const double sunAlt = std::stod(row[3]), sunAz = std::stod(row[4]);
    const double moonAlt = std::stod(row[5]), moonAz = std::stod(row[6]), fraction = std::stod(row[7]);
    const double kRad = 3.14159265358979 / 180;
    const double sunError = std::hypot(D(r[4]) - sunAlt, Circle(D(r[5]) - sunAz) * std::cos(sunAlt * kRad));
    const double moonError = std::hypot(D(r[6]) - moonAlt, Circle(D(r[7]) - moonAz) * std::cos(moonAlt * kRad));
    const double fractionError = D(r[8]) - fraction * 100;
    figures.Add("Sun position (deg)", sunError);
    figures.Add("Moon position (deg)", moonError);
    figures.Add("Moon lit fraction (percent points)", fractionError);
    sunWorst = std::max(sunWorst, sunError);
    moonWorst = std::max(moonWorst, moonError);
    fractionWorst = std::max(fractionWorst, std::fabs(fractionError));
  }
  figures.Print(IsSoftware() ? "positions, SW" : "positions, FP");
  EXPECT_LT(sunWorst, 0.02);
  EXPECT_LT(moonWorst, 0.1);
  EXPECT_LT(fractionWorst, 0.1);
}

// The Moon as a place on the ground sees it (topocentric, unrefracted) at 300 instants
// and places, three of them near the poles, and at the four instants the dialogs are
// checked at. The parallax shifts the Moon by up to a degree; what is left is the
// series' own error, as for the geocentric place (a few hundredths of a degree), and
// that of its parallax series (its largest left-out terms are some 0.0003 degree of
// 0.95, a few hundredths of a percent of the distance). The parallactic angle turns fast
// near the zenith, where a small error of place is a large one of angle: its error is
// weighed by the sine of the zenith distance, which makes it an arc on the sky again;
// so is the bright limb's angle (from north, and from the zenith as the place sees it,
// which turns the drawn Moon) by the sine of the Moon's elongation from the Sun, which
// is small near new and full Moon, where the limb's direction is ill defined (the limb
// from the zenith by the smaller of the two sines).
TEST_P(ReferenceTables, TheMoonSeenFromThePlace) {
  const auto rows = ReadTable("reference_moon_seen.tsv");
  ASSERT_GT(rows.size(), 300u);
  Figures figures;
  double placeWorst = 0, distanceWorst = 0, angleWorst = 0, limbWorst = 0;
  const double kRad = 3.14159265358979 / 180;
  for (const auto& row : rows) {
    // R: JD, latitude, longitude; N: name, latitude, longitude, offset, date, time, JD.
    const bool named = row[0] == "N";
    const size_t at = named ? 8 : 4;
    const double jd = std::stod(row[named ? 7 : 1]), lat = std::stod(row[2]), lonEast = std::stod(row[3]);
    Real6 r[6] = {};
    api().MOONTOPOCENTRIC(R6(jd), R6(lat), R6(-lonEast), &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    const double altitude = std::stod(row[at]), azimuth = std::stod(row[at + 1]), km = std::stod(row[at + 2]);
    const double q = std::stod(row[at + 3]);
    const double placeError =
        std::hypot(D(r[2]) - altitude, Circle(D(r[3]) - azimuth) * std::cos(altitude * kRad));
    const double distanceError = (6378.137 / std::sin(D(r[4]) * kRad) - km) / km * 100;
    const double angleError = Circle(D(r[5]) - q) * std::cos(altitude * kRad);
    // The bright limb from NOWTIMES' Sun with the geocentric and with the seen Moon.
    Real6 n[10] = {}, limb{}, limbSeen{};
    api().NOWTIMES(R6(jd), R6(lat), R6(-lonEast), R6(0), 0, 3, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6],
                   &n[7], &n[8], &n[9]);
    api().MOONS_ANGLE(n[0], n[1], n[2], n[3], &limb);
    api().MOONS_ANGLE(n[0], n[1], r[0], r[1], &limbSeen);
    const double cosPhase = 2 * D(n[8]) / 100 - 1;
    const double sinElongation = std::sqrt(std::max(0.0, 1 - cosPhase * cosPhase));
    const double limbError = Circle(D(limb) - std::stod(row[at + 4])) * sinElongation;
    // The limb seen from the place carries the parallactic angle's error too.
    const double limbSeenError =
        Circle(D(limbSeen) - D(r[5]) - std::stod(row[at + 5])) * std::min(sinElongation, std::cos(altitude * kRad));
    SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
    EXPECT_GE(D(r[5]), 0);
    EXPECT_LT(D(r[5]), 360);
    figures.Add("Moon seen, place (deg)", placeError);
    figures.Add("Moon distance (percent)", distanceError);
    figures.Add("parallactic angle x sin z (deg)", angleError);
    figures.Add("bright limb x sin elongation (deg)", limbError);
    figures.Add("limb seen x sin el, sin z (deg)", limbSeenError);
    placeWorst = std::max(placeWorst, placeError);
    distanceWorst = std::max(distanceWorst, std::fabs(distanceError));
    angleWorst = std::max(angleWorst, std::fabs(angleError));
    limbWorst = std::max({limbWorst, std::fabs(limbError), std::fabs(limbSeenError)});
  }
  figures.Print(IsSoftware() ? "the Moon seen from the place, SW" : "the Moon seen from the place, FP");
  EXPECT_LT(placeWorst, 0.1);
  EXPECT_LT(distanceWorst, 0.05);
  EXPECT_LT(angleWorst, 0.1);
  EXPECT_LT(limbWorst, 0.1);
}

}  // namespace
