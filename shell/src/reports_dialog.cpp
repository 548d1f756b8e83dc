#include "shell/reports_dialog.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "resources/translate.h"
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
    platform::DialogTemplate d{"REPORTS", TR_NOOP("Sorvanta Reports"), kWidth, 420, {}};
    const auto add = [&d](platform::ControlSpec c) { d.controls.push_back(std::move(c)); };
    add({0, ControlKind::GroupBox, TR_NOOP("Reports for"), {10, 8, kWidth - 10, kTop + 9 * kRow + 8}});
    const std::array<std::pair<int, const char*>, 9> rows = {{{rid::kYear, TR_NOOP("Year:")},
                                                             {rid::kLocation, TR_NOOP("Location:")},
                                                             {rid::kLatitude, TR_NOOP("Latitude:")},
                                                             {rid::kLongitude, TR_NOOP("Longitude:")},
                                                             {rid::kTimeZone, TR_NOOP("Time Zone:")},
                                                             {rid::kDaylightSaving, TR_NOOP("Daylight Saving:")},
                                                             {rid::kCountry, TR_NOOP("Country:")},
                                                             {rid::kClock, TR_NOOP("Clock:")},
                                                             {rid::kDateOrder, TR_NOOP("Date Format:")}}};
    for (size_t k = 0; k < rows.size(); ++k) {
      const int y = kTop + static_cast<int>(k) * kRow;
      add({0, ControlKind::Static, rows[k].second, {22, y, 140, y + kRow - 2}});
      add({rows[k].first, ControlKind::Static, "", {144, y, kWidth - 22, y + kRow - 2}});
    }
    constexpr int kOptions = kTop + 9 * kRow + 18;
    add({0, ControlKind::GroupBox, TR_NOOP("Options"), {10, kOptions, 186, kOptions + 112}});
    add({rid::kIndent, ControlKind::Check, TR_NOOP("Indent Report"), {22, kOptions + 22, 180, kOptions + 44}});
    add({rid::kAzimuths, ControlKind::Check, TR_NOOP("Show Azimuths"), {22, kOptions + 50, 180, kOptions + 72}});
    add({rid::kUtf8, ControlKind::Check, TR_NOOP("UTF-8 files (LF)"), {22, kOptions + 78, 180, kOptions + 100}});
    add({0, ControlKind::GroupBox, TR_NOOP("Output"), {194, kOptions, kWidth - 10, kOptions + 112}});
    platform::ControlSpec disk{rid::kToDisk, ControlKind::Radio, TR_NOOP("Save reports to disk"),
                               {206, kOptions + 22, kWidth - 16, kOptions + 44}};
    disk.group = 1;
    add(disk);
    platform::ControlSpec printer{rid::kToPrinter, ControlKind::Radio, TR_NOOP("Send reports to printer"),
                                  {206, kOptions + 50, kWidth - 16, kOptions + 72}};
    printer.group = 1;
    add(printer);
    constexpr int kButtons = kOptions + 128;
    add({rid::kHelp, ControlKind::Button, TR_NOOP("Help"), {30, kButtons, 120, kButtons + 30}});
    add({rid::kCancel, ControlKind::Button, TR_NOOP("Cancel"), {145, kButtons, 235, kButtons + 30}});
    add({rid::kOk, ControlKind::DefaultButton, TR_NOOP("OK"), {260, kButtons, 350, kButtons + 30}});
    d.height = kButtons + 44;
    return d;
  }();
  return t;
}

std::string ReportsCountryText(int code) {
  static constexpr std::array<const char*, 11> kNames = {
      TR_NOOP("England"), TR_NOOP("Wales"),  TR_NOOP("Scotland"), TR_NOOP("N. Ireland"), TR_NOOP("Eire"),
      TR_NOOP("U.S.A."),  TR_NOOP("Europe"), TR_NOOP("Canada"),   TR_NOOP("World"),      TR_NOOP("Australia"),
      TR_NOOP("New Zealand")};
  std::string name = resources::Tr(code >= 0 && code < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(code)]
                                                                                        : kNames[8]);
  // Padded by characters, not bytes: a translated name may hold letters of two bytes.
  for (int shown = platform::CharacterCount(name); shown < 11; ++shown) name += ' ';
  return name;
}

std::array<ReportsText, 9> ReportsDialogTexts(const calendar::Settings& settings, const almanac::Location& location,
                                              const std::string& cityName, int displayedYear) {
  static constexpr std::array<const char*, 3> kModes = {TR_NOOP("Automatic"), TR_NOOP("Manual"), TR_NOOP("None")};
  const int mode = settings.DstMode >= 0 && settings.DstMode <= 2 ? settings.DstMode : 0;
  return {{{rid::kYear, resources::Fill(resources::Tr("%1 AD"), {std::to_string(displayedYear)})},
           {rid::kLocation, cityName},
           {rid::kLatitude, location.LatitudeText},
           {rid::kLongitude, location.LongitudeText},
           {rid::kTimeZone, location.TimeZoneText},
           {rid::kCountry, ReportsCountryText(settings.DstCountry)},
           {rid::kClock, settings.Clock24Hour ? resources::Tr("24 hour clock") : resources::Tr("12 hour clock")},
           {rid::kDateOrder, settings.DateFormatMDY ? resources::Tr("Month/Day/Year") : resources::Tr("Day/Month/Year")},
           {rid::kDaylightSaving, resources::Tr(kModes[static_cast<size_t>(mode)])}}};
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
                         result.error = resources::Fill(
                             resources::Tr("The report %1 could not be written (%2); the previous file is kept."),
                             {report.fileName, why});
                     }});
  }
  platform::RunWithProgress(progress, resources::Tr(kReportsHeading), steps);
  return result;
}

platform::PrintRequest ReportsPrintout(const std::vector<YearReport>& reports) {
  platform::PrintRequest request{TR_NOOP("Sorvanta Reports"), {}, true};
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
    Alert(host, settings.DialogSounds, resources::Tr(context.String(msg::kReportsDiskSpace)),
          resources::Tr(context.String(msg::kDiskError)));
  } else if (!result.error.empty()) {
    Alert(host, settings.DialogSounds, result.error, resources::Tr(context.String(msg::kFileError)));
  }
}

}  // namespace shell
