#include "shell/help_mode.h"

#include <map>

#include "shell/command_ids.h"

namespace shell {

namespace {

// Help topics of the items that are no window of the table, by system-item number.
const std::map<int, int>& OwnHelpTopics() {
  static const std::map<int, int> topics = {
      {ids::kRestart, help::kRestart},         {ids::kHelp, help::kHelp},
      {ids::kShutDown, help::kShutDown},       {ids::kAlwaysOnTop, help::kAlwaysOnTop},
      {ids::kArrangeWindows, help::kArrangeWindows}, {ids::kRunProgram, help::kRunProgram},
      {ids::kPrinterSetup, help::kPrinterSetup},
  };
  return topics;
}

}  // namespace

int HelpTopicOf(std::span<const WindowUnit> windows, int id) {
  if (id >= ids::kFirstLauncherItem && id <= ids::kLastLauncherItem) return help::kLauncher;
  if (const WindowUnit* unit = FindWindowUnit(windows, id)) return unit->helpTopic;
  if (const auto it = OwnHelpTopics().find(id); it != OwnHelpTopics().end()) return it->second;
  return 0;
}

void HelpMode::Enter() {
  m_on = true;
  m_host.SetHelpCursor(true);
}

void HelpMode::Leave() {
  m_on = false;
  m_host.SetHelpCursor(false);
}

bool HelpMode::Show(int topic) {
  if (!m_on) return false;
  m_host.ShowHelpTopic(topic);
  Leave();
  return true;
}

}  // namespace shell
