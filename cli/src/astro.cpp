// The astronomical data lines (astro) and the day's almanac without a command.

#include "commands.h"

#include <cctype>
#include <string_view>

#include "almanac/astro_data.h"
#include "almanac/ical_export.h"
#include "calendar/events.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "places.h"
#include "resources/translate.h"

namespace cli::internal {

int Astro(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"city", "lat", "lon", "tz", "country", "dst", "units", "twilight"},
                  {"clock24", "mdy", "approx"});
  ExpectPositional(o, 0, 3, "astro [DATE [LAST]] [HH:MM] [options]");
  // The clock time, when given, comes last; the days are a date, month or year (or a
  // first and a last), today by default.
  std::vector<std::string> days = o.Positional();
  int hour = 12, minute = 0;
  if (!days.empty() && days.back().find(':') != std::string::npos) {
    ParseClock(days.back(), hour, minute);
    days.pop_back();
  }
  if (days.size() > 2) throw UsageError(TR_NOOP("usage: %1"), {"astro [DATE [LAST]] [HH:MM] [options]"});
  Span span{{env.now.year, env.now.month, env.now.day}, {env.now.year, env.now.month, env.now.day}};
  if (!days.empty()) {
    const Span first = ParseSpan(days[0]);
    span = {first.from, days.size() > 1 ? ParseSpan(days[1]).to : first.to};
  }
  const long firstDay = DayNumberOf(span.from), lastDay = DayNumberOf(span.to);
  if (lastDay < firstDay) throw UsageError(TR_NOOP("the last day comes before the first"));
  if (lastDay - firstDay > 366 * 10) throw UsageError(TR_NOOP("at most 10 years of snapshots at once"));
  const AstroSetup a = ReadAstroSetup(o, env, false);
  for (long n = firstDay; n <= lastDay; ++n) {
    const Date date = DateOfDayNumber(n);
    const almanac::SnapshotInstant instant{date.day, date.month, date.year, hour, minute, 0, true};
    const almanac::Snapshot snapshot = almanac::FillSnapshot(*env.api, a.settings, a.location, a.name, instant);
    if (n != firstDay) out << "\n";  // one empty line between two days' snapshots
    for (const std::string& line : almanac::PrintedLines(snapshot)) out << line << "\n";
  }
  return 0;
}

namespace {

// The words of a day without the usual rise and set, as the almanac says them (the
// sun and moon commands write the status words themselves).
std::string StatusText(almanac::DayStatus status) {
  switch (status) {
    case almanac::DayStatus::PolarDay: return resources::TrC("day status", "polar-day");
    case almanac::DayStatus::PolarNight: return resources::TrC("day status", "polar-night");
    case almanac::DayStatus::NoRise: return resources::TrC("day status", "no-rise");
    case almanac::DayStatus::NoSet: return resources::TrC("day status", "no-set");
    case almanac::DayStatus::NoTransit: return resources::TrC("day status", "no-transit");
    case almanac::DayStatus::Normal: break;
  }
  return resources::TrC("day status", "normal");
}

// The part of a snapshot line after its label ("Current Phase - Full Moon"): after the
// last " - " when last, else the first; the whole line when it has none.
std::string AfterLabel(const std::string& line, bool last) {
  const size_t at = last ? line.rfind(" - ") : line.find(" - ");
  return at == std::string::npos ? line : line.substr(at + 3);
}

// The first number before a percent sign in a line, with the sign ("45.20%"), or the
// empty text. A space between them (a plain one, or a no-break space as French writes
// "45,20 %") is left out.
std::string Percentage(const std::string& line) {
  const size_t percent = line.find('%');
  if (percent == std::string::npos) return "";
  size_t end = percent;
  for (bool gap = true; gap;) {
    gap = false;
    for (const std::string_view space : {" ", "\u00A0", "\u202F"})
      if (end >= space.size() && line.compare(end - space.size(), space.size(), space) == 0) {
        end -= space.size();
        gap = true;
      }
  }
  size_t from = end;
  while (from > 0 &&
         (std::isdigit(static_cast<unsigned char>(line[from - 1])) || line[from - 1] == '.' || line[from - 1] == ','))
    --from;
  return from == end ? "" : line.substr(from, end - from) + "%";
}

}  // namespace

int Almanac(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  using resources::Fill;
  using resources::Tr;
  const Options o(args, 0, {"city", "lat", "lon", "tz", "country", "dst"}, {"clock24"});
  ExpectPositional(o, 0, 1, "sorvanta-cli [YYYY-MM-DD] [--city NAME | --lat DEG --lon DEG]");
  const Date date = o.Positional().empty() ? Date{env.now.year, env.now.month, env.now.day}
                                           : ParseDate(o.Positional()[0], kFirstGregorianYear, kLastYear);
  AstroSetup a = ReadAstroSetup(o, env, false);
  a.settings.Clock24Hour = true;
  const int weekday = calendar::WeekdayOfJulianDay(static_cast<double>(DayNumberOf(date)) - 0.5);  // 0 = Monday
  out << Fill(resources::TrC("sorvanta-cli", "%1 %2, %3"),
              {IsoDate(date.year, date.month, date.day), calendar::WeekdayNameText(((weekday + 1) % 7 + 7) % 7), a.name})
      << "\n";
  const calendar::EventContext context{&a.settings, a.location.Latitude, a.location.TimeZoneHours, env.api,
                                       [&env](int id) { return std::string(env.strings(id)); }};
  // The snapshot names the day's first event only (the month view adds how many more).
  std::string headline = calendar::EventsOfDate(date.day, date.month, date.year, context);
  // The day text is the string table's English; its translation is a catalogue entry of its own.
  if (headline.empty()) headline = calendar::FixedDateHeadline(date.day, date.month, date.year, context);
  if (!headline.empty()) out << headline << "\n";
  const orbit::Place at{a.location.Latitude, a.location.Longitude, a.location.TimeZoneHours};
  const orbit::DstRules rules{a.settings.DstCountry, a.settings.DstNotAutomatic, a.settings.DstMode};
  for (const bool sun : {true, false}) {
    const almanac::DayEvents e = almanac::DayEventsAt(*env.api, sun, date.day, date.month, date.year, at, rules);
    std::string line =
        Fill(sun ? Tr("Sunrise %1, sunset %2") : Tr("Moonrise %1, moonset %2"), {ClockOf(e.rise), ClockOf(e.set)});
    if (e.status != almanac::DayStatus::Normal && e.status != almanac::DayStatus::NoTransit)
      line = Fill(resources::TrC("sorvanta-cli", "%1 (%2)"), {line, StatusText(e.status)});
    out << line << "\n";
  }
  // The snapshot's own words for the phase, the lit part and the next phase, taken from
  // its slots (their labels are in the user's language, so they are not searched for).
  const almanac::SnapshotInstant noon{date.day, date.month, date.year, 12, 0, 0, true};
  const almanac::Snapshot snapshot = almanac::FillSnapshot(*env.api, a.settings, a.location, a.name, noon);
  const std::string phase = AfterLabel(snapshot[14], true), fraction = Percentage(snapshot[11]),
                    nextPhase = AfterLabel(snapshot[15], false);
  out << Fill(Tr("Moon: %1, %2 illuminated at noon"), {phase, fraction}) << "\n";
  out << Fill(Tr("Next phase: %1"), {nextPhase}) << "\n";
  return 0;
}

}  // namespace cli::internal
