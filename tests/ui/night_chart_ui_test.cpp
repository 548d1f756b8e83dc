// The night at a glance on the offscreen platform: opened by Control+N and from
// Astronomical Data, its two pages, Escape, the screen reader's summary, and the
// drawing at twice the pixels. Screenshots go to the build tree's screenshots folder.

#include "main_window_fixture.h"

// Qt, GoogleTest and the program come with the fixture.
#include <QPainter>
#include <cmath>
#include <set>

#include "platform/qt/frame.h"
#include "shell/night_chart.h"

namespace {

using namespace ui_test;

QWidget* NightChartWindow() { return WindowTitled("Night at a Glance"); }

QColor Qc(platform::Color c) { return QColor(c.r, c.g, c.b); }

// The fixture's day, 17 November 2009 at London: day at noon, astronomical night at
// half past midnight; the day page first, Tab turns to the year with today marked.
TEST_F(MainWindowUi, NightChartByControlN) {
  Key(Qt::Key_N, Qt::ControlModifier);
  QWidget* w = NightChartWindow();
  ASSERT_NE(w, nullptr);
  const shell::NightChartColours& c = shell::LightNightColours();
  const QImage day = w->grab().toImage().scaled(w->size());
  test::SaveScreenshot(w->grab(), "night_chart_day");
  const int y = shell::NightChartY(45);  // above the Sun's curve in November
  EXPECT_EQ(day.pixelColor(shell::NightChartX(12 * 60), y), Qc(c.dayBand));
  EXPECT_EQ(day.pixelColor(shell::NightChartX(30), y), Qc(c.nightBand));
  EXPECT_EQ(day.pixelColor(shell::NightChartX(7 * 60), y), Qc(c.civilBand)) << "civil twilight before 07:20";
  EXPECT_TRUE(w->accessibleDescription().startsWith("Night chart of Tuesday 17 November 2009 at London, England"))
      << w->accessibleDescription().toStdString();
  EXPECT_TRUE(w->accessibleDescription().contains("Dark: ")) << "the dark-hours line";

  QTest::keyClick(w, Qt::Key_Tab);
  QApplication::processEvents();
  const QImage year = w->grab().toImage().scaled(w->size());
  test::SaveScreenshot(w->grab(), "night_chart_year");
  EXPECT_TRUE(w->accessibleDescription().startsWith("Year chart of 2009")) << w->accessibleDescription().toStdString();
  EXPECT_TRUE(w->accessibleDescription().contains("Today, 17 November: ")) << w->accessibleDescription().toStdString();
  // Today's line, a little below the top of the plot.
  const int todayX = 44 + static_cast<int>(std::lround(320.0 * 568 / 365));
  EXPECT_EQ(year.pixelColor(todayX, 70), Qc(c.today));

  QTest::keyClick(w, Qt::Key_Escape);
  for (int i = 0; i < 20 && NightChartWindow() != nullptr; ++i) QTest::qWait(10);
  EXPECT_EQ(NightChartWindow(), nullptr) << "Escape closes it";
}

// The partial lunar eclipse of 31 December 2009, seen from London in the evening: the
// chart of that day (the keyboard's day moved there and held) marks its span along the top.
TEST_F(MainWindowUi, NightChartMarksAnEclipse) {
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Down);  // 17 November + 6 weeks: 29 December
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  Key(Qt::Key_N, Qt::ControlModifier);
  QWidget* w = NightChartWindow();
  ASSERT_NE(w, nullptr);
  const QImage day = w->grab().toImage().scaled(w->size());
  test::SaveScreenshot(w->grab(), "night_chart_eclipse");
  EXPECT_TRUE(w->accessibleDescription().contains("Partial Lunar Eclipse, visible")) << w->accessibleDescription().toStdString();
  const int top = shell::NightChartY(90) + 6;  // inside the bar along the top of the plot
  const QColor eclipse = Qc(shell::LightNightColours().eclipse);
  EXPECT_EQ(day.pixelColor(shell::NightChartX(19 * 60), top), eclipse) << "under way at 19:00";
  EXPECT_NE(day.pixelColor(shell::NightChartX(12 * 60), top), eclipse) << "not at noon";
  QTest::keyClick(w, Qt::Key_Escape);
}

// Astronomical Data's line of the night and its button: the chart opens when the dialog
// has closed.
TEST_F(MainWindowUi, NightChartFromAstronomicalData) {
  bool done = false;
  QStringList lines;
  WhenModal("ASTRO_DETAILS", [&](QWidget* w) {
    for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
    QAbstractButton* chart = Button(w, "&Night Chart");
    ASSERT_NE(chart, nullptr);
    chart->click();
    done = true;
  });
  Key(Qt::Key_F5);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  // 10:42 in the morning: the night just ending, of 16 November.
  EXPECT_EQ(lines.filter(QRegularExpression("^Dark: \\d\\d:\\d\\d to \\d\\d:\\d\\d \\(\\d+h \\d+m\\), Moonless: .*, Moon \\d+%$"))
                .size(),
            1)
      << lines.join("|").toStdString();
  for (int i = 0; i < 50 && NightChartWindow() == nullptr; ++i) QTest::qWait(10);
  QWidget* w = NightChartWindow();
  ASSERT_NE(w, nullptr);
  w->close();
}

// At twice the pixels the lines stay whole device pixels: across the horizon a column
// holds the band's colour and the horizon's, nothing blended between.
TEST(NightChartPainter, CrispAtTwiceThePixels) {
  shell::NightChartData data;
  data.day.day = 17;
  data.day.month = 11;
  data.day.year = 2009;
  data.day.placeName = "London";
  for (int i = 0; i <= 144; ++i) {
    data.day.curves.sun.push_back(-40 * std::cos(i * 3.14159265 / 72));
    data.day.curves.moon.push_back(30 * std::sin(i * 3.14159265 / 72));
  }
  data.day.curves.moonFraction = 0.4;
  data.day.darkLine = "Dark: 18:05 to 05:40 (11h 35m), Moonless: 18:05-05:40, Moon 40%";
  for (const auto* colours : {&shell::LightNightColours(), &shell::DarkNightColours()}) {
    QImage image(shell::kNightChartWidth * 2, shell::kNightChartHeight * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(QColor(255, 0, 255));
    {
      QPainter qp(&image);
      shell::PaintNightChart(*platform::qt::MakePainter(qp), data, shell::NightPage::Day, *colours);
    }
    test::SaveScreenshot(image, colours == &shell::LightNightColours() ? "night_chart_2x" : "night_chart_2x_dark");
    const int x = 2 * shell::NightChartX(9 * 60 + 30);  // away from the curves and the ticks
    std::set<QRgb> seen;
    for (int y = 2 * shell::NightChartY(3); y < 2 * shell::NightChartY(-3); ++y) seen.insert(image.pixel(x, y));
    EXPECT_EQ(seen.size(), 2u) << "the band's colour and the horizon's";
    EXPECT_TRUE(seen.count(Qc(colours->horizon).rgb())) << "the horizon two device pixels thick";
  }
}

}  // namespace
