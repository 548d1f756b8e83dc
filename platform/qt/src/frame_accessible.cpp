// The main window for screen readers: the frame's accessible interface lists the toolbar
// with its buttons, the bands as labels, the month as a table of day cells and the two
// scroll bars. The parts are virtual (the logic paints them), read from the frame's
// AccessibleWindow, which the logic builds.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QWindow>

#include "platform/qt/frame.h"
#include "resources/translate.h"

namespace platform::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// One painted part: a toolbar button, a band or a day cell, by its place in the reading.
class PartAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleTableCellInterface {
 public:
  enum class Kind { Button, Band, Cell };
  PartAccessible(Frame* frame, Kind kind, int index, QAccessibleInterface* parent)
      : m_frame(frame), m_kind(kind), m_index(index), m_parent(parent) {}

  bool isValid() const override { return m_frame != nullptr && Part() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_frame ? m_frame->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return m_parent; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const AccessiblePart* part = Part();
    if (part == nullptr) return {};
    if (t == QAccessible::Name) return Q(part->name);
    if (t == QAccessible::Description) return Q(part->description);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const AccessiblePart* part = Part();
    if (part == nullptr) return {};
    const Rect r = part->place;
    return QRect(m_frame->mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
  }
  QAccessible::Role role() const override {
    switch (m_kind) {
      case Kind::Button: return QAccessible::Button;
      case Kind::Band: return QAccessible::StaticText;
      case Kind::Cell: return QAccessible::Cell;
    }
    return QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const AccessiblePart* part = Part();
    if (part == nullptr) return s;
    s.disabled = !part->enabled;
    if (m_kind == Kind::Band) s.readOnly = true;
    if (m_kind == Kind::Cell) {
      s.focusable = s.selectable = true;
      const bool current = m_frame->Reading().month.current == m_index;
      s.selected = current;
      s.focused = current && m_frame->hasFocus();
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface && m_kind == Kind::Button) return static_cast<QAccessibleActionInterface*>(this);
    if (t == QAccessible::TableCellInterface && m_kind == Kind::Cell) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // A day cell's row and column in the month table.
  bool isSelected() const override { return m_frame && m_frame->Reading().month.current == m_index; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_index % Columns(); }
  int rowIndex() const override { return m_index / Columns(); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return m_parent; }

  // A button is pressed as a click would press it.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    const AccessiblePart* part = Part();
    if (name == pressAction() && part != nullptr && part->enabled && m_frame->onCommand) {
      const int command = part->command;
      m_frame->Post([frame = m_frame, command] {
        if (frame && frame->onCommand) frame->onCommand(command);
      });
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  int Columns() const { return m_frame && m_frame->Reading().month.columns > 0 ? m_frame->Reading().month.columns : 7; }
  const AccessiblePart* Part() const {
    if (m_frame == nullptr) return nullptr;
    const AccessibleWindow& r = m_frame->Reading();
    const std::vector<AccessiblePart>& parts = m_kind == Kind::Button ? r.toolbar
                                               : m_kind == Kind::Band ? r.bands
                                                                      : r.month.cells;
    return m_index >= 0 && m_index < static_cast<int>(parts.size()) ? &parts[m_index] : nullptr;
  }
  QPointer<Frame> m_frame;
  Kind m_kind;
  int m_index;
  QAccessibleInterface* m_parent;
};

// A container of parts: the toolbar, or the month table with its cells.
class GroupAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  enum class Kind { Toolbar, Table };
  GroupAccessible(Frame* frame, Kind kind, QAccessibleInterface* parent)
      : m_frame(frame), m_kind(kind), m_parent(parent) {}
  ~GroupAccessible() override {
    for (const QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
  }

  bool isValid() const override { return m_frame != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_frame ? m_frame->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return m_parent; }
  int childCount() const override { return m_frame ? static_cast<int>(Parts().size()) : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto* self = const_cast<GroupAccessible*>(this);
    while (static_cast<int>(self->m_children.size()) <= index) {
      const int i = static_cast<int>(self->m_children.size());
      auto* part = new PartAccessible(m_frame, m_kind == Kind::Toolbar ? PartAccessible::Kind::Button
                                                                       : PartAccessible::Kind::Cell,
                                      i, self);
      self->m_ids.push_back(QAccessible::registerAccessibleInterface(part));
      self->m_children.push_back(part);
    }
    return m_children[index];
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (size_t i = 0; i < m_children.size(); ++i)
      if (m_children[i] == c) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || m_frame == nullptr) return {};
    return m_kind == Kind::Toolbar ? Q(resources::Tr("Toolbar")) : Q(m_frame->Reading().month.name);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (m_frame == nullptr) return {};
    if (m_kind == Kind::Toolbar) {
      QRect all;
      for (int i = 0; i < childCount(); ++i) all = all.united(child(i)->rect());
      return all;
    }
    const Rect r = m_frame->Reading().month.place;
    return QRect(m_frame->mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
  }
  QAccessible::Role role() const override { return m_kind == Kind::Toolbar ? QAccessible::ToolBar : QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (m_kind == Kind::Table) s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface && m_kind == Kind::Table) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }

  // The table: rows of seven days, the current day its one selected cell.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const AccessibleTable& t = m_frame->Reading().month;
    if (row < 0 || row >= t.rows || column < 0 || column >= t.columns) return nullptr;
    return child(row * t.columns + column);
  }
  int selectedCellCount() const override { return m_frame->Reading().month.current >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    const int current = m_frame->Reading().month.current;
    return current >= 0 ? QList<QAccessibleInterface*>{child(current)} : QList<QAccessibleInterface*>{};
  }
  QString columnDescription(int column) const override {
    const auto& headers = m_frame->Reading().month.columnHeaders;
    return column >= 0 && column < static_cast<int>(headers.size()) ? Q(headers[column]) : QString();
  }
  int columnCount() const override { return m_frame->Reading().month.columns; }
  int rowCount() const override { return m_frame->Reading().month.rows; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QString rowDescription(int) const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const std::vector<AccessiblePart>& Parts() const {
    const AccessibleWindow& r = m_frame->Reading();
    return m_kind == Kind::Toolbar ? r.toolbar : r.month.cells;
  }
  QPointer<Frame> m_frame;
  Kind m_kind;
  QAccessibleInterface* m_parent;
  std::vector<QAccessibleInterface*> m_children;
  std::vector<QAccessible::Id> m_ids;
};

}  // namespace

// The frame: toolbar, three bands, the month table, the year and month scroll bars.
class FrameAccessible final : public QAccessibleWidget {
 public:
  explicit FrameAccessible(Frame* frame) : QAccessibleWidget(frame, QAccessible::Window), m_frame(frame) {}
  ~FrameAccessible() override {
    for (const QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto children = Children();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    const auto children = Children();
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i] == c) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* c : Children())
      if (c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int current = m_frame->Reading().month.current;
    if (!m_frame->hasFocus() || current < 0) return nullptr;
    return Table()->child(current);
  }
  // The day cell the keyboard is on, or nothing.
  QAccessibleInterface* CurrentCell() const {
    const int current = m_frame->Reading().month.current;
    return current >= 0 ? Table()->child(current) : nullptr;
  }
  QAccessibleInterface* Band(int i) const { return Children()[1 + i]; }

 private:
  GroupAccessible* Table() const {
    Children();
    return m_table;
  }
  std::vector<QAccessibleInterface*> Children() const {
    auto* self = const_cast<FrameAccessible*>(this);
    if (m_toolbar == nullptr) {
      self->m_toolbar = new GroupAccessible(m_frame, GroupAccessible::Kind::Toolbar, self);
      self->m_ids.push_back(QAccessible::registerAccessibleInterface(m_toolbar));
      for (int i = 0; i < 3; ++i) {
        auto* band = new PartAccessible(m_frame, PartAccessible::Kind::Band, i, self);
        self->m_ids.push_back(QAccessible::registerAccessibleInterface(band));
        self->m_bands.push_back(band);
      }
      self->m_table = new GroupAccessible(m_frame, GroupAccessible::Kind::Table, self);
      self->m_ids.push_back(QAccessible::registerAccessibleInterface(m_table));
    }
    std::vector<QAccessibleInterface*> children{m_toolbar};
    children.insert(children.end(), m_bands.begin(), m_bands.end());
    children.push_back(m_table);
    for (QScrollBar* bar : m_frame->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
      if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(bar)) children.push_back(i);
    return children;
  }
  Frame* m_frame;
  GroupAccessible* m_toolbar = nullptr;
  GroupAccessible* m_table = nullptr;
  std::vector<QAccessibleInterface*> m_bands;
  std::vector<QAccessible::Id> m_ids;
};

namespace {

QAccessibleInterface* FrameFactory(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<Frame*>(object)) return new FrameAccessible(frame);
  return nullptr;
}

}  // namespace

void InstallFrameAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(FrameFactory);
    return true;
  }();
  (void)installed;
}

const AccessibleWindow& Frame::Reading() {
  if (m_readingDirty && accessibleView) {
    m_reading = accessibleView();
    m_readingDirty = false;
  }
  return m_reading;
}

void Frame::FocusMoved() {
  m_readingDirty = true;
  if (!QAccessible::isActive()) return;  // no reader listens: no interfaces are made for it
  auto* self = dynamic_cast<FrameAccessible*>(QAccessible::queryAccessibleInterface(this));
  if (self == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    QAccessibleEvent changed(self->Band(i), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  if (QAccessibleInterface* cell = self->CurrentCell(); cell != nullptr && hasFocus()) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
  }
}

}  // namespace platform::qt
