#include "shell/reports_dialog.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/messages.h"

namespace shell {

namespace rid = reports_ids;

const platform::DialogTemplate& ReportsTemplate() {
  static const platform::DialogTemplate t = [] {
    using platform::ControlKind;
    constexpr int kWidth = 380, kRow = 22, kTop = 30;
    platform::DialogTemplate d{"REPORTS", "Sorvanta Reports", kWidth, 420, {}};
    const auto add = [&d](platform::ControlSpec c) { d.controls.push_back(std::move(c)); };
    add({0, ControlKind::GroupBox, "Reports for", {10, 8, kWidth - 10, kTop + 9 * kRow + 8}});
    const std::array<std::pair<int, const char*>, 9> rows = {{{rid::kYear, "Year:"},
                                                             {rid::kLocation, "Location:"},
                                                             {rid::kLatitude, "Latitude:"},
                                                             {rid::kLongitude, "Longitude:"},
                                                             {rid::kTimeZone, "Time Zone:"},
                                                             {rid::kDaylightSaving, "Daylight Saving:"},
                                                             {rid::kCountry, "Country:"},
                                                             {rid::kClock, "Clock:"},
                                                             {rid::kDateOrder, "Date Format:"}}};
    for (size_t k = 0; k < rows.size(); ++k) {
      const int y = kTop + static_cast<int>(k) * kRow;
      add({0, ControlKind::Static, rows[k].second, {22, y, 140, y + kRow - 2}});
      add({rows[k].first, ControlKind::Static, "", {144, y, kWidth - 22, y + kRow - 2}});
    }
    constexpr int kOptions = kTop + 9 * kRow + 18;
    add({0, ControlKind::GroupBox, "Options", {10, kOptions, 186, kOptions + 112}});
    add({rid::kIndent, ControlKind::Check, "Indent Report", {22, kOptions + 22, 180, kOptions + 44}});
    add({rid::kAzimuths, ControlKind::Check, "Show Azimuths", {22, kOptions + 50, 180, kOptions + 72}});
    add({rid::kUtf8, ControlKind::Check, "UTF-8 files (LF)", {22, kOptions + 78, 180, kOptions + 100}});
    add({0, ControlKind::GroupBox, "Output", {194, kOptions, kWidth - 10, kOptions + 112}});
    platform::ControlSpec disk{rid::kToDisk, ControlKind::Radio, "Save reports to disk",
                               {206, kOptions + 22, kWidth - 16, kOptions + 44}};
    disk.group = 1;
    add(disk);
    platform::ControlSpec printer{rid::kToPrinter, ControlKind::Radio, "Send reports to printer",
                                  {206, kOptions + 50, kWidth - 16, kOptions + 72}};
    printer.group = 1;
    add(printer);
    constexpr int kButtons = kOptions + 128;
    add({rid::kHelp, ControlKind::Button, "Help", {30, kButtons, 120, kButtons + 30}});
    add({rid::kCancel, ControlKind::Button, "Cancel", {145, kButtons, 235, kButtons + 30}});
    add({rid::kOk, ControlKind::DefaultButton, "OK", {260, kButtons, 350, kButtons + 30}});
    d.height = kButtons + 44;
    return d;
  }();
  return t;
}

std::string ReportsCountryText(int code) {
  static constexpr std::array<const char*, 11> kNames = {"England    ", "Wales      ", "Scotland   ", "N. Ireland ",
                                                         "Eire       ", "U.S.A.     ", "Europe     ", "Canada     ",
                                                         "World      ", "Australia  ", "New Zealand"};
  return code >= 0 && code < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(code)] : kNames[8];
}

std::array<ReportsText, 9> ReportsDialogTexts(const calendar::Settings& settings, const almanac::Location& location,
                                              const std::string& cityName, int displayedYear) {
  static constexpr std::array<const char*, 3> kModes = {"Automatic", "Manual", "None"};
  const int mode = settings.DstMode >= 0 && settings.DstMode <= 2 ? settings.DstMode : 0;
  return {{{rid::kYear, std::to_string(displayedYear) + " AD"},
           {rid::kLocation, cityName},
           {rid::kLatitude, location.LatitudeText},
           {rid::kLongitude, location.LongitudeText},
           {rid::kTimeZone, location.TimeZoneText},
           {rid::kCountry, ReportsCountryText(settings.DstCountry)},
           {rid::kClock, settings.Clock24Hour ? "24 hour clock" : "12 hour clock"},
           {rid::kDateOrder, settings.DateFormatMDY ? "Month/Day/Year" : "Day/Month/Year"},
           {rid::kDaylightSaving, kModes[static_cast<size_t>(mode)]}}};
}

ReportsDialog::ReportsDialog(platform::DialogView& view, const ReportOptions& options, bool utf8,
                             std::function<void()> showHelp)
    : m_view(view), m_options(options), m_utf8(utf8), m_showHelp(std::move(showHelp)) {}

void ReportsDialog::SetUp(const std::array<ReportsText, 9>& texts) {
  for (const ReportsText& t : texts) m_view.SetText(t.id, t.text);
  m_view.SetChecked(rid::kIndent, m_options.IndentReport);
  m_view.SetChecked(rid::kAzimuths, m_options.ShowAzimuths);
  m_view.SetChecked(rid::kToDisk, m_options.ReportsToDisk);
  m_view.SetChecked(rid::kToPrinter, !m_options.ReportsToDisk);
  m_view.SetChecked(rid::kUtf8, m_utf8);
}

void ReportsDialog::OnControl(int id) {
  if (id == rid::kHelp) {
    if (m_showHelp) m_showHelp();
  } else if (id == rid::kOk || id == rid::kCancel) {
    m_view.End(id);
  }
}

ReportOptions ReportsDialog::Chosen() const {
  return {m_view.IsChecked(rid::kIndent), m_view.IsChecked(rid::kAzimuths), !m_view.IsChecked(rid::kToPrinter)};
}

bool ReportsDialog::ChosenUtf8() const { return m_view.IsChecked(rid::kUtf8); }

ReportsToDiskResult WriteReportsToDisk(platform::Progress& progress, const std::string& startDir,
                                       const std::vector<YearReport>& reports, const ReportFileBytes& fileBytes,
                                       bool utf8, const FreeSpaceQuery& freeSpace) {
  ReportsToDiskResult result;
  const std::optional<std::uintmax_t> free = freeSpace(startDir);
  // A disk that cannot be asked is not refused: the writes themselves tell what fails.
  if (free && *free / 1024 < kReportsFreeKilobytes) {
    result.tooLittleSpace = true;
    return result;
  }
  const std::string dataDir = startDir + "/DATA";
  std::vector<platform::ProgressStep> steps;
  for (const YearReport& report : reports) {
    steps.push_back({dataDir, report.fileName, [&] {
                       if (!result.error.empty()) return;  // one failure stops the run
                       const std::optional<std::vector<std::string>> lines = report.lines();
                       if (!lines) return;
                       std::string why;
                       if (platform::WriteDocumentAtomically(dataDir + "/" + report.fileName, fileBytes(*lines, utf8), &why))
                         ++result.filesWritten;
                       else
                         result.error = "The report " + report.fileName + " could not be written (" + why +
                                        "); the previous file is kept.";
                     }});
  }
  platform::RunWithProgress(progress, kReportsHeading, steps);
  return result;
}

platform::PrintRequest ReportsPrintout(const std::vector<YearReport>& reports) {
  platform::PrintRequest request{"Sorvanta Reports", {}, true};
  for (const YearReport& report : reports) {
    std::optional<std::vector<std::string>> lines = report.lines();
    request.pages.push_back(lines ? std::move(*lines) : platform::PrintPage{});
  }
  return request;
}

void RunReports(WindowContext& context, const ReportsMaker& makeReports, const ReportFileBytes& fileBytes,
                const FreeSpaceQuery& freeSpace) {
  if (!context.Location()) return;
  const calendar::Settings& settings = context.Settings();
  platform::WindowHost& host = context.Host();
  // The reports name the own city from its file: one that cannot be used is told, and
  // Position on Earth opens, as at start-up.
  if (settings.CityIndex == -1 && !almanac::ReadUserCityFile(context.Store().UserCityPath()).problem.empty()) {
    context.UserCityFileUnusable();
    return;
  }
  auto dialog = context.MakeDialog(ReportsTemplate());
  ReportsDialog logic(*dialog, context.Reports(), settings.ReportsUtf8,
                      [&host] { host.ShowHelpTopic(rid::kHelpTopic); });
  std::array<ReportsText, 9> texts =
      ReportsDialogTexts(settings, *context.Location(), context.CityName(), context.DisplayedYear());
  for (ReportsText& t : texts) t.text = context.Shown(t.text);  // the zone's figure, as the locale writes it
  logic.SetUp(texts);
  dialog->onControl = [&](int id) { logic.OnControl(id); };
  if (dialog->Run() != rid::kOk) return;
  context.Reports() = logic.Chosen();
  if (logic.ChosenUtf8() != settings.ReportsUtf8) {
    // The file form is the user's lasting choice: kept in the settings file.
    context.Settings().ReportsUtf8 = logic.ChosenUtf8();
    context.WriteSettings();
  }
  const ReportOptions options = context.Reports();
  const std::vector<YearReport> reports = makeReports(options);
  if (!options.ReportsToDisk) {
    context.Print(ReportsPrintout(reports));
    return;
  }
  const ReportsToDiskResult result =
      WriteReportsToDisk(host.ProgressWindow(), host.DocumentsFolder(), reports, fileBytes, settings.ReportsUtf8, freeSpace);
  if (result.tooLittleSpace) {
    Alert(host, settings.DialogSounds, std::string(context.String(msg::kReportsDiskSpace)),
          std::string(context.String(msg::kDiskError)));
  } else if (!result.error.empty()) {
    Alert(host, settings.DialogSounds, result.error, std::string(context.String(msg::kFileError)));
  }
}

}  // namespace shell
