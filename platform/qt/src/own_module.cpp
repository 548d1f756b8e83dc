#include "own_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace platform::qt {

void* OpenOwnModule(const char* file) {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) return nullptr;
  for (const std::filesystem::path& path : {dir / file, dir / ".." / "lib" / "sorvanta" / file}) {
    if (!std::filesystem::is_regular_file(path, ec)) continue;  // a missing one sets ec: only this file's answer
    if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
  }
  return nullptr;
}

}  // namespace platform::qt
