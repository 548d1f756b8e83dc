// The window tests: a private folder for the run, a QApplication on the offscreen
// platform, then GoogleTest.

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

#include "run_folder.h"

int main(int argc, char** argv) {
  std::string error;
  if (!test::MakeRunFolder(&error)) {
    std::fprintf(stderr, "sorvanta_ui_tests: %s\n", error.c_str());
    return 1;
  }
  // Offscreen always; a screen of a given size may come with it (offscreen:configfile=...).
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int status = 0;
  {
    // Gone before the folder is, with the windows and the sockets they held.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  test::RemoveRunFolder();
  return status;
}
