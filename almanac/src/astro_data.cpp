#include "almanac/astro_data.h"

#include <cmath>

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "platform/printing.h"
#include "resources/translate.h"

namespace almanac {
namespace {

using resources::Fill;
using resources::Tr;
using resources::TrC;

using orbit::Real6FromDouble;
using orbit::Real6ToDouble;

// The date unit's mode for the library's calendar: Julian before the reform year.
calendar::CalendarMode LibraryMode(int year) { return {year < 1583, false}; }

int Jan1Weekday(int year) { return calendar::YearStartWeekday(year, LibraryMode(year)); }

orbit::DstRules RulesOf(const calendar::Settings& s) { return {s.DstCountry, s.DstNotAutomatic, s.DstMode}; }

// "92955807.3" -> "92,955,807.3".
std::string Grouped(const std::string& fixed) {
  const size_t point = fixed.find('.');
  std::string whole = fixed.substr(0, point), rest = point == std::string::npos ? "" : fixed.substr(point);
  std::string sign;
  if (!whole.empty() && whole[0] == '-') {
    sign = "-";
    whole.erase(0, 1);
  }
  std::string out;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return sign + out + rest;
}

std::string Time(bool clock24, int hour, int minute) { return calendar::CurrentTimeText(hour, minute, clock24); }

// NOWTIMES at a local clock instant of the date; the clock includes the summer hour
// when the DST-active test holds for that hour.
SkyNow NowTimes(const orbit::Api& api, const calendar::Settings& s, const Location& loc, int day, int month, int year,
                int hour, int minute, int16_t mode) {
  const double jd = Real6ToDouble(JulianDayOf(api, day, month, year, hour, minute));
  return NowTimesAt(api, loc, jd, DaylightSavingActive(api, s, day, month, year, hour), mode);
}

double MoonsFraction(const orbit::Api& api, double jd) {
  Real6 f{};
  api.CALCMOONSFRACTION(Real6FromDouble(jd), &f);
  return Real6ToDouble(f);
}

std::string AltitudeAtTransit(double altitude) {
  return Fill(Tr("Altitude at Transit: %1 (%2)"), {AngleDegrees(altitude), AngleDegrees(180)}) + ", ";
}

std::string DateLine(int weekday, const SnapshotInstant& t, const calendar::Settings& s) {
  const std::string year = t.year > 0 ? Fill(Tr("%1 AD"), {std::to_string(t.year)})
                                      : Fill(Tr("%1 BC"), {std::to_string(1 - t.year)});
  return DateTimeInWords(s.DateFormatMDY, weekday, t.day, t.month, year, Time(s.Clock24Hour, t.hour, t.minute));
}

}  // namespace

// ---- The place and daylight-saving lines ----------------------------------------------------------------------

std::string DateTimeInWords(bool monthFirst, int weekday, int day, int month, const std::string& year,
                            const std::string& time) {
  const std::string args[] = {calendar::WeekdayNameText(weekday), calendar::DayNumberText(day), calendar::MonthNameText(month)};
  // %1 the weekday, %2 the day, %3 the month, %4 the year, %5 the time.
  return monthFirst ? Fill(TrC("date and time in words", "%1, %3 %2, %4 at %5"), {args[0], args[1], args[2], year, time})
                    : Fill(TrC("date and time in words", "%1, %2 %3, %4 at %5"), {args[0], args[1], args[2], year, time});
}

// The library's day length, "(16h 38m 25s)", in the current language; a text of any
// other shape is shown as it comes.
std::string DayLengthText(const std::string& libraryText) {
  std::string parts[3];
  size_t i = 1;
  const char units[] = {'h', 'm', 's'};
  if (libraryText.empty() || libraryText[0] != '(') return libraryText;
  for (int k = 0; k < 3; ++k) {
    while (i < libraryText.size() && libraryText[i] >= '0' && libraryText[i] <= '9') parts[k] += libraryText[i++];
    if (parts[k].empty() || i >= libraryText.size() || libraryText[i] != units[k]) return libraryText;
    ++i;
    if (k < 2 && (i >= libraryText.size() || libraryText[i++] != ' ')) return libraryText;
  }
  if (i + 1 != libraryText.size() || libraryText[i] != ')') return libraryText;
  return Fill(Tr("(%1h %2m %3s)"), {parts[0], parts[1], parts[2]});
}

std::string PlaceLine(const std::string& cityName, const Location& loc) {
  return Fill(Tr("%1 at %2, %3"), {cityName, loc.LatitudeText, loc.LongitudeText});
}

std::string DaylightSavingLine(const calendar::Settings& s, const Location& loc, bool active) {
  // "None" keeps a semicolon of its own before the state.
  const std::string mode = s.DstMode == 0   ? TrC("daylight saving", "Automatic")
                           : s.DstMode == 1 ? TrC("daylight saving", "Manual")
                           : s.DstMode == 2 ? TrC("daylight saving", "None") + ";"
                                            : "";
  const double zone = loc.TimeZoneHours;
  const double magnitude = zone < 0 ? -zone : zone;
  const int whole = static_cast<int>(magnitude);
  const int tenths = static_cast<int>(std::lround((magnitude - whole) * 10)) % 10;
  std::string zoneText = zone < 0 ? "-" : "+";
  if (zone >= 0 && zone < 10) zoneText += "0";
  zoneText += std::to_string(whole) + "." + std::to_string(tenths);
  return Fill(active && s.DstMode < 2 ? Tr("Daylight Saving: %1 (Active); Time Zone: (%2)")
                                      : Tr("Daylight Saving: %1 (Inactive); Time Zone: (%2)"),
              {mode, zoneText});
}

bool DaylightSavingActive(const orbit::Api& api, const calendar::Settings& s, int day, int month, int year, int hour) {
  return orbit::ClockShifted(api, year, Jan1Weekday(year), RulesOf(s), day, month, hour);
}

PlaceLines PlaceAndDaylightSaving(const orbit::Api& api, const calendar::Settings& s, const Location& loc,
                                  const std::string& cityName, int day, int month, int year, int hour) {
  return {PlaceLine(cityName, loc), DaylightSavingLine(s, loc, DaylightSavingActive(api, s, day, month, year, hour))};
}

// ---- Format pieces ----------------------------------------------------------------------

std::string ConstantlyLine(bool sun, bool above, const std::string& transitTime) {
  const std::string text = sun ? (above ? Tr("The Sun is constantly above the horizon!")
                                        : Tr("The Sun is constantly below the horizon!"))
                               : (above ? Tr("The Moon is constantly above the horizon!")
                                        : Tr("The Moon is constantly below the horizon!"));
  if (transitTime.empty()) return text;
  return Fill(TrC("constantly above or below, then the transit", "%1 Transit: %2"), {text, transitTime});
}

size_t SnapshotLineLimit() {
  return resources::CurrentLanguage() == "en" ? kSnapshotLineCharacters : std::string::npos;
}

std::string CutCharacters(const std::string& text, size_t n) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a continuation byte (10xxxxxx).
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (characters == n) return text.substr(0, i);
      ++characters;
    }
  }
  return text;
}

std::string PhaseName(double f, bool waxing) {
  std::string name;
  if (f < 5)
    name = Tr("New Moon");
  else if (f < 45)
    name = waxing ? Tr("Waxing Crescent") : Tr("Waning Crescent");
  else if (f < 55)
    name = waxing ? Tr("First Quarter") : Tr("Last Quarter");
  else if (f < 95)
    name = waxing ? Tr("Waxing Gibbous") : Tr("Waning Gibbous");
  else
    name = Tr("Full Moon");
  return Fill(Tr("Current Phase - %1"), {name});
}

std::string TwilightTimesLine(bool clock24, const Twilight& twilight) {
  // A start the evening before is not on this day's clock; an end past midnight is the
  // next morning's, as the set is.
  const auto& dawn = twilight.dawn;
  const auto& dusk = twilight.dusk;
  const std::string startText = dawn && !dawn->previousDay ? Time(clock24, dawn->hour, dawn->minute) : Tr("N/A");
  const std::string endText =
      dusk ? calendar::SetTimeText(Time(clock24, dusk->hour, dusk->minute), dusk->nextDay) : Tr("N/A");
  return Fill(Tr("Twilight Start: %1, Twilight End: %2"), {startText, endText});
}

std::string DurationText(int minutes) {
  return Fill(Tr("(%1h %2m)"), {std::to_string(minutes / 60), std::to_string(minutes % 60)});
}

std::string EquationOfTimeText(double hours) {
  const double minutes = hours * 60;
  const int m = static_cast<int>(std::trunc(minutes));
  const int s = static_cast<int>(std::trunc(std::fabs(minutes - m) * 60));
  // Whole minutes toward zero leave no sign to a value between -1 and 0 minutes: the
  // sign is written for itself ("-0 mins 9 secs"), unless nothing is left to show.
  const std::string sign = minutes < 0 && m == 0 && s > 0 ? "-" : "";
  const std::string mins = sign + std::to_string(m), secs = std::to_string(s);
  return Fill(Tr("Time Equation: %1 %2"), {Fill(std::abs(m) == 1 ? Tr("%1 min") : Tr("%1 mins"), {mins}),
                                            Fill(s == 1 ? Tr("%1 sec") : Tr("%1 secs"), {secs})});
}

std::string DistanceText(double value, int unit, bool moon) {
  switch (unit) {
    case 0: return Fill(Tr("%1 miles"), {Grouped(Fixed(value, 1))});
    case 1: return Fill(Tr("%1 kilometres"), {Grouped(Fixed(value, 1))});
    case 2: return Fill(Tr("%1 Earth radii"), {Fixed(value, 3)});
    case 3: return Fill(Tr("%1 AU"), {Fixed(value, moon ? 5 : 6)});
    default: return Fixed(value, 1);
  }
}

// ---- The snapshot -----------------------------------------------------------------------

Snapshot FillSnapshot(const orbit::Api& api, const calendar::Settings& s, const Location& loc,
                      const std::string& cityName, const SnapshotInstant& shown) {
  Snapshot slot;
  // The library's day; "now" is the system's date, already the library's calendar.
  SnapshotInstant t = shown;
  if (shown.given) {
    const calendar::Date asked = calendar::LibraryDate({shown.day, shown.month, shown.year}, calendar::ModeOf(s));
    t.day = asked.day;
    t.month = asked.month;
    t.year = asked.year;
  }
  const bool clock24 = s.Clock24Hour;
  const orbit::Place place{loc.Latitude, loc.Longitude, loc.TimeZoneHours};
  const int jan1 = Jan1Weekday(t.year);

  // The weekday from the clock's date; the Julian Date, and every position of the instant,
  // from universal time.
  const double clockJd = Real6ToDouble(JulianDayOf(api, t.day, t.month, t.year, t.hour, t.minute));
  const bool dst = DaylightSavingActive(api, s, t.day, t.month, t.year, t.hour);
  const double jd = UniversalJulianDay(clockJd, loc, dst);
  const int weekday =
      t.given ? static_cast<int>(((static_cast<long long>(std::floor(clockJd + 1.5)) % 7) + 7) % 7) : t.weekday;
  slot[0] = DateLine(weekday, shown, s);
  slot[1] = Fill(Tr("Julian Date: %1"), {Fixed(jd, 4)});
  const PlaceLines lines = PlaceAndDaylightSaving(api, s, loc, cityName, t.day, t.month, t.year, t.hour);
  slot[2] = lines.place;
  slot[3] = lines.daylightSaving;

  // The Sun.
  const orbit::RiseSetDay sun = orbit::RiseAndSet(api, true, jan1, t.day, t.month, t.year, place, RulesOf(s));
  const bool sunRises = sun.status != 1 && sun.status != 2;
  const bool sunTransits = sun.transitHour != kNoEventHour;  // on polar days and nights too
  if (sunRises)
    slot[4] = Fill(Tr("Sunrise: %1, Transit: %2, Sunset: %3"),
                   {EventTime(clock24, sun.riseHour, sun.riseMinute), Time(clock24, sun.transitHour, sun.transitMinute),
                    calendar::SetTimeText(EventTime(clock24, sun.setHour, sun.setMinute),
                                          calendar::SunSetIsNextMorning(sun.status, sun.riseHour, sun.riseMinute,
                                                                        sun.transitHour, sun.transitMinute,
                                                                        sun.setHour, sun.setMinute))});
  else
    slot[4] = ConstantlyLine(true, sun.alwaysAbove,
                             sunTransits ? Time(clock24, sun.transitHour, sun.transitMinute) : std::string());

  Real6 extra{}, sunDistance{}, twilight{}, equation{};  // ASTROEXTRAS' twilight is not used
  Str255 twilightText{};
  api.ASTROEXTRAS(static_cast<int16_t>(sun.status), s.DistanceUnit, s.TwilightType, Real6FromDouble(jd),
                  Real6FromDouble(loc.Latitude), Real6FromDouble(sun.declination), Real6FromDouble(sun.riseHourAngle),
                  Real6{}, &extra, &sunDistance, &twilight, &equation, &twilightText);
  // The twilight as its own crossings of the depression, not the rise's hour angle widened.
  const Twilight dayTwilight =
      TwilightAt(api, TwilightDepression(s.TwilightType), t.day, t.month, t.year, place, RulesOf(s));
  slot[5] = Fill(Tr("Distance to Earth: %1"), {DistanceText(Real6ToDouble(sunDistance), s.DistanceUnit, false)});

  slot[6].clear();
  if (sunTransits) {
    const SkyNow atTransit = NowTimes(api, s, loc, t.day, t.month, t.year, sun.transitHour, sun.transitMinute, 0);
    slot[6] = AltitudeAtTransit(atTransit.sunAltitude);
  }
  slot[6] += EquationOfTimeText(Real6ToDouble(equation));

  slot[7] = Fill(Tr("Azimuth at rise: %1"), {sunRises ? AzimuthText(sun.riseAzimuth) : Tr("N/A")}) + ", " +
            Fill(Tr("Azimuth at set: %1"), {sunRises ? AzimuthText(sun.setAzimuth) : Tr("N/A")});

  // The twilight's length: the morning's, from its start to the rise; on a polar night the
  // whole of it, which still happens there.
  const auto minutesOf = [](const ClockEvent& e) {
    return e.hour * 60 + e.minute + (e.nextDay ? 1440 : 0) - (e.previousDay ? 1440 : 0);
  };
  std::string dayLength, twilightLength;
  const bool sunUp = sun.status != 1 && (sun.riseHour != kNoEventHour || sun.setHour != kNoEventHour);
  // A twilight that never ends (a white night) reads "Continuous" in place of the day
  // length too, as the polar day does.
  if ((sun.status == 1 && sun.alwaysAbove) || dayTwilight.alwaysAbove) {
    dayLength = twilightLength = Tr("Continuous");
  } else {
    dayLength = !sunUp ? TrC("day length", "None") : sun.text.empty() ? Tr("N/A") : DayLengthText(sun.text);
    if (!dayTwilight.dawn && !dayTwilight.dusk) {
      twilightLength = Tr("No Twilight");
    } else if (!sunUp && dayTwilight.dawn && dayTwilight.dusk) {
      twilightLength = DurationText(minutesOf(*dayTwilight.dusk) - minutesOf(*dayTwilight.dawn));
    } else if (dayTwilight.dawn && sun.riseHour != kNoEventHour) {
      const int rise = sun.riseHour * 60 + sun.riseMinute - (sun.status == 3 ? 1440 : 0);
      twilightLength = DurationText(std::max(0, rise - minutesOf(*dayTwilight.dawn)));
    } else {
      twilightLength = Tr("N/A");
    }
  }
  slot[8] = Fill(s.TwilightType == 1   ? Tr("Daylight: %1, Nautical Twilight: %2")
                 : s.TwilightType == 2 ? Tr("Daylight: %1, Astronomical Twilight: %2")
                                       : Tr("Daylight: %1, Civil Twilight: %2"),
                 {dayLength, twilightLength});
  slot[9] = TwilightTimesLine(clock24, dayTwilight);

  // The Sun and the Moon at the instant; the Moon also as the place sees it.
  const SkyNow now = NowTimesAt(api, loc, clockJd, dst, 3);
  const MoonSeen seen = MoonSeenAt(api, loc, jd);
  slot[17] = Fill(Tr("Current Azimuth: %1, Current Altitude: %2"),
                  {AzimuthText(now.sunAzimuth), AngleDegrees(now.sunAltitude)});

  // The Moon: events in the order of the day.
  const orbit::RiseSetDay moon = orbit::RiseAndSet(api, false, jan1, t.day, t.month, t.year, place, RulesOf(s));
  bool moonTransits = true;
  if (moon.status == 1) {
    // Constantly above or below, the Moon still culminates most days.
    moonTransits = moon.transitHour != kNoEventHour;
    slot[10] = moonTransits ? Fill(Tr("Moonrise: %1, Transit: %2, Moonset: %3"),
                                   {Tr("N/A"), Time(clock24, moon.transitHour, moon.transitMinute), Tr("N/A")})
                            : Fill(Tr("Moonrise: %1, Moonset: %2"), {Tr("N/A"), Tr("N/A")});
    slot[12] = ConstantlyLine(false, moon.alwaysAbove, "");
  } else {
    const bool setFirst = MoonSetsFirst(moon.status);
    const bool hasFirst = moon.riseHour != kNoEventHour, hasSecond = moon.setHour != kNoEventHour;
    if ((!hasSecond && moon.status == 2) || moon.transitHour == kNoEventHour) moonTransits = false;
    const DayEvents all = DayEventsAt(api, false, t.day, t.month, t.year, place, RulesOf(s));
    slot[10] = MoonEventsInOrder(clock24, moon, !all.laterRises.empty(), !all.laterSets.empty());

    // The azimuths are RISEANDSET's own, of the refined events (the first event's in the
    // rise field for every status, as its times). NOWTIMES at the reported clock minute
    // agrees within about 0.2 degrees on ordinary days, but inherits the clock time's
    // faults on the days the library misplaces an event near midnight.
    slot[12] = Fill(setFirst ? Tr("Azimuth at set: %1") : Tr("Azimuth at rise: %1"),
                    {hasFirst ? AzimuthText(moon.riseAzimuth) : Tr("N/A")});
    if (hasSecond)
      slot[12] += ", " + Fill(setFirst ? Tr("Azimuth at rise: %1") : Tr("Azimuth at set: %1"), {AzimuthText(moon.setAzimuth)});
  }

  // Illuminated fraction and the bright limb at the instant, for now and a given day alike
  // (not RISEANDSET's coordinates, which are those of 0 h UT of the date).
  slot[11] = Fill(Tr("Illuminated Fraction: %1%, Angle of Limb: %2"),
                  {Fixed(now.moonPercent, 2),
                   Fixed(BrightLimbAngle(api, now.sunRa, now.sunDec, now.moonRa, now.moonDec), 2) + kDegreeSign});

  // The distance between the centres at the instant, from its parallax.
  Real6 moonDistance{};
  api.ASTROEXTRAS2(s.DistanceUnit, Real6FromDouble(seen.parallax), &moonDistance);
  slot[13] = Fill(Tr("Distance to Earth: %1"), {DistanceText(Real6ToDouble(moonDistance), s.DistanceUnit, true)});

  slot[14].clear();
  if (moonTransits) {
    // As the place sees it, like the current altitude: the parallax lowers the Moon by up to a degree.
    const double transitClockJd =
        Real6ToDouble(JulianDayOf(api, t.day, t.month, t.year, moon.transitHour, moon.transitMinute));
    slot[14] = AltitudeAtTransit(MoonSeenAt(api, loc, UniversalJulianDay(transitClockJd, loc, dst)).altitude);
  }
  const bool waxing = MoonsFraction(api, jd + 0.1) > MoonsFraction(api, jd);
  slot[14] += PhaseName(now.moonPercent, waxing);

  const calendar::PhaseContext context{&api,         loc.TimeZoneHours, s.DstCountry,    s.DstNotAutomatic,
                                       s.DstMode,    s.Clock24Hour,     s.ApproxPhases,  s.DateFormatMDY,
                                       LibraryMode(t.year), shown.given ? calendar::ModeOf(s) : calendar::CalendarMode{}};
  slot[15] = calendar::NextPhaseText(true, t.day, t.month, t.year, t.hour, t.minute, context);
  slot[16] = Fill(Tr("Current Azimuth: %1, Current Altitude: %2"), {AzimuthText(seen.azimuth), AngleDegrees(seen.altitude)});

  for (std::string& line : slot) line = CutCharacters(line, SnapshotLineLimit());
  return slot;
}

const std::array<int, kSnapshotSlots>& SnapshotPrintedOrder() {
  static constexpr std::array<int, kSnapshotSlots> kOrder = {0, 1, 2, 3, 4, 8, 9, 7, 5, 6, 17, 10, 11, 12, 13, 14, 15, 16};
  return kOrder;
}

std::array<std::string, kSnapshotSlots> PrintedLines(const Snapshot& snapshot) {
  std::array<std::string, kSnapshotSlots> lines;
  for (int k = 0; k < kSnapshotSlots; ++k) lines[k] = snapshot[SnapshotPrintedOrder()[k]];
  return lines;
}

std::vector<std::string> SnapshotPrintout(const Snapshot& snapshot) {
  std::vector<std::string> page = {"           " + Tr("Sorvanta Astronomical Snapshot"),
                                   "           " + std::string(59, '-'), ""};
  const auto lines = PrintedLines(snapshot);
  for (size_t k = 0; k < lines.size(); ++k) {
    page.push_back(platform::CentredPrintLine(lines[k]));
    if (k == 3 || k == 10) page.emplace_back();
  }
  return page;
}

}  // namespace almanac
