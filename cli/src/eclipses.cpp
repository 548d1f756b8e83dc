// The eclipses of a year seen from a place (eclipses).

#include <string>

#include "almanac/eclipses.h"
#include "calendar/numbers.h"
#include "commands.h"
#include "places.h"

namespace cli::internal {
namespace {

std::string Fixed1(double v) { return calendar::FixedDecimals(v, 1); }
std::string Fixed3(double v) { return calendar::FixedDecimals(v, 3); }

std::string JsonClock(const almanac::LocalClock& c) {
  return "{\"date\":\"" + IsoDate(c.year, c.month, c.day) + "\",\"time\":\"" + Clock(c.hour, c.minute) + "\"}";
}

}  // namespace

int Eclipses(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"lat", "lon", "tz", "country", "dst", "city"}, {"json"});
  ExpectPositional(o, 1, 1, "eclipses YEAR [options]");
  const int year = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const SkyPlace sky = ReadSkyPlace(o, env);
  for (const almanac::Eclipse& e : almanac::EclipsesOfYear(*env.api, year, sky.at, sky.rules)) {
    const almanac::LocalClock& day = e.greatest;
    const char* body = e.solar ? "solar" : "lunar";
    const char* kind = almanac::EclipseKindWord(e.solar, e.kind);
    const char* local = almanac::EclipseKindWord(e.solar, e.localKind);
    std::string line;
    if (o.Has("json")) {
      line = "{\"date\":\"" + IsoDate(day.year, day.month, day.day) + "\",\"greatest\":\"" +
             Clock(day.hour, day.minute) + "\",\"body\":\"" + body + "\",\"kind\":\"" + kind + "\",\"local_kind\":\"" +
             local + "\",\"magnitude\":" + Fixed3(e.magnitude);
      line += e.solar ? ",\"obscuration\":" + Fixed3(e.obscuration) : ",\"penumbral_magnitude\":" + Fixed3(e.penumbralMagnitude);
      line += ",\"contacts\":[";
      for (size_t i = 0; i < e.contacts.size(); ++i) {
        const almanac::EclipseContact& c = e.contacts[i];
        line += std::string(i ? "," : "") + "{\"name\":\"" + c.name + "\",\"at\":" + JsonClock(c.clock) +
                ",\"altitude\":" + Fixed1(c.altitude) + "}";
      }
      line += "],\"visible\":";
      line += e.seen ? "{\"from\":" + JsonClock(e.visibleFrom) + ",\"to\":" + JsonClock(e.visibleTo) + "}" : "null";
      line += "}\n";
    } else {
      // YYYY-MM-DD greatest body kind local-kind magnitude contacts visible
      line = IsoDate(day.year, day.month, day.day) + '\t' + Clock(day.hour, day.minute) + '\t' + body + '\t' + kind +
             '\t' + local + '\t' + Fixed3(e.magnitude) + '\t' + almanac::ContactsText(e);
      line += '\t' + almanac::VisibleText(e);
      line += '\n';
    }
    out << line;
  }
  return 0;
}

}  // namespace cli::internal
