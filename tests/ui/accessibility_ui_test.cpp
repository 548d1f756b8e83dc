// What a screen reader finds, read through QAccessible: the main window's toolbar, bands,
// month table and scroll bars, the focus moving with the keyboard's day, and Position on
// Earth's named fields and keyboard order.

#include "main_window_fixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolTip>
#include <QHelpEvent>

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

std::vector<QAccessibleInterface*> ChildrenOf(QAccessibleInterface* parent, QAccessible::Role role) {
  std::vector<QAccessibleInterface*> found;
  for (int i = 0; i < parent->childCount(); ++i)
    if (QAccessibleInterface* c = parent->child(i); c != nullptr && c->role() == role) found.push_back(c);
  return found;
}

// Every interface under one, depth first.
void Walk(QAccessibleInterface* i, std::vector<QAccessibleInterface*>& out) {
  for (int c = 0; c < i->childCount(); ++c) {
    if (QAccessibleInterface* child = i->child(c)) {
      out.push_back(child);
      Walk(child, out);
    }
  }
}

std::string Name(QAccessibleInterface* i) { return i->text(QAccessible::Name).toStdString(); }

TEST_F(MainWindowUi, TheMainWindowReadsAsToolbarBandsAndADayTable) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_program->Frame());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);

  const auto toolbars = ChildrenOf(window, QAccessible::ToolBar);
  ASSERT_EQ(toolbars.size(), 1u);
  ASSERT_EQ(toolbars[0]->childCount(), 11);
  QAccessibleInterface* phases = toolbars[0]->child(1);
  EXPECT_EQ(phases->role(), QAccessible::Button);
  EXPECT_EQ(Name(phases), "Moon phases");
  EXPECT_EQ(phases->text(QAccessible::Description).toStdString(), "Moon phases (F2)");
  EXPECT_TRUE(phases->rect().intersects(QRect(m_program->Frame().mapToGlobal(QPoint(0, 0)), QSize(286, 30))));
  // The same text as the pointer's tooltip over the button.
  QWidget& toolbar = m_program->ToolbarWindow();
  const QPoint over = toolbar.mapFromGlobal(phases->rect().center());
  QHelpEvent tip(QEvent::ToolTip, over, toolbar.mapToGlobal(over));
  QApplication::sendEvent(&toolbar, &tip);
  EXPECT_EQ(QToolTip::text().toStdString(), "Moon phases (F2)");
  ASSERT_NE(phases->actionInterface(), nullptr);
  phases->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  for (int i = 0; i < 20 && !m_program->Window().WindowOpen(202); ++i) QTest::qWait(10);
  EXPECT_TRUE(m_program->Window().WindowOpen(202)) << "pressed by the reader, the button opens its window";
  EXPECT_TRUE(phases->state().disabled) << "and is grey while it is open";

  const auto bands = ChildrenOf(window, QAccessible::StaticText);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(Name(bands[0]).rfind("Tue, 17 Nov, 2009", 0), 0u) << Name(bands[0]);
  EXPECT_EQ(Name(bands[1]).rfind("[51", 0), 0u) << Name(bands[1]);
  EXPECT_EQ(bands[2]->rect().top(), m_program->Frame().mapToGlobal(QPoint(0, shell::kEventBand.top)).y());

  const auto tables = ChildrenOf(window, QAccessible::Table);
  ASSERT_EQ(tables.size(), 1u);
  QAccessibleTableInterface* table = tables[0]->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Name(tables[0]), "November 2009");
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnCount(), 7);
  EXPECT_EQ(table->columnDescription(0).toStdString(), "Monday");
  const int todayRow = (kNow.day + FirstWeekdayOfMonth() - 1) / 7;
  QAccessibleInterface* today = table->cellAt(todayRow, kNow.weekday);
  ASSERT_NE(today, nullptr);
  EXPECT_EQ(today->role(), QAccessible::Cell);
  EXPECT_EQ(Name(today).rfind("Tuesday 17 November 2009", 0), 0u) << Name(today);
  EXPECT_TRUE(Name(today).ends_with(", today")) << Name(today);
  EXPECT_TRUE(today->state().selected) << "the keyboard's day";
  ASSERT_NE(today->tableCellInterface(), nullptr);
  EXPECT_EQ(today->tableCellInterface()->rowIndex(), todayRow);

  const auto bars = ChildrenOf(window, QAccessible::ScrollBar);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(Name(bars[0]), "Year");
  EXPECT_EQ(Name(bars[1]), "Month");
}

TEST_F(MainWindowUi, TheFocusFollowsTheSelectedDay) {
  // The offscreen platform has no accessibility bridge to send events to; the reader's
  // own question, which cell has the focus, is answered here.
  QWidget& frame = m_program->Frame();
  frame.activateWindow();
  frame.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
  const auto focusedName = [&] {
    QAccessibleInterface* cell = window->focusChild();
    return cell != nullptr && cell->state().focused ? Name(cell) : std::string("(none)");
  };
  EXPECT_EQ(focusedName().rfind("Tuesday 17 November 2009", 0), 0u) << focusedName();
  Key(Qt::Key_Right);
  EXPECT_EQ(focusedName().rfind("Wednesday 18 November 2009", 0), 0u) << focusedName();
  Key(Qt::Key_Down);
  EXPECT_EQ(focusedName().rfind("Wednesday 25 November 2009", 0), 0u) << focusedName();
  Key(Qt::Key_PageDown);
  EXPECT_EQ(focusedName().rfind("Friday 25 December 2009, Christmas Day", 0), 0u) << focusedName();
  QAccessibleInterface* table = ChildrenOf(window, QAccessible::Table).front();
  EXPECT_EQ(Name(table), "December 2009") << "the table follows the month";
}

TEST_F(MainWindowUi, PositionOnEarthNamesItsFieldsAndStartsOnTheCheckedRegion) {
  bool done = false;
  std::map<std::string, QAccessible::Role> named;
  QString listLabel;
  QString firstFocus, afterTab, afterBacktab, firstRegion;
  bool focusChecked = false;
  WhenModal("EARTH_POSITION", [&](QWidget* w) {
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(w), all);
    for (QAccessibleInterface* i : all) {
      if (i->role() == QAccessible::EditableText) named[Name(i)] = i->role();
      if (i->role() == QAccessible::ComboBox)
        for (const auto& [label, relation] : i->relations(QAccessible::Label)) listLabel = label->text(QAccessible::Name);
    }
    const auto radios = w->findChildren<QRadioButton*>();
    firstRegion = radios.front()->text();
    QWidget* focus = w->focusWidget();
    if (auto* radio = qobject_cast<QRadioButton*>(focus)) {
      firstFocus = radio->text();
      focusChecked = radio->isChecked();
    }
    QTest::keyClick(focus, Qt::Key_Tab);
    afterTab = w->focusWidget()->metaObject()->className();
    QTest::keyClick(w->focusWidget(), Qt::Key_Backtab);
    if (auto* radio = qobject_cast<QRadioButton*>(w->focusWidget())) afterBacktab = radio->text();
    test::SaveScreenshot(w->grab(), "position_keyboard");
    Button(w, "Cancel")->click();
    done = true;
  });
  Key(Qt::Key_F9);
  for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  for (const char* field : {"City", "Latitude degrees", "Latitude minutes", "Longitude degrees", "Longitude minutes",
                            "Time Zone"}) {
    ASSERT_EQ(named.count(field), 1u) << field;
    EXPECT_EQ(named[field], QAccessible::EditableText) << field;
  }
  EXPECT_EQ(listLabel.toStdString(), "Choose your continent and then your city from the listbox.")
      << "the city list is labelled by the line above it";
  EXPECT_EQ(named.count(""), 0u) << "no field without a name";
  EXPECT_TRUE(focusChecked) << "the first focus is the checked region, not " << firstFocus.toStdString();
  EXPECT_NE(firstFocus, firstRegion) << "London's region is not the first";
  EXPECT_EQ(afterTab.toStdString(), "QComboBox") << "Tab leaves the region buttons for the city list";
  EXPECT_EQ(afterBacktab, firstFocus) << "and Shift+Tab comes back to the checked region";
}

TEST_F(MainWindowUi, AstronomicalDataDescribesItsPictures) {
  bool done = false;
  std::vector<std::string> pictures;
  WhenModal("ASTRO_DETAILS", [&](QWidget* w) {
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(w), all);
    for (QAccessibleInterface* i : all)
      if (auto* label = qobject_cast<QLabel*>(i->object()); label != nullptr && !label->pixmap().isNull())
        pictures.push_back(Name(i) + " / " + i->text(QAccessible::Description).toStdString());
    Button(w, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F5);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  const std::vector<std::string> expected = {"Picture of the Sun / Picture of the Sun",
                                             "Picture of the Moon / Picture of the Moon"};
  EXPECT_EQ(pictures, expected);
}

}  // namespace
