#pragma once
// Both ephemeris builds, loaded once per bench run as the program loads them.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ephemeris/orbit_api.h"
#include "platform/orbit_library.h"

namespace bench {

inline const orbit::Api& LoadedBuild(platform::OrbitBuild build) {
  static std::array<std::unique_ptr<platform::OrbitLibrary>, 2> loaded;
  auto& slot = loaded[build == platform::OrbitBuild::Fp ? 0 : 1];
  if (!slot) {
    std::string error;
    slot = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(build), &error);
    if (!slot) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
  }
  return slot->Api();
}

}  // namespace bench
