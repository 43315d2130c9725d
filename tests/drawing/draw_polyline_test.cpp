/*
 * Checks a polyline that is built step by step: fixed vertices followed by a current one that can
 * still move. StartDrawing comes first and AddPoint fixes vertices; DeleteCurrentPoint then begins
 * an arc at the last fixed vertex, SetRubberBandStart gives its through point and SetRubberBandEnd
 * its end, which puts the arc's points into the same vertex list. UndoLastPoint goes back over
 * these steps one at a time. The last test follows the line colour from an option provider to the
 * surface.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "drawing/draw_polyline_entity.h"
#include "drawing/view_transform.h"
#include "foundation/options/option_provider.h"
#include "foundation/options/option_request.h"
#include "platform/recording_surface.h"
#include "tests/drawing/square_viewport.h"

namespace {

CPoint2DArray PointsOf(const CEnt_DrawPolyline& polyline) {
  CPoint2DArray points;
  polyline.GetPoints(points);
  return points;
}

// Arc vertices are computed, so they are compared within 1e-12 and not exactly. A failed size
// check leaves the helper before an index could run past the shorter list.
void ExpectPointsNear(const CPoint2DArray& actual, const CPoint2DArray& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12);
  }
}

TEST(DrawPolylineTest, StartAndUndoOfFixedPoints) {
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  EXPECT_TRUE(polyline.IsVisible());
  EXPECT_FALSE(polyline.CanUndoPoint());
  EXPECT_EQ(polyline.UndoLastPoint(), kDrawStepPoint);
  EXPECT_EQ(PointsOf(polyline), (CPoint2DArray{{0, 0}}));

  polyline.AddPoint({1, 1});
  polyline.AddPoint({2, 3});
  // AddPoint fixes the current vertex at the given place and appends a copy as the new current
  // one: (1, 1) (1, 1) after the first call, (1, 1) (2, 3) (2, 3) after the second.
  EXPECT_EQ(PointsOf(polyline), (CPoint2DArray{{1, 1}, {2, 3}, {2, 3}}));
  polyline.MoveCurrentPoint({5, 5});
  EXPECT_EQ(PointsOf(polyline).back(), CPoint2D(5, 5));
  EXPECT_EQ(polyline.UndoLastPoint(), kDrawStepPoint);
  // Undo takes away the fixed (2, 3) and puts the current vertex, which had moved to (5, 5), back
  // onto (1, 1).
  EXPECT_EQ(PointsOf(polyline), (CPoint2DArray{{1, 1}, {1, 1}}));

  polyline.ResetDrawing();
  EXPECT_FALSE(polyline.IsVisible());
  EXPECT_EQ(polyline.GetVertexCount(), 0);
}

TEST(DrawPolylineTest, ThreePointArcOfFourSegments) {
  // Anchor (1, 0), through (0, 1), end (-1, 0): centre (0, 0). The anchor
  // copy is dropped; 45, 90, 135 and 180 degrees follow, then the end.
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  polyline.AddPoint({1, 0});
  polyline.MoveCurrentPoint({0.5, 0.5});
  // The current vertex at (0.5, 0.5) is dropped, so the arc starts from the fixed (1, 0) and not
  // from where the current one had moved.
  ASSERT_TRUE(polyline.DeleteCurrentPoint(4));
  EXPECT_TRUE(polyline.IsDrawing());
  EXPECT_EQ(polyline.GetAnchorPoint(), CPoint2D(1, 0));
  polyline.SetRubberBandStart({0, 1}, true);
  polyline.SetRubberBandEnd({-1, 0}, true);
  EXPECT_FALSE(polyline.IsDrawing());
  const double h = std::sqrt(0.5);
  // Seven vertices: the anchor, four arc points, the end and one more copy of it. Where false is
  // passed instead, as in the segment count test, that last copy is missing.
  ExpectPointsNear(PointsOf(polyline),
                   {{1, 0}, {h, h}, {0, 1}, {-h, h}, {-1, 0}, {-1, 0}, {-1, 0}});
  // Undo walks back through the arc's steps to the plain polyline.
  EXPECT_EQ(polyline.UndoLastPoint(), kDrawStepArcThrough);
  // UndoLastPoint returns the state it went back to, not the step it removed. First the end goes,
  // then the through point, and the third call gives up the arc and brings the current vertex back
  // onto (1, 0).
  EXPECT_TRUE(polyline.IsDrawing());
  EXPECT_EQ(polyline.UndoLastPoint(), kDrawStepArcBegun);
  EXPECT_EQ(PointsOf(polyline), (CPoint2DArray{{1, 0}}));
  EXPECT_EQ(polyline.UndoLastPoint(), kDrawStepPoint);
  EXPECT_FALSE(polyline.IsDrawing());
  EXPECT_EQ(PointsOf(polyline), (CPoint2DArray{{1, 0}, {1, 0}}));
}

TEST(DrawPolylineTest, ThroughPointOnTheAnchorGivesAHalfCircleFromTheEnd) {
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  polyline.AddPoint({0, 0});
  ASSERT_TRUE(polyline.DeleteCurrentPoint(2));
  // A through point on the anchor leaves only two distinct points, which fix no single circle. The
  // stretch from (0, 0) to (2, 0) is then taken as the diameter, with radius 1.
  polyline.SetRubberBandStart({0, 0}, false);
  polyline.SetRubberBandEnd({2, 0}, false);
  // About (1, 0) from the end: (2, 0), then turned by 90 and 180 degrees.
  ExpectPointsNear(PointsOf(polyline), {{0, 0}, {2, 0}, {1, 1}, {0, 0}});
}

TEST(DrawPolylineTest, SegmentCountsAreLimited) {
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  polyline.AddPoint({1, 0});
  std::string message;
  // A refused count changes nothing: no arc begins, and both the fixed and the current vertex
  // stay.
  EXPECT_FALSE(polyline.DeleteCurrentPoint(1001, &message));
  EXPECT_EQ(message, "An arc can have at most 1000 segments.");
  EXPECT_FALSE(polyline.IsDrawing());
  EXPECT_EQ(polyline.GetVertexCount(), 2);
  // Zero means the default of 20 chords: anchor dropped, 20 points and the end.
  ASSERT_TRUE(polyline.DeleteCurrentPoint(0));
  polyline.SetRubberBandStart({0, 1}, false);
  polyline.SetRubberBandEnd({-1, 0}, false);
  EXPECT_EQ(polyline.GetVertexCount(), 1 + 20 + 1);
}

TEST(DrawPolylineTest, DragAnchorsLeaveOutTheCurrentVertex) {
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  polyline.AddPoint({0, 0});
  polyline.AddPoint({1, 0});
  polyline.AddPoint({2, 0});  // vertices (0,0) (1,0) (2,0) and the current (2,0)
  polyline.SetVertexSelection(2, true, false);
  CPoint2D anchor;
  EXPECT_EQ(polyline.GetDragAnchorCount(), 1);  // (1, 0); the current vertex is not one
  EXPECT_EQ(polyline.GetDragAnchor(anchor, 0), CPoint2D(1, 0));
  // An index past the last anchor gives an unset point.
  EXPECT_TRUE(polyline.GetDragAnchor(anchor, 1).IsUnset());
  ASSERT_TRUE(polyline.DeleteCurrentPoint(8));
  EXPECT_EQ(polyline.GetDragAnchorCount(), 1);
  // Once an arc has begun, the anchor is the vertex it starts from, here the last fixed one.
  EXPECT_EQ(polyline.GetDragAnchor(anchor, 0), CPoint2D(2, 0));
}

TEST(DrawPolylineTest, VertexFlagsAfterTheArcStart) {
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  polyline.AddPoint({0, 0});
  polyline.AddPoint({1, 0});
  ASSERT_TRUE(polyline.DeleteCurrentPoint(4));
  polyline.SetRubberBandStart({2, 1}, false);
  polyline.SetRubberBandEnd({3, 0}, false);
  // The arc starts at vertex 1, (1, 0), so the flags begin at index 2, the first vertex the arc
  // added; the start itself is left out.
  polyline.SetVertexFlagsFrom(true);
  EXPECT_FALSE(polyline.IsVertexSelected(0));
  EXPECT_FALSE(polyline.IsVertexSelected(1));
  for (int i = 2; i < polyline.GetVertexCount(); ++i) EXPECT_TRUE(polyline.IsVertexSelected(i));
}

class TunnelColour : public COptionProvider {
 public:
  bool GetOption(COptionRequest& request) override {
    // Returning false leaves other requests unanswered by this provider, so only the tunnel colour
    // comes from it.
    if (request.GetRequestId() != kOptionDrawingTunnelColour) return false;
    request.AnswerColour(0x00AA00);
    return true;
  }
};

TEST(DrawPolylineTest, DrawsInTheDocumentsSectionColour) {
  CEnt_DrawPolyline polyline;
  polyline.StartDrawing();
  polyline.AddPoint({1, 1});
  polyline.AddPoint({5, 5});
  polyline.SetShowVertices(false);
  CViewTransform viewport;
  MapWorldSquare(viewport, 100, 10);
  COptionProviderTable providers{};
  TunnelColour colour;
  viewport.SetViewSource(nullptr, nullptr, nullptr, &providers, "", 115);
  viewport.RegisterOptionProvider(&colour, 0);
  CRecordingSurface surface;
  // Draw is the first call to hand the polyline the viewport, so the provider's colour can reach
  // it only here. Vertices are hidden beforehand so that the recorded lines are those of the
  // polyline itself.
  polyline.Draw(surface, viewport);
  EXPECT_EQ(polyline.GetLineColor(), 0x00AA00u);
  const auto lines = surface.CallsOf(SurfaceCallKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().state.pen.colour, 0x00AA00u);
}

}  // namespace
