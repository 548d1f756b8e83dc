// The pop-up registry: one window per handler, a closed window destroyed only once the
// posted work runs (it may be closing itself), and a refresh that survives a self-close.

#include "shell/modeless_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/fake/fakes.h"
#include "shell/modeless_window.h"

namespace {

struct CountingWindow final : shell::ModelessWindow {
  explicit CountingWindow(bool* gone) : gone(gone) {}
  ~CountingWindow() override { *gone = true; }
  void Refresh() override {
    ++refreshes;
    if (onRefresh) onRefresh();
  }
  void Raise() override {}
  void MoveTo(const platform::Rect&) override {}
  bool* gone;
  int refreshes = 0;
  std::function<void()> onRefresh;
};

struct Rig {
  platform::fake::RecordingHost host;
  std::vector<std::pair<int, bool>> changes;
  shell::ModelessRegistry registry{host, [this](int handler, bool open) { changes.emplace_back(handler, open); }};
};

TEST(ModelessRegistry, OneWindowPerHandlerDestroyedAfterThePostedWork) {
  Rig rig;
  bool firstGone = false, secondGone = false;
  auto first = std::make_unique<CountingWindow>(&firstGone);
  CountingWindow* firstSeen = first.get();
  rig.registry.Set(202, std::move(first));
  EXPECT_EQ(rig.registry.Find(202), firstSeen);
  EXPECT_EQ(rig.registry.Find(203), nullptr);

  rig.registry.Set(202, std::make_unique<CountingWindow>(&secondGone));
  EXPECT_NE(rig.registry.Find(202), firstSeen) << "replaced";
  EXPECT_FALSE(firstGone) << "still alive: its own handler may be running";
  rig.host.RunPosted();
  EXPECT_TRUE(firstGone);

  rig.registry.Set(202, nullptr);
  EXPECT_EQ(rig.registry.Find(202), nullptr);
  rig.host.RunPosted();
  EXPECT_TRUE(secondGone);
  EXPECT_EQ(rig.changes, (std::vector<std::pair<int, bool>>{{202, true}, {202, true}, {202, false}}));
}

TEST(ModelessRegistry, ARefreshGoesOnWhenAWindowClosesItself) {
  Rig rig;
  bool eventsGone = false, phasesGone = false;
  auto events = std::make_unique<CountingWindow>(&eventsGone);
  auto phases = std::make_unique<CountingWindow>(&phasesGone);
  CountingWindow* phasesSeen = phases.get();
  events->onRefresh = [&] {
    rig.registry.Set(203, nullptr);
    EXPECT_FALSE(eventsGone) << "not destroyed under its own call";
  };
  rig.registry.Set(203, std::move(events));
  rig.registry.Set(202, std::move(phases));
  rig.registry.RefreshAll();
  EXPECT_EQ(phasesSeen->refreshes, 1) << "the window after the closing one is refreshed too";
  EXPECT_EQ(rig.registry.Find(203), nullptr);
  rig.host.RunPosted();
  EXPECT_TRUE(eventsGone);
  EXPECT_FALSE(phasesGone);
}

}  // namespace
