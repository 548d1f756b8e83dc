// Pictures at twice the density: drawn from their @2x images, not pixel-doubled.

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/qt/frame.h"

#include <optional>
#include <string>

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
  // Toolbar buttons with curves, slants or lettering; the clock; the Sun and Moon and
  // phase pictures. (The events sheet, disk, monitor and sliders are upright rectangles only,
  // the same at 2x as doubled: they are checked below for coming from their 2x images.)
  for (const Row& row : {Row{"phase_full", 19}, Row{"phase_first_quarter", 19}, Row{"sun_1444", 40},
                         Row{"moon_1555", 40}, Row{"toolbar_500", 20}, Row{"toolbar_501", 20},
                         Row{"toolbar_503", 20}, Row{"toolbar_505", 20},
                         Row{"toolbar_506", 20}, Row{"toolbar_509", 20}, Row{"toolbar_510", 20},
                         Row{"clock2", 16}, Row{"graying", 8}}) {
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

TEST(Pictures, EveryToolbarButtonHasItsSharpImage) {
  for (int id = 500; id <= 510; ++id) {
    const std::string name = "toolbar_" + std::to_string(id);
    const QImage sharp = platform::qt::LoadPicture(name, 2);
    EXPECT_EQ(sharp.size(), QSize(40, 40)) << name;
    EXPECT_EQ(sharp.devicePixelRatio(), 2) << name;
    EXPECT_EQ(platform::qt::LoadPicture(name, 1).size(), QSize(20, 20)) << name;
  }
}

TEST(Pictures, TheWorldMapAtRatioTwoIsDrawnAtDevicePixels) {
  const QImage plain = platform::qt::LoadPicture("world_zones", 1);
  const QImage sharp = platform::qt::LoadPicture("world_zones", 2);
  ASSERT_EQ(sharp.size(), plain.size() * 2);
  EXPECT_EQ(sharp.devicePixelRatio(), 2);
  // Coastlines cross thousands of blocks at device pixels; a doubled map none.
  EXPECT_GT(MixedBlocks(sharp), 2000);
}

TEST(Pictures, PointersAtRatioTwoComeFromTheirSharpImagesWithTheSameHotSpot) {
  struct Row {
    const char* name;
    QPoint spot;  // logical pixels
  };
  for (const Row& row : {Row{"help", {0, 0}}, Row{"hand", {6, 0}}, Row{"arrow_plus", {0, 0}},
                         Row{"mouse_hand", {10, 12}}}) {
    const std::optional<QCursor> sharp = platform::qt::LoadPointer(row.name, 2);
    ASSERT_TRUE(sharp.has_value()) << row.name;
    EXPECT_EQ(sharp->pixmap().size(), QSize(64, 64)) << row.name;
    EXPECT_EQ(sharp->pixmap().devicePixelRatio(), 2) << row.name;
    EXPECT_EQ(sharp->hotSpot(), row.spot) << row.name << ": the same point of the picture";
    EXPECT_GT(MixedBlocks(sharp->pixmap().toImage()), 16) << row.name << ": the outline is doubled pixels";

    const std::optional<QCursor> plain = platform::qt::LoadPointer(row.name, 1);
    ASSERT_TRUE(plain.has_value()) << row.name;
    EXPECT_EQ(plain->pixmap().size(), QSize(32, 32)) << row.name;
    EXPECT_EQ(plain->pixmap().devicePixelRatio(), 1) << row.name;
    EXPECT_EQ(plain->hotSpot(), row.spot) << row.name;
  }
  EXPECT_FALSE(platform::qt::LoadPointer("no_such_pointer", 2).has_value());
}

TEST(Pictures, WithoutASharpImageTheOneTimesPictureServes) {
  // The theme's small icon has no @2x drawing.
  const QImage icon = platform::qt::LoadPicture("icons/hicolor/16x16/apps/org.sorvanta.Sorvanta", 2);
  EXPECT_EQ(icon.size(), QSize(16, 16));
  EXPECT_EQ(icon.devicePixelRatio(), 1);
}

}  // namespace
