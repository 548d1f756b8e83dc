#pragma once
// The Qt side of the platform: the fixed-size top-level window, child windows that
// paint through the platform Painter, and the services of WindowHost. Only this folder
// and the program's main include Qt.

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/accessible.h"
#include "platform/menu.h"
#include "platform/painter.h"
#include "platform/progress.h"
#include "platform/qt/help_window.h"
#include "platform/window_host.h"

class QTimer;
class QScrollBar;

namespace platform::qt {

// Where the program's pictures, cursors, sounds and help pages lie: ../share/sorvanta
// beside the executable (the build tree and the installed layout alike).
std::string DataDirectory();

using platform::MouseEvent;
using platform::MouseKind;

// A child window whose contents the logic paints and whose mouse it hears.
class ChildWindow : public QWidget {
 public:
  ChildWindow(QWidget* parent, Rect geometry);
  std::function<void(Painter&)> onPaint;
  std::function<void(const MouseEvent&)> onMouse;
  // The tooltip at a point of the window, "" for none.
  std::function<std::string(int x, int y)> toolTipAt;
  void Repaint() { update(); }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The main window: fixed client size, white, with the program's system menu as a pop-up
// (Alt+Space, Shift+F10, the Menu key), function keys, a one-second timer and scroll bars.
class Frame : public QWidget, public WindowHost {
 public:
  Frame(const std::string& title, int clientWidth, int clientHeight);
  ~Frame() override;

  // What the logic hears.
  std::function<std::vector<MenuItem>&()> systemMenu;
  std::function<void(int id)> onSystemCommand;
  std::function<void(int n, bool shift)> onFunctionKey;
  std::function<void()> onEscape;
  std::function<void()> onTimer;
  std::function<void(Painter&)> onPaint;
  std::function<void(const MouseEvent&)> onMouse;
  std::function<void(int year, int month)> onScroll;
  std::function<void(const KeyEvent&)> onKey;  // the month view's keys (platform::KeyName)
  std::function<void(int command)> onCommand;  // a toolbar button pressed by a screen reader

  // What a screen reader reads (frame_accessible.cpp): asked for again after the window
  // changed, kept until then.
  std::function<AccessibleWindow()> accessibleView;
  const AccessibleWindow& Reading();
  // Something read changed outside the frame's own events (the toolbar's states).
  void ReadingChanged() { m_readingDirty = true; }

  // The two scroll bars: horizontal for years, vertical for months.
  void CreateScrollBars(Rect yearBar, Rect monthBar);
  // Month bar steps past December or before January.
  std::function<void(int step)> onMonthWrap;

  void StartTimer(int milliseconds);
  void ShowSystemMenu();

  // WindowHost.
  void SetCaption(const std::string& text) override;
  void Invalidate() override;
  void InvalidateRect(const Rect& rect) override;
  bool IsMinimized() const override;
  void Minimize() override;
  void SetTopmost(bool topmost) override;
  void MoveTo(int x, int y, int width, int height) override;
  void ScreenSize(int* width, int* height) const override;
  void SetHelpCursor(bool on) override;
  bool ShiftHeld() const override;
  bool ControlHeld() const override;
  bool DarkPalette() const override;
  MessageResult ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                            MessageButtons buttons) override;
  void Beep() override;
  bool CopyTextToClipboard(const std::string& text) override;
  bool PlayChime() override;
  void ShowHelpTopic(int topic) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, ShowState show) override;
  std::optional<std::string> ChooseProgramToRun(const std::string& initialPath, int* filterIndex) override;
  std::optional<std::string> ChooseFileToSave(const std::string& caption, const std::string& suggestedPath,
                                              const std::string& filter) override;
  void ShowPrinterSetup() override;
  bool RequestRestart() override;
  bool RequestShutdown() override;
  std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& dialogTemplate) override;
  std::unique_ptr<PopupWindow> CreatePopup(const std::string& caption, const Rect& screenPlace) override;
  std::optional<int> ShowPopupMenu(std::vector<MenuItem>& items, int x, int y) override;
  void SetPointer(const std::string& name) override;
  void SetDrawnIcon(int size, const std::function<void(Painter&)>& draw) override;
  void SetYearRange(int first, int last, int pageSize, int value) override;
  void SetYear(int year) override;
  void SetMonth(int month) override;
  void RestoreMonth(int month) override;
  int Year() const override;
  int Month() const override;
  void FocusMoved() override;
  void Post(std::function<void()> work) override;
  void Quit(int status) override;
  std::string SystemName() const override;
  std::string DocumentsFolder() const override;
  Progress& ProgressWindow() override;
  Printer& PrintService() override;
  MachineFacts CollectMachineFacts() const override;
  // The help viewer, once a topic was asked for (null before).
  HelpWindow* HelpViewer() const { return m_help; }
  struct Sound;  // the chime, from a module loaded after the first paint (as is printing)

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool event(QEvent* e) override;

 private:
  QTimer* m_timer = nullptr;
  QScrollBar* m_years = nullptr;
  QScrollBar* m_months = nullptr;
  std::unique_ptr<Sound> m_sound;
  bool m_modulesAsked = false;
  std::unique_ptr<Progress> m_progress;
  std::unique_ptr<Printer> m_printer;  // made on first use, kept with its choices for the run
  bool m_topmost = false;
  QPointer<HelpWindow> m_help;
  AccessibleWindow m_reading;
  bool m_readingDirty = true;
};

// The screen readers' view of every Frame, installed once by the first frame.
void InstallFrameAccessibility();

// The progress window of long runs ("Reports Status"), modeless, kept between runs.
class ProgressDialog;
std::unique_ptr<Progress> MakeProgressWindow(QWidget* parent);

// Places a window in the middle of its screen without changing its size or stacking.
void CenterOnScreen(QWidget* window);

// The PNG file at path, read by Qt's built-in PNG reader alone; a null image when it is
// missing or not a PNG. Every picture of ours is a PNG: a reader left to guess the format
// loads and asks each of Qt's image-format plugins first (GIF, ICO, JPEG and libjpeg).
QImage ReadPng(const QString& path);

// A picture of DataDirectory()/bitmaps: <name>@2x.png, at a device pixel ratio of 2,
// when the device's ratio is above 1.25 and the file exists (Qt's @2x convention);
// <name>.png otherwise.
QImage LoadPicture(const std::string& name, qreal ratio);

// A pointer of DataDirectory()/cursors with its hot spot from hotspots.txt: from
// <name>@2x.png, at a device pixel ratio of 2, when the ratio is above 1.25 and the file
// exists; from <name>.png otherwise; nothing when neither is there.
std::optional<QCursor> LoadPointer(const std::string& name, qreal ratio);

// Draws through QPainter; bitmaps come from LoadPicture() at the device's pixel ratio.
std::unique_ptr<Painter> MakePainter(class QPainter& painter);

}  // namespace platform::qt
