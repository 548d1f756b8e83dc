// The Moon picture painted into an image through the Qt painter (the flood fill needs
// pixels to read): how much of the disc is lit, on which side, nothing spilt outside
// the disc, the minimised window's icon, and screenshots of the phases to look at.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "almanac/moon_data.h"
#include "dialogs/moon_data_dialog.h"
#include "platform/orbit_library.h"
#include "platform/qt/frame.h"
#include "run_folder.h"
#include "shell/month_view.h"

namespace {

using dialogs::MoonDisc;

// At a device pixel ratio above 1 the image holds side * ratio device pixels a side,
// as a window on a dense screen paints.
QImage Paint(const std::function<void(platform::Painter&)>& draw, int side, QColor before, int ratio = 1) {
  QImage image(side * ratio, side * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(before);
  {
    QPainter qp(&image);
    draw(*platform::qt::MakePainter(qp));
  }
  return image;
}

QImage PaintDisc(double percent, int angle, const MoonDisc& disc = dialogs::kMoonDataDisc, int ratio = 1) {
  // A colour the painter never uses shows any pixel it left alone.
  return Paint([&](platform::Painter& p) { dialogs::PaintMoon(p, percent, angle, disc); }, disc.size,
               QColor(255, 0, 255), ratio);
}

// What the picture shows: the disc's white and grey pixels (the black outline and
// terminator left out), and anything out of place around the disc.
struct Census {
  int white = 0, grey = 0, other = 0;
  int black = 0;  // well inside the outline: the terminator
  int spilt = 0;  // white or grey beyond the outline: a fill that escaped
  int stray = 0;  // anything but the background clear of the outline
  double litX = 0, litY = 0;  // centre of the lit pixels, relative to the disc's centre
  double LitShare() const { return 100.0 * white / (white + grey); }
  // The direction of the lit part as a position angle: 0 up (north), 90 left (east).
  double LitPositionAngle() const {
    double a = std::atan2(-litX, -litY) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
  }
};

Census Count(const QImage& image, const MoonDisc& disc) {
  Census c;
  const QRgb background = qRgb(disc.background.r, disc.background.g, disc.background.b) & 0xFFFFFF;
  // Distances in logical pixels, from the centre of each device pixel.
  const double ratio = image.devicePixelRatio();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dx = (x + 0.5) / ratio - 0.5 - disc.centre, dy = (y + 0.5) / ratio - 0.5 - disc.centre;
      const double d = std::hypot(dx, dy);
      const QRgb colour = image.pixel(x, y) & 0xFFFFFF;
      const bool white = colour == 0xFFFFFF, grey = colour == 0x808080;
      if (d > disc.radius + 2.0) {
        if (colour != background) ++c.stray;
      } else if (white || grey) {
        if (d > disc.radius + 0.75) ++c.spilt;
        if (white) {
          ++c.white;
          c.litX += dx;
          c.litY += dy;
        } else {
          ++c.grey;
        }
      } else if (colour == 0) {
        if (d < disc.radius - 1.5) ++c.black;
      } else if (d < disc.radius - 1.0) {
        ++c.other;  // inside the disc and left unpainted
      }
    }
  }
  if (c.white > 0) {
    c.litX /= c.white;
    c.litY /= c.white;
  }
  return c;
}

double AngleApart(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// The drawing angle of a Moon seen with the bright limb due right (west, 270 degrees)
// while waxing and due left while waning: the northern view at the meridian.
int SideAngle(double percent, bool waxing) {
  return almanac::MoonDrawingAngle(waxing ? 270 : 90, percent, waxing ? percent + 1 : percent - 1);
}

// Where the lit part should face for a drawing angle: D + 90 up to half lit, D - 90 beyond.
double ExpectedLitAngle(double percent, int drawingAngle) {
  return percent <= 50 ? drawingAngle + 90 : drawingAngle - 90;
}

TEST(MoonPainter, NewAndFullArePlainDiscs) {
  struct Row {
    const char* note;
    double percent;
    bool white;
  } const rows[] = {
      {"new", 0.4, false},
      {"1.4 % rounds to 1: still new", 1.4, false},
      {"full", 99.7, true},
      {"98.6 % rounds to 99: already full", 98.6, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const Census c = Count(PaintDisc(row.percent, 37), dialogs::kMoonDataDisc);
    EXPECT_EQ(c.spilt + c.stray, 0);
    EXPECT_EQ(c.other, 0);
    EXPECT_EQ(c.black, 0) << "no terminator";
    EXPECT_EQ(row.white ? c.grey : c.white, 0);
    EXPECT_GT(row.white ? c.white : c.grey, 7000) << "the disc of radius 50 is filled";
  }
}

// The lit share follows the percent and the lit part faces the bright limb, at every
// turn of the picture, and no fill spills past the curve or the limb.
TEST(MoonPainter, LitShareAndSideAtEveryTurn) {
  struct Row {
    const char* note;
    double percent;
    double angleTolerance;  // degrees: the few lit pixels of a thin crescent, the curve's uneven ends
  } const rows[] = {
      {"thin crescent", 3, 20},      {"crescent", 10, 6},          {"crescent", 25, 6},
      {"nearly quarter", 40, 6},     {"quarter, just below", 49.6, 6}, {"quarter, exactly half", 50, 6},
      {"quarter, just above", 50.4, 6}, {"gibbous", 60, 6},        {"gibbous", 75, 6},
      {"gibbous", 90, 6},            {"thin dark crescent", 97, 20},
  };
  // Percentage points: the terminator's pixels and its nine straight steps.
  constexpr double kShareTolerance = 2.5;
  for (const Row& row : rows) {
    for (int angle = -180; angle < 360; angle += 3) {
      SCOPED_TRACE(std::string(row.note) + " " + std::to_string(row.percent) + "% D=" + std::to_string(angle));
      const Census c = Count(PaintDisc(row.percent, angle), dialogs::kMoonDataDisc);
      ASSERT_EQ(c.spilt, 0) << "the fill leaked out of the disc";
      ASSERT_EQ(c.stray, 0) << "drawn outside the disc";
      ASSERT_EQ(c.other, 0) << "pixels inside the disc left unpainted";
      ASSERT_NEAR(c.LitShare(), row.percent, kShareTolerance);
      ASSERT_LT(AngleApart(c.LitPositionAngle(), ExpectedLitAngle(row.percent, angle)), row.angleTolerance);
    }
  }
}

// Aligned 2 x 2 blocks of device pixels that are not one colour: none when a picture
// was drawn at logical pixels and doubled.
int MixedBlocks(const QImage& image) {
  int mixed = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb a = image.pixel(x, y);
      if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a || image.pixel(x + 1, y + 1) != a) ++mixed;
    }
  return mixed;
}

// On a screen of twice the density the Moon is drawn at device pixels: its limb and
// terminator are not doubled, and the fill, walking device pixels, still takes the
// right side of the terminator without leaking past its ends.
TEST(MoonPainter, AtRatioTwoDrawnAtDevicePixels) {
  EXPECT_TRUE(test::SaveScreenshot(PaintDisc(25, 262, dialogs::kMoonDataDisc, 2), "moon_2x_waxing_crescent"));
  EXPECT_TRUE(test::SaveScreenshot(PaintDisc(97, -135, dialogs::kMoonDataDisc, 2), "moon_2x_thin_dark_crescent"));
  EXPECT_TRUE(test::SaveScreenshot(PaintDisc(25, 262, dialogs::kMoonDataDisc, 1), "moon_1x_waxing_crescent"));
  for (const double percent : {3.0, 25.0, 50.0, 60.0, 90.0, 97.0}) {
    for (int angle = -180; angle < 360; angle += 9) {
      SCOPED_TRACE(std::to_string(percent) + "% D=" + std::to_string(angle));
      const QImage image = PaintDisc(percent, angle, dialogs::kMoonDataDisc, 2);
      ASSERT_EQ(image.size(), QSize(210, 210));
      const Census c = Count(image, dialogs::kMoonDataDisc);
      ASSERT_EQ(c.spilt, 0) << "the fill leaked out of the disc";
      ASSERT_EQ(c.stray, 0) << "drawn outside the disc";
      ASSERT_EQ(c.other, 0) << "pixels inside the disc left unpainted";
      ASSERT_NEAR(c.LitShare(), percent, 2.5);
      // Wider than at 1x: where the terminator's straight steps run into the smooth limb
      // a sliver between them can keep the disc's first colour. A thin dark crescent can
      // be cut in pockets so, of which the fill takes one: its side is not checked here.
      if (percent < 95) {
        ASSERT_LT(AngleApart(c.LitPositionAngle(), ExpectedLitAngle(percent, angle)), percent < 5 ? 20 : 11);
      }
      // The limb alone crosses some 300 blocks; doubled pixels would cross none.
      ASSERT_GT(MixedBlocks(image), 150) << "the outline is doubled pixels";
    }
  }
  // The minimised window's icon likewise.
  const QImage icon =
      Paint([](platform::Painter& p) { shell::PaintPhaseIcon(p, 25, SideAngle(25, true)); }, 36, QColor(255, 0, 255), 2);
  const Census c = Count(icon, dialogs::kMoonIconDisc);
  EXPECT_EQ(c.spilt + c.stray + c.other, 0);
  EXPECT_NEAR(c.LitShare(), 25, 7);
  EXPECT_GT(c.litX, 0);
  EXPECT_GT(MixedBlocks(icon), 40);
}

// Turning by the drawing angle of the dialog puts the lit side where the sky has it
// (north up, east left): a waxing Moon with its bright limb to the west is lit on the
// right, a waning one on the left, and a southern-sky view turns them over.
TEST(MoonPainter, DrawingAngleFromTheLimbPutsTheLightOnTheLimbSide) {
  struct Row {
    const char* note;
    double percent, percentLater, limb;
    int side;  // +1 lit on the right, -1 on the left, 0 check the angle only
  } const rows[] = {
      {"waxing crescent, limb west", 20, 21, 270, +1},
      {"first quarter", 50, 51, 270, +1},
      {"waxing gibbous", 80, 81, 270, +1},
      {"waning gibbous, limb east", 80, 79, 90, -1},
      {"last quarter", 50, 49, 90, -1},
      {"waning crescent", 20, 19, 90, -1},
      {"waxing crescent, limb east as seen from the south", 20, 21, 90, -1},
      {"tilted waxing crescent, limb to the lower right", 20, 21, 225, 0},
      {"tilted waning gibbous, limb to the upper left", 70, 69, 45, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const int angle = almanac::MoonDrawingAngle(row.limb, row.percent, row.percentLater);
    const Census c = Count(PaintDisc(row.percent, angle), dialogs::kMoonDataDisc);
    EXPECT_LT(AngleApart(c.LitPositionAngle(), row.limb), 6.0) << "lit toward the bright limb";
    if (row.side != 0) {
      EXPECT_EQ(c.litX > 0 ? +1 : -1, row.side);
    }
  }
}

// Limb angles 180 degrees apart turn the picture over: waxing and waning Moons of one
// percent are each other's image turned about the centre, but for the pixels where a
// line turned over steps a pixel aside (the terminator is about 100 pixels long).
TEST(MoonPainter, WaxingAndWaningAreTurnedImages) {
  for (const double percent : {15.0, 35.0, 65.0, 85.0}) {
    SCOPED_TRACE(percent);
    const QImage waxing = PaintDisc(percent, almanac::MoonDrawingAngle(270, percent, percent + 1));
    const QImage waning = PaintDisc(percent, almanac::MoonDrawingAngle(90, percent, percent - 1));
    int differing = 0, lit = 0;
    for (int y = 0; y < 105; ++y) {
      for (int x = 0; x < 105; ++x) {
        const bool a = waxing.pixelColor(x, y) == QColor(Qt::white);
        const bool b = waning.pixelColor(104 - x, 104 - y) == QColor(Qt::white);
        lit += a;
        differing += a != b;
      }
    }
    EXPECT_LT(differing, 80) << "differing pixels: " << differing << " of " << lit;
    const Census cw = Count(waxing, dialogs::kMoonDataDisc), cn = Count(waning, dialogs::kMoonDataDisc);
    EXPECT_NEAR(cw.LitShare(), cn.LitShare(), 1.0);
    EXPECT_NEAR(cw.litX, -cn.litX, 1.0);
    EXPECT_NEAR(cw.litY, -cn.litY, 1.0);
    EXPECT_GT(cw.litX, 0) << "waxing: lit on the right";
  }
}

TEST(MoonPainter, MinimisedWindowIcon) {
  const MoonDisc& icon = dialogs::kMoonIconDisc;
  const auto paintIcon = [](int percent, int before) {
    const int angle = SideAngle(percent, before < percent);
    return Paint([&](platform::Painter& p) { shell::PaintPhaseIcon(p, percent, angle); }, 36, QColor(255, 0, 255));
  };
  struct Row {
    const char* note;
    int percent, before;
    int side;  // +1 lit on the right, -1 on the left, 0 plain
    double share;
  } const rows[] = {
      {"waxing crescent", 25, 18, +1, 25},  {"first quarter", 50, 44, +1, 50}, {"waxing gibbous", 80, 72, +1, 80},
      {"waning gibbous", 75, 82, -1, 75},   {"last quarter", 50, 56, -1, 50},  {"waning crescent", 20, 27, -1, 20},
      {"new", 2, 5, 0, 0},                  {"full", 99, 97, 0, 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const QImage image = paintIcon(row.percent, row.before);
    const Census c = Count(image, icon);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << "the icon keeps its black square";
    EXPECT_EQ(c.spilt + c.stray, 0);
    EXPECT_EQ(c.other, 0);
    // A radius of 15 leaves few pixels: the curve takes a larger share of them.
    EXPECT_NEAR(c.LitShare(), row.share, 7);
    if (row.side != 0) {
      EXPECT_EQ(c.litX > 0 ? +1 : -1, row.side);
    }
  }
}

// One afternoon's waxing Moon (12 April 2027, 15:50 UT, 35 % lit) near the meridian of
// Stockholm and of Cape Town, on nearly one longitude: Stockholm sees it in the south
// lit on the right, Cape Town in the north lit on the left, the bright limbs 271.5 and
// 91.5 degrees from the top (the reference ephemeris: 271.48 and 91.51). The pictures
// of Moon Data and of the minimised window are mirror images, but for the pixels that the
// 3 degrees between the mirrored limbs move: they turn the terminator by up to 2.6 of
// its pixels (0.052 radian at 50 pixels), some 180 pixels along its length.
TEST(MoonPainter, NorthAndSouthSeeMirrorImages) {
  std::string error;
  const auto orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
  ASSERT_TRUE(orbit) << error;
  calendar::Settings s;  // standard time at both places
  s.DstMode = 2;
  s.DstNotAutomatic = true;
  almanac::Location stockholm, capeTown;
  almanac::ReadCityRecord({"Stockholm, Sweden", "59", "20", "NE", "18", "4", "6", "+01.0"}, stockholm);
  almanac::ReadCityRecord({"Cape Town, South Africa", "33", "56", "SE", "18", "25", "8", "+02.0"}, capeTown);
  const almanac::MoonData north = almanac::BuildMoonData(orbit->Api(), s, stockholm, "", {12, 4, 2027, 16, 50, 1});
  const almanac::MoonData south = almanac::BuildMoonData(orbit->Api(), s, capeTown, "", {12, 4, 2027, 17, 50, 1});
  EXPECT_EQ(north.fraction, south.fraction) << "one instant";
  EXPECT_EQ(north.limb, south.limb) << "one bright limb, from the north";
  EXPECT_NEAR(north.limbSeen, 271.5, 0.5);
  EXPECT_NEAR(south.limbSeen, 91.5, 0.5);

  // Pixels of the disc whose lit state differs between a and b, b mirrored left-right or not.
  const auto differing = [](const QImage& a, const QImage& b, const MoonDisc& disc, bool mirrored) {
    int count = 0;
    const int from = disc.centre - disc.radius - 1, to = disc.centre + disc.radius + 1;
    for (int y = from; y <= to; ++y)
      for (int x = from; x <= to; ++x) {
        const bool litA = a.pixelColor(x, y) == QColor(Qt::white);
        const bool litB = b.pixelColor(mirrored ? 2 * disc.centre - x : x, y) == QColor(Qt::white);
        count += litA != litB;
      }
    return count;
  };
  const QImage n = PaintDisc(north.percentNow, north.drawingAngle), so = PaintDisc(south.percentNow, south.drawingAngle);
  ASSERT_TRUE(test::SaveScreenshot(n.copy(0, 0, 104, 104), "moon_data_north_stockholm"));
  ASSERT_TRUE(test::SaveScreenshot(so.copy(0, 0, 104, 104), "moon_data_south_cape_town"));
  const Census cn = Count(n, dialogs::kMoonDataDisc), cs = Count(so, dialogs::kMoonDataDisc);
  EXPECT_GT(cn.litX, 10) << "lit on the right from the north";
  EXPECT_LT(cs.litX, -10) << "lit on the left from the south";
  EXPECT_NEAR(cn.LitShare(), 35.5, 2.5);
  EXPECT_NEAR(cs.LitShare(), 35.5, 2.5);
  const int mirroredDiff = differing(n, so, dialogs::kMoonDataDisc, true);
  EXPECT_LT(mirroredDiff, 250) << "of some 2,800 lit pixels";
  EXPECT_GT(differing(n, so, dialogs::kMoonDataDisc, false), 4000) << "not the same picture";

  // The minimised window: the same Moon at its size, from the clock time at each place.
  const auto icon = [&](const almanac::Location& place, int hour) {
    const almanac::MoonPicture moon = shell::MoonIconPicture(orbit->Api(), s, place, {2027, 4, 12, 0, hour, 50, 0});
    return Paint([&](platform::Painter& p) { shell::PaintPhaseIcon(p, moon.percentNow, moon.drawingAngle); }, 36,
                 QColor(255, 0, 255));
  };
  const QImage iconNorth = icon(stockholm, 16), iconSouth = icon(capeTown, 17);
  EXPECT_TRUE(test::SaveScreenshot(iconNorth.scaled(144, 144), "moon_icon_north_stockholm"));
  EXPECT_TRUE(test::SaveScreenshot(iconSouth.scaled(144, 144), "moon_icon_south_cape_town"));
  EXPECT_GT(Count(iconNorth, dialogs::kMoonIconDisc).litX, 0);
  EXPECT_LT(Count(iconSouth, dialogs::kMoonIconDisc).litX, 0);
  // At radius 15 the turn moves the curve by under a pixel: some 50 pixels at most.
  EXPECT_LT(differing(iconNorth, iconSouth, dialogs::kMoonIconDisc, true), 50) << "of some 250 lit pixels";
  EXPECT_GT(differing(iconNorth, iconSouth, dialogs::kMoonIconDisc, false), 300) << "not the same picture";
}

// Pictures to look at: the eight phases as the dialog draws them for a northern sky,
// and a crescent and a quarter with the limb on the other side.
TEST(MoonPainter, Screenshots) {
  struct Shot {
    const char* name;
    double percent, percentLater, limb;
  } const shots[] = {
      {"new", 0.5, 0.9, 270},
      {"waxing_crescent", 18, 19, 262},
      {"first_quarter", 50.2, 51, 268},
      {"waxing_gibbous", 78, 79, 275},
      {"full", 99.6, 99.8, 270},
      {"waning_gibbous", 78, 77, 95},
      {"last_quarter", 49.8, 49, 85},
      {"waning_crescent", 18, 17, 100},
      {"southern_waxing_crescent", 18, 19, 82},
      {"southern_first_quarter", 50.2, 51, 88},
  };
  constexpr int kScale = 3;
  QImage sheet(5 * 110 * kScale, 2 * 110 * kScale, QImage::Format_RGB32);
  sheet.fill(QColor(192, 192, 192));
  QPainter sheetPainter(&sheet);
  int i = 0;
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    const int angle = almanac::MoonDrawingAngle(shot.limb, shot.percent, shot.percentLater);
    const QImage image = PaintDisc(shot.percent, angle).copy(0, 0, 104, 104);  // the canvas shows 104 x 104
    ASSERT_TRUE(test::SaveScreenshot(image, std::string("moon_") + shot.name));
    sheetPainter.drawImage(QPoint((i % 5) * 110 * kScale, (i / 5) * 110 * kScale),
                           image.scaled(104 * kScale, 104 * kScale));
    ++i;
  }
  sheetPainter.end();
  EXPECT_TRUE(test::SaveScreenshot(sheet, "moon_sheet"));

  // The minimised window's icon through a month, four times its size.
  const std::pair<int, int> icons[] = {{8, 3}, {25, 18}, {50, 44}, {80, 72}, {99, 97}, {75, 82}, {50, 56}, {20, 27}};
  QImage iconSheet(8 * 40 * 4, 40 * 4, QImage::Format_RGB32);
  iconSheet.fill(QColor(192, 192, 192));
  QPainter iconPainter(&iconSheet);
  int k = 0;
  for (const auto& [percent, before] : icons) {
    const int angle = SideAngle(percent, before < percent);
    const QImage icon = Paint([&](platform::Painter& p) { shell::PaintPhaseIcon(p, percent, angle); }, 36,
                              QColor(255, 0, 255));
    iconPainter.drawImage(QPoint(k++ * 40 * 4 + 8, 8), icon.scaled(36 * 4, 36 * 4));
  }
  iconPainter.end();
  EXPECT_TRUE(test::SaveScreenshot(iconSheet, "moon_icons"));
}


}  // namespace
