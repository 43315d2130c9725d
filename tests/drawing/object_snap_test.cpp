#include <gtest/gtest.h>

#include "database_fixtures.h"
#include "platform/recording_surface.h"

namespace {

// A database over the 10-pixels-per-unit view with the grid hidden and
// snapping on, unless a test says otherwise.
struct SnapFixture : ::testing::Test {
  SnapFixture() {
    db.SetGridMode(kGridHidden, false);
    db.SetGridSnapAvailable(true);
    db.SetSnapMode(kSnapModeOn);
  }
  CPoint2D Snap(int x, int y, const std::vector<CPoint2D>& candidates = {}) {
    CObjectSnap request(&v.viewport, x, y);
    request.SetShowMarker(true);
    for (const CPoint2D& c : candidates) request.AddCandidate(c);
    return db.ComputeSnapPoint(&request);
  }
  CTenPixelView v;
  CVTRDatabase db;
};

TEST_F(SnapFixture, NoRequestOrViewportSnapsNothing) {
  EXPECT_TRUE(db.ComputeSnapPoint(nullptr).IsUnset());
  CObjectSnap request(nullptr, 1, 1);
  EXPECT_TRUE(db.ComputeSnapPoint(&request).IsUnset());
}

TEST_F(SnapFixture, VertexWithinElevenPixelsIsTakenAtTwelveItIsNot) {
  db.AddEntity(MakePolyline({{5, 5}}, false));  // pixel (50, 50)
  EXPECT_EQ(Snap(61, 39), (CPoint2D{5, 5}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapVertex);
  const CPoint2D free = Snap(62, 38);
  EXPECT_NEAR(free.x, 6.2, 1e-9);
  EXPECT_NEAR(free.y, 6.2, 1e-9);
  EXPECT_EQ(db.GetSnapPointKind(), kSnapFree);
}

TEST_F(SnapFixture, VertexWinsOverANearerEdgePoint) {
  db.AddEntity(MakePolyline({{0, 5}, {5, 5}, {5, 0}}, false));
  // Cursor at world (4.5, 5.1): the edge is 1 pixel away, the vertex 5.
  EXPECT_EQ(Snap(45, 49), (CPoint2D{5, 5}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapVertex);
  // Far from the vertex the edge point is taken.
  EXPECT_EQ(Snap(20, 49), (CPoint2D{2, 5}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapEdge);
}

TEST_F(SnapFixture, SnappingOffLeavesTheFreePointQuantized) {
  db.AddEntity(MakePolyline({{5, 5}}, false));
  db.SetSnapMode(kSnapModeOff);
  CObjectSnap request(&v.viewport, 51, 51);
  request.SetQuantize(true);
  // 4.9 and 5.1 cannot be held exactly; the quantizing floor must not turn
  // 5.1 into 5.099.
  EXPECT_EQ(db.ComputeSnapPoint(&request), (CPoint2D{5.1, 4.9}));
}

TEST(ObjectSnapQuantize, StepFollowsThePixelSize) {
  struct Row {
    const char* name;
    double world_width;  // over 1000 pixels
    CPoint2D in;
    CPoint2D out;
  };
  const Row rows[] = {
      {"pixel 0.01: thousandths", 10.0, {1.23456, -1.23456}, {1.234, -1.235}},
      {"pixel 0.0005: ten-thousandths", 0.5, {1.23456, -1.23456}, {1.2345, -1.2346}},
      {"pixel 0.00005: untouched", 0.05, {1.23456, -1.23456}, {1.23456, -1.23456}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CViewTransform viewport;
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(1000, 1000);
    viewport.SetWorldOrigin(0, row.world_width);
    viewport.SetWorldSize(row.world_width, row.world_width);
    CObjectSnap request(&viewport, 0, 0);
    CPoint2D p = row.in;
    request.QuantizePoint(p);
    EXPECT_NEAR(p.x, row.out.x, 1e-12);
    EXPECT_NEAR(p.y, row.out.y, 1e-12);
  }
}

TEST(ObjectSnapRequest, TwentiethCandidateIsIgnored) {
  CObjectSnap request(nullptr, 0, 0);
  for (int i = 0; i < 19; ++i) EXPECT_TRUE(request.AddCandidate({double(i), 0}));
  EXPECT_FALSE(request.AddCandidate({99, 99}));
  EXPECT_EQ(request.GetCandidateCount(), 19);
  EXPECT_EQ(request.GetCandidate(18), (CPoint2D{18, 0}));
  EXPECT_TRUE(request.GetCandidate(19).IsUnset());
}

TEST_F(SnapFixture, OrthoAlignsWithACandidate) {
  db.SetSnapMode(kSnapModeOff);
  db.SetOption(kOptionOrtho, kOptionOn, false);
  // Cursor at world (5, 0.1): one pixel above the candidate's row.
  EXPECT_EQ(Snap(50, 99, {{0, 0}}), (CPoint2D{5, 0}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapOrtho);
  // And vertically below a candidate.
  EXPECT_EQ(Snap(71, 40, {{7, 0}}), (CPoint2D{7, 6}));
}

TEST_F(SnapFixture, OrthoCornerOfTwoCandidatesEndsTheSearch) {
  db.SetSnapMode(kSnapModeOff);
  db.SetOption(kOptionOrtho, kOptionOn, false);
  // Cursor at world (0.2, 9.8), near the corner (0, 10); the third
  // candidate would align the cursor vertically but is never looked at.
  EXPECT_EQ(Snap(2, 2, {{0, 0}, {10, 10}, {0.3, 5}}), (CPoint2D{0, 10}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapOrtho);
}

TEST_F(SnapFixture, OrthoLineMeetsTheSnappedEdge) {
  db.SetOption(kOptionOrtho, kOptionOn, false);
  db.AddEntity(MakePolyline({{5, 0}, {5, 10}}, false));
  // Cursor at world (5.5, 3.1): on the edge's snap range, and one pixel off
  // the candidate's row; the horizontal through the candidate meets the
  // edge at (5, 3).
  const CPoint2D p = Snap(55, 69, {{0, 3}});
  EXPECT_NEAR(p.x, 5.0, 1e-9);
  EXPECT_NEAR(p.y, 3.0, 1e-9);
  EXPECT_EQ(db.GetSnapPointKind(), kSnapOrthoEdge);
}

TEST_F(SnapFixture, GridNodeBeatsOrthoAlignment) {
  db.SetGridMode(kGridShown, false);
  db.SetOption(kOptionOrtho, kOptionOn, false);
  // Cursor at world (5.3, 0.1): ortho would give (5.3, 0), the grid (5, 0).
  EXPECT_EQ(Snap(53, 99, {{0, 0}}), (CPoint2D{5, 0}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapGrid);
}

TEST(ObjectSnapGrid, NearestNodeRoundsHalfDown) {
  CVTRDatabase db;
  CViewTransform viewport;  // 100 pixels per unit, y = 10 at the top
  viewport.SetScreenOrigin(0, 0);
  viewport.SetScreenSize(1000, 1000);
  viewport.SetWorldOrigin(0, 10);
  viewport.SetWorldSize(10, 10);
  EXPECT_EQ(db.NearestGridNode(250, 651, viewport), (CPoint2D{2, 3}));  // (2.5, 3.49)
  EXPECT_EQ(db.NearestGridNode(251, 650, viewport), (CPoint2D{3, 3}));  // (2.51, 3.5)
}

TEST_F(SnapFixture, GuideCrossingCountsAsAVertex) {
  db.SetOption(kOptionObjectSnap, kOptionOn, false);
  db.SetShowSnapGuides(true);
  db.GetSnapTracker().AddPoint(2, 8);
  db.GetSnapTracker().AddPoint(8, 2);
  db.GetSnapTracker().RebuildGuides(v.viewport, v.view.GetClientRect());
  // Cursor at world (2.3, 2.4), near the crossing (2, 2).
  EXPECT_EQ(Snap(23, 76), (CPoint2D{2, 2}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapVertex);
  // Along a guide, away from crossings: an edge point on the guide.
  EXPECT_EQ(Snap(50, 21), (CPoint2D{5, 8}));
  EXPECT_EQ(db.GetSnapPointKind(), kSnapEdge);
}

TEST_F(SnapFixture, HoverAcquiresVerticesThenEdgesOnlyWithObjectSnap) {
  db.AddEntity(MakePolyline({{1, 1}, {9, 1}}, false));
  EXPECT_FALSE(db.UpdateObjectSnap(v.viewport, 12, 88, nullptr, nullptr));
  db.SetOption(kOptionObjectSnap, kOptionOn, false);
  EXPECT_TRUE(db.UpdateObjectSnap(v.viewport, 12, 88, nullptr, nullptr));  // near (1, 1)
  EXPECT_TRUE(db.UpdateObjectSnap(v.viewport, 50, 88, nullptr, nullptr));  // on the edge
  EXPECT_FALSE(db.UpdateObjectSnap(v.viewport, 50, 40, nullptr, nullptr));
  const CSnapTracker& tracker = db.GetSnapTracker();
  ASSERT_EQ(tracker.AcquiredPoints().size(), 1u);
  EXPECT_EQ(tracker.AcquiredPoints()[0], (CPoint2D{1, 1}));
  ASSERT_EQ(tracker.AcquiredEdges().size(), 1u);
  EXPECT_EQ(tracker.AcquiredEdges()[0], (CSnapSegment{{1, 1}, {9, 1}}));
}

TEST_F(SnapFixture, TrackHoverAsksForHoverOnlyWithObjectSnap) {
  db.TrackHover(&v.view, 10, 10, true);
  EXPECT_EQ(v.view.HoverRequests(), 0);
  db.SetOption(kOptionObjectSnap, kOptionOn, false);
  db.TrackHover(&v.view, 30, 40, true);
  EXPECT_EQ(v.view.HoverRequests(), 1);
  ASSERT_EQ(v.view.Invalidations().size(), 1u);
  EXPECT_EQ(v.view.Invalidations()[0].rect, (CPixelRect{10, 20, 50, 60}));
}

TEST_F(SnapFixture, MarkerShapesAndNoMarkerInAForeignView) {
  CRecordingSurface dc;
  db.SetSnapPoint(5, 5, &v.view, kSnapVertex);
  db.DrawSnapPoint(dc, v.viewport);
  const auto ellipses = dc.CallsOf(SurfaceCallKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].rect, (CPixelRect{37, 37, 63, 63}));

  CFakeViewServices other({0, 0, 100, 100}, 115, 2);
  db.SetSnapPoint(5, 5, &other, kSnapVertex);
  dc.Clear();
  db.DrawSnapPoint(dc, v.viewport);
  EXPECT_TRUE(dc.DrawingCalls().empty());
  EXPECT_EQ(db.GetSnapPointKind(), kSnapNone);
}

}  // namespace
