#include "run_folder.h"

#include <sys/stat.h>

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace test {

namespace {

std::filesystem::path g_folder;

}  // namespace

bool MakeRunFolder(std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/sorvanta_ui_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {  // made 0700
    *error = "cannot make " + pattern + ": " + std::strerror(errno);
    return false;
  }
  g_folder = pattern;
  // The program takes its lock only in a folder that is the user's alone.
  const std::filesystem::path runtime = g_folder / "runtime";
  if (mkdir(runtime.c_str(), 0700) != 0) {
    *error = "cannot make " + runtime.string() + ": " + std::strerror(errno);
    RemoveRunFolder();
    return false;
  }
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  return true;
}

void RemoveRunFolder() {
  if (g_folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
  g_folder.clear();
}

const std::filesystem::path& RunFolder() { return g_folder; }

bool SaveScreenshot(const QImage& image, const std::string& name) {
  const QString folder = QString::fromStdString(SORVANTA_SCREENSHOTS);
  if (!QDir().mkpath(folder)) return false;
  QSaveFile file(folder + "/" + QString::fromStdString(name) + ".png");
  return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}  // namespace test
