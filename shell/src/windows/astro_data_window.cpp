// Astronomical Data: the eighteen lines of one instant at the current place, for a held
// or selected day at the internal clock's time, or for now.

#include "almanac/astro_data.h"
#include "almanac/dark_hours.h"
#include "almanac/eclipse_views.h"
#include "calendar/date_arithmetic.h"
#include "dialogs/astro_data_dialog.h"
#include "platform/printing.h"
#include "resources/translate.h"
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

// The dark hours of the night the instant belongs to, on the place's clock.
std::string NightLine(WindowContext& context, const almanac::SnapshotInstant& instant) {
  const almanac::Location& l = *context.Location();
  const calendar::Settings& s = context.Settings();
  // The shown day (Julian with the Julian calendar on) as the library counts it.
  calendar::Date evening = calendar::LibraryDate({instant.day, instant.month, instant.year}, calendar::ModeOf(s));
  if (almanac::NightOfTheEveningBefore(instant.hour))
    evening = calendar::DateOfLibraryDayNumber(calendar::LibraryDayNumber(evening) - 1);
  const almanac::DarkNight night = almanac::DarkNightOf(context.Api(), evening.day, evening.month, evening.year,
                                                        {l.Latitude, l.Longitude, l.TimeZoneHours});
  return almanac::DarkHoursLine(context.Api(), night, {s.DstCountry, s.DstNotAutomatic, s.DstMode});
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
    dialog->SetText(dialogs::SnapshotControlIds()[slot], context.Shown(lines[slot]));
  const std::string nextEclipse = almanac::CutCharacters(
      almanac::NextEclipseLine(context.Api(), context.Settings(), *context.Location(), instant),
      almanac::SnapshotLineLimit());
  dialog->SetText(dialogs::kAstroNextEclipse, context.Shown(nextEclipse));
  const std::string nightLine = NightLine(context, instant);
  dialog->SetText(dialogs::kAstroDarkLine, context.Shown(nightLine));
  dialog->onControl = [&](int id) {
    if (id == dialogs::kAstroHelp) context.Host().ShowHelpTopic(help::kAstroData);
    else if (id == dialogs::kAstroOk || id == dialogs::kAstroCancel || id == dialogs::kAstroPrint ||
             id == dialogs::kAstroNightChart)
      dialog->End(id);
  };
  // The printed page keeps the point, as the snapshot's other copies (the command line's) do,
  // and ends with the Moon's lines and the night's, as the dialog does.
  const int result = dialog->Run();
  if (result == dialogs::kAstroPrint) {
    std::vector<std::string> page = almanac::SnapshotPrintout(lines);
    page.push_back(platform::CentredPrintLine(nextEclipse));
    page.push_back(platform::CentredPrintLine(nightLine));
    context.Print({TR_NOOP("Astronomical Snapshot"), {page}, false});
  } else if (result == dialogs::kAstroNightChart) {
    context.OpenWindow(kNightChartHandler);
  }
}

}  // namespace shell
