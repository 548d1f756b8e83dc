// The library against an independent ephemeris: rise, transit and set at 27 places,
// the seasons and the Moon's quarters 1583-2153, positions and the illuminated fraction
// (tables in tests/data, written by tools/reference/make_tables.js).
//
// A missing or invented event, or an event of the neighbouring day, is a failure of its
// own; the bounds on the minutes follow from the method (a low-precision series, daily
// interpolation, times truncated to the minute). With SORVANTA_REFERENCE_FIGURES set the
// tests print the maximum and 95th percentile of each quantity (tools/reference/figures.sh).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calendar/text_helpers.h"
#include "support/orbit_builds.h"
#include "support/reference_tables.h"

namespace {

using test::D;
using test::Figures;
using test::Percentile95;
using test::R6;
using test::ReadTable;

ORBIT_BUILD_SUITE(ReferenceTables);

constexpr int16_t kNoEvent = 88;
constexpr double kNone = 1e9;

double Minutes(const std::string& field) { return field == "-" ? kNone : std::stod(field); }

// Clock minutes m against a reference in minutes from the date's midnight, modulo a day.
double ClockError(double clockMinutes, double reference) {
  double d = std::fmod(clockMinutes - reference, 1440.0);
  if (d < -720) d += 1440;
  if (d >= 720) d -= 1440;
  return d;
}

struct RiseSet {
  int16_t rh = -7, rm = -7, th = -7, tm = -7, sh = -7, sm = -7;
  int16_t status = 7;
  double declination = -99;  // degrees, at 0 h UT
};

RiseSet Call(const orbit::Api& api, int16_t body, int day, int month, int year, double lat, double lonEast,
             double zone) {
  RiseSet r;
  Real6 reals[9];
  Str255 text{};
  uint8_t above = 0;
  api.RISEANDSET(body, 0, 8, static_cast<int16_t>(day), static_cast<int16_t>(month), year, R6(lat),
                 R6(-lonEast), R6(zone), 1, 2, &r.rh, &r.rm, &r.th, &r.tm, &r.sh, &r.sm, &reals[0],
                 &reals[1], &reals[2], &reals[3], &reals[4], &reals[5], &reals[6], &reals[7], &reals[8],
                 &text, &r.status, &above);
  r.declination = D(reals[2]);
  return r;
}

struct Place {
  std::string name;
  double lat, lonEast, zone;
};

// DAYEVENTS of a date: its events as minutes from the date's midnight (the evening before
// negative, the next morning from 1440 on), kind 1 up and 2 down.
struct Listed {
  std::vector<std::pair<int, double>> events;
  double transit = kNone, transitAltitude = 0;
  int16_t status = 7;
};

Listed DayEvents(const orbit::Api& api, int16_t body, int16_t depression, int day, int month, int year,
                 const Place& p) {
  int16_t count = -1, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, days[6] = {}, th = -7, tm = -7;
  Real6 altitude{};
  uint8_t above = 0;
  Listed out;
  api.DAYEVENTS(body, depression, 8, static_cast<int16_t>(day), static_cast<int16_t>(month), year, R6(p.lat),
                R6(-p.lonEast), R6(p.zone), 1, 2, &count, kinds, hours, minutes, days, &th, &tm, &altitude,
                &out.status, &above);
  for (int i = 0; i < count && i < 6; ++i)
    out.events.push_back({kinds[i], days[i] * 1440.0 + hours[i] * 60 + minutes[i]});
  if (th != kNoEvent) out.transit = th * 60 + tm;
  out.transitAltitude = D(altitude);
  return out;
}

std::vector<double> MinutesList(const std::string& field) {
  std::vector<double> out;
  if (field == "-") return out;
  std::stringstream split(field);
  std::string item;
  while (std::getline(split, item, ',')) out.push_back(std::stod(item));
  return out;
}

// Matches a date's reference events against the shown ones: each reference event must be
// shown on its date within the bound, and each shown one must be a reference event. An
// event within the bound of a midnight may be shown on the neighbouring date instead
// (`neighbour` lists that date's events of a kind, in minutes from this date's midnight).
//
// Where the body grazes the altitude sought, a fraction of an arcminute between this
// low-precision method and the reference moves the crossing by minutes, or decides
// whether it happens: the bound of an event is then the time the reference's body takes
// to move by the method's error in altitude (`tolerance`, arcminutes, over its rate), and
// a rise and set less than 90 minutes apart (a grazing pair) may be lost or invented
// together. Both are counted.
struct Event {
  int kind;        // 1 up, 2 down
  double minutes;  // from the date's midnight
  double rate = 1e9;  // arcminutes a minute
};

struct Matching {
  int slow = 0, grazingPairs = 0;
  std::vector<double> errors;
  std::vector<std::string> faults;
};

void Match(const std::vector<Event>& reference, const std::vector<Event>& shown, double bound, double tolerance,
           const std::function<std::vector<double>(int kind, double minutes)>& neighbour, Matching& m,
           const std::string& what) {
  const auto name = [&](int kind) { return what + (kind == 1 ? " rise" : " set"); };
  std::vector<bool> used(shown.size(), false), matched(reference.size(), false);
  for (size_t r = 0; r < reference.size(); ++r) {
    const Event& ref = reference[r];
    const double allowed = std::max(bound, tolerance / ref.rate);
    int best = -1;
    for (size_t i = 0; i < shown.size(); ++i)
      if (!used[i] && shown[i].kind == ref.kind &&
          (best < 0 || std::fabs(shown[i].minutes - ref.minutes) <
                           std::fabs(shown[static_cast<size_t>(best)].minutes - ref.minutes)))
        best = static_cast<int>(i);
    if (best >= 0 && std::fabs(shown[static_cast<size_t>(best)].minutes - ref.minutes) <= allowed) {
      used[static_cast<size_t>(best)] = matched[r] = true;
      const double error = shown[static_cast<size_t>(best)].minutes - ref.minutes;
      if (std::fabs(error) > bound) ++m.slow; else m.errors.push_back(error);
      continue;
    }
    if (std::fabs(ref.minutes) <= allowed || std::fabs(ref.minutes - 1440) <= allowed)
      for (const double other : neighbour(ref.kind, ref.minutes))
        matched[r] = matched[r] || std::fabs(other - ref.minutes) <= allowed;
  }
  // A grazing pair: an unmatched rise and set less than 90 minutes apart.
  const auto paired = [](const auto& events, const std::vector<bool>& done, size_t i, auto minutesOf, auto kindOf) {
    for (size_t k = 0; k < events.size(); ++k)
      if (k != i && !done[k] && kindOf(events[k]) != kindOf(events[i]) &&
          std::fabs(minutesOf(events[k]) - minutesOf(events[i])) < 90)
        return true;
    return false;
  };
  const auto minutesOf = [](const Event& e) { return e.minutes; };
  const auto kindOf = [](const Event& e) { return e.kind; };
  for (size_t r = 0; r < reference.size(); ++r) {
    if (matched[r]) continue;
    if (paired(reference, matched, r, minutesOf, kindOf)) {
      ++m.grazingPairs;
      continue;
    }
    m.faults.push_back("lost " + name(reference[r].kind) + " at " + std::to_string(reference[r].minutes) +
                       " (rate " + std::to_string(reference[r].rate) + "'/min)");
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    if (used[i]) continue;
    // The neighbouring date's event, shown here within the bound of the midnight.
    if (std::fabs(shown[i].minutes) <= bound || std::fabs(shown[i].minutes - 1440) <= bound) continue;
    if (paired(shown, used, i, minutesOf, kindOf)) {
      ++m.grazingPairs;
      continue;
    }
    m.faults.push_back("invented " + name(shown[i].kind) + " at " + std::to_string(shown[i].minutes));
  }
}

std::vector<Event> EventsOf(const Listed& l, double shift = 0) {
  std::vector<Event> out;
  for (const auto& [kind, minutes] : l.events) out.push_back({kind, minutes + shift});
  return out;
}

std::vector<double> OfKind(const Listed& l, int kind, double shift = 0) {
  std::vector<double> out;
  for (const auto& [k, minutes] : l.events)
    if (k == kind) out.push_back(minutes + shift);
  return out;
}

// Reference events from a time and a rate field each (comma lists for the Moon).
void AddReference(std::vector<Event>& out, int kind, const std::string& times, const std::string& rates) {
  const std::vector<double> t = MinutesList(times), r = MinutesList(rates);
  for (size_t i = 0; i < t.size(); ++i) out.push_back({kind, t[i], i < r.size() ? r[i] : 1e9});
}

struct Date {
  int year, month, day;
};
Date Neighbour(int year, int month, int day, int step) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const auto length = [&](int m) { return kDays[m - 1] + (m == 2 && leap ? 1 : 0); };
  day += step;
  if (day < 1) {
    if (--month < 1) return {year - 1, 12, 31};
    return {year, month, length(month)};
  }
  if (day > length(month)) {
    if (++month > 12) return {year + 1, 1, 1};
    return {year, month, 1};
  }
  return {year, month, day};
}

// Every row of the table: the Sun's rise, transit and set around the date's transit and its
// three twilights, the Moon's every rise and set within the date and its transit, each on
// its date and within the bound, none lost and none invented; the altitude at every
// transit, on polar days and nights too. RISEANDSET gives the same first events as
// DAYEVENTS.
TEST_P(ReferenceTables, RiseTransitSetOnTheirDays) {
  const auto table = ReadTable("reference_rise_set.tsv");
  ASSERT_GT(table.size(), 20000u);
  std::vector<Place> places;
  Figures figures;
  int failures = 0, rows = 0, slow = 0, grazing = 0;
  // The method's error in altitude, arcminutes: the Sun's place and the refraction at the
  // horizon; the Moon's truncated series.
  constexpr double kSunTolerance = 1.0, kMoonTolerance = 2.5;
  // Whether the Sun reaches an altitude is decided by the method's error where a
  // culmination comes within 2' of it: such days may lose or invent that crossing.
  const auto grazingSun = [](double culmination, double sought) { return std::fabs(culmination - sought) * 60 <= 2; };
  double sunTransitAltitude = 0;  // of the Sun row before a twilight row
  for (const auto& row : table) {
    if (row[0] == "P") {
      places.push_back({row[2], std::stod(row[3]), std::stod(row[4]), std::stod(row[5])});
      continue;
    }
    if (failures > 20) break;  // enough to see the fault
    ++rows;
    const Place& p = places.at(std::stoul(row[1]));
    const int date = std::stoi(row[2]);
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    const bool high = std::fabs(p.lat) > 60;
    const std::string band = high ? " |lat|>60" : " |lat|<=60";
    const double bound = high ? 4.0 : 2.0;
    const std::string where = p.name + " " + row[2];
    const Date before = Neighbour(year, month, day, -1), after = Neighbour(year, month, day, 1);
    const auto none = [](int, double) { return std::vector<double>{}; };
    Matching m;
    std::string kind;
    // Lost or invented crossings of a grazing Sun are excused (and counted).
    const auto sunMatch = [&](const std::vector<Event>& reference, const std::vector<Event>& shown, double sought,
                              double lowerBefore, double lowerAfter, const std::string& what) {
      Matching t;
      Match(reference, shown, bound, kSunTolerance, none, t, what);
      if (!t.faults.empty() && high &&
          (grazingSun(sunTransitAltitude, sought) || grazingSun(lowerBefore, sought) || grazingSun(lowerAfter, sought))) {
        ++grazing;
        return;
      }
      m.slow += t.slow;
      m.grazingPairs += t.grazingPairs;
      m.faults.insert(m.faults.end(), t.faults.begin(), t.faults.end());
      for (const double e : t.errors) {
        figures.Add(what + band, e);
        m.errors.push_back(e);
      }
    };
    if (row[0] == "T") {
      // Dawn and dusk of the three twilights, as the Sun's rise and set around the transit.
      static constexpr int kDepressions[3] = {6, 12, 18};
      static constexpr const char* kNames[3] = {"civil", "nautical", "astronomical"};
      for (int k = 0; k < 3; ++k) {
        const Listed l = DayEvents(api(), 1, static_cast<int16_t>(kDepressions[k]), day, month, year, p);
        std::vector<Event> reference;
        AddReference(reference, 1, row[3 + 2 * k], row[9 + 2 * k]);
        AddReference(reference, 2, row[4 + 2 * k], row[10 + 2 * k]);
        sunMatch(reference, EventsOf(l), -kDepressions[k], std::stod(row[15]), std::stod(row[16]),
                 std::string("twilight ") + kNames[k]);
      }
      kind = "twilight";
    } else {
      const bool sun = row[3] == "S";
      const int16_t body = sun ? 1 : 0;
      kind = sun ? "Sun" : "Moon";
      const double ref[3] = {Minutes(row[4]), Minutes(row[5]), Minutes(row[6])};
      const double refAltitude = row[7] == "-" ? 0 : std::stod(row[7]);
      const Listed l = DayEvents(api(), body, 0, day, month, year, p);
      const RiseSet r = Call(api(), body, day, month, year, p.lat, p.lonEast, p.zone);
      std::vector<Event> reference;
      bool polar;
      if (sun) {
        sunTransitAltitude = refAltitude;
        AddReference(reference, 1, row[4], row[8]);
        AddReference(reference, 2, row[6], row[9]);
        polar = reference.empty();
        // The first or last day of a polar day or night: one crossing.
        sunMatch(reference, EventsOf(l), -0.8333, std::stod(row[10]), std::stod(row[11]),
                 reference.size() == 1 ? "Sun rise/set, polar edge" : "Sun rise/set");
      } else {
        AddReference(reference, 1, row[8], row[10]);
        AddReference(reference, 2, row[9], row[11]);
        polar = reference.empty();
        // The neighbouring dates' events, in minutes from this date's midnight.
        const auto neighbour = [&](int eventKind, double minutes) {
          const Date d = minutes < 720 ? before : after;
          return OfKind(DayEvents(api(), 0, 0, d.day, d.month, d.year, p), eventKind, minutes < 720 ? -1440 : 1440);
        };
        Match(reference, EventsOf(l), bound, kMoonTolerance, neighbour, m, "Moon");
        const bool twice = OfKind(l, 1).size() > 1 || OfKind(l, 2).size() > 1;
        for (const double e : m.errors) figures.Add(twice ? "Moon rise/set, dates of two" + band : "Moon rise/set" + band, e);
      }
      // The transit, on every date that has one, and the altitude then. One within two
      // minutes of a midnight may be shown on the neighbouring date.
      const auto neighbourTransit = [&](double minutes) {
        const Date d = minutes < 720 ? before : after;
        const Listed other = DayEvents(api(), body, 0, d.day, d.month, d.year, p);
        return other.transit == kNone ? kNone : other.transit + (minutes < 720 ? -1440 : 1440);
      };
      if (ref[1] != kNone) {
        const double error = l.transit == kNone ? kNone : ClockError(l.transit, ref[1]);
        if (l.transit == kNone && !(std::min(ref[1], 1440 - ref[1]) <= 2.0 &&
                                    std::fabs(neighbourTransit(ref[1]) - ref[1]) <= 2.0)) {
          m.faults.push_back("lost transit at " + std::to_string(ref[1]));
        } else if (l.transit != kNone) {
          figures.Add(kind + (polar ? " transit, polar day/night" : " transit") + band, error);
          if (std::fabs(error) > 2.0) m.faults.push_back("transit " + std::to_string(error) + " min off");
          const double altitudeError = l.transitAltitude - refAltitude;
          figures.Add(kind + " altitude at transit (deg)", altitudeError);
          if (std::fabs(altitudeError) > (sun ? 0.03 : 0.1))
            m.faults.push_back("altitude at transit " + std::to_string(l.transitAltitude) + " against " +
                               std::to_string(refAltitude));
        }
      } else if (l.transit != kNone && std::min(l.transit, 1440 - l.transit) > 2.0) {
        m.faults.push_back("invented transit at " + std::to_string(l.transit));
      }
      // RISEANDSET shows the same first events (its Moon puts a set first in the rise fields).
      int16_t h[3] = {r.rh, r.th, r.sh}, mi[3] = {r.rm, r.tm, r.sm};
      if (!sun && (r.status == 2 || r.status == 4)) {
        std::swap(h[0], h[2]);
        std::swap(mi[0], mi[2]);
      }
      for (int k : {0, 2}) {
        const std::vector<double> listed = OfKind(l, k == 0 ? 1 : 2);
        const bool shown = r.status != 1 && h[k] != kNoEvent;
        const double first = listed.empty() ? kNone : std::fmod(listed[0] + 1440, 1440);
        if (shown != !listed.empty() || (shown && first != h[k] * 60 + mi[k]))
          m.faults.push_back(std::string("RISEANDSET's ") + (k == 0 ? "rise" : "set") + " differs from DAYEVENTS'");
      }
      if (r.th != kNoEvent && (r.th * 60 + r.tm != l.transit))
        m.faults.push_back("RISEANDSET's transit differs from DAYEVENTS'");
    }
    slow += m.slow;
    grazing += m.grazingPairs;
    if (!m.faults.empty()) {
      ++failures;
      std::string text;
      for (const auto& f : m.faults) text += "\n  " + f;
      ADD_FAILURE() << where << " " << kind << ":" << text;
    }
  }
  EXPECT_GT(rows, 20000);
  // About 4,000 Sun days and 6,000 Moon days lie above 60 degrees here.
  EXPECT_LE(grazing, 40);
  EXPECT_LE(slow, 40);
  figures.Print(std::string("rise/transit/set and twilight, minutes, ") + (IsSoftware() ? "SW" : "FP"));
  if (std::getenv("SORVANTA_REFERENCE_FIGURES") != nullptr)
    std::printf("grazing days or pairs excused: %d; slow crossings beyond the bound (within their rate's): %d\n",
                grazing, slow);
}

}  // namespace

namespace {

// The bounds on the instants shown to the minute: the minute is truncated (up to a
// minute early) on top of the method's error, which the series keep within about half a
// minute of the reference over 1583-2153.
constexpr double kInstantMax = 1.5, kInstantP95 = 1.0;

// The equinoxes and solstices of every year 1583-2153 at Greenwich (zone 0, no daylight
// saving) against the reference instants.
TEST_P(ReferenceTables, SeasonsToTheMinute) {
  const auto rows = ReadTable("reference_seasons.tsv");
  ASSERT_EQ(rows.size(), 4u * (2153 - 1583 + 1));
  Figures figures;
  std::vector<double> errors;
  double worst = 0;
  std::string worstRow;
  for (const auto& row : rows) {
    const int year = std::stoi(row[0]), kind = std::stoi(row[1]);
    const double referenceJd = std::stod(row[2]);
    int16_t day = -7, month = -7, eventYear = -7, hour = -7, minute = -7;
    api().FIRSTEQUINOX(R6(0), year, kind, 0, 8, 1, 2, &day, &month, &eventYear, &hour, &minute);
    Real6 jd{};
    api().GREGTOJUL(R6(day + (hour + minute / 60.0) / 24), month, eventYear, &jd);
    const double error = (D(jd) - referenceJd) * 1440;  // minutes, the shown minute truncated
    figures.Add("season (min)", error);
    errors.push_back(error);
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstRow = row[0] + " kind " + row[1];
    }
  }
  figures.Print(IsSoftware() ? "seasons, SW" : "seasons, FP");
  EXPECT_LE(std::fabs(worst), kInstantMax) << "worst: " << worstRow << " off by " << worst << " min";
  EXPECT_LE(Percentile95(errors), kInstantP95);
}

}  // namespace

namespace {

double Circle(double degrees) { return std::fmod(std::fmod(degrees + 180, 360) + 360, 360) - 180; }

// Every quarter of the Moon 1583-2153 as the month lists show them at Greenwich, 24-hour
// clock, no daylight saving, against the reference (apparent longitudes): the lists of
// all months run together hold the reference's quarters one for one, in the same order,
// none lost, doubled or invented, each within the bounds of the instants.
TEST_P(ReferenceTables, MoonQuartersOfTheMonthLists) {
  const auto rows = ReadTable("reference_quarters.tsv");
  ASSERT_GT(rows.size(), 28000u);
  struct Quarter {
    double jd;
    int kind;
  };
  std::vector<Quarter> listed;
  for (int year = 1583; year <= 2153; ++year) {
    for (int month = 1; month <= 12; ++month) {
      int32_t days[6] = {}, kinds[6] = {}, count = 0;
      int16_t nd = 0, nm = 0, ny = 0;
      Str255 times[6] = {};
      api().CALCNEXTMOONPHASES(8, static_cast<int16_t>(month), year, 0, R6(0), 1, 2, 1, 0, days, kinds, &count,
                               &nd, &nm, &ny, times);
      for (int i = 0; i < count && i < 5; ++i) {
        const std::string t(times[i].text, times[i].length);  // "HH:MM"
        Real6 shown{};
        api().GREGTOJUL(R6(days[i] + (std::stoi(t.substr(0, 2)) + std::stoi(t.substr(3, 2)) / 60.0) / 24),
                        static_cast<int16_t>(month), year, &shown);
        listed.push_back({D(shown), kinds[i]});
      }
    }
  }
  ASSERT_EQ(listed.size(), rows.size()) << "quarters lost or invented";
  Figures figures;
  std::vector<double> errors;
  double worst = 0, worstJd = 0;
  int wrongKind = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const double jd = std::stod(rows[i][0]);
    const int kind = std::stoi(rows[i][1]);
    if (listed[i].kind != kind && ++wrongKind <= 5)
      ADD_FAILURE() << "the quarter at JD " << jd << " listed as kind " << listed[i].kind;
    const double error = (listed[i].jd - jd) * 1440;
    figures.Add("quarter (min)", error);
    errors.push_back(error);
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstJd = jd;
    }
  }
  figures.Print(IsSoftware() ? "quarters, SW" : "quarters, FP");
  EXPECT_EQ(wrongKind, 0);
  EXPECT_LE(std::fabs(worst), kInstantMax) << "worst: the quarter at JD " << worstJd;
  EXPECT_LE(Percentile95(errors), kInstantP95);
}

// Present positions (geocentric, unrefracted) and the Moon's lit fraction at 600 instants
// and places. Bounds from the series: the Sun's place is good to about 0.01 degree, the
// Moon's truncated series to a few hundredths (its largest left-out terms); the azimuth
// error is weighed by the cosine of the altitude, where a degree of azimuth is a degree
// on the sky. The lit fraction follows the Moon's elongation: a tenth of a percent.
TEST_P(ReferenceTables, PresentPositionsAndTheLitFraction) {
  const auto rows = ReadTable("reference_positions.tsv");
  ASSERT_GT(rows.size(), 500u);
  Figures figures;
  double sunWorst = 0, moonWorst = 0, fractionWorst = 0;
  for (const auto& row : rows) {
    const double jd = std::stod(row[0]), lat = std::stod(row[1]), lonEast = std::stod(row[2]);
    Real6 r[10] = {};
    api().NOWTIMES(R6(jd), R6(lat), R6(-lonEast), R6(0), 0, 3, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6],
                   &r[7], &r[8], &r[9]);
    const double sunAlt = std::stod(row[3]), sunAz = std::stod(row[4]);
    const double moonAlt = std::stod(row[5]), moonAz = std::stod(row[6]), fraction = std::stod(row[7]);
    const double kRad = 3.14159265358979 / 180;
    const double sunError = std::hypot(D(r[4]) - sunAlt, Circle(D(r[5]) - sunAz) * std::cos(sunAlt * kRad));
    const double moonError = std::hypot(D(r[6]) - moonAlt, Circle(D(r[7]) - moonAz) * std::cos(moonAlt * kRad));
    const double fractionError = D(r[8]) - fraction * 100;
    figures.Add("Sun position (deg)", sunError);
    figures.Add("Moon position (deg)", moonError);
    figures.Add("Moon lit fraction (percent points)", fractionError);
    sunWorst = std::max(sunWorst, sunError);
    moonWorst = std::max(moonWorst, moonError);
    fractionWorst = std::max(fractionWorst, std::fabs(fractionError));
  }
  figures.Print(IsSoftware() ? "positions, SW" : "positions, FP");
  EXPECT_LT(sunWorst, 0.02);
  EXPECT_LT(moonWorst, 0.1);
  EXPECT_LT(fractionWorst, 0.1);
}

// The Moon as a place on the ground sees it (topocentric, unrefracted) at 300 instants
// and places, three of them near the poles, and at the four instants the dialogs are
// checked at. The parallax shifts the Moon by up to a degree; what is left is the
// series' own error, as for the geocentric place (a few hundredths of a degree), and
// that of its parallax series (its largest left-out terms are some 0.0003 degree of
// 0.95, a few hundredths of a percent of the distance). The parallactic angle turns fast
// near the zenith, where a small error of place is a large one of angle: its error is
// weighed by the sine of the zenith distance, which makes it an arc on the sky again;
// so is the bright limb's angle (from north, and from the zenith as the place sees it,
// which turns the drawn Moon) by the sine of the Moon's elongation from the Sun, which
// is small near new and full Moon, where the limb's direction is ill defined (the limb
// from the zenith by the smaller of the two sines).
TEST_P(ReferenceTables, TheMoonSeenFromThePlace) {
  const auto rows = ReadTable("reference_moon_seen.tsv");
  ASSERT_GT(rows.size(), 300u);
  Figures figures;
  double placeWorst = 0, distanceWorst = 0, angleWorst = 0, limbWorst = 0;
  const double kRad = 3.14159265358979 / 180;
  for (const auto& row : rows) {
    // R: JD, latitude, longitude; N: name, latitude, longitude, offset, date, time, JD.
    const bool named = row[0] == "N";
    const size_t at = named ? 8 : 4;
    const double jd = std::stod(row[named ? 7 : 1]), lat = std::stod(row[2]), lonEast = std::stod(row[3]);
    Real6 r[6] = {};
    api().MOONTOPOCENTRIC(R6(jd), R6(lat), R6(-lonEast), &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    const double altitude = std::stod(row[at]), azimuth = std::stod(row[at + 1]), km = std::stod(row[at + 2]);
    const double q = std::stod(row[at + 3]);
    const double placeError =
        std::hypot(D(r[2]) - altitude, Circle(D(r[3]) - azimuth) * std::cos(altitude * kRad));
    const double distanceError = (6378.137 / std::sin(D(r[4]) * kRad) - km) / km * 100;
    const double angleError = Circle(D(r[5]) - q) * std::cos(altitude * kRad);
    // The bright limb from NOWTIMES' Sun with the geocentric and with the seen Moon.
    Real6 n[10] = {}, limb{}, limbSeen{};
    api().NOWTIMES(R6(jd), R6(lat), R6(-lonEast), R6(0), 0, 3, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6],
                   &n[7], &n[8], &n[9]);
    api().MOONS_ANGLE(n[0], n[1], n[2], n[3], &limb);
    api().MOONS_ANGLE(n[0], n[1], r[0], r[1], &limbSeen);
    const double cosPhase = 2 * D(n[8]) / 100 - 1;
    const double sinElongation = std::sqrt(std::max(0.0, 1 - cosPhase * cosPhase));
    const double limbError = Circle(D(limb) - std::stod(row[at + 4])) * sinElongation;
    // The limb seen from the place carries the parallactic angle's error too.
    const double limbSeenError =
        Circle(D(limbSeen) - D(r[5]) - std::stod(row[at + 5])) * std::min(sinElongation, std::cos(altitude * kRad));
    SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
    EXPECT_GE(D(r[5]), 0);
    EXPECT_LT(D(r[5]), 360);
    figures.Add("Moon seen, place (deg)", placeError);
    figures.Add("Moon distance (percent)", distanceError);
    figures.Add("parallactic angle x sin z (deg)", angleError);
    figures.Add("bright limb x sin elongation (deg)", limbError);
    figures.Add("limb seen x sin el, sin z (deg)", limbSeenError);
    placeWorst = std::max(placeWorst, placeError);
    distanceWorst = std::max(distanceWorst, std::fabs(distanceError));
    angleWorst = std::max(angleWorst, std::fabs(angleError));
    limbWorst = std::max({limbWorst, std::fabs(limbError), std::fabs(limbSeenError)});
  }
  figures.Print(IsSoftware() ? "the Moon seen from the place, SW" : "the Moon seen from the place, FP");
  EXPECT_LT(placeWorst, 0.1);
  EXPECT_LT(distanceWorst, 0.05);
  EXPECT_LT(angleWorst, 0.1);
  EXPECT_LT(limbWorst, 0.1);
}

}  // namespace
