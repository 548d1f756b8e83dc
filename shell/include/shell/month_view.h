#pragma once
// shell/: the windows: the month view and its bands, the main window, the events and
// moon phases windows, the openers of every dialog, painting and placement. Uses
// dialogs/, almanac/, calendar/ and platform/ interfaces; no Qt.
//
// The month view: the date band, the month grid with week numbers and moon-phase
// marks, the sun band and the event band (or the Astro Watch band), drawn at fixed
// client pixels through the platform painter. The texts are built by plain functions.

#include <functional>
#include <string>

#include "almanac/astro_data.h"
#include "almanac/city_table.h"
#include "almanac/moon_data.h"
#include "calendar/date_arithmetic.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/locale_habits.h"
#include "platform/painter.h"
#include "shell/month_colours.h"

namespace shell {

inline constexpr platform::Rect kDateBand{-1, 30, 286, 50};
inline constexpr platform::Rect kSunBand{-1, 186, 286, 206};
inline constexpr platform::Rect kEventBand{-1, 221, 286, 241};

// Today's sunrise and sunset at the Location; riseHour -1 when the Sun neither rises
// nor sets that day (alwaysAbove tells which).
struct SunRiseSet {
  int riseHour = -1, riseMinute = 0, setHour = -1, setMinute = 0;
  bool alwaysAbove = false;
  int status = 0;  // RISEANDSET's: 3 is a rise of the evening before, whose set is no next morning's
  int transitHour = 88, transitMinute = 0;  // the set of a day without a rise follows it
};
SunRiseSet ComputeSunRiseSet(const orbit::Api& api, const calendar::Settings& settings,
                             const almanac::Location& location, int day, int month, int year);

// The names the bands and the grid show, in the current language: "Mon" ("Mo.", "lun."),
// "Sep" ("Sep.", "sept."), "23 Sep" or "Sep 23" as the Month/Day/Year setting asks
// ("23. Sep.", "23 sept."), "September" and "Monday"; "" outside the range. Weekdays
// count from 0 = Sunday.
std::string ShortWeekdayText(int sundayBasedWeekday);
std::string ShortMonthText(int month);
std::string ShortDayMonthText(bool monthFirst, const std::string& day, int month);
std::string NameOfMonth(int month);
std::string NameOfWeekday(int sundayBasedWeekday);

// The text as it fits into width pixels by the painter's measure: itself, or cut short
// with "…" (the screen reader still reads the whole text).
std::string FittedText(platform::Painter& painter, const std::string& text, int width);
// The room a band's text has: the window's inside less a margin at each end.
inline constexpr int kBandTextRoom = 280;

// "[51°30'N] Sunrise: 8:03 am, Sunset: 3:53 pm [000°10'W]".
std::string SunBandText(const calendar::Settings& settings, const almanac::Location& location, const SunRiseSet& sun);

// "Mon, 23 Sep, 1996, 9:05 am, Week: 39, Day: 267-99".
std::string DateBandText(const calendar::Settings& settings, const platform::LocalDateTime& now);

// Whether the clock of now includes the daylight-saving hour under the settings' rules.
bool DaylightSavingNow(const orbit::Api& api, const calendar::Settings& settings, const platform::LocalDateTime& now);

// "SAz: 231.4°, SAlt: 12.8°; MAz: 98.0°, MAlt: -4.2°".
std::string AstroWatchText(const orbit::Api& api, const calendar::Settings& settings,
                           const almanac::Location& location, const platform::LocalDateTime& now);

// A held day: its bands and the position of its cell (for the selection frame).
struct HeldView {
  std::string dateBand, sunBand, eventBand;
  int cellX, cellY;
};

struct MonthViewState {
  const calendar::Settings* settings;
  const almanac::Location* location;
  const orbit::Api* api;
  std::function<std::string(int id)> fixedDateText;  // day texts 1-365 with their flags
  platform::LocalDateTime now;
  int displayedYear, displayedMonth;
  SunRiseSet sun;
  const HeldView* held = nullptr;         // a day held by the mouse, or nothing
  const std::string* nextEvent = nullptr; // the bottom band's text while the date band is held
  const MonthColours* colours = nullptr;  // the palette's set; nothing is the light one
  // The locale's separators for the figures of the Astro Watch band; nothing keeps the point.
  const platform::LocaleHabits* habits = nullptr;
};

// The Astro Watch band's text as the locale writes its figures.
std::string ShownAstroWatchText(const MonthViewState& state);

// The place line and the daylight-saving line (rules A and B of the astronomical data
// dialog, which owns them): "London, England at [51°30'N], [000°10'W]" and
// "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)".
using almanac::PlaceLine;
using almanac::DaylightSavingLine;
// "WORLDNEW": the place, its daylight saving and the world's time zones.
const platform::DialogTemplate& WorldTimeZonesTemplate();

// The caption of the minimised window: " Tue, 22 Dec, 12:20:05 pm " with the date, time and
// seconds the settings ask for; "Sorvanta" when neither date nor time is shown.
std::string IconCaption(const calendar::Settings& settings, const platform::LocalDateTime& now);

// The minimised window's picture of the Moon, 36 x 36: Moon Data's picture at its size, lit
// percent and drawing angle as almanac::MoonPicture gives them.
void PaintPhaseIcon(platform::Painter& painter, double percent, int drawingAngle);
// The Moon as the Location sees it at the clock time now.
almanac::MoonPicture MoonIconPicture(const orbit::Api& api, const calendar::Settings& settings,
                                     const almanac::Location& location, const platform::LocalDateTime& now);

// The mark of an eclipse's day: an 11 x 11 picture in the gap left of the day's number,
// where its phase mark would stand (x = kEclipseMarkDx + 32 column, y = the row's text top
// + kEclipseMarkDy); "eclipse_lunar" (the Moon reddened by the Earth's shadow) or
// "eclipse_solar" (the Sun with the Moon's disc before it).
inline constexpr int kEclipseMarkDx = 13, kEclipseMarkDy = 3;
const char* EclipseMarkBitmap(bool solar);

// The whole view, as the paint handler draws it.
void PaintMonthView(platform::Painter& painter, const MonthViewState& state);
// The keyboard's focus mark around the selected day's number at its cell's text position
// (x, y): a frame two pixels wide just outside today's box, so that both show on today.
void PaintFocusMark(platform::Painter& painter, int x, int y);

// The parts the timer redraws on its own.
void PaintDateBand(platform::Painter& painter, const MonthViewState& state);
void PaintMonthGrid(platform::Painter& painter, const MonthViewState& state);

}  // namespace shell
