#include "platform/qt/text_space.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace platform::qt {

namespace {

// A label's text flags as it paints them: the mnemonic is drawn only for a label with a
// buddy, else an ampersand is a character of its own.
int LabelFlags(const QLabel& label) {
  int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
  if (label.buddy() != nullptr) flags |= Qt::TextShowMnemonic;
  return flags;
}

QRect LabelRoom(const QLabel& label) {
  const int m = label.margin();
  return label.contentsRect().adjusted(m, m, -m, -m);
}

QStyleOptionButton ButtonOption(const QAbstractButton& b) {
  QStyleOptionButton option;
  option.initFrom(&b);
  option.text = b.text();
  option.icon = b.icon();
  option.iconSize = b.iconSize();
  if (const auto* push = qobject_cast<const QPushButton*>(&b)) {
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
  }
  return option;
}

// Where the style puts a button's text: beside the indicator of a check box or a radio
// button, inside the frame of a push button.
QStyle::SubElement ContentsOf(const QAbstractButton& b) {
  if (qobject_cast<const QRadioButton*>(&b) != nullptr) return QStyle::SE_RadioButtonContents;
  if (qobject_cast<const QCheckBox*>(&b) != nullptr) return QStyle::SE_CheckBoxContents;
  return QStyle::SE_PushButtonContents;
}

}  // namespace

QSize WrappedTextSize(const QWidget& w, int width) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  if (label == nullptr) return {};
  return label->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), LabelFlags(*label), label->text()).size();
}

std::optional<TextSpace> TextSpaceOf(const QWidget& w) {
  TextSpace space;
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    if (label->property("shortensText").toBool() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
      return std::nullopt;
    space.text = label->text();
    space.room = LabelRoom(*label);
    space.wraps = label->wordWrap();
    space.needed = space.wraps ? WrappedTextSize(*label, space.room.width())
                               : label->fontMetrics().size(LabelFlags(*label), space.text);
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    const QStyleOptionButton option = ButtonOption(*button);
    space.text = button->text();
    space.room = button->style()->subElementRect(ContentsOf(*button), &option, button);
    space.needed = button->fontMetrics().size(Qt::TextShowMnemonic, space.text);
  } else if (const auto* box = qobject_cast<const QGroupBox*>(&w)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    // The style sizes the title's place to its text (in the title's own font); the room is
    // the box's width less the title's indent on both sides.
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    space.text = box->title();
    space.room = QRect(title.left(), title.top(), box->width() - 2 * title.left(), title.height());
    space.needed = title.size();
  } else {
    return std::nullopt;
  }
  if (space.text.isEmpty()) return std::nullopt;
  return space;
}

}  // namespace platform::qt
