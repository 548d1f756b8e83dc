#pragma once
// Room for texts in a dialog of fixed places: a translation longer than the text a place
// was drawn for gets the room it needs. A control takes free room to its right first (up
// to its neighbour on the row, the inside of its frame or the dialog's edge); where there
// is none, a column is opened: the dialog grows wider and what lies to the right moves
// over. A text that wraps stays on one line in a place of one line; in a taller place it
// may also wrap into free room below it, and else a row is opened (what lies below moves
// down).
// Plain arithmetic in dialog pixels; the Qt layer measures the texts.

#include <functional>
#include <span>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/window_host.h"

namespace platform {

enum class TextRoom {
  None,     // no text to fit (an edit, a list, a picture): only takes up its place
  Line,     // one line that must not be cut: a button, a check box, a group box's title
  Wrapped,  // a text that wraps at its width and must not be cut at the bottom
};

struct TextFitControl {
  Rect place;  // right and bottom excluded
  TextRoom room = TextRoom::None;
  int neededWidth = 0;  // Line: the whole width of the control that shows its text uncut
  // Wrapped: the control's size that its text takes when laid out at a control width (the
  // widest line may be wider than the width, where a word is longer than it).
  std::function<Size(int width)> layoutAt;
};

struct TextFitLayout {
  std::vector<Rect> places;  // one per control, in the given order
  Size dialog;
};

// Whether a control's text fits the given place.
bool TextFits(const TextFitControl& control, const Rect& place);

// The places of `controls` in a dialog of `dialog` size that give each text its room.
// Where every text fits already, the places and the size come back unchanged.
TextFitLayout FitTexts(std::span<const TextFitControl> controls, Size dialog);

}  // namespace platform
