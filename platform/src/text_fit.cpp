#include "platform/text_fit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// The spaces a widened control keeps: to its neighbour on the row, inside its frame and
// from the dialog's edge. A control that sat closer in the template keeps its own.
constexpr int kGap = 4;
constexpr int kInset = 4;
constexpr int kEdge = 8;

int Width(const Rect& r) { return r.right - r.left; }
int Height(const Rect& r) { return r.bottom - r.top; }

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

bool RowsOverlap(const Rect& a, const Rect& b) { return a.top < b.bottom && b.top < a.bottom; }

Rect Transposed(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }

// The places, worked on column by column; rows are columns of the transposed layout.
class Layout {
 public:
  Layout(std::span<const TextFitControl> controls, Size dialog) : m_dialog(dialog) {
    for (const TextFitControl& c : controls) m_places.push_back(c.place);
  }

  // Gives control i the width, from free room to its right or from a new column.
  void GrowRight(size_t i, int width) {
    const int want = m_places[i].left + width;
    if (want <= m_places[i].right) return;
    const auto [limit, edge] = RightRoom(i);
    if (want > limit) OpenColumn(ColumnLine(i, std::min(m_places[i].right, edge), edge), want - limit);
    m_places[i].right = want;
  }
  // Gives control i the height, from free room below it or from a new row.
  void GrowDown(size_t i, int height) {
    Transpose();
    GrowRight(i, height);
    Transpose();
  }

  // The furthest right edge control i may take without moving anything.
  int RightLimit(size_t i) const { return RightRoom(i).first; }

  const Rect& Place(size_t i) const { return m_places[i]; }
  void SetRight(size_t i, int right) { m_places[i].right = right; }
  TextFitLayout Result() && { return {std::move(m_places), m_dialog}; }

 private:
  // The limit for the right edge (the room's end less the space kept) and the room's end
  // itself: the nearest neighbour on the row, the frame around it or the dialog's edge.
  std::pair<int, int> RightRoom(size_t i) const {
    const Rect& r = m_places[i];
    int limit = std::max(m_dialog.width - kEdge, r.right), edge = m_dialog.width;
    for (size_t j = 0; j < m_places.size(); ++j) {
      const Rect& o = m_places[j];
      if (j == i) continue;
      if (Contains(o, r)) {
        limit = std::min(limit, std::max(o.right - kInset, r.right));
        edge = std::min(edge, o.right - 1);
      } else if (RowsOverlap(o, r) && o.left > r.left && !Contains(r, o)) {
        // A neighbour the template let overlap the control: the control's text, once it
        // fills its place, must stop where the neighbour starts.
        limit = std::min(limit, o.left >= r.right ? std::max(o.left - kGap, r.right) : o.left);
        edge = std::min(edge, o.left);
      }
    }
    return {limit, edge};
  }

  // Where a new column for control i goes, between its right edge (or where an overlapping
  // neighbour starts) and the end of its room:
  // a line that cuts no other control where there is one (what lies right of it moves
  // over unchanged), else its own edge (the controls the line cuts grow wider).
  int ColumnLine(size_t i, int from, int to) const {
    std::vector<int> lines{from, to};
    for (const Rect& o : m_places)
      for (const int x : {o.left, o.right})
        if (x > from && x < to) lines.push_back(x);
    std::sort(lines.begin(), lines.end());
    for (const int x : lines) {
      bool cuts = false;
      for (size_t j = 0; j < m_places.size() && !cuts; ++j) {
        const Rect& o = m_places[j];
        cuts = j != i && !Contains(o, m_places[i]) && o.left < x && x < o.right;
      }
      if (!cuts) return x;
    }
    return from;
  }

  // A column of `width` at x: what starts at or right of it moves over, what it cuts grows.
  void OpenColumn(int x, int width) {
    for (Rect& o : m_places) {
      if (o.left >= x) {
        o.left += width;
        o.right += width;
      } else if (o.right > x) {
        o.right += width;
      }
    }
    m_dialog.width += width;
  }

  void Transpose() {
    for (Rect& r : m_places) r = Transposed(r);
    std::swap(m_dialog.width, m_dialog.height);
  }

  std::vector<Rect> m_places;
  Size m_dialog;
};

bool FitsAt(const TextFitControl& c, int width, int height) {
  const Size s = c.layoutAt(width);
  return s.width <= width && s.height <= height;
}

// A wrapped text in a place of one line stays on one line: wider, from free room or a new
// column. In a taller place: as narrow as its place allows and no taller, wider into free
// room where it must be, and where that is not enough, as wide as the room goes and taller.
void FitWrapped(Layout& layout, const TextFitControl& c, size_t i) {
  const Rect r = layout.Place(i);
  constexpr int kUnbounded = 1 << 20;
  if (const Size oneLine = c.layoutAt(kUnbounded); 2 * oneLine.height > Height(r)) {
    layout.GrowRight(i, oneLine.width);
    if (FitsAt(c, Width(layout.Place(i)), Height(r))) return;
  }
  int narrowest = Width(r);
  // A word longer than the place: at the widest line's width no line is wider.
  if (const Size s = c.layoutAt(narrowest); s.width > narrowest) narrowest = s.width;
  if (r.left + narrowest > layout.RightLimit(i)) layout.GrowRight(i, narrowest);
  const int widest = std::max(narrowest, layout.RightLimit(i) - r.left);
  if (FitsAt(c, widest, Height(r))) {
    int lo = narrowest, hi = widest;  // the narrowest width that fits lies in lo..hi
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (FitsAt(c, mid, Height(r))) hi = mid;
      else lo = mid + 1;
    }
    layout.SetRight(i, r.left + hi);
    return;
  }
  layout.SetRight(i, r.left + widest);
  layout.GrowDown(i, c.layoutAt(widest).height);
}

}  // namespace

bool TextFits(const TextFitControl& control, const Rect& place) {
  switch (control.room) {
    case TextRoom::None: return true;
    case TextRoom::Line: return Width(place) >= control.neededWidth;
    case TextRoom::Wrapped: return FitsAt(control, Width(place), Height(place));
  }
  return true;
}

TextFitLayout FitTexts(std::span<const TextFitControl> controls, Size dialog) {
  Layout layout(controls, dialog);
  for (size_t i = 0; i < controls.size(); ++i) {
    const TextFitControl& c = controls[i];
    if (TextFits(c, layout.Place(i))) continue;
    if (c.room == TextRoom::Line) layout.GrowRight(i, c.neededWidth);
    else FitWrapped(layout, c, i);
  }
  TextFitLayout fitted = std::move(layout).Result();
  // A control the template centred alone on its row (a picture, a single button) stays
  // in the middle of a dialog that grew wider around it.
  const int grown = fitted.dialog.width - dialog.width;
  for (size_t i = 0; i < controls.size() && grown > 0; ++i) {
    const Rect& was = controls[i].place;
    Rect& r = fitted.places[i];
    if (std::abs(was.left - (dialog.width - was.right)) > 1 || r.left != was.left || r.right != was.right) continue;
    bool alone = true;
    for (size_t j = 0; j < controls.size() && alone; ++j)
      alone = j == i || !RowsOverlap(fitted.places[j], r) || Contains(fitted.places[j], r);
    if (!alone) continue;
    r.left += grown / 2;
    r.right += grown / 2;
  }
  return fitted;
}

}  // namespace platform
