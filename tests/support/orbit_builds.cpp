#include "orbit_builds.h"

#include <map>
#include <memory>

namespace test {
namespace {

struct Slot {
  std::string path;
  bool tried = false;
  std::unique_ptr<platform::OrbitLibrary> library;
  std::string error;
};

Slot& SlotOf(platform::OrbitBuild build) {
  static std::map<platform::OrbitBuild, Slot> slots;
  return slots[build];
}

}  // namespace

void SetOrbitPath(platform::OrbitBuild build, std::string path) { SlotOf(build).path = std::move(path); }

const platform::OrbitLibrary* Orbit(platform::OrbitBuild build, std::string* error) {
  Slot& slot = SlotOf(build);
  if (!slot.tried) {
    slot.tried = true;
    if (slot.path.empty()) slot.path = platform::FindOrbitLibrary(build);
    if (slot.path.empty())
      slot.error = std::string(platform::OrbitFileName(build)) + " not found beside the test runner";
    else
      slot.library = platform::OrbitLibrary::Load(slot.path, &slot.error);
  }
  *error = slot.error;
  return slot.library.get();
}

const orbit::Api& FpApi() {
  std::string error;
  const platform::OrbitLibrary* library = Orbit(platform::OrbitBuild::Fp, &error);
  EXPECT_NE(library, nullptr) << error;
  return library->Api();
}

void OrbitBuildTest::SetUp() {
  std::string error;
  m_library = Orbit(GetParam(), &error);
  ASSERT_NE(m_library, nullptr) << error;
}

std::string BuildName(const ::testing::TestParamInfo<platform::OrbitBuild>& info) {
  return info.param == platform::OrbitBuild::Fp ? "FP" : "SW";
}

}  // namespace test
