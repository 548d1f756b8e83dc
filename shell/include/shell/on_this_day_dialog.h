#pragma once
// The "On This Day" dialog (four events and four births of a calendar day, the start-up
// check box, Copy) and the hidden research export that writes every day's texts and the
// whole city table as two text files.

#include <functional>
#include <string>
#include <string_view>

#include "almanac/on_this_day.h"
#include "platform/dialog.h"
#include "platform/progress.h"

namespace shell {

using StringSource = std::function<std::string_view(int id)>;

// "HISTORY": the date (810), events 801-804, births 805-808, the start-up check box
// (809), OK (1), Copy (14) and a hidden Cancel (2).
const platform::DialogTemplate& HistoryTemplate();

inline constexpr int kOnThisDayCopy = 14;  // the dialog's result after Copy

// "23 September": the day and the full month name (the dialog's date line), in the
// user's language.
std::string OnThisDayDateText(int day, int month);

// The clipboard's text: the date, then the events and the births, lines separated by a
// single CR and the groups by CR LF CR, ending in CR CR.
std::string OnThisDayClipboardText(const std::string& dateText, const almanac::OnThisDayEntries& entries);

class OnThisDayDialog {
 public:
  // day, month: the held day or today (every year numbers the days as a leap year does);
  // copyText puts a text on the clipboard (its failure is not reported).
  OnThisDayDialog(platform::DialogView& view, int day, int month, const StringSource& strings,
                  bool showAtStartup, std::function<bool(const std::string&)> copyText);

  void SetUp();            // the date, the eight texts and the check box; Cancel hidden
  void OnControl(int id);  // OK takes over the check box and ends with 1; Copy copies and
                           // ends with 14; Cancel ends with 2

  // ShowOnThisDayAtStartup after the dialog: the check box when closed with OK.
  bool ShowAtStartup() const { return m_showAtStartup; }
  // Whether OK changed it (the caller then rewrites the settings file).
  bool ShowAtStartupChanged() const { return m_showAtStartup != m_showAtStartupBefore; }
  const std::string& DateText() const { return m_dateText; }
  const std::string& ClipboardText() const { return m_clipboardText; }

 private:
  platform::DialogView& m_view;
  almanac::OnThisDayEntries m_entries;
  std::string m_dateText, m_clipboardText;
  bool m_showAtStartupBefore, m_showAtStartup;
  std::function<bool(const std::string&)> m_copyText;
};

// The research export runs when Shift was held as On This Day opened, the month view
// shows January 1971 and the dialog was closed with OK.
bool ResearchExportRequested(bool shiftAtOpening, int shownMonth, int shownYear, int dialogResult);

inline constexpr const char* kOnThisDayFileName = "OTHISDAY.TXT";
inline constexpr const char* kLocationFileName = "LOCATION.TXT";

// OTHISDAY.TXT: for each day of 1996 a header "[ 366] 1 January " (the first id in four
// places, the date, a trailing blank), its eight texts and an empty line; CR LF, UTF-8.
// afterDay(j) is called after the j-th day (1..366).
std::string OnThisDayFileText(const StringSource& strings, const std::function<void(int j)>& afterDay = nullptr);

// LOCATION.TXT: for each of the 682 cities "[3294] " and its name, then its seven other
// fields joined by ", ", then an empty line; CR LF, UTF-8. afterCity(j) after the j-th.
std::string LocationFileText(const StringSource& strings, const std::function<void(int j)>& afterCity = nullptr);

struct ResearchExportResult {
  int filesWritten = 0;  // 0..2; fewer after a Cancel or a failure
  bool ok = true;        // false when a file could not be written
  std::string error;     // what failed, for the caller to show
};

// Writes OTHISDAY.TXT and then LOCATION.TXT into researchDir (created when missing)
// under the progress window: "Generating Sorvanta database...", the folder, the file
// and its percentage. A Cancel stops before the next file; each file replaces the old
// one atomically, so none is ever left half-written. A failed write stops the run.
ResearchExportResult RunResearchExport(platform::Progress& progress, const std::string& researchDir,
                                       const StringSource& strings);

}  // namespace shell
