// Astronomical Data: the eighteen lines of one instant at the current place, for a held
// or selected day at the internal clock's time, or for now.

#include "almanac/astro_data.h"
#include "dialogs/astro_data_dialog.h"
#include "shell/desk.h"
#include "shell/window_table.h"

namespace shell {

almanac::SnapshotInstant AstroDataInstant(const DayAsked& day, const platform::LocalDateTime& now, int clockHour,
                                          int clockMinute) {
  almanac::SnapshotInstant instant;
  instant.day = day.day;
  instant.month = day.month;
  instant.year = day.year;
  instant.given = day.given;
  instant.hour = day.given ? clockHour : now.hour;
  instant.minute = day.given ? clockMinute : now.minute;
  instant.weekday = (now.weekday + 1) % 7;  // the clock counts from Monday, the line from Sunday
  return instant;
}

void OpenAstroData(Desk& desk) {
  if (!desk.Location()) return;
  const almanac::SnapshotInstant instant =
      AstroDataInstant(desk.DayInQuestion(), desk.Clock().Now(), desk.Window().InternalClockHour(),
                       desk.Window().InternalClockMinute());
  const almanac::Snapshot lines =
      almanac::FillSnapshot(desk.Api(), desk.Settings(), *desk.Location(), desk.CityName(), instant);
  auto dialog = desk.MakeDialog(dialogs::AstroDetailsTemplate());
  for (int slot = 0; slot < almanac::kSnapshotSlots; ++slot)
    dialog->SetText(dialogs::SnapshotControlIds()[slot], lines[slot]);
  dialog->onControl = [&](int id) {
    if (id == dialogs::kAstroHelp) desk.Host().ShowHelpTopic(1018);
    else if (id == dialogs::kAstroOk || id == dialogs::kAstroCancel || id == dialogs::kAstroPrint) dialog->End(id);
  };
  if (dialog->Run() == dialogs::kAstroPrint)
    desk.Print({"Astronomical Snapshot", {almanac::SnapshotPrintout(lines)}, false});
}

}  // namespace shell
