// Every window on the screen's free area, whatever its size and scale: CTest runs this
// file again on a 1024 x 768 screen at 1x, 1.5x and 2x (screen_1024x768.json).

#include <QScreen>
#include <QScrollArea>

#include "main_window_fixture.h"

namespace {

using namespace ui_test;

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

std::string ScaleName() {
  return std::to_string(static_cast<int>(QGuiApplication::primaryScreen()->devicePixelRatio() * 10)) + "_" +
         std::to_string(Area().width());
}

// The main window with the moon phases and events windows open beside it and arranged
// (F12), and the help window: each lies on the screen.
TEST_F(MainWindowUi, ArrangedWindowsStayOnTheScreen) {
  Key(Qt::Key_F2);
  Key(Qt::Key_F3);
  Key(Qt::Key_F12);
  Key(Qt::Key_F1);  // and the help window
  QApplication::processEvents();
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    ++windows;
    SCOPED_TRACE(w->windowTitle().toStdString() + " at " + Text(w->frameGeometry()) + " on " + Text(Area()));
    EXPECT_TRUE(Area().contains(w->frameGeometry()));
  }
  EXPECT_EQ(windows, 4) << "main, moon phases, events and help windows";
}

// The windows of the day's keys, the eclipses and the night chart (640 x 440, more than
// the screen holds at 2x): each lies on the screen, scrolling where it must.
TEST_F(MainWindowUi, TheEclipsesAndNightWindowsStayOnTheScreen) {
  for (const Qt::Key key : {Qt::Key_E, Qt::Key_N}) {
    Key(key, Qt::ControlModifier);
    QApplication::processEvents();
  }
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w == &m_program->Frame()) continue;
    ++windows;
    SCOPED_TRACE(w->windowTitle().toStdString() + " at " + Text(w->frameGeometry()) + " on " + Text(Area()));
    EXPECT_TRUE(Area().contains(w->frameGeometry()));
  }
  EXPECT_EQ(windows, 2) << "the eclipses and night chart windows";
}

// Each dialog of a function key opens inside the screen, and every button of it can be
// brought into view (a dialog larger than the screen scrolls).
TEST_F(MainWindowUi, EveryDialogFitsTheScreen) {
  const struct {
    int key;
    const char* name;
  } rows[] = {{Qt::Key_F4, "on this day"}, {Qt::Key_F5, "astronomical data"}, {Qt::Key_F6, "reports"},
              {Qt::Key_F7, "world time zones"}, {Qt::Key_F8, "preferences"}, {Qt::Key_F9, "position"},
              {Qt::Key_F10, "system info"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    bool done = false;
    QRect frame;
    std::vector<std::string> unreachable;
    ui_test::WhenModal("", [&](QWidget* modal) {
      frame = modal->frameGeometry();
      if (row.key == Qt::Key_F5) test::SaveScreenshot(modal->grab(), "astro_data_screen_" + ScaleName());
      auto* scroll = modal->findChild<QScrollArea*>();
      for (QPushButton* b : modal->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        if (scroll != nullptr) scroll->ensureWidgetVisible(b, 0, 0);
        const QRect place(b->mapTo(modal, QPoint(0, 0)), b->size());
        if (!modal->rect().contains(place)) unreachable.push_back(b->text().toStdString());
      }
      modal->close();
      done = true;
    });
    Key(row.key);
    for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
    ASSERT_TRUE(done);
    EXPECT_TRUE(Area().contains(frame)) << Text(frame) << " on " << Text(Area());
    EXPECT_TRUE(unreachable.empty()) << unreachable.front();
  }
}

}  // namespace
