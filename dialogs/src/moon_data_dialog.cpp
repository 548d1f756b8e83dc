#include "dialogs/moon_data_dialog.h"

#include <cmath>
#include <numbers>

#include "resources/translate.h"

namespace dialogs {
namespace {

using platform::ControlKind;

struct Pixel {
  int x, y;
};

}  // namespace

const platform::DialogTemplate& MoonDataTemplate() {
  // The longest lines (the next phase, the rise and set) run to some 57 characters, about
  // 400 px: the dialog is 420 wide and the picture sits in its middle.
  static const platform::DialogTemplate t = [] {
    namespace ids = moon_data_ids;
    constexpr int kWidth = 420, kLine = 20, kTop = 8, kPictureTop = 89, kPictureSide = 104;
    constexpr int kPictureLeft = (kWidth - kPictureSide) / 2;
    constexpr int kBelow = kPictureTop + kPictureSide + 6;
    constexpr int kButtonTop = kBelow + 4 * kLine + 10;
    platform::DialogTemplate d{"BORDLGDIALOG", TR_NOOP("Moon Data"), kWidth, kButtonTop + 30 + 12, {}};
    d.background = platform::kLightGrey;  // the picture's own ground: the disc sits on the dialog
    auto line = [&d](int id, int top) {
      d.controls.push_back({id, ControlKind::Static, "", {10, top, kWidth - 10, top + kLine}, 80, false, true});
    };
    const int above[] = {ids::kDateTime, ids::kCity, ids::kPlace, ids::kRiseSet};
    for (int i = 0; i < 4; ++i) line(above[i], kTop + i * kLine);
    d.controls.push_back({ids::kPicture, ControlKind::Canvas, "",
                          {kPictureLeft, kPictureTop, kPictureLeft + kPictureSide, kPictureTop + kPictureSide}});
    d.controls.back().description = TR_NOOP("The Moon drawn as it is lit now");
    const int below[] = {ids::kAzimuth, ids::kFraction, ids::kLimb, ids::kNextPhase};
    for (int i = 0; i < 4; ++i) line(below[i], kBelow + i * kLine);
    d.controls.push_back({ids::kOk, ControlKind::DefaultButton, TR_NOOP("OK"),
                          {(kWidth - 90) / 2, kButtonTop, (kWidth + 90) / 2, kButtonTop + 30}});
    return d;
  }();
  return t;
}

void ShowMoonData(platform::DialogView& view, const almanac::MoonData& data) {
  namespace ids = moon_data_ids;
  view.SetText(ids::kDateTime, data.dateTime);
  view.SetText(ids::kCity, data.city);
  view.SetText(ids::kPlace, data.place);
  view.SetText(ids::kRiseSet, data.riseSet);
  view.SetText(ids::kAzimuth, data.azimuth);
  view.SetText(ids::kFraction, data.fraction);
  view.SetText(ids::kLimb, data.limb);
  view.SetText(ids::kNextPhase, data.nextPhase);
  const double percent = data.percentNow;
  const int angle = data.drawingAngle;
  view.SetDrawing(ids::kPicture, [percent, angle](platform::Painter& p) { PaintMoon(p, percent, angle); });
}

void PaintMoon(platform::Painter& p, double percent, int drawingAngle, const MoonDisc& disc) {
  const int k = disc.centre, r = disc.radius;
  p.SetNoPen();
  p.SetBrush(disc.background);
  p.Rectangle(0, 0, disc.size, disc.size);

  // The terminator's half-width: |round(F) - 50| at radius 50, in proportion elsewhere.
  const long whole = std::lround(percent);
  const int c50 = static_cast<int>(percent > 50 ? whole - 50 : 50 - whole);
  int c = r == 50 ? c50 : static_cast<int>(std::lround(c50 * r / 50.0));
  const bool gibbous = percent >= 50;
  const bool terminator = c < r - 1;  // else it would merge with the limb
  p.SetPen(platform::kBlack);
  if (terminator)
    p.SetBrush(gibbous ? platform::kGrey : platform::kWhite);
  else
    p.SetBrush(gibbous ? platform::kWhite : platform::kGrey);
  p.Ellipse(k - r, k - r, k + r + 1, k + r + 1);
  if (!terminator) return;
  if (c == 0) c = 1;

  // Points (u, v) about the centre, v downwards, rounded, then turned by A = -D.
  const double a = -drawingAngle * std::numbers::pi / 180;
  const double cosA = std::cos(a), sinA = std::sin(a);
  const auto place = [&](double u, double v) {
    const double x = static_cast<double>(std::lround(u)), y = static_cast<double>(std::lround(v));
    return Pixel{static_cast<int>(std::lround(k + x * cosA - y * sinA)),
                 static_cast<int>(std::lround(k + x * sinA + y * cosA))};
  };
  // The visible half of the terminator, (-c sin phi, r cos phi) for phi = 0, theta, ...
  // 9 theta, stepped as a rotation of (u / c, v / r).
  const double theta = 50 * std::numbers::pi / 8 * std::numbers::pi / 180;  // 50 pi / 8 degrees
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  const double cr = static_cast<double>(c) / r, rc = static_cast<double>(r) / c;
  double u = 0, v = r;
  Pixel last = place(u, v), before = last;
  p.MoveTo(last.x, last.y);
  for (int step = 0; step < 9; ++step) {
    const double u2 = u * cosT - cr * v * sinT;
    const double v2 = v * cosT + rc * u * sinT;
    u = u2;
    v = v2;
    before = last;
    last = place(u, v);
    p.LineTo(last.x, last.y);
  }
  // A line leaves out its end point: going back over the last step draws it, so the
  // curve meets the limb and the fill cannot pass round its end.
  p.LineTo(before.x, before.y);

  // The fill takes the side of the curve toward +u, away from its bulge: the dark part
  // of a crescent, the lit part of a gibbous Moon. The seed lies on the terminator's
  // axis half way between the curve (u = -c) and the limb, so about half the radius
  // from any black pixel whatever the turn. Exactly half lit is drawn with the
  // gibbous brushes while D is not yet turned by 180 (that starts above half), so its
  // white goes to the other side, toward the bright limb.
  const bool limbSide = percent == 50;
  const Pixel seed = place(limbSide ? -(r + c) / 2.0 : (r - c) / 2.0, 0);
  p.SetBrush(gibbous ? platform::kWhite : platform::kGrey);
  p.FloodFill(seed.x, seed.y, platform::kBlack);
}

}  // namespace dialogs
