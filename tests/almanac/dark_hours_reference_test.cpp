// The dark hours of every night of 2026 and 2027 at London, Tromsø (white nights from
// April to August) and Sydney against an independent ephemeris (tests/data/
// reference_dark_hours.tsv, written by tools/reference/make_tables.js): the nights without
// darkness the same, every dusk and dawn within 2 minutes, the moonless parts the same
// pieces within 2 minutes, the Moon's lit fraction within a percent. With
// SORVANTA_REFERENCE_FIGURES set the errors are printed (tools/reference/figures.sh).
//
// Where the Sun's lowest point of a night grazes -18 degrees, a hundredth of a degree
// between this low-precision method and the reference decides whether there is any
// darkness: a darkness shorter than 20 minutes (the Sun then within about an arcminute of
// -18 degrees at Tromsø) may be lost or invented, and is counted. Likewise a short
// moonless piece (the Moon rising within minutes of dawn) may be lost or invented: where
// the two lists differ, pieces shorter than twice the bound are left out of both before
// they are compared.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/dark_hours.h"
#include "support/orbit_builds.h"
#include "support/reference_tables.h"

namespace {

ORBIT_BUILD_SUITE(DarkHoursReferenceTables);

struct Piece {
  double from, to;
};

constexpr double kGrazingNight = 20, kBound = 2;  // minutes

std::vector<Piece> Pieces(const std::string& field) {
  std::vector<Piece> out;
  if (field == "-") return out;
  std::stringstream split(field);
  std::string item;
  while (std::getline(split, item, ',')) {
    // "from-to", where from itself may be negative: the dash after the first character.
    const size_t dash = item.find('-', 1);
    out.push_back({std::stod(item.substr(0, dash)), std::stod(item.substr(dash + 1))});
  }
  return out;
}

TEST_P(DarkHoursReferenceTables, EveryNightAtThreePlaces) {
  const auto rows = test::ReadTable("reference_dark_hours.tsv");
  std::vector<orbit::Place> places;
  std::vector<std::string> names;
  test::Figures figures;
  int nights = 0, withoutDarkness = 0, faults = 0, grazing = 0;
  for (const auto& r : rows) {
    if (r[0] == "P") {
      places.push_back({std::stod(r[3]), -std::stod(r[4]), std::stod(r[5])});
      names.push_back(r[2]);
      continue;
    }
    ASSERT_EQ(r.size(), 7u);
    const size_t index = std::stoul(r[1]);
    const std::string& date = r[2];
    const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(4, 2)),
              day = std::stoi(date.substr(6, 2));
    const almanac::DarkNight n = almanac::DarkNightOf(api(), day, month, year, places.at(index));
    const std::string where = names[index] + " " + date;
    ++nights;
    const double fractionError = n.moonFraction - std::stod(r[6]);
    figures.Add("lit fraction", fractionError);
    EXPECT_LE(std::fabs(fractionError), 0.01) << where;
    if (r[3] == "-") {
      ++withoutDarkness;
      if (n.darkness == almanac::Darkness::NoDarkness) continue;
      if (n.DarkHours() * 60 < kGrazingNight) {
        ++grazing;
        continue;
      }
      ADD_FAILURE() << where << ": darkness invented, " << n.DarkHours() << " h";
      ++faults;
      continue;
    }
    if (n.darkness == almanac::Darkness::NoDarkness) {
      if (std::stod(r[4]) - std::stod(r[3]) < kGrazingNight) {
        ++grazing;
        continue;
      }
      ADD_FAILURE() << where << ": darkness lost";
      ++faults;
      continue;
    }
    const double duskError = n.dark.from - std::stod(r[3]), dawnError = n.dark.to - std::stod(r[4]);
    figures.Add("dusk (min)", duskError);
    figures.Add("dawn (min)", dawnError);
    EXPECT_LE(std::fabs(duskError), kBound) << where;
    EXPECT_LE(std::fabs(dawnError), kBound) << where;
    std::vector<Piece> reference = Pieces(r[5]);
    std::vector<almanac::NightSpan> shown = n.moonless;
    if (reference.size() != shown.size()) {
      // A piece near the bound may be kept by one and dropped by the other: without the
      // pieces shorter than twice the bound, the rest must agree.
      std::erase_if(reference, [](const Piece& p) { return p.to - p.from < 2 * kBound; });
      std::erase_if(shown, [](const almanac::NightSpan& p) { return p.to - p.from < 2 * kBound; });
    }
    if (reference.size() != shown.size()) {
      ADD_FAILURE() << where << ": " << shown.size() << " moonless parts, the reference " << reference.size();
      ++faults;
      continue;
    }
    for (size_t i = 0; i < reference.size(); ++i) {
      const double from = shown[i].from - reference[i].from, to = shown[i].to - reference[i].to;
      figures.Add("moonless ends (min)", from);
      figures.Add("moonless ends (min)", to);
      EXPECT_LE(std::fabs(from), kBound) << where << " part " << i;
      EXPECT_LE(std::fabs(to), kBound) << where << " part " << i;
    }
  }
  EXPECT_EQ(nights, 3 * 730);
  EXPECT_GT(withoutDarkness, 200) << "Tromsø's and London's summer nights";
  EXPECT_EQ(faults, 0);
  // At most the first or last night of each white-night season of each place and year.
  EXPECT_LE(grazing, 8);
  figures.Print("dark hours, " + std::to_string(nights) + " nights, " + std::to_string(withoutDarkness) +
                " without darkness, " + std::to_string(grazing) + " grazing nights lost or invented");
}

}  // namespace
