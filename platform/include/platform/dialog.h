#pragma once
// Dialogs built from templates: controls with ids, kinds, texts and places, and a view
// through which the logic reads and sets them by id. The Qt layer builds the real
// dialog; tests drive the logic through a scripted view.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/painter.h"
#include "platform/window_host.h"

namespace platform {

// Picture: text names a bitmap of the program's data (its file name without ".png").
// Canvas: an area the logic paints through SetDrawing, in the area's own pixels.
enum class ControlKind { Static, Edit, Button, DefaultButton, Radio, Check, DropDownList, GroupBox, Picture, Canvas };

struct ControlSpec {
  int id;  // 0 for a plain label or frame
  ControlKind kind;
  std::string text;
  Rect place;  // pixels in the dialog
  int maxLength = 79;
  bool initiallyDisabled = false;
  bool centred = false;
  int group = 0;  // radio buttons of one group exclude each other
  // For screen readers: a field's name where no label next to it says it (FieldName), a
  // picture's description.
  std::string name = "";
  std::string description = "";
  // A Static that keeps to one line: a text too long for its place is shown shortened in
  // the middle (a folder keeps its start and its last name), the whole of it as a tooltip.
  bool oneLine = false;
};

struct DialogTemplate {
  std::string name;     // "EARTH_POSITION"
  std::string caption;  // "Your Position on Earth"
  int width, height;
  std::vector<ControlSpec> controls;
  std::optional<Color> background = std::nullopt;  // the desktop's dialog colour unless given
};

class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual std::string Text(int id) const = 0;
  virtual void Enable(int id, bool enabled) = 0;
  virtual bool IsEnabled(int id) const = 0;
  virtual void Show(int id, bool shown) = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) const = 0;
  virtual void Focus(int id) = 0;
  virtual void SetListItems(int id, const std::vector<std::string>& items) = 0;
  virtual void SetListSelection(int id, int index) = 0;
  virtual int ListSelection(int id) const = 0;
  // What a Canvas control shows: drawn now and at every repaint, (0, 0) its top-left.
  virtual void SetDrawing(int id, std::function<void(Painter&)> draw) = 0;
  // A stop-icon message with its sound, the dialog staying open.
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;
  virtual void End(int result) = 0;  // 1 OK, 2 Cancel
};

// A dialog that runs: the logic hears its controls and ends it through End.
class Dialog : public DialogView {
 public:
  std::function<void(int id)> onControl;  // buttons, radio buttons, check boxes, list choices
  bool beepOnError = true;                // ShowError beeps first (the user's dialog sounds)
  virtual int Run() = 0;                  // modal; the result given to End (2 when closed)
  virtual void CenterOnScreen() = 0;      // in the middle of the screen rather than the parent
};

}  // namespace platform
