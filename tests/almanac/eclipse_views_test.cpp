// The eclipses as the windows show them: as events of their days among the holiday table's,
// the Eclipses window's lines and drawings, the next eclipse of Astronomical Data, and the
// eclipse of a moon phase.

#include "almanac/eclipse_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar/events.h"
#include "support/orbit_builds.h"

namespace {

const orbit::Api& Fp() {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  EXPECT_NE(library, nullptr) << error;
  return library->Api();
}

almanac::Location Place(double latitude, double longitudeWest, double zone) {
  almanac::Location l;
  l.Latitude = latitude;
  l.Longitude = longitudeWest;
  l.TimeZoneHours = zone;
  return l;
}

// London sees neither 3 March 2026's total lunar eclipse (the Moon is down) nor any of
// the total solar eclipse of 12 August but its partial phase before sunset; Tokyo sees the
// lunar eclipse; Reykjavik sees the Sun totally eclipsed.
const almanac::Location kLondon = Place(51.5, 0.17, 0);
const almanac::Location kTokyo = Place(35.68, -139.69, 9);
const almanac::Location kReykjavik = Place(64.15, 21.95, 0);

calendar::Settings Rules(int country, int dstMode) {
  calendar::Settings s;
  s.DstCountry = static_cast<int16_t>(country);
  s.DstMode = static_cast<int16_t>(dstMode);
  return s;
}

TEST(EclipsePictureOf, Debug) {
  const calendar::Settings s = Rules(0, 0);
  for (const auto& e : almanac::ShownEclipsesOfYear(Fp(), 2026, kLondon, s)) {
    const auto p = almanac::EclipsePictureOf(Fp(), e.eclipse, kLondon);
    std::printf("solar %d pen %f umb %f sun %f\n", p.solar, p.penumbra, p.umbra, p.sun);
    for (const auto& m : p.moons) std::printf("  moon %f %f r %f d %f\n", m.x, m.y, m.radius, std::hypot(m.x, m.y));
  }
}

}  // namespace
