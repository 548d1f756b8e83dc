#include "almanac/dark_hours.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_text.h"
#include "almanac/ical_export.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace almanac {
namespace {

// The standard time of the place: the minutes of a night count without the summer hour,
// so that a night across a clock change keeps its true length.
constexpr orbit::DstRules kStandardTime{8, true, 2};
constexpr int kAstronomical = 18;
constexpr int kDay = 1440;

calendar::Date Shifted(int day, int month, int year, int days) {
  return calendar::DateOfLibraryDayNumber(calendar::LibraryDayNumber({day, month, year}) + days);
}

// Minutes from the evening's midnight of an event of the date `offset` days later.
int MinutesOf(const ClockEvent& e, int offset) {
  return (offset + (e.nextDay ? 1 : 0) - (e.previousDay ? 1 : 0)) * kDay + e.hour * 60 + e.minute;
}

int SunTransitMinutes(const orbit::Api& api, const calendar::Date& d, int offset, const orbit::Place& at) {
  const DayEvents e = DayEventsAt(api, true, d.day, d.month, d.year, at, kStandardTime);
  return e.transit ? MinutesOf(*e.transit, offset) : offset * kDay + 720;
}

// The darkness of the night between the transits of the evening and of the next day.
struct SunNight {
  Darkness darkness = Darkness::NoDarkness;
  NightSpan dark;
};
SunNight SunNightOf(const orbit::Api& api, int day, int month, int year, const orbit::Place& at) {
  const calendar::Date evening{day, month, year}, morning = Shifted(day, month, year, 1);
  const Twilight tonight = TwilightAt(api, kAstronomical, evening.day, evening.month, evening.year, at, kStandardTime);
  const Twilight tomorrow = TwilightAt(api, kAstronomical, morning.day, morning.month, morning.year, at, kStandardTime);
  // Without a dusk the Sun stayed above -18 degrees all evening, or below it since the
  // transit; without a dawn likewise for the next morning.
  const bool belowAtTransit = !tonight.dusk && !tonight.dawn && !tonight.alwaysAbove;
  const bool belowAtNextTransit = !tomorrow.dusk && !tomorrow.dawn && !tomorrow.alwaysAbove;
  SunNight n;
  std::optional<int> from, to;
  if (tonight.dusk)
    from = MinutesOf(*tonight.dusk, 0);
  else if (belowAtTransit)
    from = SunTransitMinutes(api, evening, 0, at);
  if (tomorrow.dawn)
    to = MinutesOf(*tomorrow.dawn, 1);
  else if (belowAtNextTransit)
    to = SunTransitMinutes(api, morning, 1, at);
  if (!from || !to || *to <= *from) return n;  // a grazing night: the two days disagree by a minute
  n.darkness = belowAtTransit || belowAtNextTransit ? Darkness::AllNight : Darkness::Dark;
  n.dark = {*from, *to};
  return n;
}

double JulianDayAt(int day, int month, int year, double minutes, double zoneHours) {
  const long number = calendar::LibraryDayNumber({day, month, year});
  return static_cast<double>(number) - 0.5 + minutes / kDay - zoneHours / 24;
}

double MoonFractionAt(const orbit::Api& api, double jdUt) {
  Real6 f{};
  api.CALCMOONSFRACTION(orbit::Real6FromDouble(jdUt), &f);
  return orbit::Real6ToDouble(f);
}

Location LocationOf(const orbit::Place& at) {
  Location loc;
  loc.Latitude = at.latitude;
  loc.Longitude = at.longitudeWest;
  loc.TimeZoneHours = at.timeZoneHours;
  return loc;
}

}  // namespace

std::vector<NightSpan> MoonlessParts(const NightSpan& dark, const std::vector<MoonCrossing>& crossings, bool upBefore) {
  std::vector<NightSpan> parts;
  bool up = upBefore;
  size_t i = 0;
  for (; i < crossings.size() && crossings[i].minutes <= dark.from; ++i) up = crossings[i].rise;
  int start = dark.from;
  for (; i < crossings.size() && crossings[i].minutes < dark.to; ++i) {
    if (crossings[i].rise == up) continue;  // a repeated event changes nothing
    if (crossings[i].rise && crossings[i].minutes > start) parts.push_back({start, crossings[i].minutes});
    up = crossings[i].rise;
    start = crossings[i].minutes;
  }
  if (!up && dark.to > start) parts.push_back({start, dark.to});
  return parts;
}

double DarkNight::DarkHours() const { return darkness == Darkness::NoDarkness ? 0 : (dark.to - dark.from) / 60.0; }

double DarkNight::MoonlessHours() const {
  int minutes = 0;
  for (const NightSpan& p : moonless) minutes += p.to - p.from;
  return minutes / 60.0;
}

DarkNight DarkNightOf(const orbit::Api& api, int day, int month, int year, const orbit::Place& at) {
  DarkNight n;
  n.day = day;
  n.month = month;
  n.year = year;
  n.zoneHours = at.timeZoneHours;
  const SunNight sun = SunNightOf(api, day, month, year, at);
  n.darkness = sun.darkness;
  n.dark = sun.dark;
  const double middle = n.darkness == Darkness::NoDarkness ? kDay : (n.dark.from + n.dark.to) / 2.0;
  n.moonFraction = MoonFractionAt(api, JulianDayAt(day, month, year, middle, at.timeZoneHours));
  if (n.darkness == Darkness::NoDarkness) return n;

  // The Moon's crossings from the day before (its state at dusk) to the day after the
  // darkness ends.
  std::vector<MoonCrossing> crossings;
  const int lastDay = n.dark.to / kDay + 1;
  for (int offset = -1; offset <= lastDay; ++offset) {
    const calendar::Date d = Shifted(day, month, year, offset);
    const DayEvents e = DayEventsAt(api, false, d.day, d.month, d.year, at, kStandardTime);
    const auto add = [&](const std::optional<ClockEvent>& c, bool rise) {
      if (c) crossings.push_back({MinutesOf(*c, offset), rise});
    };
    add(e.rise, true);
    add(e.set, false);
    for (const ClockEvent& c : e.laterRises) add(c, true);
    for (const ClockEvent& c : e.laterSets) add(c, false);
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const MoonCrossing& a, const MoonCrossing& b) { return a.minutes < b.minutes; });
  bool upBefore = false;
  if (!crossings.empty()) {
    upBefore = !crossings.front().rise;
  } else {
    const DayEvents e = DayEventsAt(api, false, day, month, year, at, kStandardTime);
    upBefore = e.status == DayStatus::PolarDay;
  }
  n.moonless = MoonlessParts(n.dark, crossings, upBefore);
  return n;
}

double NightJulianDay(const DarkNight& night, int minutes) {
  return JulianDayAt(night.day, night.month, night.year, minutes, night.zoneHours);
}

NightClock ClockOfNight(const orbit::Api& api, const DarkNight& night, int minutes, const orbit::DstRules& rules) {
  const int days = static_cast<int>(std::floor(minutes / static_cast<double>(kDay)));
  const int within = minutes - days * kDay;
  calendar::Date d = Shifted(night.day, night.month, night.year, days);
  int hour = within / 60, minute = within % 60;
  if (orbit::ClockShifted(api, d.year, calendar::YearStartWeekday(d.year, {d.year < 1583, false}), rules, d.day,
                          d.month, hour)) {
    if (++hour == 24) {
      hour = 0;
      d = Shifted(d.day, d.month, d.year, 1);
    }
  }
  return {d.day, d.month, d.year, hour, minute};
}

std::string NightClockText(const orbit::Api& api, const DarkNight& night, int minutes, const orbit::DstRules& rules) {
  const NightClock c = ClockOfNight(api, night, minutes, rules);
  return calendar::TwoDigits(c.hour) + ":" + calendar::TwoDigits(c.minute);
}

bool NightOfTheEveningBefore(int hour) { return hour < 12; }

std::string DarkHoursLine(const orbit::Api& api, const DarkNight& night, const orbit::DstRules& rules) {
  using resources::Fill;
  using resources::Tr;
  const std::string percent = std::to_string(std::lround(night.moonFraction * 100));
  if (night.darkness == Darkness::NoDarkness)
    return Fill(Tr("Dark: None, the Sun stays above -18\xC2\xB0, Moon %1%"), {percent});
  const auto clock = [&](int minutes) { return NightClockText(api, night, minutes, rules); };
  const int length = night.dark.to - night.dark.from;
  std::string moonless;
  if (night.moonless.empty()) moonless = resources::TrC("moonless", "None");
  // Two pieces keep the line within the dialog's 80 characters; a third is rare.
  for (size_t i = 0; i < night.moonless.size() && i < 2; ++i)
    moonless += (i > 0 ? ", " : "") + clock(night.moonless[i].from) + "-" + clock(night.moonless[i].to);
  if (night.moonless.size() > 2) moonless = Fill(Tr("%1 and more"), {moonless});
  // %1 and %2 the dark's start and end, %3 and %4 its hours and minutes, %5 the moonless
  // parts, %6 the Moon's lit percent.
  return Fill(Tr("Dark: %1 to %2 (%3h %4m), Moonless: %5, Moon %6%"),
              {clock(night.dark.from), clock(night.dark.to), std::to_string(length / 60), std::to_string(length % 60),
               moonless, percent});
}

DayCurves DayCurvesOf(const orbit::Api& api, int day, int month, int year, const orbit::Place& at, int stepMinutes,
                      int clockAheadMinutes) {
  DayCurves c;
  c.stepMinutes = std::clamp(stepMinutes, 1, 60);
  const Location loc = LocationOf(at);
  for (int m = 0; m <= kDay; m += c.stepMinutes) {
    const double ut = JulianDayAt(day, month, year, m - clockAheadMinutes, at.timeZoneHours);
    c.sun.push_back(NowTimesAt(api, loc, ut + at.timeZoneHours / 24, false, 0).sunAltitude);
    c.moon.push_back(MoonSeenAt(api, loc, ut).altitude);
  }
  const double noon = JulianDayAt(day, month, year, 720, at.timeZoneHours);
  c.moonFraction = MoonFractionAt(api, noon);
  c.moonWaxing = MoonFractionAt(api, noon + 0.1) > c.moonFraction;
  return c;
}

std::vector<YearDay> YearOfNights(const orbit::Api& api, int year, const orbit::Place& at) {
  std::vector<YearDay> days;
  const calendar::CalendarMode mode{year < 1583, false};
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= calendar::DaysInMonth(month, year, mode); ++day) {
      YearDay y;
      const DayEvents e = DayEventsAt(api, true, day, month, year, at, kStandardTime);
      if (e.status == DayStatus::PolarDay)
        y.daylightHours = 24;
      else if (e.rise && e.set)
        y.daylightHours = (MinutesOf(*e.set, 0) - MinutesOf(*e.rise, 0)) / 60.0;
      const SunNight n = SunNightOf(api, day, month, year, at);
      if (n.darkness != Darkness::NoDarkness) y.darkHours = (n.dark.to - n.dark.from) / 60.0;
      days.push_back(y);
    }
  }
  return days;
}

}  // namespace almanac
