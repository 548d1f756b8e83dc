// The sky by the day: sun, moon, phases and seasons.

#include "commands.h"

#include <string>
#include <vector>

#include "almanac/almanac_text.h"
#include "almanac/ical_export.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "places.h"

namespace cli::internal {
namespace {

std::string JsonClock(const std::optional<almanac::ClockEvent>& e) {
  return e ? "\"" + Clock(e->hour, e->minute) + "\"" : "null";
}

std::string JsonClocks(const std::vector<almanac::ClockEvent>& events) {
  std::string out = "[";
  for (const almanac::ClockEvent& e : events) out += (out.size() > 1 ? "," : "") + JsonClock(e);
  return out + "]";
}

// The next rise (after a polar night) or set (after a polar day) from day n on, within
// about a year and a half; empty when there is none that soon (at a pole, say).
struct NextEvent {
  long dayNumber = 0;
  std::string text;  // "next-rise 2027-01-15 11:58"
  Date date{};
  almanac::ClockEvent clock{};
};
std::optional<NextEvent> FindNextEvent(const Environment& env, long n, bool rise, bool sun, const orbit::Place& at,
                                       const orbit::DstRules& rules) {
  for (long k = n + 1; k <= n + 550; ++k) {
    const Date d = DateOfDayNumber(k);
    const almanac::DayEvents e = almanac::DayEventsAt(*env.api, sun, d.day, d.month, d.year, at, rules);
    const auto& event = rise ? e.rise : e.set;
    if (!event) continue;
    NextEvent next{k, std::string(rise ? "next-rise " : "next-set ") + IsoDate(d.year, d.month, d.day) + " " +
                          ClockOf(event), d, *event};
    return next;
  }
  return std::nullopt;
}

}  // namespace

int RiseSet(const std::vector<std::string>& args, const Environment& env, std::ostream& out, int16_t body) {
  const Options o(args, 1, {"lat", "lon", "tz", "country", "dst", "from", "to", "city"}, {"header", "json"});
  ExpectPositional(o, 0, 2, "sun|moon [YYYY-MM-DD|YYYY-MM|YYYY [LAST]] [options]");
  const SkyDays days = ReadSkyDays(o, env);
  const SkyPlace& sky = days.sky;
  const long first = days.first, last = days.last;
  const bool sun = body == 1, json = o.Has("json");
  const orbit::Place& at = sky.at;
  const orbit::DstRules& dstRules = sky.rules;
  if (o.Has("header") && !json) out << "date\trise\ttransit\tset\tstatus\tnext\n";
  std::optional<NextEvent> next;  // kept through a polar period
  for (long n = first; n <= last; ++n) {
    const Date d = DateOfDayNumber(n);
    const almanac::DayEvents e = almanac::DayEventsAt(*env.api, sun, d.day, d.month, d.year, at, dstRules);
    const bool polar = e.status == almanac::DayStatus::PolarDay || e.status == almanac::DayStatus::PolarNight;
    if (polar) {
      const bool wantRise = e.status == almanac::DayStatus::PolarNight;
      if (!next || next->dayNumber <= n || (next->text.rfind("next-rise", 0) == 0) != wantRise)
        next = FindNextEvent(env, n, wantRise, sun, at, dstRules);
    }
    // One line assembled first, then written: a stream insertion per field cost more than the field.
    std::string line;
    if (json) {
      line = "{\"date\":\"" + IsoDate(d.year, d.month, d.day) + "\",\"rise\":" + JsonClock(e.rise) +
             ",\"transit\":" + JsonClock(e.transit) + ",\"set\":" + JsonClock(e.set) +
             ",\"set_next_day\":" + (e.set && e.set->nextDay ? "true" : "false") + ",\"status\":\"" +
             almanac::StatusWord(e.status) + "\"";
      // Only where they apply, so that the other days' lines stay as they were.
      if (e.rise && e.rise->previousDay) line += ",\"rise_previous_day\":true";
      if (!e.laterRises.empty()) line += ",\"later_rises\":" + JsonClocks(e.laterRises);
      if (!e.laterSets.empty()) line += ",\"later_sets\":" + JsonClocks(e.laterSets);
      if (polar && e.transitAltitude) line += ",\"transit_altitude\":" + almanac::Fixed(*e.transitAltitude, 1);
      if (polar && next)
        line += std::string(",\"next\":{\"event\":\"") + (e.status == almanac::DayStatus::PolarNight ? "rise" : "set") +
                "\",\"date\":\"" + IsoDate(next->date.year, next->date.month, next->date.day) + "\",\"time\":\"" +
                Clock(next->clock.hour, next->clock.minute) + "\",\"next_day\":" +
                (next->clock.nextDay ? "true" : "false") + "}";
      line += "}\n";
    } else {
      line = IsoDate(d.year, d.month, d.day);
      line += '\t';
      line += ClocksOf(e.rise, e.laterRises) + '\t' + ClockOf(e.transit) + '\t' + ClocksOf(e.set, e.laterSets) + '\t' +
              almanac::StatusWord(e.status);
      if (polar && next) line += '\t' + next->text;
      // A polar day or night still has its culmination: how high (or low) the body stands then.
      if (polar && e.transitAltitude) line += "\ttransit-altitude " + almanac::Fixed(*e.transitAltitude, 1);
      line += '\n';
    }
    out << line;
  }
  return 0;
}

int Phases(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"month", "tz", "country", "dst", "city"}, {"approx"});
  ExpectPositional(o, 1, 1, "phases YEAR [--month M] [options]");
  const int year = ParseYear(o.Positional()[0], kFirstYear, kLastYear);
  int firstMonth = 1, lastMonth = 12;
  if (auto v = o.Get("month"))
    firstMonth = lastMonth = static_cast<int>(ParseInteger(*v, 1, 12, TR_NOOP("bad month (%1-%2): %3")));
  const Rules rules = ReadRules(o, 8, PlaceOption(o, env, false));
  const int jan1 = Jan1Weekday(year);
  for (int month = firstMonth; month <= lastMonth; ++month) {
    int32_t days[6] = {}, kinds[6] = {}, count = 0;
    int16_t nd = 0, nm = 0, ny = 0;
    Str255 times[6] = {};
    env.api->CALCNEXTMOONPHASES(static_cast<int16_t>(rules.country), month, year, static_cast<int16_t>(jan1),
                                orbit::Real6FromDouble(rules.timeZone), 0, static_cast<int16_t>(rules.dstMode), 1,
                                o.Has("approx"), days, kinds, &count, &nd, &nm, &ny, times);
    for (int i = 0; i < count; ++i)
      out << IsoDate(year, month, days[i]) << "\t" << std::string(times[i].text, times[i].length) << "\t" << kinds[i]
          << "\n";
  }
  return 0;
}

int Seasons(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"tz", "country", "dst", "city"}, {});
  ExpectPositional(o, 1, 1, "seasons YEAR [options]");
  const int year = ParseYear(o.Positional()[0], kFirstYear, kLastYear);
  const Rules rules = ReadRules(o, 8, PlaceOption(o, env, false));
  const int jan1 = Jan1Weekday(year);
  for (int kind = 0; kind < 4; ++kind) {
    int16_t d = 0, m = 0, y = 0, h = 0, mi = 0;
    env.api->FIRSTEQUINOX(orbit::Real6FromDouble(rules.timeZone), year, kind, static_cast<int16_t>(jan1),
                          static_cast<int16_t>(rules.country), 0, static_cast<int16_t>(rules.dstMode), &d, &m, &y, &h,
                          &mi);
    out << IsoDate(y, m, d) << "\t" << Clock(h, mi) << "\t" << kind << "\n";
  }
  return 0;
}

}  // namespace cli::internal
