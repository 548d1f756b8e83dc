// Loading shared libraries: refusals and reports.

#include "platform/library_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/orbit_library.h"

namespace {

using platform::Library;
using platform::OrbitLibrary;

std::string TempFile(const char* name, const std::string& content) {
  const std::string path = std::string(::testing::TempDir()) + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

TEST(Library, RefusesWhatItShouldNotLoad) {
  struct Row {
    const char* note;
    std::string path;
    const char* expectedInError;
  };
  const Row rows[] = {
      {"a relative path could be taken from the current directory", "liborbit_fp.so", "not an absolute path"},
      {"an empty path", "", "not an absolute path"},
      {"a missing file", "/nonexistent/liborbit_fp.so", "/nonexistent/liborbit_fp.so"},
      {"a file that is not a library", TempFile("not_a_library.so", "just text\n"), "not a 64-bit ELF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    std::string error;
    EXPECT_EQ(Library::Open(row.path, &error), nullptr);
    EXPECT_NE(error.find(row.expectedInError), std::string::npos) << error;
  }
}

// The names are read from the headers and tables only; a file cut short anywhere in them is
// refused with a reason rather than read past its end.
TEST(Library, ExportedNamesOfATruncatedFile) {
  const std::string whole = platform::FindOrbitLibrary(platform::OrbitBuild::Fp);
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 4096u) << whole;
  std::string error;
  const auto names = platform::ReadExportedNames(whole, &error);
  EXPECT_NE(std::find(names.begin(), names.end(), "RISEANDSET"), names.end()) << error;
  for (const size_t length : {size_t{40}, size_t{64}, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(length);
    error.clear();
    const std::string path = TempFile("truncated_orbit.so", bytes.substr(0, length));
    EXPECT_TRUE(platform::ReadExportedNames(path, &error).empty());
    EXPECT_FALSE(error.empty());
  }
}

// The C maths library is a real shared object that lacks the ephemeris exports.
std::string PathOfLibm() {
  Dl_info info{};
  double (*cosine)(double) = &::cos;
  if (dladdr(reinterpret_cast<void*>(cosine), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

TEST(OrbitLibrary, MissingExportIsReportedByName) {
  const std::string libm = PathOfLibm();
  ASSERT_FALSE(libm.empty());
  ASSERT_EQ(libm.front(), '/');
  std::string error;
  EXPECT_EQ(OrbitLibrary::Load(libm, &error), nullptr);
  EXPECT_NE(error.find("does not export EPHEMERISTIME"), std::string::npos) << error;
  // The plain loader still opens it and finds its functions regardless of case.
  const auto library = Library::Open(libm, &error);
  ASSERT_NE(library, nullptr) << error;
  EXPECT_NE(library->Find("COS"), nullptr);
}

TEST(OrbitLibrary, FoundBesideTheRunnerAsTheProgramFindsIt) {
  for (const auto build : {platform::OrbitBuild::Fp, platform::OrbitBuild::Sw}) {
    const std::string path = platform::FindOrbitLibrary(build);
    ASSERT_FALSE(path.empty()) << platform::OrbitFileName(build);
    EXPECT_EQ(path.front(), '/');
    std::string error;
    EXPECT_NE(OrbitLibrary::Load(path, &error), nullptr) << error;
  }
}

}  // namespace
