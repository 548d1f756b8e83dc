#pragma once
// A painter that writes down every call, for comparing drawings with golden lists.

#include <string>
#include <vector>

#include "platform/painter.h"

namespace platform::fake {

class RecordingPainter final : public Painter {
 public:
  std::vector<std::string> calls;

  void SetPen(Color c) override { calls.push_back("pen " + Rgb(c)); }
  void SetNoPen() override { calls.push_back("no pen"); }
  void SetBrush(Color c) override { calls.push_back("brush " + Rgb(c)); }
  void SetNoBrush() override { calls.push_back("no brush"); }
  void SetFont(const FontSpec& f) override { calls.push_back("font " + f.face + " " + std::to_string(f.height)); }
  void SetTextColor(Color c) override { calls.push_back("text colour " + Rgb(c)); }
  void Rectangle(int l, int t, int r, int b) override { calls.push_back("rectangle " + Four(l, t, r, b)); }
  void Ellipse(int l, int t, int r, int b) override { calls.push_back("ellipse " + Four(l, t, r, b)); }
  void Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
    calls.push_back("pie " + Four(l, t, r, b) + " " + Four(x1, y1, x2, y2));
  }
  void FloodFill(int x, int y, Color border) override { calls.push_back("flood " + Two(x, y) + " " + Rgb(border)); }
  void MoveTo(int x, int y) override { calls.push_back("move " + Two(x, y)); }
  void LineTo(int x, int y) override { calls.push_back("line " + Two(x, y)); }
  void TextOut(int x, int y, std::string_view text) override { calls.push_back("text " + Two(x, y) + " " + std::string(text)); }
  void DrawTextCentered(const Rect& r, std::string_view text) override {
    calls.push_back("centred " + Four(r.left, r.top, r.right, r.bottom) + " " + std::string(text));
  }
  int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 6; }
  void DrawBitmap(const std::string& name, int x, int y, BitmapMode mode) override {
    calls.push_back("bitmap " + name + " " + Two(x, y) + (mode == BitmapMode::Dimmed ? " dimmed" : ""));
  }
  void SetClip(const Rect* r) override {
    calls.push_back(r ? "clip " + Four(r->left, r->top, r->right, r->bottom) : std::string("no clip"));
  }

 private:
  static std::string Rgb(Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }
  static std::string Two(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
  static std::string Four(int a, int b, int c, int d) { return Two(a, b) + "," + Two(c, d); }
};

}  // namespace platform::fake
