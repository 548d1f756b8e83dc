#pragma once
// The Moon Data dialog: its template, the lines of almanac/moon_data.h shown in it, and
// the picture of the Moon's disc with the lit part turned toward the bright limb. The
// painter of that picture also draws the minimised window's 36 x 36 Moon.

#include "almanac/moon_data.h"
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

// Shows the lines and the picture of data in a dialog built from MoonDataTemplate.
void ShowMoonData(platform::DialogView& view, const almanac::MoonData& data);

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
