// Export to calendar: the displayed year at the current place as an iCalendar file, with
// a small choice of what goes in; written atomically, and the user told where.

#include "almanac/ical_export.h"
#include "platform/files.h"
#include "resources/translate.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"
#include "shell/messages.h"

namespace shell {

namespace {

namespace export_ids {
inline constexpr int kHolidays = 101, kFeasts = 102, kPhases = 103, kSeasons = 104, kDst = 105, kSun = 106,
                     kMoon = 107, kScope = 108, kHelp = 998;
}  // namespace export_ids

const platform::DialogTemplate& CalendarExportTemplate() {
  static const platform::DialogTemplate t = [] {
    using platform::ControlKind;
    platform::DialogTemplate d{"ICS_EXPORT", TR_NOOP("Export to calendar"), 340, 352, {}};
    // Which year and place: the month view's year and the chosen city, said before OK.
    d.controls.push_back({export_ids::kScope, ControlKind::Static, "", {16, 10, 324, 52}});
    d.controls.push_back({0, ControlKind::Static, TR_NOOP("What the calendar file holds:"), {16, 62, 324, 82}});
    const struct {
      int id;
      const char* text;
    } boxes[] = {{export_ids::kHolidays, TR_NOOP("Holidays")},
                 {export_ids::kFeasts, TR_NOOP("Feasts and other days")},
                 {export_ids::kPhases, TR_NOOP("The Moon's phases")},
                 {export_ids::kSeasons, TR_NOOP("The seasons' beginnings")},
                 {export_ids::kDst, TR_NOOP("The clock changes")},
                 {export_ids::kSun, TR_NOOP("Sunrise and sunset of every day")},
                 {export_ids::kMoon, TR_NOOP("Moonrise and moonset of every day")}};
    int top = 88;
    for (const auto& box : boxes) {
      d.controls.push_back({box.id, ControlKind::Check, box.text, {24, top, 324, top + 24}});
      top += 28;
    }
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {30, top + 12, 110, top + 42}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {130, top + 12, 210, top + 42}});
    d.controls.push_back({export_ids::kHelp, ControlKind::Button, TR_NOOP("Help"), {230, top + 12, 310, top + 42}});
    return d;
  }();
  return t;
}

}  // namespace

void OpenCalendarExport(WindowContext& context) {
  if (!context.Location()) return;
  platform::WindowHost& host = context.Host();
  const calendar::Settings& settings = context.Settings();
  const int year = context.DisplayedYear();
  if (year < 1583 || year > 2153) {
    host.ShowMessage(resources::Tr(context.String(msg::kExportYears)),
                     resources::Tr(context.String(msg::kExportToCalendar)), platform::MessageIcon::Information,
                     platform::MessageButtons::Ok);
    return;
  }

  // What goes in: the year's days by default, the daily rise and set on request.
  auto dialog = context.MakeDialog(CalendarExportTemplate());
  almanac::IcalContent content;
  const struct {
    int id;
    bool* flag;
  } boxes[] = {{export_ids::kHolidays, &content.holidays}, {export_ids::kFeasts, &content.feasts}, {export_ids::kPhases, &content.phases},
               {export_ids::kSeasons, &content.seasons},   {export_ids::kDst, &content.dst},       {export_ids::kSun, &content.sun},
               {export_ids::kMoon, &content.moon}};
  for (const auto& box : boxes) dialog->SetChecked(box.id, *box.flag);
  const almanac::Location& location = *context.Location();
  dialog->SetText(export_ids::kScope, almanac::IcalExportScope(year, context.CityName(), location, settings.DstCountry));
  dialog->onControl = [&](int id) {
    if (id == export_ids::kHelp) host.ShowHelpTopic(help::kExportCalendar);
    if (id == 1)
      for (const auto& box : boxes) *box.flag = dialog->IsChecked(box.id);
    if (id == 1 || id == 2) dialog->End(id);
  };
  if (dialog->Run() != 1) return;

  const std::string suggested = host.DocumentsFolder() + "/Sorvanta_" + std::to_string(year) + ".ics";
  // The file name and its pattern stay as they are: only the words around them are the user's.
  const auto file =
      host.ChooseFileToSave(resources::Tr("Export to calendar"), suggested, resources::Tr("Calendar files") + " (*.ics)");
  if (!file) return;

  const almanac::IcalPlace place = almanac::IcalPlaceOf(context.CityName(), location, settings);
  const platform::LocalDateTime utc = context.Clock().UtcNow();
  const almanac::UtcStamp stamp{utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second};
  // Written as the command line's export is: straight into the file that replaces the old one.
  const auto write = [&](const almanac::IcalSink& sink) {
    return almanac::WriteIcalCalendar(context.Api(), year, year, place, content, stamp, sink);
  };
  std::string error;
  if (!platform::WriteDocumentStreamed(*file, write, &error)) {
    Alert(host, settings.DialogSounds, FillMessage(resources::Tr(context.String(msg::kExportNotWritten)), {error}),
          resources::Tr(context.String(msg::kFileError)));
    return;
  }
  host.ShowMessage(FillMessage(resources::Tr(context.String(msg::kExportSaved)), {std::to_string(year), *file}),
                   resources::Tr(context.String(msg::kExportToCalendar)), platform::MessageIcon::Information,
                   platform::MessageButtons::Ok);
}

}  // namespace shell
