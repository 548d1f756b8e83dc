#pragma once
// How the month view answers the mouse: hit and cursor zones, the day a cell holds, the
// texts of a held day and of the next-event band, the recent-cities menu with the local
// time of each city, and the limits of month and year navigation.

#include <optional>
#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/date_arithmetic.h"
#include "calendar/events.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace shell {

// Codes of a press that holds no day.
inline constexpr int kNoCell = -999, kForbiddenCell = -888, kDateBandZone = -777, kMonthTitle = -555,
                     kTopRightCorner = -333;

struct Hit {
  int code;          // kNoCell .. kTopRightCorner, or 0 for a grid cell
  int row, column;   // 1-based, for a cell
};
Hit HitZone(int x, int y);

enum class Cursor { Arrow, ArrowPlus, MouseHand, Hand };
Cursor CursorZone(int x, int y);

struct CellDate {
  int day, month, year;  // day is kForbiddenCell for a cell the Julian limit forbids
};
CellDate DayOfCell(int row, int column, int displayedMonth, int displayedYear, const calendar::Settings& settings);

// A year as the held day's band writes it: "1997", "47 AD", "1 BC".
std::string YearText(int year);

// The event line of a held day: all its events with the place's eclipse of the day, or
// "Leap Year Day" on 29 February while the worldwide events are shown.
std::string HeldEventText(const CellDate& held, const calendar::Settings& settings,
                          const calendar::EventContext& events, const almanac::Location& location);

// The cell's text position (x, y) of a row and column, as the grid draws it.
void CellPosition(int row, int column, int* x, int* y);

// The held day's bands. body: true Sun, false Moon.
struct HeldBands {
  std::string dateBand, sunBand, eventBand;
};
HeldBands HeldDateBands(const orbit::Api& api, const calendar::Settings& settings, const almanac::Location& location,
                        const platform::LocalDateTime& today, const CellDate& held, bool sun,
                        const std::function<std::string(int)>& fixedDateText);

// The next-event band while the date band is held: Shift the next full moon, Control
// the next new moon, Alt the next Easter Sunday, no key the next phase of any kind.
std::string NextEventText(const orbit::Api& api, const calendar::Settings& settings, const almanac::Location& location,
                          const platform::LocalDateTime& now, bool shift, bool control, bool alt);

// The recent cities with the time there now, sorted by text; ids 2000 + position.
struct RecentCityItem {
  std::string text;
  int slot;  // the RecentCities slot it stands for
};
// userCity is the record of SORVANTA.ZON when UserCityStored (else nothing).
std::vector<RecentCityItem> RecentCitiesMenu(const orbit::Api& api, const calendar::Settings& settings,
                                             const almanac::CityTable& table,
                                             const std::optional<almanac::CityRecord>& userCity,
                                             const platform::LocalDateTime& now);

// The title's month menu: the twelve names, the shown one marked with "*".
std::vector<std::string> MonthMenuTexts(int displayedMonth);

// "TWODATE": the two-date selection's start date (field 100), OK and Cancel.
const platform::DialogTemplate& TwoDateTemplate();

// The months the view may show: with the Julian calendar, nothing after August 1752
// (September 1582 for Europe).
bool MonthAllowed(int month, int year, const calendar::Settings& settings);
// The month to show for a wanted month of a year in range: the Julian calendar's last
// month (8, or 9 for Europe) for a later month of the reform year, else the month.
int AllowedMonth(int month, int year, const calendar::Settings& settings);

// The Julian calendar's last month is followed in its grid by the next month's days up
// to the last Julian one (2 September 1752, 4 October 1582), then by the Gregorian days
// the reform skipped to, up to the 17th; those cannot be held. Nothing for other months.
struct ReformJump {
  int lastJulianDay, firstGregorianDay;
};
std::optional<ReformJump> ReformJumpAfter(int month, int year, const calendar::Settings& settings);

}  // namespace shell
