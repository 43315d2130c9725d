/*
 * Checks the geometric queries and edits of CPolyLine and CPolygon, plus their label, data tip and
 * archive output, against shapes small enough to work out by hand. Segments are numbered by the
 * vertex they end at, so segment 1 runs from vertex 0 to vertex 1 and segment 0 is the closing
 * one. Several tests change selection, visibility or vertices step by step on one object, so later
 * expectations depend on the earlier calls. The self-intersection search is also compared with a
 * plain pair-by-pair test on random chains.
 */
#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"

#include <cmath>
#include <random>
#include <vector>

#include "drawing/polygon.h"
#include "drawing/polyline.h"
#include "drawing/segment_intersection.h"
#include "drawing/view_transform.h"

namespace {

// Points go after those already there, and SetClosed runs even when closed is left at false. A
// CPolygon starts out closed, so its callers pass true.
void Fill(CPolyLine& polyline, std::initializer_list<CPoint2D> points, bool closed = false) {
  for (const CPoint2D& p : points) polyline.AppendPoint(p.x, p.y);
  polyline.SetClosed(closed);
}

TEST(PolylineQueries, NearestVertex) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {2, 0}, {2, 2}});
  // (1, 0) is equally far from vertices 0 and 1: the lower index wins.
  EXPECT_EQ(polyline.FindNearestVertexIndex(1, 0, true), 0);
  polyline.SetVertexSelection(0, true, false);
  // Passing false skips selected vertices: vertex 0 is 0.1 away but selected, so vertex 1 at 1.9
  // is the answer.
  EXPECT_EQ(polyline.FindNearestVertexIndex(0.1, 0, false), 1);
  EXPECT_EQ(polyline.FindNearestVertexIndex(0.1, 0, true), 0);
  // Vertex 2 of the open chain has only its incoming segment; hidden, it
  // no longer counts.
  polyline.SetSegmentDrawn(2, false);
  EXPECT_EQ(polyline.FindNearestVertexIndex(2, 2.1, true), 1);
  CPolyLine empty;
  CPoint2D p;
  EXPECT_TRUE(empty.GetNearestVertex(p, 0, 0).IsUnset());
}

TEST(PolylineQueries, NearestSegmentCountsOnlyFeetInside) {
  CPolyLine ring;
  Fill(ring, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
  EXPECT_EQ(ring.GetNearestEdgeIndex(2, 0.5), 1);
  EXPECT_EQ(ring.GetNearestEdgeIndex(3.5, 2), 2);
  EXPECT_EQ(ring.GetNearestEdgeIndex(0.5, 2), 0);  // the closing segment
  // Beyond the end of every segment: no foot inside.
  CPolyLine open;
  Fill(open, {{0, 0}, {4, 0}});
  EXPECT_EQ(open.GetNearestEdgeIndex(6, 1), -1);
  // With selected ends skipped the closing segment drops out.
  ring.SetVertexSelection(0, true, false);
  // Segments 0 and 1 both touch the selected vertex 0. The bottom side is 2 away as well, so a
  // result of 1 here would mean that a side with a selected end was counted.
  EXPECT_EQ(ring.FindNearestSegmentEnd(true, 0.5, 2, false), 3);  // top side, 2 away
  EXPECT_EQ(ring.FindNearestSegmentEnd(true, 0.5, 2, true), 0);
  int end = -1;
  CPoint2D start, stop;
  ASSERT_TRUE(ring.FindNearestEdge(0.5, 2, end, start, stop, true));
  EXPECT_EQ(end, 0);
  EXPECT_EQ(start, (CPoint2D{0, 4}));
  EXPECT_EQ(stop, (CPoint2D{0, 0}));
}

TEST(PolylineQueries, NearestOutlinePoint) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {10, 0}});
  // The results start with values other than the expected ones, so a call that fails to write them
  // is caught.
  bool is_vertex = true;
  int index = -1;
  CPoint2D p;
  polyline.GetNearestOutlinePoint(p, 4, 3, &is_vertex, &index);
  EXPECT_EQ(p, (CPoint2D{4, 0}));
  EXPECT_FALSE(is_vertex);
  EXPECT_EQ(index, 1);
  // (0.5, 0.5): the vertex (0, 0) lies sqrt(0.5) away, the foot (0.5, 0)
  // only 0.5; the foot wins. At (-1, 0) only the vertex is there.
  polyline.GetNearestOutlinePoint(p, -1, 0, &is_vertex, &index);
  EXPECT_EQ(p, (CPoint2D{0, 0}));
  EXPECT_TRUE(is_vertex);
  EXPECT_EQ(index, 0);
}

TEST(PolylineQueries, InsertVertexOnOutline) {
  CPolyLine square;
  Fill(square, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
  double distance = 0;
  bool found = false;
  // kOutlineMeasure changes nothing: the return value false says that no vertex was inserted,
  // while found and distance still report the bottom side 0.5 away.
  EXPECT_FALSE(square.InsertVertexOnOutline(kOutlineMeasure, 2, 0.5, &distance, &found));
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(distance, 0.5);
  EXPECT_EQ(square.GetVertexCount(), 4);
  // Next to the closing side the new vertex goes to the end.
  EXPECT_TRUE(square.InsertVertexOnOutline(kOutlineInsert, 0.5, 1, &distance, &found));
  EXPECT_EQ(square.GetVertexCount(), 5);
  EXPECT_EQ(square.GetVertexPoint(4), (CPoint2D{0, 1}));
  EXPECT_TRUE(square.InsertVertexOnOutline(kOutlineInsert, 2, 0.5, nullptr, nullptr));
  EXPECT_EQ(square.GetVertexPoint(1), (CPoint2D{2, 0}));
  EXPECT_FALSE(square.InsertVertexOnOutline(kOutlineInsert, 9, 9, nullptr, &found));
  EXPECT_FALSE(found);
}

TEST(PolylineQueries, FindInsertIndex) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 0}, {2, 0}, {2, 2}});
  // (2, 0) is vertex 2, the end of segment 2 and the start of segment 3. The later segment is
  // expected, so a point inserted there would follow vertex 2.
  EXPECT_EQ(polyline.FindInsertIndex({2, 0}), 3);
  EXPECT_EQ(polyline.FindInsertIndex({2, 1}), 3);
  EXPECT_EQ(polyline.FindInsertIndex({5, 5}), -1);
}

TEST(PolylineQueries, LengthOrientationMonotonic) {
  CPolyLine triangle;
  Fill(triangle, {{0, 0}, {3, 0}, {3, 4}});
  EXPECT_DOUBLE_EQ(triangle.GetLength(false), 7.0);
  EXPECT_DOUBLE_EQ(triangle.GetLength(true), 12.0);  // 3-4-5

  CPolyLine clockwise;
  Fill(clockwise, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_TRUE(clockwise.IsClockwise());
  clockwise.ReverseVertices();
  EXPECT_FALSE(clockwise.IsClockwise());
  CPolyLine collinear;
  Fill(collinear, {{0, 0}, {1, 1}, {2, 2}});
  // Zero area has no direction; such a chain counts as clockwise, so true alone does not prove
  // that the points enclose anything.
  EXPECT_TRUE(collinear.IsClockwise());

  bool x = false, y = true;
  CPolyLine peak;
  Fill(peak, {{0, 0}, {1, 1}, {2, 0}});
  peak.IsMonotonic(x, y);
  EXPECT_TRUE(x);
  EXPECT_FALSE(y);
  CPolyLine two;
  Fill(two, {{0, 0}, {0, 0}});
  two.IsMonotonic(x, y);
  EXPECT_TRUE(x && y);
}

// Every pair of segments that are not neighbours, tested one by one: the
// definition the sweep of IsSelfIntersecting must agree with.
bool MeetsAnyOtherSegment(const std::vector<CPoint2D>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // Here a segment has the index of its start point, unlike in CPolyLine. A closed ring has one
  // more segment, from the last point back to the first.
  const int segments = closed ? count : count - 1;
  for (int a = 0; a < segments; ++a) {
    // Neighbours share an end and would meet there, so b starts two further on. This also keeps a
    // + 1 within the array, so that just b + 1 has to wrap.
    for (int b = a + 2; b < segments; ++b) {
      // In a closed ring the first and last segments are neighbours too, sharing point 0. In an
      // open chain b stops at count - 2, so this skips nothing.
      if (a == 0 && b == count - 1) continue;
      CSegmentIntersection meet;
      meet.SetFirstSegment(points[a].x, points[a].y, points[a + 1].x, points[a + 1].y);
      meet.SetSecondSegment(points[b].x, points[b].y, points[(b + 1) % count].x, points[(b + 1) % count].y);
      if (meet.Intersect()) return true;
    }
  }
  return false;
}

// Random rings on a coarse lattice touch and overlap often: corners on
// other segments, collinear stretches, repeated vertices, open and closed.
TEST(PolylineQueries, SelfIntersectionAgreesWithTestingEveryPair) {
  // The fixed seed repeats the same cases on each run with the same standard library.
  std::mt19937 random(7);
  // Halves from 0 to 3 are exact in binary, so corners placed on the same lattice point coincide
  // exactly, not just within rounding.
  std::uniform_int_distribution<int> lattice(0, 6);
  // Four points are the fewest that give two segments that are not neighbours.
  std::uniform_int_distribution<int> sizes(4, 12);
  int crossing = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    std::vector<CPoint2D> points(static_cast<std::size_t>(sizes(random)));
    for (CPoint2D& point : points) point = {0.5 * lattice(random), 0.5 * lattice(random)};
    const bool closed = trial % 2 == 0;
    CPolyLine polyline;
    for (const CPoint2D& point : points) polyline.AppendPoint(point.x, point.y);
    polyline.SetClosed(closed);
    const bool expected = MeetsAnyOtherSegment(points, closed);
    crossing += expected ? 1 : 0;
    ASSERT_EQ(polyline.IsSelfIntersecting(), expected) << "trial " << trial;
  }
  EXPECT_GT(crossing, 400) << "the cases must include rings that cross and rings that do not";
  EXPECT_LT(crossing, 3600);
}

// A ring of 100000 vertices (the most a section takes) is checked in a
// moment; one vertex pulled across the ring makes it cross itself.
TEST(PolylineQueries, SelfIntersectionOfAHundredThousandVertices) {
  // Testing each pair would take about 100000 x 100000 / 2, or 5 billion, intersections, which is
  // why a sweep matters at this size.
  constexpr int kCount = 100000;
  CPolygon ring;
  for (int i = 0; i < kCount; ++i) {
    const double angle = 2.0 * M_PI * i / kCount;
    ring.AppendPoint(5.0 * std::cos(angle), 5.0 * std::sin(angle));
  }
  EXPECT_FALSE(ring.IsSelfIntersecting());
  // Vertex 50000 lies at angle pi, near (-5, 0). Moved to (6, 0) it leaves the circle on the far
  // side, so its two sides cut through the ring near (5, 0).
  ring.MoveVertexTo(kCount / 2, 6.0, 0.0);
  EXPECT_TRUE(ring.IsSelfIntersecting());
}

TEST(PolylineQueries, SelfIntersection) {
  CPolyLine bow_tie;
  Fill(bow_tie, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true);
  EXPECT_TRUE(bow_tie.IsSelfIntersecting());
  CPolyLine square;
  Fill(square, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
  EXPECT_FALSE(square.IsSelfIntersecting());
  CPolyLine triangle;
  Fill(triangle, {{0, 0}, {1, 0}, {0.5, 1}}, true);
  EXPECT_FALSE(triangle.IsSelfIntersecting());
}

TEST(PolylineQueries, HitTestNeedsAClosedRing) {
  CPolyLine open;
  Fill(open, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_FALSE(open.HitTest(nullptr, 1, 1, true));
  CPolyLine ring;
  Fill(ring, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
  EXPECT_TRUE(ring.HitTest(nullptr, 1, 1, false));
  EXPECT_TRUE(ring.HitTest(nullptr, 0, 1, true));
  EXPECT_FALSE(ring.HitTest(nullptr, 0, 1, false));
  EXPECT_TRUE(ring.IntersectsRect(3, 1.5, 1.5, 3, nullptr, 0));
  // The square from 0.5 to 1.5 lies wholly within the ring and meets no side, so it does not count
  // as intersecting; the one from 1.5 to 3 above encloses the corner (2, 2).
  EXPECT_FALSE(ring.IntersectsRect(1.5, 0.5, 0.5, 1.5, nullptr, 0));
}

TEST(PolylineQueries, ExportAndLabels) {
  CPolyLine triangle;
  Fill(triangle, {{0, 0}, {1, 0}, {0, 1}}, true);
  CPoint2DArray points;
  ASSERT_TRUE(triangle.GetExportPart(0, points));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points.back(), points.front());

  // Segments 1 and 2 are the two that meet at vertex 1. Segment 0 stays drawn, yet it does not
  // keep the label of vertex 2, where it starts.
  triangle.SetSegmentDrawn(1, false);
  triangle.SetSegmentDrawn(2, false);
  triangle.SetVertexSelection(2, true, false);
  CVertexLabelList labels;
  ASSERT_TRUE(triangle.GetVertexLabels(labels));
  EXPECT_EQ(labels.type_id, kTypePolyLine);
  // A plain polyline counts as open for labels: the last vertex has no
  // outgoing segment.
  EXPECT_EQ(labels.shown, (std::vector<std::uint8_t>{1, 0, 0}));
  EXPECT_EQ(labels.selected, (std::vector<std::uint8_t>{0, 0, 1}));
}

// Maps 10 world units to 100 pixels, so vertex 0 at (1.5, 2) falls on pixel (15, 80). The tip
// point sits 3 pixels right of it and 2 up: near enough to find the vertex but not on it, so the
// text has to show the vertex's coordinates and not the tip's own 1.8, 2.2.
class DataTipFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    MapWorldSquare(viewport, 100, 10);
    viewport.SetDataTipsEnabled(true);
    polyline.AppendPoint(1.5, 2);
    polyline.AppendPoint(8, 8);
    const CPixelPoint tip = viewport.WorldToScreen(1.5, 2);
    viewport.SetTipPoint(tip.x + 3, tip.y - 2);
  }
  CViewTransform viewport;
  CPolyLine polyline;
};

TEST_F(DataTipFixture, VertexUnderTheTipPoint) {
  std::string text;
  polyline.get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
  EXPECT_EQ(text, "1.500, 2.000");
  viewport.SetLabelStyle(1, 0, 0xFFFFFF, false);
  polyline.get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
  EXPECT_EQ(text, "1.5, 2.0");
  viewport.SetDataTipMode(kDataTipNone);
  polyline.get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
  EXPECT_EQ(text, "");
  viewport.SetDataTipMode(kDataTipFourth);
  polyline.get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(polyline.IsPickable({0, 0}, &viewport, kPickDataTip));
  EXPECT_FALSE(polyline.IsPickable({0, 0}, &viewport, kPickSelect));
}

TEST_F(DataTipFixture, InvalidRectGrowsOnlyWhileLabelsCanShow) {
  CPixelRect plain, grown;
  polyline.GetInvalidRect(plain, viewport, nullptr);
  polyline.SetShowVertexCoords(true);
  polyline.GetInvalidRect(grown, viewport, nullptr);
  EXPECT_EQ(grown, plain);
  viewport.SetShowCoordinateLabels(true);
  polyline.GetInvalidRect(grown, viewport, nullptr);
  EXPECT_EQ(grown, plain.Inflated(160, 80));
}

// -- Polygon

TEST(Polygon, DefaultsAndMinimum) {
  CPolygon triangle;
  EXPECT_TRUE(triangle.IsClosed());
  EXPECT_EQ(triangle.GetTypeId(), kTypePolygon);
  EXPECT_EQ(triangle.GetMinVertices(), 3);
  Fill(triangle, {{0, 0}, {1, 0}, {0, 1}}, true);
  bool refused = false;
  triangle.DeleteLastVertex(refused);
  EXPECT_TRUE(refused);
}

TEST(Polygon, OrientationKeepsFlagsWithTheirVertices) {
  CPolygon polygon;
  Fill(polygon, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
  EXPECT_FALSE(polygon.SetCounterClockwise(true));
  EXPECT_EQ(polygon.GetVertexPoint(1), (CPoint2D{1, 0}));
  polygon.SetVertexSelection(1, true, false);
  EXPECT_TRUE(polygon.SetCounterClockwise(false));
  EXPECT_TRUE(polygon.IsClockwise());
  // Reversing four vertices sends index i to 3 - i, so (1, 0) moves from 1 to 2 and its selection
  // has to move with it.
  EXPECT_EQ(polygon.GetVertexPoint(2), (CPoint2D{1, 0}));
  EXPECT_TRUE(polygon.IsVertexSelected(2));
}

TEST(Polygon, SelfIntersectionPoint) {
  CPolygon bow_tie;
  Fill(bow_tie, {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true);
  CPoint2D meet;
  ASSERT_TRUE(bow_tie.FindSelfIntersection(&meet));
  EXPECT_NEAR(meet.x, 1.0, 1e-12);
  EXPECT_NEAR(meet.y, 1.0, 1e-12);
  CPolygon convex;
  Fill(convex, {{0, 0}, {3, 0}, {4, 2}, {1, 3}}, true);
  EXPECT_FALSE(convex.FindSelfIntersection(nullptr));
  CPolygon triangle;
  Fill(triangle, {{0, 0}, {1, 0}, {0, 1}}, true);
  EXPECT_FALSE(triangle.FindSelfIntersection(nullptr));
}

// Shoelace by hand: the L-shape (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) is a 2 x 2
// square less its 1 x 1 upper-right quarter: area 3.
TEST(Polygon, AreaAgainstHandComputedShapes) {
  struct Row {
    const char* name;
    // A view of an array that lives as long as rows does; a Row copied out of the test would point
    // at dead storage.
    std::initializer_list<CPoint2D> points;
    double area;
  };
  const Row rows[] = {
      {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0},
      {"repeated first point", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1.0},
      {"L-shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0},
      {"3-4-5 triangle", {{0, 0}, {4, 0}, {4, 3}}, 6.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPolygon polygon;
    Fill(polygon, row.points, true);
    EXPECT_NEAR(polygon.GetArea(), row.area, 1e-12);
  }
  EXPECT_EQ(CPolygon().GetArea(), 0.0);
}

TEST(Polygon, ArchiveKeepsSparesAndStaysClosed) {
  CPolygon stored;
  Fill(stored, {{0, 0}, {1, 0}, {0, 1}}, true);
  CEntityArchive out = CEntityArchive::ForStoring();
  stored.Serialize(out);
  CPolygon loaded;
  CEntityArchive in = CEntityArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  // Loading must use up exactly the bytes stored; a field written but not read would leave some
  // behind.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(loaded.IsClosed());
  EXPECT_EQ(loaded.GetTypeId(), kTypePolygon);
  EXPECT_EQ(loaded.GetVertexCount(), 3);
}

}  // namespace
