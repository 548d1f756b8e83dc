#include "platform/progress.h"

#include "resources/translate.h"

namespace platform {

const DialogTemplate& StatusTemplate() {
  static const DialogTemplate t = [] {
    DialogTemplate d{"STATUS", TR_NOOP("Reports Status"), 300, 120, {}};
    d.controls.push_back({101, ControlKind::Static, "", {14, 10, 286, 28}});
    // The folder and the file name: a long folder stays on its line, above the name.
    d.controls.push_back({102, ControlKind::Static, "", {14, 32, 286, 50}, 79, false, false, 0, "", "", true});
    d.controls.push_back({103, ControlKind::Static, "", {14, 54, 286, 72}, 79, false, false, 0, "", "", true});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {110, 82, 190, 110}});
    return d;
  }();
  return t;
}

int RunWithProgress(Progress& progress, const std::string& heading, const std::vector<ProgressStep>& steps) {
  progress.Start(heading);
  int done = 0;
  for (const ProgressStep& step : steps) {
    if (!progress.IsRunning()) break;
    progress.SetLine2(step.what);
    progress.SetLine3(step.fileName);
    if (!progress.IsRunning()) break;  // Cancel arrived while the lines were set
    if (step.work) step.work();
    ++done;
  }
  progress.Hide();
  return done;
}

}  // namespace platform
