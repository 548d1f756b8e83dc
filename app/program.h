#pragma once
// The program assembled: the Qt frame with its toolbar window and scroll bars, routed to
// the shell's Desk over the loaded ephemeris. main() builds one; the window tests too.

#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/locale_habits.h"
#include "platform/orbit_library.h"
#include "platform/qt/frame.h"
#include "shell/desk.h"

namespace app {

class Program {
 public:
  // configDir holds SORVANT4.INI and SORVANTA.ZON; the ephemeris is already loaded;
  // habits are the user's locale's (main reads them; window tests keep the defaults, so
  // that no test follows the machine's locale).
  Program(std::string configDir, const platform::OrbitLibrary& orbit, const platform::Clock& clock,
          const platform::LocaleHabits& habits = {});

  // An error that stops the start (a settings file that cannot be created), or "".
  const std::string& StartError() const { return m_desk->StartError(); }
  bool FirstRun() const { return m_desk->FirstRun(); }

  platform::qt::Frame& Frame() { return m_frame; }
  platform::qt::ChildWindow& ToolbarWindow() { return *m_toolbarWindow; }
  shell::Desk& Desk() { return *m_desk; }
  dialogs::Toolbar& Toolbar() { return m_desk->Toolbar(); }
  shell::MainWindow& Window() { return m_desk->Window(); }
  calendar::Settings& Settings() { return m_desk->Settings(); }
  const std::optional<almanac::Location>& Location() const { return m_desk->Location(); }

  // Shows the window where ArrangeWindows puts it and starts the timer; on the first
  // run the Welcome and Position on Earth dialogs follow.
  void Show();
  bool runFirstRunDialogs = true;  // window tests switch them off

  // What the month view is holding, for tests.
  const std::optional<shell::HeldView>& Held() const { return m_desk->Held(); }
  int DisplayedYear() const { return m_frame.Year(); }
  int DisplayedMonth() const { return m_frame.Month(); }

 private:
  platform::qt::Frame m_frame;
  platform::qt::ChildWindow* m_toolbarWindow = nullptr;
  std::unique_ptr<shell::Desk> m_desk;
};

}  // namespace app
