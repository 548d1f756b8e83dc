#pragma once
// The ephemeris build the program (and every test) uses: loaded by absolute path,
// all exports bound once into the typed facade orbit::Api.

#include <memory>
#include <string>

#include "ephemeris/orbit_api.h"
#include "platform/library_loader.h"

namespace platform {

enum class OrbitBuild { Fp, Sw };

class OrbitLibrary {
 public:
  // Loads the build at absolutePath and binds every export of the facade. A failed
  // load or a missing export gives nullptr and a message in *error naming the cause.
  static std::unique_ptr<OrbitLibrary> Load(const std::string& absolutePath, std::string* error);

  const orbit::Api& Api() const { return m_api; }
  const Library& Handle() const { return *m_library; }

 private:
  explicit OrbitLibrary(std::unique_ptr<Library> library) : m_library(std::move(library)) {}

  std::unique_ptr<Library> m_library;
  orbit::Api m_api;
};

// File name of a build: liborbit_fp.so or liborbit_sw.so.
const char* OrbitFileName(OrbitBuild build);

// Where the program finds its own libraries (the ephemeris builds, its modules): the
// directory of its own executable (the build tree and the installed bin/ layout), then
// ../lib/sorvanta beside it, never a search path. Returns the first existing absolute
// path of the file, or an empty string.
std::string FindOwnLibrary(const std::string& fileName);
std::string FindOrbitLibrary(OrbitBuild build);  // FindOwnLibrary of the build's file

}  // namespace platform
