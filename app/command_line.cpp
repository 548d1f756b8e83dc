#include "command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "resources/translate.h"
#include "sorvanta/version.h"

namespace app {

namespace {

// Qt's options as QGuiApplication, QApplication and the X11 platform read them. Qt takes
// each with one dash or two.
constexpr std::array<std::string_view, 13> kQtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "style",  "stylesheet",      "name"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync",
                                                      "testability"};
// The only ones Qt also reads as -option=value.
constexpr std::array<std::string_view, 3> kQtJoinedOptions = {"style", "stylesheet", "qmljsdebugger"};

bool Among(std::string_view name, const auto& list) { return std::find(list.begin(), list.end(), name) != list.end(); }

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  const auto refuse = [&line](std::string problem) {
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return CommandLine{CommandLine::Action::Help, "", false};
    if (arg == "--version" || arg == "-v") return CommandLine{CommandLine::Action::Version, "", false};
    if (arg.size() < 2 || arg[0] != '-')
      return refuse(resources::Fill(resources::Tr("unexpected argument '%1'"), {arg}));
    std::string_view name(arg);
    name.remove_prefix(name.rfind("--", 0) == 0 ? 2 : 1);
    if (const size_t equals = name.find('='); equals != std::string_view::npos) {
      if (!Among(name.substr(0, equals), kQtJoinedOptions))
        return refuse(resources::Fill(resources::Tr("unknown option '%1'"), {arg}));
      continue;
    }
    if (Among(name, kQtFlags)) continue;
    if (!Among(name, kQtValueOptions)) return refuse(resources::Fill(resources::Tr("unknown option '%1'"), {arg}));
    if (i + 1 >= args.size()) return refuse(resources::Fill(resources::Tr("option '%1' needs a value"), {arg}));
    if (name == "platform") line.platformChosen = true;
    ++i;
  }
  return line;
}

std::string UsageText() {
  return R"(usage: sorvanta [Qt options]
       sorvanta --help | --version

Sorvanta: the date and time, a month grid with week numbers, moon phases and holidays,
and the day's sunrise and sunset at your city, in one small window. Only one copy runs
per user: starting it again brings the running window to the front.

Options:
  -h, --help                 print this text and end
  -v, --version              print the version and end

Qt options (one dash or two):
  -platform NAME[:OPTIONS]   the window system plugin (xcb, wayland, offscreen, ...)
  -platformpluginpath PATH   where to look for platform plugins
  -platformtheme NAME        the platform theme
  -plugin NAME               an extra input plugin
  -display HOST:SCREEN       the X server to use
  -name NAME                 the X11 resource name
  -session ID                restore the desktop session ID
  -style NAME, -style=NAME   the widget style
  -stylesheet FILE, -stylesheet=FILE   a style sheet for the dialogs
  -qwindowgeometry GEOMETRY, -geometry GEOMETRY   where the main window opens
  -qwindowicon FILE          the window icon
  -qwindowtitle TITLE        the window title
  -reverse                   right-to-left layout
  -nograb, -dograb, -sync    X11 debugging aids
  -widgetcount, -testability, -qmljsdebugger=PORT   developer aids

The command-line almanac is sorvanta-cli (see sorvanta-cli --help).

Exit status: 0 the window was closed, or a running copy was brought to the front;
1 no window could be opened (no display, the ephemeris or the settings unreadable);
2 an unknown option.
)";
}

std::string VersionLine() { return std::string("sorvanta ") + sorvanta::kVersion + "\n"; }

std::string NoDisplayReason(const CommandLine& line, const char* qpaPlatform, const char* display,
                            const char* waylandDisplay) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (line.platformChosen || set(qpaPlatform) || set(display) || set(waylandDisplay)) return "";
  return resources::Tr("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

}  // namespace app
