// The dark hours of each night: dark, one night a line.

#include "commands.h"

#include <string>
#include <vector>

#include "almanac/almanac_text.h"
#include "almanac/dark_hours.h"
#include "calendar/text_helpers.h"
#include "places.h"

namespace cli::internal {
namespace {

const char* DarknessWord(almanac::Darkness d) {
  switch (d) {
    case almanac::Darkness::Dark: return "dark";
    case almanac::Darkness::NoDarkness: return "no-darkness";
    case almanac::Darkness::AllNight: return "all-night";
  }
  return "dark";
}

struct NightText {
  const orbit::Api& api;
  const almanac::DarkNight& night;
  const orbit::DstRules& rules;

  // "HH:MM" on the place's clock, "(+1)" when it falls on the day after the evening.
  std::string Clock(int minutes) const {
    const almanac::NightClock c = almanac::ClockOfNight(api, night, minutes, rules);
    const bool later = c.day != night.day || c.month != night.month || c.year != night.year;
    return calendar::SetTimeText(cli::internal::Clock(c.hour, c.minute), later);
  }
  std::string Iso(int minutes) const {
    const almanac::NightClock c = almanac::ClockOfNight(api, night, minutes, rules);
    return IsoDate(c.year, c.month, c.day) + "T" + cli::internal::Clock(c.hour, c.minute);
  }
};

}  // namespace

int Dark(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"lat", "lon", "tz", "country", "dst", "from", "to", "city"}, {"header", "json"});
  ExpectPositional(o, 0, 2, "dark [YYYY-MM-DD|YYYY-MM|YYYY [LAST]] [options]");
  const SkyDays days = ReadSkyDays(o, env);
  const SkyPlace& sky = days.sky;
  const long first = days.first, last = days.last;
  const bool json = o.Has("json");
  if (o.Has("header") && !json)
    out << "date\tstart\tend\thours\tmoonless-start\tmoonless-end\tmoonless-hours\tmoon\tstatus\n";
  for (long n = first; n <= last; ++n) {
    const Date d = DateOfDayNumber(n);
    const almanac::DarkNight night = almanac::DarkNightOf(*env.api, d.day, d.month, d.year, sky.at);
    const NightText t{*env.api, night, sky.rules};
    const bool dark = night.darkness != almanac::Darkness::NoDarkness;
    const std::string lit = almanac::Fixed(night.moonFraction * 100, 1);
    std::string line;
    if (json) {
      line = "{\"date\":\"" + IsoDate(d.year, d.month, d.day) + "\",\"status\":\"" + DarknessWord(night.darkness) +
             "\"";
      if (dark) {
        line += ",\"start\":\"" + t.Iso(night.dark.from) + "\",\"end\":\"" + t.Iso(night.dark.to) +
                "\",\"hours\":" + almanac::Fixed(night.DarkHours(), 2) + ",\"moonless\":[";
        for (size_t i = 0; i < night.moonless.size(); ++i)
          line += std::string(i > 0 ? "," : "") + "{\"start\":\"" + t.Iso(night.moonless[i].from) + "\",\"end\":\"" +
                  t.Iso(night.moonless[i].to) + "\"}";
        line += "],\"moonless_hours\":" + almanac::Fixed(night.MoonlessHours(), 2);
      }
      line += ",\"moon_illuminated\":" + lit + "}\n";
    } else {
      std::string starts, ends;
      for (size_t i = 0; i < night.moonless.size(); ++i) {
        starts += (i > 0 ? "," : "") + t.Clock(night.moonless[i].from);
        ends += (i > 0 ? "," : "") + t.Clock(night.moonless[i].to);
      }
      line = IsoDate(d.year, d.month, d.day) + '\t' + (dark ? t.Clock(night.dark.from) : "-") + '\t' +
             (dark ? t.Clock(night.dark.to) : "-") + '\t' + almanac::Fixed(night.DarkHours(), 2) + '\t' +
             (starts.empty() ? "-" : starts) + '\t' + (ends.empty() ? "-" : ends) + '\t' +
             almanac::Fixed(night.MoonlessHours(), 2) + '\t' + lit + "%\t" + DarknessWord(night.darkness) + '\n';
    }
    out << line;
  }
  return 0;
}

}  // namespace cli::internal
