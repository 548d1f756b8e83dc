// Sorvanta: one instance per user, the ephemeris bound, the main window shown.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/orbit_library.h"
#include "platform/qt/font_warm_up.h"
#include "platform/qt/locale_habits_qt.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/single_instance.h"
#include "program.h"
#include "resources/translate.h"

namespace {

// Qt's messages while it connects to the display, held back: when no platform can be
// started Qt would print several lines and abort; we say so in one line and exit 1.
std::vector<std::string>* g_startMessages = nullptr;

void StartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  const std::string line = text.section('\n', 0, 0).toStdString();
  if (type != QtFatalMsg) {
    g_startMessages->push_back(line);
    return;
  }
  std::string reason = line;
  for (const std::string& earlier : *g_startMessages)  // the display's own complaint says most
    if (earlier.find("display") != std::string::npos) reason = earlier;
  std::fprintf(stderr, "sorvanta: %s\n",
               resources::Fill(resources::Tr("cannot open the window: %1"), {reason}).c_str());
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // The one place the window program reads the language: every text after this follows it.
  resources::SetLanguage(resources::LanguageFromEnvironment());
  const app::CommandLine commandLine = app::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (commandLine.action) {
    case app::CommandLine::Action::Help:
    case app::CommandLine::Action::Version: {
      const std::string text = commandLine.action == app::CommandLine::Action::Help ? app::UsageText() : app::VersionLine();
      return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    }
    case app::CommandLine::Action::Refuse:
      std::fprintf(stderr, "sorvanta: %s\n",
                   resources::Fill(resources::Tr("%1 (see sorvanta --help)"), {commandLine.problem}).c_str());
      return 2;
    case app::CommandLine::Action::Run: break;
  }
  if (const std::string reason = app::NoDisplayReason(commandLine, std::getenv("QT_QPA_PLATFORM"),
                                                      std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
      !reason.empty()) {
    std::fprintf(stderr, "sorvanta: %s\n",
                 resources::Fill(resources::Tr("cannot open the window: %1"), {reason}).c_str());
    return 1;
  }

  // Runs beside Qt's start, the lock and the ephemeris; waited for before the first paint.
  platform::qt::FontWarmUp fonts;

  std::vector<std::string> startMessages;
  g_startMessages = &startMessages;
  const QtMessageHandler standardHandler = qInstallMessageHandler(StartMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(standardHandler);
  g_startMessages = nullptr;
  for (const std::string& message : startMessages) std::fprintf(stderr, "%s\n", message.c_str());
  QApplication::setApplicationName("sorvanta");
  QApplication::setApplicationDisplayName("Sorvanta");
  // Qt's own texts (its standard buttons and dialogs) in the same language.
  platform::qt::InstallQtTranslations(resources::CurrentLanguage());

  platform::qt::SingleInstance instance;
  if (instance.AnotherIsRunning()) return 0;  // the running one shows itself
  if (!instance.Problem().empty()) {
    // Not a reason to refuse the window: the user is told, and a second start would
    // open a second window.
    const std::string told = resources::Fill(
        resources::Tr("Sorvanta cannot make sure that only one copy of it runs: %1. It starts anyway; starting it "
                      "again opens another window."),
        {instance.Problem()});
    std::fprintf(stderr, "sorvanta: %s\n", told.c_str());
    platform::qt::Frame("Sorvanta", 1, 1)
        .ShowMessage(told, "Sorvanta", platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
  }

  std::string error = resources::Fill(resources::Tr("%1 not found beside the program"), {"liborbit_fp.so"});
  const std::string libraryPath = platform::FindOrbitLibrary(platform::OrbitBuild::Fp);
  const auto orbit = libraryPath.empty() ? nullptr : platform::OrbitLibrary::Load(libraryPath, &error);
  const platform::SystemClock clock;
  if (!orbit) {
    platform::qt::Frame("Sorvanta", 1, 1)
        .ShowMessage(resources::Fill(resources::Tr("The ephemeris cannot be loaded: %1"), {error}),
                     resources::Tr("Fatal Error"), platform::MessageIcon::Stop, platform::MessageButtons::Ok);
    return 1;
  }

  app::Program program(platform::ConfigDirectory(), *orbit, clock, platform::qt::LocaleHabitsOf(QLocale::system()));
  if (!program.StartError().empty()) {
    program.Frame().ShowMessage(program.StartError(), resources::Tr("Settings Error"), platform::MessageIcon::Stop,
                                platform::MessageButtons::Ok);
    return 1;
  }
  instance.Listen([&program] {
    auto& frame = program.Frame();
    if (frame.isMinimized()) frame.showNormal();
    frame.raise();
    frame.activateWindow();
  });
  fonts.Wait();
  program.Show();
  return QApplication::exec();
}
