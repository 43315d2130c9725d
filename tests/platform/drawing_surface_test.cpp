/*
 * Checks which pixels a line covers and what the recording surface keeps of the calls made on it.
 * The surface holds a current state (pen, brush, font, colours, modes, position) and a list of
 * calls, and a recorded line carries the state in effect when it was drawn. The tests set state,
 * draw, and then read the list through CallsOf() or DrawingCalls(). Text sizes come from a fixed
 * rule instead of real fonts, so the expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/recording_surface.h"

namespace {

// Joined lines must set each pixel once, so a line leaves its last pixel out
// in every direction; a line to its own start sets nothing.
TEST(LinePixels, LeavesTheLastPixelOut) {
  struct Row {
    const char* name;
    CPixelPoint from, to;
    std::vector<CPixelPoint> pixels;
  };
  // In the shallow row y rises by 1/3 a step: 0.33 at x = 1 rounds to 0 and 0.67 at x = 2 rounds
  // to 1. The end (3, 1) is left out.
  const Row rows[] = {
      {"right", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
      {"left", {3, 0}, {0, 0}, {{3, 0}, {2, 0}, {1, 0}}},
      {"down", {1, 1}, {1, 3}, {{1, 1}, {1, 2}}},
      {"diagonal", {0, 0}, {3, -3}, {{0, 0}, {1, -1}, {2, -2}}},
      {"shallow", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
      {"empty", {5, 5}, {5, 5}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LinePixels(row.from, row.to), row.pixels);
  }
}

TEST(RecordingSurface, LineRecordsBothEndsAndThePenInEffect) {
  CRecordingSurface surface;
  surface.SelectPen({kPenDash, 2, 0x00FF00});
  surface.MoveTo(1, 2);
  surface.LineTo(10, 2);
  // Starts at (10, 2), since each LineTo() moves the position to its end.
  surface.LineTo(10, 8);
  const auto lines = surface.CallsOf(SurfaceCallKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{1, 2}, {10, 2}}));
  EXPECT_EQ(lines[1].points, (std::vector<CPixelPoint>{{10, 2}, {10, 8}}));
  EXPECT_EQ(lines[1].state.pen, (CPenDesc{kPenDash, 2, 0x00FF00}));
  EXPECT_EQ(surface.State().position, (CPixelPoint{10, 8}));
}

// A colour chosen from a palette carries 0x02000000; drawing with it must
// give the plain colour.
TEST(RecordingSurface, PaletteFlagIsMaskedWhereverAColourIsUsed) {
  CRecordingSurface surface;
  surface.SelectPen({kPenSolid, 1, 0x020000FF});
  surface.SelectBrush(CBrushDesc::Solid(0x02123456));
  surface.SetTextColor(0x02ABCDEF);
  surface.SetBkColor(0x02010203);
  surface.FillSolidRect({0, 0, 4, 4}, 0x02FFFFFF);
  EXPECT_EQ(surface.State().pen.colour, 0x0000FFu);
  EXPECT_EQ(surface.State().brush.colour, 0x123456u);
  EXPECT_EQ(surface.State().text_colour, 0xABCDEFu);
  EXPECT_EQ(surface.State().background_colour, 0x010203u);
  EXPECT_EQ(surface.CallsOf(SurfaceCallKind::FillSolidRect).at(0).colour, 0xFFFFFFu);
}

TEST(RecordingSurface, ScopedSelectionsRestoreThePreviousObjects) {
  CRecordingSurface surface;
  const CPenDesc outer{kPenSolid, 1, 0x111111};
  surface.SelectPen(outer);
  const CSurfaceState before = surface.State();
  {
    // The selections need names: an unnamed one would be destroyed, and its object put back, at
    // the end of its own statement. They end in reverse order, font first and pen last.
    CPenSelection pen(surface, {kPenDot, 3, 0x222222});
    CBrushSelection brush(surface, CBrushDesc::Hatched(kHatchHorizontal, 0xFFFFFF));
    CFontSelection font(surface, CFontDesc::Pixels("Courier", 20));
    EXPECT_EQ(surface.State().pen.width, 3);
    EXPECT_EQ(surface.State().brush.kind, BrushKind::Hatched);
    EXPECT_EQ(surface.State().font.face, "Courier");
  }
  EXPECT_EQ(surface.State(), before);
}

TEST(RecordingSurface, StateScopeRestoresModesClipAndRasterOperation) {
  CRecordingSurface surface;
  const CSurfaceState before = surface.State();
  {
    CSurfaceStateScope scope(surface);
    surface.SetROP2(kRopNot);
    surface.SetBkMode(kBackgroundTransparent);
    surface.SetTextAlign(kAlignCenter | kAlignBaseline);
    surface.IntersectClipRect({10, 10, 50, 50});
  }
  EXPECT_EQ(surface.State(), before);
  // Leaving the scope goes through the surface like other calls, so the restore is itself on the
  // record as the last one.
  EXPECT_EQ(surface.Calls().back().kind, SurfaceCallKind::RestoreState);
}

TEST(RecordingSurface, ClipBoxIntersectsAndResets) {
  CRecordingSurface surface(CRecordingDevice{{200, 100}, 96, 96, false});
  EXPECT_EQ(surface.GetClipBox(), (CPixelRect{0, 0, 200, 100}));
  surface.IntersectClipRect({150, 50, 300, 20});  // given upside down
  // The rectangle is put upright first, to rows 20 to 50, and its right edge of 300 is then cut to
  // the device's 200.
  EXPECT_EQ(surface.GetClipBox(), (CPixelRect{150, 20, 200, 50}));
  surface.IntersectClipRect({0, 0, 160, 30});
  // A further clip can only shrink the box: columns 150 to 200 meet 0 to 160 in 150 to 160, and
  // rows 20 to 50 meet 0 to 30 in 20 to 30.
  EXPECT_EQ(surface.GetClipBox(), (CPixelRect{150, 20, 160, 30}));
  surface.ResetClip();
  EXPECT_EQ(surface.GetClipBox(), (CPixelRect{0, 0, 200, 100}));
}

TEST(RecordingSurface, FiguresAreRecordedInDeviceCoordinates) {
  CRecordingSurface surface;
  surface.Polygon({});  // nothing to draw
  surface.Polygon({{0, 0}, {4, 0}, {4, 4}});
  surface.Ellipse({0, 0, 10, 6});
  surface.Rectangle({1, 2, 3, 4});
  const auto calls = surface.DrawingCalls();
  // Three records from four calls, as the polygon without points leaves none.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].points.size(), 3u);
  EXPECT_EQ(calls[1].rect, (CPixelRect{0, 0, 10, 6}));
  EXPECT_EQ(calls[2].kind, SurfaceCallKind::Rectangle);
}

TEST(RecordingSurface, FontMetricsFollowTheDocumentedRule) {
  CRecordingSurface screen;
  // Points() takes tenths of a point. A character is half as wide as the font is high, so three of
  // them are 18 pixels wide.
  screen.SelectFont(CFontDesc::Points("Arial", 90));  // 9 pt at 96 ppi: 12 px
  EXPECT_EQ(screen.GetTextExtent("abc"), (CPixelSize{3 * 6, 12}));
  // Five bytes but three characters; the width must count characters.
  EXPECT_EQ(screen.GetTextExtent("\xC3\xA9t\xC3\xA9"), (CPixelSize{3 * 6, 12}));  // UTF-8
  CRecordingSurface printer(CRecordingDevice{{4800, 6600}, 600, 600, true});
  printer.SelectFont(CFontDesc::Points("Arial", 90));  // 75 px
  // 9 pt at 600 ppi is 9 * 600 / 72 = 75 pixels, and half of that, 37.5, is rounded up to 38.
  EXPECT_EQ(printer.GetTextExtent("a"), (CPixelSize{38, 75}));
  EXPECT_TRUE(printer.IsPrinting());
  EXPECT_EQ(printer.GetPixelsPerInchX(), 600);
}

struct DrawTextRow {
  const char* name;
  unsigned flags;
  CPixelPoint at;
};

// Text of 2 characters in a 10-pixel font: 10 x 10 pixels, in a 100 x 40 box.
TEST(RecordingSurface, DrawTextPlacesSingleLinesByTheFlags) {
  // Centred text starts at ((100 - 10) / 2, (40 - 10) / 2) = (45, 15). In the last row the bottom
  // flag has no effect without the single-line flag, so the text stays at the top.
  const DrawTextRow rows[] = {
      {"top left", kTextSingleLine, {0, 0}},
      {"centre", kTextSingleLine | kTextCenter | kTextVCenter, {45, 15}},
      {"bottom right", kTextSingleLine | kTextRight | kTextBottom, {90, 30}},
      {"bottom needs single line", kTextBottom, {0, 0}},
  };
  for (const DrawTextRow& row : rows) {
    SCOPED_TRACE(row.name);
    CRecordingSurface surface;
    surface.SelectFont(CFontDesc::Pixels("Arial", 10));
    // DrawText() places text by its flags alone: this alignment must neither shift the expected
    // points nor be lost by the call.
    surface.SetTextAlign(kAlignCenter | kAlignBaseline);
    CPixelRect rect{0, 0, 100, 40};
    EXPECT_EQ(surface.DrawText("ab", rect, row.flags), 10);
    const auto texts = surface.CallsOf(SurfaceCallKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points.at(0), row.at);
    EXPECT_EQ(texts[0].text_clip, std::optional<CPixelRect>(rect));
    EXPECT_EQ(surface.State().text_align, kAlignCenter | kAlignBaseline);
  }
}

TEST(RecordingSurface, DrawTextCalcRectMeasuresWithoutDrawing) {
  CRecordingSurface surface;
  surface.SelectFont(CFontDesc::Pixels("Arial", 10));
  CPixelRect rect{5, 5, 6, 6};
  // Two lines of 10 pixels give the height of 20. The longer line has 4 characters of 5 pixels, so
  // the rectangle keeps its corner at (5, 5) and grows to 25 both ways.
  EXPECT_EQ(surface.DrawText("abcd\nab", rect, kTextCalcRect), 20);
  EXPECT_EQ(rect, (CPixelRect{5, 5, 25, 25}));
  EXPECT_TRUE(surface.DrawingCalls().empty());
}

TEST(RecordingSurface, DrawTextWithoutClipAndOnSeveralLines) {
  CRecordingSurface surface;
  surface.SelectFont(CFontDesc::Pixels("Arial", 10));
  CPixelRect rect{0, 0, 100, 100};
  surface.DrawText("ab\ncd", rect, kTextNoClip);
  const auto texts = surface.CallsOf(SurfaceCallKind::Text);
  // Each line becomes a text call of its own, the second one font height further down.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].points.at(0), (CPixelPoint{0, 10}));
  EXPECT_FALSE(texts[1].text_clip.has_value());
}

TEST(RecordingSurface, DragRectIsFeedbackNotDrawing) {
  CRecordingSurface surface;
  // The new rectangle comes first and the previous one second. The call is kept on record, but
  // DrawingCalls() leaves it out.
  surface.DrawDragRect({0, 0, 20, 20}, {0, 0, 10, 10});
  const auto drags = surface.CallsOf(SurfaceCallKind::DragRect);
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_EQ(drags[0].previous_rect, (CPixelRect{0, 0, 10, 10}));
  EXPECT_TRUE(surface.DrawingCalls().empty());
}

}  // namespace
