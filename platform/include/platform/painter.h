#pragma once
// A small device context in the vocabulary of the drawings: pens, brushes, fonts by face
// and pixel height, text, rectangles, ellipses, lines and bitmaps, in client pixels.
// Rectangles follow the old convention: (left, top, right, bottom) covers the pixels
// left..right-1 and top..bottom-1; a line from A to B leaves out B.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window_host.h"

namespace platform {

struct Color {
  uint8_t r, g, b;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kLightGrey{192, 192, 192};
inline constexpr Color kGrey{128, 128, 128};

struct FontSpec {
  std::string face;   // "Times", "MS Sans Serif"
  int height;         // > 0 cell height, < 0 character height, in pixels
  bool fixedPitch = false;
};

enum class BitmapMode { Copy, Dimmed };  // Dimmed: (graying pattern OR picture) AND background

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void SetPen(Color color) = 0;
  virtual void SetNoPen() = 0;
  virtual void SetBrush(Color color) = 0;
  virtual void SetNoBrush() = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetTextColor(Color color) = 0;

  virtual void Rectangle(int left, int top, int right, int bottom) = 0;  // outline with the pen, filled with the brush
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // A pie slice of the ellipse in the rectangle, counter-clockwise from the radial
  // through (x1, y1) to the radial through (x2, y2).
  virtual void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
  // Fills with the brush the area around (x, y) bounded by the colour `border`.
  virtual void FloodFill(int x, int y, Color border) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;  // top-left at (x, y), transparent
  virtual void DrawTextCentered(const Rect& rect, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual void DrawBitmap(const std::string& name, int x, int y, BitmapMode mode) = 0;
  // Later drawing stays inside the rectangle (right and bottom excluded); nullptr ends it.
  virtual void SetClip(const Rect* rect) { (void)rect; }
};

}  // namespace platform
