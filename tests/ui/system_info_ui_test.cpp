// The real machine's facts: the adapter run once, every slot printed for the CI log and
// none left empty but the disk rows beyond the machine's disks; then the texts shown in the dialog Qt builds from the template.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "dialogs/system_info.h"
#include "platform/qt/system_info_source.h"
#include "platform/qt/template_dialog.h"
#include "run_folder.h"

namespace {

TEST(SystemInfoSource, EverySlotOfThisMachine) {
  const platform::qt::SystemInfoSource source;
  const platform::MachineFacts facts = source.Collect();
  const dialogs::SystemInfoSlots texts = dialogs::FillSystemInfo(facts);
  for (int k = 0; k < dialogs::kSystemInfoSlotCount; ++k) {
    std::cout << "system info slot " << k << " (" << dialogs::kSystemInfoControls[k] << "): " << texts[k] << "\n";
    const bool spareDiskRow = (k == 18 && facts.fileSystems.size() < 2) || (k == 6 && facts.fileSystems.size() < 3);
    EXPECT_EQ(texts[k].empty(), spareDiskRow) << "slot " << k;
  }
  std::cout.flush();

  platform::qt::TemplateDialog dialog(nullptr, dialogs::SystemInfoTemplate());
  dialogs::ShowSystemInfo(dialog, texts);
  for (int k = 0; k < dialogs::kSystemInfoSlotCount; ++k)
    EXPECT_EQ(dialog.Text(dialogs::kSystemInfoControls[k]), texts[k]) << "slot " << k;
  test::SaveScreenshot(dialog.grab(), "system_info");
}

}  // namespace
