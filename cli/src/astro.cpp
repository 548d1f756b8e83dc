// The astronomical data lines (astro) and the day's almanac without a command.

#include "commands.h"

#include "almanac/astro_data.h"
#include "almanac/ical_export.h"
#include "calendar/events.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "places.h"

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

int Almanac(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 0, {"city", "lat", "lon", "tz", "country", "dst"}, {"clock24"});
  ExpectPositional(o, 0, 1, "sorvanta-cli [YYYY-MM-DD] [--city NAME | --lat DEG --lon DEG]");
  const Date date = o.Positional().empty() ? Date{env.now.year, env.now.month, env.now.day}
                                           : ParseDate(o.Positional()[0], kFirstGregorianYear, kLastYear);
  AstroSetup a = ReadAstroSetup(o, env, false);
  a.settings.Clock24Hour = true;
  static constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                              "Sunday"};  // 0 = Monday
  const int weekday = calendar::WeekdayOfJulianDay(static_cast<double>(DayNumberOf(date)) - 0.5);
  out << IsoDate(date.year, date.month, date.day) << " " << kWeekdays[(weekday % 7 + 7) % 7] << ", " << a.name
      << "\n";
  const calendar::EventContext context{&a.settings, a.location.Latitude, a.location.TimeZoneHours, env.api,
                                       [&env](int id) { return std::string(env.strings(id)); }};
  // The snapshot names the day's first event only (the month view adds how many more).
  std::string headline = calendar::EventsOfDate(date.day, date.month, date.year, context);
  if (headline.empty()) headline = calendar::FixedDateHeadline(date.day, date.month, date.year, context);
  if (!headline.empty()) out << headline << "\n";
  const orbit::Place at{a.location.Latitude, a.location.Longitude, a.location.TimeZoneHours};
  const orbit::DstRules rules{a.settings.DstCountry, a.settings.DstNotAutomatic, a.settings.DstMode};
  for (const bool sun : {true, false}) {
    const almanac::DayEvents e = almanac::DayEventsAt(*env.api, sun, date.day, date.month, date.year, at, rules);
    out << (sun ? "Sunrise " : "Moonrise ") << ClockOf(e.rise) << ", " << (sun ? "sunset " : "moonset ")
        << ClockOf(e.set);
    if (e.status != almanac::DayStatus::Normal && e.status != almanac::DayStatus::NoTransit)
      out << " (" << almanac::StatusWord(e.status) << ")";
    out << "\n";
  }
  // The snapshot's own words for the phase, the lit part and the next phase.
  const almanac::SnapshotInstant noon{date.day, date.month, date.year, 12, 0, 0, true};
  const auto lines = almanac::PrintedLines(almanac::FillSnapshot(*env.api, a.settings, a.location, a.name, noon));
  std::string phase, fraction, nextPhase;
  for (const std::string& line : lines) {
    if (const size_t at = line.find("Current Phase - "); at != std::string::npos) phase = line.substr(at + 16);
    if (line.rfind("Illuminated Fraction: ", 0) == 0) fraction = line.substr(22, line.find(',') - 22);
    if (line.rfind("Next Phase - ", 0) == 0) nextPhase = line.substr(13);
  }
  out << "Moon: " << phase << ", " << fraction << " illuminated at noon\n";
  out << "Next phase: " << nextPhase << "\n";
  return 0;
}

}  // namespace cli::internal
