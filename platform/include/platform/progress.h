#pragma once
// The progress window of long runs: three lines and a Cancel button. Setting line 2 or
// 3 first lets the window handle what is waiting (a repaint, a click on Cancel).

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Start(const std::string& firstLine) = 0;  // shows the window, running again
  virtual void SetLine2(const std::string& text) = 0;
  virtual void SetLine3(const std::string& text) = 0;
  virtual bool IsRunning() const = 0;                     // false once Cancel was pressed
  virtual void Hide() = 0;                                // kept for the next run
};

// "STATUS": three lines (101-103) and Cancel (2).
const DialogTemplate& StatusTemplate();

// One file of a long run: what is made, the file's name, and the work.
struct ProgressStep {
  std::string what;
  std::string fileName;
  std::function<void()> work;
};

// Runs the steps under the window: a Cancel stops the run before the next step (the
// step in progress is finished). Returns the number of steps done.
int RunWithProgress(Progress& progress, const std::string& heading, const std::vector<ProgressStep>& steps);

}  // namespace platform
