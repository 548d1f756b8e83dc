#include "almanac/ical_export.h"

#include "almanac/eclipses.h"

#include "almanac/dark_hours.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "almanac/events_list.h"
#include "calendar/date_arithmetic.h"
#include "calendar/numbers.h"
#include "calendar/settings.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"
#include "platform/ascii_case.h"
#include "resources/translate.h"
#include "sorvanta/version.h"

namespace almanac {

namespace {

struct Listed {
  int16_t count = 0, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, days[6] = {};
  int16_t transitHour = 0, transitMinute = 0, status = 0;
  Real6 transitAltitude{};
  uint8_t alwaysAbove = 0;
};

Listed DayEventsCall(const orbit::Api& api, bool sun, int depression, int day, int month, int year,
                     const orbit::Place& at, const orbit::DstRules& rules) {
  Listed l;
  api.DAYEVENTS(sun ? 1 : 0, static_cast<int16_t>(depression), static_cast<int16_t>(rules.country),
                static_cast<int16_t>(day), static_cast<int16_t>(month), year, orbit::Real6FromDouble(at.latitude),
                orbit::Real6FromDouble(at.longitudeWest), orbit::Real6FromDouble(at.timeZoneHours), rules.notAutomatic,
                static_cast<int16_t>(rules.mode), &l.count, l.kinds, l.hours, l.minutes, l.days, &l.transitHour,
                &l.transitMinute, &l.transitAltitude, &l.status, &l.alwaysAbove);
  l.count = std::clamp<int16_t>(l.count, 0, 6);
  return l;
}

ClockEvent ClockEventOf(const Listed& l, int i) {
  return ClockEvent{l.hours[i], l.minutes[i], l.days[i] > 0, l.days[i] < 0};
}

}  // namespace

DayEvents DayEventsAt(const orbit::Api& api, bool sun, int day, int month, int year, const orbit::Place& at,
                      const orbit::DstRules& rules) {
  const Listed l = DayEventsCall(api, sun, 0, day, month, year, at, rules);
  DayEvents e;
  constexpr int kNotToday = 88;
  if (l.transitHour != kNotToday) {
    e.transit = ClockEvent{l.transitHour, l.transitMinute, false, false};
    e.transitAltitude = orbit::Real6ToDouble(l.transitAltitude);
  }
  for (int i = 0; i < l.count; ++i) {
    const bool up = l.kinds[i] == 1;
    std::optional<ClockEvent>& first = up ? e.rise : e.set;
    if (!first)
      first = ClockEventOf(l, i);
    else
      (up ? e.laterRises : e.laterSets).push_back(ClockEventOf(l, i));
  }
  if (l.status == 1)
    e.status = l.alwaysAbove ? DayStatus::PolarDay : DayStatus::PolarNight;
  else if (!e.rise)
    e.status = DayStatus::NoRise;
  else if (!e.set)
    e.status = DayStatus::NoSet;
  else if (!e.transit)
    e.status = DayStatus::NoTransit;
  return e;
}

int TwilightDepression(int twilightType) { return twilightType == 1 ? 12 : twilightType == 2 ? 18 : 6; }

Twilight TwilightAt(const orbit::Api& api, int depression, int day, int month, int year, const orbit::Place& at,
                    const orbit::DstRules& rules) {
  const Listed l = DayEventsCall(api, true, depression, day, month, year, at, rules);
  Twilight t;
  for (int i = 0; i < l.count; ++i) (l.kinds[i] == 1 ? t.dawn : t.dusk) = ClockEventOf(l, i);
  t.alwaysAbove = l.status == 1 && l.alwaysAbove != 0;
  return t;
}

const char* StatusWord(DayStatus status) {
  switch (status) {
    case DayStatus::Normal: return "normal";
    case DayStatus::PolarDay: return "polar-day";
    case DayStatus::PolarNight: return "polar-night";
    case DayStatus::NoRise: return "no-rise";
    case DayStatus::NoSet: return "no-set";
    case DayStatus::NoTransit: return "no-transit";
  }
  return "normal";
}

bool ParseIcalContent(std::string_view list, IcalContent* content, std::string* bad) {
  IcalContent c{false, false, false, false, false, false, false, false, false};
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view word = list.substr(start, comma - start);
    bool* flag = word == "holidays" ? &c.holidays
                 : word == "feasts"  ? &c.feasts
                 : word == "phases"  ? &c.phases
                 : word == "seasons" ? &c.seasons
                 : word == "dst"     ? &c.dst
                 : word == "sun"     ? &c.sun
                 : word == "moon"    ? &c.moon
                 : word == "eclipses" ? &c.eclipses
                 : word == "dark"     ? &c.dark
                                     : nullptr;
    if (flag == nullptr) {
      *bad = std::string(word);
      return false;
    }
    *flag = true;
    start = comma + 1;
  }
  *content = c;
  return true;
}

std::string IcalEscape(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\\' || ch == ';' || ch == ',') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch != '\r') {
      out += ch;
    }
  }
  return out;
}

namespace {

// Appends one content line folded, with its CR LF.
void AppendFolded(std::string& out, std::string_view line) {
  if (line.size() <= 75) {  // nearly every line: no octet to look at
    out.append(line);
    out.append("\r\n");
    return;
  }
  size_t used = 0;  // octets on the current physical line
  for (size_t i = 0; i < line.size();) {
    // The whole UTF-8 sequence moves together; a sequence is at most four octets, so a
    // run of stray continuation octets (a damaged name) cannot outgrow the line.
    size_t length = 1;
    while (length < 4 && i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80)
      ++length;
    if (used + length > 75) {
      out.append("\r\n ");
      used = 1;
    }
    out.append(line.substr(i, length));
    used += length;
    i += length;
  }
  out.append("\r\n");
}

}  // namespace

std::string IcalFold(std::string_view line) {
  std::string out;
  AppendFolded(out, line);
  return out;
}

namespace {

constexpr int kNoDst = 8;  // the country code without daylight saving

using calendar::TwoDigits;

// value (0 or more) in at least width digits, zeros in front.
void AppendDigits(std::string& out, long value, size_t width) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  const size_t length = ec == std::errc() ? static_cast<size_t>(end - digits) : 0;
  if (length < width) out.append(width - length, '0');
  out.append(digits, length);
}

// YYYYMMDD: the years exported are four-digit.
void AppendDate(std::string& out, int y, int m, int d) {
  AppendDigits(out, y, 4);
  AppendDigits(out, m, 2);
  AppendDigits(out, d, 2);
}

std::string DateValue(int y, int m, int d) {
  std::string out;
  AppendDate(out, y, m, d);
  return out;
}

// A UTC DATE-TIME from a date and minutes from its midnight (any sign).
void AppendUtc(std::string& out, int y, int m, int d, long minutes) {
  long days = minutes / 1440;  // rounded down, also below midnight
  if (minutes % 1440 < 0) --days;
  minutes -= days * 1440;  // 0..1439
  // The years exported are all Gregorian (1583 on).
  const calendar::Date utc = calendar::DateOfJulianDayNumber(calendar::JulianDayNumber({d, m, y}, false) + days, false);
  AppendDate(out, utc.year, utc.month, utc.day);
  out += 'T';
  AppendDigits(out, minutes / 60, 2);
  AppendDigits(out, minutes % 60, 2);
  out.append("00Z");
}

// A UTC DATE-TIME from a Julian Day (UT), to the minute.
void AppendUtcOfJulianDay(std::string& out, double jd) {
  const long long minutes = std::llround((jd + 0.5) * 1440);
  const long dayNumber = static_cast<long>(minutes / 1440);  // positive for every exported year
  const calendar::Date d = calendar::DateOfJulianDayNumber(dayNumber, false);
  AppendUtc(out, d.year, d.month, d.day, static_cast<long>(minutes - dayNumber * 1440LL));
}

// Lower-case letters and digits of a text, the rest as single hyphens: a UID part.
std::string Slug(std::string_view text) {
  std::string out;
  for (unsigned char ch : text) {
    if (std::isalnum(ch) && ch < 0x80)
      out += platform::AsciiLower(static_cast<char>(ch));
    else if (!out.empty() && out.back() != '-')
      out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

// Writes the events into a buffer that goes to the sink a piece at a time. The lines
// that are the same in every event (the stamp, the place) are formatted and folded once.
class Writer {
 public:
  Writer(const UtcStamp& s, const IcalPlace& place, const IcalSink& sink) : m_sink(sink) {
    std::string stamp = "DTSTAMP:";
    AppendDate(stamp, s.year, s.month, s.day);
    stamp += 'T';
    AppendDigits(stamp, s.hour, 2);
    AppendDigits(stamp, s.minute, 2);
    AppendDigits(stamp, s.second, 2);
    AppendFolded(m_stampLine, stamp + "Z");
    // The place part of a UID: its name and its position to a hundredth of a degree, so
    // that two places of one name differ.
    m_placeKey = Slug(place.name) + "_" + calendar::FixedDecimals(place.latitudeDeg, 2) + "_" +
                 calendar::FixedDecimals(-place.longitudeWestDeg, 2);
    AppendFolded(m_placeLines, "LOCATION:" + IcalEscape(place.name));
    AppendFolded(m_placeLines, "GEO:" + calendar::FixedDecimals(place.latitudeDeg, 6) + ";" +
                                   calendar::FixedDecimals(-place.longitudeWestDeg, 6));
    m_text.reserve(kPiece + 4096);
  }
  void Line(std::string_view line) { AppendFolded(m_text, line); }
  const std::string& PlaceKey() const { return m_placeKey; }
  // True once the sink refused a piece: nothing more is computed.
  bool Failed() const { return m_failed; }

  // An all-day event of a country's list.
  void AllDay(std::string_view uid, int y, int m, int d, std::string_view summary, const char* category) {
    const calendar::Date next = calendar::DateOfJulianDayNumber(calendar::JulianDayNumber({d, m, y}, false) + 1, false);
    Begin(uid);
    m_text.append("DTSTART;VALUE=DATE:");
    AppendDate(m_text, y, m, d);
    m_text.append("\r\nDTEND;VALUE=DATE:");
    AppendDate(m_text, next.year, next.month, next.day);
    m_text.append("\r\n");
    End(SummaryLine(summary), category, false);
  }
  // An instant, of no duration said outright (calendars that read a missing end as an
  // hour would stretch it), or a one-minute event at the place; summaryLine is already a
  // folded SUMMARY line.
  void Timed(std::string_view uid, int y, int m, int d, long minutes, std::string_view summaryLine,
             const char* category, bool atPlace) {
    Begin(uid);
    m_text.append("DTSTART:");
    AppendUtc(m_text, y, m, d, minutes);
    m_text.append(atPlace ? "\r\nDURATION:PT1M\r\n" : "\r\nDURATION:PT0S\r\n");
    End(summaryLine, category, atPlace);
  }
  // An event at the place from one instant to another (Julian Days, UT), with a description.
  void Between(std::string_view uid, double fromJd, double toJd, std::string_view summary,
               std::string_view description, const char* category) {
    Begin(uid);
    m_text.append("DTSTART:");
    AppendUtcOfJulianDay(m_text, fromJd);
    m_text.append("\r\nDTEND:");
    AppendUtcOfJulianDay(m_text, toJd);
    m_text.append("\r\n");
    AppendFolded(m_text, "DESCRIPTION:" + IcalEscape(description));
    End(SummaryLine(summary), category, true);
  }
  // The folded SUMMARY line of a text.
  static std::string SummaryLine(std::string_view summary) {
    std::string line;
    AppendFolded(line, "SUMMARY:" + IcalEscape(summary));
    return line;
  }
  // Hands the rest to the sink; true when every piece was taken.
  bool Finish() {
    Flush();
    return !m_failed;
  }

 private:
  // About 1,400 rise and set events: a piece is neither a write per event nor a year.
  static constexpr size_t kPiece = 256 * 1024;

  void Begin(std::string_view uid) {
    m_text.append("BEGIN:VEVENT\r\n");
    m_line.assign("UID:");
    m_line.append(uid);
    m_line.append("@sorvanta");
    AppendFolded(m_text, m_line);
    m_text.append(m_stampLine);
  }
  void End(std::string_view summaryLine, const char* category, bool atPlace) {
    m_text.append(summaryLine);
    m_line.assign("CATEGORIES:");
    m_line.append(category);
    AppendFolded(m_text, m_line);
    if (atPlace) m_text.append(m_placeLines);
    m_text.append("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
    if (m_text.size() >= kPiece) Flush();
  }
  void Flush() {
    if (!m_failed && !m_text.empty() && !m_sink(m_text)) m_failed = true;
    m_text.clear();
  }
  const IcalSink& m_sink;
  bool m_failed = false;
  std::string m_stampLine, m_placeKey, m_placeLines, m_line, m_text;
};

// The clock change of a change day as "01:00 to 02:00": the first standard hour whose
// daylight saving differs from midnight's. Empty when the rules move nothing that day.
std::string ChangeText(const orbit::Api& api, int year, int jan1, const IcalPlace& place, int day, int month) {
  const orbit::DstRules rules{place.dstCountry, place.dstNotAutomatic, place.dstMode};
  const bool atMidnight = orbit::ClockShifted(api, year, jan1, rules, day, month, 0);
  for (int h = 1; h < 24; ++h) {
    if (orbit::ClockShifted(api, year, jan1, rules, day, month, h) == atMidnight) continue;
    // Forward: standard h:00 becomes h+1:00. Back: the summer clock's h+1:00 becomes h:00.
    const std::string from = TwoDigits(atMidnight ? h + 1 : h) + ":00", to = TwoDigits(atMidnight ? h : h + 1) + ":00";
    return resources::Fill(resources::Tr("%1 to %2"), {from, to});
  }
  return "";
}

void CountryEvents(const orbit::Api& api, int year, const IcalPlace& place, const IcalContent& content, Writer& w) {
  calendar::Settings settings;
  settings.DstCountry = static_cast<int16_t>(place.dstCountry);
  settings.DstMode = static_cast<int16_t>(place.dstMode);
  settings.DstNotAutomatic = place.dstNotAutomatic;
  const EventsPlace at{place.latitudeDeg, place.timeZoneHours};
  const int jan1 = calendar::YearStartWeekday(year, {});
  int lastDate = 0, ordinal = 0;  // two lines of one date keep apart by their order
  for (const EventEntry& e : BuildEventsList(year, settings, at, &api)) {
    const int date = e.month * 100 + e.day;
    ordinal = date == lastDate ? ordinal + 1 : 0;
    lastDate = date;
    const std::string key = DateValue(year, e.month, e.day) + "-" + std::to_string(ordinal) + "-c" +
                            std::to_string(place.dstCountry);
    if (w.Failed()) return;
    if (e.holiday && content.holidays)
      w.AllDay("holiday-" + key, year, e.month, e.day, EventName(e), "Holiday");
    else if ((e.kind == calendar::EventKind::Feast || e.kind == calendar::EventKind::Observance) && content.feasts)
      w.AllDay("feast-" + key, year, e.month, e.day, EventName(e),
               e.kind == calendar::EventKind::Feast ? "Feast" : "Observance");
    else if (e.kind == calendar::EventKind::ClockChange && content.dst) {
      const std::string change = ChangeText(api, year, jan1, place, e.day, e.month);
      w.AllDay("dst-" + key, year, e.month, e.day,
               change.empty() ? EventName(e)
                              : resources::Fill(resources::Tr("%1 (clocks %2 local time)"), {EventName(e), change}),
               "Daylight saving");
    }
    // The season starts are exported as instants of their own (SeasonEvents).
  }
}

void PhaseEvents(const orbit::Api& api, int year, Writer& w) {
  const std::string kNames[] = {calendar::PhaseNameText(0), calendar::PhaseNameText(1), calendar::PhaseNameText(2),
                                calendar::PhaseNameText(3)};
  const int jan1 = calendar::YearStartWeekday(year, {});
  for (int month = 1; month <= 12; ++month) {
    int32_t days[6] = {}, kinds[6] = {}, count = 0;
    int16_t nd = 0, nm = 0, ny = 0;
    Str255 times[6] = {};
    // Zone 0 without daylight saving: the times come out in UTC.
    api.CALCNEXTMOONPHASES(kNoDst, static_cast<int16_t>(month), year, static_cast<int16_t>(jan1),
                           orbit::Real6FromDouble(0), 0, 2, 1, 0, days, kinds, &count, &nd, &nm, &ny, times);
    for (int i = 0; i < count && i < 6; ++i) {
      // The library's "hh:mm" on the 24-hour clock.
      const std::string_view text(times[i].text, times[i].length);
      const size_t colon = text.find(':');
      if (colon == std::string_view::npos) continue;
      const auto h = calendar::ParseInteger(text.substr(0, colon)), mi = calendar::ParseInteger(text.substr(colon + 1));
      if (!h || !mi || kinds[i] < 0 || kinds[i] > 3) continue;
      w.Timed("phase-" + DateValue(year, month, days[i]), year, month, days[i], *h * 60L + *mi,
              Writer::SummaryLine(kNames[kinds[i]]), "Moon phase", false);
    }
  }
}

void SeasonEvents(const orbit::Api& api, int year, Writer& w) {
  const std::string kNames[] = {resources::Tr("March equinox"), resources::Tr("June solstice"),
                                resources::Tr("September equinox"), resources::Tr("December solstice")};
  const int jan1 = calendar::YearStartWeekday(year, {});
  for (int kind = 0; kind < 4; ++kind) {
    int16_t d = 0, m = 0, y = 0, h = 0, mi = 0;
    api.FIRSTEQUINOX(orbit::Real6FromDouble(0), year, static_cast<int16_t>(kind), static_cast<int16_t>(jan1), kNoDst,
                     0, 2, &d, &m, &y, &h, &mi);
    w.Timed("season-" + DateValue(y, m, d), y, m, d, h * 60L + mi, Writer::SummaryLine(kNames[kind]), "Season", false);
  }
}

// Rise and set of each day of the year, at the place, from its standard time.
void RiseSetEvents(const orbit::Api& api, int year, const IcalPlace& place, bool sun, Writer& w) {
  const orbit::Place at{place.latitudeDeg, place.longitudeWestDeg, place.timeZoneHours};
  const long zoneMinutes = std::lround(place.timeZoneHours * 60);
  const std::string riseLine = Writer::SummaryLine(
      resources::Fill(sun ? resources::Tr("Sunrise at %1") : resources::Tr("Moonrise at %1"), {place.name}));
  const std::string setLine = Writer::SummaryLine(
      resources::Fill(sun ? resources::Tr("Sunset at %1") : resources::Tr("Moonset at %1"), {place.name}));
  std::string uid;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= calendar::DaysInMonth(month, year, {}); ++day) {
      if (w.Failed()) return;
      const DayEvents e = DayEventsAt(api, sun, day, month, year, at, {kNoDst, true, 2});
      // A second rise or set of the date is its own event: "moonrise2-...".
      const auto add = [&](const std::optional<ClockEvent>& c, const char* what, int second,
                           const std::string& summaryLine) {
        if (!c) return;
        const long minutes =
            c->hour * 60L + c->minute + (c->nextDay ? 1440 : 0) - (c->previousDay ? 1440 : 0) - zoneMinutes;
        uid.assign(sun ? "sun" : "moon");
        uid.append(what);
        if (second > 1) uid += std::to_string(second);
        uid += '-';
        AppendDate(uid, year, month, day);
        uid += '-';
        uid.append(w.PlaceKey());
        w.Timed(uid, year, month, day, minutes, summaryLine, sun ? "Sun" : "Moon", true);
      };
      add(e.rise, "rise", 1, riseLine);
      for (size_t i = 0; i < e.laterRises.size(); ++i) add(e.laterRises[i], "rise", static_cast<int>(i) + 2, riseLine);
      add(e.set, "set", 1, setLine);
      for (size_t i = 0; i < e.laterSets.size(); ++i) add(e.laterSets[i], "set", static_cast<int>(i) + 2, setLine);
    }
  }
}

// Each eclipse of the year as the place sees it: from its first contact to its last (for a
// solar eclipse the place has no part of, its greatest anywhere), the kind and the part
// seen in the summary, the contacts on the place's clock in the description.
void EclipseEvents(const orbit::Api& api, int year, const IcalPlace& place, Writer& w) {
  const orbit::Place at{place.latitudeDeg, place.longitudeWestDeg, place.timeZoneHours};
  const orbit::DstRules rules{place.dstCountry, place.dstNotAutomatic, place.dstMode};
  for (const Eclipse& e : EclipsesOfYear(api, year, at, rules)) {
    if (w.Failed()) return;
    const double from = e.contacts.empty() ? e.greatestJd : e.contacts.front().jdUt;
    const double to = e.contacts.empty() ? e.greatestJd : e.contacts.back().jdUt;
    std::string uid = e.solar ? "solar-eclipse-" : "lunar-eclipse-";
    AppendUtcOfJulianDay(uid, e.greatestJd);
    uid += '-';
    uid.append(w.PlaceKey());
    const std::string description =
        e.contacts.empty()
            ? resources::Fill(resources::Tr("Not seen at %1"), {place.name})
            : resources::Fill(resources::Tr("At %1, local time and altitude: %2"), {place.name, ContactsText(e)});
    w.Between(uid, from, to,
              resources::Fill(resources::TrC("eclipse and what is seen of it", "%1, %2"),
                              {EclipseTitle(e), VisibleTextShown(e)}),
              description, "Eclipse");
  }
}

// Each night of the year with astronomical darkness, dated by its evening, from dusk to
// dawn; the moonless parts and the Moon's lit part on the place's clock in the description.
void DarkEvents(const orbit::Api& api, int year, const IcalPlace& place, Writer& w) {
  const orbit::Place at{place.latitudeDeg, place.longitudeWestDeg, place.timeZoneHours};
  const orbit::DstRules rules{place.dstCountry, place.dstNotAutomatic, place.dstMode};
  const std::string summary = resources::Fill(resources::Tr("Astronomical darkness at %1"), {place.name});
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= calendar::DaysInMonth(month, year, {}); ++day) {
      if (w.Failed()) return;
      const DarkNight night = DarkNightOf(api, day, month, year, at);
      if (night.darkness == Darkness::NoDarkness) continue;
      std::string uid = "dark-";
      AppendDate(uid, year, month, day);
      uid += '-';
      uid.append(w.PlaceKey());
      std::string moonless;
      if (night.moonless.empty()) moonless = resources::TrC("moonless", "none");
      for (size_t i = 0; i < night.moonless.size(); ++i)
        moonless += (i > 0 ? ", " : "") + NightClockText(api, night, night.moonless[i].from, rules) + "-" +
                    NightClockText(api, night, night.moonless[i].to, rules);
      const std::string description =
          resources::Fill(resources::Tr("Moonless: %1; the Moon %2% lit"),
                          {moonless, std::to_string(std::lround(night.moonFraction * 100))});
      w.Between(uid, NightJulianDay(night, night.dark.from), NightJulianDay(night, night.dark.to), summary, description,
                "Dark hours");
    }
  }
}

}  // namespace

bool WriteIcalCalendar(const orbit::Api& api, int firstYear, int lastYear, const IcalPlace& place,
                       const IcalContent& content, const UtcStamp& stamp, const IcalSink& sink) {
  Writer w(stamp, place, sink);
  w.Line("BEGIN:VCALENDAR");
  w.Line("VERSION:2.0");
  w.Line(std::string("PRODID:-//Sorvanta//Almanac ") + sorvanta::kVersion + "//EN");
  w.Line("CALSCALE:GREGORIAN");
  w.Line("METHOD:PUBLISH");
  for (int year = firstYear; year <= lastYear && !w.Failed(); ++year) {
    if (content.holidays || content.feasts || content.dst) CountryEvents(api, year, place, content, w);
    if (content.phases) PhaseEvents(api, year, w);
    if (content.seasons) SeasonEvents(api, year, w);
    if (content.sun) RiseSetEvents(api, year, place, true, w);
    if (content.moon) RiseSetEvents(api, year, place, false, w);
    if (content.eclipses) EclipseEvents(api, year, place, w);
    if (content.dark) DarkEvents(api, year, place, w);
  }
  w.Line("END:VCALENDAR");
  return w.Finish();
}

std::string IcalCalendar(const orbit::Api& api, int firstYear, int lastYear, const IcalPlace& place,
                         const IcalContent& content, const UtcStamp& stamp) {
  std::string text;
  WriteIcalCalendar(api, firstYear, lastYear, place, content, stamp, [&text](std::string_view bytes) {
    text.append(bytes);
    return true;
  });
  return text;
}

IcalPlace IcalPlaceOf(const std::string& name, const almanac::Location& location, const calendar::Settings& settings) {
  IcalPlace place;
  place.name = name;
  place.latitudeDeg = location.Latitude;
  place.longitudeWestDeg = location.Longitude;
  place.timeZoneHours = location.TimeZoneHours;
  place.dstCountry = settings.DstCountry;
  place.dstMode = settings.DstMode;
  place.dstNotAutomatic = settings.DstNotAutomatic;
  return place;
}

std::string IcalExportScope(int year, const std::string& cityName, const almanac::Location& location, int dstCountry) {
  return resources::Fill(resources::Tr("The year %1 AD at %2 %3 %4, with the holidays of %5"),
                         {std::to_string(year), cityName, location.LatitudeText, location.LongitudeText,
                          EventsCountry(dstCountry)});
}

}  // namespace almanac
