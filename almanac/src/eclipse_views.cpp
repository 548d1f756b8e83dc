#include "almanac/eclipse_views.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_text.h"
#include "calendar/date_arithmetic.h"
#include "calendar/events.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace almanac {
namespace {

using resources::Fill;
using resources::Tr;
using resources::TrC;

constexpr int kFirstEclipseYear = 1583, kLastEclipseYear = 2153;
// The Moon's radius in units of its horizontal parallax (the ratio of the radii of the
// Moon and the Earth).
constexpr double kMoonRadiusPerParallax = 0.2725;

struct CachedEclipses {
  bool valid = false;
  const orbit::Api* api = nullptr;
  int year = 0;
  double latitude = 0, longitude = 0, zone = 0;
  int country = 0, mode = 0;
  bool notAutomatic = false, julian = false;
  std::vector<ShownEclipse> eclipses;
};

long DayNumberOf(const LocalClock& c) { return calendar::LibraryDayNumber({c.day, c.month, c.year}); }

// "8:41 pm" or "20:41", with (-1) or (+1) for a time of the day before or after `day`.
std::string TimeOn(const LocalClock& c, const LocalClock& day, bool clock24) {
  const std::string time = calendar::CurrentTimeText(c.hour, c.minute, clock24);
  const long offset = DayNumberOf(c) - DayNumberOf(day);
  if (offset == 0) return time;
  return time + (offset < 0 ? " (-1)" : " (+1)");
}

bool OtherDay(const LocalClock& c, const LocalClock& day) { return DayNumberOf(c) != DayNumberOf(day); }

// The part seen, without the title: "visible 8:41 pm-10:09 pm", "not visible"; capital
// starts it as a sentence ("Visible ..."), each language its own way.
std::string SeenPart(const Eclipse& e, bool clock24, bool capital = false) {
  if (!e.seen) return capital ? Tr("Not visible") : Tr("not visible");
  const std::string from = TimeOn(e.visibleFrom, e.greatest, clock24);
  const std::string to = TimeOn(e.visibleTo, e.greatest, clock24);
  if (OtherDay(e.visibleFrom, e.greatest) || OtherDay(e.visibleTo, e.greatest))
    return Fill(capital ? Tr("Visible from %1 to %2") : Tr("visible from %1 to %2"), {from, to});
  return Fill(capital ? Tr("Visible %1-%2") : Tr("visible %1-%2"), {from, to});
}

// "total", "annular" ... in the current language, as EclipseKindWord gives them in English.
std::string KindWordShown(bool solar, int kind) {
  const std::string word = EclipseKindWord(solar, kind);
  if (word == "penumbral") return TrC("eclipse kind", "penumbral");
  if (word == "partial") return TrC("eclipse kind", "partial");
  if (word == "total") return TrC("eclipse kind", "total");
  if (word == "annular") return TrC("eclipse kind", "annular");
  if (word == "hybrid") return TrC("eclipse kind", "hybrid");
  return TrC("eclipse kind", "none");
}

const EclipseContact* ContactNamed(const Eclipse& e, const char* name) {
  for (const EclipseContact& c : e.contacts)
    if (c.name == name) return &c;
  return nullptr;
}

long ShownDayNumber(int day, int month, int year, bool julian) {
  return calendar::JulianDayNumber({day, month, year}, julian);
}

double Wrapped(double degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

// The body at (ra, dec) as seen from the centre (ra0, dec0): x west, y north, degrees.
SkyDisc Offset(double ra, double dec, double ra0, double dec0, double radius) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  return {-Wrapped(ra - ra0) * std::cos(dec0 * kRad), dec - dec0, radius};
}

}  // namespace

// ---- The eclipses of a shown year -------------------------------------------------------

const std::vector<ShownEclipse>& ShownEclipsesOfYear(const orbit::Api& api, int year, const Location& loc,
                                                     const calendar::Settings& s) {
  thread_local CachedEclipses cache;
  const bool julian = s.JulianCalendar;
  if (cache.valid && cache.api == &api && cache.year == year && cache.latitude == loc.Latitude &&
      cache.longitude == loc.Longitude && cache.zone == loc.TimeZoneHours && cache.country == s.DstCountry &&
      cache.mode == s.DstMode && cache.notAutomatic == s.DstNotAutomatic && cache.julian == julian)
    return cache.eclipses;
  cache = {true, &api, year, loc.Latitude, loc.Longitude, loc.TimeZoneHours, s.DstCountry, s.DstMode,
           s.DstNotAutomatic, julian, {}};
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  // The shown year's first and last days may lie in two of the library's years.
  const int first = calendar::LibraryDate({1, 1, year}, mode).year;
  const int last = calendar::LibraryDate({31, 12, year}, mode).year;
  for (int y = std::max(first, kFirstEclipseYear); y <= std::min(last, kLastEclipseYear); ++y) {
    for (Eclipse& e : EclipsesOfYear(api, y, loc, s)) {
      const calendar::Date shown = calendar::ShownDate({e.greatest.day, e.greatest.month, e.greatest.year}, mode);
      if (shown.year == year) cache.eclipses.push_back({std::move(e), shown.day, shown.month, shown.year});
    }
  }
  return cache.eclipses;
}

const ShownEclipse* EclipseOn(const std::vector<ShownEclipse>& eclipses, int day, int month, int year) {
  for (const ShownEclipse& e : eclipses)
    if (e.day == day && e.month == month && e.year == year) return &e;
  return nullptr;
}

const ShownEclipse* EclipseAtPhase(const std::vector<ShownEclipse>& eclipses, int phaseKind, int day, int month,
                                   int year) {
  if (phaseKind != 0 && phaseKind != 2) return nullptr;
  // The calendar does not matter for a difference of days, as long as both are counted alike.
  const long phaseDay = ShownDayNumber(day, month, year, false);
  for (const ShownEclipse& e : eclipses)
    if (e.eclipse.solar == (phaseKind == 0) && std::labs(ShownDayNumber(e.day, e.month, e.year, false) - phaseDay) <= 1)
      return &e;
  return nullptr;
}

// ---- An eclipse as an event of its day --------------------------------------------------

std::string EclipseDayText(const Eclipse& e, bool clock24) {
  return Fill(TrC("eclipse and what is seen of it", "%1, %2"), {EclipseTitle(e), SeenPart(e, clock24)});
}

calendar::DatedEvent EclipseEvent(const ShownEclipse& e, bool clock24) {
  const long n = DayNumberOf(e.eclipse.greatest);  // the library's date: the same weekday in either calendar
  return {e.day,          e.month, static_cast<int>(((n % 7) + 7) % 7), calendar::EventKind::Eclipse,
          EclipseTitle(e.eclipse), EclipseDayText(e.eclipse, clock24), EclipseTitleKey(e.eclipse)};
}

void InsertAfterDaysOff(std::vector<calendar::DatedEvent>& events, calendar::DatedEvent event) {
  auto at = events.begin();
  while (at != events.end() && !(at->day == event.day && at->month == event.month)) ++at;
  while (at != events.end() && at->day == event.day && at->month == event.month && calendar::IsDayOff(at->kind)) ++at;
  events.insert(at, std::move(event));
}

std::vector<calendar::DatedEvent> EventsOfDay(int day, int month, int year, const calendar::EventContext& c,
                                              const Location& loc) {
  std::vector<calendar::DatedEvent> events = calendar::DayEvents(day, month, year, c);
  if (c.api == nullptr) return events;
  if (const ShownEclipse* e = EclipseOn(ShownEclipsesOfYear(*c.api, year, loc, *c.settings), day, month, year))
    InsertAfterDaysOff(events, EclipseEvent(*e, c.settings->Clock24Hour));
  return events;
}

std::string DayHeadlineAt(int day, int month, int year, const calendar::EventContext& c, const Location& loc) {
  return calendar::HeadlineOf(EventsOfDay(day, month, year, c, loc), day, month, year, c);
}

std::string AllEventsLineAt(int day, int month, int year, const calendar::EventContext& c, const Location& loc) {
  return calendar::AllEventsLineOf(EventsOfDay(day, month, year, c, loc), day, month, year, c);
}

void AddEclipses(std::vector<EventEntry>& list, const std::vector<ShownEclipse>& eclipses, bool clock24) {
  for (const ShownEclipse& shown : eclipses) {
    const calendar::DatedEvent e = EclipseEvent(shown, clock24);
    // After the lines of earlier dates and the days off of its own.
    auto at = list.begin();
    while (at != list.end() && (at->month < e.month || (at->month == e.month && at->day < e.day))) ++at;
    while (at != list.end() && at->month == e.month && at->day == e.day && at->holiday) ++at;
    list.insert(at, {e.day, e.month, e.weekday, e.kind, e.name, e.text, false, e.key});
  }
}

// ---- The Eclipses window ----------------------------------------------------------------

std::string EclipsesTitle(int year, const std::string& timeZoneText) {
  return Fill(Tr("Eclipses: %1 AD (%2)"), {std::to_string(year), timeZoneText});
}

EclipseLines EclipseWindowLines(const ShownEclipse& shown, const calendar::Settings& s) {
  const Eclipse& e = shown.eclipse;
  const bool clock24 = s.Clock24Hour;
  EclipseLines lines;
  const long n = calendar::JulianDayNumber({shown.day, shown.month, shown.year}, s.JulianCalendar);
  const std::string weekday = calendar::WeekdayNameText(static_cast<int>((n + 1) % 7));
  const std::string day = calendar::DayNumberText(shown.day), month = calendar::MonthNameText(shown.month);
  // %1 the eclipse, %2 the weekday, %3 the day, %4 the month.
  lines.title = s.DateFormatMDY ? Fill(TrC("eclipse, weekday month day", "%1, %2 %4 %3"), {EclipseTitle(e), weekday, day, month})
                                : Fill(TrC("eclipse, weekday day month", "%1, %2 %3 %4"), {EclipseTitle(e), weekday, day, month});
  const EclipseContact* greatest = ContactNamed(e, "max");
  if (!e.solar) {
    lines.greatest = Fill(Tr("Greatest %1, umbral magnitude %2, penumbral %3"),
                          {calendar::CurrentTimeText(e.greatest.hour, e.greatest.minute, clock24), Fixed(e.magnitude, 3),
                           Fixed(e.penumbralMagnitude, 3)});
  } else if (e.localKind > 0 && greatest != nullptr) {
    lines.greatest = Fill(Tr("Greatest here %1, magnitude %2, %3% of the Sun covered"),
                          {TimeOn(greatest->clock, e.greatest, clock24), Fixed(e.magnitude, 3),
                           Fixed(e.obscuration * 100, 1)});
  } else {
    lines.greatest = Fill(Tr("Greatest %1 (%2 on the Earth), none here"),
                          {calendar::CurrentTimeText(e.greatest.hour, e.greatest.minute, clock24),
                           KindWordShown(true, e.kind)});
  }
  for (const EclipseContact& c : e.contacts)
    lines.contacts += (lines.contacts.empty() ? "" : ", ") + (c.name == "max" ? TrC("eclipse contact", "max") : c.name) +
                      " " + TimeOn(c.clock, e.greatest, clock24);
  if (e.seen) {
    lines.visibility = SeenPart(e, clock24, true);
    if (greatest != nullptr) {
      const std::string altitude = std::to_string(std::lround(greatest->altitude)) + kDegreeSign;
      const bool above = greatest->altitude >= 0;
      const std::string pattern = e.solar ? (above ? Tr("%1, the Sun %2 high at greatest")
                                                   : Tr("%1, the Sun %2 below the horizon at greatest"))
                                          : (above ? Tr("%1, the Moon %2 high at greatest")
                                                   : Tr("%1, the Moon %2 below the horizon at greatest"));
      lines.visibility = Fill(pattern, {lines.visibility, altitude});
    }
  } else if (e.solar && e.localKind == 0) {
    lines.visibility = Tr("Not visible from here");
  } else {
    lines.visibility = e.solar ? Tr("Not visible: the Sun is below the horizon")
                               : Tr("Not visible: the Moon is below the horizon");
  }
  return lines;
}

std::string EclipseReading(const ShownEclipse& shown, const calendar::Settings& s) {
  const EclipseLines l = EclipseWindowLines(shown, s);
  const std::string drawing = shown.eclipse.solar ? Tr("drawing of the Moon on the Sun's disc")
                                                  : Tr("drawing of the Moon's path through the Earth's shadow");
  std::string line = l.title + " (" + drawing + "). " + l.greatest + ". ";
  if (!l.contacts.empty()) line += Fill(Tr("Contacts %1."), {l.contacts}) + " ";
  return line + l.visibility + ".";
}

EclipsePicture EclipsePictureOf(const orbit::Api& api, const Eclipse& e, const Location& location) {
  EclipsePicture picture;
  picture.solar = e.solar;
  Location ut = location;
  ut.TimeZoneHours = 0;  // NOWTIMES is asked at universal instants
  const auto sky = [&](double jd) { return NowTimesAt(api, ut, jd, false, 2); };
  if (!e.solar) {
    const double r = kMoonRadiusPerParallax * MoonSeenAt(api, location, e.greatestJd).parallax;
    const auto moonAt = [&](double jd) {
      const SkyNow n = sky(jd);
      return Offset(n.moonRa, n.moonDec, n.sunRa + 180, -n.sunDec, r);
    };
    const EclipseContact* p1 = ContactNamed(e, "P1");
    const EclipseContact* p4 = ContactNamed(e, "P4");
    if (p1 == nullptr || p4 == nullptr || r <= 0) return picture;
    const EclipseContact* u1 = ContactNamed(e, "U1");
    const EclipseContact* u4 = ContactNamed(e, "U4");
    // The Moon crosses the shadow on a straight line at a steady speed v, nearest its axis
    // (d0) at greatest eclipse. The library's contacts and magnitudes fix the rest: at P1
    // and P4 the centres are the penumbra's radius plus the Moon's apart, and that radius
    // is r (2 m - 1) + d0 by the penumbral magnitude m; the same for the umbra:
    //   (2 r m + d0)^2 = d0^2 + v^2 T^2,  T the half time between the two contacts.
    const double hp = (p4->jdUt - p1->jdUt) / 2, mp = e.penumbralMagnitude;
    const SkyDisc a = moonAt(p1->jdUt), b = moonAt(p4->jdUt), g = moonAt(e.greatestJd);
    double v = std::hypot(b.x - a.x, b.y - a.y) / (2 * hp);  // the positions' speed, degrees a day
    double d0 = 0;
    if (u1 != nullptr && u4 != nullptr && e.magnitude > 0) {
      const double hu = (u4->jdUt - u1->jdUt) / 2, mu = e.magnitude;
      // 4 r m d0 - T^2 v^2 = -4 r^2 m^2 for both shadows: two equations in d0 and v^2.
      const double det = -4 * r * mp * hu * hu + 4 * r * mu * hp * hp;
      if (std::fabs(det) > 1e-12) {
        d0 = (4 * r * r * mp * mp * hu * hu - 4 * r * r * mu * mu * hp * hp) / det;
        const double v2 = (4 * r * r * mp * mp + 4 * r * mp * d0) / (hp * hp);
        if (v2 > 0) v = std::sqrt(v2);
      }
    } else if (mp > 0) {
      d0 = (v * v * hp * hp - 4 * r * r * mp * mp) / (4 * r * mp);
    }
    d0 = std::max(0.0, d0);
    picture.umbra = std::max(0.0, r * (2 * e.magnitude - 1) + d0);
    picture.penumbra = std::max(picture.umbra, r * (2 * mp - 1) + d0);
    // The direction of the motion and the side of the axis it passes from the positions.
    double ux = b.x - a.x, uy = b.y - a.y;
    const double length = std::hypot(ux, uy);
    if (length <= 0) return picture;
    ux /= length;
    uy /= length;
    const double side = ux * g.y - uy * g.x >= 0 ? 1 : -1;  // left of the motion, or right
    const SkyDisc greatest{-uy * side * d0, ux * side * d0, r};
    const auto along = [&](double days) { return SkyDisc{greatest.x + ux * v * days, greatest.y + uy * v * days, r}; };
    // The contacts of a shadow lie half their interval either side of the nearest approach.
    const double half = u1 != nullptr && u4 != nullptr ? (u4->jdUt - u1->jdUt) / 2 : hp;
    picture.moons = {along(-half), greatest, along(half)};
    return picture;
  }
  const EclipseContact* greatest = ContactNamed(e, "max");
  const double jd = e.localKind > 0 && greatest != nullptr ? greatest->jdUt : e.greatestJd;
  const SkyNow n = sky(jd);
  const MoonSeen moon = MoonSeenAt(api, location, jd);
  // The Sun's radius by the Earth's distance through the year (perihelion early January).
  const double meanAnomaly = (357.529 + 0.98560028 * (jd - 2451545.0)) * 3.14159265358979323846 / 180;
  picture.sun = 0.26656 / (1.00014 - 0.01671 * std::cos(meanAnomaly));
  SkyDisc disc = Offset(moon.ra, moon.dec, n.sunRa, n.sunDec, kMoonRadiusPerParallax * moon.parallax);
  if (e.localKind > 0) {
    // The magnitude fixes how far the centres are apart at the place's greatest eclipse:
    // (the Sun's radius + the Moon's - the distance) / the Sun's diameter. The direction
    // stays the positions'.
    const double apart = std::max(0.0, picture.sun + disc.radius - 2 * picture.sun * e.magnitude);
    const double now = std::hypot(disc.x, disc.y);
    disc.x = now > 0 ? disc.x / now * apart : 0;
    disc.y = now > 0 ? disc.y / now * apart : apart;
  }
  picture.moons.push_back(disc);
  return picture;
}

// ---- Astronomical Data ------------------------------------------------------------------

std::string NextEclipseLine(const orbit::Api& api, const calendar::Settings& s, const Location& loc,
                            const SnapshotInstant& instant) {
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  const calendar::Date library =
      instant.given ? calendar::LibraryDate({instant.day, instant.month, instant.year}, mode)
                    : calendar::Date{instant.day, instant.month, instant.year};
  const double clockJd =
      orbit::Real6ToDouble(JulianDayOf(api, library.day, library.month, library.year, instant.hour, instant.minute));
  const bool dst = DaylightSavingActive(api, s, library.day, library.month, library.year, instant.hour);
  const double now = UniversalJulianDay(clockJd, loc, dst);
  const int shownYear = instant.given ? instant.year : calendar::ShownDate(library, mode).year;
  // There are at least four eclipses a year: the next is in this year or the one after.
  // Before the library's first year the eclipses in between are not known.
  if (shownYear < kFirstEclipseYear)
    return Fill(Tr("Next Eclipse: not computed before %1"), {std::to_string(kFirstEclipseYear)});
  const int last = std::min(shownYear + 1, kLastEclipseYear);
  for (int year = std::max(shownYear, kFirstEclipseYear); year <= last; ++year) {
    for (const ShownEclipse& shown : ShownEclipsesOfYear(api, year, loc, s)) {
      const Eclipse& e = shown.eclipse;
      const double end = e.contacts.empty() ? e.greatestJd : std::max(e.greatestJd, e.contacts.back().jdUt);
      if (end < now) continue;
      const std::string day = calendar::DayNumberText(shown.day), month = calendar::MonthNameText(shown.month),
                        year = std::to_string(shown.year);
      const std::string date = s.DateFormatMDY ? Fill(TrC("month day year", "%1 %2 %3"), {month, day, year})
                                               : Fill(TrC("day month year", "%1 %2 %3"), {day, month, year});
      return Fill(Tr("Next Eclipse: %1, %2, %3"), {EclipseTitle(e), date, SeenPart(e, s.Clock24Hour)});
    }
  }
  return Fill(Tr("Next Eclipse: none before %1"), {std::to_string(kLastEclipseYear + 1)});
}

}  // namespace almanac
