#pragma once
// The windows' message boxes: their texts' string ids, the filling of a text's parts,
// and the one way an error, a warning or a question is put to the user.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/window_host.h"

namespace shell {

// String ids of resources/strings/messages.txt: captions, then texts.
namespace msg {
inline constexpr int kFileError = 9000, kDiskError = 9001, kSettings = 9002, kSettingsError = 9003,
                     kCityFile = 9004, kExportToCalendar = 9005, kRestartComputer = 9006, kShutDown = 9007,
                     kLowResources = 9008;
inline constexpr int kPrintFailed = 9020, kReportsDiskSpace = 9021, kExportYears = 9022,
                     kExportNotWritten = 9023,  // %1 the reason
                     kExportSaved = 9024,       // %1 the year, %2 the file
                     kOwnCityUnusable = 9025,
                     kChooseCityAgain = 9026,   // %1 what is wrong with the file
                     kRestartSure = 9027, kRestartRefused = 9028, kShutDownRefused = 9029,
                     kProgramNotFound = 9030, kTextEditorNotFound = 9031, kLowMemory = 9032;
}  // namespace msg

// A message text with "%1" .. "%9" replaced by the parts in order, in one pass: a part's
// own "%1" stays as it is. A number without a part, and any other '%', are kept.
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> parts);

// Every error, warning and question the windows put to the user goes through here: a
// beep first when the dialog sounds are on, then the box. Returns the button chosen.
platform::MessageResult Alert(platform::WindowHost& host, bool dialogSounds, const std::string& text,
                              const std::string& caption, platform::MessageIcon icon = platform::MessageIcon::Stop,
                              platform::MessageButtons buttons = platform::MessageButtons::Ok);

}  // namespace shell
