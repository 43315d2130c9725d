/*
 * Draws polylines, polygons, lines, circles and points onto a recording surface and compares the
 * recorded calls with pixel positions and pens worked out by hand. Tests based on the fixture
 * share one viewport and one surface: they set up a shape, draw it, then read the strokes back in
 * drawing order. Checks by index therefore depend on the order in which a shape paints its
 * outline, underlay, highlight and markers. The last group leaves drawing aside and checks
 * geometry, hit tests, tip text and archiving directly on the entities.
 */
#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"

#include "drawing/circle_entity.h"
#include "drawing/line_entity.h"
#include "drawing/point_entity.h"
#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "foundation/colour/to_grey.h"
#include "platform/recording_surface.h"

namespace {

// One world unit is ten pixels; world (0, 10) is the top-left pixel.
class DrawingFixture : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture and calls this before each TEST_F body, so a colour mode or
  // pen set in one test can't reach the next.
  void SetUp() override {
    MapWorldSquare(viewport, 100, 10);
    viewport.SetDC(&surface);
  }
  // Returns a copy of the strokes recorded so far. A result taken before Clear or a further Draw
  // doesn't follow the surface, so it has to be fetched again.
  std::vector<CRecordedCall> Lines() const { return surface.CallsOf(SurfaceCallKind::Line); }

  CViewTransform viewport;
  CRecordingSurface surface;
};

// COLORREF keeps red in the lowest byte and blue in the third, so 0xFF0000 is blue and the faded
// (178, 178, 255) is written 0xFFB2B2.
struct ModeRow {
  const char* name;
  int mode;
  COLORREF line;  // as drawn for a blue 0xFF0000 outline
};

// Blue 0xFF0000: grey 0.11 x 255 = 28.05 -> 28 (0x1C); black and white:
// black; faded: blue at lightness 0.85 gives (178, 178, 255).
const ModeRow kModes[] = {
    {"colour", kColourModeColour, 0xFF0000},
    {"black and white", kColourModeBlackWhite, 0x000000},
    {"grey", kColourModeGrey, 0x1C1C1C},
    {"faded", kColourModeFaded, 0xFFB2B2},
};

// No line colour is set here, so the expected values also fix blue as the polyline's starting
// colour.
TEST_F(DrawingFixture, PolylineOutlineInEveryColourMode) {
  for (const ModeRow& row : kModes) {
    SCOPED_TRACE(row.name);
    // Without this the strokes of earlier rows would still be counted and the size check would
    // fail from the second row on.
    surface.Clear();
    viewport.SetColorMode(row.mode);
    CPolyLine polyline;
    polyline.AppendPoint(1, 9);
    polyline.AppendPoint(5, 9);
    polyline.AppendPoint(5, 5);
    // Vertex crosses are recorded as lines too; leaving them on would add strokes to the two sides
    // counted below.
    polyline.SetShowVertices(false);
    polyline.Draw(surface, viewport);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{10, 10}, {50, 10}}));
    EXPECT_EQ(lines[1].points, (std::vector<CPixelPoint>{{50, 10}, {50, 50}}));
    EXPECT_EQ(lines[0].state.pen.colour, row.line);
    // Ties the table to ToGrey in both directions: the grey row must equal its result, and the
    // other rows must differ from it.
    EXPECT_EQ(row.mode == kColourModeGrey, row.line == ToGrey(0xFF0000));
  }
}

TEST_F(DrawingFixture, HiddenSegmentsAreSkippedAndTheRingCloses) {
  CPolygon square;
  square.AppendPoint(1, 9);
  square.AppendPoint(5, 9);
  square.AppendPoint(5, 5);
  square.AppendPoint(1, 5);
  // The index names the side that ends at that vertex, so 2 hides the side from (5, 9) to (5, 5).
  // Of the four sides, 0-1, 2-3 and the closing 3-0 remain.
  square.SetSegmentDrawn(2, false);
  square.SetShowVertices(false);
  square.Draw(surface, viewport);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].points.front(), (CPixelPoint{50, 50}));  // moved past the hidden side
  EXPECT_EQ(lines[2].points.back(), (CPixelPoint{10, 10}));   // closing side
}

// Highlighted: a white underlay, then the highlight pen over every drawn
// segment; the surface's pen is back as it was afterwards.
TEST_F(DrawingFixture, HighlightedPolylineDrawsUnderlayThenHighlight) {
  CPolyLine polyline;
  polyline.AppendPoint(1, 9);
  polyline.AppendPoint(5, 9);
  polyline.SetShowVertices(false);
  polyline.SetHiliteColor(0x00FFFF);
  polyline.SetState(kStateHighlight);
  // Taken before drawing, so the last check compares against the pen the surface really held.
  const CPenDesc before = surface.State().pen;
  viewport.SetColorMode(kColourModeGrey);
  polyline.Draw(surface, viewport);
  const auto lines = Lines();
  // One visible side gives three strokes: the normal outline at index 0, the white underlay at 1
  // and the highlight at 2.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].state.pen.colour, 0xFFFFFFu);
  // In the highlight state the highlight colour goes through the colour mode, unlike the colour of
  // a selected segment.
  EXPECT_EQ(lines[2].state.pen.colour, ToGrey(0x00FFFF));
  EXPECT_EQ(lines[2].state.pen.style, kPenDot);
  EXPECT_EQ(surface.State().pen, before);
}

TEST_F(DrawingFixture, SelectedSegmentsUseTheUnmappedHighlightColour) {
  CPolyLine polyline;
  polyline.AppendPoint(1, 9);
  polyline.AppendPoint(5, 9);
  polyline.SetShowVertices(false);
  polyline.SetHiliteColor(0x00FFFF);
  // The last flag selects the side ending at vertex 1; the middle one, left false, would select
  // the vertex itself.
  polyline.SetVertexSelection(1, false, true);
  viewport.SetColorMode(kColourModeGrey);
  polyline.Draw(surface, viewport);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Grey mode is on, yet the colour arrives unchanged, so a selected segment still stands out in a
  // grey drawing.
  EXPECT_EQ(lines[2].state.pen.colour, 0x00FFFFu);
}

// Vertex crosses: half size 3 in the fill colour, end pixels included.
TEST_F(DrawingFixture, VertexMarkersAtDrawnVertices) {
  CPolyLine polyline;
  polyline.AppendPoint(1, 9);
  polyline.AppendPoint(5, 9);
  polyline.AppendPoint(5, 5);
  polyline.SetSegmentDrawn(2, false);
  polyline.SetFillColor(0x00FF00);
  // Calling the marker step directly leaves the outline out, so the strokes below are crosses
  // alone, two per marked vertex.
  polyline.DrawVertices(false, surface, viewport);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);  // vertices 0 and 1; vertex 2 touches no drawn segment
  // The centre is pixel 10: the arm starts at 10 - 3 = 7 and is given 10 + 3 + 1 = 14 as its end,
  // because a line leaves its last pixel out.
  EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{7, 10}, {14, 10}}));
  EXPECT_EQ(lines[0].state.pen.colour, 0x00FF00u);
}

TEST_F(DrawingFixture, SelectedVertexShowsCornerTick) {
  CPolyLine polyline;
  polyline.AppendPoint(1, 9);
  polyline.AppendPoint(4, 9);
  polyline.AppendPoint(4, 6);
  polyline.SetShowVertices(false);
  // Selects the corner (4, 9) but not the side leading to it, so the extra strokes come from the
  // vertex alone.
  polyline.SetVertexSelection(1, true, false);
  polyline.Draw(surface, viewport);
  const auto lines = Lines();
  // Two sides come first, then the two strokes of the tick.
  ASSERT_EQ(lines.size(), 4u);
  // From a third of the way towards (1, 9) to the corner, then a third of
  // the way towards (4, 6): 0.333 x 30 pixels = 9.99, truncated.
  EXPECT_EQ(lines[2].points, (std::vector<CPixelPoint>{{30, 10}, {40, 10}}));
  // Truncation acts on the final coordinate: 10 + 9.99 = 19.99 becomes 19, while on the other arm
  // 40 - 9.99 = 30.01 becomes 30.
  EXPECT_EQ(lines[3].points, (std::vector<CPixelPoint>{{40, 10}, {40, 19}}));
  EXPECT_EQ(lines[2].state.background_mode, kBackgroundTransparent);
  // The transparent background is needed for the tick only; left in place it would change how
  // later broken pens paint their gaps.
  EXPECT_EQ(surface.State().background_mode, kBackgroundOpaque);
}

// The line's highlight inverts the pixels under it and puts the raster
// operation back afterwards.
TEST_F(DrawingFixture, LineHighlightByInversionIsRestored) {
  CLine line;
  line.SetEnds(1, 9, 5, 5);
  line.SetLineColor(0x0000FF);
  line.SetLineWidth(2);
  line.SetState(kStateHighlight);
  line.Draw(surface, viewport);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].state.rop, kRopCopyPen);
  // The first stroke is the plain line with its own width and red colour; the highlight comes as a
  // second stroke on top.
  EXPECT_EQ(lines[0].state.pen, (CPenDesc{kPenSolid, 2, 0x0000FF}));
  EXPECT_EQ(lines[1].state.rop, kRopNot);
  EXPECT_EQ(lines[1].state.pen.style, kPenDash);
  // Inversion has to run over exactly the same path, or it would mark pixels beside the line.
  EXPECT_EQ(lines[1].points, lines[0].points);
  EXPECT_EQ(surface.State().rop, kRopCopyPen);
  EXPECT_EQ(surface.State().pen, CPenDesc{});
}

// The circle scales its pen to the device, maps its colour and draws with a
// hollow brush whatever brush the surface holds.
TEST_F(DrawingFixture, CircleScalesMapsAndIsHollow) {
  // The viewport keeps its ten pixels per unit, so the 600 dots per inch affect the pen width and
  // not the circle's position or size.
  CRecordingSurface printer(CRecordingDevice{{4800, 6600}, 600, 600, true});
  CCircle circle;
  circle.SetCircle({5, 5}, 2);
  circle.SetLineWidth(2);
  // A solid brush is selected first, so the test can tell that the circle brings its own hollow
  // brush and puts this one back.
  printer.SelectBrush(CBrushDesc::Solid(0x00FF00));
  viewport.SetColorMode(kColourModeGrey);
  circle.Draw(printer, viewport);
  const auto ellipses = printer.CallsOf(SurfaceCallKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  // The centre (5, 5) is pixel (50, 50) and the radius 2 is 20 pixels, which gives 30 to 70 on
  // both axes.
  EXPECT_EQ(ellipses[0].rect, (CPixelRect{30, 30, 70, 70}));
  EXPECT_EQ(ellipses[0].state.pen.width, 13);  // 2 x 6.25 + 0.5
  EXPECT_EQ(ellipses[0].state.pen.colour, ToGrey(0xFF0000));
  EXPECT_EQ(ellipses[0].state.brush.kind, BrushKind::Hollow);
  EXPECT_EQ(printer.State().brush, CBrushDesc::Solid(0x00FF00));
}

TEST_F(DrawingFixture, PointMarkers) {
  C2DPoint point;
  point.SetPositionXY(5, 5);
  point.Draw(surface, viewport);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // LinePixels turns a stroke into the pixels it really covers, so the arm can be checked as 50 -
  // 7 to 50 + 7 whatever end point was passed.
  const auto arm = LinePixels(lines[0].points[0], lines[0].points[1]);
  EXPECT_EQ(arm.front(), (CPixelPoint{43, 50}));
  EXPECT_EQ(arm.back(), (CPixelPoint{57, 50}));
  EXPECT_EQ(lines[0].state.pen.colour, 0x000080u);

  surface.Clear();
  // Highlighting changes the pen from dark red to a dotted bright red and lengthens the arms: the
  // strokes now run from 50 - 8 to 50 + 8.
  point.SetState(kStateHighlight);
  point.SetMarkerStyle(C2DPoint::kMarkerSquare);
  point.Draw(surface, viewport);
  const auto polygons = surface.CallsOf(SurfaceCallKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The square reaches 3 pixels from the centre, so its first corner is 50 - 3 = 47 on both axes.
  EXPECT_EQ(polygons[0].points.front(), (CPixelPoint{47, 47}));
  EXPECT_EQ(polygons[0].state.pen.colour, 0x0000FFu);
  EXPECT_EQ(polygons[0].state.pen.style, kPenDot);
  lines = Lines();
  // The square comes in addition to the cross, whose two arms are still drawn.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{42, 50}, {58, 50}}));
}

// -- Line, circle and point geometry

TEST(LineEntity, EndsExtentsAndSnapshot) {
  CLine line;
  EXPECT_EQ(line.GetStart(), (CPoint2D{1, 1}));
  EXPECT_EQ(line.GetLeft(), 0);
  EXPECT_EQ(line.GetTop(), 1);
  line.SaveSnapshot();
  // Restoring reports whether anything changed; right after saving, nothing has.
  EXPECT_FALSE(line.RestoreSnapshot());
  line.Translate(2, 0);
  EXPECT_EQ(line.GetLeft(), 2);
  // The same snapshot serves again after the first restore, and moves the left edge back from 2 to
  // 0.
  EXPECT_TRUE(line.RestoreSnapshot());
  EXPECT_EQ(line.GetLeft(), 0);
  // Half a turn about the origin takes (1, 1) to (-1, -1). The sine of pi isn't exactly zero in
  // floating point, hence the tolerances.
  ASSERT_TRUE(line.Rotate(0, 0, 180));
  EXPECT_NEAR(line.GetStart().x, -1, 1e-12);
  EXPECT_NEAR(line.GetBottom(), -1, 1e-12);
  // The ends are read back rather than typed in, since rotation may have left rounding errors and
  // only identical values count as no change.
  EXPECT_FALSE(line.SetEnds(line.GetStart().x, line.GetStart().y, line.GetEnd().x, line.GetEnd().y));
}

TEST(LineEntity, IntersectsRectAndNearestEnd) {
  CLine line;
  line.SetEnds(0, 0, 10, 10);
  EXPECT_TRUE(line.IntersectsRect(6, 4, 4, 6, nullptr, 0));
  // This box lies within the line's extents of 0 to 10, but one axis spans 6 to 8 and the other 9
  // to 10, so it misses the diagonal. Comparing extents alone would wrongly accept it.
  EXPECT_FALSE(line.IntersectsRect(10, 6, 9, 8, nullptr, 0));
  CPoint2D p;
  EXPECT_EQ(line.GetNearestVertex(p, 5, 5), (CPoint2D{10, 10}));  // a tie goes to the end
  EXPECT_EQ(line.GetNearestVertex(p, 1, 1), (CPoint2D{0, 0}));
}

TEST(CircleEntity, HitIntersectAndTip) {
  CCircle circle;
  circle.SetCircle({0, 0}, 2);
  EXPECT_TRUE(circle.HitTest(nullptr, 2, 0, false));
  // A small box centred 2 units from the middle straddles the ring. The next one, 1 unit out, lies
  // wholly inside and doesn't count, so only the outline intersects.
  EXPECT_TRUE(circle.IntersectsRect(0.1, 1.9, -0.1, 2.1, nullptr, 0));
  EXPECT_FALSE(circle.IntersectsRect(0.1, 0.9, -0.1, 1.1, nullptr, 0));
  std::string tip;
  circle.get_data_tip_text(1, 0, kPickDataTip, nullptr, tip);
  EXPECT_EQ(tip, "1.000 Distance from Center\nRadius:2.000");
  // The same string is passed again, so a point outside the circle must clear the old text, not
  // just leave it.
  circle.get_data_tip_text(3, 0, kPickDataTip, nullptr, tip);
  EXPECT_EQ(tip, "");
}

TEST(PointEntity, PositionAndArchive) {
  C2DPoint point;
  EXPECT_TRUE(point.GetPosition().IsUnset());
  point.SetPositionXY(3, 4);
  EXPECT_EQ(point.GetLeft(), 3);
  EXPECT_EQ(point.GetTop(), 4);
  // Scaling has no effect on a point: the position loaded below is still (3, 4), not (6, 8).
  EXPECT_FALSE(point.Scale(0, 0, 2, 2));
  point.SetMarkerSize(5);
  point.SetMarkerStyle(C2DPoint::kMarkerSquare);
  CEntityArchive out = CEntityArchive::ForStoring();
  point.Serialize(out);
  C2DPoint loaded;
  CEntityArchive in = CEntityArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.GetPosition(), (CPoint2D{3, 4}));
  EXPECT_EQ(loaded.GetMarkerSize(), 5);
  // The size survives the archive but the style doesn't: a square was stored, and the loaded point
  // still has the cross.
  EXPECT_EQ(loaded.GetMarkerStyle(), C2DPoint::kMarkerCross);
}

}  // namespace
