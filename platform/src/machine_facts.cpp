#include "platform/machine_facts.h"

#include <sstream>

namespace platform {

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

CpuInfoFacts CpuInfoOf(const std::string& cpuinfo) {
  CpuInfoFacts facts;
  std::istringstream in(cpuinfo);
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trimmed(line.substr(0, colon));
    const std::string value = Trimmed(line.substr(colon + 1));
    if (key == "model name") {
      if (facts.modelName.empty()) facts.modelName = value;
    } else if (key == "flags" || key == "Features") {
      // Every processor lists its own line; the first one decides.
      if (facts.floatingPointUnit) continue;
      bool found = false;
      std::istringstream words(value);
      for (std::string w; words >> w;)
        if (key == "flags" ? w == "fpu" : (w == "fp" || w.rfind("vfp", 0) == 0)) found = true;
      facts.floatingPointUnit = found;
    }
  }
  return facts;
}

}  // namespace platform
