#pragma once
// platform/: the layer under every window and tool: its interfaces (windows, dialogs,
// painting, menus, printing, the clock) in the program's own vocabulary, the Qt-free
// services (files, the ephemeris loader, the single-instance lock, machine facts),
// platform/qt/ (the only Qt code besides app/) and platform/fake/ (the test doubles).
// Uses the standard library and the ephemeris' headers.
//
// What the main window's logic asks of the real window and the desktop around it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Dialog;
struct DialogTemplate;
class Painter;
class PopupWindow;
class Printer;
class Progress;
struct MachineFacts;
struct MenuItem;

enum class MessageIcon { Stop, Question, Exclamation, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };
enum class ShowState { Normal, Maximized, Minimized };

struct Rect {
  int left, top, right, bottom;
};

enum class MouseKind { Down, Move, Up, DoubleClick, RightDown, RightDoubleClick };
struct MouseEvent {
  MouseKind kind;
  int x, y;  // client pixels
  bool shift, control, alt;
};

// The keys the month view answers besides the function keys and Escape; Letter carries
// its upper-case letter.
enum class KeyName { Left, Right, Up, Down, PageUp, PageDown, Home, Return, Space, Menu, Letter };
struct KeyEvent {
  KeyName key;
  char letter = 0;
  bool shift = false, control = false, alt = false;
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // The window itself.
  virtual void SetCaption(const std::string& text) = 0;
  virtual void Invalidate() = 0;  // repaint the whole client area
  virtual void InvalidateRect(const Rect& rect) = 0;
  virtual bool IsMinimized() const = 0;
  virtual void Minimize() = 0;
  virtual void SetTopmost(bool topmost) = 0;
  virtual void MoveTo(int x, int y, int width, int height) = 0;
  virtual void ScreenSize(int* width, int* height) const = 0;
  virtual void SetHelpCursor(bool on) = 0;
  virtual bool ShiftHeld() const = 0;
  virtual bool ControlHeld() const = 0;
  // Whether the desktop's palette is a dark one (light text on dark windows).
  virtual bool DarkPalette() const = 0;

  // Messages and sounds. A message box beeps first when the caller asks for it.
  virtual MessageResult ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                    MessageButtons buttons) = 0;
  virtual void Beep() = 0;
  // Plain text on the clipboard; an empty text gives false and leaves the clipboard alone.
  virtual bool CopyTextToClipboard(const std::string& text) = 0;
  virtual bool PlayChime() = 0;  // false when no sound device could play it

  // Help, programs and the session.
  virtual void ShowHelpTopic(int topic) = 0;  // 0 = the contents
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, ShowState show) = 0;
  virtual std::optional<std::string> ChooseProgramToRun(const std::string& initialPath, int* filterIndex) = 0;
  // A file to write, chosen by the user from a suggested path; nothing when cancelled.
  virtual std::optional<std::string> ChooseFileToSave(const std::string& caption, const std::string& suggestedPath,
                                                      const std::string& filter) = 0;
  virtual void ShowPrinterSetup() = 0;
  virtual bool RequestRestart() = 0;   // the desktop asks its own confirmation; false when refused
  virtual bool RequestShutdown() = 0;

  // Windows of the program's own: a modal dialog built from a template, a pop-up window
  // beside the main one, and pop-up menus at a client point (the chosen id, or nothing).
  virtual std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& dialogTemplate) = 0;
  virtual std::unique_ptr<PopupWindow> CreatePopup(const std::string& caption, const Rect& screenPlace) = 0;
  virtual std::optional<int> ShowPopupMenu(std::vector<MenuItem>& items, int x, int y) = 0;

  // The pointer over the client area: "arrow", "arrow_plus", "hand" or "mouse_hand".
  virtual void SetPointer(const std::string& name) = 0;
  // The window's icon drawn by the logic (size x size pixels); no drawing restores the
  // program's own icon.
  virtual void SetDrawnIcon(int size, const std::function<void(Painter&)>& draw) = 0;

  // The two scroll bars: years (horizontal) and months (vertical). Setting a value
  // reports it as a scroll would; RestoreMonth puts the month back quietly.
  virtual void SetYearRange(int first, int last, int pageSize, int value) = 0;
  virtual void SetYear(int year) = 0;
  virtual void SetMonth(int month) = 0;
  virtual void RestoreMonth(int month) = 0;
  virtual int Year() const = 0;
  virtual int Month() const = 0;

  // The keyboard's day moved (or its reading changed): a screen reader is told of the
  // focused day cell.
  virtual void FocusMoved() = 0;

  // Work done once the current event is handled, as a posted message would be.
  virtual void Post(std::function<void()> work) = 0;
  // Ends the program with an exit status once control returns to the event loop.
  virtual void Quit(int status) = 0;
  // The name and version of the operating system, for the Version dialog.
  virtual std::string SystemName() const = 0;
  // The program's folder in the user's documents ("~/Documents/Sorvanta"), StartDir of
  // the reports and exports; not created here.
  virtual std::string DocumentsFolder() const = 0;
  // The progress window of long runs, made on first use and kept between runs.
  virtual Progress& ProgressWindow() = 0;
  // The printer of the printouts, the one Printer Setup chooses.
  virtual Printer& PrintService() = 0;
  // The machine, its system, session, memory, disks, screen and printer, read now.
  virtual MachineFacts CollectMachineFacts() const = 0;
};

}  // namespace platform
