// The eclipses in the windows: the Eclipses window opened by its key with its lines and
// drawings, and the month view's mark on an eclipse day. Screenshots of both palettes.

#include <QAccessible>
#include <QPalette>

#include "main_window_fixture.h"

namespace {

using namespace ui_test;

QWidget* EclipsesWindow() { return WindowTitled("Eclipses: "); }

// How many pixels of a rectangle are near a colour.
int Near(const QImage& image, const QRect& r, QColor c) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 60;
    }
  return n;
}

// The widget drawn under a dark desktop palette, saved as a screenshot; the palette put back.
QImage GrabDark(QWidget& w, const std::string& name) {
  QPalette dark;
  const QPalette before = QApplication::palette();
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  QApplication::processEvents();
  w.repaint();
  const QImage shot = w.grab().toImage();
  test::SaveScreenshot(shot, name);
  QApplication::setPalette(before);
  return shot;
}

// London in 2026: the annular eclipse of 17 February and the total lunar eclipse of 3 March
// are not seen there, the Sun sets partly eclipsed on 12 August, and the Moon sets during
// the partial lunar eclipse of 28 August.
TEST_F(MainWindowUi, EclipsesByControlE) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 2026);
  m_program->Frame().SetMonth(8);
  QApplication::processEvents();
  Key(Qt::Key_E, Qt::ControlModifier);
  QWidget* w = EclipsesWindow();
  ASSERT_NE(w, nullptr) << "Control+E opens it";
  EXPECT_EQ(w->windowTitle().toStdString(), "Eclipses: 2026 AD (+00.0)");
  const QStringList lines = w->accessibleDescription().split('\n');
  ASSERT_EQ(lines.size(), 4) << lines.join("|").toStdString();
  EXPECT_TRUE(lines[0].startsWith("Annular Solar Eclipse, Tuesday 17 February (drawing of the Moon on the Sun's disc)"))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith("Not visible from here.")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("Total Lunar Eclipse, Tuesday 3 March (drawing of the Moon's path through the "
                                  "Earth's shadow). Greatest 11:34 am, umbral magnitude 1.156"))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith("Not visible: the Moon is below the horizon.")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("Partial Solar Eclipse, Wednesday 12 August")) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].contains("Contacts C1 6:17 pm, max 7:13 pm, C4 8:06 pm.")) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].endsWith("Visible 6:17 pm-8:06 pm, the Sun 10\u00B0 high at greatest.")) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith("Partial Lunar Eclipse, Friday 28 August")) << lines[3].toStdString();

  const QImage light = w->grab().toImage();
  test::SaveScreenshot(light, "eclipses_window");
  // The drawings: the eclipsed Sun's yellow in the third block's sky, the umbra's red in
  // the second's, on the night sky under either palette.
  const auto sky = [](int block) { return QRect(7, 7 + 84 * block, 98, 70); };
  EXPECT_GT(Near(light, sky(2), QColor(255, 186, 34)), 20) << "the Sun's disc";
  EXPECT_GT(Near(light, sky(2), QColor(36, 36, 46)), 20) << "the Moon before it";
  EXPECT_GT(Near(light, sky(1), QColor(110, 34, 24)), 20) << "the umbra";
  EXPECT_GT(Near(light, sky(1), QColor(196, 78, 34)), 20) << "the totally eclipsed Moon";
  EXPECT_EQ(light.pixelColor(300, 80), QColor(Qt::white)) << "the light palette's ground";

  const QImage darkShot = GrabDark(*w, "eclipses_window_dark");
  EXPECT_EQ(darkShot.pixelColor(300, 80), QColor(30, 30, 30)) << "the dark palette's ground";
  int lightText = 0;
  for (int y = 6; y < 20; ++y)
    for (int x = 114; x < 454; ++x) lightText += darkShot.pixelColor(x, y).lightness() > 150;
  EXPECT_GT(lightText, 40) << "light text on it";

  // It follows the year; Escape closes it.
  m_program->Frame().SetYearRange(1753, 2153, 5, 2027);
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle().toStdString(), "Eclipses: 2027 AD (+00.0)");
  QTest::keyClick(w, Qt::Key_Escape);
  for (int i = 0; i < 20 && EclipsesWindow() != nullptr; ++i) QTest::qWait(10);
  EXPECT_EQ(EclipsesWindow(), nullptr);
}

// August 2026: the partial solar eclipse seen from London on Wednesday the 12th takes the
// place of its new moon's mark; the lunar eclipse of Friday the 28th that of its full moon.
TEST_F(MainWindowUi, EclipseMarksInTheMonth) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 2026);
  m_program->Frame().SetMonth(8);
  QApplication::processEvents();
  QWidget& frame = m_program->Frame();
  const QImage shot = frame.grab().toImage();
  test::SaveScreenshot(shot, "month_eclipse_marks");
  // August 2026 begins on a Saturday: the 12th is in row 2, column 2 (Wednesday), the
  // 28th in row 4, column 4. The marks stand left of the numbers.
  const QPoint client = m_program->ToolbarWindow().mapTo(&frame, QPoint(0, 0));
  const auto mark = [&](int column, int row) {
    return QRect(client.x() + 13 + 32 * column, client.y() + 87 + 16 * row + 3, 11, 11);
  };
  EXPECT_GT(Near(shot, mark(2, 2), QColor(255, 184, 32)), 4) << "the eclipsed Sun";
  EXPECT_GT(Near(shot, mark(4, 4), QColor(196, 74, 30)), 4) << "the reddened Moon";
  EXPECT_EQ(Near(shot, mark(1, 3), QColor(196, 74, 30)), 0) << "a day without";

  // A reader hears the eclipse with its day, and the phase it falls at.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
  ASSERT_NE(window, nullptr);
  QAccessibleTableInterface* table = nullptr;
  for (int i = 0; i < window->childCount() && table == nullptr; ++i)
    if (QAccessibleInterface* c = window->child(i); c != nullptr && c->role() == QAccessible::Table)
      table = c->tableInterface();
  ASSERT_NE(table, nullptr);
  const auto cellName = [&](int row, int column) {
    QAccessibleInterface* cell = table->cellAt(row, column);
    return cell != nullptr ? cell->text(QAccessible::Name).toStdString() : std::string();
  };
  EXPECT_EQ(cellName(2, 2), "Wednesday 12 August 2026, Partial Solar Eclipse, visible 6:17 pm-8:06 pm, new moon");
  EXPECT_EQ(cellName(4, 4).rfind("Friday 28 August 2026, Partial Lunar Eclipse, visible 2:24 am-6:14 am", 0), 0u)
      << cellName(4, 4);

  // The marks read on the dark set's grid as well.
  const QImage darkShot = GrabDark(frame, "month_eclipse_marks_dark");
  EXPECT_EQ(darkShot.pixelColor(client.x() + 10, client.y() + 150), QColor(30, 30, 30)) << "the dark grid";
  EXPECT_GT(Near(darkShot, mark(2, 2), QColor(255, 184, 32)), 4);
  EXPECT_GT(Near(darkShot, mark(4, 4), QColor(196, 74, 30)), 4);
}

// The moon phases window marks the new moon of the solar eclipse and the full moon of the
// lunar one in August 2026, left of their pictures, and names them to a reader.
TEST_F(MainWindowUi, EclipsesAtTheirPhasesByF2) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 2026);
  m_program->Frame().SetMonth(8);
  QApplication::processEvents();
  Key(Qt::Key_F2);
  QWidget* w = WindowTitled("Moon Phases: ");
  ASSERT_NE(w, nullptr);
  const QStringList lines = w->accessibleDescription().split('\n');
  ASSERT_EQ(lines.size(), 4) << lines.join("|").toStdString();
  // Last quarter 5th, new moon 12th, first quarter 20th, full moon 28th.
  EXPECT_TRUE(lines[1].endsWith(", Partial Solar Eclipse, visible 6:17 pm-8:06 pm")) << lines[1].toStdString();
  EXPECT_TRUE(lines[3].endsWith(", Partial Lunar Eclipse, visible 2:24 am-6:14 am")) << lines[3].toStdString();
  EXPECT_FALSE(lines[0].contains("Eclipse"));
  const QImage image = w->grab().toImage();
  test::SaveScreenshot(image, "moon_phases_eclipses");
  const auto mark = [](int row) { return QRect(7, 22 * row - 17, 11, 11); };
  EXPECT_GT(Near(image, mark(2), QColor(255, 184, 32)), 4) << "the eclipsed Sun at the new moon";
  EXPECT_GT(Near(image, mark(4), QColor(196, 74, 30)), 4) << "the reddened Moon at the full moon";
  EXPECT_EQ(Near(image, mark(1), QColor(196, 74, 30)) + Near(image, mark(1), QColor(255, 184, 32)), 0);
}

}  // namespace
