#pragma once
// Test doubles of the platform: a manual clock and a window host that records what the
// logic asked of it and answers from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <functional>
#include <map>
#include <memory>

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/machine_facts.h"
#include "platform/fake/scripted_dialog.h"
#include "platform/menu.h"
#include "platform/painter.h"
#include "platform/popup_window.h"
#include "platform/printing.h"
#include "platform/progress.h"
#include "platform/window_host.h"

namespace platform::fake {

class ManualClock final : public Clock {
 public:
  explicit ManualClock(LocalDateTime now) : m_now(now) {}
  LocalDateTime Now() const override { return m_now; }
  void Set(LocalDateTime now) { m_now = now; }

 private:
  LocalDateTime m_now;
};

class RecordingHost final : public WindowHost {
 public:
  // What happened, one line each ("beep", "message File Error: Program selected not found!", ...).
  std::vector<std::string> log;
  std::deque<MessageResult> answers;          // for message boxes; Ok/No when empty
  std::optional<std::string> fileToRun;       // what the Run dialog returns
  bool minimized = false, shift = false, control = false, soundDevice = true;
  bool programsStart = true, desktopAccepts = true;
  int screenWidth = 1920, screenHeight = 1080;

  void SetCaption(const std::string& text) override { log.push_back("caption " + text); }
  void Invalidate() override { log.push_back("invalidate"); }
  void InvalidateRect(const Rect& r) override {
    log.push_back("invalidate " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                  std::to_string(r.right) + "," + std::to_string(r.bottom));
  }
  bool IsMinimized() const override { return minimized; }
  void Minimize() override {
    minimized = true;
    log.push_back("minimize");
  }
  void SetTopmost(bool on) override { log.push_back(on ? "topmost on" : "topmost off"); }
  void MoveTo(int x, int y, int w, int h) override {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                  std::to_string(h));
  }
  void ScreenSize(int* w, int* h) const override {
    *w = screenWidth;
    *h = screenHeight;
  }
  void SetHelpCursor(bool on) override { log.push_back(on ? "help cursor" : "normal cursor"); }
  bool ShiftHeld() const override { return shift; }
  bool ControlHeld() const override { return control; }
  bool dark = false;
  bool DarkPalette() const override { return dark; }
  MessageResult ShowMessage(const std::string& text, const std::string& caption, MessageIcon,
                            MessageButtons buttons) override {
    log.push_back("message " + caption + ": " + text);
    if (!answers.empty()) {
      const MessageResult r = answers.front();
      answers.pop_front();
      return r;
    }
    return buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
  }
  void Beep() override { log.push_back("beep"); }
  bool CopyTextToClipboard(const std::string& text) override {
    if (text.empty()) return false;
    clipboard = text;
    return true;
  }
  std::string clipboard;
  bool PlayChime() override {
    log.push_back(soundDevice ? "chime" : "no chime");
    return soundDevice;
  }
  void ShowHelpTopic(int topic) override { log.push_back("help " + std::to_string(topic)); }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, ShowState) override {
    std::string line = "start " + program;
    for (const std::string& a : arguments) line += " " + a;
    log.push_back(line);
    return programsStart;
  }
  std::optional<std::string> fileToSave;  // what the save dialog returns
  std::optional<std::string> ChooseFileToSave(const std::string& caption, const std::string& suggested,
                                              const std::string&) override {
    log.push_back("save dialog " + caption + " " + suggested);
    return fileToSave;
  }
  std::optional<std::string> ChooseProgramToRun(const std::string& initial, int* filter) override {
    log.push_back("run dialog " + initial + " " + std::to_string(*filter));
    return fileToRun;
  }
  void ShowPrinterSetup() override {
    log.push_back("printer setup");
    printer.Setup();
  }
  bool RequestRestart() override {
    log.push_back("restart requested");
    return desktopAccepts;
  }
  bool RequestShutdown() override {
    log.push_back("shutdown requested");
    return desktopAccepts;
  }

  // Dialogs run their script by template name ("dialog NAME" in the log); what the last
  // one showed stays readable after it went away.
  std::map<std::string, std::function<void(ScriptedDialog&)>> dialogScripts;
  std::optional<ScriptedDialog> lastDialog;
  std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& t) override {
    log.push_back("dialog " + t.name);
    auto d = std::make_unique<ScriptedDialog>();
    d->name = t.name;
    if (const auto it = dialogScripts.find(t.name); it != dialogScripts.end()) d->script = it->second;
    d->onClosed = [this](const ScriptedDialog& closed) {
      lastDialog.emplace(closed);
      lastDialog->onClosed = nullptr;
      lastDialog->onControl = nullptr;
      lastDialog->script = nullptr;
    };
    return d;
  }

  struct FakePopup final : PopupWindow {
    RecordingHost* host;
    std::string caption;
    int repaints = 0;
    Rect place{};
    explicit FakePopup(RecordingHost* h) : host(h) {}
    ~FakePopup() override {
      if (host->popup == this) host->popup = nullptr;
    }
    void SetCaption(const std::string& text) override { caption = text; }
    void Repaint() override { ++repaints; }
    void MoveTo(int x, int y, int w, int h) override { place = {x, y, x + w, y + h}; }
    void Raise() override { host->log.push_back("raise " + caption); }
    std::vector<std::string> reading;
    void SetReading(const std::vector<std::string>& lines) override { reading = lines; }
  };
  FakePopup* popup = nullptr;  // the last pop-up window created, while it lives
  std::unique_ptr<PopupWindow> CreatePopup(const std::string& caption, const Rect& r) override {
    log.push_back("popup " + caption);
    auto p = std::make_unique<FakePopup>(this);
    p->caption = caption;
    p->place = r;
    popup = p.get();
    return p;
  }

  std::deque<std::optional<int>> menuChoices;  // what each pop-up menu returns; nothing when empty
  std::vector<MenuItem> lastMenu;
  std::optional<int> ShowPopupMenu(std::vector<MenuItem>& items, int x, int y) override {
    log.push_back("menu at " + std::to_string(x) + "," + std::to_string(y));
    lastMenu = items;
    if (menuChoices.empty()) return std::nullopt;
    const std::optional<int> chosen = menuChoices.front();
    menuChoices.pop_front();
    return chosen;
  }
  std::string pointer = "arrow";
  void SetPointer(const std::string& name) override { pointer = name; }
  int iconSize = 0;
  void SetDrawnIcon(int size, const std::function<void(Painter&)>& draw) override { iconSize = draw ? size : 0; }

  int firstYear = 1753, lastYear = 2153, year = 2000, month = 1;
  void SetYearRange(int first, int last, int, int value) override {
    firstYear = first;
    lastYear = last;
    year = value;
  }
  void SetYear(int y) override { year = y; }
  void SetMonth(int m) override { month = m; }
  void RestoreMonth(int m) override { month = m; }
  int Year() const override { return year; }
  int Month() const override { return month; }
  int focusMoves = 0;
  void FocusMoved() override { ++focusMoves; }

  std::vector<std::function<void()>> posted;  // run by RunPosted, as the event loop would
  void Post(std::function<void()> work) override { posted.push_back(std::move(work)); }
  void RunPosted() {
    while (!posted.empty()) {
      auto work = std::move(posted.front());
      posted.erase(posted.begin());
      work();
    }
  }
  std::optional<int> quitStatus;
  void Quit(int status) override {
    log.push_back("quit " + std::to_string(status));
    quitStatus = status;
  }
  std::string SystemName() const override { return "Test System 1"; }
  std::string documentsFolder = "/nonexistent/Sorvanta";
  std::string DocumentsFolder() const override { return documentsFolder; }

  // A progress window that records its lines; cancelAtLine3 presses Cancel when line 3
  // first shows that text.
  struct FakeProgress final : Progress {
    std::vector<std::string> lines;
    std::string cancelAtLine3;
    bool running = true;
    void Start(const std::string& first) override {
      lines.push_back("1 " + first);
      running = true;
    }
    void SetLine2(const std::string& text) override { lines.push_back("2 " + text); }
    void SetLine3(const std::string& text) override {
      lines.push_back("3 " + text);
      if (!cancelAtLine3.empty() && text == cancelAtLine3) running = false;
    }
    bool IsRunning() const override { return running; }
    void Hide() override { lines.push_back("hide"); }
  };
  FakeProgress progress;
  Progress& ProgressWindow() override { return progress; }
  // A printer that keeps every request and answers from a script (printed when empty).
  struct FakePrinter final : Printer {
    std::vector<PrintRequest> requests;
    std::deque<PrintResult> results;
    int setups = 0;
    PrintResult Print(const PrintRequest& request) override {
      requests.push_back(request);
      if (results.empty()) return {};
      const PrintResult r = results.front();
      results.pop_front();
      return r;
    }
    void Setup() override { ++setups; }
  };
  FakePrinter printer;
  Printer& PrintService() override { return printer; }
  MachineFacts machine;  // what CollectMachineFacts reports
  MachineFacts CollectMachineFacts() const override { return machine; }
};

}  // namespace platform::fake
