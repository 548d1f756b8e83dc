#include "shell/launcher.h"

#include "platform/ascii_case.h"
#include "platform/system_facts.h"
#include "resources/translate.h"

namespace shell {

namespace {

constexpr int kTextEditorItem = 699;

bool EndsWithTxt(const std::string& path) {
  if (path.size() < 4) return false;
  return platform::AsciiUppered(path.substr(path.size() - 4)) == ".TXT";
}

}  // namespace

const std::vector<LauncherEntry>& LauncherEntries() {
  static const std::vector<LauncherEntry> entries = {
      {688, TR_NOOP("Terminal"), {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "lxterminal", "xterm"}, {}},
      {689, TR_NOOP("Music Player"), {"rhythmbox", "audacious", "elisa", "clementine", "vlc"}, {}},
      {690, TR_NOOP("System Settings"), {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "lxqt-config"}, {}},
      {691, TR_NOOP("File Manager"), {"nautilus", "dolphin", "thunar", "pcmanfm", "caja", "nemo"}, {}},
      {692, TR_NOOP("Media Player"), {"totem", "celluloid", "vlc", "mpv", "parole"}, {}},
      {693, TR_NOOP("Sound Volume"), {"pavucontrol", "pavucontrol-qt"}, {}},
      {694, TR_NOOP("System Monitor"), {"gnome-system-monitor", "plasma-systemmonitor", "ksysguard", "xfce4-taskmanager"}, {}},
      {695, TR_NOOP("FreeCell"), {"sol", "kpat"}, {}},
      {696, TR_NOOP("Solitaire"), {"sol", "kpat"}, {}},
      {697, TR_NOOP("Calculator"), {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"}, {}},
      {698, TR_NOOP("Disk Usage"), {"baobab", "filelight", "qdirstat"}, {}},
      {kTextEditorItem, TR_NOOP("Text Editor"), {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad"}, {}},
      {701, TR_NOOP("Paint"), {"kolourpaint", "pinta", "gimp"}, {}},
      {700, TR_NOOP("Word Processor"), {"libreoffice", "abiword"}, {"--writer"}},
  };
  return entries;
}

bool StartLauncherItem(platform::WindowHost& host, int id) {
  for (const LauncherEntry& e : LauncherEntries()) {
    if (e.id != id) continue;
    const std::string program = platform::FindProgramOnPath(e.programs);
    const platform::ShowState show = host.ShiftHeld()     ? platform::ShowState::Maximized
                                     : host.ControlHeld() ? platform::ShowState::Minimized
                                                          : platform::ShowState::Normal;
    return !program.empty() && host.StartProgram(program, e.arguments, show);
  }
  return true;  // not a launcher item: nothing was asked for
}

ProgramRunner::Outcome ProgramRunner::Run(platform::WindowHost& host) {
  int filter = m_filterIndex;
  const std::optional<std::string> path = host.ChooseProgramToRun(m_lastProgram, &filter);
  if (!path) return Outcome::Cancelled;
  m_lastProgram = *path;
  m_filterIndex = filter;
  if (EndsWithTxt(*path)) {
    const LauncherEntry* editor = nullptr;
    for (const LauncherEntry& e : LauncherEntries())
      if (e.id == kTextEditorItem) editor = &e;
    const std::string program = editor ? platform::FindProgramOnPath(editor->programs) : "";
    if (program.empty() || !host.StartProgram(program, {*path}, platform::ShowState::Normal))
      return Outcome::NoTextEditor;
    return Outcome::Started;
  }
  return host.StartProgram(*path, {}, platform::ShowState::Normal) ? Outcome::Started : Outcome::NotFound;
}

}  // namespace shell
