// The Qt side of the platform layer on its own: the progress window, the clipboard and
// the device context's pixels.

#include "main_window_fixture.h"
#include "platform/qt/locale_habits_qt.h"

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

TEST(ProgressWindowUi, CancelTakesEffectBetweenSteps) {
  QWidget parent;
  auto progress = platform::qt::MakeProgressWindow(&parent);
  std::vector<std::string> written;
  std::vector<platform::ProgressStep> steps;
  for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) {
    steps.push_back({"Making", name, [&, name] {
                       written.push_back(name);
                       if (written.size() == 1) {
                         // The user clicks Cancel while the first file is written.
                         for (QWidget* w : QApplication::topLevelWidgets()) {
                           if (w->windowTitle() != "Reports Status") continue;
                           for (QPushButton* b : w->findChildren<QPushButton*>())
                             if (b->text() == "Cancel") QTest::mouseClick(b, Qt::LeftButton);
                         }
                       }
                     }});
  }
  EXPECT_EQ(platform::RunWithProgress(*progress, "Generating Sorvanta reports...", steps), 1);
  EXPECT_EQ(written, std::vector<std::string>{"A.TXT"}) << "the file in progress is finished, no other started";
  EXPECT_FALSE(progress->IsRunning());
  progress->Start("again");
  EXPECT_TRUE(progress->IsRunning()) << "a new run after a cancelled one";
  progress->Hide();
}

// A folder longer than the window's line stays on its line, shortened in the middle, and
// the file name below it stands clear.
TEST(ProgressWindowUi, ALongFolderKeepsToItsLine) {
  QWidget parent;
  auto progress = platform::qt::MakeProgressWindow(&parent);
  const std::string folder = "/home/a.person.with.a.long.name/Documents/Sorvanta/RESEARCH/and/deeper/still";
  progress->Start("Generating Sorvanta database...");
  progress->SetLine2(folder);
  progress->SetLine3("SVDAYS.TXT");
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Reports Status") window = w;
  ASSERT_NE(window, nullptr);
  test::SaveScreenshot(window->grab(), "progress_long_folder");
  QLabel *line2 = nullptr, *line3 = nullptr;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (l->text().toStdString() == folder) line2 = l;
    if (l->text() == "SVDAYS.TXT") line3 = l;
  }
  ASSERT_NE(line2, nullptr) << "the whole folder is the line's text";
  ASSERT_NE(line3, nullptr);
  EXPECT_EQ(line2->toolTip().toStdString(), folder);
  // The drawn text's rows: one line's height at most, from one band of the label.
  const QImage image = line2->grab().toImage();
  int top = image.height(), bottom = -1, right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        right = std::max(right, x);
      }
  ASSERT_GE(bottom, 0) << "nothing drawn";
  EXPECT_LE(bottom - top + 1, line2->fontMetrics().height()) << "one line";
  EXPECT_GT(right, image.width() / 2) << "the line is used to its end";
  EXPECT_LE(line2->geometry().bottom(), line3->geometry().top());
  progress->Hide();
}

// What Qt's locale data (CLDR) says of each locale, as the first run reads it: the am/pm
// marker of the short time, the day's place in the short date, the first weekday and
// the separators. The C locale is nobody's choice: the program's own habits.
TEST(LocaleHabitsQt, ClockDateOrderWeekAndSeparators) {
  struct Row {
    const char* locale;
    bool clock24, dayFirst, sunday;
    const char* point;
    const char* group;
  };
  const Row rows[] = {
      {"de_DE", true, true, false, ",", "."},
      {"en_US", false, false, true, ".", ","},
      {"en_GB", true, true, false, ".", ","},
      {"fr_FR", true, true, false, ",", "\u202F"},
      {"ja_JP", true, false, true, ".", ","},  // year first: the month before the day
      {"C", false, true, false, ".", ","},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.locale);
    const platform::LocaleHabits h = platform::qt::LocaleHabitsOf(QLocale(QString::fromLatin1(row.locale)));
    EXPECT_EQ(h.clock24, row.clock24);
    EXPECT_EQ(h.dayFirst, row.dayFirst);
    EXPECT_EQ(h.weekStartsSunday, row.sunday);
    EXPECT_EQ(h.decimalPoint, row.point);
    EXPECT_EQ(h.groupSeparator, row.group);
  }
}

TEST(ClipboardUi, EmptyTextLeavesTheClipboard) {
  platform::qt::Frame frame("t", 10, 10);
  ASSERT_TRUE(frame.CopyTextToClipboard("23 September"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "23 September");
  EXPECT_FALSE(frame.CopyTextToClipboard(""));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "23 September");
}

// The device context's conventions, pixel by pixel on an image.
TEST(QtPainter, RectanglesLinesAndFills) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter qp(&image);
    auto p = platform::qt::MakePainter(qp);
    p->SetPen(platform::kBlack);
    p->SetBrush({255, 0, 0});
    p->Rectangle(2, 2, 7, 7);  // pixels 2..6
    p->MoveTo(0, 10);
    p->LineTo(5, 10);  // pixels 0..4: the end point is left out
    p->SetNoBrush();
    p->Rectangle(10, 10, 18, 18);
    p->SetBrush({0, 0, 255});
    p->FloodFill(14, 14, platform::kBlack);
    p->SetPen({0, 255, 0});
    p->MoveTo(0, 0);
    p->LineTo(3, 0);  // the pen survives the fill
  }
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(4, 4), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(4, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(14, 14), QColor(0, 0, 255)) << "filled inside the border";
  EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::white)) << "and not beyond it";
  EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 255, 0));
}

}  // namespace
