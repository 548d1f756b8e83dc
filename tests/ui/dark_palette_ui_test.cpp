// The windows under a dark desktop palette: the month view and its bands take the dark
// set instead of staying a white block; the dialogs follow the palette. Screenshots of
// both palettes go to the build tree.

#include <QPalette>

#include "main_window_fixture.h"
#include "platform/contrast.h"
#include "shell/night_chart.h"

namespace {

using namespace ui_test;

QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(45, 45, 45));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Button, QColor(60, 60, 60));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  return p;
}

// The share of the image's pixels lighter than mid-grey.
double LightShare(const QImage& image) {
  int light = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) light += image.pixelColor(x, y).lightness() > 128;
  return double(light) / (image.width() * image.height());
}

QImage GrabMoonData(QWidget& frame, const std::string& name) {
  QImage shot;
  bool done = false;
  WhenModal("BORDLGDIALOG", [&](QWidget* w) {
    shot = w->grab().toImage();
    test::SaveScreenshot(shot, name);
    Button(w, "OK")->click();
    done = true;
  });
  PressBottomBand(frame);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  return shot;
}

TEST_F(MainWindowUi, DarkPaletteDarkensTheMonthView) {
  QWidget& frame = m_program->Frame();
  const QPalette light = QApplication::palette();
  const QImage lightShot = frame.grab().toImage();
  test::SaveScreenshot(lightShot, "main_window_light");
  const QImage lightDialog = GrabMoonData(frame, "moon_data_light");

  QApplication::setPalette(DarkPalette());
  QApplication::processEvents();
  const QImage darkShot = frame.grab().toImage();
  test::SaveScreenshot(darkShot, "main_window_dark");
  const QImage darkDialog = GrabMoonData(frame, "moon_data_dark");
  QApplication::setPalette(light);

  EXPECT_GT(LightShare(lightShot), 0.6) << "the light window as it always was";
  EXPECT_LT(LightShare(darkShot), 0.25) << "no bright block under a dark palette";
  // A grid pixel between the cells: the dark set's ground.
  EXPECT_EQ(darkShot.pixelColor(10, 150), QColor(30, 30, 30));
  EXPECT_EQ(lightShot.pixelColor(10, 150), QColor(Qt::white));
  ASSERT_FALSE(darkDialog.isNull());
  // The Moon data dialog keeps its grey ground (the drawn Moon sits on it) with black text.
  EXPECT_EQ(darkDialog.pixelColor(2, 2), lightDialog.pixelColor(2, 2));
}

// The night chart in the dark palette: its dark set, every text at 4.5:1 or better on
// its ground (the light set too).
TEST_F(MainWindowUi, DarkPaletteDarkensTheNightChart) {
  for (const auto* c : {&shell::LightNightColours(), &shell::DarkNightColours()}) {
    EXPECT_GE(platform::ContrastRatio(c->text, c->background), platform::kTextContrast);
    EXPECT_GE(platform::ContrastRatio(c->tabText, c->tab), platform::kTextContrast);
  }
  const QPalette light = QApplication::palette();
  QApplication::setPalette(DarkPalette());
  QApplication::processEvents();
  Key(Qt::Key_N, Qt::ControlModifier);
  QWidget* chart = WindowTitled("Night at a Glance");
  ASSERT_NE(chart, nullptr);
  const QImage shot = chart->grab().toImage().scaled(chart->size());
  test::SaveScreenshot(chart->grab(), "night_chart_dark");
  QApplication::setPalette(light);
  chart->close();
  const platform::Color ground = shell::DarkNightColours().background;
  EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(ground.r, ground.g, ground.b));
  EXPECT_LT(LightShare(shot), 0.25) << "no bright block under a dark palette";
}

// The events window beside a dark month view is dark too: the dark set's ground, its red
// for days off.
TEST_F(MainWindowUi, DarkPaletteDarkensTheEventsWindow) {
  const QPalette light = QApplication::palette();
  QApplication::setPalette(DarkPalette());
  QApplication::processEvents();
  Key(Qt::Key_F3);
  QWidget* events = WindowTitled("Events (");
  ASSERT_NE(events, nullptr);
  QApplication::processEvents();
  const QImage shot = events->grab().toImage().scaled(events->size());
  test::SaveScreenshot(events->grab(), "events_dark");
  QApplication::setPalette(light);
  events->close();
  const platform::Color ground = shell::DarkMonthColours().grid;
  EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(ground.r, ground.g, ground.b));
  EXPECT_LT(LightShare(shot), 0.25) << "no bright block under a dark palette";
  // The text is smoothed: a pixel near the set's red (255, 115, 115) is enough.
  bool redText = false;
  for (int y = 0; y < shot.height() && !redText; ++y)
    for (int x = 0; x < shot.width() && !redText; ++x) {
      const QColor c = shot.pixelColor(x, y);
      redText = c.red() > 200 && c.green() < 140 && c.blue() < 140;
    }
  EXPECT_TRUE(redText) << "New Year's Day and the other days off in the dark set's red";
}

}  // namespace
