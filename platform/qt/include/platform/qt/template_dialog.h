#pragma once
// A modal dialog built from a DialogTemplate; its controls are reached by id through
// the DialogView interface, and every click or choice is reported by id.

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"

class QButtonGroup;
class QScrollArea;

namespace platform::qt {

class TemplateDialog final : public QDialog, public Dialog {
 public:
  TemplateDialog(QWidget* parent, const DialogTemplate& dialogTemplate);

  int Run() override;
  void CenterOnScreen() override;

  void SetText(int id, const std::string& text) override;
  std::string Text(int id) const override;
  void Enable(int id, bool enabled) override;
  bool IsEnabled(int id) const override;
  void Show(int id, bool shown) override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void Focus(int id) override;
  void SetListItems(int id, const std::vector<std::string>& items) override;
  void SetListSelection(int id, int index) override;
  int ListSelection(int id) const override;
  void SetDrawing(int id, std::function<void(Painter&)> draw) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void End(int result) override;

  // Tests only: a change made to every text of a label, button or frame as it is given
  // (a made-up longer language shows that each gets its room). Empty in the program.
  static inline std::function<std::string(const std::string&)> testTextChange;

 protected:
  void reject() override;  // Escape and the close box report Cancel (2) to the logic
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* Control(int id) const;
  void FitToScreen();
  void KeepTemplatePlaces(const std::vector<QWidget*>& widgets, const DialogTemplate& t);
  void GiveTextsRoom();
  // The controls at their template's places and the template's size: each fitting of the
  // texts starts from them, so a text that becomes shorter gives its room back.
  std::vector<std::pair<QWidget*, Rect>> m_templatePlaces;
  int m_templateWidth = 0, m_templateHeight = 0;
  bool m_textsMoved = false;  // some text needed room: the layout is not the template's
  bool m_textsToFit = false;  // a text set while the dialog was hidden may need room
  QWidget* m_page;  // the controls at the template's places; scrolled when the screen is smaller
  QScrollArea* m_scroll;
  std::map<int, QWidget*> m_controls;
  std::map<int, QButtonGroup*> m_groups;
  bool m_filling = false;  // list changes made by the logic are not reported back
};

}  // namespace platform::qt
