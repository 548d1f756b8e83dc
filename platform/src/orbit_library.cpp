#include "platform/orbit_library.h"


#include <filesystem>

namespace platform {

std::unique_ptr<OrbitLibrary> OrbitLibrary::Load(const std::string& absolutePath, std::string* error) {
  std::unique_ptr<Library> library = Library::Open(absolutePath, error);
  if (!library) return nullptr;
  std::unique_ptr<OrbitLibrary> orbit(new OrbitLibrary(std::move(library)));
  for (const orbit::ApiEntry& entry : orbit::kApiEntries) {
    void* address = orbit->m_library->Find(entry.name);
    if (address == nullptr) {
      *error = absolutePath + " does not export " + std::string(entry.name);
      return nullptr;
    }
    entry.bind(orbit->m_api, address);
  }
  return orbit;
}

const char* OrbitFileName(OrbitBuild build) {
  return build == OrbitBuild::Fp ? "liborbit_fp.so" : "liborbit_sw.so";
}

std::string FindOwnLibrary(const std::string& fileName) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path dir = exe.parent_path();
  for (const std::filesystem::path& candidate : {dir / fileName, dir / ".." / "lib" / "sorvanta" / fileName}) {
    if (std::filesystem::is_regular_file(candidate, ec))
      return std::filesystem::weakly_canonical(candidate, ec).string();
  }
  return {};
}

std::string FindOrbitLibrary(OrbitBuild build) { return FindOwnLibrary(OrbitFileName(build)); }

}  // namespace platform
