// The month view by keyboard on the offscreen platform: walks across a month's end and
// the range's first month, Return and the day's menu opening the selected day, Escape on
// the pop-up windows, and the focus mark beside today's box.

#include "main_window_fixture.h"

#include <QLineEdit>
#include <QMenu>

#include "shell/day_selection.h"

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

// The focus mark's colour and where its left side stands for a cell's text position.
const QColor kFocusMark(128, 0, 160);

QPoint TextPositionOf(app::Program& program, int day, int month, int year) {
  const shell::CellPlace cell = shell::CellOfDay({day, month, year}, program.Settings());
  return {24 + 32 * (cell.column - 1) + 1, 89 + 16 * (cell.row - 1) - 2};
}

TEST_F(MainWindowUi, ArrowsWalkAcrossTheMonthsEndAndTheMarkShows) {
  QWidget& frame = m_program->Frame();
  EXPECT_EQ(frame.grab().toImage().pixelColor(TextPositionOf(*m_program, kNow.day, 11, 2009) + QPoint(-4, 8)),
            QColor(Qt::white))
      << "no mark before a key is used";
  for (int day = kNow.day; day < 30; ++day) Key(Qt::Key_Right);
  EXPECT_EQ(m_program->DisplayedMonth(), 11);
  Key(Qt::Key_Right);
  EXPECT_EQ(m_program->DisplayedMonth(), 12) << "1 December is December's";
  EXPECT_EQ(m_program->Desk().SelectedDay().day, 1);
  const QImage december = frame.grab().toImage();
  test::SaveScreenshot(december, "focus_mark");
  const QPoint first = TextPositionOf(*m_program, 1, 12, 2009);
  EXPECT_EQ(december.pixelColor(first + QPoint(-4, 8)), kFocusMark) << "the mark's left side";
  EXPECT_EQ(december.pixelColor(first + QPoint(8, 19)), kFocusMark) << "its bottom";

  for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);  // 29 December, then across the year's end
  Key(Qt::Key_Down);
  EXPECT_EQ(m_program->DisplayedYear(), 2010);
  EXPECT_EQ(m_program->DisplayedMonth(), 1);
  EXPECT_EQ(m_program->Desk().SelectedDay().day, 5);
  Key(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(m_program->DisplayedYear(), 2009);

  // Home: today, its yellow box inside the mark.
  Key(Qt::Key_Home);
  EXPECT_EQ(m_program->DisplayedMonth(), kNow.month);
  const QImage today = frame.grab().toImage();
  test::SaveScreenshot(today, "focus_mark_today");
  const QPoint at = TextPositionOf(*m_program, kNow.day, kNow.month, kNow.year);
  EXPECT_EQ(today.pixelColor(at + QPoint(-4, 8)), kFocusMark);
  EXPECT_EQ(today.pixelColor(at + QPoint(-2, 8)), QColor(Qt::black)) << "today's box keeps its frame";
  EXPECT_EQ(today.pixelColor(at + QPoint(-1, 8)), QColor(255, 255, 128)) << "and its fill";
}

TEST_F(MainWindowUi, PageUpAtTheFirstMonthOfTheRangeStaysThere) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 1753);
  m_program->Frame().SetMonth(1);
  QApplication::processEvents();
  Key(Qt::Key_PageUp);
  EXPECT_EQ(m_program->DisplayedYear(), 1753);
  EXPECT_EQ(m_program->DisplayedMonth(), 1);
  EXPECT_EQ(m_program->Desk().SelectedDay().day, 1) << "the range's first day";
  Key(Qt::Key_PageUp, Qt::ControlModifier);
  Key(Qt::Key_Left);
  EXPECT_EQ(m_program->DisplayedYear(), 1753);
  EXPECT_EQ(m_program->DisplayedMonth(), 1);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(m_program->DisplayedMonth(), 2);
  EXPECT_EQ(m_program->Desk().SelectedDay().day, 1);
}

TEST_F(MainWindowUi, ReturnAndTheDaysMenuOpenTheSelectedDay) {
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);  // Thursday 19 November 2009
  const auto linesOf = [&](const std::string& name, std::function<void()> open) {
    bool done = false;
    QStringList lines;
    WhenModal(name, [&](QWidget* w) {
      for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
      for (QLineEdit* e : w->findChildren<QLineEdit*>()) lines << e->text();
      w->close();
      done = true;
    });
    open();
    for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
    EXPECT_TRUE(done) << name;
    return lines;
  };
  const QStringList astro = linesOf("ASTRO_DETAILS", [&] { Key(Qt::Key_Return); });
  EXPECT_TRUE(astro.contains("Thursday, 19 November, 2009 AD at 12:00 pm")) << astro.join("|").toStdString();
  const QStringList history = linesOf("HISTORY", [&] { Key(Qt::Key_Return, Qt::ShiftModifier); });
  EXPECT_TRUE(history.contains("19 November")) << history.join("|").toStdString();

  // The Menu key: the day's items; its first, Astronomical Data, for the day.
  Key(Qt::Key_Down);
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    timer->stop();
    timer->deleteLater();
    menu->actions().front()->trigger();
    menu->close();
  });
  timer->start(20);
  const QStringList fromMenu = linesOf("ASTRO_DETAILS", [&] { Key(Qt::Key_Menu); });
  EXPECT_TRUE(fromMenu.contains("Thursday, 26 November, 2009 AD at 12:00 pm")) << fromMenu.join("|").toStdString();
}

TEST_F(MainWindowUi, EscapeClosesTheMoonPhasesAndEventsWindows) {
  // Each also tells a screen reader its lines, the moon phases' pictures described.
  for (const auto& [key, handler, title, read] : {std::tuple{Qt::Key_F2, 202, "Moon Phases: ", "(picture of the "},
                                                  std::tuple{Qt::Key_F3, 203, "Events (", ", holiday"}}) {
    SCOPED_TRACE(title);
    Key(key);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle().startsWith(title)) window = w;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(m_program->Window().WindowOpen(handler));
    EXPECT_TRUE(window->accessibleDescription().contains(read)) << window->accessibleDescription().toStdString();
    QTest::keyClick(window, Qt::Key_Escape);
    for (int i = 0; i < 20 && m_program->Window().WindowOpen(handler); ++i) QTest::qWait(10);
    EXPECT_FALSE(m_program->Window().WindowOpen(handler));
    EXPECT_FALSE(m_program->Frame().isMinimized()) << "the main window's Escape is not reached";
  }
}

}  // namespace
