#pragma once
// A place for the almanac's tests, given by its coordinates alone.

#include "almanac/city_table.h"

namespace test {

inline almanac::Location PlaceAt(double latitude, double longitudeWest, double zoneHours) {
  almanac::Location l;
  l.Latitude = latitude;
  l.Longitude = longitudeWest;
  l.TimeZoneHours = zoneHours;
  return l;
}

}  // namespace test
