// The command-line parser on any arguments (one a line), over the real ephemeris: bad
// arguments must end in status 2 with a message, never in a crash.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/almanac.h"
#include "fuzz_orbit.h"
#include "resources/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= 8; ++i) {
    if (data[i] == '\n')
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const cli::Environment env{.api = &FuzzOrbit().Api(), .strings = resources::String};
  std::ostringstream out, err;
  const int status = cli::Run(args, env, out, err);
  if (status != 0 && status != 2) std::abort();
  if (status == 2 && err.str().empty()) std::abort();  // a refusal says why
  return 0;
}
