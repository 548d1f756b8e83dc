#pragma once
// The numbers of the system-menu items, of the commands (toolbar, pop-ups) and of the
// help topics that more than one unit names. A window whose numbers nothing else names
// keeps them in its row of the window table instead.

namespace shell {

// System-menu items and command numbers.
namespace ids {
inline constexpr int kInternalClock = 896, kRunProgram = 897, kPrinterSetup = 899;
inline constexpr int kSaveReports = 300, kWorldTimeZones = 301, kPreferences = 302, kPositionOnEarth = 303,
                     kSystemInfo = 304, kAlwaysOnTop = 298, kArrangeWindows = 299, kRestart = 198,
                     kHelp = 200, kMoonPhases = 202, kEvents = 203, kOnThisDay = 204, kAstroData = 777,
                     kAbout = 206, kShutDown = 208, kExportCalendar = 305;
inline constexpr int kFirstLauncherItem = 688, kLastLauncherItem = 701;
// The selected day's items (system menu, the Menu key's pop-up): what a press on a day
// does with a modifier, by keyboard.
inline constexpr int kDayAstroData = 5601, kDayOnThisDay = 5602, kDaySunBands = 5603, kDayMoonBands = 5604,
                     kDayStatistics = 5605, kDayStatisticsStart = 5606;
// Commands (toolbar, pop-ups): a numbering of their own.
inline constexpr int kCmdHelp = 198, kCmdMoonPhases = 202, kCmdEvents = 203, kCmdOnThisDay = 204,
                     kCmdReports = 205, kCmdPosition = 206, kCmdAstroData = 300, kCmdWorldTimeZones = 301,
                     kCmdSystemInfo = 302, kCmdPreferences = 303, kCmdHelpMode = 307, kCmdAbout = 4001,
                     kCmdPrinterSetup = 4002, kCmdRunProgram = 4003, kCmdArrangeWindows = 4004,
                     kCmdTerminal = 4005;
}  // namespace ids

// Help topics, by what they explain.
namespace help {
inline constexpr int kContents = 0, kHelp = 1001, kMoonPhases = 1002, kEvents = 1003, kOnThisDay = 1004,
                     kReports = 1005, kArrangeWindows = 1006, kWorldTimeZones = 1007, kPreferences = 1008,
                     kPositionOnEarth = 1009, kSystemInfo = 1010, kWindowFrame = 1011, kAlwaysOnTop = 1012,
                     kRestart = 1013, kShutDown = 1015, kAbout = 1017, kAstroData = 1018, kExportCalendar = 1019,
                     kNightChart = 1024,
                     kAboutDetails = 65566, kRunProgram = 65727, kPrinterSetup = 65728, kLauncher = 65729;
}  // namespace help

}  // namespace shell
