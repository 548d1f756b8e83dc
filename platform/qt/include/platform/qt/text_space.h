#pragma once
// The room a control's text has, as the style draws it, and the room the text needs: for
// labels, buttons, check boxes, radio buttons and group boxes' titles. Dialogs give texts
// their room by it, and the window tests find clipped texts with it.

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace platform::qt {

struct TextSpace {
  QString text;
  QRect room;       // where the style draws the text, in the widget's pixels
  QSize needed;     // the text's size, laid out at the room's width where it wraps
  bool wraps = false;
};

// The text's space in w, or nothing for a widget without such a text, an empty text and
// a label that shortens a long text on purpose (the "shortensText" property).
std::optional<TextSpace> TextSpaceOf(const QWidget& w);

// The text of a wrapping label laid out at a room of `width` pixels: its widest line and
// its height.
QSize WrappedTextSize(const QWidget& label, int width);

}  // namespace platform::qt
