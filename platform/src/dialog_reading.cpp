#include "platform/dialog_reading.h"

#include <algorithm>
#include <functional>

#include "resources/translate.h"

namespace platform {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The group box that holds a control most closely, or -1.
int GroupOf(const DialogTemplate& t, size_t index) {
  int best = -1;
  for (size_t g = 0; g < t.controls.size(); ++g) {
    if (g == index || t.controls[g].kind != ControlKind::GroupBox) continue;
    if (!Inside(t.controls[index].place, t.controls[g].place)) continue;
    if (best < 0 || Inside(t.controls[g].place, t.controls[best].place)) best = static_cast<int>(g);
  }
  return best;
}

// Splits items into bands along one axis where no item crosses: rows (vertical) or
// columns (horizontal), in order.
std::vector<std::vector<size_t>> Bands(const DialogTemplate& t, std::vector<size_t> items, bool rows) {
  const auto low = [&](size_t i) { return rows ? t.controls[i].place.top : t.controls[i].place.left; };
  const auto high = [&](size_t i) { return rows ? t.controls[i].place.bottom : t.controls[i].place.right; };
  std::stable_sort(items.begin(), items.end(), [&](size_t a, size_t b) { return low(a) < low(b); });
  std::vector<std::vector<size_t>> bands;
  int end = 0;
  for (const size_t i : items) {
    if (bands.empty() || low(i) >= end) bands.emplace_back();
    bands.back().push_back(i);
    end = bands.back().size() == 1 ? high(i) : std::max(end, high(i));
  }
  return bands;
}

void Order(const DialogTemplate& t, const std::vector<size_t>& items, std::vector<size_t>& out,
           const std::function<void(size_t)>& emit) {
  if (items.size() <= 1) {
    for (const size_t i : items) emit(i);
    return;
  }
  // Rows first, each read on its own. Failing that, the first column, then the rest
  // (which may fall into rows again: a label's column and its fields' column are one).
  if (const auto rows = Bands(t, items, true); rows.size() >= 2) {
    for (const std::vector<size_t>& row : rows) Order(t, row, out, emit);
    return;
  }
  if (const auto columns = Bands(t, items, false); columns.size() >= 2) {
    Order(t, columns.front(), out, emit);
    std::vector<size_t> rest;
    for (size_t c = 1; c < columns.size(); ++c) rest.insert(rest.end(), columns[c].begin(), columns[c].end());
    Order(t, rest, out, emit);
    return;
  }
  // Nothing separates them: by their top, then their left.
  std::vector<size_t> rest = items;
  std::stable_sort(rest.begin(), rest.end(), [&](size_t a, size_t b) {
    const Rect &pa = t.controls[a].place, &pb = t.controls[b].place;
    return pa.top != pb.top ? pa.top < pb.top : pa.left < pb.left;
  });
  for (const size_t i : rest) emit(i);
}

std::string Plain(std::string text) {
  std::erase(text, '&');
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  return text;
}

bool IsLabel(const ControlSpec& c) { return c.kind == ControlKind::Static && !c.text.empty(); }

}  // namespace

DialogTemplate TranslatedTemplate(const DialogTemplate& t) {
  const auto translate = [](std::string& text) {
    if (!text.empty()) text = resources::Tr(text);
  };
  DialogTemplate out = t;
  translate(out.caption);
  for (ControlSpec& c : out.controls) {
    if (c.kind != ControlKind::Picture && c.kind != ControlKind::Edit) translate(c.text);
    translate(c.name);
    translate(c.description);
  }
  return out;
}

std::vector<size_t> ReadingOrder(const DialogTemplate& t) {
  std::vector<size_t> out;
  // Each control is ordered among its closest group box's other members; a box brings
  // its members in where it stands.
  std::vector<int> group(t.controls.size());
  for (size_t i = 0; i < t.controls.size(); ++i) group[i] = GroupOf(t, i);
  const auto members = [&](int g) {
    std::vector<size_t> m;
    for (size_t i = 0; i < t.controls.size(); ++i)
      if (group[i] == g) m.push_back(i);
    return m;
  };
  std::function<void(size_t)> emit = [&](size_t i) {
    out.push_back(i);
    if (t.controls[i].kind == ControlKind::GroupBox) Order(t, members(static_cast<int>(i)), out, emit);
  };
  Order(t, members(-1), out, emit);
  return out;
}

int FieldLabel(const DialogTemplate& t, size_t index) {
  const ControlSpec& field = t.controls.at(index);
  if (field.kind != ControlKind::Edit && field.kind != ControlKind::DropDownList) return -1;
  if (!field.name.empty()) return -1;
  const Rect& f = field.place;
  const auto overlaps = [](int a1, int a2, int b1, int b2) { return a1 < b2 && b1 < a2; };
  // The nearest label ending left of the field on its row, then the nearest above it.
  int left = -1, above = -1;
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const ControlSpec& c = t.controls[i];
    if (!IsLabel(c)) continue;
    const Rect& p = c.place;
    if (overlaps(p.top, p.bottom, f.top, f.bottom) && p.right <= f.left + 2 &&
        (left < 0 || p.right > t.controls[left].place.right))
      left = static_cast<int>(i);
    if (overlaps(p.left, p.right, f.left, f.right) && p.bottom <= f.top + 2 && f.top - p.bottom < 24 &&
        (above < 0 || p.bottom > t.controls[above].place.bottom))
      above = static_cast<int>(i);
  }
  return left >= 0 ? left : above;
}

std::string FieldName(const DialogTemplate& t, size_t index) {
  const ControlSpec& field = t.controls.at(index);
  if (field.kind != ControlKind::Edit && field.kind != ControlKind::DropDownList) return "";
  if (!field.name.empty()) return field.name;
  if (const int label = FieldLabel(t, index); label >= 0) return Plain(t.controls[label].text);
  if (const int g = GroupOf(t, index); g >= 0) return Plain(t.controls[g].text);
  return "";
}

}  // namespace platform
