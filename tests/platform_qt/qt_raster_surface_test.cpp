/*
 * Draws on small CQtRasterSurface objects and reads single pixels back, fixing the exact edges,
 * raster operations, background modes and clipping that callers can count on. Each test makes its
 * own surface, which starts out white, so a white pixel means that nothing was drawn there. Pen,
 * brush, font, colours and modes stay selected until changed, so the order of the calls within a
 * test matters. The last tests cover the ways out of a surface: conversion to a packed DIB,
 * copying to another surface, and the factory that makes buffers.
 */
#include <gtest/gtest.h>

#include "platform/recording_surface.h"
#include "platform_qt/qt_raster_surface.h"

namespace {

// Red is the lowest byte and blue the highest, the reverse of the usual RGB notation.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;

// Joined lines must set each pixel once, or inverted (rubber-band) lines
// would cancel themselves at the joints.
TEST(QtRasterSurface, LineLeavesItsLastPixelOut) {
  CQtRasterSurface surface(40, 40);
  surface.SelectPen({kPenSolid, 1, kRed});
  surface.MoveTo(10, 10);
  surface.LineTo(20, 10);
  surface.LineTo(20, 20);
  EXPECT_EQ(surface.GetPixel(10, 10), kRed);
  EXPECT_EQ(surface.GetPixel(19, 10), kRed);
  EXPECT_EQ(surface.GetPixel(20, 10), kRed);  // drawn by the second line
  EXPECT_EQ(surface.GetPixel(20, 19), kRed);
  // No further line starts here, so the end point of the last one stays unset.
  EXPECT_EQ(surface.GetPixel(20, 20), kWhite);
}

TEST(QtRasterSurface, InvertingPenInvertsWhatLiesUnderIt) {
  CQtRasterSurface surface(40, 40);
  surface.FillSolidRect({0, 0, 20, 40}, kBlack);
  // From here on the pen's red plays no part: each pixel under the line becomes the inverse of
  // what it was.
  surface.SetROP2(kRopNot);
  surface.SelectPen({kPenSolid, 1, kRed});
  surface.MoveTo(10, 5);
  surface.LineTo(30, 5);
  // Column 10 lies on the black half and turns white; column 25 lies on the white half and turns
  // black.
  EXPECT_EQ(surface.GetPixel(10, 5), kWhite);
  EXPECT_EQ(surface.GetPixel(25, 5), kBlack);
  // A second pass puts the picture back.
  surface.MoveTo(10, 5);
  surface.LineTo(30, 5);
  EXPECT_EQ(surface.GetPixel(10, 5), kBlack);
  EXPECT_EQ(surface.GetPixel(25, 5), kWhite);
  // Filled figures invert too; a solid fill does not.
  surface.Rectangle({22, 20, 30, 30});
  // The point is well inside the outline, so it shows the brush area being inverted, from white to
  // black.
  EXPECT_EQ(surface.GetPixel(25, 25), kBlack);
  surface.FillSolidRect({22, 20, 30, 30}, kGreen);
  EXPECT_EQ(surface.GetPixel(25, 25), kGreen);
}

TEST(QtRasterSurface, RectangleAndEllipseLeaveRightAndBottomOut) {
  CQtRasterSurface surface(40, 40);
  surface.SelectPen({kPenSolid, 1, kBlack});
  surface.SelectBrush(CBrushDesc::Solid(kRed));
  // The figure covers 10 to 19 both ways, with the outline on its outermost pixels, so 19 is black
  // and 20 is untouched.
  surface.Rectangle({10, 10, 20, 20});
  EXPECT_EQ(surface.GetPixel(10, 10), kBlack);
  EXPECT_EQ(surface.GetPixel(19, 19), kBlack);
  EXPECT_EQ(surface.GetPixel(19, 10), kBlack);
  EXPECT_EQ(surface.GetPixel(15, 15), kRed);
  EXPECT_EQ(surface.GetPixel(20, 15), kWhite);
  EXPECT_EQ(surface.GetPixel(15, 20), kWhite);

  // Without an outline the brush must reach the edge pixels itself, here 25 to 29.
  surface.SelectPen({kPenNull, 1, kBlack});
  surface.Rectangle({25, 25, 30, 30});
  EXPECT_EQ(surface.GetPixel(25, 25), kRed);
  EXPECT_EQ(surface.GetPixel(29, 29), kRed);
  EXPECT_EQ(surface.GetPixel(30, 29), kWhite);

  CQtRasterSurface round(40, 40);
  round.SelectPen({kPenSolid, 1, kBlue});
  round.SelectBrush(CBrushDesc::Hollow());
  // A box from 0 to 21 covers pixels 0 to 20, an odd width that puts the centre on pixel 10 and
  // the top and bottom of the curve at rows 0 and 20.
  round.Ellipse({0, 0, 21, 21});
  EXPECT_EQ(round.GetPixel(10, 0), kBlue);
  EXPECT_EQ(round.GetPixel(10, 20), kBlue);
  EXPECT_EQ(round.GetPixel(10, 21), kWhite);
  EXPECT_EQ(round.GetPixel(10, 10), kWhite);  // hollow
}

TEST(QtRasterSurface, HatchGapsTakeTheBackgroundOnlyWhenOpaque) {
  struct Row {
    const char* name;
    int mode;
    bool white_left;
  };
  for (const Row& row : {Row{"opaque", kBackgroundOpaque, false},
                         Row{"transparent", kBackgroundTransparent, true}}) {
    SCOPED_TRACE(row.name);
    CQtRasterSurface surface(40, 40);
    surface.SetBkMode(row.mode);
    surface.SetBkColor(kGreen);
    // With no outline, the pixels counted below all come from the brush or the untouched surface.
    surface.SelectPen({kPenNull, 1, kBlack});
    surface.SelectBrush(CBrushDesc::Hatched(kHatchCross, kBlue));
    surface.Rectangle({0, 0, 32, 32});
    int blue = 0, green = 0, white = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const COLORREF c = surface.GetPixel(x, y);
        // Each comparison adds 1 or 0, so the loop counts the pixels of each colour without
        // depending on where the hatch lines fall.
        blue += c == kBlue;
        green += c == kGreen;
        white += c == kWhite;
      }
    }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(white > 0, row.white_left);
    EXPECT_EQ(green > 0, !row.white_left);
  }
}

TEST(QtRasterSurface, StyledPenGapsFollowTheBackgroundMode) {
  CQtRasterSurface surface(40, 10);
  surface.SetBkColor(kGreen);
  surface.SelectPen({kPenDot, 1, kRed});
  // This row is drawn before any background mode is set, so it also shows that a new surface is
  // opaque: the gaps come out green, never white.
  surface.MoveTo(0, 2);
  surface.LineTo(20, 2);
  surface.SetBkMode(kBackgroundTransparent);
  surface.MoveTo(0, 5);
  surface.LineTo(20, 5);
  int red = 0;
  for (int x = 0; x < 20; ++x) {
    red += surface.GetPixel(x, 2) == kRed;
    EXPECT_NE(surface.GetPixel(x, 2), kWhite);
  }
  EXPECT_GT(red, 0);
  EXPECT_LT(red, 20);
  int white = 0;
  for (int x = 0; x < 20; ++x) white += surface.GetPixel(x, 5) == kWhite;
  // Both lines have the same length and start at the same x, so their dots must match. Whatever
  // was not red in the first row is a white gap in the second.
  EXPECT_EQ(white, 20 - red);
}

TEST(QtRasterSurface, DrawingStaysInsideTheClip) {
  CQtRasterSurface surface(40, 40);
  surface.IntersectClipRect({10, 10, 20, 20});
  // The fill and the line both reach far beyond the clip, which keeps only pixels 10 to 19 in each
  // direction.
  surface.FillSolidRect({0, 0, 40, 40}, kBlack);
  surface.SelectPen({kPenSolid, 1, kRed});
  surface.MoveTo(0, 15);
  surface.LineTo(40, 15);
  EXPECT_EQ(surface.GetPixel(5, 5), kWhite);
  EXPECT_EQ(surface.GetPixel(5, 15), kWhite);
  EXPECT_EQ(surface.GetPixel(15, 15), kRed);
  EXPECT_EQ(surface.GetPixel(12, 12), kBlack);
}

TEST(QtRasterSurface, WidePenCoversItsWidth) {
  CQtRasterSurface surface(40, 40);
  surface.SelectPen({kPenSolid, 5, kBlue});
  surface.MoveTo(5, 20);
  surface.LineTo(35, 20);
  // Five pixels centred on row 20 take two rows on either side, 18 to 22.
  for (int y = 18; y <= 22; ++y) EXPECT_EQ(surface.GetPixel(20, y), kBlue) << y;
  EXPECT_EQ(surface.GetPixel(20, 25), kWhite);
}

TEST(QtRasterSurface, TextIsMeasuredAndDrawn) {
  CQtRasterSurface surface(200, 40);
  surface.SelectFont(CFontDesc::Pixels("DejaVu Sans", 20));
  const CPixelSize extent = surface.GetTextExtent("Wedge 12");
  // Glyph sizes depend on the installed fonts, so the extent is checked against lower bounds only.
  EXPECT_GT(extent.cx, 20);
  EXPECT_GE(extent.cy, 18);
  surface.SetBkMode(kBackgroundOpaque);
  surface.SetBkColor(kGreen);
  surface.SetTextColor(kBlack);
  surface.TextOut(5, 5, "Wedge 12");
  EXPECT_EQ(surface.GetPixel(6, 6), kGreen);  // the opaque background box
  // Three pixels past the measured width the background box must have ended, which ties the drawn
  // box to GetTextExtent.
  EXPECT_EQ(surface.GetPixel(5 + extent.cx + 3, 10), kWhite);
}

TEST(QtRasterSurface, DragFrameStaysOutOfThePicture) {
  CQtRasterSurface surface(40, 40);
  // The first rectangle is the frame to show and the second the one shown before; an empty first
  // rectangle, as in the later call, takes the frame away.
  surface.DrawDragRect({5, 5, 30, 30}, {});
  ASSERT_TRUE(surface.DragFrame().has_value());
  EXPECT_EQ(surface.GetPixel(5, 5), kWhite);
  surface.DrawDragRect({}, {5, 5, 30, 30});
  EXPECT_FALSE(surface.DragFrame().has_value());
}

TEST(QtRasterSurface, BitmapIsABottomUpDibWithPaddedRows) {
  CQtRasterSurface surface(3, 2);
  surface.FillSolidRect({0, 0, 1, 1}, MakeColour(10, 20, 30));
  surface.FillSolidRect({2, 1, 3, 2}, MakeColour(40, 50, 60));
  const CPackedDib dib = surface.ToDib();
  ASSERT_EQ(dib.Width(), 3);
  ASSERT_EQ(dib.Height(), 2);
  // Three pixels of 3 bytes make 9, rounded up to the next multiple of 4.
  EXPECT_EQ(dib.RowStride(), 12u);
  const auto& bytes = dib.Bytes();
  ASSERT_EQ(bytes.size(), 40u + 2 * 12);
  // Header fields are wider than a byte and stored low byte first, so values below 256 can be read
  // from their first byte.
  EXPECT_EQ(bytes[0], 40);   // header size
  EXPECT_EQ(bytes[4], 3);    // width
  EXPECT_EQ(bytes[8], 2);    // height, positive: bottom row first
  EXPECT_EQ(bytes[14], 24);  // bits per pixel
  // The top-left pixel sits in the second (last) stored row, blue first.
  EXPECT_EQ(bytes[40 + 12], 30);
  EXPECT_EQ(bytes[40 + 13], 20);
  EXPECT_EQ(bytes[40 + 14], 10);
  // The bottom-right pixel is in the first stored row.
  EXPECT_EQ(bytes[40 + 6], 60);
  // Column 2 starts at byte 2 * 3 = 6 of its row, so blue, green and red are at 6, 7 and 8.
  EXPECT_EQ(bytes[40 + 8], 40);
}

TEST(QtRasterSurface, CopiesOntoAnotherRasterSurfaceOnly) {
  CQtRasterSurface source(20, 20);
  source.FillSolidRect({0, 0, 20, 20}, kRed);
  CQtRasterSurface target(20, 20);
  // The rectangle limits what is copied: pixels 5 to 9 turn red and pixel 10 keeps the target's
  // white.
  EXPECT_TRUE(source.CopyTo(target, {5, 5, 10, 10}));
  EXPECT_EQ(target.GetPixel(5, 5), kRed);
  EXPECT_EQ(target.GetPixel(9, 9), kRed);
  EXPECT_EQ(target.GetPixel(10, 10), kWhite);
  CRecordingSurface recording;
  // A surface of another kind is refused by the return value, so callers must check it.
  EXPECT_FALSE(source.CopyTo(recording, {0, 0, 5, 5}));
}

TEST(QtRasterSurfaceFactory, BuffersOnlyScreens) {
  CQtRasterSurfaceFactory factory;
  CQtRasterSurface screen(10, 10);
  screen.SetScreen(true);
  CQtRasterSurface image(10, 10);
  CRecordingSurface recording;
  EXPECT_TRUE(factory.CanBuffer(screen));
  // Only the SetScreen mark sets this surface apart from the one above.
  EXPECT_FALSE(factory.CanBuffer(image));
  EXPECT_FALSE(factory.CanBuffer(recording));
  // The third argument is the resolution; the buffer made from this surface takes over its 300 dpi
  // but has the size asked for.
  CQtRasterSurface fine(10, 10, 300);
  const auto made = factory.Create(&fine, 30, 20);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetDeviceSize(), (CPixelSize{30, 20}));
  EXPECT_EQ(made->GetPixelsPerInchX(), 300);
  EXPECT_EQ(factory.Create(nullptr, 0, 10), nullptr);
  // The size would be 10,000,000,000 pixels, more than a 32-bit count can hold; like the zero
  // width above, it yields null.
  EXPECT_EQ(factory.Create(nullptr, 100000, 100000), nullptr);
}

}  // namespace
