#include "platform/qt/frame.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QStandardPaths>
#include <QSysInfo>
#include <QSignalBlocker>
#include <QLabel>
#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/contrast.h"
#include "platform/popup_window.h"
#include "platform/printing.h"
#include "platform/qt/help_window.h"
#include "platform/qt/screen_place.h"
#include "platform/qt/system_info_source.h"
#include "platform/qt/template_dialog.h"
#include "resources/translate.h"

#include <dlfcn.h>

#include <fstream>
#include <map>

#include "chime_module.h"
#include "own_module.h"
#include "platform/qt/print_module.h"

namespace platform::qt {

std::string DataDirectory() {
  // Built from the executable's folder, not the working directory: a program in /usr/bin gives
  // /usr/share/sorvanta. The QCoreApplication must exist before the first call, and the folder is
  // not checked for existence.
  const QString dir = QCoreApplication::applicationDirPath() + "/../share/sorvanta";
  return QDir(dir).absolutePath().toStdString();
}

namespace {

// The position is in the widget's logical pixels, rounded to the nearest whole one. The kind comes
// from the caller because each handler maps buttons in its own way.
MouseEvent MakeMouse(MouseKind kind, QMouseEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  return {kind, e->position().toPoint().x(), e->position().toPoint().y(), (m & Qt::ShiftModifier) != 0,
          (m & Qt::ControlModifier) != 0, (m & Qt::AltModifier) != 0};
}

// A text of ours as the user reads it: in the current language where the catalogue has it.
QString Tr(std::string_view source) { return QString::fromStdString(resources::Tr(source)); }

// The menu's items in the user's language; the logic hears only their ids.
void AddItems(QMenu* menu, std::vector<MenuItem>& items, const std::function<void(int)>& chosen) {
  for (MenuItem& item : items) {
    if (item.separator) {
      menu->addSeparator();
    } else if (!item.popup.empty()) {
      QMenu* sub = menu->addMenu(Tr(item.text));
      AddItems(sub, item.popup, chosen);
    } else {
      QAction* action = menu->addAction(Tr(item.text));
      action->setEnabled(!item.greyed);
      action->setCheckable(item.checked);
      action->setChecked(item.checked);
      const int id = item.id;
      QObject::connect(action, &QAction::triggered, [chosen, id] { chosen(id); });
    }
  }
}

}  // namespace

ChildWindow::ChildWindow(QWidget* parent, Rect g) : QWidget(parent) {
  // A Rect's right and bottom lie just outside it: left 10 and right 110 make a width of 100.
  setGeometry(g.left, g.top, g.right - g.left, g.bottom - g.top);
  // Moves are reported only while a button is held, unlike in the frame.
  setMouseTracking(false);
}

bool ChildWindow::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip && toolTipAt) {
    auto* help = static_cast<QHelpEvent*>(e);
    const std::string tip = toolTipAt(help->pos().x(), help->pos().y());
    if (tip.empty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
    return true;
  }
  return QWidget::event(e);
}

void ChildWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The temporary Painter lives until onPaint returns, and so ends before the QPainter it draws
  // with.
  if (onPaint) onPaint(*MakePainter(p));
}
void ChildWindow::mousePressEvent(QMouseEvent* e) {
  if (onMouse) onMouse(MakeMouse(e->button() == Qt::RightButton ? MouseKind::RightDown : MouseKind::Down, e));
}
void ChildWindow::mouseMoveEvent(QMouseEvent* e) {
  if (onMouse) onMouse(MakeMouse(MouseKind::Move, e));
}
void ChildWindow::mouseReleaseEvent(QMouseEvent* e) {
  // Up is reported for the left button alone; a right click is complete with RightDown.
  if (onMouse && e->button() == Qt::LeftButton) onMouse(MakeMouse(MouseKind::Up, e));
}
// Qt sends a press and a release before the double click, so the logic has already heard Down and
// Up for the first click.
void ChildWindow::mouseDoubleClickEvent(QMouseEvent* e) {
  if (onMouse) onMouse(MakeMouse(MouseKind::DoubleClick, e));
}

// The chime of the module; the module stays loaded to the end, as its Qt objects may.
struct Frame::Sound {
  void* chime = nullptr;
  SorvantaChimePlay play = nullptr;
  SorvantaChimeClose close = nullptr;
  ~Sound() {
    if (chime != nullptr) close(chime);
  }
};

namespace {

// The chime module from the program's own library folder; null when it is missing or
// cannot be loaded (the chime is then silent).
std::unique_ptr<Frame::Sound> LoadChime(const std::string& wavPath) {
  void* module = OpenOwnModule(kChimeModuleFile);
  if (module == nullptr) return nullptr;
  const auto open = reinterpret_cast<SorvantaChimeOpen>(dlsym(module, "sorvanta_chime_open"));
  auto sound = std::make_unique<Frame::Sound>();
  sound->play = reinterpret_cast<SorvantaChimePlay>(dlsym(module, "sorvanta_chime_play"));
  sound->close = reinterpret_cast<SorvantaChimeClose>(dlsym(module, "sorvanta_chime_close"));
  if (open == nullptr || sound->play == nullptr || sound->close == nullptr) return nullptr;
  sound->chime = open(wavPath.c_str());
  return sound;
}

// What the printouts do when the print module could not be loaded: say so, print nothing.
class NoPrinter final : public Printer {
 public:
  explicit NoPrinter(QWidget* parent) : m_parent(parent) {}
  PrintResult Print(const PrintRequest&) override { return {PrintOutcome::Failed, Reason()}; }
  void Setup() override { QMessageBox::warning(m_parent, Tr("Printer Setup"), QString::fromStdString(Reason())); }

 private:
  static std::string Reason() {
    return resources::Fill(resources::Tr("Printing is not available: %1 could not be loaded."), {kPrintModuleFile});
  }
  QWidget* m_parent;
};

}  // namespace

Frame::Frame(const std::string& title, int clientWidth, int clientHeight) {
  setWindowTitle(QString::fromStdString(title));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(clientWidth, clientHeight);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  InstallFrameAccessibility();
  setMouseTracking(true);  // the pointer's shape follows the zones without a button held
  if (const QImage icon = ReadPng(QString::fromStdString(DataDirectory() + "/icons/sorvanta-64.png")); !icon.isNull())
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

Frame::~Frame() { delete m_help; }

void Frame::CreateScrollBars(Rect yearBar, Rect monthBar) {
  m_years = new QScrollBar(Qt::Horizontal, this);
  m_years->setGeometry(yearBar.left, yearBar.top, yearBar.right - yearBar.left, yearBar.bottom - yearBar.top);
  m_months = new QScrollBar(Qt::Vertical, this);
  m_months->setGeometry(monthBar.left, monthBar.top, monthBar.right - monthBar.left, monthBar.bottom - monthBar.top);
  m_years->setAccessibleName(Tr("Year"));
  m_months->setAccessibleName(Tr("Month"));
  m_months->setRange(1, 12);
  m_months->setPageStep(1);
  // Stepping past December or before January moves into the next or previous year.
  connect(m_months, &QScrollBar::actionTriggered, this, [this](int action) {
    if (!onMonthWrap) return;
    if (action == QAbstractSlider::SliderSingleStepAdd && m_months->value() == 12) onMonthWrap(+1);
    if (action == QAbstractSlider::SliderSingleStepSub && m_months->value() == 1) onMonthWrap(-1);
  });
  for (QScrollBar* bar : {m_years, m_months}) {
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (onScroll) onScroll(Year(), Month());
    });
  }
}

// Blocks until the menu closes; x and y are client coordinates. Returns nothing when the menu is
// dismissed without a choice. Capturing the local by reference works because the choice arrives
// before exec() returns.
std::optional<int> Frame::ShowPopupMenu(std::vector<MenuItem>& items, int x, int y) {
  QMenu menu(this);
  std::optional<int> chosen;
  AddItems(&menu, items, [&chosen](int id) { chosen = id; });
  menu.exec(mapToGlobal(QPoint(x, y)));
  return chosen;
}

std::optional<QCursor> LoadPointer(const std::string& name, qreal ratio) {
  // hotspots.txt: "<image name> <x> <y>" a line, in the image's own pixels.
  static const std::map<std::string, QPoint> spots = [] {
    std::map<std::string, QPoint> read;
    std::ifstream in(DataDirectory() + "/cursors/hotspots.txt");
    std::string image;
    int x = 0, y = 0;
    while (in >> image >> x >> y) read[image] = {x, y};
    return read;
  }();
  const std::string dir = DataDirectory() + "/cursors/";
  for (const int scale : {2, 1}) {
    if (scale == 2 && ratio <= 1.25) continue;
    const std::string image = scale == 2 ? name + "@2x" : name;
    const auto spot = spots.find(image);
    if (spot == spots.end()) continue;
    QPixmap pixmap = QPixmap::fromImage(ReadPng(QString::fromStdString(dir + image + ".png")));
    if (pixmap.isNull()) continue;
    pixmap.setDevicePixelRatio(scale);
    // QCursor takes the hot spot in logical pixels, as it takes the pixmap's size.
    return QCursor(pixmap, spot->second.x() / scale, spot->second.y() / scale);
  }
  return std::nullopt;
}

void Frame::SetPointer(const std::string& name) {
  // The arrow is the absence of a cursor of our own. A name that cannot be loaded ends up the same
  // way.
  if (name == "arrow") {
    unsetCursor();
    return;
  }
  if (const std::optional<QCursor> pointer = LoadPointer(name, devicePixelRatioF()))
    setCursor(*pointer);
  else
    unsetCursor();
}

void Frame::SetDrawnIcon(int size, const std::function<void(Painter&)>& draw) {
  if (!draw) {
    const QImage icon = ReadPng(QString::fromStdString(DataDirectory() + "/icons/sorvanta-64.png"));
    setWindowIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon)));
    return;
  }
  // Drawn at device pixels, so that the Moon's curves are not doubled on a dense screen.
  const qreal ratio = devicePixelRatioF();
  QImage image(QSize(size, size) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    draw(*MakePainter(p));
  }
  setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void Frame::SetYear(int year) {
  // The bar clamps the year to its range, and onScroll fires if the value changes. Setting the
  // year already shown reports nothing.
  if (m_years) m_years->setValue(year);
}

void Frame::RestoreMonth(int month) {
  if (!m_months) return;
  // The bar moves as in SetMonth, but without valueChanged, so onScroll is not called.
  const QSignalBlocker quiet(m_months);
  m_months->setValue(month);
}

void Frame::SetYearRange(int first, int last, int pageSize, int value) {
  if (!m_years) return;
  // The range must come first because setValue clamps to it. This can report twice: a bar at 0
  // given the range 1900 to 2100 and the value 2000 reports 1900, then 2000.
  m_years->setRange(first, last);
  m_years->setPageStep(pageSize);
  m_years->setValue(value);
}
void Frame::SetMonth(int month) {
  if (m_months) m_months->setValue(month);
}
int Frame::Year() const { return m_years ? m_years->value() : 0; }
int Frame::Month() const { return m_months ? m_months->value() : 1; }

void Frame::StartTimer(int milliseconds) {
  m_timer = new QTimer(this);
  connect(m_timer, &QTimer::timeout, this, [this] {
    if (onTimer) onTimer();
  });
  m_timer->start(milliseconds);
}

void Frame::ShowSystemMenu() {
  QMenu menu(this);
  QAction* minimize = menu.addAction(Tr("Mi&nimize"));
  connect(minimize, &QAction::triggered, this, [this] { Minimize(); });
  QAction* close = menu.addAction(Tr("&Close\tAlt+F4"));
  connect(close, &QAction::triggered, this, [this] { this->close(); });
  if (systemMenu) {
    AddItems(&menu, systemMenu(), [this](int id) {
      // Run after the pop-up has closed, as a posted system command would.
      QTimer::singleShot(0, this, [this, id] {
        if (onSystemCommand) onSystemCommand(id);
      });
    });
  }
  menu.exec(mapToGlobal(QPoint(0, 0)));
}

void Frame::paintEvent(QPaintEvent*) {
  // Drawn into an image first, so that flood fills can read what is already there; at
  // the screen's device pixels, so that lines and pictures are not doubled.
  QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatioF());
  // The few pixels the month view leaves alone take the palette's ground when it is dark.
  image.fill(DarkPalette() ? palette().color(QPalette::Window) : QColor(Qt::white));
  {
    QPainter p(&image);
    if (onPaint) onPaint(*MakePainter(p));
  }
  QPainter(this).drawImage(0, 0, image);
  if (!m_modulesAsked) {
    // After the first paint has reached the screen, never before it.
    m_modulesAsked = true;
    QTimer::singleShot(0, this, [this] {
      m_sound = LoadChime(DataDirectory() + "/sounds/chime.wav");
      // Now rather than at the first printout, so that its dialog does not wait for it.
      LoadPrintModule();
    });
  }
}

namespace {

// The month view's keys; nothing for the others.
std::optional<KeyEvent> MonthKey(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  KeyEvent k{KeyName::Letter, 0, (m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0,
             (m & Qt::AltModifier) != 0};
  switch (e->key()) {
    case Qt::Key_Left: k.key = KeyName::Left; break;
    case Qt::Key_Right: k.key = KeyName::Right; break;
    case Qt::Key_Up: k.key = KeyName::Up; break;
    case Qt::Key_Down: k.key = KeyName::Down; break;
    case Qt::Key_PageUp: k.key = KeyName::PageUp; break;
    case Qt::Key_PageDown: k.key = KeyName::PageDown; break;
    case Qt::Key_Home: k.key = KeyName::Home; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: k.key = KeyName::Return; break;
    case Qt::Key_Space: k.key = KeyName::Space; break;
    case Qt::Key_Menu: k.key = KeyName::Menu; break;
    default:
      if (e->key() < Qt::Key_A || e->key() > Qt::Key_Z) return std::nullopt;
      k.letter = static_cast<char>('A' + (e->key() - Qt::Key_A));
  }
  return k;
}

}  // namespace

void Frame::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  const int key = e->key();
  if ((key == Qt::Key_Space && (e->modifiers() & Qt::AltModifier)) || (key == Qt::Key_F10 && shift) ||
      (key == Qt::Key_Menu && !onKey)) {
    ShowSystemMenu();
    return;
  }
  if (const std::optional<KeyEvent> k = MonthKey(e); k && onKey) {
    onKey(*k);
    return;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    if (onFunctionKey) onFunctionKey(key - Qt::Key_F1 + 1, shift);
    return;
  }
  if (key == Qt::Key_Escape) {
    if (onEscape) onEscape();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool Frame::event(QEvent* e) {
  m_readingDirty = true;  // whatever happened may change what the window reads
  // Shift+Tab and friends are ours too; F-keys must not be eaten by focus handling.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) {
      e->accept();
      return true;
    }
  }
  return QWidget::event(e);
}

void Frame::mousePressEvent(QMouseEvent* e) {
  if (onMouse) onMouse(MakeMouse(e->button() == Qt::RightButton ? MouseKind::RightDown : MouseKind::Down, e));
}
void Frame::mouseMoveEvent(QMouseEvent* e) {
  if (onMouse) onMouse(MakeMouse(MouseKind::Move, e));
}
void Frame::mouseReleaseEvent(QMouseEvent* e) {
  if (onMouse && e->button() == Qt::LeftButton) onMouse(MakeMouse(MouseKind::Up, e));
}
void Frame::mouseDoubleClickEvent(QMouseEvent* e) {
  if (onMouse)
    onMouse(MakeMouse(e->button() == Qt::RightButton ? MouseKind::RightDoubleClick : MouseKind::DoubleClick, e));
}
void Frame::contextMenuEvent(QContextMenuEvent* e) {
  // A keyboard context-menu request (the Menu key) opens the day's menu, or the system
  // menu when the logic has no keys of its own.
  if (e->reason() != QContextMenuEvent::Keyboard) return;
  if (onKey) onKey({KeyName::Menu});
  else ShowSystemMenu();
}

void Frame::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }
void Frame::Invalidate() {
  m_readingDirty = true;
  update();
}
void Frame::InvalidateRect(const Rect& r) {
  m_readingDirty = true;
  update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}
bool Frame::IsMinimized() const { return isMinimized(); }
void Frame::Minimize() { showMinimized(); }

void Frame::SetTopmost(bool topmost) {
  m_topmost = topmost;
  // Changing a window flag hides the window in Qt. Its visibility is therefore noted first, and a
  // window that was hidden stays hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (visible) show();
}

void Frame::MoveTo(int x, int y, int, int) { MoveOnScreen(this, x, y); }

void Frame::ScreenSize(int* width, int* height) const {
  // The free area: windows arranged by it stay clear of the desktop's panels.
  const QRect g = AvailableArea(this);
  *width = g.width();
  *height = g.height();
}

// Shares the one cursor with SetPointer, so switching help off also drops a pointer set there.
// Without the picture Qt's own help cursor is used.
void Frame::SetHelpCursor(bool on) {
  if (!on) {
    unsetCursor();
    return;
  }
  if (const std::optional<QCursor> pointer = LoadPointer("help", devicePixelRatioF()))
    setCursor(*pointer);
  else
    setCursor(Qt::WhatsThisCursor);
}

// Asks for the keyboard's state at this moment, not the state at the last event handled.
bool Frame::ShiftHeld() const { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }
bool Frame::ControlHeld() const { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }

bool Frame::DarkPalette() const {
  const auto colour = [](const QColor& c) {
    return Color{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
  };
  const QPalette& p = palette();
  return IsDarkPalette(colour(p.color(QPalette::Window)), colour(p.color(QPalette::WindowText)));
}

MessageResult Frame::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                 MessageButtons buttons) {
  QMessageBox box(this);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  switch (icon) {
    case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  if (buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Closing the box without an answer counts as No.
    return box.exec() == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return MessageResult::Ok;
}

void Frame::Beep() { QApplication::beep(); }

bool Frame::CopyTextToClipboard(const std::string& text) {
  // Empty text is refused and leaves the clipboard as it was.
  if (text.empty() || QGuiApplication::clipboard() == nullptr) return false;
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  return true;
}

void CenterOnScreen(QWidget* window) {
  const QRect g = AvailableArea(window);
  MoveOnScreen(window, g.x() + g.width() / 2 - window->width() / 2, g.y() + g.height() / 2 - window->height() / 2);
}

namespace {

// Cancelling is cooperative: a click only clears m_running, and the long run must poll
// IsRunning(). Events are handled inside SetLine2 and SetLine3, so a run that calls neither will
// not notice the click.
class ProgressWindow final : public Progress {
 public:
  explicit ProgressWindow(QWidget* parent) : m_dialog(parent, StatusTemplate()) {
    m_dialog.setModal(false);
    m_dialog.onControl = [this](int id) {
      if (id == 2) m_running = false;  // the window stays; the run stops at its next check
    };
  }
  void Start(const std::string& first) override {
    m_dialog.SetText(101, first);
    m_dialog.SetText(102, "");
    m_dialog.SetText(103, "");
    // Set anew for each run, because the window is reused and an earlier Cancel leaves the flag
    // false.
    m_running = true;
    m_dialog.show();
    m_dialog.raise();
    m_dialog.activateWindow();
  }
  void SetLine2(const std::string& text) override { Set(102, text); }
  void SetLine3(const std::string& text) override { Set(103, text); }
  bool IsRunning() const override { return m_running; }
  void Hide() override { m_dialog.hide(); }

 private:
  void Set(int id, const std::string& text) {
    // Other handlers, such as the frame's timer, can run inside this call, so a caller must keep
    // its state consistent before setting a line. The text set afterwards is painted when events
    // are next processed.
    QCoreApplication::processEvents();  // a repaint, or a click on Cancel
    m_dialog.SetText(id, text);
  }
  TemplateDialog m_dialog;
  bool m_running = true;
};

// A pop-up's drawing, painted through an image so flood fills can read it.
class PopupPage final : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(Painter&)>* draw = nullptr;
  std::function<void(int, int)>* click = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && click != nullptr && *click)
      (*click)(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    else
      QWidget::mousePressEvent(e);
  }
  void paintEvent(QPaintEvent*) override {
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::white);
    if (draw != nullptr && *draw) {
      QPainter p(&image);
      (*draw)(*MakePainter(p));
    }
    QPainter(this).drawImage(0, 0, image);
  }
};

// A pop-up beside the main window. A drawing taller or wider than the screen scrolls.
class Popup final : public QWidget, public PopupWindow {
 public:
  Popup(QWidget* owner, const std::string& caption, const Rect& place) : QWidget(owner, Qt::Window | Qt::Tool) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString::fromStdString(caption));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_page = new PopupPage;
    m_page->draw = &onPaint;
    m_page->click = &onClick;
    m_scroll->setWidget(m_page);
    Popup::MoveTo(place.left, place.top, place.right - place.left, place.bottom - place.top);
    show();
  }
  void SetCaption(const std::string& text) override { setWindowTitle(QString::fromStdString(text)); }
  void Repaint() override { m_page->repaint(); }
  void MoveTo(int x, int y, int width, int height) override {
    m_page->setFixedSize(width, height);
    const QSize fitted = FittedSize(this, {width, height});
    setFixedSize(fitted);
    m_scroll->setGeometry(0, 0, fitted.width(), fitted.height());
    MoveOnScreen(this, x, y);
  }
  void Raise() override {
    raise();
    activateWindow();
  }
  void SetReading(const std::vector<std::string>& lines) override {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    setAccessibleDescription(text.join('\n'));
  }

 protected:
  // Escape closes the window, as it closes every dialog.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) close();
    else QWidget::keyPressEvent(e);
  }
  // Tab would move the focus out of a window without controls; with pages it turns them.
  bool focusNextPrevChild(bool next) override {
    if (!onNextPage) return QWidget::focusNextPrevChild(next);
    onNextPage();
    return true;
  }
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    // The owner drops the window after the close has been handled.
    if (onClosed) QTimer::singleShot(0, this, [this] { onClosed(); });
  }

 private:
  QScrollArea* m_scroll;
  PopupPage* m_page;
};

}  // namespace

std::unique_ptr<Dialog> Frame::CreateDialog(const DialogTemplate& dialogTemplate) {
  // The caller owns the dialog, but the frame is its Qt parent and deletes its children, so the
  // dialog must be released before the frame goes.
  return std::make_unique<TemplateDialog>(this, dialogTemplate);
}

std::unique_ptr<PopupWindow> Frame::CreatePopup(const std::string& caption, const Rect& screenPlace) {
  return std::make_unique<Popup>(this, caption, screenPlace);
}

// The work runs on a later turn of the event loop, never inside this call, and is dropped if the
// frame is destroyed first.
void Frame::Post(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }

// Only asks the event loop to end; control returns to the caller, whose remaining code still runs.
void Frame::Quit(int status) { QApplication::exit(status); }

std::string Frame::SystemName() const { return QSysInfo::prettyProductName().toStdString(); }

std::string Frame::DocumentsFolder() const {
  // Only the path is formed; the folder is not created here.
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString() + "/Sorvanta";
}

MachineFacts Frame::CollectMachineFacts() const { return SystemInfoSource().Collect(); }

Progress& Frame::ProgressWindow() {
  // The dialog inside is a plain member with the frame as Qt parent. It is destroyed with the
  // frame's own members, before QWidget would delete its children.
  if (!m_progress) m_progress = MakeProgressWindow(this);
  return *m_progress;
}

std::unique_ptr<Progress> MakeProgressWindow(QWidget* parent) { return std::make_unique<ProgressWindow>(parent); }

bool Frame::PlayChime() { return m_sound != nullptr && m_sound->play(m_sound->chime); }

void Frame::ShowHelpTopic(int topic) {
  // A window of its own, outside the main window's family: a dialog is modal to the main
  // window only, so the help it opens takes input while the dialog stays open.
  if (!m_help) {
    m_help = new HelpWindow(QString::fromStdString(DataDirectory() + "/help"), nullptr);
    m_help->setAttribute(Qt::WA_QuitOnClose, false);  // the program still ends with its main window
    // Sized and placed on the main window's screen, with the main window's decorations.
    m_help->resize(FittedSize(this, m_help->size(), this));
    const QRect area = AvailableArea(this);
    MoveOnScreen(m_help, area.x() + (area.width() - m_help->width()) / 2,
                 area.y() + (area.height() - m_help->height()) / 2, this);
  }
  m_help->ShowTopic(topic);
  if (m_help->isMinimized()) m_help->showNormal();
  m_help->show();
  m_help->raise();
  m_help->activateWindow();
}

// The show state is not used. The program runs detached and outlives this one; the result tells
// only whether it started.
bool Frame::StartProgram(const std::string& program, const std::vector<std::string>& arguments, ShowState) {
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  // Started directly with its argument list: no shell ever interprets the name.
  return QProcess::startDetached(QString::fromStdString(program), args);
}

std::optional<std::string> Frame::ChooseFileToSave(const std::string& caption, const std::string& suggestedPath,
                                                   const std::string& filter) {
  const QString file = QFileDialog::getSaveFileName(this, QString::fromStdString(caption),
                                                    QString::fromStdString(suggestedPath),
                                                    QString::fromStdString(filter));
  // An empty name means that the dialog was cancelled.
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

std::optional<std::string> Frame::ChooseProgramToRun(const std::string& initialPath, int* filterIndex) {
  // The filters are found again by their place in the list, whatever the language.
  const QStringList filters = {Tr("Programs (*)"), Tr("All Files (*)"), Tr("Text Files (*.txt *.TXT)")};
  QFileDialog dialog(this, Tr("Run"), QString::fromStdString(initialPath));
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(std::max(0, *filterIndex - 1)));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  *filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return dialog.selectedFiles().front().toStdString();
}

// Uses the same printer object as the printouts, so choices made here carry over to them.
void Frame::ShowPrinterSetup() { PrintService().Setup(); }

Printer& Frame::PrintService() {
  if (!m_printer) {
    const PrintModule* module = LoadPrintModule();
    if (module != nullptr) m_printer.reset(module->newPrinter(this, std::string(resources::CurrentLanguage()).c_str()));
    else m_printer = std::make_unique<NoPrinter>(this);
  }
  return *m_printer;
}

namespace {

// Asks the desktop session to restart or shut down. Its own interface shows its own
// question; the program never ends the session itself.
bool AskSession(bool restart) {
  struct Call {
    const char* service;
    const char* path;
    const char* interface;
    const char* restartMethod;
    const char* shutdownMethod;
  };
  const Call calls[] = {
      {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Reboot", "Shutdown"},
      {"org.kde.LogoutPrompt", "/LogoutPrompt", "org.kde.LogoutPrompt", "promptReboot", "promptShutDown"},
      {"org.xfce.SessionManager", "/org/xfce/SessionManager", "org.xfce.Session.Manager", "Restart", "Shutdown"},
  };
  for (const Call& c : calls) {
    QDBusInterface session(c.service, c.path, c.interface, QDBusConnection::sessionBus());
    // A desktop whose service is not on the session bus is passed over.
    if (!session.isValid()) continue;
    const QString method = restart ? c.restartMethod : c.shutdownMethod;
    // The Xfce method is called with one boolean argument and the others with none; D-Bus matches
    // calls by signature.
    const QDBusMessage reply = std::string(c.service) == "org.xfce.SessionManager" ? session.call(method, true)
                                                                                     : session.call(method);
    // True means that the desktop accepted the call, not that the session will end, as the user
    // may still decline. An error reply moves on to the next desktop, and false means that none
    // accepted.
    if (reply.type() != QDBusMessage::ErrorMessage) return true;
  }
  return false;
}

}  // namespace

bool Frame::RequestRestart() { return AskSession(true); }
bool Frame::RequestShutdown() { return AskSession(false); }

}  // namespace platform::qt
