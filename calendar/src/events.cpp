#include "calendar/events.h"

#include <optional>

#include "calendar/date_arithmetic.h"
#include "calendar/holiday_rules.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"

namespace calendar {
namespace {

constexpr int kEngland = 0, kWales = 1, kScotland = 2, kNorthernIreland = 3, kEire = 4, kUsa = 5,
              kEurope = 6, kCanada = 7, kWorld = 8, kAustralia = 9, kNewZealand = 10;

// One evaluation of a group: the first rule that matches the date sets the text.
class Group {
 public:
  Group(int day, int month, std::string& text) : m_day(day), m_month(month), m_text(text) {}
  void Rule(int day, int month, const char* text) {
    if (!m_done && day == m_day && month == m_month) {
      m_text = text;
      m_done = true;
    }
  }
  void Rule(const DayMonth& when, const char* text) { Rule(when.day, when.month, text); }
  void Rule(const WeekdayDate& when, const char* text) { Rule(when.day, when.month, text); }
  void Rule(const RuleDay& when, int month, const char* text) { Rule(when.day, month, text); }
  void Text(int day, int month, const std::string& text) {
    if (!m_done && day == m_day && month == m_month) {
      m_text = text;
      m_done = true;
    }
  }

 private:
  int m_day, m_month;
  std::string& m_text;
  bool m_done = false;
};

// "2:00 am": the clock reading of a change, a whole hour of the day.
std::string ChangeClockText(int hour) {
  int h = hour % 24;
  const std::string suffix = ClockHour(false, h);
  return std::to_string(h) + ":00" + suffix;
}

// The change texts state the clock reading at which the change happens, as the tz table
// has it for the zone of the rule set.
void ChangeDayRules(Group& g, const ChangeDays& days, const char* begins, const char* ends) {
  if (begins != nullptr && days.begins)
    g.Text(days.begin.day, days.begin.month, std::string(begins) + " (" + ChangeClockText(days.beginHour) + ")");
  if (ends != nullptr && days.ends)
    g.Text(days.end.day, days.end.month, std::string(ends) + " (" + ChangeClockText(days.endHour) + ")");
}

template <typename Day>
void OptionalRule(Group& g, const std::optional<Day>& day, int month, const char* text) {
  if (day) g.Rule(*day, month, text);
}

}  // namespace

std::string SeasonText(int season, int hour, int minute, bool southern, int dstCountry, bool clock24Hour) {
  static constexpr const char* kNorth[] = {"Spring Begins (", "Summer Begins (", "Autumn Begins (", "Winter Begins ("};
  static constexpr const char* kSouth[] = {"Autumn Begins (", "Winter Begins (", "Spring Begins (", "Summer Begins ("};
  std::string text = (southern ? kSouth : kNorth)[season & 3];
  if (season == 2 && dstCountry == kUsa) text = "Fall Begins (";
  if (clock24Hour) return text + TwoDigits(hour) + ":" + TwoDigits(minute) + ")";
  int h = hour;
  const std::string suffix = ClockHour(false, h);
  return text + std::to_string(h) + ":" + TwoDigits(minute) + suffix + ")";
}

std::string EventsOfDate(int day, int month, int year, const EventContext& c) {
  const Settings& s = *c.settings;
  const CalendarMode mode{false, false};  // the rules count in the Gregorian calendar
  const int code = s.DstCountry;
  const int j = YearStartWeekday(year, mode);
  const DayMonth easter = EasterDate(year);
  const auto feasts = MovableFeasts(DayOfYear(easter.day, easter.month, year, mode), year, j, mode);
  const WeekdayDate advent = AdventSunday(j, year, mode);
  const int christmasWeekday = ChristmasWeekday(year, j, mode);
  std::string text;

  if (s.ShowChristianEvents || code == kEurope) {
    Group g(day, month, text);
    g.Rule(6, 1, "The Epiphany");
    g.Rule(feasts[kAshWednesday], "Ash Wednesday");
    g.Rule(feasts[kPalmSunday], "Palm Sunday");
    g.Rule(feasts[kMaundyThursday], "Maundy Thursday");
    g.Rule(feasts[kGoodFriday], "Good Friday");
    g.Rule(feasts[kEasterSunday], "Easter Sunday");
    g.Rule(feasts[kAscensionDay], "Ascension Day");
    g.Rule(feasts[kWhitSunday], "Whit Sunday");
    g.Rule(feasts[kWhitMonday], "Whit Monday");
    g.Rule(feasts[kTrinitySunday], "Trinity Sunday");
    g.Rule(feasts[kCorpusChristi], "Corpus Christi");
    g.Rule(15, 8, "The Assumption");
    g.Rule(8, 12, "The Immaculate Conception");
    g.Rule(1, 11, "All Saints Day");
    g.Rule(2, 11, "All Souls Day");
    g.Rule(advent, "Advent Sunday");
    g.Rule(25, 12, "Christmas Day");
  }
  if (!s.ShowNationalEvents) return text;

  const bool british = code >= kEngland && code <= kEire;
  if (british) Group(day, month, text).Rule(feasts[kGoodFriday], "Good Friday");
  Group(day, month, text).Rule(25, 12, "Christmas Day");

  if (code == kAustralia || code == kNewZealand) {
    Group g(day, month, text);
    if (code == kNewZealand) g.Rule(SecondJanuaryHoliday(year, j, mode).day, 1, "New Year Bank Holiday");
    if (code == kAustralia) g.Rule(AustraliaDayObserved(year, j, mode).day, 1, "Australia Day");
    if (code == kNewZealand) g.Rule(WaitangiDay(year, j, mode).day, 2, "Waitangi Day");
    const RuleDay anzac = code == kAustralia ? AnzacDayObserved(year, j, mode) : AnzacDayNewZealand(year, j, mode);
    g.Rule(anzac.day, 4, "Anzac Day");
    g.Rule(NthMonday(code == kAustralia ? 2 : 1, 6, year, j, mode), 6, SovereignsBirthdayName(year));
    if (code == kAustralia) g.Rule(feasts[kEasterSaturday], "Easter Saturday");
    if (code == kNewZealand) g.Rule(NthMonday(4, 10, year, j, mode), 10, "Labour Day Holiday");
    if (code == kNewZealand) {
      const std::optional<DayMonth> matariki = MatarikiDay(year);
      if (matariki) g.Rule(*matariki, "Matariki");
    }
    const ChangeDays dst = code == kAustralia ? AustralianDaylightSavingDays(year) : NewZealandDaylightSavingDays(year);
    ChangeDayRules(g, dst, "Daylight Saving Time Begins", "Daylight Saving Time Ends");
  }

  if (code == kWorld) {
    Group g(day, month, text);
    ChangeDayRules(g, EuropeanSummerTimeDays(year), "European Summer Time Begins", "European Summer Time Ends");
    ChangeDayRules(g, NorthAmericanDaylightSavingDays(year), "Daylight Saving Time Begins",
                   "Daylight Saving Time Ends");
    ChangeDayRules(g, BritishSummerTimeDays(year), nullptr, "British Summer Time Ends");
  }

  {
    Group g(day, month, text);
    switch (code) {
      case kCanada: {
        const ChangeDays dst = NorthAmericanDaylightSavingDays(year);
        g.Rule(NthMonday(2, 3, year, j, mode), 3, "Commonwealth Day");
        g.Rule(VictoriaDay(year, j, mode), 5, "Victoria Day");
        ChangeDayRules(g, dst, "Daylight Saving Time Begins", nullptr);
        g.Rule(CanadaDayObserved(year, j, mode).day, 7, "Canada Day");
        g.Rule(NthMonday(1, 9, year, j, mode), 9, "Labour Day");
        ChangeDayRules(g, dst, nullptr, "Daylight Saving Time Ends");
        g.Rule(NthMonday(2, 10, year, j, mode), 10, "Thanksgiving Day");
        g.Rule(EleventhOfNovemberMonday(year, j, mode), 11, "Remembrance Day");
        OptionalRule(g, TruthAndReconciliationDay(year), 9, "National Day for Truth and Reconciliation");
        break;
      }
      case kEurope:
        ChangeDayRules(g, EuropeanSummerTimeDays(year), "European Summer Time Begins", "European Summer Time Ends");
        g.Rule(1, 5, "Labour Day");
        break;
      case kUsa: {
        const ChangeDays dst = NorthAmericanDaylightSavingDays(year);
        g.Rule(ThirdMondayOfJanuary(year, j, mode), 1, "Martin Luther King Day");
        g.Rule(NthMonday(3, 2, year, j, mode), 2, "George Washington's Birthday");
        ChangeDayRules(g, dst, "US Daylight Saving Time Begins", nullptr);
        g.Rule(NthSunday(2, 5, year, j, mode), 5, "Mother's Day");
        g.Rule(TwelfthOfFebruary(year, j, mode).day, 2, "Abraham Lincoln's Birthday");
        g.Rule(LastMonday(5, year, j, mode), 5, "Memorial Day");
        g.Rule(NthMonday(1, 9, year, j, mode), 9, "Labor Day");
        g.Rule(NthMonday(2, 10, year, j, mode), 10, "Columbus Day");
        g.Rule(EleventhOfNovemberNearest(year, j, mode).day, 11, "Veterans' Day");
        g.Rule(FourthThursday(11, year, j, mode), 11, "Thanksgiving Day");
        g.Rule(NthSunday(3, 6, year, j, mode), 6, "Father's Day");
        ChangeDayRules(g, dst, nullptr, "US Daylight Saving Time Ends");
        // The holiday's own day, then the federal day off when it falls on a weekend.
        if (const auto independence = IndependenceDayObserved(year, j, mode)) {
          g.Rule(4, 7, "Independence Day");
          g.Rule(*independence, 7, "Independence Day (observed)");
        }
        if (const auto juneteenth = JuneteenthObserved(year, j, mode)) {
          g.Rule(19, 6, "Juneteenth National Independence Day");
          g.Rule(*juneteenth, 6, "Juneteenth National Independence Day (observed)");
        }
        break;
      }
      case kEire:
        // The feast keeps its day; off a weekend the Monday after is the day off, as the
        // year's events list shows it.
        g.Rule(17, 3, "St. Patrick's Day");
        g.Rule(SeventeenthOfMarchObserved(year, j, mode), 3, "St. Patrick's Day (observed)");
        g.Rule(NthMonday(1, 6, year, j, mode), 6, "June Bank Holiday");
        g.Rule(NthMonday(1, 8, year, j, mode), 8, "August Bank Holiday");
        g.Rule(LastMonday(10, year, j, mode), 10, "October Bank Holiday");
        OptionalRule(g, EireMayDay(year, j, mode), 5, "May Day");
        OptionalRule(g, StBrigidsDay(year, j, mode), 2, "St Brigid's Day");
        break;
      case kNorthernIreland:
        // Both days move to the next Monday off a weekend.
        g.Rule(TwelfthOfJulyObserved(year, j, mode), 7, "Orangeman's Day");
        g.Rule(SeventeenthOfMarchObserved(year, j, mode), 3, "St. Patrick's Day");
        break;
      case kScotland:
        g.Rule(SecondJanuaryHoliday(year, j, mode).day, 1, "New Year Bank Holiday");
        g.Rule(NthMonday(1, 8, year, j, mode), 8, "August Bank Holiday");
        g.Rule(StAndrewsDay(year, j, mode), "St. Andrew's Day");
        break;
      case kWales:
        g.Rule(1, 3, "St David's Day");
        break;
      case kEngland:
        g.Rule(23, 4, "St. George's Day");
        break;
      default:
        break;
    }
  }

  {
    Group g(day, month, text);
    g.Rule(1, 1, "New Year's Day");
    // The United States keep a weekend holiday on the nearest weekday, not the next Monday.
    const RuleDay newYear = code == kUsa ? NewYearObservedUsa(year, j, mode) : NewYearHoliday(year, j, mode);
    if (newYear.day != 1) g.Rule(newYear.day, 1, "New Year Holiday");
    if (c.api != nullptr && c.api->FIRSTEQUINOX != nullptr) {
      const bool southern = c.latitudeDeg < 0 || code == kAustralia || code == kNewZealand;
      for (int season = 0; season < 4; ++season) {
        int16_t d = 0, m = 0, y = 0, h = 0, mi = 0;
        c.api->FIRSTEQUINOX(orbit::Real6FromDouble(c.timeZoneHours), year, season, static_cast<int16_t>(j),
                            static_cast<int16_t>(code), s.DstNotAutomatic, s.DstMode, &d, &m, &y, &h, &mi);
        g.Text(d, 3 + 3 * season, SeasonText(season, h, mi, southern, code, s.Clock24Hour));
      }
    }
    g.Rule(25, 12, "Christmas Day");
    if (code == kUsa && NewYearObservedOn31December(year, j, mode)) g.Rule(31, 12, "New Year Holiday");
    g.Rule(31, 12, "New Year's Eve");
  }

  if (code != kScotland && code != kUsa) Group(day, month, text).Rule(feasts[kEasterMonday], "Easter Monday");
  if (code == kEngland || code == kWales || code == kScotland || code == kEire)
    Group(day, month, text).Rule(feasts[kShroveTuesday], "Shrove Tuesday");

  if (british) {
    Group g(day, month, text);
    ChangeDayRules(g, BritishSummerTimeDays(year), "British Summer Time Begins", "British Summer Time Ends");
    g.Rule(feasts[kMotheringSunday], "Mother's Day");
    g.Rule(NthSunday(3, 6, year, j, mode), 6, "Father's Day");
  }
  if (code >= kEngland && code <= kNorthernIreland) {
    Group g(day, month, text);
    g.Rule(NthMonday(1, 5, year, j, mode), 5, "May Day Bank Holiday");
    g.Rule(LastMonday(5, year, j, mode), 5, "Spring Bank Holiday");
  }
  if (code == kEngland || code == kWales || code == kNorthernIreland)
    Group(day, month, text).Rule(LastMonday(8, year, j, mode), 8, "August Bank Holiday");

  {
    Group g(day, month, text);
    const RuleDay boxing = BoxingDayHoliday(year, j, mode);
    if (code >= kEngland && code <= kNorthernIreland) {
      g.Rule(boxing.day, 12, "Boxing Day");
    } else if (code == kEire) {
      g.Rule(boxing.day, 12, "St. Stephen's Holiday");
    } else if (code == kCanada || code == kAustralia || code == kNewZealand) {
      // As in Britain: a weekend Boxing Day is kept on the next weekday.
      g.Rule(boxing.day, 12, "Christmas Holiday");
    } else if (code == kUsa) {
      if (christmasWeekday >= 5) g.Rule(ChristmasObservedUsa(year, j, mode).day, 12, "Christmas Holiday");
    } else if (code == kEurope) {
      g.Rule(26, 12, "Christmas Holiday");
    }
  }
  // The second weekday off after a weekend Christmas.
  const bool secondDayOff = british || code == kCanada || code == kAustralia || code == kNewZealand;
  if (secondDayOff && christmasWeekday >= 5)
    Group(day, month, text).Rule(christmasWeekday == 5 ? 28 : 27, 12, "Holiday Tuesday");
  return text;
}

std::string DayHeadline(int day, int month, int year, const EventContext& c) {
  const Settings& s = *c.settings;
  std::string event = EventsOfDate(day, month, year, c);
  if (!event.empty() && (s.ShowNationalEvents || s.ShowChristianEvents)) return event;
  if (!s.ShowWorldwideEvents && !s.ShowSaints) return "";
  if (day == 29 && month == 2) return s.ShowWorldwideEvents ? "Leap Year Day" : "";
  const CalendarMode mode{false, false};
  int id = DayOfYear(day, month, year, mode);
  if (IsLeapYear(year, mode) && month > 2) --id;
  if (!c.fixedDateText) return "";
  const std::string text = c.fixedDateText(id);
  if (text.size() < 2) return "";
  const char flag = text.back();
  if ((flag == '0' && s.ShowWorldwideEvents) || (flag == '1' && s.ShowSaints)) return text.substr(0, text.size() - 2);
  return "";
}

}  // namespace calendar
