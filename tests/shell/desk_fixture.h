#pragma once
// A desk over a recording host, a manual clock on 15 January 1997 and a private settings
// folder, painted once so that the Location is read: what the desk's tests share.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/fake/fakes.h"
#include "platform/fake/recording_painter.h"
#include "resources/strings.h"
#include "shell/desk.h"
#include "support/orbit_builds.h"

namespace test {

using platform::MouseEvent;
using platform::MouseKind;
using platform::fake::ManualClock;
using platform::fake::RecordingHost;
using platform::fake::ScriptedDialog;

inline bool Logged(const RecordingHost& host, const std::string& line) {
  return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
}

class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    m_orbit = test::Orbit(platform::OrbitBuild::Fp, &error);
    ASSERT_NE(m_orbit, nullptr) << error;
    m_dir = std::filesystem::path(::testing::TempDir()) / ("desk_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    desk = std::make_unique<shell::Desk>(m_dir.string(), m_orbit->Api(), clock, host, resources::String);
    platform::fake::RecordingPainter painter;
    desk->Paint(painter);  // the first paint reads the Location
    ASSERT_TRUE(desk->Location());
    host.log.clear();
  }
  void TearDown() override {
    desk.reset();
    std::filesystem::remove_all(m_dir);
  }
  void Press(int x, int y, bool shift = false, bool control = false, bool alt = false) {
    desk->OnMouse(MouseEvent{MouseKind::Down, x, y, shift, control, alt});
  }
  const platform::OrbitLibrary* m_orbit = nullptr;
  std::filesystem::path m_dir;
  RecordingHost host;
  ManualClock clock{platform::LocalDateTime{1997, 1, 15, 2, 10, 30, 0}};
  std::unique_ptr<shell::Desk> desk;
};

}  // namespace test
