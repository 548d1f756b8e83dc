#include "calendar/holiday_table.h"

#include <algorithm>
#include <array>

#include "calendar/events.h"
#include "calendar/holiday_rules.h"
#include "calendar/text_mark.h"
#include "calendar/text_helpers.h"
#include "calendar/text_mark.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"

namespace calendar {
namespace {

constexpr int kEngland = 0, kWales = 1, kScotland = 2, kNorthernIreland = 3, kEire = 4, kUsa = 5, kEurope = 6,
              kCanada = 7, kWorld = 8, kAustralia = 9, kNewZealand = 10;

constexpr CodeSet kUk = CodeRange(kEngland, kNorthernIreland);
constexpr CodeSet kEnglandWalesNi = CodeBit(kEngland) | CodeBit(kWales) | CodeBit(kNorthernIreland);
constexpr CodeSet kAll = CodeRange(0, 27);
constexpr CodeSet kOwnZones = CodeRange(11, 27);
constexpr CodeSet kCommonOnly = CodeBit(kWorld) | kOwnZones;  // no holiday list of their own

constexpr CalendarMode kGregorian{false, false};  // the rules count in the Gregorian calendar

using K = EventKind;
using R = DateRuleKind;
using S = Substitute;

constexpr DateRule Fixed(int day, int month) {
  return {R::Fixed, static_cast<int8_t>(day), static_cast<int8_t>(month)};
}
constexpr DateRule Easter(int offset) { return {R::Easter, static_cast<int8_t>(offset)}; }
constexpr int kMon = 0, kThu = 3, kSun = 6;
constexpr DateRule Nth(int n, int weekday, int month) {
  return {R::NthWeekday, static_cast<int8_t>(n), static_cast<int8_t>(weekday), static_cast<int8_t>(month)};
}
constexpr DateRule Last(int weekday, int month) {
  return {R::LastWeekday, 0, static_cast<int8_t>(weekday), static_cast<int8_t>(month)};
}
constexpr DateRule Before(int weekday, int day, int month) {
  return {R::Before, static_cast<int8_t>(day), static_cast<int8_t>(weekday), static_cast<int8_t>(month)};
}
constexpr DateRule Special(std::optional<DayMonth> (*rule)(int year)) { return {R::Special, 0, 0, 0, rule}; }
constexpr DateRule OneOff() { return {R::OneOff}; }
constexpr DateRule SeasonStart(int season) { return {R::Season, static_cast<int8_t>(season)}; }
// zone -1: the code's own zone. alone: only on a date without another clock change.
constexpr DateRule Begins(int zone, bool alone = false) {
  return {R::ClockBegins, static_cast<int8_t>(zone), static_cast<int8_t>(alone)};
}
constexpr DateRule Ends(int zone, bool alone = false) {
  return {R::ClockEnds, static_cast<int8_t>(zone), static_cast<int8_t>(alone)};
}

std::optional<DayMonth> AdventSundayDay(int year) {
  const WeekdayDate advent = AdventSunday(YearStartWeekday(year, kGregorian), year, kGregorian);
  return DayMonth{advent.day, advent.month};
}
std::optional<DayMonth> StBrigidsDayDay(int year) {
  const std::optional<int> day = StBrigidsDay(year, YearStartWeekday(year, kGregorian), kGregorian);
  if (!day) return std::nullopt;
  return DayMonth{*day, 2};
}

// ---- Proclamations -----------------------------------------------------------------------
// The United Kingdom's one-off bank holidays and moved ones, by royal proclamation under
// the Banking and Financial Dealings Act 1971 (the same days in all four nations).
constexpr ProclaimedDate kSilverJubilee[] = {{1977, 7, 6}};
constexpr ProclaimedDate kRoyalWeddings[] = {{1981, 29, 7}, {2011, 29, 4}};
constexpr ProclaimedDate kMillennium[] = {{1999, 31, 12}};
constexpr ProclaimedDate kGoldenJubilee[] = {{2002, 3, 6}};
constexpr ProclaimedDate kDiamondJubilee[] = {{2012, 5, 6}};
constexpr ProclaimedDate kPlatinumJubilee[] = {{2022, 3, 6}};
constexpr ProclaimedDate kStateFuneral[] = {{2022, 19, 9}};
constexpr ProclaimedDate kCoronation[] = {{2023, 8, 5}};
// The early May holiday kept on VE Day's anniversaries.
constexpr ProclaimedDate kMayDayMoved[] = {{1995, 8, 5}, {2020, 8, 5}};
// The spring holiday moved next to the jubilees.
constexpr ProclaimedDate kSpringMoved[] = {{1977, 6, 6}, {2002, 4, 6}, {2012, 4, 6}, {2022, 2, 6}};
// Eire: the public holiday of 18 March 2022, once only.
constexpr ProclaimedDate kRemembranceAndRecognition[] = {{2022, 18, 3}};
// U.S.A.: Thanksgiving was proclaimed a week early in 1939-1941, fixed on the fourth
// Thursday by the Act of 26 December 1941.
constexpr ProclaimedDate kThanksgivingMoved[] = {{1940, 21, 11}, {1941, 20, 11}};
// The United Kingdom's one-off days before 1977, each declared for the whole kingdom.
constexpr ProclaimedDate kVictoriaGoldenJubilee[] = {{1887, 21, 6}};
constexpr ProclaimedDate kVictoriaDiamondJubilee[] = {{1897, 22, 6}};
// The coronation set for 26 June 1902 was put off to 9 August (the King's illness); the two
// proclaimed June days were kept.
constexpr ProclaimedDate kEdwardCoronationHoliday[] = {{1902, 26, 6}, {1902, 27, 6}};
constexpr ProclaimedDate kGeorgeVSilverJubilee[] = {{1935, 6, 5}};
constexpr ProclaimedDate kVictoryInEurope[] = {{1945, 8, 5}};
constexpr ProclaimedDate kVictoryInEuropeAfter[] = {{1945, 9, 5}};
constexpr ProclaimedDate kVictoryOverJapan[] = {{1945, 15, 8}};
constexpr ProclaimedDate kVictoryOverJapanAfter[] = {{1945, 16, 8}};
constexpr ProclaimedDate kElizabethCoronation[] = {{1953, 2, 6}};
// The 1965-1970 trial in England and Wales: the spring holiday on the last Monday of May
// but for 1968's Whit Monday, the summer one on the Monday after the last Saturday of August.
constexpr ProclaimedDate kTrialSpring[] = {{1968, 3, 6}};
constexpr ProclaimedDate kTrialAugust[] = {{1968, 2, 9}, {1969, 1, 9}};

constexpr const char* kBankAct = "Banking and Financial Dealings Act 1971 and royal proclamations";
// In force from 25 May 1871: that year's Easter Monday, Good Friday, New Year's Day and
// first Monday of May had passed.
constexpr const char* kBank1871 = "Bank Holidays Act 1871, Schedule";
constexpr const char* kBankBothActs = "Bank Holidays Act 1871; Banking and Financial Dealings Act 1971";
constexpr const char* kTrialYears =
    "royal proclamations of the 1965-1970 trial (Hansard HC 4 March 1964 and 3 June 1965)";
constexpr const char* kIrishAct = "Organisation of Working Time Act 1997, Schedule 2";
constexpr const char* kUsCode = "5 U.S.C. 6103 and Executive Order 11582";
constexpr const char* kCanadaAct = "federal public service holidays (Holidays Act; collective agreements)";
constexpr const char* kNswAct = "Public Holidays Act 2010 (New South Wales)";
constexpr const char* kNzAct = "Holidays Act 2003, sections 44-45A";
constexpr const char* kTz = "the tz database, the zone of the country code";
constexpr const char* kChurch = "the Gregorian Easter computus and the fixed feasts";
constexpr const char* kCustom = "customary day";

// Rows of one date are listed by kind, then in this order.
constexpr HolidayRow kRows[] = {
    // ---- Days off -----------------------------------------------------------------------
    {kEnglandWalesNi, TR_NOOP("New Year's Day"), K::Observance, Fixed(1, 1), 0, 1973},
    {kEnglandWalesNi, TR_NOOP("New Year's Day"), K::BankHoliday, Fixed(1, 1), 1974, 9999, S::NextFreeWeekday, 0, {}, kBankAct},
    {CodeBit(kScotland), TR_NOOP("New Year's Day"), K::Observance, Fixed(1, 1), 0, 1871},
    {CodeBit(kScotland), TR_NOOP("New Year's Day"), K::BankHoliday, Fixed(1, 1), 1872, 1970, S::SundayToMonday, 0, {},
     kBank1871},
    {CodeBit(kScotland), TR_NOOP("New Year's Day"), K::BankHoliday, Fixed(1, 1), 1971, 9999, S::NextFreeWeekday, 0, {},
     kBankAct},
    {CodeBit(kCanada) | CodeBit(kAustralia) | CodeBit(kNewZealand), TR_NOOP("New Year's Day"), K::PublicHoliday, Fixed(1, 1),
     0, 9999, S::NextFreeWeekday},
    {CodeBit(kEire), TR_NOOP("New Year's Day"), K::PublicHoliday, Fixed(1, 1), 0, 9999, S::SundayToNextFreeWeekday, 0, {},
     kIrishAct},
    {CodeBit(kUsa), TR_NOOP("New Year's Day"), K::PublicHoliday, Fixed(1, 1), 0, 9999, S::NearestWeekday, 0, {}, kUsCode},
    {CodeBit(kEurope), TR_NOOP("New Year's Day"), K::PublicHoliday, Fixed(1, 1)},
    {kCommonOnly, TR_NOOP("New Year's Day"), K::Observance, Fixed(1, 1)},
    {CodeBit(kScotland), TR_NOOP("New Year Bank Holiday"), K::BankHoliday, Fixed(2, 1), 1971, 9999, S::NextFreeWeekday, 0, {},
     kBankAct},
    {CodeBit(kNewZealand), TR_NOOP("Day after New Year's Day"), K::PublicHoliday, Fixed(2, 1), 0, 9999, S::NextFreeWeekday,
     0, {}, kNzAct},
    {CodeBit(kUsa), TR_NOOP("Martin Luther King Day"), K::PublicHoliday, Nth(3, kMon, 1), 1986, 9999, S::None, 0, {}, kUsCode},
    {CodeBit(kAustralia), TR_NOOP("Australia Day"), K::PublicHoliday, Fixed(26, 1), 0, 9999, S::NextFreeWeekday, 0, {},
     kNswAct},
    {CodeBit(kEire), TR_NOOP("St. Brigid's Day"), K::PublicHoliday, Special(StBrigidsDayDay), kStBrigidsDayFrom, 9999,
     S::None, 0, {}, "Organisation of Working Time Act 1997, Schedule 2 as amended in 2022"},
    {CodeBit(kNewZealand), TR_NOOP("Waitangi Day"), K::PublicHoliday, Fixed(6, 2), 1974, 9999, S::NextFreeWeekday, 2014, {},
     "Waitangi Day Act 1976; Holidays (Full Recognition of Waitangi Day and ANZAC Day) Amendment Act 2013"},
    {CodeBit(kUsa), TR_NOOP("Washington's Birthday"), K::PublicHoliday, Fixed(22, 2), 1885, 1970, S::None, 0, {}, kUsCode},
    {CodeBit(kUsa), TR_NOOP("Washington's Birthday"), K::PublicHoliday, Nth(3, kMon, 2), 1971, 9999, S::None, 0, {},
     "Uniform Monday Holiday Act 1968"},
    {CodeBit(kNorthernIreland), TR_NOOP("St. Patrick's Day"), K::BankHoliday, Fixed(17, 3), 1903, 1970, S::None, 0, {},
     "Bank Holiday (Ireland) Act 1903"},
    {CodeBit(kNorthernIreland), TR_NOOP("St. Patrick's Day"), K::BankHoliday, Fixed(17, 3), 1971, 9999, S::NextFreeWeekday, 0,
     {}, kBankAct},
    {CodeBit(kEire), TR_NOOP("St. Patrick's Day"), K::PublicHoliday, Fixed(17, 3), 0, 9999, S::SundayToNextFreeWeekday, 0, {},
     kIrishAct},
    {CodeBit(kEire), TR_NOOP("Day of Remembrance and Recognition"), K::PublicHoliday, OneOff(), 2022, 2022, S::None, 0,
     kRemembranceAndRecognition, "a one-off public holiday of 2022"},
    {kEnglandWalesNi, TR_NOOP("Good Friday"), K::BankHoliday, Easter(-2), 0, 9999, S::None, 0, {}, "common law holiday"},
    {CodeBit(kScotland), TR_NOOP("Good Friday"), K::BankHoliday, Easter(-2), 1872, 9999, S::None, 0, {},
     kBankBothActs},
    {CodeBit(kCanada) | CodeBit(kAustralia) | CodeBit(kNewZealand), TR_NOOP("Good Friday"), K::PublicHoliday, Easter(-2)},
    {CodeBit(kAustralia), TR_NOOP("Easter Saturday"), K::PublicHoliday, Easter(-1), 0, 9999, S::None, 0, {}, kNswAct},
    {kEnglandWalesNi, TR_NOOP("Easter Monday"), K::BankHoliday, Easter(1), 1872, 9999, S::None, 0, {},
     kBankBothActs},
    {CodeBit(kEire) | CodeBit(kEurope) | CodeBit(kCanada) | CodeBit(kAustralia) | CodeBit(kNewZealand),
     TR_NOOP("Easter Monday"), K::PublicHoliday, Easter(1)},
    {CodeBit(kAustralia), TR_NOOP("Anzac Day"), K::PublicHoliday, Fixed(25, 4), 0, 9999, S::SundayToMonday, 0, {}, kNswAct},
    {CodeBit(kNewZealand), TR_NOOP("Anzac Day"), K::PublicHoliday, Fixed(25, 4), 0, 9999, S::NextFreeWeekday, 2014, {},
     "ANZAC Day Act 1966; Holidays (Full Recognition of Waitangi Day and ANZAC Day) Amendment Act 2013"},
    {CodeBit(kScotland), TR_NOOP("May Day Bank Holiday"), K::BankHoliday, Nth(1, kMon, 5), 1872, 1977, S::None, 0, {},
     kBankBothActs},
    {kUk, TR_NOOP("May Day Bank Holiday"), K::BankHoliday, Nth(1, kMon, 5), 1978, 9999, S::None, 0, kMayDayMoved, kBankAct},
    {CodeBit(kEire), TR_NOOP("May Day"), K::PublicHoliday, Nth(1, kMon, 5), kEireMayDayFrom, 9999, S::None, 0, {},
     kIrishAct},
    {CodeBit(kEurope), TR_NOOP("Labour Day"), K::PublicHoliday, Fixed(1, 5)},
    {CodeBit(kCanada), TR_NOOP("Victoria Day"), K::PublicHoliday, Before(kMon, 25, 5), 0, 9999, S::None, 0, {}, kCanadaAct},
    {CodeBit(kEngland) | CodeBit(kWales), TR_NOOP("Whit Monday"), K::BankHoliday, Easter(50), 1871, 1966, S::None, 0,
     {}, kBank1871},
    {CodeBit(kNorthernIreland), TR_NOOP("Whit Monday"), K::BankHoliday, Easter(50), 1871, 1970, S::None, 0, {},
     kBank1871},
    {CodeBit(kEngland) | CodeBit(kWales), TR_NOOP("Spring Bank Holiday"), K::BankHoliday, Last(kMon, 5), 1967, 1970,
     S::None, 0, kTrialSpring, kTrialYears},
    {kUk, TR_NOOP("Spring Bank Holiday"), K::BankHoliday, Last(kMon, 5), 1971, 9999, S::None, 0, kSpringMoved, kBankAct},
    {CodeBit(kUsa), TR_NOOP("Memorial Day"), K::PublicHoliday, Fixed(30, 5), 1888, 1970, S::None, 0, {}, kUsCode},
    {CodeBit(kUsa), TR_NOOP("Memorial Day"), K::PublicHoliday, Last(kMon, 5), 1971, 9999, S::None, 0, {},
     "Uniform Monday Holiday Act 1968"},
    {CodeBit(kEire), TR_NOOP("June Bank Holiday"), K::PublicHoliday, Nth(1, kMon, 6), 0, 9999, S::None, 0, {}, kIrishAct},
    {CodeBit(kAustralia), TR_NOOP("King's Birthday"), K::PublicHoliday, Nth(2, kMon, 6), 0, 1951},
    {CodeBit(kAustralia), TR_NOOP("Queen's Birthday"), K::PublicHoliday, Nth(2, kMon, 6), 1952, 2022},
    {CodeBit(kAustralia), TR_NOOP("King's Birthday"), K::PublicHoliday, Nth(2, kMon, 6), 2023, 9999, S::None, 0, {}, kNswAct},
    {CodeBit(kNewZealand), TR_NOOP("King's Birthday"), K::PublicHoliday, Nth(1, kMon, 6), 0, 1951},
    {CodeBit(kNewZealand), TR_NOOP("Queen's Birthday"), K::PublicHoliday, Nth(1, kMon, 6), 1952, 2022},
    {CodeBit(kNewZealand), TR_NOOP("King's Birthday"), K::PublicHoliday, Nth(1, kMon, 6), 2023, 9999, S::None, 0, {}, kNzAct},
    {CodeBit(kUsa), TR_NOOP("Juneteenth National Independence Day"), K::PublicHoliday, Fixed(19, 6), kJuneteenthFrom, 9999,
     S::NearestWeekday, 0, {}, "Act of 17 June 2021; 5 U.S.C. 6103"},
    {CodeBit(kNewZealand), TR_NOOP("Matariki"), K::PublicHoliday, Special(MatarikiDay), kMatarikiFrom, kMatarikiTo, S::None,
     0, {}, "Te Kahui o Matariki Public Holiday Act 2022, Schedule 1"},
    {CodeBit(kCanada), TR_NOOP("Canada Day"), K::PublicHoliday, Fixed(1, 7), 0, 9999, S::NextFreeWeekday, 0, {}, kCanadaAct},
    {CodeBit(kUsa), TR_NOOP("Independence Day"), K::PublicHoliday, Fixed(4, 7), kIndependenceDayFrom, 9999, S::NearestWeekday,
     0, {}, "Act of 28 June 1870; 5 U.S.C. 6103"},
    {CodeBit(kNorthernIreland), TR_NOOP("Orangemen's Day (Battle of the Boyne)"), K::BankHoliday, Fixed(12, 7), 1926,
     1970, S::None, 0, {}, "a holiday in Northern Ireland from 1926"},
    {CodeBit(kNorthernIreland), TR_NOOP("Orangemen's Day (Battle of the Boyne)"), K::BankHoliday, Fixed(12, 7), 1971, 9999,
     S::NextFreeWeekday, 0, {}, kBankAct},
    {CodeBit(kScotland), TR_NOOP("August Bank Holiday"), K::BankHoliday, Nth(1, kMon, 8), 1871, 9999, S::None, 0, {},
     kBankBothActs},
    {CodeBit(kEire), TR_NOOP("August Bank Holiday"), K::PublicHoliday, Nth(1, kMon, 8), 0, 9999, S::None, 0, {}, kIrishAct},
    {CodeBit(kEngland) | CodeBit(kWales), TR_NOOP("August Bank Holiday"), K::BankHoliday, Nth(1, kMon, 8), 1871, 1964,
     S::None, 0, {}, kBank1871},
    {CodeBit(kEngland) | CodeBit(kWales), TR_NOOP("August Bank Holiday"), K::BankHoliday, Last(kMon, 8), 1965, 1970,
     S::None, 0, kTrialAugust, kTrialYears},
    {CodeBit(kNorthernIreland), TR_NOOP("August Bank Holiday"), K::BankHoliday, Nth(1, kMon, 8), 1871, 1970, S::None,
     0, {}, kBank1871},
    {kEnglandWalesNi, TR_NOOP("August Bank Holiday"), K::BankHoliday, Last(kMon, 8), 1971, 9999, S::None, 0, {}, kBankAct},
    {CodeBit(kUsa), TR_NOOP("Labor Day"), K::PublicHoliday, Nth(1, kMon, 9), 1894, 9999, S::None, 0, {}, kUsCode},
    {CodeBit(kCanada), TR_NOOP("Labour Day"), K::PublicHoliday, Nth(1, kMon, 9), 0, 9999, S::None, 0, {}, kCanadaAct},
    {CodeBit(kCanada), TR_NOOP("National Day for Truth and Reconciliation"), K::PublicHoliday, Fixed(30, 9),
     kTruthAndReconciliationFrom, 9999, S::None, 0, {}, "Act of 3 June 2021 (Bill C-5)"},
    {CodeBit(kAustralia), TR_NOOP("Labour Day"), K::PublicHoliday, Nth(1, kMon, 10), 0, 9999, S::None, 0, {}, kNswAct},
    {CodeBit(kUsa), TR_NOOP("Columbus Day"), K::PublicHoliday, Fixed(12, 10), 1937, 1970, S::None, 0, {}, kUsCode},
    {CodeBit(kUsa), TR_NOOP("Columbus Day"), K::PublicHoliday, Nth(2, kMon, 10), 1971, 9999, S::None, 0, {},
     "Uniform Monday Holiday Act 1968"},
    {CodeBit(kCanada), TR_NOOP("Thanksgiving Day"), K::PublicHoliday, Nth(2, kMon, 10), 0, 9999, S::None, 0, {},
     kCanadaAct},
    {CodeBit(kNewZealand), TR_NOOP("Labour Day"), K::PublicHoliday, Nth(4, kMon, 10), 0, 9999, S::None, 0, {}, kNzAct},
    {CodeBit(kEire), TR_NOOP("October Bank Holiday"), K::PublicHoliday, Last(kMon, 10), 0, 9999, S::None, 0, {}, kIrishAct},
    {CodeBit(kUsa), TR_NOOP("Veterans' Day"), K::PublicHoliday, Fixed(11, 11), 1938, 1970, S::NearestWeekday, 0, {},
     kUsCode},
    {CodeBit(kUsa), TR_NOOP("Veterans' Day"), K::PublicHoliday, Nth(4, kMon, 10), 1971, 1977, S::None, 0, {},
     "Uniform Monday Holiday Act 1968"},
    {CodeBit(kUsa), TR_NOOP("Veterans' Day"), K::PublicHoliday, Fixed(11, 11), 1978, 9999, S::NearestWeekday, 0, {},
     "Public Law 94-97 (1975); 5 U.S.C. 6103"},
    {CodeBit(kCanada), TR_NOOP("Remembrance Day"), K::PublicHoliday, Fixed(11, 11), 0, 9999, S::NextFreeWeekday, 0, {},
     kCanadaAct},
    {CodeBit(kUsa), TR_NOOP("Thanksgiving Day"), K::PublicHoliday, Last(kThu, 11), 1863, 1938, S::None, 0, {},
     "presidential proclamations"},
    {CodeBit(kUsa), TR_NOOP("Thanksgiving Day"), K::PublicHoliday, Nth(4, kThu, 11), 1939, 9999, S::None, 0,
     kThanksgivingMoved, "Act of 26 December 1941"},
    {CodeBit(kScotland), TR_NOOP("St. Andrew's Day"), K::Observance, Fixed(30, 11), 0, 2006, S::None, 0, {}, kCustom},
    {CodeBit(kScotland), TR_NOOP("St. Andrew's Day"), K::BankHoliday, Fixed(30, 11), kStAndrewsSubstituteFrom, 9999,
     S::NextFreeWeekday, 0, {}, "St Andrew's Day Bank Holiday (Scotland) Act 2007"},
    // Before 1971 a weekend Christmas or Boxing Day in England, Wales and Ireland had no other day.
    {kEnglandWalesNi, TR_NOOP("Christmas Day"), K::BankHoliday, Fixed(25, 12), 0, 1970, S::None, 0, {},
     "common law holiday"},
    {CodeBit(kScotland), TR_NOOP("Christmas Day"), K::BankHoliday, Fixed(25, 12), 1871, 1970, S::SundayToMonday, 0, {},
     kBank1871},
    {kUk, TR_NOOP("Christmas Day"), K::BankHoliday, Fixed(25, 12), 1971, 9999, S::NextFreeWeekday, 0, {}, kBankAct},
    {CodeBit(kCanada) | CodeBit(kAustralia) | CodeBit(kNewZealand), TR_NOOP("Christmas Day"), K::PublicHoliday,
     Fixed(25, 12), 0, 9999, S::NextFreeWeekday},
    {CodeBit(kEire), TR_NOOP("Christmas Day"), K::PublicHoliday, Fixed(25, 12), 0, 9999, S::SundayToNextFreeWeekday, 0, {},
     kIrishAct},
    {CodeBit(kUsa), TR_NOOP("Christmas Day"), K::PublicHoliday, Fixed(25, 12), 0, 9999, S::NearestWeekday, 0, {}, kUsCode},
    {CodeBit(kEurope), TR_NOOP("Christmas Day"), K::PublicHoliday, Fixed(25, 12)},
    {kCommonOnly, TR_NOOP("Christmas Day"), K::Feast, Fixed(25, 12)},
    {kEnglandWalesNi, TR_NOOP("Boxing Day"), K::BankHoliday, Fixed(26, 12), 1871, 1970, S::None, 0, {}, kBank1871},
    {kEnglandWalesNi, TR_NOOP("Boxing Day"), K::BankHoliday, Fixed(26, 12), 1971, 9999, S::NextFreeWeekday, 0, {}, kBankAct},
    // Scotland's by proclamation from 1974.
    {CodeBit(kScotland), TR_NOOP("Boxing Day"), K::BankHoliday, Fixed(26, 12), 1974, 9999, S::NextFreeWeekday, 0, {},
     kBankAct},
    {CodeBit(kCanada) | CodeBit(kAustralia) | CodeBit(kNewZealand), TR_NOOP("Boxing Day"), K::PublicHoliday, Fixed(26, 12), 0,
     9999, S::NextFreeWeekday},
    {CodeBit(kEire), TR_NOOP("St. Stephen's Day"), K::PublicHoliday, Fixed(26, 12), 0, 9999, S::SundayToNextFreeWeekday, 0, {},
     kIrishAct},
    {CodeBit(kEurope), TR_NOOP("Christmas Holiday"), K::PublicHoliday, Fixed(26, 12)},
    // One-off days.
    {kUk, TR_NOOP("Golden Jubilee of Queen Victoria"), K::PublicHoliday, OneOff(), 1887, 1887, S::None, 0,
     kVictoriaGoldenJubilee, "royal proclamation of a public holiday (Hansard HC 20 May 1887)"},
    {kUk, TR_NOOP("Diamond Jubilee of Queen Victoria"), K::BankHoliday, OneOff(), 1897, 1897, S::None, 0,
     kVictoriaDiamondJubilee, "royal proclamation under the Bank Holidays Act 1871 (Hansard HC 13 May 1897)"},
    {kUk, TR_NOOP("Coronation Holiday of King Edward VII"), K::BankHoliday, OneOff(), 1902, 1902, S::None, 0,
     kEdwardCoronationHoliday, "royal proclamation under the Bank Holidays Act 1871 (Hansard HC 18 June 1902)"},
    {kUk, TR_NOOP("Silver Jubilee of King George V"), K::BankHoliday, OneOff(), 1935, 1935, S::None, 0,
     kGeorgeVSilverJubilee, "royal proclamation under the Bank Holidays Act 1871 (Hansard HC 30 July 1934)"},
    {kUk, TR_NOOP("Victory in Europe Day"), K::PublicHoliday, OneOff(), 1945, 1945, S::None, 0, kVictoryInEurope,
     "the public holidays announced by the Ministry of Information on 7 May 1945"},
    {kUk, TR_NOOP("Day after Victory in Europe Day"), K::PublicHoliday, OneOff(), 1945, 1945, S::None, 0,
     kVictoryInEuropeAfter, "the public holidays announced by the Ministry of Information on 7 May 1945"},
    {kUk, TR_NOOP("Victory over Japan Day"), K::PublicHoliday, OneOff(), 1945, 1945, S::None, 0, kVictoryOverJapan,
     "the holidays announced by the Prime Minister on the night of 14-15 August 1945"},
    {kUk, TR_NOOP("Day after Victory over Japan Day"), K::PublicHoliday, OneOff(), 1945, 1945, S::None, 0,
     kVictoryOverJapanAfter, "the holidays announced by the Prime Minister on the night of 14-15 August 1945"},
    {kUk, TR_NOOP("Coronation of Queen Elizabeth II"), K::BankHoliday, OneOff(), 1953, 1953, S::None, 0,
     kElizabethCoronation, "royal proclamation under the Bank Holidays Act 1871"},
    {kUk, TR_NOOP("Silver Jubilee of Elizabeth II"), K::BankHoliday, OneOff(), 1977, 1977, S::None, 0, kSilverJubilee,
     kBankAct},
    {kUk, TR_NOOP("Royal Wedding"), K::BankHoliday, OneOff(), 1981, 2011, S::None, 0, kRoyalWeddings, kBankAct},
    {kUk, TR_NOOP("Millennium Celebrations"), K::BankHoliday, OneOff(), 1999, 1999, S::None, 0, kMillennium, kBankAct},
    {kUk, TR_NOOP("Golden Jubilee of Elizabeth II"), K::BankHoliday, OneOff(), 2002, 2002, S::None, 0, kGoldenJubilee,
     kBankAct},
    {kUk, TR_NOOP("Diamond Jubilee of Elizabeth II"), K::BankHoliday, OneOff(), 2012, 2012, S::None, 0, kDiamondJubilee,
     kBankAct},
    {kUk, TR_NOOP("Platinum Jubilee of Elizabeth II"), K::BankHoliday, OneOff(), 2022, 2022, S::None, 0, kPlatinumJubilee,
     kBankAct},
    {kUk, TR_NOOP("State Funeral of Queen Elizabeth II"), K::BankHoliday, OneOff(), 2022, 2022, S::None, 0, kStateFuneral,
     kBankAct},
    {kUk, TR_NOOP("Coronation of King Charles III"), K::BankHoliday, OneOff(), 2023, 2023, S::None, 0, kCoronation,
     kBankAct},

    // ---- Clock changes --------------------------------------------------------------------
    {kUk, TR_NOOP("British Summer Time Begins"), K::ClockChange, Begins(kEngland), 0, 9999, S::None, 0, {}, kTz},
    {kUk, TR_NOOP("British Summer Time Ends"), K::ClockChange, Ends(kEngland), 0, 9999, S::None, 0, {}, kTz},
    // Ireland's summer clock is, in its law, Irish Standard Time (Standard Time (Amendment)
    // Act 1971); winter is Greenwich Mean Time.
    {CodeBit(kEire), TR_NOOP("Irish Standard Time Begins"), K::ClockChange, Begins(kEire), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kEire), TR_NOOP("Irish Standard Time Ends"), K::ClockChange, Ends(kEire), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kUsa), TR_NOOP("US Daylight Saving Time Begins"), K::ClockChange, Begins(kUsa), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kUsa), TR_NOOP("US Daylight Saving Time Ends"), K::ClockChange, Ends(kUsa), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kEurope) | CodeBit(kWorld), TR_NOOP("European Summer Time Begins"), K::ClockChange, Begins(kEurope), 0, 9999,
     S::None, 0, {}, kTz},
    {CodeBit(kEurope) | CodeBit(kWorld), TR_NOOP("European Summer Time Ends"), K::ClockChange, Ends(kEurope), 0, 9999,
     S::None, 0, {}, kTz},
    {CodeBit(kCanada), TR_NOOP("Daylight Saving Time Begins"), K::ClockChange, Begins(kCanada), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kCanada), TR_NOOP("Daylight Saving Time Ends"), K::ClockChange, Ends(kCanada), 0, 9999, S::None, 0, {}, kTz},
    // The World list: Europe's and North America's changes, and Britain's where they differ.
    {CodeBit(kWorld), TR_NOOP("Daylight Saving Time Begins"), K::ClockChange, Begins(kUsa), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kWorld), TR_NOOP("Daylight Saving Time Ends"), K::ClockChange, Ends(kUsa), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kWorld), TR_NOOP("British Summer Time Begins"), K::ClockChange, Begins(kEngland, true), 0, 9999, S::None, 0, {},
     kTz},
    {CodeBit(kWorld), TR_NOOP("British Summer Time Ends"), K::ClockChange, Ends(kEngland, true), 0, 9999, S::None, 0, {},
     kTz},
    {CodeBit(kAustralia) | CodeBit(kNewZealand) | kOwnZones, TR_NOOP("Daylight Saving Time Begins"), K::ClockChange,
     Begins(-1), 0, 9999, S::None, 0, {}, kTz},
    {CodeBit(kAustralia) | CodeBit(kNewZealand) | kOwnZones, TR_NOOP("Daylight Saving Time Ends"), K::ClockChange, Ends(-1),
     0, 9999, S::None, 0, {}, kTz},

    // ---- Season starts (the names turn in the southern hemisphere) -------------------------
    {kAll, TR_NOOP("Spring Begins"), K::Season, SeasonStart(0), 0, 9999, S::None, 0, {}, "the ephemeris"},
    {kAll, TR_NOOP("Summer Begins"), K::Season, SeasonStart(1), 0, 9999, S::None, 0, {}, "the ephemeris"},
    {kAll, TR_NOOP("Autumn Begins"), K::Season, SeasonStart(2), 0, 9999, S::None, 0, {}, "the ephemeris"},
    {kAll, TR_NOOP("Winter Begins"), K::Season, SeasonStart(3), 0, 9999, S::None, 0, {}, "the ephemeris"},

    // ---- Feasts shown with the national events ----------------------------------------------
    // Good Friday is no public holiday in Eire, but the day is kept.
    {CodeBit(kEire), TR_NOOP("Good Friday"), K::Feast, Easter(-2), 0, 9999, S::None, 0, {}, kChurch},
    {kCommonOnly, TR_NOOP("Easter Monday"), K::Feast, Easter(1), 0, 9999, S::None, 0, {}, kChurch},

    // ---- Christian feasts (Event Detail "Christian"; Europe's list always) ------------------
    {kAll, TR_NOOP("The Epiphany"), K::Feast, Fixed(6, 1), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Ash Wednesday"), K::Feast, Easter(-46), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Palm Sunday"), K::Feast, Easter(-7), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Maundy Thursday"), K::Feast, Easter(-3), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Good Friday"), K::Feast, Easter(-2), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Easter Sunday"), K::Feast, Easter(0), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Ascension Day"), K::Feast, Easter(39), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Whit Sunday"), K::Feast, Easter(49), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Whit Monday"), K::Feast, Easter(50), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Trinity Sunday"), K::Feast, Easter(56), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Corpus Christi"), K::Feast, Easter(60), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("The Assumption"), K::Feast, Fixed(15, 8), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("All Saints Day"), K::Feast, Fixed(1, 11), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("All Souls Day"), K::Feast, Fixed(2, 11), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Advent Sunday"), K::Feast, Special(AdventSundayDay), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("The Immaculate Conception"), K::Feast, Fixed(8, 12), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},
    {kAll, TR_NOOP("Christmas Day"), K::Feast, Fixed(25, 12), 0, 9999, S::None, 0, {}, kChurch, Shown::Christian},

    // ---- Observances ------------------------------------------------------------------------
    {CodeBit(kEngland) | CodeBit(kWales) | CodeBit(kScotland) | CodeBit(kEire), TR_NOOP("Shrove Tuesday"), K::Observance,
     Easter(-47), 0, 9999, S::None, 0, {}, kCustom},
    {CodeBit(kUsa), TR_NOOP("Lincoln's Birthday"), K::Observance, Fixed(12, 2), 0, 9999, S::None, 0, {}, kCustom},
    {CodeBit(kWales), TR_NOOP("St. David's Day"), K::Observance, Fixed(1, 3), 0, 9999, S::None, 0, {}, kCustom},
    {CodeBit(kCanada), TR_NOOP("Commonwealth Day"), K::Observance, Nth(2, kMon, 3), 0, 9999, S::None, 0, {}, kCustom},
    {CodeRange(kEngland, kEire), TR_NOOP("Mother's Day"), K::Observance, Easter(-21), 0, 9999, S::None, 0, {},
     "Mothering Sunday, the fourth Sunday of Lent"},
    {CodeBit(kEngland), TR_NOOP("St. George's Day"), K::Observance, Fixed(23, 4), 0, 9999, S::None, 0, {}, kCustom},
    {CodeBit(kUsa), TR_NOOP("Mother's Day"), K::Observance, Nth(2, kSun, 5), 1914, 9999, S::None, 0, {},
     "Joint Resolution of 8 May 1914"},
    {CodeRange(kEngland, kUsa), TR_NOOP("Father's Day"), K::Observance, Nth(3, kSun, 6), 0, 9999, S::None, 0, {}, kCustom},
    {kAll, TR_NOOP("New Year's Eve"), K::Observance, Fixed(31, 12), 0, 9999, S::None, 0, {}, kCustom},
};

// One event while the year is being gathered: the day of the year may be 0 (the last day
// of the year before) for a substitute kept before its holiday. The key is the English
// name, which the merging of a day's events compares; name and text are shown.
struct Pending {
  int dayOfYear;
  int row;
  EventKind kind;
  std::string key;
  std::string name;
  std::string text;
};

// A row's name with its clock time, in the current language: "Spring Begins (9:01 pm)".
std::string WithTime(const std::string& shownName, const std::string& time) {
  return resources::Fill(resources::TrC("event and its clock time", "%1 (%2)"), {shownName, time});
}

class YearRules {
 public:
  explicit YearRules(int year)
      : m_year(year), m_jan1(YearStartWeekday(year, kGregorian)), m_easter(EasterDayOfYear(year)) {}

  int Weekday(int dayOfYear) const { return ((m_jan1 + dayOfYear - 1) % 7 + 7) % 7; }
  int DayOf(int day, int month) const { return DayOfYear(day, month, m_year, kGregorian); }
  int Length() const { return DayOfYear(31, 12, m_year, kGregorian); }

  // The day of the year of a row's own date, or 0 for none this year.
  int OwnDay(const HolidayRow& row) const {
    for (const ProclaimedDate& p : row.proclaimed)
      if (p.year == m_year) return DayOf(p.day, p.month);
    const DateRule& r = row.date;
    switch (r.kind) {
      case R::Fixed:
        return DayOf(r.a, r.b);
      case R::Easter:
        return m_easter + r.a;
      case R::NthWeekday: {
        const int first = MonthStartWeekday(r.c, m_year, m_jan1, kGregorian);
        return DayOf(1 + (r.b - first + 7) % 7 + 7 * (r.a - 1), r.c);
      }
      case R::LastWeekday: {
        const int length = DaysInMonth(r.c, m_year, kGregorian);
        const int last = Weekday(DayOf(length, r.c));
        return DayOf(length - (last - r.b + 7) % 7, r.c);
      }
      case R::Before: {
        const int dayBefore = DayOf(r.a, r.c) - 1;
        return dayBefore - (Weekday(dayBefore) - r.b + 7) % 7;
      }
      case R::Special: {
        const std::optional<DayMonth> day = r.special(m_year);
        return day ? DayOf(day->day, day->month) : 0;
      }
      default:
        return 0;
    }
  }

 private:
  static int EasterDayOfYear(int year) {
    const DayMonth e = EasterDate(year);
    return DayOfYear(e.day, e.month, year, kGregorian);
  }
  int m_year, m_jan1, m_easter;
};

bool Applies(const HolidayRow& row, int code, int year, const Settings& s) {
  if ((row.codes & CodeBit(code)) == 0 || year < row.firstYear || year > row.lastYear) return false;
  if (row.shown == Shown::Christian) return s.ShowChristianEvents || code == kEurope;
  return s.ShowNationalEvents;
}

// The dated rows of a year and their substitute days.
void HolidaysOfYear(int year, const Settings& s, std::vector<Pending>& out) {
  const int code = s.DstCountry;
  const YearRules rules(year);
  const std::span<const HolidayRow> table = HolidayTable();
  const size_t start = out.size();
  std::vector<int> daysOff;
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    const HolidayRow& row = table[i];
    const DateRuleKind kind = row.date.kind;
    if (kind == R::Season || kind == R::ClockBegins || kind == R::ClockEnds || !Applies(row, code, year, s)) continue;
    if (kind == R::OneOff) {
      for (const ProclaimedDate& p : row.proclaimed)
        if (p.year == year)
          out.push_back({rules.DayOf(p.day, p.month), i, row.kind, row.text, resources::Tr(row.text),
                         resources::Tr(row.text)});
      continue;
    }
    const int day = rules.OwnDay(row);
    if (day == 0) continue;
    out.push_back({day, i, row.kind, row.text, resources::Tr(row.text), resources::Tr(row.text)});
  }
  for (size_t k = start; k < out.size(); ++k)
    if (IsDayOff(out[k].kind)) daysOff.push_back(out[k].dayOfYear);
  // Substitutes in date order, so that a second weekend holiday takes the day after the
  // first one's substitute.
  std::vector<size_t> order;
  for (size_t k = start; k < out.size(); ++k) order.push_back(k);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return out[a].dayOfYear < out[b].dayOfYear; });
  const char* suffix = SubstituteSuffix(code);
  std::vector<Pending> substitutes;
  for (size_t k : order) {
    const HolidayRow& row = table[out[k].row];
    if (row.substitute == S::None || year < row.substituteFrom) continue;
    const int own = out[k].dayOfYear;
    const int weekday = rules.Weekday(own);
    if (weekday < 5) continue;
    int day = 0;
    switch (row.substitute) {
      case S::SundayToNextFreeWeekday:
        if (weekday == 5) break;
        [[fallthrough]];
      case S::NextFreeWeekday:
        day = own + 1;
        while (rules.Weekday(day) >= 5 || std::find(daysOff.begin(), daysOff.end(), day) != daysOff.end()) ++day;
        daysOff.push_back(day);
        break;
      case S::NearestWeekday:
        day = weekday == 5 ? own - 1 : own + 1;
        break;
      case S::SundayToMonday:
        if (weekday == 6) day = own + 1;
        break;
      case S::None:
        break;
    }
    if (day == 0 && row.substitute != S::NearestWeekday) continue;
    const std::string key = std::string(row.text) + suffix;
    const std::string name = SubstituteName(code, resources::Tr(row.text));
    substitutes.push_back({day, out[k].row, row.kind, key, name, name});
  }
  out.insert(out.end(), substitutes.begin(), substitutes.end());
}

// "2:00 am": the clock reading of a change, a whole hour of the day.
std::string ChangeClockText(int hour) {
  int h = hour % 24;
  const std::string suffix = ClockHour(false, h);
  return std::to_string(h) + ":00" + suffix;
}

void ClockChangesOfYear(int year, const Settings& s, std::vector<Pending>& out) {
  const int code = s.DstCountry;
  const YearRules rules(year);
  const std::span<const HolidayRow> table = HolidayTable();
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    const HolidayRow& row = table[i];
    const bool begins = row.date.kind == R::ClockBegins;
    if ((!begins && row.date.kind != R::ClockEnds) || !Applies(row, code, year, s)) continue;
    const int zone = row.date.a < 0 ? code : row.date.a;
    for (const ClockChange& change : ClockChanges(zone, year)) {
      if (change.begins != begins) continue;
      const int day = rules.DayOf(change.date.day, change.date.month);
      const bool alone = row.date.b != 0;
      if (alone && std::any_of(out.begin(), out.end(), [&](const Pending& p) {
            return p.kind == K::ClockChange && p.dayOfYear == day;
          }))
        continue;
      out.push_back({day, i, row.kind, row.text, resources::Tr(row.text),
                     WithTime(resources::Tr(row.text), ChangeClockText(change.hour))});
    }
  }
}

void SeasonsOfYear(int year, const EventContext& c, std::vector<Pending>& out) {
  const Settings& s = *c.settings;
  const int code = s.DstCountry;
  if (c.api == nullptr || c.api->FIRSTEQUINOX == nullptr) return;
  const YearRules rules(year);
  const std::span<const HolidayRow> table = HolidayTable();
  const bool southern = c.latitudeDeg < 0 || code == kAustralia || code == kNewZealand;
  const int jan1 = YearStartWeekday(year, kGregorian);
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    const HolidayRow& row = table[i];
    if (row.date.kind != R::Season || !Applies(row, code, year, s)) continue;
    int16_t d = 0, m = 0, y = 0, h = 0, mi = 0;
    c.api->FIRSTEQUINOX(orbit::Real6FromDouble(c.timeZoneHours), year, row.date.a, static_cast<int16_t>(jan1),
                        static_cast<int16_t>(code), s.DstNotAutomatic, s.DstMode, &d, &m, &y, &h, &mi);
    // A start the zone moves into the next year belongs to that year's list.
    if (y != year || m < 1 || m > 12 || d < 1 || d > DaysInMonth(m, year, kGregorian)) continue;
    const char* key = SeasonName(row.date.a, southern, code);
    out.push_back({rules.DayOf(d, m), i, row.kind, key, resources::Tr(key),
                   SeasonText(row.date.a, h, mi, southern, code, s.Clock24Hour)});
  }
}

struct CachedYear {
  bool valid = false;
  int year = 0;
  std::string language;  // the texts' language
  Settings settings;
  double latitudeDeg = 0, timeZoneHours = 0;
  const orbit::Api* api = nullptr;
  std::vector<DatedEvent> events;
};

bool SameInputs(const CachedYear& k, int year, const EventContext& c) {
  const Settings& a = k.settings;
  const Settings& b = *c.settings;
  return k.valid && k.year == year && k.language == resources::CurrentLanguage() && k.api == c.api && k.latitudeDeg == c.latitudeDeg &&
         k.timeZoneHours == c.timeZoneHours && a.DstCountry == b.DstCountry && a.DstMode == b.DstMode &&
         a.DstNotAutomatic == b.DstNotAutomatic && a.Clock24Hour == b.Clock24Hour &&
         a.ShowNationalEvents == b.ShowNationalEvents && a.ShowChristianEvents == b.ShowChristianEvents;
}

}  // namespace

const char* KindWord(EventKind kind) {
  static constexpr const char* kWords[] = {"public holiday", "bank holiday", "clock change", "season",
                                           "feast",          "observance",   "eclipse"};
  return kWords[static_cast<int>(kind)];
}

std::string KindText(EventKind kind) {
  switch (kind) {
    case EventKind::PublicHoliday: return resources::TrC("event kind", "public holiday");
    case EventKind::BankHoliday: return resources::TrC("event kind", "bank holiday");
    case EventKind::ClockChange: return resources::TrC("event kind", "clock change");
    case EventKind::Season: return resources::TrC("event kind", "season");
    case EventKind::Feast: return resources::TrC("event kind", "feast");
    case EventKind::Observance: return resources::TrC("event kind", "observance");
    case EventKind::Eclipse: return resources::TrC("event kind", "eclipse");
  }
  return "";
}

const char* SubstituteSuffix(int code) {
  return code >= kEngland && code <= kNorthernIreland ? " (substitute)" : " (observed)";
}

std::string SubstituteName(int code, const std::string& shownName) {
  return code >= kEngland && code <= kNorthernIreland ? resources::Fill(resources::Tr("%1 (substitute)"), {shownName})
                                                      : resources::Fill(resources::Tr("%1 (observed)"), {shownName});
}

std::span<const HolidayRow> HolidayTable() { return kRows; }

std::vector<DatedEvent> YearEvents(int year, const EventContext& c) {
  const Settings& s = *c.settings;
  std::vector<Pending> pending;
  HolidaysOfYear(year, s, pending);
  const int length = YearRules(year).Length();
  std::erase_if(pending, [&](const Pending& p) { return p.dayOfYear < 1 || p.dayOfYear > length; });
  // A holiday of next year kept on this year's last day (a Saturday New Year's Day).
  std::vector<Pending> next;
  HolidaysOfYear(year + 1, s, next);
  for (Pending& p : next)
    if (p.dayOfYear < 1) pending.push_back({p.dayOfYear + length, p.row, p.kind, p.key, p.name, p.text});
  if (s.ShowNationalEvents) {
    ClockChangesOfYear(year, s, pending);
    SeasonsOfYear(year, c, pending);
  }
  std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    if (a.dayOfYear != b.dayOfYear) return a.dayOfYear < b.dayOfYear;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.row < b.row;
  });
  const int jan1 = YearStartWeekday(year, kGregorian);
  std::vector<DatedEvent> events;
  for (size_t k = 0; k < pending.size(); ++k) {
    const Pending& p = pending[k];
    // A feast and a holiday of one name on one day (Christmas Day, Good Friday) are one event.
    bool shown = false;
    for (size_t q = k; q-- > 0 && pending[q].dayOfYear == p.dayOfYear;)
      if (pending[q].key == p.key) shown = true;
    if (shown) continue;
    const WeekdayDate date = DateOfDayOfYear(p.dayOfYear, jan1, year, kGregorian);
    events.push_back({date.day, date.month, date.weekday, p.kind, p.name, p.text, p.key});
  }
  return events;
}

std::vector<DatedEvent> DayEvents(int day, int month, int year, const EventContext& c) {
  thread_local CachedYear cache;
  if (!SameInputs(cache, year, c)) {
    cache.events = YearEvents(year, c);
    cache.valid = true;
    cache.year = year;
    cache.language = resources::CurrentLanguage();
    cache.settings = *c.settings;
    cache.latitudeDeg = c.latitudeDeg;
    cache.timeZoneHours = c.timeZoneHours;
    cache.api = c.api;
  }
  std::vector<DatedEvent> out;
  for (const DatedEvent& e : cache.events)
    if (e.day == day && e.month == month) out.push_back(e);
  return out;
}

}  // namespace calendar
