/*
 * Exercises a polyline as it is edited: vertices added, removed, moved, selected, dragged,
 * snapshotted and archived. The vertex list is the shared state; edits must keep the extents true
 * to it, while selection and drawn flags travel with the vertex records. Whole-shape drags and
 * repeated moves work from a saved snapshot, so SaveSnapshot comes before them. Transforms and
 * vertex selection report by their result whether they changed something, and bad indices are
 * refused without touching the list.
 */
#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"

#include <cfloat>

#include "drawing/polyline.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"

namespace {

void Fill(CPolyLine& polyline, std::initializer_list<CPoint2D> points, bool closed = false) {
  for (const CPoint2D& p : points) polyline.AppendPoint(p.x, p.y);
  polyline.SetClosed(closed);
}

void ExpectExtents(const CEntity& e, double left, double top, double right, double bottom) {
  EXPECT_EQ(e.GetLeft(), left);
  EXPECT_EQ(e.GetTop(), top);
  EXPECT_EQ(e.GetRight(), right);
  EXPECT_EQ(e.GetBottom(), bottom);
}

TEST(PolylineEdit, Defaults) {
  CPolyLine polyline;
  EXPECT_EQ(polyline.GetTypeId(), kTypePolyLine);
  EXPECT_EQ(polyline.GetVertexCount(), 0);
  EXPECT_EQ(polyline.GetMinVertices(), 2);
  EXPECT_FALSE(polyline.IsClosed());
  EXPECT_EQ(polyline.GetLineColor(), 0xFF0000u);
  EXPECT_EQ(polyline.GetHiliteStyle(), kPenDot);
  EXPECT_TRUE(polyline.GetShowVertices());
  EXPECT_EQ(polyline.GetGrip(), -1);
  EXPECT_FALSE(polyline.HasExtents());
}

TEST(PolylineEdit, ExtentsFollowAppendAndInsert) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {10, 0}, {10, 5}});
  ExpectExtents(polyline, 0, 5, 10, 0);
  polyline.AppendPoint(-2, 7);
  ExpectExtents(polyline, -2, 7, 10, 0);
}

// Inserting past the end fills the gap with default records at (0, 0); the
// extents must include them.
TEST(PolylineEdit, InsertPastTheEndKeepsExtentsTrue) {
  // Index 5 in a list of three adds fillers at 3 and 4 before the new vertex. Every y given here
  // is at least 5, so the expected left 0 and bottom 0 can come only from the fillers.
  CPolyLine polyline;
  Fill(polyline, {{5, 5}, {10, 5}, {10, 8}});
  ASSERT_TRUE(polyline.InsertVertex(5, CPolyVertex::At(12, 9)));
  EXPECT_EQ(polyline.GetVertexCount(), 6);
  CPolyVertex v;
  polyline.GetVertex(v, 3);
  EXPECT_EQ(v, CPolyVertex{});
  EXPECT_TRUE(v.segment_drawn);
  EXPECT_FALSE(v.selected);
  ExpectExtents(polyline, 0, 9, 12, 0);
}

// A bad index from outside answers false or the unset point and never
// reaches past the vertex list.
TEST(PolylineEdit, IndicesAreChecked) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 0}, {1, 1}});
  CPolyVertex v;
  EXPECT_EQ(polyline.GetVertex(v, -1).x, DBL_MAX);
  EXPECT_EQ(polyline.GetVertex(v, 3).y, DBL_MAX);
  EXPECT_FALSE(polyline.DeleteVertex(-1));
  EXPECT_FALSE(polyline.DeleteVertex(3));
  EXPECT_FALSE(polyline.InsertVertex(-1, CPolyVertex::At(5, 5)));
  EXPECT_FALSE(polyline.SetVertexAt(-2, CPolyVertex::At(5, 5)));
  EXPECT_FALSE(polyline.MoveVertexTo(-1, 5, 5));
  // Indices past the end normally grow the list, so an upper limit is needed: kMaxVertices and
  // INT_MAX are refused instead of filling a huge gap.
  EXPECT_FALSE(polyline.InsertVertex(CPolyLine::kMaxVertices, CPolyVertex::At(5, 5)));
  EXPECT_FALSE(polyline.MoveVertexTo(INT_MAX, 5, 5));
  polyline.SetVertexSelection(7, true, true);
  EXPECT_FALSE(polyline.IsVertexSelected(7));
  EXPECT_FALSE(polyline.IsSegmentSelected(-1));
  polyline.SetEditable(true);
  CPoint2D p;
  EXPECT_TRUE(polyline.GetEditPoint(p, 9).IsUnset());
  EXPECT_EQ(polyline.GetVertexCount(), 3);
  ExpectExtents(polyline, 0, 1, 1, 0);
}

TEST(PolylineEdit, SetAndMoveVertexGrowTheList) {
  CPolyLine polyline;
  Fill(polyline, {{1, 1}, {2, 2}});
  polyline.SetVertexSelection(1, true, true);
  ASSERT_TRUE(polyline.MoveVertexTo(1, 4, 4));
  EXPECT_FALSE(polyline.IsVertexSelected(1));  // a fresh record
  // Index 3 in a list of two also creates vertex 2 at (0, 0), which is why bottom is 0 and not 1.
  ASSERT_TRUE(polyline.SetVertexAt(3, CPolyVertex::At(-1, 6)));
  EXPECT_EQ(polyline.GetVertexCount(), 4);
  ExpectExtents(polyline, -1, 6, 4, 0);
}

TEST(PolylineEdit, EmptiedPolylineHasUnsetExtents) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 1}});
  // DeleteVertex does not hold to the minimum of two, so it can empty the list; DeleteLastVertex
  // and DeleteNearestVertex do hold to it.
  polyline.DeleteVertex(1);
  polyline.DeleteVertex(0);
  EXPECT_FALSE(polyline.HasExtents());
  CPolyLine other;
  Fill(other, {{0, 0}, {1, 1}});
  other.RemoveAllVertices();
  EXPECT_FALSE(other.HasExtents());
}

TEST(PolylineEdit, DeletingRespectsTheMinimum) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 0}, {2, 0}});
  bool refused = true;
  polyline.DeleteLastVertex(refused);
  EXPECT_FALSE(refused);
  EXPECT_EQ(polyline.GetVertexCount(), 2);
  polyline.DeleteLastVertex(refused);
  EXPECT_TRUE(refused);
  EXPECT_EQ(polyline.GetVertexCount(), 2);
  polyline.AppendPoint(5, 5);
  // (1, 0) is nearest and goes, so (5, 5) moves down to index 1. That leaves two vertices, the
  // minimum, and the next deletion is refused.
  EXPECT_TRUE(polyline.DeleteNearestVertex(0.9, 0.1, refused));
  EXPECT_EQ(polyline.GetVertexPoint(1), (CPoint2D{5, 5}));
  EXPECT_FALSE(polyline.DeleteNearestVertex(0, 0, refused));
  EXPECT_TRUE(refused);
}

TEST(PolylineEdit, RemoveCoincidentVertices) {
  bool refused = false;
  CPolyLine open;
  Fill(open, {{0, 0}, {0, 0}, {1, 1}});
  EXPECT_TRUE(open.RemoveCoincidentVertices(&refused, -1));
  EXPECT_FALSE(refused);
  EXPECT_EQ(open.GetVertexCount(), 2);

  CPolyLine ring;
  // The last vertex repeats the first across the closing segment. Removing the first leaves
  // exactly the minimum of three, and the ring then starts at (1, 0).
  Fill(ring, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, true);
  ring.SetMinVertices(3);
  EXPECT_TRUE(ring.RemoveCoincidentVertices(&refused, -1));
  EXPECT_FALSE(refused);
  EXPECT_EQ(ring.GetVertexCount(), 3);
  EXPECT_EQ(ring.GetVertexPoint(0), (CPoint2D{1, 0}));

  CPolyLine small;
  // Dropping the repeat would leave a closed shape of two vertices. That is refused although a
  // minimum of one was asked for; true then means a coincident pair was found, not that it was
  // removed.
  Fill(small, {{0, 0}, {1, 0}, {0, 0}}, true);
  small.SetMinVertices(1);
  EXPECT_TRUE(small.RemoveCoincidentVertices(&refused, -1));
  EXPECT_TRUE(refused);
  EXPECT_EQ(small.GetVertexCount(), 3);
  EXPECT_FALSE(small.RemoveCoincidentVertices(nullptr, -1));
}

TEST(PolylineEdit, TransformsRefuseTheIdentity) {
  CPolyLine polyline;
  Fill(polyline, {{1, 0}, {2, 0}});
  EXPECT_FALSE(polyline.Rotate(0, 0, 0));
  EXPECT_FALSE(polyline.Scale(5, 5, 1, 1));
  EXPECT_FALSE(polyline.Translate(0, 0));
  // A quarter turn counter-clockwise takes (1, 0) to (0, 1) and (2, 0) to (0, 2). Halving y gives
  // 0.5 and 1, and the shift by -1 puts the bottom at -0.5. The sine and cosine round, hence the
  // tolerances.
  ASSERT_TRUE(polyline.Rotate(0, 0, 90));
  EXPECT_NEAR(polyline.GetVertexPoint(0).x, 0, 1e-12);
  EXPECT_NEAR(polyline.GetVertexPoint(0).y, 1, 1e-12);
  EXPECT_NEAR(polyline.GetTop(), 2, 1e-12);
  ASSERT_TRUE(polyline.Scale(0, 0, 3, 0.5));
  EXPECT_NEAR(polyline.GetVertexPoint(1).y, 1, 1e-12);
  ASSERT_TRUE(polyline.Translate(1, -1));
  EXPECT_NEAR(polyline.GetBottom(), -0.5, 1e-12);
}

// The rectangle arguments run top, left, bottom, right. Repeating the same set returns false
// because no flag changes; toggling the whole line twice brings back the first two vertices; and
// an unknown operation is refused.
TEST(PolylineEdit, SelectionOperations) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 0}, {2, 0}, {2, 2}});
  // The border counts as inside: (1, 0) and (2, 0) lie on it.
  EXPECT_TRUE(polyline.SelectVerticesInRect(kOpSet, 1, 1, 0, 2));
  EXPECT_EQ(polyline.GetSelectedVertexCount(), 2);
  EXPECT_FALSE(polyline.SelectVerticesInRect(kOpSet, 1, 1, 0, 2));
  EXPECT_TRUE(polyline.SelectVerticesInRect(kOpToggle, 3, -1, -1, 3));
  EXPECT_TRUE(polyline.SelectVerticesInRect(kOpToggle, 3, -1, -1, 3));
  EXPECT_EQ(polyline.GetSelectedVertexCount(), 2);
  EXPECT_FALSE(polyline.SelectVerticesInRect(19, 3, -1, -1, 3));
  ASSERT_TRUE(polyline.MoveSelectedVertices(0, 1));
  EXPECT_EQ(polyline.GetVertexPoint(1), (CPoint2D{1, 1}));
  EXPECT_EQ(polyline.GetVertexPoint(0), (CPoint2D{0, 0}));
  EXPECT_TRUE(polyline.ClearVertexSelection());
  EXPECT_FALSE(polyline.ClearVertexSelection());
}

// A rectangle holding only one end of a segment selects it by crossing but
// not by the inside window.
TEST(PolylineEdit, SegmentSelectionByWindowMode) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {4, 0}, {4, 4}}, true);
  // Only (4, 0) lies in this rectangle, so no segment is wholly inside. The result is still true:
  // here it does not tell whether something was selected.
  EXPECT_TRUE(polyline.SelectSegmentsInRect(kOpSet, 1, 3, -1, 5, kWindowInside, kSegmentsAll));
  EXPECT_EQ(polyline.GetSelectedSegmentCount(), 0);
  polyline.SelectSegmentsInRect(kOpSet, 1, 3, -1, 5, kWindowCrossing, kSegmentsAll);
  EXPECT_TRUE(polyline.IsSegmentSelected(1));  // (0,0)-(4,0)
  EXPECT_TRUE(polyline.IsSegmentSelected(2));  // (4,0)-(4,4)
  EXPECT_FALSE(polyline.IsSegmentSelected(0));
  // The closing segment (4,4)-(0,0) belongs to vertex 0.
  polyline.SelectSegmentsInRect(kOpSet, 2.5, 1.5, 1.5, 2.5, kWindowCrossing, kSegmentsAll);
  EXPECT_TRUE(polyline.IsSegmentSelected(0));
  polyline.SetSegmentDrawn(1, false);
  // Starts from an empty selection, so the count of one comes from the hidden filter alone, though
  // the rectangle covers the whole shape.
  polyline.ClearSegmentSelection();
  polyline.SelectSegmentsInRect(kOpSet, 10, -10, -10, 10, kWindowCrossing, kSegmentsHidden);
  EXPECT_EQ(polyline.GetSelectedSegmentCount(), 1);
  EXPECT_TRUE(polyline.IsSegmentSelected(1));
}

TEST(PolylineEdit, Snapshots) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // Without a snapshot there is nothing to restore.
  EXPECT_FALSE(polyline.RestoreSnapshot());
  EXPECT_FALSE(polyline.HasChangedSinceSnapshot());
  EXPECT_EQ(polyline.GetVertexCount(), 4);

  polyline.SaveSnapshot();
  polyline.Translate(1, 0);
  EXPECT_TRUE(polyline.HasChangedSinceSnapshot());
  EXPECT_TRUE(polyline.RestoreSnapshot());
  EXPECT_FALSE(polyline.HasChangedSinceSnapshot());

  // Restoring does not use the snapshot up: the same one also brings back a list that has since
  // been emptied, extents included.
  polyline.RemoveAllVertices();
  EXPECT_TRUE(polyline.HasChangedSinceSnapshot());
  EXPECT_TRUE(polyline.RestoreSnapshot());
  EXPECT_EQ(polyline.GetVertexCount(), 4);
  ExpectExtents(polyline, 0, 1, 1, 0);

  polyline.SetVertexSelection(2, true, false);
  polyline.SaveSnapshot();
  // Each call starts again from the snapshot, so offsets do not add up: (1, 1) moves to (2, 2),
  // where summed moves would give (2.5, 2.5).
  polyline.RestoreAndMoveSelected(0.5, 0.5);
  polyline.RestoreAndMoveSelected(1, 1);
  EXPECT_EQ(polyline.GetVertexPoint(2), (CPoint2D{2, 2}));
}

class GripFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    MapWorldSquare(viewport, 100, 100);
  }
  CViewTransform viewport;
};

// World y grows upwards, so the rising line runs from lower left to upper right on screen. Its end
// shows the matching resize cursor, its middle the move cursor, and empty space the arrow.
TEST_F(GripFixture, CursorOfATwoVertexLineFollowsItsSlope) {
  CPolyLine rising;
  Fill(rising, {{0, 0}, {50, 50}});
  CPolyLine falling;
  Fill(falling, {{0, 50}, {50, 0}});
  EXPECT_EQ(rising.GetCursorId(viewport, viewport.WorldToScreen(0, 0)), kCursorSizeNesw);
  EXPECT_EQ(falling.GetCursorId(viewport, viewport.WorldToScreen(0, 50)), kCursorSizeNwse);
  EXPECT_EQ(rising.GetCursorId(viewport, viewport.WorldToScreen(25, 25)), kCursorSizeAll);
  EXPECT_EQ(rising.GetCursorId(viewport, viewport.WorldToScreen(90, 10)), kCursorArrow);
}

TEST_F(GripFixture, DraggingAVertexOrTheWhole) {
  CPolyLine polyline;
  Fill(polyline, {{10, 10}, {60, 10}, {60, 60}});
  ASSERT_TRUE(polyline.HitGrip(viewport, viewport.WorldToScreen(60, 11)));
  EXPECT_EQ(polyline.GetGrip(), 1);
  polyline.DragTo(70, 20);
  EXPECT_EQ(polyline.GetVertexPoint(1), (CPoint2D{70, 20}));

  ASSERT_TRUE(polyline.HitGrip(viewport, viewport.WorldToScreen(40, 15)));
  EXPECT_EQ(polyline.GetGrip(), kGripWhole);
  polyline.SaveSnapshot();
  // The move is measured from this anchor against the snapshot: (45, 20) less (40, 15) shifts (10,
  // 10) to (15, 15). The step through (41, 15) leaves no trace.
  polyline.SetDragAnchor(40, 15);
  polyline.DragTo(41, 15);
  polyline.DragTo(45, 20);
  EXPECT_EQ(polyline.GetVertexPoint(0), (CPoint2D{15, 15}));
  EXPECT_FALSE(polyline.HitGrip(viewport, viewport.WorldToScreen(95, 95)));
  EXPECT_EQ(polyline.GetGrip(), kGripWhole);
}

TEST(PolylineEdit, DragAnchorsAreFixedNeighboursOfSelectedVertices) {
  CPolyLine polyline;
  Fill(polyline, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, true);
  polyline.SetVertexSelection(0, true, false);
  polyline.SetVertexSelection(2, true, false);
  EXPECT_EQ(polyline.GetDragAnchorCount(), 3);  // vertices 1, 3 and (closed) 4
  CPoint2D p;
  EXPECT_EQ(polyline.GetDragAnchor(p, 2), (CPoint2D{4, 0}));
  EXPECT_TRUE(polyline.GetDragAnchor(p, 3).IsUnset());
}

// Storing and loading keeps every vertex with its flags, the minimum count
// and the closed flag.
TEST(PolylineEdit, ArchiveRoundTripKeepsTheClosedFlag) {
  CPolyLine stored;
  Fill(stored, {{1.25, -2}, {3, 4}, {5, 6}}, true);
  stored.SetVertexSelection(1, true, true);
  stored.SetSegmentDrawn(2, false);
  stored.SetMinVertices(3);
  CEntityArchive out = CEntityArchive::ForStoring();
  stored.Serialize(out);
  CPolyLine loaded;
  CEntityArchive in = CEntityArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  // Loading has to read exactly as many bytes as storing wrote, or whatever follows in the archive
  // would be misread.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(loaded.IsClosed());
  EXPECT_EQ(loaded.GetMinVertices(), 3);
  ASSERT_EQ(loaded.GetVertexCount(), 3);
  CPolyVertex a, b;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(loaded.GetVertex(a, i), stored.GetVertex(b, i));
  ExpectExtents(loaded, 1.25, 6, 5, -2);
}

TEST(PolylineEdit, ArchiveWithAnImpossibleCountFails) {
  CPolyLine stored;
  Fill(stored, {{1, 2}, {3, 4}});
  CEntityArchive out = CEntityArchive::ForStoring();
  stored.Serialize(out);
  std::vector<std::uint8_t> bytes = out.Bytes();
  // The stored count still says two, so loading must notice the shortage and mark the archive
  // failed.
  bytes.resize(bytes.size() - 30);  // the second vertex is cut short
  CPolyLine loaded;
  CEntityArchive in = CEntityArchive::ForLoading(bytes);
  loaded.Serialize(in);
  EXPECT_TRUE(in.Failed());
}

TEST(PolylineEdit, CopyFromTakesVerticesAndFlags) {
  CPolyLine source;
  Fill(source, {{0, 0}, {1, 1}}, true);
  source.SetVertexSelection(1, true, false);
  source.SaveSnapshot();
  source.SetShowMarkers(true);
  CPolyLine copy;
  copy.CopyFrom(source);
  EXPECT_TRUE(copy.IsClosed());
  EXPECT_TRUE(copy.IsVertexSelected(1));
  EXPECT_TRUE(copy.IsSnapshotValid());
  EXPECT_TRUE(copy.GetShowMarkers());
  EXPECT_EQ(copy.GetVertexCount(), 2);
}

}  // namespace
