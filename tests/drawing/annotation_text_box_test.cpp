/*
 * Checks where an annotation text box puts its text, how large a box it draws behind it and when
 * it draws nothing. The tests draw through a world-to-pixel viewport onto a recording surface,
 * then compare the recorded calls, or the rectangle DrawText hands back, with pixels worked out by
 * hand. Pens, brushes and the order of calls are checked as well as positions.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "drawing/annotation/annotation_text_box.h"
#include "platform/recording_surface.h"
#include "tests/drawing/square_viewport.h"

namespace {

// World (x, y) lands on pixel (x, 100 - y); a 10-point font is 13 pixels
// high with 7-pixel characters at 96 pixels per inch.
class TextBoxFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    MapWorldSquare(viewport, 100, 100);
    // Fixed symbols keep the 10-point font at 13 pixels; the test of tiny symbols turns this off
    // so that its scale takes effect.
    viewport.SetFixedSymbolSize(true);
  }

  CAnnotationTextBox box;
  CViewTransform viewport;
  CRecordingSurface surface;
};

TEST_F(TextBoxFixture, FilledBoxAtEscapementZeroIsThePaddedTextRectangle) {
  // "AB" is 14 x 13, centred on pixel (30, 40): corner (23, 34); padded by 3.
  box.Draw(surface, viewport, "AB", 30, 60, 0, 0x0000FF, 0x00FFFF, 4);
  const auto rects = surface.CallsOf(SurfaceCallKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].rect, (CPixelRect{20, 31, 40, 50}));
  EXPECT_EQ(rects[0].state.brush, CBrushDesc::Solid(0x00FFFF));
  // The outline is black although the text is red; only the brush takes the box colour.
  EXPECT_EQ(rects[0].state.pen, (CPenDesc{kPenSolid, 1, 0x000000}));
  const auto texts = surface.CallsOf(SurfaceCallKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].points.front(), (CPixelPoint{23, 34}));
  EXPECT_EQ(texts[0].state.text_colour, 0x0000FFu);
  EXPECT_EQ(texts[0].state.background_mode, kBackgroundTransparent);
  // The text comes after its box, so the box never covers it.
  EXPECT_EQ(surface.DrawingCalls().back().kind, SurfaceCallKind::Text);
}

TEST_F(TextBoxFixture, TurnedTextTurnsItsBoxAboutTheTextPoint) {
  // The same box (20, 31)-(40, 50) turned 90 degrees counter-clockwise about
  // world (30, 60): world corners (20, 69), (40, 69), (40, 50), (20, 50) go to
  // (21, 50), (21, 70), (40, 70), (40, 50), i.e. pixels (21, 50), (21, 30),
  // (40, 30), (40, 50).
  box.Draw(surface, viewport, "AB", 30, 60, 900, 0, 0xFFFFFF, 4);
  // A rectangle call can only be upright, so a turned box has to arrive as a polygon. Escapement
  // counts tenths of a degree: 900 is 90 degrees.
  EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Rectangle).empty());
  const auto polygons = surface.CallsOf(SurfaceCallKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  const CPixelPoint expected[] = {{21, 50}, {21, 30}, {40, 30}, {40, 50}};
  ASSERT_EQ(polygons[0].points.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // One pixel of slack absorbs the rounding of the turned corners, but their order must still
    // match.
    EXPECT_LE(std::abs(polygons[0].points[k].x - expected[k].x), 1);
    EXPECT_LE(std::abs(polygons[0].points[k].y - expected[k].y), 1);
  }
}

TEST_F(TextBoxFixture, WithoutFillOnlyTheTextIsDrawn) {
  box.SetFillBackground(false);
  box.Draw(surface, viewport, "AB", 30, 60, 0, 0, 0xFFFFFF, 4);
  const auto calls = surface.DrawingCalls();
  // One call in all: without the fill the black outline goes too.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, SurfaceCallKind::Text);
}

TEST_F(TextBoxFixture, TinySymbolScaleHidesTextAndBox) {
  viewport.SetFixedSymbolSize(false);
  viewport.SetSymbolScale(0.3);  // 13 pixels x 0.3: 3 pixels, hidden
  CPixelRect rect{1, 2, 3, 4};
  EXPECT_FALSE(box.DrawText(surface, viewport, "AB", 30, 60, 0, rect, 4));
  box.Draw(surface, viewport, "AB", 30, 60, 0, 0, 0xFFFFFF, 4);
  EXPECT_TRUE(surface.DrawingCalls().empty());
}

TEST_F(TextBoxFixture, ItalicBoxesGrowForLargeSizes) {
  const struct {
    int points;
    int extra;
  } rows[] = {{27, 0}, {28, 2}, {36, 5}, {48, 9}, {72, 15}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.points);
    // A new font in each pass keeps the italic flag set below out of the next row's upright
    // measurement.
    CFontDesc font;
    box.SetFont(row.points, font);
    CPixelRect upright;
    ASSERT_TRUE(box.DrawText(surface, viewport, "A", 30, 60, 0, upright, kAnchorTopLeft));
    font.italic = true;
    box.SetFont(row.points, font);
    CPixelRect italic;
    ASSERT_TRUE(box.DrawText(surface, viewport, "A", 30, 60, 0, italic, kAnchorTopLeft));
    // Both rectangles hold the same letter at the same anchor, so the right edges differ by the
    // italic allowance alone, in pixels.
    EXPECT_EQ(italic.right - upright.right, row.extra);
    EXPECT_EQ(italic.left, upright.left);
  }
}

}  // namespace
