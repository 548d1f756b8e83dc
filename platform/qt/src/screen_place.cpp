#include "platform/qt/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::qt {

QRect AvailableArea(const QWidget* widget) {
  const QScreen* s = widget != nullptr && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

Rect ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

Size FrameExtra(const QWidget* window, const QWidget* like) {
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    if (w->isVisible()) {
      const QRect frame = w->frameGeometry(), inner = w->geometry();
      return {frame.width() - inner.width(), frame.height() - inner.height()};
    }
  }
  return like != nullptr && like != window ? FrameExtra(like, nullptr) : Size{0, 0};
}

QSize FittedSize(const QWidget* window, QSize wanted, const QWidget* like) {
  const Size fit =
      FitOnScreen({wanted.width(), wanted.height()}, ToRect(AvailableArea(window)), FrameExtra(window, like));
  return {fit.width, fit.height};
}

void MoveOnScreen(QWidget* window, int x, int y, const QWidget* like) {
  const Size extra = FrameExtra(window, like);
  const Rect wanted{x, y, x + window->width() + extra.width, y + window->height() + extra.height};
  const Rect placed = MoveOntoScreen(wanted, ToRect(AvailableArea(window)));
  window->move(placed.left, placed.top);
}

}  // namespace platform::qt
