// Astronomical Data: the eighteen lines of one instant at the current place, for a held
// or selected day at the internal clock's time, or for now.

#include "almanac/astro_data.h"
#include "almanac/eclipse_views.h"
#include "calendar/date_arithmetic.h"
#include "dialogs/astro_data_dialog.h"
#include "platform/printing.h"
#include "shell/main_window.h"
#include "shell/modeless_registry.h"
#include "shell/settings_store.h"
#include "shell/window_context.h"
#include "shell/window_table.h"

namespace shell {

namespace {

// The instant described: a given day at the internal clock's time, or now.
almanac::SnapshotInstant AstroDataInstant(const DayAsked& day, const platform::LocalDateTime& now, int clockHour,
                                          int clockMinute) {
  almanac::SnapshotInstant instant;
  instant.day = day.day;
  instant.month = day.month;
  instant.year = day.year;
  instant.given = day.given;
  instant.hour = day.given ? clockHour : now.hour;
  instant.minute = day.given ? clockMinute : now.minute;
  instant.weekday = calendar::SundayBasedWeekday(now.weekday);
  return instant;
}

}  // namespace

void OpenAstroData(WindowContext& context) {
  if (!context.Location()) return;
  const almanac::SnapshotInstant instant =
      AstroDataInstant(context.DayInQuestion(), context.Clock().Now(), context.Window().InternalClockHour(),
                       context.Window().InternalClockMinute());
  const almanac::Snapshot lines =
      almanac::FillSnapshot(context.Api(), context.Settings(), *context.Location(), context.CityName(), instant);
  auto dialog = context.MakeDialog(dialogs::AstroDetailsTemplate());
  for (int slot = 0; slot < almanac::kSnapshotSlots; ++slot)
    dialog->SetText(dialogs::SnapshotControlIds()[slot], lines[slot]);
  const std::string nextEclipse = almanac::CutCharacters(
      almanac::NextEclipseLine(context.Api(), context.Settings(), *context.Location(), instant),
      almanac::kSnapshotLineCharacters);
  dialog->SetText(dialogs::kAstroNextEclipse, nextEclipse);
  dialog->onControl = [&](int id) {
    if (id == dialogs::kAstroHelp) context.Host().ShowHelpTopic(help::kAstroData);
    else if (id == dialogs::kAstroOk || id == dialogs::kAstroCancel || id == dialogs::kAstroPrint) dialog->End(id);
  };
  if (dialog->Run() == dialogs::kAstroPrint) {
    // The page ends with the Moon's lines, as the dialog does.
    std::vector<std::string> page = almanac::SnapshotPrintout(lines);
    page.push_back(platform::CentredPrintLine(nextEclipse));
    context.Print({"Astronomical Snapshot", {page}, false});
  }
}

}  // namespace shell
