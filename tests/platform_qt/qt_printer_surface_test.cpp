/*
 * Draws through CQtPrinterSurface onto a QPainter that paints into a QImage, then reads the
 * image's pixels to see what would reach the paper. The surface borrows the painter, so both
 * painter and image must outlive its drawing, and the painter is ended before the pixels are read.
 * One test covers sizes, fills, clipping and pens; the other checks that the painter's own clip
 * and pen survive the surface's calls.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform_qt/qt_printer_surface.h"

namespace {

// A page-sized picture at 600 dpi stands for the printer: the surface only
// knows the painter.
QImage PaperAt600Dpi(int width, int height) {
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  // The quotient is 23622.05, and QImage takes whole dots per metre.
  page.setDotsPerMeterX(23622);  // 600 dpi = 600 / 0.0254 dots per metre
  page.setDotsPerMeterY(23622);
  return page;
}

TEST(QtPrinterSurface, DrawsOnThePainterAtThePrintersResolution) {
  QImage page = PaperAt600Dpi(600, 400);
  QPainter painter(&page);
  CQtPrinterSurface surface(painter, {600, 400}, 600, 600);
  EXPECT_TRUE(surface.IsPrinting());
  EXPECT_EQ(surface.GetPixelsPerInchX(), 600);
  EXPECT_EQ(surface.GetDeviceSize(), (CPixelSize{600, 400}));
  // A 10 pt font is 10 / 72 in = 83.3 px at 600 dpi.
  EXPECT_EQ(surface.FontPixelHeight(CFontDesc::Points("Arial", 100)), 83);

  // Colours here hold red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
  surface.FillSolidRect({10, 10, 110, 60}, 0x0000FF);  // red
  {
    // The clip set below lasts as long as this object; leaving the block restores the former one,
    // without which the green fill at x 200 would be lost.
    const CSurfaceStateScope state(surface);
    surface.IntersectClipRect({300, 0, 400, 400});
    surface.FillSolidRect({200, 100, 500, 200}, 0xFF0000);  // blue, clipped to x 300..399
  }
  surface.FillSolidRect({200, 300, 260, 340}, 0x00FF00);  // green, after the clip came back
  const CPenSelection pen(surface, CPenDesc{kPenSolid, 5, 0x000000});
  surface.MoveTo(50, 380);
  surface.LineTo(550, 380);
  painter.end();
  page.save(QStringLiteral(TESKRA_BINARY_DIR "/qt_printer_surface.png"));

  EXPECT_EQ(page.pixel(60, 30), qRgb(255, 0, 0));
  // The rectangle spans x 10 to 109, so column 110 is the first one left white.
  EXPECT_EQ(page.pixel(110, 30), qRgb(255, 255, 255)) << "right edge outside the figure";
  EXPECT_EQ(page.pixel(350, 150), qRgb(0, 0, 255));
  EXPECT_EQ(page.pixel(250, 150), qRgb(255, 255, 255)) << "outside the clip";
  EXPECT_EQ(page.pixel(450, 150), qRgb(255, 255, 255)) << "outside the clip";
  EXPECT_EQ(page.pixel(230, 320), qRgb(0, 255, 0)) << "the clip ends with its scope";
  EXPECT_EQ(page.pixel(300, 380), qRgb(0, 0, 0));
  // A 5-pixel pen centred on row 380 covers rows 378 to 382.
  EXPECT_EQ(page.pixel(300, 378), qRgb(0, 0, 0)) << "a 5-pixel pen";
  EXPECT_EQ(page.pixel(300, 382), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(300, 376), qRgb(255, 255, 255));
}

TEST(QtPrinterSurface, LeavesThePainterAsItFoundIt) {
  QImage page = PaperAt600Dpi(200, 200);
  QPainter painter(&page);
  painter.setClipRect(QRect(0, 0, 100, 100));
  painter.setPen(QPen(Qt::blue));
  CQtPrinterSurface surface(painter, {200, 200}, 600, 600);
  surface.IntersectClipRect({0, 0, 50, 50});
  surface.SelectPen(CPenDesc{kPenDash, 3, 0x00FF00});
  surface.MoveTo(0, 10);
  surface.LineTo(40, 10);
  surface.TextOut(5, 5, "A");
  // Clip and pen are compared while the surface still exists, so they must be back after each
  // drawing call and not just after its destructor.
  EXPECT_EQ(painter.clipBoundingRect().toRect(), QRect(0, 0, 100, 100));
  EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
  painter.fillRect(QRect(60, 60, 20, 20), Qt::black);  // the caller's own clip still holds
  // This square lies outside the caller's 100 by 100 clip, so it must leave no mark.
  painter.fillRect(QRect(150, 150, 20, 20), Qt::black);
  painter.end();
  EXPECT_EQ(page.pixel(70, 70), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(160, 160), qRgb(255, 255, 255));
}

}  // namespace
