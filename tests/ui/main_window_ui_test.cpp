// The main window on the offscreen platform: its size, its menu, its keys, the toolbar,
// the held day, and a screenshot to look at.

#include "main_window_fixture.h"
#include "shell/month_zones.h"

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

TEST_F(MainWindowUi, FirstStartWritesTheDefaultSettingsAndSizesTheWindow) {
  EXPECT_TRUE(m_program->FirstRun());
  const std::string ini = ReadFile((m_dir / "SORVANT4.INI").string());
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 51);
  EXPECT_EQ(ini.substr(0, 15), "+\r\n0\r\n0\r\n.\r\n0\r\n");
  EXPECT_EQ(m_program->Frame().width(), 286);
  EXPECT_EQ(m_program->Frame().height(), 242);
  EXPECT_EQ(m_program->Frame().windowTitle().toStdString(), "Sorvanta");
  EXPECT_EQ(m_program->ToolbarWindow().height(), 30) << "the inside of the 32-pixel toolbar with its border";
  ASSERT_TRUE(m_program->Location());
  EXPECT_EQ(m_program->Location()->LatitudeText, "[51\u00B030'N]") << "London, the default city";
}

TEST_F(MainWindowUi, FunctionKeysReachTheirItems) {
  Key(Qt::Key_F11);
  EXPECT_TRUE(m_program->Settings().AlwaysOnTop);
  EXPECT_TRUE(m_program->Frame().windowFlags() & Qt::WindowStaysOnTopHint);
  const std::string ini = ReadFile((m_dir / "SORVANT4.INI").string());
  EXPECT_EQ(ini.substr(30, 3), "1\r\n") << "line 11 of the file now holds the flag";
  Key(Qt::Key_F11);
  EXPECT_FALSE(m_program->Settings().AlwaysOnTop);
  Key(Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(m_program->Window().HelpMode());
  EXPECT_FALSE(m_program->Toolbar().IsEnabled(307)) << "the help-mode button is greyed meanwhile";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(m_program->Window().HelpMode());
  EXPECT_TRUE(m_program->Toolbar().IsEnabled(307));
}

TEST_F(MainWindowUi, ToolbarPressMoveReleasePostsOnce) {
  const auto& help = m_program->Toolbar().Tools().back();  // 307, context help
  ASSERT_EQ(help.command, 307);
  const int x = help.rect.left + 10, y = help.rect.top + 10;
  Mouse(QEvent::MouseButtonPress, x, y);
  Mouse(QEvent::MouseMove, x + 60, y);
  Mouse(QEvent::MouseButtonRelease, x + 60, y);
  EXPECT_FALSE(m_program->Window().HelpMode()) << "released off the button";
  Mouse(QEvent::MouseButtonPress, x, y);
  Mouse(QEvent::MouseMove, x + 60, y);
  Mouse(QEvent::MouseMove, x, y);
  Mouse(QEvent::MouseButtonRelease, x, y);
  EXPECT_TRUE(m_program->Window().HelpMode());
  // Now greyed: a second click posts nothing (help mode would otherwise stay on anyway,
  // so watch the button's own state).
  Mouse(QEvent::MouseButtonPress, x, y);
  EXPECT_FALSE(m_program->Toolbar().Tools().back().pressed) << "a greyed button never looks pressed";
  Mouse(QEvent::MouseButtonRelease, x, y);
}

TEST_F(MainWindowUi, HoldingADayAndTheRightButton) {
  QWidget& frame = m_program->Frame();
  const auto press = [&](QEvent::Type type, Qt::MouseButton button, int x, int y) {
    QMouseEvent e(type, QPointF(x, y), frame.mapToGlobal(QPointF(x, y)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&frame, &e);
    QApplication::processEvents();
  };
  ASSERT_EQ(m_program->DisplayedYear(), kNow.year);
  ASSERT_EQ(m_program->DisplayedMonth(), kNow.month) << "the clock's month at the start";
  press(QEvent::MouseButtonPress, Qt::LeftButton, 30, 130);  // row 3, column 1: the third Monday cell
  ASSERT_TRUE(m_program->Held());
  EXPECT_TRUE(m_program->Window().HeldDateActive()) << "the timer waits while a day is held";
  const int heldDay = 15 - FirstWeekdayOfMonth();
  const std::string& band = m_program->Held()->dateBand;
  EXPECT_EQ(band.rfind("Mon, " + std::to_string(heldDay) + " ", 0), 0u) << band;
  EXPECT_NE(band.find("Week: "), std::string::npos) << band;
  const std::string fromToday = " (" + std::to_string(heldDay - kNow.day) + ")";
  ASSERT_GE(band.size(), fromToday.size());
  EXPECT_EQ(band.substr(band.size() - fromToday.size()), fromToday) << "days from the clock's today";
  const QImage held = frame.grab().toImage();
  test::SaveScreenshot(held, "held_day");
  EXPECT_EQ(held.pixelColor(1, 40), QColor(Qt::black)) << "the second frame of a held day's date band";
  press(QEvent::MouseButtonRelease, Qt::LeftButton, 30, 130);
  EXPECT_FALSE(m_program->Held());
  EXPECT_FALSE(m_program->Window().HeldDateActive());

  const bool sundayFirst = m_program->Settings().WeekStartSunday;
  press(QEvent::MouseButtonPress, Qt::RightButton, 100, 80);  // the weekday header
  EXPECT_NE(m_program->Settings().WeekStartSunday, sundayFirst);
  const std::string ini = ReadFile((m_dir / "SORVANT4.INI").string());
  int line = 0;
  size_t at = 0;
  while (line < 31) at = ini.find('\n', at) + 1, ++line;
  EXPECT_EQ(ini.substr(at, 1), m_program->Settings().WeekStartSunday ? "1" : "0") << "line 32 written";
  press(QEvent::MouseButtonPress, Qt::RightButton, 100, 80);
  // Browsing away and back with the right button: the clock's month again.
  m_program->Frame().SetYearRange(1753, 2153, 5, kNow.year - 13);
  m_program->Frame().SetMonth(kNow.month == 1 ? 2 : 1);
  press(QEvent::MouseButtonPress, Qt::RightButton, 100, 150);
  EXPECT_EQ(m_program->DisplayedYear(), kNow.year);
  EXPECT_EQ(m_program->DisplayedMonth(), kNow.month);
}

// A held day with two events shows both in its band, the clock change first.
TEST_F(MainWindowUi, AHeldDayShowsAllItsEvents) {
  QWidget& frame = m_program->Frame();
  m_program->Frame().SetYearRange(1753, 2153, 5, 2017);
  m_program->Frame().SetMonth(3);
  QApplication::processEvents();
  // Sunday 26 March 2017: British summer time begins on Mothering Sunday; March 2017
  // starts on a Wednesday, so the day is in the fourth row, last column (Monday first).
  const bool sundayFirst = m_program->Settings().WeekStartSunday;
  const shell::Zone cell = shell::CellZone(sundayFirst ? 5 : 4, sundayFirst ? 1 : 7);
  const QPointF at((cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, frame.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&frame, &press);
  QApplication::processEvents();
  ASSERT_TRUE(m_program->Held());
  EXPECT_EQ(m_program->Held()->eventBand, "British Summer Time Begins (1:00 am); Mother's Day");
  test::SaveScreenshot(frame.grab(), "held_day_two_events");
  QMouseEvent release(QEvent::MouseButtonRelease, at, frame.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&frame, &release);
  QApplication::processEvents();
}

TEST_F(MainWindowUi, JulianSwitchShowsTheLastJulianMonth) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 1996);
  m_program->Frame().SetMonth(9);
  bool done = false;
  WhenModal("PREFERENCES_3", [&](QWidget* p) {
    test::SaveScreenshot(p->grab(), "preferences");
    Button(p, "Julian Calendar")->click();
    Button(p, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F8);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_TRUE(m_program->Settings().JulianCalendar);
  EXPECT_EQ(m_program->DisplayedYear(), 1752);
  EXPECT_EQ(m_program->DisplayedMonth(), 8) << "September 1996 becomes August 1752";
  EXPECT_FALSE(m_program->Settings().ShowNationalEvents) << "event details are off in the Julian calendar";
  EXPECT_FALSE(m_program->Toolbar().IsEnabled(203));
}

TEST_F(MainWindowUi, Screenshot) {
  const QPixmap shot = m_program->Frame().grab();
  EXPECT_EQ(shot.width(), 286);
  ASSERT_TRUE(test::SaveScreenshot(shot, "main_window"));
  // The toolbar's face is light grey; the month view's bands light yellow and green.
  const QImage image = shot.toImage();
  EXPECT_EQ(image.pixelColor(150, 29), QColor(192, 192, 192));
  EXPECT_EQ(m_program->ToolbarWindow().height(), 30) << "the toolbar's inside, rows 0-29";
  EXPECT_EQ(image.pixelColor(3, 35), QColor(255, 255, 128)) << "date band";
  EXPECT_EQ(image.pixelColor(3, 190), QColor(255, 255, 128)) << "sun band";
  EXPECT_EQ(image.pixelColor(3, 225), QColor(0, 255, 128)) << "event band";
  EXPECT_EQ(image.pixelColor(24, 75), QColor(192, 192, 192)) << "weekday header";
  // Right of the week numbers no month draws anything (further left, at x 240, a Sunday's
  // two-digit number does in some months).
  EXPECT_EQ(image.pixelColor(260, 160), QColor(255, 255, 255)) << "grid area";
  // Today's number stands in a light yellow box: the clock's day, in its weekday's column
  // and its week's row, just inside the box's left edge.
  const int todayRow = (kNow.day + FirstWeekdayOfMonth() - 1) / 7;  // 0..5
  const int boxLeft = 25 + 32 * kNow.weekday - 2, boxTop = 87 + 16 * todayRow + 2;
  EXPECT_EQ(image.pixelColor(boxLeft, boxTop + 8), QColor(Qt::black)) << "today's box: its left edge";
  EXPECT_EQ(image.pixelColor(boxLeft + 1, boxTop + 8), QColor(255, 255, 128)) << "today's box: its fill";
  // Each band's frame on its row: a band shifted by a pixel fails here.
  struct Edge {
    const char* band;
    int top;
    QColor fill;
  };
  // The date band's top line is the toolbar's bottom border, on row 30.
  for (const int x : {3, 150, 280}) {
    SCOPED_TRACE("x " + std::to_string(x));
    EXPECT_EQ(image.pixelColor(x, 29), QColor(192, 192, 192)) << "the toolbar's face";
    EXPECT_EQ(image.pixelColor(x, 30), QColor(Qt::black)) << "date: the top frame";
    EXPECT_EQ(image.pixelColor(x, 31), QColor(255, 255, 128)) << "date: the fill";
  }
  EXPECT_EQ(image.pixelColor(3, 49), QColor(Qt::black)) << "date: the bottom frame";
  EXPECT_EQ(image.pixelColor(3, 48), QColor(255, 255, 128)) << "date: the fill";
  EXPECT_EQ(image.pixelColor(3, 50), QColor(Qt::white)) << "date: the grid below";
  for (const Edge& e : {Edge{"sun", 186, QColor(255, 255, 128)}, Edge{"event", 221, QColor(0, 255, 128)}}) {
    EXPECT_EQ(image.pixelColor(3, e.top - 1) == QColor(Qt::black), false) << e.band << ": nothing above";
    EXPECT_EQ(image.pixelColor(3, e.top), QColor(Qt::black)) << e.band << ": the frame";
    EXPECT_EQ(image.pixelColor(3, e.top + 1), e.fill) << e.band << ": the fill";
  }
}

}  // namespace
