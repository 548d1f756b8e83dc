// The Qt side of the platform layer on its own: the progress window, the clipboard and
// the device context's pixels.

#include "main_window_fixture.h"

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
