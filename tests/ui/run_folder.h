#pragma once
// A folder of this run of the window tests alone, for the files they write and for the
// program's single-instance lock, and screenshots that appear only when whole, so that two
// runs at the same time (or two users) never meet.

#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <string>

namespace test {

// Makes this run's folder (mode 0700, under TMPDIR or /tmp) and points XDG_RUNTIME_DIR at
// a private folder inside it. Call before the QApplication; false with the reason in *error.
bool MakeRunFolder(std::string* error);
// Removes the folder and everything in it, once the QApplication is gone.
void RemoveRunFolder();
// The folder MakeRunFolder made; tests put their settings, homes and printouts under it.
const std::filesystem::path& RunFolder();

// Saves a picture to look at as SORVANTA_SCREENSHOTS/name.png: written to a temporary file
// beside it and renamed over it, so that a reader never finds half a file.
bool SaveScreenshot(const QImage& image, const std::string& name);
inline bool SaveScreenshot(const QPixmap& pixmap, const std::string& name) {
  return SaveScreenshot(pixmap.toImage(), name);
}

}  // namespace test
