#pragma once
// Both ephemeris builds, loaded once per test run through the program's own loader.
// A suite that runs over both builds: ORBIT_BUILD_SUITE(GREGTOJUL); then
// TEST_P(GREGTOJUL, Something) { api().GREGTOJUL(...); }

#include <gtest/gtest.h>

#include <string>

#include "ephemeris/orbit_api.h"
#include "ephemeris/real6.h"
#include "platform/orbit_library.h"

namespace test {

// Paths given on the command line (--orbit-fp=, --orbit-sw=) or found as the program finds them.
void SetOrbitPath(platform::OrbitBuild build, std::string path);

// The loaded build, or nullptr with the reason in *error.
const platform::OrbitLibrary* Orbit(platform::OrbitBuild build, std::string* error);

// The FP build's exports, for a suite of one build; a build that does not load fails the
// test that asks (and the run stops at its first call).
const orbit::Api& FpApi();

class OrbitBuildTest : public ::testing::TestWithParam<platform::OrbitBuild> {
 protected:
  void SetUp() override;
  const orbit::Api& api() const { return m_library->Api(); }
  bool IsSoftware() const { return GetParam() == platform::OrbitBuild::Sw; }

 private:
  const platform::OrbitLibrary* m_library = nullptr;
};

std::string BuildName(const ::testing::TestParamInfo<platform::OrbitBuild>& info);

inline Real6 R6(double v) { return orbit::Real6FromDouble(v); }
inline double D(Real6 r) { return orbit::Real6ToDouble(r); }

}  // namespace test

#define ORBIT_BUILD_SUITE(Suite)                                                          \
  class Suite : public ::test::OrbitBuildTest {};                                         \
  INSTANTIATE_TEST_SUITE_P(Builds, Suite,                                                 \
                           ::testing::Values(platform::OrbitBuild::Fp, platform::OrbitBuild::Sw), \
                           ::test::BuildName)
