#include "almanac/events_list.h"

#include <algorithm>

#include "calendar/date_arithmetic.h"
#include "calendar/holiday_rules.h"
#include "calendar/text_helpers.h"
#include "ephemeris/real6.h"

namespace almanac {
namespace {

using calendar::ChangeDays;
using calendar::DayMonth;
using calendar::RuleDay;
using calendar::WeekdayDate;

constexpr calendar::CalendarMode kGregorian{false, false};  // the rules count in the Gregorian calendar

constexpr int kEngland = 0, kWales = 1, kScotland = 2, kNorthernIreland = 3, kEire = 4, kUsa = 5, kEurope = 6,
              kCanada = 7, kWorld = 8, kAustralia = 9, kNewZealand = 10;

constexpr const char* kWeekdayColumn[] = {" Mon    ", " Tue    ", " Wed    ", " Thu    ",
                                          " Fri    ", " Sat    ", " Sun    "};
constexpr const char* kLongMonth[] = {"  January        ", "  February       ", "  March          ",
                                      "  April          ", "  May            ", "  June           ",
                                      "  July           ", "  August         ", "  September      ",
                                      "  October        ", "  November       ", "  December       "};

constexpr const char* kCountries[] = {"England", "Wales",  "Scotland", "N. Ireland", "Eire",       "U.S.A",
                                     "Europe",  "Canada", "World",    "Australia",  "New Zealand"};

// How a label gets its weekday column.
enum class Weekday { OfDay, Monday, InLabel };

class ListBuilder {
 public:
  explicit ListBuilder(int year) : m_year(year), m_j(calendar::YearStartWeekday(year, kGregorian)) {}

  int Jan1() const { return m_j; }
  std::vector<EventEntry>& Entries() { return m_entries; }

  int WeekdayOf(int day, int month) const {
    return (calendar::MonthStartWeekday(month, m_year, m_j, kGregorian) + day - 1) % 7;  // 0 = Monday
  }

  // monthText: the row's own month column, used while the day stays in `ownMonth`; a
  // day that a rule moves into another month takes that month's long column.
  void Add(const std::string& label, Weekday weekday, int day, int month, int x, bool red,
           EventKind kind = EventKind::Feast, const std::string& monthText = "", int ownMonth = 0) {
    EventEntry e;
    e.day = day;
    e.month = month;
    e.label = label;
    if (weekday == Weekday::OfDay) e.label += kWeekdayColumn[WeekdayOf(day, month)];
    if (weekday == Weekday::Monday) e.label += kWeekdayColumn[0];
    e.dateText = calendar::TwoDigits(day) +
                 (!monthText.empty() && (ownMonth == 0 || ownMonth == month) ? monthText : kLongMonth[month - 1]);
    e.labelX = x;
    e.holiday = red;
    e.kind = kind == EventKind::Feast && red ? EventKind::Holiday : kind;
    m_entries.push_back(std::move(e));
  }
  void Add(const std::string& label, Weekday weekday, const WeekdayDate& when, int x, bool red) {
    Add(label, weekday, when.day, when.month, x, red);
  }
  // A clock-change line, or none when the time-zone database has no such day this year.
  void AddChange(const char* label, bool present, const DayMonth& when, int x, const std::string& monthText = "",
                 int ownMonth = 0) {
    if (present) Add(label, Weekday::InLabel, when.day, when.month, x, false, EventKind::Dst, monthText, ownMonth);
  }
  void AddFixed(const std::string& label, const char* dateText, int day, int month, int x, bool red) {
    Add(label, Weekday::OfDay, day, month, x, red);
    m_entries.back().dateText = dateText;
  }
  bool Full() const { return static_cast<int>(m_entries.size()) >= kEventsLineCount; }

 private:
  int m_year, m_j;
  std::vector<EventEntry> m_entries;
};

// Two lines of the midsummer months carry a wider month column.
std::string LongMonthThen8(int month) { return std::string(kLongMonth[month - 1]) + "        "; }

struct Season {
  bool found = false;
  int day = 0, month = 0;
};

Season SeasonStart(int kind, int year, int jan1, const calendar::Settings& s, const EventsPlace& place,
                   const orbit::Api* api) {
  Season out;
  if (api == nullptr || api->FIRSTEQUINOX == nullptr) return out;
  int16_t d = 0, m = 0, y = 0, h = 0, mi = 0;
  api->FIRSTEQUINOX(orbit::Real6FromDouble(place.timeZoneHours), year, kind, static_cast<int16_t>(jan1),
                    s.DstCountry, s.DstNotAutomatic, s.DstMode, &d, &m, &y, &h, &mi);
  // A start moved past 31 December by the zone belongs to next year's list.
  if (y != year || m < 1 || m > 12 || d < 1) return out;
  return {true, d, m};
}

}  // namespace

std::vector<EventEntry> BuildEventsList(int year, const calendar::Settings& settings, const EventsPlace& place,
                                        const orbit::Api* api) {
  const int code = settings.DstCountry;
  const bool world = code == kWorld || code > kNewZealand;  // the World list for codes without their own
  const bool british = code >= kEngland && code <= kEire;
  const bool southern = code == kAustralia || code == kNewZealand || place.latitudeDeg < 0;
  const bool anzac = code == kAustralia || code == kNewZealand;
  const bool withHolidays = code <= kCanada || anzac;  // the codes whose fixed days are days off

  ListBuilder b(year);
  const int j = b.Jan1();
  const DayMonth easter = calendar::EasterDate(year);
  const auto feasts =
      calendar::MovableFeasts(calendar::DayOfYear(easter.day, easter.month, year, kGregorian), year, j, kGregorian);
  const WeekdayDate advent = calendar::AdventSunday(j, year, kGregorian);
  const int christmasWeekday = calendar::ChristmasWeekday(year, j, kGregorian);
  const bool christmasWeekend = christmasWeekday >= 5;
  // The clock changes as the time-zone database has them (the same table as the
  // ephemeris's local time), not the fixed Sunday rules, which several countries left.
  const ChangeDays bst = calendar::BritishSummerTimeDays(year);
  const ChangeDays northAmerica = calendar::NorthAmericanDaylightSavingDays(year);
  const ChangeDays europe = calendar::EuropeanSummerTimeDays(year);
  const ChangeDays antipodes = code == kAustralia ? calendar::AustralianDaylightSavingDays(year)
                                                  : calendar::NewZealandDaylightSavingDays(year);
  Season seasons[4];
  for (int k = 0; k < 4; ++k) seasons[k] = SeasonStart(k, year, j, settings, place, api);

  b.Add("             New Year's Day: ", Weekday::OfDay, 1, 1, 14, b.WeekdayOf(1, 1) <= 4 && withHolidays,
        EventKind::Feast, "  January     ");
  if (code <= kUsa || code == kCanada || anzac) {
    if (code == kUsa) {
      // Federal days off a weekend: a Saturday 1 January was kept on the Friday before, in
      // the old year; a Friday 31 December is next year's day off.
      if (calendar::NewYearObservedOn31December(year, j, kGregorian)) {
        b.Add("              New Year Holiday: ", Weekday::OfDay, 31, 12, 2, true);
      } else {
        const RuleDay observed = calendar::NewYearObservedUsa(year, j, kGregorian);
        b.Add("              New Year Holiday: ", Weekday::OfDay, observed.day, 1, 2, j != 5);
      }
    } else {
      b.Add("              New Year Holiday: ", Weekday::OfDay, calendar::NewYearHoliday(year, j, kGregorian).day, 1,
            2, true);
    }
  }
  if (anzac) {
    b.Add("                      Australia Day: ", Weekday::OfDay,
          calendar::AustraliaDayObserved(year, j, kGregorian).day, 1, 1, code == kAustralia);
    // 6 February, moved off a weekend from 2014: not the first Monday of February.
    const RuleDay waitangi = calendar::WaitangiDay(year, j, kGregorian);
    b.Add("                     Waitangi Day: ", Weekday::OfDay, waitangi.day, 2, 2, code == kNewZealand);
    b.Add("                 Easter Saturday:  Sat   ", Weekday::InLabel, feasts[calendar::kEasterSaturday], 3,
          code == kAustralia);
    const RuleDay anzacDay = code == kNewZealand ? calendar::AnzacDayNewZealand(year, j, kGregorian)
                                                 : calendar::AnzacDayObserved(year, j, kGregorian);
    b.Add("                         Anzac Day: ", Weekday::OfDay, anzacDay.day, 4, 2, true);
    // The holiday carries the reigning sovereign's title.
    b.Add(std::string("               ") + calendar::SovereignsBirthdayName(year) + ": ", Weekday::Monday,
          calendar::NthMonday(code == kAustralia ? 2 : 1, 6, year, j, kGregorian), 6, 4, true);
    b.Add("                        Labour Day: ", Weekday::Monday, calendar::NthMonday(4, 10, year, j, kGregorian), 10,
          2, code == kNewZealand);
  }
  if (code == kScotland || anzac)
    b.Add("     New Year Bank Holiday: ", Weekday::OfDay, calendar::SecondJanuaryHoliday(year, j, kGregorian).day, 1,
          1, code == kScotland || code == kNewZealand);
  if (code == kUsa) {
    b.Add("      Martin Luther King Day: ", Weekday::Monday, calendar::ThirdMondayOfJanuary(year, j, kGregorian), 1, 3,
          true);
    b.Add("               Lincoln's Birthday: ", Weekday::OfDay, 12, 2, 2, false);
    b.Add("       Washington's Birthday: ", Weekday::Monday, calendar::NthMonday(3, 2, year, j, kGregorian), 2, 3,
          true);
    b.Add("                    Veterans' Day: ", Weekday::OfDay,
          calendar::EleventhOfNovemberNearest(year, j, kGregorian).day, 11, 3, true, EventKind::Feast,
          "  November    ");
    b.Add("              Thanksgiving Day:  Thu   ", Weekday::InLabel,
          calendar::FourthThursday(11, year, j, kGregorian), 11, 1, true, EventKind::Feast, "  November    ");
    b.Add("       Columbus Day Holiday:  Mon   ", Weekday::InLabel, calendar::NthMonday(2, 10, year, j, kGregorian),
          10, 2, true, EventKind::Feast, "  October      ");
    b.Add("                      Mother's Day:  Sun   ", Weekday::InLabel,
          calendar::NthSunday(2, 5, year, j, kGregorian), 5, 1, false);
  }
  b.Add("                Ash Wednesday:  Wed    ", Weekday::InLabel, feasts[calendar::kAshWednesday], 3, false);
  if (code == kEngland) b.Add("                St. George's Day: ", Weekday::OfDay, 23, 4, 1, false);
  if (code == kWales) b.Add("                  St. David's Day: ", Weekday::OfDay, 1, 3, 2, false);
  // From 2007 a weekend St Andrew's Day is kept on the Monday after, as the day events have it.
  if (code == kScotland)
    b.Add("               St. Andrew's Day: ", Weekday::OfDay, calendar::StAndrewsDay(year, j, kGregorian), 3, false);
  if (code != kUsa && seasons[0].found)
    b.Add(southern ? "                   Autumn Begins: " : "                     Spring Begins: ", Weekday::OfDay,
          seasons[0].day, seasons[0].month, 1, false, EventKind::Season);
  if (british) {
    b.Add("                      Mother's Day:  Sun   ", Weekday::InLabel, feasts[calendar::kMotheringSunday], 1, false);
    b.AddChange("                        BST Begins:  Sun   ", bst.begins, bst.begin, 1);
  }
  if (code == kUsa || code == kCanada || world)
    b.AddChange(world ? "                 US DST Begins:  Sun   " : "                       DST Begins:  Sun   ",
                northAmerica.begins, northAmerica.begin, 3);
  if (anzac)
    b.AddChange("                       DST Begins:  Sun   ", antipodes.begins, antipodes.begin, 3, "  October      ", 10);
  if (code == kEurope || world)
    b.AddChange(world ? "               BST/EST Begins:  Sun   " : "                        EST Begins:  Sun   ",
                europe.begins, europe.begin, world ? 2 : 1);
  b.Add("                      Palm Sunday:  Sun   ", Weekday::InLabel, feasts[calendar::kPalmSunday], 1, false);
  if (code == kEurope || world)
    b.Add("              Maundy Thursday:  Thu   ", Weekday::InLabel, feasts[calendar::kMaundyThursday], 2, false);
  b.Add("                       Good Friday:  Fri    ", Weekday::InLabel, feasts[calendar::kGoodFriday], 3,
        british || code == kCanada || anzac);
  b.Add("                   Easter Sunday:  Sun   ", Weekday::InLabel, feasts[calendar::kEasterSunday], 3, false);
  if (code != kScotland && code != kUsa)
    b.Add("                   Easter Monday:  Mon   ", Weekday::InLabel, feasts[calendar::kEasterMonday], 1,
          code <= kNewZealand && code != kWorld);
  if (british)
    b.Add("      May Day Bank Holiday:  Mon   ", Weekday::InLabel, calendar::NthMonday(1, 5, year, j, kGregorian), 5, 3,
          true, EventKind::Feast, "  May          ");
  if (code <= kNorthernIreland)
    b.Add("          Spring Bank Holiday:  Mon   ", Weekday::InLabel, calendar::LastMonday(5, year, j, kGregorian), 5,
          3, true, EventKind::Feast, "  May          ");
  if (code == kUsa)
    b.Add("                     Memorial Day:  Mon   ", Weekday::InLabel, calendar::LastMonday(5, year, j, kGregorian),
          5, 2, true, EventKind::Feast, "  May          ");
  if (code == kEire)
    b.Add("             June Bank Holiday: ", Weekday::Monday, calendar::NthMonday(1, 6, year, j, kGregorian), 6, 1,
          true);
  if (code == kEurope) {
    b.Add("                        Labour Day: ", Weekday::OfDay, 1, 5, 2, true);
    b.Add("                     Whit Monday:  Mon   ", Weekday::InLabel, feasts[calendar::kWhitMonday], 3, false);
  }
  b.Add("                   Ascension Day: ", Weekday::OfDay, feasts[calendar::kAscensionDay], 1, false);
  b.Add("                      Whit Sunday:  Sun   ", Weekday::InLabel, feasts[calendar::kWhitSunday], 2, false);
  if (code <= kScotland || code == kEurope || code == kCanada || world)
    b.Add("                    Trinity Sunday:  Sun   ", Weekday::InLabel, feasts[calendar::kTrinitySunday], 2, false);
  b.Add("                     Corpus Christi: ", Weekday::OfDay, feasts[calendar::kCorpusChristi], 2, false);
  if (code <= kUsa)
    b.Add("                       Father's Day:  Sun   ", Weekday::InLabel,
          calendar::NthSunday(3, 6, year, j, kGregorian), 6, 1, false);
  if (seasons[1].found)
    b.Add(southern ? "                    Winter Begins: " : "                  Summer Begins: ", Weekday::OfDay,
          seasons[1].day, seasons[1].month, southern ? 3 : 2, false, EventKind::Season,
          LongMonthThen8(seasons[1].month));
  if (code == kNorthernIreland)
    b.Add("              Orangeman's Day: ", Weekday::OfDay, calendar::TwelfthOfJulyObserved(year, j, kGregorian).day,
          7, 3, true);
  if (code == kUsa || code == kCanada)
    b.Add("    USA Independence Day: ", Weekday::OfDay, 4, 7, 1, code == kUsa, EventKind::Feast,
          LongMonthThen8(7));
  if (code == kUsa || code == kCanada)
    b.Add(code == kUsa ? "             Labor Day Holiday:  Mon   " : "           Labour Day Holiday:  Mon   ",
          Weekday::InLabel, calendar::NthMonday(1, 9, year, j, kGregorian), 9, 3, true, EventKind::Feast,
          "  September   ");
  if (code == kScotland || code == kEire)
    b.Add("         August Bank Holiday: ", Weekday::Monday, calendar::NthMonday(1, 8, year, j, kGregorian), 8, 3,
          true);
  if (code == kEurope || world) {
    b.Add("                 The Assumption: ", Weekday::OfDay, 15, 8, 2, false);
    b.Add("     Immaculate Conception: ", Weekday::OfDay, 8, 12, 3, false);
  }
  if (code == kEngland || code == kWales || code == kNorthernIreland)
    b.Add("         August Bank Holiday:  Mon   ", Weekday::InLabel, calendar::LastMonday(8, year, j, kGregorian), 8, 3,
          true, EventKind::Feast, "  August          ");
  if (code == kEire)
    b.Add("        October Bank Holiday: ", Weekday::Monday, calendar::LastMonday(10, year, j, kGregorian), 10, 1,
          true);
  if (code != kUsa && seasons[2].found)
    b.Add(southern ? "                     Spring Begins: " : "                   Autumn Begins: ", Weekday::OfDay,
          seasons[2].day, seasons[2].month, 1, false, EventKind::Season);
  if (british || world)
    b.AddChange("                          BST Ends:  Sun   ", bst.ends, bst.end, 3, "  October      ", 10);
  if (code == kUsa || code == kCanada || world)
    b.AddChange(world ? "                    US DST Ends:  Sun   " : "                          DST Ends:  Sun   ",
                northAmerica.ends, northAmerica.end, 2, "  October      ", 10);
  if (anzac) b.AddChange("                          DST Ends:  Sun   ", antipodes.ends, antipodes.end, 2);
  if (code == kEurope || world)
    b.AddChange("                          EST Ends:  Sun   ", europe.ends, europe.end, 3, "  September   ", 9);
  if (code == kEurope || world) {
    b.Add("                     All Saints Day: ", Weekday::OfDay, 1, 11, 1, false);
    b.Add("                      All Souls Day: ", Weekday::OfDay, 2, 11, 1, false);
  }
  b.Add("                  Advent Sunday:  Sun   ", Weekday::InLabel, advent, 2, false);
  if (seasons[3].found)
    b.Add(southern ? "                  Summer Begins: " : "                    Winter Begins: ", Weekday::OfDay,
          seasons[3].day, seasons[3].month, southern ? 3 : 2, false, EventKind::Season);
  b.AddFixed("                    Christmas Day: ", "25  December    ", 25, 12, 2, withHolidays);
  if (code == kCanada) {
    b.Add("                       Canada Day: ", Weekday::OfDay, calendar::CanadaDayObserved(year, j, kGregorian).day,
          7, 1, true);
    b.Add("            Remembrance Day: ", Weekday::OfDay,
          calendar::EleventhOfNovemberMonday(year, j, kGregorian).day, 11, 2, true);
    // The Monday before 25 May, which is the fourth Monday only in some years.
    b.Add("                       Victoria Day:  Mon   ", Weekday::InLabel, calendar::VictoriaDay(year, j, kGregorian),
          5, 3, true);
    b.Add("              Thanksgiving Day:  Mon   ", Weekday::InLabel, calendar::NthMonday(2, 10, year, j, kGregorian),
          10, 1, true);
    b.Add("           Commonwealth Day:  Mon   ", Weekday::InLabel, calendar::NthMonday(2, 3, year, j, kGregorian), 3,
          2, false);
  }
  {
    const int boxing = calendar::BoxingDayHoliday(year, j, kGregorian).day;
    if (code <= kNorthernIreland) {
      b.Add("                        Boxing Day: ", Weekday::OfDay, boxing, 12, 3, true, EventKind::Feast,
            "  December    ");
    } else if (code == kEire) {
      b.Add("         St. Stephen's Holiday: ", Weekday::OfDay, boxing, 12, 1, true, EventKind::Feast,
            "  December    ");
    } else if (code == kCanada || anzac) {
      // A weekend Boxing Day is kept on the next weekday, as the day events have it.
      b.Add("               Christmas Holiday: ", Weekday::OfDay, boxing, 12, 1, true, EventKind::Feast,
            "  December    ");
    } else if (code == kUsa && christmasWeekend) {
      // Federal: a Saturday Christmas is kept on Friday 24, a Sunday one on Monday 26.
      b.Add("               Christmas Holiday: ", Weekday::OfDay,
            calendar::ChristmasObservedUsa(year, j, kGregorian).day, 12, 1, true, EventKind::Feast, "  December    ");
    }
  }
  if (code == kEurope)
    b.Add("               Christmas Holiday: ", Weekday::OfDay, 26, 12, 1, true, EventKind::Feast, "  December    ");
  // Canada's second day off has no line: its list has no fill-up line to give way.
  if ((british || anzac) && christmasWeekend)
    b.Add("                Holiday Tuesday:  Tue   ", Weekday::InLabel, christmasWeekday == 5 ? 28 : 27, 12, 2, true,
          EventKind::Feast, "  December    ");
  b.AddFixed("                 New Year's Eve: ", "31  December    ", 31, 12, 2, false);

  // Fill-ups, each only while the list is short.
  if ((code == kNorthernIreland || code == kEire) && !b.Full())
    b.Add("                St. Patrick's Day: ", Weekday::OfDay,
          calendar::SeventeenthOfMarchObserved(year, j, kGregorian).day, 3, 3, true);
  if (code <= kScotland && !b.Full())
    b.Add("                Shrove Tuesday:  Tue   ", Weekday::InLabel, feasts[calendar::kShroveTuesday], 3, false);
  if ((code == kNorthernIreland || code == kEire || code == kUsa || anzac) && !b.Full())
    b.Add("                    Trinity Sunday:  Sun   ", Weekday::InLabel, feasts[calendar::kTrinitySunday], 2, false);
  if ((code == kEurope || world) && !b.Full())
    b.Add("                    The Epiphany: ", Weekday::OfDay, 6, 1, 3, false, EventKind::Feast, "  January     ");

  std::vector<EventEntry>& list = b.Entries();
  // By month, then day; lines of one date keep the order of the rules.
  std::stable_sort(list.begin(), list.end(), [](const EventEntry& a, const EventEntry& b) {
    return a.month != b.month ? a.month < b.month : a.day < b.day;
  });
  return std::move(list);
}

std::string EventName(const EventEntry& e) {
  const size_t start = e.label.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  const size_t colon = e.label.find(':', start);
  return e.label.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
}

std::string EventsCountry(int dstCountry) {
  return kCountries[dstCountry >= 0 && dstCountry <= kNewZealand ? dstCountry : kWorld];
}

std::string EventsTitle(int dstCountry, int year) {
  return "Events (" + EventsCountry(dstCountry) + "): " + std::to_string(year) + " AD";
}

LineRun TodaysRun(const std::vector<EventEntry>& entries, int listYear, const Today& today) {
  const int n = static_cast<int>(entries.size());
  if (listYear != today.year) return {n, n};
  int first = 0;
  while (first < n && (entries[first].month < today.month ||
                       (entries[first].month == today.month && entries[first].day < today.day)))
    ++first;
  int last = first;
  while (last < n && entries[last].month == entries[first].month && entries[last].day == entries[first].day) ++last;
  return {first, last};
}

std::array<std::string, 15> EventsReportLines(const std::vector<EventEntry>& entries, const std::string& title,
                                              bool indentReport) {
  std::array<std::string, 15> lines;
  const std::string indent = indentReport ? "      " : "";
  // Centred on the title without its " AD".
  const int titleLength = static_cast<int>(title.size()) - (title.size() >= 3 && title.ends_with(" AD") ? 3 : 0);
  lines[0] = std::string((69 - titleLength) / 2 + (indentReport ? 6 : 0), ' ') + title;
  const auto cell = [](const EventEntry& e, int* nameLength) {
    const size_t colon = e.label.find(':');
    const std::string weekday = colon == std::string::npos ? "" : e.label.substr(colon + 3, 4);
    const size_t space = e.dateText.find(' ', 3);
    const std::string month = space == std::string::npos ? "" : e.dateText.substr(space + 1, 3);
    const std::string name = EventName(e);
    *nameLength = static_cast<int>(name.size());
    return weekday + e.dateText.substr(0, 3) + month + ": " + name;
  };
  for (int r = 0; r < 14; ++r) {
    std::string& line = lines[r + 1];
    line = indent;
    int length = 0;
    if (r < static_cast<int>(entries.size())) {
      line += cell(entries[r], &length);
      if (length < 24) line += std::string(24 - length, ' ');
    }
    if (r + 14 < static_cast<int>(entries.size())) line += cell(entries[r + 14], &length);
  }
  return lines;
}

}  // namespace almanac
