#include "shell/eclipses_window.h"

#include <algorithm>
#include <cmath>

#include "platform/accessible.h"
#include "platform/fonts.h"
#include "resources/translate.h"

namespace shell {
namespace {

using platform::Color;
using platform::Painter;

// The night sky of the drawings, the same under both palettes.
constexpr Color kSky{12, 16, 38}, kSkyLabel{150, 160, 195};
constexpr Color kPenumbra{74, 80, 110}, kPenumbraEdge{120, 128, 165};
constexpr Color kUmbra{110, 34, 24}, kUmbraEdge{176, 70, 46};
constexpr Color kPath{150, 150, 175}, kMoonEdge{250, 250, 245};
constexpr Color kMoonLit{226, 222, 206}, kMoonShadowed{196, 78, 34};
constexpr Color kSun{255, 186, 34}, kSunEdge{196, 100, 0}, kMoonDark{36, 36, 46}, kMoonDarkEdge{150, 150, 160};

struct Ground {
  Color fill, text, line;
};
constexpr Ground kLightGround{platform::kWhite, platform::kBlack, {160, 160, 160}};
constexpr Ground kDarkGround{{30, 30, 30}, {235, 235, 235}, {110, 110, 110}};

// Screen places of sky offsets (degrees; x west, y north) around a drawing's centre.
struct SkyScale {
  int cx, cy;
  double pixelsPerDegree;
  int X(double x) const { return cx + static_cast<int>(std::lround(x * pixelsPerDegree)); }
  int Y(double y) const { return cy - static_cast<int>(std::lround(y * pixelsPerDegree)); }
  int R(double r) const { return std::max(1, static_cast<int>(std::lround(r * pixelsPerDegree))); }
};

void Disc(Painter& p, const SkyScale& s, double x, double y, double r) {
  const int X = s.X(x), Y = s.Y(y), R = s.R(r);
  p.Ellipse(X - R, Y - R, X + R + 1, Y + R + 1);
}

// The scale that fits discs around the centre into the sky square, with a margin.
double FitScale(double extentX, double extentY) {
  return std::min((kEclipseSkyWidth / 2.0 - 4) / std::max(extentX, 1e-6),
                  (kEclipseSkyHeight / 2.0 - 4) / std::max(extentY, 1e-6));
}

void PaintLunar(Painter& p, const EclipseBlock& b, int left, int top) {
  const almanac::EclipsePicture& pic = b.picture;
  if (pic.moons.empty()) return;
  double ex = pic.penumbra, ey = pic.penumbra;
  for (const almanac::SkyDisc& m : pic.moons) {
    ex = std::max(ex, std::fabs(m.x) + m.radius);
    ey = std::max(ey, std::fabs(m.y) + m.radius);
  }
  const SkyScale s{left + kEclipseSkyWidth / 2, top + kEclipseSkyHeight / 2, FitScale(ex, ey)};
  p.SetPen(kPenumbraEdge);
  p.SetBrush(kPenumbra);
  Disc(p, s, 0, 0, pic.penumbra);
  p.SetPen(kUmbraEdge);
  p.SetBrush(kUmbra);
  Disc(p, s, 0, 0, pic.umbra);
  const almanac::SkyDisc& first = pic.moons.front();
  const almanac::SkyDisc& last = pic.moons.back();
  // The Moon moves east, from the right to the left, along its path.
  p.SetPen(kPath);
  p.MoveTo(s.X(first.x), s.Y(first.y));
  p.LineTo(s.X(last.x), s.Y(last.y));
  p.SetNoBrush();
  p.SetPen(kPath);
  if (pic.moons.size() == 3) {
    Disc(p, s, first.x, first.y, first.radius);
    Disc(p, s, last.x, last.y, last.radius);
  }
  // The Moon at greatest eclipse: copper where the umbra covers it.
  const almanac::SkyDisc& m = pic.moons[pic.moons.size() == 3 ? 1 : 0];
  p.SetPen(kMoonEdge);
  p.SetBrush(b.kind == 3 ? kMoonShadowed : kMoonLit);
  Disc(p, s, m.x, m.y, m.radius);
  if (b.kind != 2) return;
  const int R = s.R(m.radius);
  const platform::Rect moonBox{s.X(m.x) - R, s.Y(m.y) - R, s.X(m.x) + R + 1, s.Y(m.y) + R + 1};
  p.SetClip(&moonBox);
  p.SetNoBrush();
  Disc(p, s, 0, 0, pic.umbra);  // the umbra's edge across the Moon, in the Moon's outline colour
  p.SetClip(nullptr);
  // Seed the fill halfway between the Moon's inner edge and the umbra's edge, on the line
  // from the shadow's centre through the Moon's.
  const double d = std::hypot(m.x, m.y);
  if (d <= 0) return;
  const double inner = std::max(0.0, d - m.radius), at = (inner + pic.umbra) / 2;
  if ((pic.umbra - inner) * s.pixelsPerDegree < 3) return;  // too thin a part to fill
  p.SetBrush(kMoonShadowed);
  p.FloodFill(s.X(m.x / d * at), s.Y(m.y / d * at), kMoonEdge);
}

void PaintSolar(Painter& p, const EclipseBlock& b, int left, int top) {
  const almanac::EclipsePicture& pic = b.picture;
  if (pic.moons.empty() || pic.sun <= 0) return;
  const almanac::SkyDisc& m = pic.moons.front();
  // The Moon far beside the Sun (no eclipse at the place) must not shrink the Sun away.
  double scale = FitScale(std::max(pic.sun, std::fabs(m.x) + m.radius), std::max(pic.sun, std::fabs(m.y) + m.radius));
  scale = std::max(scale, 14 / pic.sun);
  const SkyScale s{left + kEclipseSkyWidth / 2, top + kEclipseSkyHeight / 2, scale};
  p.SetPen(kSunEdge);
  p.SetBrush(kSun);
  Disc(p, s, 0, 0, pic.sun);
  p.SetPen(kMoonDarkEdge);
  p.SetBrush(kMoonDark);
  Disc(p, s, m.x, m.y, m.radius);
}

}  // namespace

std::vector<EclipseBlock> EclipseBlocks(const orbit::Api& api, const std::vector<almanac::ShownEclipse>& eclipses,
                                        const almanac::Location& location, const calendar::Settings& settings) {
  std::vector<EclipseBlock> blocks;
  for (const almanac::ShownEclipse& e : eclipses)
    blocks.push_back({almanac::EclipseWindowLines(e, settings), almanac::EclipsePictureOf(api, e.eclipse, location),
                      e.eclipse.solar ? e.eclipse.localKind : e.eclipse.kind, e.eclipse.magnitude});
  return blocks;
}

int EclipsesWindowHeight(size_t eclipses) {
  return kEclipseBlockHeight * static_cast<int>(std::max<size_t>(eclipses, 1));
}

platform::Rect EclipsesWindowPlace(int mainLeft, int mainTop, size_t eclipses, int screenHeight) {
  const int height = EclipsesWindowHeight(eclipses);
  const int left = std::max(0, mainLeft - kEclipsesWidth - 4);
  const int top = std::max(0, std::min(mainTop, screenHeight - height));
  return {left, top, left + kEclipsesWidth, top + height};
}

void PaintEclipses(Painter& p, const std::vector<EclipseBlock>& blocks, bool dark) {
  const Ground& g = dark ? kDarkGround : kLightGround;
  p.SetNoPen();
  p.SetBrush(g.fill);
  p.Rectangle(0, 0, kEclipsesWidth, EclipsesWindowHeight(blocks.size()) + 1);
  p.SetFont(platform::LabelFont());
  if (blocks.empty()) {
    p.SetTextColor(g.text);
    p.TextOut(kEclipseSkyX, 8, resources::Tr("No eclipses are computed for this year (1583-2153 only)."));
    return;
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    const EclipseBlock& b = blocks[i];
    const int top = 6 + kEclipseBlockHeight * static_cast<int>(i);
    const platform::Rect sky{kEclipseSkyX, top, kEclipseSkyX + kEclipseSkyWidth, top + kEclipseSkyHeight};
    p.SetPen(g.line);
    p.SetBrush(kSky);
    p.Rectangle(sky.left, sky.top, sky.right, sky.bottom);
    const platform::Rect inside{sky.left + 1, sky.top + 1, sky.right - 1, sky.bottom - 1};
    p.SetClip(&inside);
    if (b.picture.solar)
      PaintSolar(p, b, sky.left, sky.top);
    else
      PaintLunar(p, b, sky.left, sky.top);
    p.SetClip(nullptr);
    p.SetFont(platform::LabelFont());
    p.SetTextColor(kSkyLabel);
    p.TextOut(sky.left + kEclipseSkyWidth / 2 - 2, sky.top + 1, resources::TrC("compass point", "N"));
    p.TextOut(sky.left + 3, sky.top + kEclipseSkyHeight / 2 - 5, resources::TrC("compass point", "E"));
    p.SetTextColor(g.text);
    const std::string* lines[] = {&b.lines.title, &b.lines.greatest, &b.lines.contacts, &b.lines.visibility};
    for (int k = 0; k < 4; ++k) p.TextOut(kEclipseTextX, top + 4 + kEclipseLinePitch * k, *lines[k]);
    if (i + 1 < blocks.size()) {
      p.SetPen(g.line);
      p.MoveTo(0, top + kEclipseBlockHeight - 6);
      p.LineTo(kEclipsesWidth, top + kEclipseBlockHeight - 6);
    }
  }
}

std::vector<std::string> EclipsesReading(const std::vector<almanac::ShownEclipse>& eclipses,
                                         const calendar::Settings& settings) {
  std::vector<std::string> lines;
  for (const almanac::ShownEclipse& e : eclipses)
    lines.push_back(platform::ReadingText(almanac::EclipseReading(e, settings)));
  if (lines.empty()) lines.push_back(resources::Tr("No eclipses are computed for this year (1583-2153 only)."));
  return lines;
}

}  // namespace shell
