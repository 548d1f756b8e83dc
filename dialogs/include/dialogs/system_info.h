#pragma once
// The system information dialog ("SYSTEM_INFO"): the 21 text slots made from the
// machine's facts, the dialog's template and the slots in their controls. The facts are
// collected once by a platform::MachineFactsSource just before the dialog shows.

#include <array>
#include <cstdint>
#include <string>

#include "platform/dialog.h"
#include "platform/machine_facts.h"

namespace dialogs {

inline constexpr int kSystemInfoSlotCount = 21;
inline constexpr size_t kSystemInfoSlotCharacters = 80;  // a slot is cut at 80 characters
using SystemInfoSlots = std::array<std::string, kSystemInfoSlotCount>;

// Element k is the control that shows slot k (the order the controls are created in).
inline constexpr std::array<int, kSystemInfoSlotCount> kSystemInfoControls = {
    700, 702, 701, 703, 704, 708, 707, 709, 705, 710, 711, 712, 713, 714, 715, 716, 717, 718, 719, 720, 721};
inline constexpr int kSystemInfoOk = 1, kSystemInfoCancel = 2, kSystemInfoHelp = 998;

// The slots in order (UTF-8), each cut at 80 characters:
//  0 processor model (or architecture) with the core count   2 floating-point unit
//  1 kernel release   3 distribution
//  4 display server   7 desktop   8 uptime
//  17, 18, 6 the first, second and third file system: "[mount point] free (share)"
//  9, 10, 5 RAM and swap together: total, used (share), free (share)
//  11, 13, 15 RAM: total, used, free   12, 14, 16 swap: total, used, free
//  19 screen   20 default printer ("none")
// Missing facts show "Unknown"; missing file systems, screen or memory figures "N/A".
SystemInfoSlots FillSystemInfo(const platform::MachineFacts& facts);

// "SYSTEM_INFO", caption "System Info": nine group boxes with their labels, a value
// control per slot, OK (1), Help (998) and Cancel (2, hidden by ShowSystemInfo).
const platform::DialogTemplate& SystemInfoTemplate();

// Puts the slots into their controls and hides Cancel.
void ShowSystemInfo(platform::DialogView& view, const SystemInfoSlots& texts);

// ---- Format pieces --------------------------------------------------------------------

// A size from bytes: whole KB (bytes / 1024) below 1000 KB, else MB or GB of
// 1000 KB with two decimals ("512 KB", "2.50 GB"); the unit follows the rounded figure,
// so 999,999 KB shows "1.00 GB".
std::string SizeText(std::uint64_t bytes);
// Time since start from seconds (negative taken as 0): "0 mins", "1 hr 1 min",
// "3 days 4 hrs 5 mins"; seconds are dropped.
std::string UptimeText(std::int64_t seconds);

}  // namespace dialogs
