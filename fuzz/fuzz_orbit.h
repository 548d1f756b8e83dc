#pragma once
// The ephemeris build the fuzz targets run over (this build's FP one), loaded once; a
// target that cannot load it is no test at all, so it stops at once.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/orbit_library.h"

inline const platform::OrbitLibrary& FuzzOrbit() {
  static const std::unique_ptr<platform::OrbitLibrary> library = [] {
    std::string error;
    auto loaded = platform::OrbitLibrary::Load(SORVANTA_ORBIT_FP, &error);
    if (!loaded) std::abort();
    return loaded;
  }();
  return *library;
}
