/*
 * Runs the clipper, projection and intersection helpers through tables of hand-worked cases. Each
 * helper is an object that holds its geometry: a test sets the segments, rectangle or point first
 * and then asks for the answer. Some tests reuse one object after changing a mode, a point or a
 * segment, and so also check that an earlier answer does not linger.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/point_segment_projection.h"
#include "drawing/segment_clipper.h"

namespace {

struct ClipRow {
  const char* name;
  double x1, y1, x2, y2;
  bool crossing;
  bool inside;
};

// Rectangle top 1, left 0, bottom 0, right 1. Touching the border counts as
// meeting it, and a segment with both ends outside can still cross.
TEST(SegmentClipper, CrossingAndInsideModes) {
  // Two rows are easy to misread. The segment of "misses a corner" runs along x + y = 2.9, while
  // the corner (1, 1) sums to just 2. The one of "clips both ends" follows y = x + 1 and meets the
  // square at the single point (0, 1).
  const ClipRow rows[] = {
      {"passes through", -1, 0.5, 2, 0.5, true, false},
      {"above", -1, 2, 2, 2, false, false},
      {"touches the corner", 1, 0, 2, -1, true, false},
      {"diagonal inside", 0, 0, 1, 1, true, true},
      {"one end in", 0.5, 0.5, 3, 0.5, true, false},
      {"misses a corner", 0.9, 2, 2, 0.9, false, false},
      {"clips both ends", -0.5, 0.5, 0.5, 1.5, true, false},
      {"vertical on left edge", 0, -1, 0, 2, true, false},
  };
  for (const ClipRow& row : rows) {
    SCOPED_TRACE(row.name);
    CSegmentClipper clipper;
    clipper.SetRect(1, 0, 0, 1);
    clipper.SetSegmentCoords(row.x1, row.y1, row.x2, row.y2);
    EXPECT_EQ(clipper.Clip(), row.crossing);
    clipper.SetInsideMode();
    // The segment is not set again, so Clip must leave the stored ends alone: trimmed to 0..1, the
    // first row would wrongly count as inside.
    EXPECT_EQ(clipper.Clip(), row.inside);
    clipper.SetCrossingMode();
    clipper.SetSegment({row.x2, row.y2}, {row.x1, row.y1});
    EXPECT_EQ(clipper.Clip(), row.crossing) << "reversed";
  }
}

TEST(SegmentClipper, RectFromCornersIsTopLeftThenBottomRight) {
  CSegmentClipper clipper;
  // Here the order is left, top, right, bottom, while SetRect takes top, left, bottom, right.
  clipper.SetRectFromCorners(0, 1, 1, 0);
  clipper.SetInsideMode();
  clipper.SetSegmentCoords(0, 0, 1, 1);
  EXPECT_TRUE(clipper.Clip());
  clipper.SetSegmentCoords(0, 0, 1, 1.01);
  EXPECT_FALSE(clipper.Clip());
}

struct ProjectionRow {
  const char* name;
  CPoint2D a, b, p;
  // 1 when the nearest point is the start, 2 when it lies inside the segment, 3 when it is the
  // end. A zero-length segment gives 1.
  int code;
  CPoint2D foot;
  double distance;
};

TEST(PointSegmentProjection, FootDistanceAndCode) {
  const ProjectionRow rows[] = {
      {"inside", {0, 0}, {1, 0}, {0.5, 1}, 2, {0.5, 0}, 1.0},
      {"beyond the end", {0, 0}, {1, 0}, {2, 1}, 3, {1, 0}, std::sqrt(2.0)},
      {"before the start", {0, 0}, {1, 0}, {-1, 0}, 1, {0, 0}, 1.0},
      {"zero length", {2, 2}, {2, 2}, {5, 6}, 1, {2, 2}, 5.0},
      // 3-4-5 triangle: P = (0, 5) over the segment along (4, 3)/5 from the
      // origin projects to s = 3, foot (2.4, 1.8), distance 4.
      {"slanted", {0, 0}, {8, 6}, {0, 5}, 2, {2.4, 1.8}, 4.0},
  };
  for (const ProjectionRow& row : rows) {
    SCOPED_TRACE(row.name);
    CPointSegmentProjection projection;
    projection.SetSegment(row.a, row.b);
    projection.SetPoint(row.p);
    CPoint2D foot;
    projection.GetFootPoint(foot);
    EXPECT_EQ(projection.GetCode(), row.code);
    EXPECT_NEAR(foot.x, row.foot.x, 1e-12);
    EXPECT_NEAR(foot.y, row.foot.y, 1e-12);
    EXPECT_NEAR(projection.GetDistance(), row.distance, 1e-12);
    EXPECT_EQ(projection.IsFootInside(), row.code == 2);
  }
}

// The record must not hand back the answer for the point it saw before.
TEST(PointSegmentProjection, ChangingThePointRecomputes) {
  CPointSegmentProjection projection;
  projection.SetSegmentCoords(0, 0, 10, 0);
  projection.SetPointCoords(5, 3);
  EXPECT_DOUBLE_EQ(projection.GetDistance(), 3.0);
  projection.SetPointCoords(5, -7);
  EXPECT_DOUBLE_EQ(projection.GetDistance(), 7.0);
}

}  // namespace

#include "drawing/segment_intersection.h"

namespace {

struct MeetRow {
  const char* name;
  double a[4];
  double b[4];
  // 0 for parallel lines, 1 when the crossing lies on both segments, ends included, 2 when the
  // lines cross outside a segment.
  int code;
  CPoint2D point;
};

TEST(SegmentIntersection, MeetsOnlyInsideBothSegments) {
  const MeetRow rows[] = {
      {"diagonals of the unit square", {0, 0, 1, 1}, {0, 1, 1, 0}, 1, {0.5, 0.5}},
      {"parallel", {0, 0, 1, 0}, {0, 1, 1, 1}, 0, {}},
      {"lines cross outside", {0, 0, 1, 0}, {2, -1, 2, 1}, 2, {2, 0}},
      {"shared end", {0, 0, 1, 0}, {1, 0, 1, 1}, 1, {1, 0}},
  };
  for (const MeetRow& row : rows) {
    SCOPED_TRACE(row.name);
    CSegmentIntersection meet;
    meet.SetFirstSegment(row.a[0], row.a[1], row.a[2], row.a[3]);
    meet.SetSecondSegment(row.b[0], row.b[1], row.b[2], row.b[3]);
    int code = -1;
    EXPECT_EQ(meet.Intersect(&code), row.code == 1);
    EXPECT_EQ(code, row.code);
    if (row.code == 0) continue;
    CPoint2D p;
    meet.GetIntersectionPoint(p);
    EXPECT_NEAR(p.x, row.point.x, 1e-12);
    EXPECT_NEAR(p.y, row.point.y, 1e-12);
  }
}

TEST(SegmentIntersection, SettingASegmentClearsTheResult) {
  CSegmentIntersection meet;
  meet.SetFirstSegment(0, 0, 1, 1);
  meet.SetSecondSegment(0, 1, 1, 0);
  ASSERT_TRUE(meet.Intersect());
  meet.SetSecondSegment(5, 5, 6, 5);
  // Meets gives the stored result, which the new segment has reset; a fresh answer needs another
  // Intersect.
  EXPECT_FALSE(meet.Meets());
}

}  // namespace
