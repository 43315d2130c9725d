/*
 * Checks the background grid and the snap guides through the lines they record and the targets
 * they return. The grid tests map a square of world units to pixels, draw over a given world
 * window and look at which pixels or columns are touched. The tracker tests first add points or
 * edges, then rebuild the guides for a view, and after that query or draw them. Limits on cell
 * size, window size and list length are covered as well, since they keep drawing and hovering
 * bounded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "database_fixtures.h"
#include "platform/recording_surface.h"
#include "square_viewport.h"

namespace {

std::vector<CRecordedCall> Lines(const CRecordingSurface& dc) {
  return dc.CallsOf(SurfaceCallKind::Line);
}

TEST(BackgroundGrid, CellsOfFivePixelsOrLessAreNotDrawn) {
  struct Row {
    const char* name;
    int pixels;
    double world;
    bool drawn;
  };
  // The two rows sit on either side of the limit with cells of one unit: 100 / 20 = 5 pixels is
  // too dense, 120 / 20 = 6 is drawn.
  const Row rows[] = {{"5 pixels per unit", 100, 20, false}, {"6 pixels per unit", 120, 20, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CViewTransform viewport;
    MapWorldSquare(viewport, row.pixels, row.world);
    CVTRGrid grid;
    CRecordingSurface dc;
    // The window is given as its top-left and bottom-right corners in world units, so the first y
    // is the larger.
    grid.Draw(dc, viewport, {0, row.world}, {row.world, 0});
    EXPECT_EQ(!Lines(dc).empty(), row.drawn);
  }
}

TEST(BackgroundGrid, LinesStartOneCellOutsideAndStopInsideTheWindow) {
  CViewTransform viewport;
  MapWorldSquare(viewport, 200, 20);
  CVTRGrid grid;
  grid.SetStyle(kGridLines);
  CRecordingSurface dc;
  grid.Draw(dc, viewport, {-0.5, 3.5}, {3.2, 0.5});
  std::set<int> columns;
  for (const CRecordedCall& line : Lines(dc)) {
    // Equal x at both ends marks a vertical line. The set keeps one entry per column, so the
    // number of strokes per column doesn't matter.
    if (line.points[0].x == line.points[1].x) columns.insert(line.points[0].x);
  }
  std::set<int> expected;
  // Column -1 is the first one left of the window's edge at -0.5, and one cell more gives -2. On
  // the right, 3 is the last whole unit before 3.2.
  for (int x = -2; x <= 3; ++x) expected.insert(viewport.WorldToScreen(x, 0).x);
  EXPECT_EQ(columns, expected);
}

TEST(BackgroundGrid, CrossStyleTouchesThreePixelsEachWay) {
  CViewTransform viewport;
  MapWorldSquare(viewport, 200, 20);  // node (10, 10) at pixel (100, 100)
  CVTRGrid grid;
  grid.SetStyle(kGridCrosses);
  grid.SetStyle(11);  // refused
  // A refused style leaves the earlier one in force instead of falling back to some default.
  EXPECT_EQ(grid.style, kGridCrosses);
  CRecordingSurface dc;
  // The window holds only the node (10, 10). Neighbouring nodes are 10 pixels away and can't touch
  // the pixels checked here.
  grid.Draw(dc, viewport, {9.5, 10.5}, {10.5, 9.5});
  std::set<std::pair<int, int>> pixels;
  for (const CRecordedCall& line : Lines(dc)) {
    for (const CPixelPoint& p : LinePixels(line.points[0], line.points[1])) {
      pixels.insert({p.x, p.y});
    }
  }
  for (const auto& p : {std::pair{99, 100}, {100, 100}, {101, 100}, {100, 99}, {100, 101}}) {
    EXPECT_TRUE(pixels.count(p)) << p.first << "," << p.second;
  }
  // Each arm reaches one pixel from the centre, so the second pixel out must stay free.
  EXPECT_FALSE(pixels.count({102, 100}));
  EXPECT_FALSE(pixels.count({100, 98}));
}

TEST(BackgroundGrid, LoadedInvalidStyleOrSpacingDrawsNothing) {
  CViewTransform viewport;
  MapWorldSquare(viewport, 200, 20);
  CVTRGrid grid;
  // Written straight to the field, because SetStyle refuses bad values while an archive could
  // still bring one in.
  grid.style = 12;
  CRecordingSurface dc;
  grid.Draw(dc, viewport, {0, 20}, {20, 0});
  // A valid style is put back so that the second drawing tests the zero spacing alone, with which
  // a loop would never advance.
  grid.style = kGridDots;
  grid.x_spacing = 0.0;
  grid.Draw(dc, viewport, {0, 20}, {20, 0});
  // The surface isn't cleared in between, so this one check covers both drawings.
  EXPECT_TRUE(Lines(dc).empty());
}

// A window of absurd width must not keep the grid loop running for ever.
TEST(BackgroundGrid, HugeWindowIsBounded) {
  CViewTransform viewport;
  MapWorldSquare(viewport, 200, 20);
  CVTRGrid grid;
  CRecordingSurface dc;
  // Cells are 10 pixels wide, so the density limit doesn't apply; about 2e12 columns would have to
  // be walked without a separate bound.
  grid.Draw(dc, viewport, {-1e12, 1e12}, {1e12, -1e12});
  EXPECT_TRUE(Lines(dc).empty());
}

TEST(BackgroundGrid, ArchiveRoundTrip) {
  CVTRGrid grid;
  grid.SetSpacing(0.25, 4);
  grid.colour = MakeColour(10, 20, 30);
  grid.style = kGridLines;
  grid.shown = false;
  CEntityArchive out = CEntityArchive::ForStoring();
  grid.Serialize(out);
  // Three colour bytes, two doubles for the spacing, a four-byte style and one byte for the shown
  // flag: 24 in all.
  EXPECT_EQ(out.Bytes().size(), 3u + 8 + 8 + 4 + 1);
  CVTRGrid loaded;
  CEntityArchive in = CEntityArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.x_spacing, 0.25);
  EXPECT_EQ(loaded.y_spacing, 4);
  EXPECT_EQ(loaded.colour, MakeColour(10, 20, 30));
  EXPECT_EQ(loaded.style, kGridLines);
  EXPECT_FALSE(loaded.shown);
}

// A viewport over world x -5..5, y -5..5 on 100 x 100 pixels.
struct CCentredView {
  CCentredView() {
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 115);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(100, 100);
    // The origin is the top-left corner, so with ten pixels per unit world (0, 0) falls on pixel
    // (50, 50).
    viewport.SetWorldOrigin(-5, 5);
    viewport.SetWorldSize(10, 10);
  }
  // Declared before the viewport, which is given its address, so it is destroyed after it.
  CFakeViewServices view{{0, 0, 100, 100}};
  CViewTransform viewport;
};

TEST(SnapTracker, EdgeExtendsFromTheWindowBorderToItsNearerEnd) {
  CCentredView v;
  CSnapTracker tracker;
  tracker.AddEdge(0, 0, 1, 0);
  tracker.RebuildGuides(v.viewport, v.view.GetClientRect());
  // The guides run along y = 0 from each border to the end of the edge that faces it, and leave
  // the edge itself uncovered.
  const std::vector<CSnapSegment> expected = {{{5, 0}, {1, 0}}, {{-5, 0}, {0, 0}}};
  EXPECT_EQ(tracker.GuideLines(), expected);
}

TEST(SnapTracker, PointsGiveCrossingGuidesAndCrossings) {
  CCentredView v;
  CSnapTracker tracker;
  tracker.AddPoint(-2, 3);
  tracker.AddPoint(1, -1);
  tracker.RebuildGuides(v.viewport, v.view.GetClientRect());
  EXPECT_EQ(tracker.GuideLines().size(), 4u);
  // Each point gives a horizontal and a vertical guide. Two verticals (x = -2, 1) and two
  // horizontals (y = 3, -1) cross four times, and two of the crossings are the points themselves.
  EXPECT_EQ(tracker.GuideCrossings().size(), 4u);
  EXPECT_EQ(tracker.NearestGuideCrossing(-1.8, -0.7), (CPoint2D{-2, -1}));
  CPoint2D start, end;
  // The guide y = 3 is 0.2 away and x = 1 is 0.5 away, so the position is projected onto y = 3 and
  // keeps its x.
  EXPECT_EQ(tracker.NearestGuidePoint(0.5, 2.8, &start, &end), (CPoint2D{0.5, 3}));
  EXPECT_EQ(start, (CPoint2D{-5, 3}));
  EXPECT_EQ(end, (CPoint2D{5, 3}));

  CRecordingSurface dc;
  tracker.DrawGuides(dc, v.viewport);
  const auto lines = Lines(dc);
  const auto red_dotted = std::count_if(lines.begin(), lines.end(), [](const CRecordedCall& c) {
    return c.state.pen == CPenDesc{kPenDot, 1, 0x0000FF};
  });
  // Counting by pen separates the guides from the strokes that mark the crossings.
  EXPECT_EQ(red_dotted, 4);
  EXPECT_EQ(lines.size(), 4u + 4 * 2);  // two strokes per crossing
}

TEST(SnapTracker, EmptyTrackerHasNoTargets) {
  CSnapTracker tracker;
  EXPECT_TRUE(tracker.NearestGuideCrossing(0, 0).IsUnset());
  // Null end pointers are accepted here, where there is no guide to report.
  EXPECT_TRUE(tracker.NearestGuidePoint(0, 0, nullptr, nullptr).IsUnset());
}

// Hovering acquires the same vertex again and again; the lists must neither
// repeat it nor grow without end.
TEST(SnapTracker, AtMost32WithoutDuplicatesOldestDropped) {
  CSnapTracker tracker;
  // The largest float and double values are refused as coordinates, so they can't take up places
  // in the lists.
  EXPECT_FALSE(tracker.AddPoint(FLT_MAX, 0));
  EXPECT_FALSE(tracker.AddEdge(0, 0, 0, DBL_MAX));
  for (int i = 0; i < 40; ++i) {
    tracker.AddPoint(i, 0);
    // The second call repeats the point just added; if duplicates were kept, the oldest survivor
    // would be 24 instead of 8.
    tracker.AddPoint(i, 0);
    tracker.AddEdge(i, 0, i, 1);
  }
  ASSERT_EQ(tracker.AcquiredPoints().size(), CSnapTracker::kMaxAcquired);
  ASSERT_EQ(tracker.AcquiredEdges().size(), CSnapTracker::kMaxAcquired);
  // Of the 40 points numbered 0 to 39 the last 32 remain, so the oldest is 40 - 32 = 8.
  EXPECT_EQ(tracker.AcquiredPoints().front(), (CPoint2D{8, 0}));
  EXPECT_EQ(tracker.AcquiredPoints().back(), (CPoint2D{39, 0}));
  EXPECT_EQ(tracker.AcquiredEdges().front().start, (CPoint2D{8, 0}));
  tracker.Clear();
  EXPECT_TRUE(tracker.AcquiredPoints().empty());
  EXPECT_TRUE(tracker.AcquiredEdges().empty());
}

}  // namespace
