#include "almanac/eclipses.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "calendar/numbers.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace almanac {
namespace {

constexpr double kSynodicMonth = 29.530588861;
constexpr double kLunationZero = 2415021.0;  // near the new moon the library counts as lunation 0

LocalClock StandardClock(const orbit::Api& api, double jdLocal) {
  // To the minute first, so that 23:59:40 becomes the next day's 00:00.
  const double minutes = std::round((jdLocal - 0.5) * 1440);
  int16_t d = 0, m = 0, y = 0;
  Real6 fraction{};
  api.JULTOGREG(orbit::Real6FromDouble(minutes / 1440 + 0.5 + 1e-7), &d, &m, &y, &fraction);
  const auto ofDay = static_cast<long>(std::llround(minutes)) % 1440;
  const long minuteOfDay = ofDay < 0 ? ofDay + 1440 : ofDay;
  return {y, m, d, static_cast<int>(minuteOfDay / 60), static_cast<int>(minuteOfDay % 60)};
}

}  // namespace

LocalClock ClockOfInstant(const orbit::Api& api, double jdUt, const orbit::Place& place, const orbit::DstRules& rules) {
  const double local = jdUt + place.timeZoneHours / 24;
  const LocalClock standard = StandardClock(api, local);
  if (!orbit::ClockShifted(api, standard.year, 0, rules, standard.day, standard.month, standard.hour)) return standard;
  return StandardClock(api, local + 1.0 / 24);
}

const char* EclipseKindWord(bool solar, int kind) {
  static const char* const lunar[] = {"none", "penumbral", "partial", "total"};
  static const char* const sun[] = {"none", "partial", "annular", "total", "hybrid"};
  if (kind < 0 || kind > (solar ? 4 : 3)) return "none";
  return solar ? sun[kind] : lunar[kind];
}

std::string EclipseTitleKey(const Eclipse& e) {
  std::string kind = EclipseKindWord(e.solar, e.solar && e.localKind > 0 ? e.localKind : e.kind);
  kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
  return kind + (e.solar ? " Solar Eclipse" : " Lunar Eclipse");
}

std::string EclipseTitle(const Eclipse& e) {
  const int kind = e.solar && e.localKind > 0 ? e.localKind : e.kind;
  if (e.solar) {
    switch (kind) {
      case 1: return resources::Tr("Partial Solar Eclipse");
      case 2: return resources::Tr("Annular Solar Eclipse");
      case 3: return resources::Tr("Total Solar Eclipse");
      case 4: return resources::Tr("Hybrid Solar Eclipse");
      default: return resources::Tr("Solar Eclipse");
    }
  }
  switch (kind) {
    case 1: return resources::Tr("Penumbral Lunar Eclipse");
    case 2: return resources::Tr("Partial Lunar Eclipse");
    case 3: return resources::Tr("Total Lunar Eclipse");
    default: return resources::Tr("Lunar Eclipse");
  }
}

namespace {

std::string TwoDigits(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

// HH:MM, with the date beside it when that is not the eclipse's own.
std::string ClockOn(const LocalClock& c, const LocalClock& day) {
  std::string out = TwoDigits(c.hour) + ":" + TwoDigits(c.minute);
  if (c.year != day.year || c.month != day.month || c.day != day.day) {
    char date[24];
    std::snprintf(date, sizeof date, " (%04d-%02d-%02d)", c.year, c.month, c.day);
    out += date;
  }
  return out;
}

}  // namespace

std::string ContactsText(const Eclipse& e) {
  std::string out;
  for (const EclipseContact& c : e.contacts) {
    const std::string altitude = calendar::FixedDecimals(c.altitude, 1);
    if (!out.empty()) out += ", ";
    out += c.name + " " + ClockOn(c.clock, e.greatest) + (altitude[0] == '-' ? " " : " +") + altitude;
  }
  return out;
}

std::string VisibleText(const Eclipse& e) {
  if (!e.seen) return "not visible";
  return "visible " + ClockOn(e.visibleFrom, e.greatest) + "-" + ClockOn(e.visibleTo, e.greatest);
}

std::string VisibleTextShown(const Eclipse& e) {
  if (!e.seen) return resources::Tr("not visible");
  return resources::Fill(resources::Tr("visible %1-%2"),
                         {ClockOn(e.visibleFrom, e.greatest), ClockOn(e.visibleTo, e.greatest)});
}

std::vector<Eclipse> EclipsesOfYear(const orbit::Api& api, int year, const orbit::Place& place,
                                    const orbit::DstRules& rules) {
  std::vector<Eclipse> out;
  Real6 jan1{};
  api.GREGTOJUL(orbit::Real6FromDouble(1), 1, year, &jan1);
  const double start = orbit::Real6ToDouble(jan1);
  const auto first = static_cast<int32_t>(std::floor((start - kLunationZero) / kSynodicMonth)) - 1;
  const Real6 lat = orbit::Real6FromDouble(place.latitude), lon = orbit::Real6FromDouble(place.longitudeWest);
  for (int32_t k = first; k <= first + 15; ++k) {
    for (const bool solar : {true, false}) {  // the new moon of a lunation comes first
      Eclipse e;
      e.solar = solar;
      int16_t kind = 0, localKind = 0;
      Real6 times[7]{}, altitudes[7]{}, magnitude{}, second{}, from{}, to{}, greatest{};
      int count = 0;
      static const char* const lunarNames[] = {"P1", "U1", "U2", "max", "U3", "U4", "P4"};
      static const char* const solarNames[] = {"C1", "C2", "max", "C3", "C4"};
      if (solar) {
        api.SOLARECLIPSE(k, lat, lon, &kind, &greatest, &localKind, times, altitudes, &magnitude, &second, &from, &to);
        e.greatestJd = orbit::Real6ToDouble(greatest);
        e.localKind = localKind;
        e.obscuration = orbit::Real6ToDouble(second);
        count = 5;
      } else {
        api.LUNARECLIPSE(k, lat, lon, &kind, times, altitudes, &magnitude, &second, &from, &to);
        e.greatestJd = orbit::Real6ToDouble(times[3]);
        e.localKind = kind;
        e.penumbralMagnitude = orbit::Real6ToDouble(second);
        count = 7;
      }
      if (kind == 0) continue;
      e.kind = kind;
      e.magnitude = orbit::Real6ToDouble(magnitude);
      for (int i = 0; i < count; ++i) {
        const double jd = orbit::Real6ToDouble(times[i]);
        if (jd == 0) continue;
        e.contacts.push_back({solar ? solarNames[i] : lunarNames[i], jd, ClockOfInstant(api, jd, place, rules),
                              orbit::Real6ToDouble(altitudes[i])});
      }
      e.greatest = ClockOfInstant(api, e.greatestJd, place, rules);
      e.visibleFromJd = orbit::Real6ToDouble(from);
      e.visibleToJd = orbit::Real6ToDouble(to);
      e.seen = e.visibleFromJd != 0 && (!solar || e.localKind > 0);
      if (e.seen) {
        e.visibleFrom = ClockOfInstant(api, e.visibleFromJd, place, rules);
        e.visibleTo = ClockOfInstant(api, e.visibleToJd, place, rules);
      }
      // The year is the one the place's clock shows at greatest eclipse, the date it is listed by.
      if (e.greatest.year != year) continue;
      out.push_back(std::move(e));
    }
  }
  return out;
}

std::vector<Eclipse> EclipsesOfYear(const orbit::Api& api, int year, const Location& location,
                                    const calendar::Settings& settings) {
  const orbit::Place place{location.Latitude, location.Longitude, location.TimeZoneHours};
  const orbit::DstRules rules{settings.DstCountry, settings.DstNotAutomatic, settings.DstMode};
  return EclipsesOfYear(api, year, place, rules);
}

}  // namespace almanac
