#include "text_clipping.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "platform/qt/text_space.h"

namespace test {

namespace {

std::string SizeText(const QSize& s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

}  // namespace

std::vector<std::string> ClippedTexts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const std::optional<platform::qt::TextSpace> space = platform::qt::TextSpaceOf(*w);
    if (!space) continue;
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
