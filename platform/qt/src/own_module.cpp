#include "own_module.h"

#include <dlfcn.h>

#include <string>

#include "platform/orbit_library.h"

namespace platform::qt {

void* OpenOwnModule(const char* file) {
  const std::string path = platform::FindOwnLibrary(file);
  return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace platform::qt
