#pragma once
// "Moon Data": the Moon at the present moment for the Location, as eight centred lines
// and a drawn picture of its disc with the lit part turned toward the bright limb.
// The painter of that picture also draws the minimised window's 36 x 36 Moon.
// Pure logic over the bound ephemeris and the platform Painter; no Qt.

#include <string>

#include "calendar/settings.h"
#include "dialogs/city_table.h"
#include "ephemeris/orbit_api.h"
#include "ephemeris/orbit_calls.h"
#include "platform/dialog.h"
#include "platform/painter.h"

namespace dialogs {

namespace moon_data_ids {
inline constexpr int kDateTime = 1001, kCity = 1002, kPlace = 1003, kAzimuth = 1004, kFraction = 1005,
                     kLimb = 1006, kNextPhase = 1007, kRiseSet = 1008;
inline constexpr int kPicture = 1010;  // the Canvas the Moon is drawn on, 104 x 104
inline constexpr int kOk = 1;
}  // namespace moon_data_ids

// "BORDLGDIALOG", caption "Moon Data": four lines, the picture centred below them, four
// lines, OK.
const platform::DialogTemplate& MoonDataTemplate();

// The system's date and time when the dialog opens.
struct MoonDataMoment {
  int day, month, year;
  int hour, minute;
  int weekday;  // 0 = Sunday .. 6 = Saturday
};

// What the dialog shows: its eight lines (UTF-8) and the values its picture is drawn from.
struct MoonData {
  std::string dateTime;   // 1001 "Tuesday, 21 January, 1997 at 9:30 pm"
  std::string city;       // 1002
  std::string place;      // 1003 "Latitude: [51°30'N], Longitude: [000°10'W]"
  std::string riseSet;    // 1008 the day's moonrise, transit and moonset in the order they happen
  std::string azimuth;    // 1004 "Azimuth: 172.3° (S), Altitude: 58.1° (+)"
  std::string fraction;   // 1005 "Illuminated Fraction: 84.12%"
  std::string limb;       // 1006 "Angle of Limb: 271.45°"
  std::string nextPhase;  // 1007 the wide next-phase line
  double percentNow = 0;    // F: the lit share in percent now
  double percentLater = 0;  // F2: the same 0.1 day later
  int drawingAngle = 0;     // D: degrees, see MoonDrawingAngle
};

// Fills the dialog's lines for the moment at the Location. cityName is the place's name
// as the caller resolved it (the user city file's first line, or the table's field 0).
// Reads the settings' clock, date order, daylight-saving rules and phase options.
MoonData BuildMoonData(const orbit::Api& api, const calendar::Settings& settings, const Location& location,
                       const std::string& cityName, const MoonDataMoment& now);

// The angle D the picture is turned by, from the bright limb's position angle (degrees
// from north through east) and the lit percent now and 0.1 day later: round(limb - 90),
// then, above half lit, 180 more while waxing or 180 less while waning. A percent that
// does not change counts as waxing. Not reduced to 0..359.
int MoonDrawingAngle(double limbAngleDeg, double percentNow, double percentLater);

// Shows the lines and the picture of data in a dialog built from MoonDataTemplate.
void ShowMoonData(platform::DialogView& view, const MoonData& data);

// Line 1008 from RISEANDSET for the Moon: "Moonrise: ", "Transit: " and "Moonset: " with
// their times (hour 88: "N/A") in the order they happen that day, the set first for
// status 2 and 4, the transit first for 3 and 4; for status 1 the sentence about the
// Moon staying above or below the horizon.
std::string MoonEventsLine(bool clock24Hour, const orbit::RiseSetDay& moon);

// ---- The Moon picture --------------------------------------------------------------------

// Where a picture of the Moon is painted: a square from (0, 0) filled first, and the disc
// in it.
struct MoonDisc {
  int size;    // the square's side, pixels
  int centre;  // the disc's centre on both axes, pixels from (0, 0)
  int radius;  // pixels; the outline covers centre - radius .. centre + radius
  platform::Color background;
};
// The dialog's picture: 105 x 105 light grey, disc radius 50 about (52, 52).
inline constexpr MoonDisc kMoonDataDisc{105, 52, 50, platform::kLightGrey};
// The minimised window: 36 x 36 black, disc radius 15 about (18, 18).
inline constexpr MoonDisc kMoonIconDisc{36, 18, 15, platform::kBlack};

// Draws the disc with a black outline, white where lit and grey where dark: the
// terminator is half an ellipse across the disc whose half-width follows the lit
// percent (0 new .. 100 full), turned by drawingAngle (D) so that the lit part faces
// position angle D + 90 up to half lit and D - 90 beyond (north up, east to the left).
// When the terminator would lie within a pixel of the limb (at radius 50: within a
// percent of new or full) the disc is plain grey or white. Needs a painter whose flood
// fill reads back what it drew.
void PaintMoon(platform::Painter& painter, double percent, int drawingAngle, const MoonDisc& disc = kMoonDataDisc);

}  // namespace dialogs
