#pragma once
// A dialog view held in memory: tests set fields and press controls, then read back
// what the logic showed.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform::fake {

class ScriptedDialog final : public Dialog {
 public:
  std::map<int, std::string> texts;
  std::map<int, bool> enabled, shown, checked;
  std::map<int, std::vector<std::string>> lists;
  std::map<int, int> selections;
  std::vector<std::string> errors;  // "caption: text"
  int focused = 0;
  int result = 0;  // 0 while open
  std::string name;  // the template's
  // What the user does while the dialog runs (press controls through Press); without a
  // script the dialog is closed at once (Cancel).
  std::function<void(ScriptedDialog&)> script;
  std::function<void(const ScriptedDialog&)> onClosed;  // as the dialog goes away

  ScriptedDialog() = default;
  ScriptedDialog(const ScriptedDialog&) = default;
  ScriptedDialog& operator=(const ScriptedDialog&) = default;
  ~ScriptedDialog() override {
    if (onClosed) onClosed(*this);
  }

  int Run() override {
    if (script) script(*this);
    if (result == 0) Press(2);
    return result == 0 ? 2 : result;
  }
  void CenterOnScreen() override {}
  // A click on a control as the dialog reports it.
  void Press(int id) {
    if (onControl) onControl(id);
    else if (id == 1 || id == 2) result = id;
  }

  void SetText(int id, const std::string& text) override { texts[id] = text; }
  std::string Text(int id) const override {
    const auto it = texts.find(id);
    return it == texts.end() ? "" : it->second;
  }
  void Enable(int id, bool on) override { enabled[id] = on; }
  bool IsEnabled(int id) const override {
    const auto it = enabled.find(id);
    return it == enabled.end() || it->second;
  }
  void Show(int id, bool on) override { shown[id] = on; }
  void SetChecked(int id, bool on) override { checked[id] = on; }
  bool IsChecked(int id) const override {
    const auto it = checked.find(id);
    return it != checked.end() && it->second;
  }
  void Focus(int id) override { focused = id; }
  void SetListItems(int id, const std::vector<std::string>& items) override {
    lists[id] = items;
    selections[id] = items.empty() ? -1 : 0;
  }
  void SetListSelection(int id, int index) override { selections[id] = index; }
  int ListSelection(int id) const override {
    const auto it = selections.find(id);
    return it == selections.end() ? -1 : it->second;
  }
  std::map<int, std::function<void(Painter&)>> drawings;
  void SetDrawing(int id, std::function<void(Painter&)> draw) override { drawings[id] = std::move(draw); }
  void ShowError(const std::string& text, const std::string& caption) override { errors.push_back(caption + ": " + text); }
  void End(int r) override { result = r; }

  // A radio click as the user makes it: the group's others go off.
  void ClickRadio(int id, const std::vector<int>& group) {
    for (const int other : group) checked[other] = other == id;
  }
};

}  // namespace platform::fake
