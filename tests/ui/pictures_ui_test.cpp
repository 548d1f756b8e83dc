// Pictures at twice the density: drawn from their @2x images, not pixel-doubled.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/qt/frame.h"

namespace {

// The picture drawn by the platform painter at (0, 0) of a device of the given ratio.
QImage Drawn(const std::string& name, int logicalSize, qreal ratio) {
  QImage device(QSize(logicalSize, logicalSize) * ratio, QImage::Format_ARGB32);
  device.setDevicePixelRatio(ratio);
  device.fill(Qt::black);
  QPainter qp(&device);
  platform::qt::MakePainter(qp)->DrawBitmap(name, 0, 0, platform::BitmapMode::Copy);
  qp.end();
  return device;
}

// Aligned 2 x 2 blocks of device pixels that are not one colour: none when every
// picture pixel was doubled.
int MixedBlocks(const QImage& image) {
  int mixed = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb a = image.pixel(x, y);
      if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a || image.pixel(x + 1, y + 1) != a) ++mixed;
    }
  return mixed;
}

TEST(Pictures, AtRatioTwoTheyComeFromTheirSharpImages) {
  struct Row {
    const char* name;
    int size;  // logical pixels
  };
  for (const Row& row : {Row{"phase_full", 19}, Row{"phase_first_quarter", 19}, Row{"sun_1444", 40},
                         Row{"moon_1555", 40}}) {
    const QImage sharp = platform::qt::LoadPicture(row.name, 2);
    ASSERT_EQ(sharp.size(), QSize(row.size, row.size) * 2) << row.name << ": its @2x image";
    EXPECT_EQ(sharp.devicePixelRatio(), 2);

    const QImage drawn = Drawn(row.name, row.size, 2);
    EXPECT_GT(MixedBlocks(drawn), row.size / 2) << row.name << ": the edges are not doubled pixels";
    // Pixel for pixel the 2x image over black.
    QImage expected(drawn.size(), QImage::Format_ARGB32);
    expected.fill(Qt::black);
    QImage devicePixels = sharp.convertToFormat(QImage::Format_ARGB32);
    devicePixels.setDevicePixelRatio(1);  // one image pixel to one device pixel
    QPainter(&expected).drawImage(QPoint(0, 0), devicePixels);
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) differ += drawn.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differ, 0) << row.name;

    // At ratio 1 the 1x picture, unscaled.
    const QImage plain = platform::qt::LoadPicture(row.name, 1);
    EXPECT_EQ(plain.size(), QSize(row.size, row.size)) << row.name;
    EXPECT_EQ(plain.devicePixelRatio(), 1);
  }
}

TEST(Pictures, WithoutASharpImageTheOneTimesPictureServes) {
  const QImage toolbar = platform::qt::LoadPicture("toolbar_500", 2);  // no @2x drawing yet
  EXPECT_EQ(toolbar.size(), QSize(20, 20));
  EXPECT_EQ(toolbar.devicePixelRatio(), 1);
}

}  // namespace
