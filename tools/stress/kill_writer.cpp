// kill -9 against the settings writer: a child rewrites SORVANT4.INI over and over and is
// killed at a random moment, a thousand times (or the number given). Afterwards the file
// must be whole (one of the two texts the child wrote) every time, and no temporary file
// may be left once the next start has cleaned up.
//   sorvanta_kill_stress [kills] [folder]
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "almanac/home.h"
#include "almanac/settings_file.h"
#include "platform/files.h"

namespace {

int Temporaries(const std::string& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("SORVANT4.INI.", 0) == 0 && name.size() == 19) ++count;
  }
  return count;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  const std::string folder =
      argc > 2 ? argv[2] : (std::filesystem::temp_directory_path() / ("kill_stress_" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  calendar::Settings a, b;
  b.HourlyChime = false;
  b.CityRegion = 9;
  b.CityIndex = 108;
  const std::string textA = almanac::SettingsFileText(a), textB = almanac::SettingsFileText(b);
  std::string error;
  if (!almanac::WriteSettings(folder, a, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::mt19937 random{std::random_device{}()};
  int torn = 0, sawA = 0, sawB = 0;
  for (int i = 0; i < kills; ++i) {
    const pid_t child = fork();
    if (child == 0) {
      for (unsigned n = 0;; ++n) {
        std::string e;
        almanac::WriteSettings(folder, n % 2 ? a : b, &e);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = Slurp(folder + "/SORVANT4.INI");
    if (now == textA)
      ++sawA;
    else if (now == textB)
      ++sawB;
    else
      ++torn;
  }
  const int leftAfterKills = Temporaries(folder);
  almanac::LoadOrCreateSettings(folder);  // what the next start does first
  const int leftAfterStart = Temporaries(folder);
  std::printf("kills %d: file whole %d times (old/new text %d/%d), torn %d; temporary files left by the kills %d, "
              "after the next start %d\n",
              kills, sawA + sawB, sawA, sawB, torn, leftAfterKills, leftAfterStart);
  if (argc <= 2) std::filesystem::remove_all(folder);
  return torn == 0 && leftAfterStart == 0 ? 0 : 1;
}
