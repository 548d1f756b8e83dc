#include "platform/qt/template_dialog.h"

#include "platform/contrast.h"
#include "platform/qt/frame.h"
#include "platform/dialog_reading.h"
#include "platform/qt/screen_place.h"
#include "platform/qt/text_space.h"
#include "platform/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSignalBlocker>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace platform::qt {

namespace {

// A Canvas control: painted by the logic into an image first, so flood fills can read it.
class Canvas final : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(Painter&)> draw;

 protected:
  void paintEvent(QPaintEvent*) override {
    // At device pixels: the Moon's limb and terminator are drawn, not doubled.
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(QColor(192, 192, 192));
    if (draw) {
      QPainter p(&image);
      draw(*MakePainter(p));
    }
    QPainter(this).drawImage(0, 0, image);
  }
};

// A label of one line: a text longer than the label is drawn shortened in the middle;
// text() and the tooltip keep all of it.
class OneLineLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
    p.drawText(contentsRect(), static_cast<int>(alignment()), shown);
  }
};

}  // namespace

TemplateDialog::TemplateDialog(QWidget* parent, const DialogTemplate& given) : QDialog(parent) {
  const DialogTemplate t = TranslatedTemplate(given);  // the user's language, from here on
  setObjectName(QString::fromStdString(t.name));
  setWindowTitle(QString::fromStdString(t.caption));
  // Modal to the main window, not to the whole program: the help window stays usable.
  setWindowModality(Qt::WindowModal);
  m_scroll = new QScrollArea(this);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setFocusPolicy(Qt::NoFocus);  // a stop of its own would come before the first control
  m_scroll->viewport()->setAutoFillBackground(false);
  m_page = new QWidget;
  m_page->setFixedSize(t.width, t.height);
  m_scroll->setWidget(m_page);
  m_page->setAutoFillBackground(false);
  if (t.background) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(t.background->r, t.background->g, t.background->b));
    // Text that reads on the given ground under a dark desktop palette too.
    palette.setColor(QPalette::WindowText, Lightness(*t.background) >= 128 ? Qt::black : Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
  }
  std::vector<QWidget*> widgets;
  QWidget* const page = m_page;
  for (const ControlSpec& c : t.controls) {
    QWidget* w = nullptr;
    const QString text = QString::fromStdString(c.text);
    switch (c.kind) {
      case ControlKind::Static: {
        auto* label = c.oneLine ? new OneLineLabel(text, page) : new QLabel(text, page);
        label->setWordWrap(!c.oneLine);  // else a line longer than its place takes a second line
        if (c.centred) label->setAlignment(Qt::AlignCenter);
        w = label;
        break;
      }
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, page);
        edit->setMaxLength(c.maxLength);
        if (c.centred) edit->setAlignment(Qt::AlignCenter);
        w = edit;
        break;
      }
      case ControlKind::Button:
      case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, page);
        button->setDefault(c.kind == ControlKind::DefaultButton);
        button->setAutoDefault(c.kind == ControlKind::DefaultButton);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
          if (onControl) onControl(id);
        });
        w = button;
        break;
      }
      case ControlKind::Radio:
      case ControlKind::Check: {
        QAbstractButton* button = c.kind == ControlKind::Radio ? static_cast<QAbstractButton*>(new QRadioButton(text, page))
                                                               : new QCheckBox(text, page);
        if (c.kind == ControlKind::Radio) {
          button->installEventFilter(this);
          QButtonGroup*& group = m_groups[c.group];
          if (group == nullptr) group = new QButtonGroup(this);
          group->addButton(button);
        }
        const int id = c.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] {
          if (onControl) onControl(id);
        });
        w = button;
        break;
      }
      case ControlKind::DropDownList: {
        auto* list = new QComboBox(page);
        list->setEditable(false);
        const int id = c.id;
        connect(list, &QComboBox::currentIndexChanged, this, [this, id](int) {
          if (!m_filling && onControl) onControl(id);
        });
        w = list;
        break;
      }
      case ControlKind::GroupBox:
        w = new QGroupBox(text, page);
        w->lower();
        break;
      case ControlKind::Canvas:
        w = new Canvas(page);
        break;
      case ControlKind::Picture: {
        // A bitmap by name, or with a folder ("icons/sorvanta") a picture of the data
        // folder shown without a panel.
        auto* picture = new QLabel(page);
        const bool plain = c.text.find('/') != std::string::npos;
        picture->setPixmap(QPixmap::fromImage(LoadPicture(c.text, qApp->devicePixelRatio())));
        picture->setAlignment(Qt::AlignCenter);
        picture->setFrameShape(plain ? QFrame::NoFrame : QFrame::StyledPanel);
        w = picture;
        break;
      }
    }
    w->setGeometry(c.place.left, c.place.top, c.place.right - c.place.left, c.place.bottom - c.place.top);
    w->setEnabled(!c.initiallyDisabled);
    if (c.id != 0) m_controls[c.id] = w;
    if (!c.description.empty()) {
      w->setAccessibleName(QString::fromStdString(c.description));
      w->setAccessibleDescription(QString::fromStdString(c.description));
    }
    widgets.push_back(w);
  }
  // Fields are named by their labels; Tab follows the reading order.
  for (size_t i = 0; i < t.controls.size(); ++i) {
    if (const std::string name = FieldName(t, i); !name.empty()) widgets[i]->setAccessibleName(QString::fromStdString(name));
    // Its label also points at it: the relation a reader follows (a list's name is its value).
    if (const int label = FieldLabel(t, i); label >= 0)
      if (auto* l = qobject_cast<QLabel*>(widgets[label])) l->setBuddy(widgets[i]);
  }
  QWidget* previous = nullptr;
  for (const size_t i : ReadingOrder(t)) {
    QWidget* w = widgets[i];
    if (w->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  KeepTemplatePlaces(widgets, t);
  GiveTextsRoom();
  FitToScreen();
}

namespace {

// The radio group a widget belongs to, or null.
QButtonGroup* RadioGroupOf(QWidget* w) {
  auto* radio = qobject_cast<QRadioButton*>(w);
  return radio != nullptr ? radio->group() : nullptr;
}

}  // namespace

bool TemplateDialog::focusNextPrevChild(bool next) {
  // Tab enters a radio group on its checked button and leaves it at once, as the arrows
  // move within the group; the dialog's first focus comes this way too.
  QWidget* current = focusWidget();
  QWidget* w = current != nullptr ? current : this;
  QButtonGroup* leaving = RadioGroupOf(current);
  for (int steps = 0; steps < 1000; ++steps) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == nullptr || w == current) break;
    if (w == this || w->window() != this || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
        !w->isVisibleTo(this))
      continue;
    QButtonGroup* group = RadioGroupOf(w);
    if (group != nullptr && group == leaving) continue;
    if (group != nullptr && group->checkedButton() != nullptr && group->checkedButton()->isEnabled())
      w = group->checkedButton();
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return QDialog::focusNextPrevChild(next);
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* e) {
  // The dialog's first focus (Qt gives it to the first control in the chain) or a Tab
  // onto an unchecked radio button of a group with a checked one goes to the checked one.
  if (e->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    auto* radio = qobject_cast<QRadioButton*>(watched);
    QButtonGroup* group = RadioGroupOf(radio);
    if (group != nullptr && !radio->isChecked() && group->checkedButton() != nullptr &&
        group->checkedButton()->isEnabled() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ActiveWindowFocusReason)) {
      QPointer<QAbstractButton> checked = group->checkedButton();
      QTimer::singleShot(0, this, [checked, reason] {
        if (checked) checked->setFocus(reason);
      });
    }
  }
  return QDialog::eventFilter(watched, e);
}

namespace {

QString GivenText(const std::string& text) {
  return QString::fromStdString(TemplateDialog::testTextChange ? TemplateDialog::testTextChange(text) : text);
}

// What the fitting needs to know of a control's text, measured in its widget: the margins
// the style keeps around the text's room are the same at every size of the widget.
TextFitControl TextNeedOf(QWidget* w, const Rect& place) {
  TextFitControl c{place, TextRoom::None, 0, nullptr};
  const std::optional<TextSpace> space = TextSpaceOf(*w);
  if (!space) return c;
  const QSize margins = w->size() - space->room.size();
  if (space->wraps) {
    c.room = TextRoom::Wrapped;
    c.layoutAt = [w, margins](int width) {
      const QSize s = WrappedTextSize(*w, width - margins.width());
      return Size{s.width() + margins.width(), s.height() + margins.height()};
    };
  } else {
    c.room = TextRoom::Line;
    c.neededWidth = space->needed.width() + margins.width();
  }
  return c;
}

Rect PlaceOf(const QWidget* w) { return {w->x(), w->y(), w->x() + w->width(), w->y() + w->height()}; }

}  // namespace

void TemplateDialog::KeepTemplatePlaces(const std::vector<QWidget*>& widgets, const DialogTemplate& t) {
  m_templateWidth = t.width;
  m_templateHeight = t.height;
  for (size_t i = 0; i < widgets.size(); ++i) {
    QWidget* w = widgets[i];
    m_templatePlaces.emplace_back(w, t.controls[i].place);
    if (dynamic_cast<OneLineLabel*>(w) != nullptr) w->setProperty("shortensText", true);  // not clipped: shortened
    if (!testTextChange) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->pixmap().isNull()) l->setText(GivenText(l->text().toStdString()));
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(GivenText(b->text().toStdString()));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(GivenText(g->title().toStdString()));
  }
}

void TemplateDialog::GiveTextsRoom() {
  // A translation longer than the text the places were drawn for gets room; where every
  // text fits, nothing moves.
  std::vector<TextFitControl> controls;
  for (const auto& [w, place] : m_templatePlaces) controls.push_back(TextNeedOf(w, place));
  const TextFitLayout fitted = FitTexts(controls, {m_templateWidth, m_templateHeight});
  m_textsMoved = fitted.dialog != Size{m_templateWidth, m_templateHeight};
  for (size_t i = 0; i < controls.size(); ++i) {
    const Rect& r = fitted.places[i];
    const Rect& was = m_templatePlaces[i].second;
    m_textsMoved = m_textsMoved || r.left != was.left || r.top != was.top || r.right != was.right || r.bottom != was.bottom;
    m_templatePlaces[i].first->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  m_page->setFixedSize(fitted.dialog.width, fitted.dialog.height);
  m_textsToFit = false;
}

void TemplateDialog::FitToScreen() {
  // A dialog larger than the screen's free area keeps its layout and scrolls.
  const QSize fitted = FittedSize(this, m_page->size());
  setFixedSize(fitted);
  m_scroll->setGeometry(0, 0, fitted.width(), fitted.height());
}

void TemplateDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_textsToFit) GiveTextsRoom();
  FitToScreen();  // now with the screen the dialog opened on
  MoveOnScreen(this, x(), y());
}

int TemplateDialog::Run() { return exec(); }

void TemplateDialog::CenterOnScreen() { platform::qt::CenterOnScreen(this); }

QWidget* TemplateDialog::Control(int id) const {
  const auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

void TemplateDialog::SetText(int id, const std::string& text) {
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(QString::fromStdString(text));
    return;
  }
  const QString s = GivenText(text);
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(s);
    if (dynamic_cast<OneLineLabel*>(l) != nullptr) l->setToolTip(s);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(s);
  } else {
    return;
  }
  // The new text gets its room as the template's did; a layout that moved for a text
  // before is fitted again, so a shorter text gives the room back.
  if (!m_textsMoved && TextFits(TextNeedOf(w, PlaceOf(w)), PlaceOf(w))) return;
  m_textsToFit = true;
  if (!isVisible()) return;  // the logic sets its texts before the dialog opens: fitted once then
  GiveTextsRoom();
  FitToScreen();
  MoveOnScreen(this, x(), y());
}

std::string TemplateDialog::Text(int id) const {
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  return "";
}

void TemplateDialog::Enable(int id, bool enabled) {
  if (QWidget* w = Control(id)) w->setEnabled(enabled);
}
bool TemplateDialog::IsEnabled(int id) const {
  QWidget* w = Control(id);
  return w != nullptr && w->isEnabled();
}
void TemplateDialog::Show(int id, bool shown) {
  if (QWidget* w = Control(id)) w->setVisible(shown);
}

void TemplateDialog::SetChecked(int id, bool checked) {
  auto* b = qobject_cast<QAbstractButton*>(Control(id));
  if (b == nullptr) return;
  // Clearing a whole radio group needs the group's exclusivity off for a moment.
  QButtonGroup* group = b->group();
  const bool exclusive = group != nullptr && group->exclusive();
  if (!checked && exclusive) group->setExclusive(false);
  b->setChecked(checked);
  if (!checked && exclusive) group->setExclusive(true);
}

bool TemplateDialog::IsChecked(int id) const {
  auto* b = qobject_cast<QAbstractButton*>(Control(id));
  return b != nullptr && b->isChecked();
}

void TemplateDialog::Focus(int id) {
  if (QWidget* w = Control(id)) w->setFocus();
}

void TemplateDialog::SetListItems(int id, const std::vector<std::string>& items) {
  auto* list = qobject_cast<QComboBox*>(Control(id));
  if (list == nullptr) return;
  m_filling = true;
  list->clear();
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  m_filling = false;
}

void TemplateDialog::SetListSelection(int id, int index) {
  auto* list = qobject_cast<QComboBox*>(Control(id));
  if (list == nullptr) return;
  m_filling = true;
  list->setCurrentIndex(index);
  m_filling = false;
}

int TemplateDialog::ListSelection(int id) const {
  auto* list = qobject_cast<QComboBox*>(Control(id));
  return list == nullptr ? -1 : list->currentIndex();
}

void TemplateDialog::SetDrawing(int id, std::function<void(Painter&)> draw) {
  if (auto* canvas = dynamic_cast<Canvas*>(Control(id))) {
    canvas->draw = std::move(draw);
    canvas->update();
  }
}

void TemplateDialog::ShowError(const std::string& text, const std::string& caption) {
  if (beepOnError) QApplication::beep();
  QMessageBox::critical(this, QString::fromStdString(caption), QString::fromStdString(text));
}

void TemplateDialog::End(int result) { done(result); }

void TemplateDialog::reject() {
  if (onControl)
    onControl(2);
  else
    done(2);
}

}  // namespace platform::qt
