// The calendar commands: day, easter, weeks, stats and events.

#include "commands.h"

#include <algorithm>

#include "almanac/eclipse_views.h"
#include "almanac/events_list.h"
#include "calendar/events.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "places.h"

namespace cli::internal {

int Day(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"country", "lat", "city"},
                  {"clock24", "no-national", "no-christian", "no-worldwide", "no-saints"});
  ExpectPositional(o, 0, 2, "day [YYYY-MM-DD|YYYY-MM|YYYY [LAST]] [options]");
  const Span span = DaysOf(o, env, 0, kFirstGregorianYear, kLastYear);
  const auto place = PlaceOption(o, env, false);
  calendar::Settings settings;
  double latitude = 51.5, timeZone = 0;
  // The season times at the place's clock: the city's, else the home's (also when --lat
  // gives only the latitude), else Greenwich without saving.
  std::optional<Place> clock = place;
  if (!clock && o.Has("lat")) {
    try {
      clock = HomePlace(env);
    } catch (const UsageError&) {
      // An unreadable home is refused only when it is the place itself.
    }
  }
  if (clock) {
    settings.DstCountry = static_cast<int16_t>(clock->location.DstCountry);
    settings.DstMode = static_cast<int16_t>(clock->dstMode);
    latitude = clock->location.Latitude;
    timeZone = clock->location.TimeZoneHours;
  }
  if (auto v = o.Get("country"))
    settings.DstCountry = static_cast<int16_t>(ParseInteger(*v, 0, 27, TR_NOOP("bad country code (%1-%2): %3")));
  if (auto v = o.Get("lat")) latitude = ParseNumber(*v, -90, 90, TR_NOOP("bad latitude (a number %1 to %2): %3"));
  settings.Clock24Hour = o.Has("clock24");
  settings.ShowNationalEvents = !o.Has("no-national");
  settings.ShowChristianEvents = !o.Has("no-christian");
  settings.ShowWorldwideEvents = !o.Has("no-worldwide");
  settings.ShowSaints = !o.Has("no-saints");
  const calendar::EventContext context{&settings, latitude, timeZone, env.api,
                                       [&env](int id) { return std::string(env.strings(id)); }};
  // The eclipses are seen from the place whose clock the seasons use, else from Greenwich.
  almanac::Location seenFrom;
  if (clock) seenFrom = clock->location;
  seenFrom.Latitude = latitude;
  seenFrom.TimeZoneHours = timeZone;
  const long first = DayNumberOf(span.from), last = DayNumberOf(span.to);
  if (last < first) throw UsageError(TR_NOOP("the last day comes before the first"));
  // Each event of a day on a line of its own with its kind; a day without one gives its
  // day text, or an empty line. More days than one: each line starts with its date.
  for (long n = first; n <= last; ++n) {
    const Date d = DateOfDayNumber(n);
    const std::string date = first != last ? IsoDate(d.year, d.month, d.day) + "\t" : "";
    const std::vector<calendar::DatedEvent> events = almanac::EventsOfDay(d.day, d.month, d.year, context, seenFrom);
    for (const calendar::DatedEvent& e : events) out << date << e.text << "\t" << calendar::KindWord(e.kind) << "\n";
    // The day text stands for the table's events; an eclipse comes beside it.
    if (std::any_of(events.begin(), events.end(),
                    [](const calendar::DatedEvent& e) { return e.kind != calendar::EventKind::Eclipse; }))
      continue;
    const std::string text = calendar::FixedDateHeadline(d.day, d.month, d.year, context);
    if (text.empty() && !events.empty()) continue;  // the empty line is for a day of nothing
    out << date << text << (text.empty() ? "" : "\tday text") << "\n";
  }
  return 0;
}

int Easter(const std::vector<std::string>& args, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 2, "easter YEAR [YEAR2]");
  const int first = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const int last = o.Positional().size() > 1 ? ParseYear(o.Positional()[1], first, kLastYear) : first;
  for (int y = first; y <= last; ++y) {
    const calendar::DayMonth e = calendar::EasterDate(y);
    out << IsoDate(y, e.month, e.day) << "\n";
  }
  return 0;
}

int Weeks(const std::vector<std::string>& args, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 1, "weeks YYYY-MM");
  const Date date = ParseMonth(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const auto layout = calendar::MonthLayout(date.month, date.year, kGregorian);
  for (int i = 0; i < 6; ++i) out << (i ? "\t" : "") << layout.weekNumbers[i];
  out << "\n";
  return 0;
}

int Stats(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 2, 2, "stats FROM TO");
  const Date from = ParseDate(o.Positional()[0]);
  const Date to = ParseDate(o.Positional()[1]);
  const int weekday = calendar::WeekdayOfJulianDay(static_cast<double>(DayNumberOf(from)) - 0.5);
  const auto lines = calendar::CalendarStatistics({from.day, from.month, from.year, weekday}, to.day, to.month,
                                                  to.year, *env.api);
  for (const std::string& line : lines) out << line << "\n";
  return 0;
}

int Events(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"country", "city"}, {});
  ExpectPositional(o, 1, 1, "events YEAR [--country N | --city NAME]");
  const int year = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const auto city = PlaceOption(o, env, false);
  calendar::Settings settings;
  almanac::EventsPlace place;
  if (city) {
    settings.DstCountry = static_cast<int16_t>(city->location.DstCountry);
    place.latitudeDeg = city->location.Latitude;
    place.timeZoneHours = city->location.TimeZoneHours;
  }
  if (auto v = o.Get("country"))
    settings.DstCountry = static_cast<int16_t>(ParseInteger(*v, 0, 27, TR_NOOP("bad country code (%1-%2): %3")));
  std::vector<almanac::EventEntry> list = almanac::BuildEventsList(year, settings, place, env.api);
  // With a place, its eclipses too, as the events window lists them.
  if (city) almanac::AddEclipses(list, almanac::ShownEclipsesOfYear(*env.api, year, city->location, settings), false);
  for (const almanac::EventEntry& e : list)
    out << IsoDate(year, e.month, e.day) << "\t" << almanac::EventName(e) << "\t" << calendar::KindWord(e.kind)
        << "\n";
  return 0;
}

}  // namespace cli::internal
