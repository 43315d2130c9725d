#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/dib_layout.h"
#include "platform_qt/paint_dib.h"

namespace {

// 2 x 2 pixels at 24 bits, bottom row first: blue, white below red, green.
std::vector<std::uint8_t> FourColours() {
  const std::vector<std::uint8_t> rows = {
      255, 0, 0, 255, 255, 255, 0, 0,  // bottom: blue, white, filler
      0, 0, 255, 0, 255, 0, 0, 0,      // top: red, green, filler
  };
  return MakePackedDib(2, 2, 24, {}, rows);
}

TEST(PaintDib, EqualSizesCopyThePixelsWhereTheyBelong) {
  QImage canvas(6, 5, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    ASSERT_TRUE(PaintDib(painter, QRect(3, 2, 2, 2), FourColours(), QRect(0, 0, 2, 2)));
  }
  EXPECT_EQ(canvas.pixel(3, 2), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(4, 2), qRgb(0, 255, 0));
  EXPECT_EQ(canvas.pixel(3, 3), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.pixel(4, 3), qRgb(255, 255, 255));
  EXPECT_EQ(canvas.pixel(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.pixel(5, 4), qRgb(0, 0, 0));
  canvas.save("paint_dib_copy.png");
}

// Printing puts the rendered picture on a page many times its size: each
// pixel must become a solid block, not a blend of its neighbours.
TEST(PaintDib, TwiceTheSizeMakesEachPixelATwoByTwoBlock) {
  QImage canvas(4, 4, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    ASSERT_TRUE(PaintDib(painter, QRect(0, 0, 4, 4), FourColours(), QRect(0, 0, 2, 2)));
  }
  const QRgb expected[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 255)}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(canvas.pixel(x, y), expected[y / 2][x / 2]);
    }
  }
  canvas.scaled(64, 64).save("paint_dib_doubled.png");
}

TEST(PaintDib, APartOfTheBitmapAndAnUnreadableOne) {
  QImage canvas(2, 2, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  QPainter painter(&canvas);
  // The source counts from the top row: (1, 1) is the white pixel.
  ASSERT_TRUE(PaintDib(painter, QRect(0, 0, 1, 1), FourColours(), QRect(1, 1, 1, 1)));
  EXPECT_FALSE(PaintDib(painter, QRect(0, 0, 2, 2), {1, 2, 3}, QRect(0, 0, 2, 2)));
  painter.end();
  EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(PaintDib, PaletteBitmapsOfBothHeaderKindsBecomeTheirColours) {
  // An 8-bit info-header bitmap whose table holds the two colours it uses.
  std::vector<std::uint8_t> info = MakePackedDib(2, 1, 8, {0x102030, 0xA0B0C0}, {1, 0, 0, 0});
  info[32] = 2;  // colours used
  EXPECT_EQ(DibToImage(info).pixel(0, 0), qRgb(0xA0, 0xB0, 0xC0));
  EXPECT_EQ(DibToImage(info).pixel(1, 0), qRgb(0x10, 0x20, 0x30));
  // A 1-bit core-header bitmap: 3-byte table entries, 16-bit sizes.
  const std::vector<std::uint8_t> core = {12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 1, 0,  // header
                                          0, 0, 0, 0xFF, 0xFF, 0xFF,           // black, white
                                          0x40, 0, 0, 0};                      // 0 then 1
  const QImage image = DibToImage(core);
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
}

// A table shorter than the bit count allows: an index beyond it must not
// read the bytes that follow the table (here the pixel rows) as a colour.
TEST(PaintDib, AnIndexBeyondAShortColourTableIsBlack) {
  std::vector<std::uint8_t> dib = MakePackedDib(2, 1, 8, {0xFFFFFF}, {0, 0xEE, 0xEE, 0xEE});
  dib[32] = 1;  // one colour used
  const QImage image = DibToImage(dib);
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
}

}  // namespace
