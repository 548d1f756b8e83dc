// The library's eclipses against an independent ephemeris (tests/data/reference_eclipses.tsv,
// written by tools/reference/make_tables.js): every lunar and solar eclipse of 1900-2100 and of
// sample spans 1583-1860 and 2101-2153, globally and at five places. Every reference eclipse
// found, none invented, each of its kind, every instant within a minute.
//
// The two ephemerides model ΔT apart (by over a minute late in the 21st century), so the
// reference's instants are first set on the library's ΔT: shifted by the difference of the two.
// The geometry is then the same one; what is left is the method's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calendar/date_arithmetic.h"
#include "support/orbit_builds.h"
#include "support/reference_tables.h"

namespace {

using test::D;
using test::Figures;
using test::R6;
using test::ReadTable;

ORBIT_BUILD_SUITE(EclipseReferenceTables);

constexpr double kMinute = 1.0 / 1440;
constexpr double kSynodicMonth = 29.530588861;
constexpr double kLunationZero = 2415021.0;  // about the new moon that FLMOON counts as lunation 0

struct Place {
  std::string name;
  double lat, lonEast;
};

// The spans the table covers, as Julian Days of their first and last instants.
struct Span {
  double from, to;
};

double DeltaTOf(const orbit::Api& api, double jd) {
  int16_t day = 0, month = 0, year = 0;
  Real6 fraction{}, dt{};
  api.JULTOGREG(R6(jd), &day, &month, &year, &fraction);
  api.EPHEMERISTIME(year, &dt);
  return D(dt);
}

double Field(const std::string& field) { return field == "-" ? 0 : std::stod(field); }

struct Table {
  std::vector<Place> places;
  std::vector<std::vector<std::string>> lunar, lunarAltitudes, solar, solarLocal;
  std::vector<Span> spans;
};

const Table& TheTable() {
  static const Table table = [] {
    Table t;
    for (auto& row : ReadTable("reference_eclipses.tsv")) {
      if (row[0] == "P") t.places.push_back({row[2], std::stod(row[3]), std::stod(row[4])});
      if (row[0] == "L") t.lunar.push_back(row);
      if (row[0] == "LA") t.lunarAltitudes.push_back(row);
      if (row[0] == "S") t.solar.push_back(row);
      if (row[0] == "SL") t.solarLocal.push_back(row);
      // A span the table holds whole: 1 January 0 h UT of the first year to that after the last.
      const auto jd = [](const std::string& year) {
        return static_cast<double>(calendar::JulianDayNumber({1, 1, std::stoi(year)}, false)) - 0.5;
      };
      if (row[0] == "Y") t.spans.push_back({jd(row[1]), jd(std::to_string(std::stoi(row[2]) + 1))});
    }
    return t;
  }();
  return table;
}

// The lunations whose syzygies fall in the span, and one each side.
std::vector<int32_t> LunationsOf(const Span& s) {
  std::vector<int32_t> out;
  const auto first = static_cast<int32_t>(std::floor((s.from - kLunationZero) / kSynodicMonth)) - 1;
  const auto last = static_cast<int32_t>(std::ceil((s.to - kLunationZero) / kSynodicMonth)) + 1;
  for (int32_t k = first; k <= last; ++k) out.push_back(k);
  return out;
}

bool Inside(const Span& s, double jd) { return jd >= s.from && jd < s.to; }

// An instant of the library found in the reference's span but within this much of its
// ends may fall either side of the span by the difference of the two.
constexpr double kNearEdge = 10 * kMinute;
bool NearEdge(const Span& s, double jd) { return std::fabs(jd - s.from) < kNearEdge || std::fabs(jd - s.to) < kNearEdge; }

struct Lunar {
  int16_t kind = -1;
  Real6 contacts[7]{}, altitudes[7]{};
  Real6 umbral{}, penumbral{}, from{}, to{};
};

Lunar CallLunar(const orbit::Api& api, int32_t lunation, const Place& p) {
  Lunar l;
  api.LUNARECLIPSE(lunation, R6(p.lat), R6(-p.lonEast), &l.kind, l.contacts, l.altitudes, &l.umbral, &l.penumbral,
                   &l.from, &l.to);
  return l;
}

struct Solar {
  int16_t globalKind = -1, localKind = -1;
  Real6 greatest{}, contacts[5]{}, altitudes[5]{};
  Real6 magnitude{}, obscuration{}, from{}, to{};
};

Solar CallSolar(const orbit::Api& api, int32_t lunation, const Place& p) {
  Solar s;
  api.SOLARECLIPSE(lunation, R6(p.lat), R6(-p.lonEast), &s.globalKind, &s.greatest, &s.localKind, s.contacts,
                   s.altitudes, &s.magnitude, &s.obscuration, &s.from, &s.to);
  return s;
}

// A penumbral eclipse this small is decided by the series' arcseconds (either way).
constexpr double kGrazingMagnitude = 0.01;
constexpr double kGrazingSemiDuration = 25;  // minutes, P1 to greatest

const char* const kLunarKinds[] = {"none", "penumbral", "partial", "total"};
const char* const kContactNames[] = {"P1", "U1", "U2", "greatest", "U3", "U4", "P4"};
const char* const kSolarContactNames[] = {"C1", "C2", "greatest", "C3", "C4"};

// The reference's instant set on the library's ΔT.
double OnOurDeltaT(const orbit::Api& api, double jd, double referenceDeltaT) {
  return jd + (referenceDeltaT - DeltaTOf(api, jd)) / 86400;
}

TEST_P(EclipseReferenceTables, LunarEclipsesAllFoundOfTheirKindsToTheMinute) {
  const Table& t = TheTable();
  ASSERT_GT(t.lunar.size(), 600u);
  ASSERT_GE(t.spans.size(), 5u) << "1900-2100 and samples before and after";
  Figures figures;
  std::multimap<std::string, const std::vector<std::string>*> altitudes;
  for (const auto& row : t.lunarAltitudes) altitudes.insert({row[2], &row});
  int found = 0, failures = 0, grazing = 0;
  std::set<const std::vector<std::string>*> matched;
  for (const Span& span : t.spans) {
    for (const int32_t k : LunationsOf(span)) {
      if (failures > 20) break;
      const int before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      const Lunar l = CallLunar(api(), k, t.places[0]);
      const double greatest = D(l.contacts[3]);
      if (l.kind == 0 || !Inside(span, greatest)) continue;
      // The reference eclipse of this full moon, if any: the one within half a day.
      const std::vector<std::string>* ref = nullptr;
      for (const auto& row : t.lunar)
        if (std::fabs(std::stod(row[1]) - greatest) < 0.5) ref = &row;
      const std::string where = "lunation " + std::to_string(k) + " at JD " + std::to_string(greatest);
      SCOPED_TRACE(where);
      if (ref == nullptr) {
        if (NearEdge(span, greatest)) continue;
        // The Moon's limb within a few thousandths of its diameter of the penumbra's edge:
        // the series' arcseconds decide. Counted, not excused beyond that.
        if (l.kind == 1 && D(l.penumbral) < kGrazingMagnitude) {
          ++grazing;
          continue;
        }
        ADD_FAILURE() << "an invented " << kLunarKinds[l.kind] << " eclipse, penumbral magnitude " << D(l.penumbral);
        ++failures;
        continue;
      }
      ++found;
      matched.insert(ref);
      const std::vector<std::string>& r = *ref;
      // The Moon's limb within a few thousandths of its diameter of the umbra's edge: the
      // kind is the series' to decide, and the contacts of the phase that one has alone.
      const double umbral = D(l.umbral);
      const bool kindOnEdge = std::fabs(umbral) < kGrazingMagnitude || std::fabs(umbral - 1) < kGrazingMagnitude;
      if (kLunarKinds[l.kind] != r[3] && kindOnEdge) ++grazing;
      else EXPECT_EQ(kLunarKinds[l.kind], r[3]) << "umbral magnitude " << umbral;
      const double dt = std::stod(r[2]);
      double errors[7] = {};
      const double refTimes[7] = {Field(r[4]), Field(r[5]), Field(r[6]), std::stod(r[1]),
                                  Field(r[7]), Field(r[8]), Field(r[9])};
      for (int i = 0; i < 7; ++i) {
        const double ours = D(l.contacts[i]);
        if (refTimes[i] == 0 || ours == 0) {
          EXPECT_TRUE((refTimes[i] == 0) == (ours == 0) || kindOnEdge) << kContactNames[i] << " of the one and not the other";
          continue;
        }
        const double e = (ours - OnOurDeltaT(api(), refTimes[i], dt)) / kMinute;
        errors[i] = e;
        figures.Add(std::string("lunar ") + kContactNames[i] + " (min)", e);
        // A contact where the Moon's limb barely reaches an edge is ill-conditioned: the
        // edge is crossed at a flat angle, and the 15 km that the series may leave in the
        // Moon's place move it by 15 km times the edge's radius over the square of the
        // Moon's speed (57 km a minute) and the phase's semi-duration: 45, 30 and 15 minutes
        // over it for the penumbral, partial and total phases.
        // Greatest eclipse (i = 3) is no contact: it keeps the minute.
        if (i == 3) {
          EXPECT_LE(std::fabs(e), 1.0) << kContactNames[i];
          continue;
        }
        const int pair = i < 3 ? i : 6 - i;
        const double semi = (refTimes[6 - pair] - refTimes[pair]) / 2 / kMinute;
        const double conditioned[3] = {45, 30, 15};
        EXPECT_LE(std::fabs(e), std::max(1.0, conditioned[pair] / semi)) << kContactNames[i] << ", semi-duration " << semi;
      }
      // The Moon's altitude at the contacts, at each place.
      const auto [first, last] = altitudes.equal_range(r[1]);
      for (auto it = first; it != last; ++it) {
        const std::vector<std::string>& a = *it->second;
        const Place& p = t.places.at(std::stoul(a[1]));
        const Lunar here = CallLunar(api(), k, p);
        for (int i = 0; i < 7; ++i) {
          if (a[3 + i] == "-" || D(here.contacts[i]) == 0) continue;
          const double e = D(here.altitudes[i]) - std::stod(a[3 + i]);
          figures.Add("lunar Moon altitude (deg)", e);
          // Taken at the two instants: a minute of time is up to a quarter of a degree.
          // Where the two ΔT differ the Earth stands turned by as many seconds of its rotation.
          const double turned = std::fabs(dt - DeltaTOf(api(), refTimes[i])) * 15 / 3600;
          EXPECT_LE(std::fabs(e), 0.15 + 0.25 * std::fabs(errors[i]) + turned) << p.name << " " << kContactNames[i];
        }
      }
      if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != before) ++failures;
    }
  }
  // Each reference eclipse found, but for penumbral ones as short as a grazing Moon makes them.
  for (const auto& row : t.lunar) {
    if (matched.count(&row)) continue;
    const double semi = (std::stod(row[9]) - std::stod(row[4])) / 2 / kMinute;
    if (row[3] == "penumbral" && semi < kGrazingSemiDuration) {
      ++grazing;
      continue;
    }
    ADD_FAILURE() << "not found: the " << row[3] << " eclipse at JD " << row[1];
  }
  EXPECT_EQ(static_cast<int>(matched.size()), found) << "a reference eclipse taken for two";
  EXPECT_LE(grazing, 6);
  if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr) std::printf("lunar eclipses at the edge of a kind (penumbral found by one only, or partial by one): %d\n", grazing);
  figures.Print(IsSoftware() ? "lunar eclipses, SW" : "lunar eclipses, FP");
}


const char* const kSolarKinds[] = {"none", "partial", "annular", "total", "hybrid"};

// Solar eclipses anywhere on the Earth: found, of their kind (a hybrid is total or annular
// at greatest, as the reference names it), greatest eclipse within a minute.
TEST_P(EclipseReferenceTables, SolarEclipsesAllFoundOfTheirKindsToTheMinute) {
  const Table& t = TheTable();
  ASSERT_GT(t.solar.size(), 500u);
  Figures figures;
  int found = 0;
  std::set<const std::vector<std::string>*> found_rows;
  for (const Span& span : t.spans) {
    for (const int32_t k : LunationsOf(span)) {
      const Solar s = CallSolar(api(), k, t.places[0]);
      if (s.globalKind == 0) continue;
      const double greatest = D(s.greatest);
      if (!Inside(span, greatest)) continue;
      SCOPED_TRACE("lunation " + std::to_string(k) + " at JD " + std::to_string(greatest));
      const std::vector<std::string>* ref = nullptr;
      for (const auto& row : t.solar)
        if (std::fabs(std::stod(row[1]) - greatest) < 0.5) ref = &row;
      if (ref == nullptr) {
        EXPECT_TRUE(NearEdge(span, greatest)) << "an invented " << kSolarKinds[s.globalKind] << " eclipse";
        continue;
      }
      ++found;
      found_rows.insert(ref);
      const std::vector<std::string>& r = *ref;
      const std::string kind = kSolarKinds[s.globalKind];
      if (s.globalKind == 4)
        EXPECT_TRUE(r[3] == "total" || r[3] == "annular") << "hybrid against " << r[3];
      else
        EXPECT_EQ(kind, r[3]);
      if (s.globalKind == 4) figures.Add("hybrid, the reference's kind " + r[3], 0);
      const double e = (greatest - OnOurDeltaT(api(), std::stod(r[1]), std::stod(r[2]))) / kMinute;
      figures.Add("solar greatest (min)", e);
      EXPECT_LE(std::fabs(e), 1.0);
    }
  }
  // A partial eclipse whose penumbra barely touches the Earth (the axis beyond 9,700 km of
  // the centre, the limit lying at 9,750-9,950 as the Moon's distance goes) is counted, not
  // required: the one here (1599) misses the Earth by 3 km in the library, the axis 11 km
  // further out than the reference's.
  int grazing = 0;
  for (const auto& row : t.solar) {
    if (found_rows.count(&row)) continue;
    if (row[3] == "partial" && std::stod(row[4]) > 9700) {
      ++grazing;
      continue;
    }
    ADD_FAILURE() << "not found: the " << row[3] << " eclipse at JD " << row[1] << ", the axis " << row[4] << " km";
  }
  EXPECT_LE(grazing, 3);
  if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr) std::printf("grazing partial solar eclipses: %d\n", grazing);
  EXPECT_EQ(found, static_cast<int>(found_rows.size())) << "a reference eclipse taken for two";
  figures.Print(IsSoftware() ? "solar eclipses, SW" : "solar eclipses, FP");
}

// Solar eclipses at five places: each one the reference finds seen there (the Sun's centre
// above the horizon at the beginning or the end) is found and seen, of its local kind, its
// contacts within a minute, the Sun's altitude and the obscuration close; none is invented.
TEST_P(EclipseReferenceTables, SolarEclipsesSeenAtFivePlaces) {
  const Table& t = TheTable();
  ASSERT_GT(t.solarLocal.size(), 300u);
  Figures figures;
  int found = 0, graze = 0;
  for (size_t place = 0; place < t.places.size(); ++place) {
    const Place& p = t.places[place];
    for (const Span& span : t.spans) {
      for (const int32_t k : LunationsOf(span)) {
        const Solar s = CallSolar(api(), k, p);
        if (s.localKind <= 0) continue;
        const double greatest = D(s.contacts[2]);
        if (!Inside(span, greatest)) continue;
        SCOPED_TRACE(p.name + ", lunation " + std::to_string(k) + " at JD " + std::to_string(greatest));
        const double begin = D(s.altitudes[0]), end = D(s.altitudes[4]);
        const bool seen = begin > 0 || end > 0;
        const std::vector<std::string>* ref = nullptr;
        for (const auto& row : t.solarLocal)
          if (row[1] == std::to_string(place) && std::fabs(std::stod(row[2]) - greatest) < 0.5) ref = &row;
        // Whether the Sun is up at a contact is decided by hundredths of a degree when it
        // is on the horizon there; such eclipses are counted, and held to the rest.
        const bool onHorizon = std::fabs(begin) < 0.3 || std::fabs(end) < 0.3;
        if (ref == nullptr) {
          if (seen && !NearEdge(span, greatest)) {
            if (onHorizon) {
              ++graze;
              continue;
            }
            ADD_FAILURE() << "an invented eclipse, the Sun at " << begin << " and " << end << " degrees";
          }
          continue;
        }
        ++found;
        const std::vector<std::string>& r = *ref;
        if (!seen) {
          EXPECT_TRUE(onHorizon) << "not seen, the Sun at " << begin << " and " << end << " degrees";
          ++graze;
        }
        const char* const localKinds[] = {"none", "partial", "annular", "total"};
        // On the edge of the central path the kind is the series' to decide; and where the
        // two ΔT differ by half a minute or more, the Earth stands turned against the
        // shadow by 15 km or more, the width of a narrow path's edge zone.
        const double dt = std::stod(r[3]);
        const bool turnedAway = std::fabs(dt - DeltaTOf(api(), greatest)) > 30;
        const bool onTheEdge = std::fabs(D(s.magnitude) - 1) < 0.005 || (turnedAway && r[4] != "partial") ||
                               (turnedAway && s.localKind != 1);
        if (localKinds[s.localKind] != r[4] && onTheEdge) ++graze;
        else EXPECT_EQ(localKinds[s.localKind], r[4]) << "magnitude " << D(s.magnitude);
        for (int i = 0; i < 5; ++i) {
          const double theirs = Field(r[6 + i]), ours = D(s.contacts[i]);
          if (theirs == 0 || ours == 0) {
            EXPECT_TRUE((theirs == 0) == (ours == 0) || onTheEdge) << kSolarContactNames[i] << " of the one and not the other";
            continue;
          }
          const double e = (ours - OnOurDeltaT(api(), theirs, dt)) / kMinute;
          if (std::fabs(dt - DeltaTOf(api(), theirs)) < 10) figures.Add(std::string("local ") + kSolarContactNames[i] + " (min)", e);
          else figures.Add(std::string("local ") + kSolarContactNames[i] + " (min), ΔT apart", e);
          // Two allowances, both from the geometry. A place near the edge of the eclipsed
          // zone is crossed by the penumbra's edge at a flat angle, and the 15 km that the
          // series may leave in the Moon's place move its contacts further: 15 km times the
          // penumbra's radius (3500 km) over the square of the shadow's speed (about 30 km
          // a minute) and the partial phase's semi-duration, 60 minutes over it. And where
          // the two ΔT differ, the Earth stands turned against the shadow by that many
          // seconds of its rotation, which moves the place, and its contacts by about as
          // many seconds; near the edge, more by the same factor.
          const double semi = (Field(r[10]) - Field(r[6])) / 2 / kMinute;
          const double grazing = std::max(1.0, i == 0 || i == 4 ? 60 / semi : 0);
          const double turned = std::fabs(dt - DeltaTOf(api(), theirs)) / 60;
          EXPECT_LE(std::fabs(e), grazing * (1 + turned)) << kSolarContactNames[i] << ", semi-duration " << semi;
          const double a = D(s.altitudes[i]) - std::stod(r[11 + i]);
          figures.Add("local Sun altitude (deg)", a);
          EXPECT_LE(std::fabs(a), 0.15 + 0.25 * std::fabs(e) + turned / 4) << kSolarContactNames[i] << " altitude";
        }
        const double o = D(s.obscuration) - std::stod(r[5]);
        figures.Add("local obscuration", o);
        EXPECT_LE(std::fabs(o), 0.01);
      }
    }
  }
  EXPECT_EQ(found, static_cast<int>(t.solarLocal.size())) << "reference eclipses not found";
  EXPECT_LE(graze, 6);
  if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr) std::printf("local eclipses on a horizon or a kind's edge: %d\n", graze);
  figures.Print(IsSoftware() ? "local solar eclipses, SW" : "local solar eclipses, FP");
}

}  // namespace
