#pragma once
// The main window's links for its tests: what it opened, moved and was told, a
// resources reading the test sets, and the program's string table.

#include <optional>
#include <string>
#include <vector>

#include "resources/strings.h"
#include "shell/main_window.h"

namespace test {

struct RecordingLinks final : shell::MainWindowLinks {
  void OpenWindow(int handler) override { opened.push_back(handler); }
  void MovePopup(int handler, const platform::Rect& r) override {
    moves.push_back("popup " + std::to_string(handler) + " " + std::to_string(r.left) + "," + std::to_string(r.top) +
                    " " + std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top));
  }
  void DayChanged() override { ++days; }
  void MinuteChanged() override { ++minutes; }
  std::optional<int> FreeResourcesPercent() override { return freeResources; }
  void WriteSettings() override { ++writes; }
  std::string_view String(int id) const override { return resources::String(id); }

  std::vector<int> opened;
  std::vector<std::string> moves;
  int days = 0, minutes = 0, writes = 0;
  std::optional<int> freeResources = 80;
};

}  // namespace test
