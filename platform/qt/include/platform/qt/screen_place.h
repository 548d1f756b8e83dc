#pragma once
// Windows kept on their screen: the free area of the screen a widget is on, the room the
// window manager's frame takes, and the moves that keep a top-level window inside.

#include <QRect>

#include "platform/screen_fit.h"

class QWidget;

namespace platform::qt {

// The screen's free area (panels left out) in logical pixels, of the widget's screen or
// the primary one.
QRect AvailableArea(const QWidget* widget);
Rect ToRect(const QRect& r);

// What the window manager adds around a window's contents: the window's own frame once
// shown, else that of its parent's window, else that of `like` (a window without a parent
// takes the main window's decorations).
Size FrameExtra(const QWidget* window, const QWidget* like = nullptr);

// The largest contents size a window may have for its frame to fit on the screen.
QSize FittedSize(const QWidget* window, QSize wanted, const QWidget* like = nullptr);

// Moves the window as move() does (the frame's top left to x, y), or the least distance
// more that puts its frame wholly inside the free area of its screen.
void MoveOnScreen(QWidget* window, int x, int y, const QWidget* like = nullptr);

}  // namespace platform::qt
