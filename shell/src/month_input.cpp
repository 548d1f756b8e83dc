#include "shell/month_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "almanac/almanac_text.h"
#include "almanac/eclipse_views.h"
#include "calendar/events.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "resources/translate.h"
#include "shell/month_zones.h"

namespace shell {

using resources::Fill;
using resources::Tr;
using resources::TrC;

namespace {

// 88 is the library's mark of an event that does not happen on the day.
std::string Clock(int hour, int minute, bool clock24) {
  return hour == 88 ? TrC("no time", "N/A") : calendar::CurrentTimeText(hour, minute, clock24);
}

}  // namespace

std::string YearText(int year) {
  if (year < 1) return Fill(Tr("%1 BC"), {std::to_string(1 - year)});  // year 0 is 1 BC
  return year < 100 ? Fill(Tr("%1 AD"), {std::to_string(year)}) : std::to_string(year);
}

std::string HeldEventText(const CellDate& held, const calendar::Settings& s, const calendar::EventContext& events,
                          const almanac::Location& location) {
  if (held.day == 29 && held.month == 2 && s.ShowWorldwideEvents) return TrC("held day band", "Leap Year Day");
  return almanac::AllEventsLineAt(held.day, held.month, held.year, events, location);  // all of them
}

Hit HitZone(int x, int y) {
  if (zones::kMonthTitle.Contains(x, y)) return {kMonthTitle, 0, 0};
  if (zones::kTopRightCorner.Contains(x, y)) return {kTopRightCorner, 0, 0};
  for (int r = 1; r <= grid::kRows; ++r) {
    if (!CellZone(r, 1).ContainsY(y)) continue;
    for (int c = 1; c <= grid::kColumns; ++c)
      if (CellZone(r, c).Contains(x, y)) return {0, r, c};
    return {kNoCell, 0, 0};  // in a row, between the columns
  }
  if (zones::kDateBand.ContainsY(y)) return {kDateBandZone, 0, 0};
  return {kNoCell, 0, 0};
}

Cursor CursorZone(int x, int y) {
  if (zones::kMonthTitlePointer.Contains(x, y)) return Cursor::ArrowPlus;
  if (zones::kTopRightCorner.Contains(x, y)) return Cursor::MouseHand;
  if (zones::kWeekdayNames.Contains(x, y)) return Cursor::ArrowPlus;
  if (zones::kDateBandPointer.Contains(x, y)) return Cursor::Hand;
  if (zones::kSunBand.Contains(x, y)) return Cursor::ArrowPlus;
  if (zones::kEventBand.Contains(x, y)) return Cursor::ArrowPlus;
  for (int c = 1; c <= grid::kColumns; ++c)
    if (DayColumnZone(c).Contains(x, y)) return Cursor::Hand;
  return Cursor::Arrow;
}

void CellPosition(int row, int column, int* x, int* y) {
  const Zone cell = CellZone(row, column);
  *x = cell.left + grid::kTextDx;
  *y = cell.top + grid::kTextDy;
}

CellDate DayOfCell(int row, int column, int month, int year, const calendar::Settings& s) {
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(month, year, mode);
  const int w = layout.firstWeekday;
  const int day = 7 * (row - 1) + column - (s.WeekStartSunday ? 1 : 0) - w;
  // The cells after the last Julian day (columns above 3 or 4 of row 6 with Monday-first
  // rows) show the Gregorian days the reform skipped to.
  if (const auto jump = ReformJumpAfter(month, year, s); jump && day - layout.daysInMonth > jump->lastJulianDay)
    return {kForbiddenCell, month, year};
  if (day < 1) {
    return {layout.firstCellDay + column - 1, month == 1 ? 12 : month - 1, month == 1 ? year - 1 : year};
  }
  if (day > layout.daysInMonth) {
    return {day - layout.daysInMonth, month == 12 ? 1 : month + 1, month == 12 ? year + 1 : year};
  }
  return {day, month, year};
}

HeldBands HeldDateBands(const orbit::Api& api, const calendar::Settings& s, const almanac::Location& loc,
                        const platform::LocalDateTime& today, const CellDate& held, bool sun,
                        const std::function<std::string(int)>& fixedDateText) {
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  // The library is asked about the same day in its own calendar.
  const calendar::Date asked = calendar::LibraryDate({held.day, held.month, held.year}, mode);
  int32_t difference = 0;
  api.DATEDIFFERENCE(today.day, today.month, today.year, asked.day, asked.month, asked.year, &difference);
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(held.month, held.year, mode);
  const int w = layout.firstWeekday;
  const int weekday = held.year == 1582 && held.month == 12 ? (held.day + 2) % 7 : (w + held.day) % 7;
  const int week = layout.weekNumbers[std::clamp((w + held.day - 1) / 7, 0, 5)];
  const int dayOfYear = calendar::DayOfYear(held.day, held.month, held.year, mode);
  const int daysLeft = calendar::DaysLeftInYear(dayOfYear, held.year, mode);
  const char* zodiac = calendar::ZodiacSign(held.year, dayOfYear, mode);

  const orbit::RiseSetDay day =
      orbit::RiseAndSet(api, sun, calendar::YearStartWeekday(asked.year, {false, false}), asked.day, asked.month,
                        asked.year, {loc.Latitude, loc.Longitude, loc.TimeZoneHours},
                        {s.DstCountry, s.DstNotAutomatic, s.DstMode});

  HeldBands out;
  out.dateBand = Fill(Tr("%1, %2, %3, Week: %4, Day: %5-%6 (%7)"),
                     {ShortWeekdayText(weekday), ShortDayMonthText(s.DateFormatMDY, std::to_string(held.day), held.month),
                      YearText(held.year), std::to_string(week), std::to_string(dayOfYear), std::to_string(daysLeft),
                      std::to_string(difference)});

  const auto clock = [&](int hour, int minute) { return Clock(hour, minute, s.Clock24Hour); };
  if (day.status == 1) {
    if (sun)
      out.sunBand = day.alwaysAbove ? TrC("held day band", "The Sun is constantly above the horizon!")
                                    : TrC("held day band", "The Sun is constantly below the horizon!");
    else
      out.sunBand = day.alwaysAbove ? TrC("held day band", "The Moon is constantly above the horizon!")
                                    : TrC("held day band", "The Moon is constantly below the horizon!");
  } else if (!sun) {
    // The Moon's labels say which event each field holds, on every status: the library
    // puts the set in the rise fields when it comes first.
    out.sunBand = Fill(almanac::MoonSetsFirst(day.status) ? Tr("Moonset: %1, Moonrise: %2")
                                                          : Tr("Moonrise: %1, Moonset: %2"),
                       {clock(day.riseHour, day.riseMinute), day.setHour == 88 ? clock(88, 0) + " " : clock(day.setHour, day.setMinute)});
  } else if (day.setHour == 88) {
    // The library's day length follows the times as it gives it.
    out.sunBand = Fill(Tr("Sr: %1, Ss: %2"), {clock(day.riseHour, day.riseMinute), clock(88, 0)}) + " " + almanac::DayLengthText(day.text);
  } else {
    out.sunBand = Fill(Tr("Sr: %1, Ss: %2"), {clock(day.riseHour, day.riseMinute), clock(day.setHour, day.setMinute)}) +
                  " " + almanac::DayLengthText(day.text) + " - " + (zodiac ? Tr(zodiac) : std::string());
  }

  out.eventBand = HeldEventText(held, s, {&s, loc.Latitude, loc.TimeZoneHours, &api, fixedDateText}, loc);
  return out;
}

std::string NextEventText(const orbit::Api& api, const calendar::Settings& s, const almanac::Location& loc,
                          const platform::LocalDateTime& now, bool shift, bool control, bool alt) {
  const calendar::CalendarMode gregorian{false, false};
  if (shift || control) {
    int16_t d = 0, m = 0, y = 0, weekday = 0;
    Str255 time{};
    api.NEXTGIVENPHASE(s.DstCountry, static_cast<int16_t>(calendar::YearStartWeekday(now.year, gregorian)), now.day,
                       now.month, now.year, static_cast<int16_t>(now.hour), static_cast<int16_t>(now.minute),
                       orbit::Real6FromDouble(loc.TimeZoneHours), s.DstMode, s.Clock24Hour, s.DstNotAutomatic,
                       s.ApproxPhases, shift ? 2 : 0, &d, &m, &y, &weekday, &time);
    return calendar::NextGivenPhaseText(calendar::YearStartWeekday(y, gregorian), d, m, y, shift ? 2 : 0,
                                        std::string(time.text, time.length), s.Clock24Hour, gregorian);
  }
  if (alt) {
    calendar::DayMonth easter = calendar::EasterDate(now.year);
    int year = now.year;
    if (now.month > easter.month || (now.month == easter.month && now.day >= easter.day)) {
      year = now.year + 1;
      easter = calendar::EasterDate(year);
    }
    return Fill(Tr("Easter Sunday: %1  %2  %3"), {calendar::DayNumberText(easter.day), NameOfMonth(easter.month), std::to_string(year)});
  }
  const calendar::PhaseContext context{&api,          loc.TimeZoneHours, s.DstCountry,    s.DstNotAutomatic,
                                       s.DstMode,     s.Clock24Hour,     s.ApproxPhases,  s.DateFormatMDY,
                                       gregorian};
  return calendar::NextPhaseText(false, now.day, now.month, now.year, now.hour, now.minute, context);
}

std::vector<RecentCityItem> RecentCitiesMenu(const orbit::Api& api, const calendar::Settings& s,
                                             const almanac::CityTable& table,
                                             const std::optional<almanac::CityRecord>& userCity,
                                             const platform::LocalDateTime& now) {
  struct Place {
    std::string name;
    int latitude;
    bool south;
    int code;
    double zone;
  };
  const auto placeOf = [&](int region, int index) -> std::optional<Place> {
    std::optional<almanac::CityRecord> record;
    if (region == almanac::kUserCityRegion || index == -1)
      record = userCity;
    else
      record = table.Record(region, index);
    if (!record) return std::nullopt;
    const almanac::CityRecord& r = *record;
    // A field that is no number counts 0, as ReadCityRecord counts it.
    return Place{r[0], almanac::WholeNumber(r[1]).value_or(0), !r[3].empty() && r[3][0] == 'S',
                 almanac::WholeNumber(r[6]).value_or(0), almanac::NumericValue(r[7]).value_or(0)};
  };
  const int jan1 = calendar::YearStartWeekday(now.year, {false, false});
  const auto shifted = [&](int code, bool noSaving, int mode, int hour) {
    return orbit::ClockShifted(api, now.year, jan1, {code, noSaving, mode}, now.day, now.month, hour);
  };
  const std::optional<Place> current = placeOf(s.CityRegion, s.CityIndex);
  if (!current) return {};
  const bool currentNoSaving =
      s.DstNotAutomatic || almanac::AustralianWithoutSaving(current->code, current->zone, current->south, current->latitude);
  const bool savingHere = shifted(current->code, currentNoSaving, s.DstMode, now.hour);

  std::vector<RecentCityItem> items;
  for (int slot = 0; slot < static_cast<int>(s.RecentCities.size()); ++slot) {
    const calendar::RecentCity& rc = s.RecentCities[slot];
    if (rc.index < -1 || rc.region < 1) continue;  // an empty slot
    const std::optional<Place> place = placeOf(rc.region, rc.index);
    if (!place) continue;
    const bool isCurrent = rc.region == s.CityRegion && rc.index == s.CityIndex;
    int h = now.hour, m = now.minute, dayShift = 0;
    if (!isCurrent) {
      const double o = place->zone - current->zone;
      h = static_cast<int>(std::trunc(o + now.hour));
      m = now.minute + static_cast<int>(std::trunc((o + now.hour - h) * 60));
      if (m < 0) {
        m += 60;
        --h;
      } else if (m > 59) {
        m -= 60;
        ++h;
      }
      if (h > 23) {
        h -= 24;
        dayShift = 1;
      } else if (h < 0) {
        h += 24;
        dayShift = -1;
      }
      const bool noSaving = almanac::AustralianWithoutSaving(place->code, place->zone, place->south, place->latitude);
      const bool savingThere = shifted(place->code, noSaving, 0, h);
      if (savingHere && !savingThere) --h;
      if (savingThere && !savingHere) ++h;
      if (h > 23) {
        h -= 24;
        ++dayShift;
      } else if (h < 0) {
        h += 24;
        --dayShift;
      }
    }
    std::string text = "(" + calendar::TwoDigits(h) + ":" + calendar::TwoDigits(m) + ")  " + place->name;
    text += isCurrent ? "*" : dayShift > 0 ? " [+1]" : dayShift < 0 ? " [-1]" : " ";
    items.push_back({text, slot});
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const RecentCityItem& a, const RecentCityItem& b) { return a.text < b.text; });
  return items;
}

std::vector<std::string> MonthMenuTexts(int displayedMonth) {
  std::vector<std::string> out;
  for (int m = 1; m <= 12; ++m) out.push_back(NameOfMonth(m) + (m == displayedMonth ? "*" : ""));
  return out;
}

namespace {
int LastJulianMonth(const calendar::Settings& s) { return s.DstCountry == 6 ? 9 : 8; }
int ReformYearOf(const calendar::Settings& s) { return s.DstCountry == 6 ? 1582 : 1752; }
}  // namespace

bool MonthAllowed(int month, int year, const calendar::Settings& s) {
  if (!s.JulianCalendar) return true;
  return year < ReformYearOf(s) || (year == ReformYearOf(s) && month <= LastJulianMonth(s));
}

int AllowedMonth(int month, int year, const calendar::Settings& s) {
  return MonthAllowed(month, year, s) ? month : LastJulianMonth(s);
}

std::optional<ReformJump> ReformJumpAfter(int month, int year, const calendar::Settings& s) {
  if (!s.JulianCalendar || year != ReformYearOf(s) || month != LastJulianMonth(s)) return std::nullopt;
  return s.DstCountry == 6 ? ReformJump{4, 15} : ReformJump{2, 14};
}

const platform::DialogTemplate& TwoDateTemplate() {
  static const platform::DialogTemplate t = [] {
    using platform::ControlKind;
    platform::DialogTemplate d{"TWODATE", TR_NOOP("Calendar Statistics"), 300, 150, {}};
    d.controls.push_back({0, ControlKind::Static, TR_NOOP("Starting date selected!"), {16, 12, 284, 30}, 79, false, true});
    d.controls.push_back({100, ControlKind::Static, "", {16, 36, 284, 60}, 50, false, true});
    d.controls.push_back({0, ControlKind::Static, TR_NOOP("Hold Alt and click the end date."), {16, 68, 284, 86}, 79, false, true});
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {60, 104, 140, 132}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {160, 104, 240, 132}});
    return d;
  }();
  return t;
}

}  // namespace shell
