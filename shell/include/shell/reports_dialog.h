#pragma once
// "Sorvanta Reports" (F6): the shown year, place and rules as read-only texts, the three
// report options kept for the run, and OK to disk or to the printer. The reports come in
// as data (a file name and the lines of each), so that the dialog and its drivers do not
// depend on how the reports are made.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "platform/dialog.h"
#include "platform/printing.h"
#include "platform/progress.h"
#include "resources/translate.h"
#include "shell/command_ids.h"

namespace shell {

class WindowContext;

// Held by the desk until the program ends (not stored in the settings); all on at start.
struct ReportOptions {
  bool IndentReport = true;
  bool ShowAzimuths = true;
  bool ReportsToDisk = true;  // false: to the printer
};

// One year report: its file name ("CAL_1998.TXT") and its lines, made when asked; no
// lines when the report is not made at all (the calendar of a Julian changeover year).
struct YearReport {
  std::string fileName;
  std::function<std::optional<std::vector<std::string>>()> lines;
};
// The three reports, in the order calendar, moon phases, rise/set, for the options chosen.
using ReportsMaker = std::function<std::vector<YearReport>(const ReportOptions& options)>;
// A report file's bytes from its lines (line ends and character set of the files): the
// program's file form, or with utf8 UTF-8 with LF (reports::FileBytes).
using ReportFileBytes = std::function<std::string(const std::vector<std::string>& lines, bool utf8)>;
// The bytes free on the disk of a folder (platform::FreeBytes, or a test's answer).
using FreeSpaceQuery = std::function<std::optional<std::uintmax_t>(const std::string& folder)>;

namespace reports_ids {
inline constexpr int kYear = 100, kLocation = 101, kLatitude = 102, kLongitude = 103, kTimeZone = 104,
                     kCountry = 105, kClock = 106, kDateOrder = 107, kDaylightSaving = 108;
inline constexpr int kIndent = 200, kAzimuths = 201, kToDisk = 202, kToPrinter = 203, kUtf8 = 204;
inline constexpr int kOk = 1, kCancel = 2, kHelp = 998;
inline constexpr int kHelpTopic = help::kReports;
}  // namespace reports_ids

// "REPORTS", caption "Sorvanta Reports".
const platform::DialogTemplate& ReportsTemplate();

// The country as the dialog shows it, padded to eleven characters: "England    ", ...;
// codes without a holiday list read "World      ".
std::string ReportsCountryText(int dstCountry);

// The read-only texts 100-108, by id.
struct ReportsText {
  int id;
  std::string text;
};
std::array<ReportsText, 9> ReportsDialogTexts(const calendar::Settings& settings, const almanac::Location& location,
                                              const std::string& cityName, int displayedYear);

// The dialog's logic over its view: the texts and the options in, Help, OK stores the
// options, Cancel leaves them. utf8 is the settings' ReportsUtf8 (check box 204, kept in
// the settings file, unlike the run's options).
class ReportsDialog {
 public:
  ReportsDialog(platform::DialogView& view, const ReportOptions& options, bool utf8, std::function<void()> showHelp);
  void SetUp(const std::array<ReportsText, 9>& texts);
  void OnControl(int id);
  // The options as the controls hold them (what OK stores).
  ReportOptions Chosen() const;
  bool ChosenUtf8() const;

 private:
  platform::DialogView& m_view;
  ReportOptions m_options;
  bool m_utf8;
  std::function<void()> m_showHelp;
};

inline constexpr std::uintmax_t kReportsFreeKilobytes = 40;
inline constexpr const char* kReportsHeading = TR_NOOP("Generating Sorvanta reports...");

struct ReportsToDiskResult {
  bool tooLittleSpace = false;  // below 40 KB free: nothing was done
  int filesWritten = 0;
  std::string error;  // the file that could not be written and why; "" when all went well
};

// The disk driver: with 40 KB free on the disk of startDir, the reports are written into
// startDir/DATA (made when missing) under the progress window, one file each (in
// fileBytes' form, utf8 as chosen), each replacing its old file atomically. A Cancel
// stops before the next report; a failed write keeps the old file and stops the run.
ReportsToDiskResult WriteReportsToDisk(platform::Progress& progress, const std::string& startDir,
                                       const std::vector<YearReport>& reports, const ReportFileBytes& fileBytes,
                                       bool utf8, const FreeSpaceQuery& freeSpace);

// The reports printout: one page per report in their order, a report that is not made
// leaving its page blank.
platform::PrintRequest ReportsPrintout(const std::vector<YearReport>& reports);

// Command 205 from start to end: the user's city file checked (its absence is fatal), the
// dialog, then the reports of makeReports written under the documents folder or printed,
// and what went wrong told.
void RunReports(WindowContext& context, const ReportsMaker& makeReports, const ReportFileBytes& fileBytes,
                const FreeSpaceQuery& freeSpace);

}  // namespace shell
