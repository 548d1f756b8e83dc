#include "platform/system_facts.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <locale>
#include <sstream>

#include "platform/clock.h"

namespace platform {

namespace {

// The C library's broken-down time (weekday 0 = Sunday) as the clock gives it (0 = Monday).
// The platform sits below the calendar, so the one shift it needs is written here.
LocalDateTime LocalDateTimeOf(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, (t.tm_wday + 6) % 7, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

LocalDateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return LocalDateTimeOf(t);
}

LocalDateTime SystemClock::UtcNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  return LocalDateTimeOf(t);
}

std::optional<int> FreeMemoryPercentOf(const std::string& meminfo) {
  std::istringstream in(meminfo);
  in.imbue(std::locale::classic());  // the kernel's plain digits, whatever locale the program set
  long total = -1, available = -1;
  for (std::string key; in >> key;) {
    long value = 0;
    in >> value;
    if (key == "MemTotal:") total = value;
    if (key == "MemAvailable:") available = value;
    in.ignore(1 << 10, '\n');
  }
  if (total <= 0 || available < 0) return std::nullopt;
  return static_cast<int>(available * 100 / total);
}

std::optional<int> FreeMemoryPercent() {
  std::ifstream in("/proc/meminfo");
  std::stringstream text;
  text << in.rdbuf();
  return FreeMemoryPercentOf(text.str());
}

std::string FindProgramOnPath(const std::vector<std::string>& candidates) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  for (const std::string& name : candidates) {
    std::istringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
      if (dir.empty() || dir[0] != '/') continue;  // a relative PATH entry would depend on the current folder
      const std::string full = dir + "/" + name;
      if (access(full.c_str(), X_OK) == 0) return full;
    }
  }
  return "";
}

}  // namespace platform
