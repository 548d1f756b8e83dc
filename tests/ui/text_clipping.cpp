#include "text_clipping.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/text_space.h"

namespace test {

namespace {

std::string SizeText(const QSize& s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

// Where the text is drawn, in its parent's pixels: its size placed in its room as the
// widget aligns it.
QRect DrawnText(const QWidget& w, const platform::qt::TextSpace& space) {
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  if (const auto* label = qobject_cast<const QLabel*>(&w)) alignment = label->alignment();
  else if (qobject_cast<const QPushButton*>(&w) != nullptr) alignment = Qt::AlignCenter;
  else if (qobject_cast<const QAbstractButton*>(&w) != nullptr) alignment = Qt::AlignLeft | Qt::AlignVCenter;
  const QSize size = space.needed.boundedTo(space.room.size());
  return QStyle::alignedRect(w.layoutDirection(), alignment, size, space.room).translated(w.pos());
}

}  // namespace

std::vector<std::string> ClippedTexts(const QWidget& window) {
  std::vector<std::string> cut;
  struct Drawn {
    const QWidget* parent;
    QRect place;
    QString text;
  };
  std::vector<Drawn> drawn;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const std::optional<platform::qt::TextSpace> space = platform::qt::TextSpaceOf(*w);
    if (!space) continue;
    // Texts of one parent that run into each other (a text grown over its neighbour's).
    const QRect place = DrawnText(*w, *space);
    for (const Drawn& d : drawn)
      if (d.parent == w->parentWidget() && d.place.intersects(place))
        cut.push_back(space->text.toStdString() + ": runs into " + d.text.toStdString());
    drawn.push_back({w->parentWidget(), place, space->text});
    std::string why;
    if (space->needed.width() > space->room.width() || (space->wraps && space->needed.height() > space->room.height()))
      why = "needs " + SizeText(space->needed) + ", room " + SizeText(space->room.size());
    else if (!w->rect().contains(space->room))
      why = "room outside the widget";
    else if (w->parentWidget() != nullptr && !w->parentWidget()->rect().contains(w->geometry()))
      why = "widget outside its parent";
    if (!why.empty())
      cut.push_back(space->text.toStdString() + " (" + w->metaObject()->className() + "): " + why);
  }
  return cut;
}

std::string Lengthened(const std::string& text) {
  std::string out, word;
  const auto endWord = [&] {
    out += word;
    out += word.substr(0, (word.size() * 2 + 4) / 5);
    word.clear();
  };
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += c;
      continue;
    }
    endWord();
    out += c;
  }
  endWord();
  return out;
}

}  // namespace test
