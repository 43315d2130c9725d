/*
 * Checks how an anchor, a segment number with a fraction along that segment, follows edits to a
 * closed outline and converts to and from points. The insertion and deletion tests are table
 * driven and need no polygon: they pass the vertex index and the number of the last segment
 * straight to the anchor. The other tests use a 4 by 4 square, whose segment i starts at vertex i
 * and whose segment 3 closes the outline from (0, 4) back to (0, 0).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/polygon.h"
#include "model/perimeter_anchor.h"

namespace {

class Square : public CPolygon {
public:
    Square()
    {
        AppendPoint(0, 0);
        AppendPoint(4, 0);
        AppendPoint(4, 4);
        AppendPoint(0, 4);
    }
};

struct InsertRow {
    const char* name;
    CPerimeterAnchor before;
    int index;
    double split;
    CPerimeterAnchor after;
};

// A vertex inserted into segment 3 at split ratio 0.4 is vertex 4.
TEST(PerimeterAnchor, VertexInsertionKeepsTheSpot)
{
    // The fraction is rescaled to the part of the split segment it falls in. With split 0.4,
    // fraction 0.2 becomes 0.2 / 0.4 = 0.5 on segment 3, and 0.7 becomes (0.7 - 0.4) / (1 - 0.4) =
    // 0.5 on segment 4.
    const InsertRow rows[] = {
        {"first part of the split segment", {3, 0.2}, 4, 0.4, {3, 0.5}},
        {"second part", {3, 0.7}, 4, 0.4, {4, 0.5}},
        {"on the new vertex", {3, 0.4}, 4, 0.4, {4, 0.0}},
        {"later segment moves up", {5, 0.1}, 4, 0.4, {6, 0.1}},
        {"earlier segment unchanged", {2, 0.9}, 4, 0.4, {2, 0.9}},
        {"insertion at 0 moves everything up", {0, 0.3}, 0, 0.5, {1, 0.3}},
        {"coincident neighbours: split 0", {3, 0.6}, 4, 0.0, {4, 0.6}},
        {"new vertex on the far end", {3, 1.0}, 4, 1.0, {4, 0.0}},
        // Index 0 splits the closing segment 7: its first part becomes the
        // closing segment 8, its second part segment 0.
        {"insertion at 0, closing segment, first part", {7, 0.2}, 0, 0.4, {8, 0.5}},
        {"insertion at 0, closing segment, second part", {7, 0.7}, 0, 0.4, {0, 0.5}},
        // Past the last segment (a section that lost vertices): the segment
        // stays, so that the vertices given back bring the anchor's own.
        {"past the last segment, vertex appended", {8, 0.3}, 8, 0.4, {8, 0.3}},
        {"past the last segment, vertex inserted before it", {9, 0.3}, 2, 0.4, {9, 0.3}},
        {"past the last segment, insertion at 0", {8, 0.3}, 0, 0.4, {8, 0.3}},
    };
    for (const InsertRow& row : rows) {
        SCOPED_TRACE(row.name);
        CPerimeterAnchor anchor = row.before;
        // The 7 is the closing segment before the insertion, so the outline has eight vertices and
        // anchors on segment 8 or 9 lie past its end.
        anchor.OnVertexInserted(row.index, 7, row.split);
        EXPECT_EQ(anchor.segment, row.after.segment);
        EXPECT_DOUBLE_EQ(anchor.fraction, row.after.fraction);
    }
}

// A true value in goes means that the anchor's segment is lost with the vertex; after is compared
// just for the rows where the anchor survives.
struct DeleteRow {
    const char* name;
    int segment;
    int index;
    int last;
    bool goes;
    int after;
};

TEST(PerimeterAnchor, VertexDeletionRemovesTheSegmentsItBounded)
{
    const DeleteRow rows[] = {
        {"segment ending at vertex 4", 3, 4, 7, true, 3},
        {"segment starting at vertex 4", 4, 4, 7, true, 4},
        {"later segment moves down", 6, 4, 7, false, 5},
        {"earlier segment unchanged", 2, 4, 7, false, 2},
        {"vertex 0 bounds segment 0", 0, 0, 7, true, 0},
        {"vertex 0 bounds the closing segment", 7, 0, 7, true, 7},
        {"vertex 0: others move down", 3, 0, 7, false, 2},
        {"past the last segment: stays", 8, 4, 7, false, 8},
        {"past the last segment, vertex 0: stays", 9, 0, 7, false, 9},
    };
    for (const DeleteRow& row : rows) {
        SCOPED_TRACE(row.name);
        CPerimeterAnchor anchor{row.segment, 0.25};
        EXPECT_EQ(anchor.OnVertexDeleted(row.index, row.last), row.goes);
        if (!row.goes) {
            EXPECT_EQ(anchor.segment, row.after);
        }
    }
}

TEST(PerimeterAnchor, PointsAndAnchorsRoundTrip)
{
    const Square square;
    // Segment 1 runs up from (4, 0) to (4, 4), so a quarter of it ends at y = 1.
    EXPECT_EQ(GetPerimeterPoint(square, 1, 0.25), (CPoint2D{4, 1}));
    EXPECT_EQ(GetPerimeterPoint(square, 3, 0.5), (CPoint2D{0, 2}));  // closing segment
    EXPECT_TRUE(GetPerimeterPoint(square, 4, 0.5).IsUnset());

    CPerimeterAnchor anchor;
    // The closing segment runs downwards from (0, 4), so (0, 1) lies 3 of 4 units along it:
    // fraction 0.75.
    ASSERT_TRUE(AnchorPointOnSection(square, {0, 1}, anchor));
    EXPECT_EQ(anchor.segment, 3);
    EXPECT_DOUBLE_EQ(anchor.fraction, 0.75);
    ASSERT_TRUE(AnchorPointOnSection(square, {4, 4}, anchor));  // a vertex starts its segment
    EXPECT_EQ(anchor, (CPerimeterAnchor{2, 0.0}));
}

// A point off the outline used to anchor at vertex 0, silently moving the
// support; now the anchor it had stays.
TEST(PerimeterAnchor, PointOffTheSectionKeepsTheOldAnchor)
{
    const Square square;
    CPerimeterAnchor anchor{2, 0.5};
    EXPECT_FALSE(AnchorPointOnSection(square, {2, 2}, anchor));
    EXPECT_EQ(anchor, (CPerimeterAnchor{2, 0.5}));
}

TEST(PerimeterAnchor, InsertIndexAndSegmentAngle)
{
    const Square square;
    // The insert index is one more than the segment hit. A point on closing segment 3 gives 4,
    // which appends the vertex after the last one.
    EXPECT_EQ(GetSectionInsertIndex(square, {2, 0}), 1);
    EXPECT_EQ(GetSectionInsertIndex(square, {0, 2}), 4);
    EXPECT_EQ(GetSectionInsertIndex(square, {2, 2}), -1);
    // The angle is asked for by insert index, not by segment number: 1 means segment 0 along +x, 2
    // means segment 1 going up, and 4 means the closing segment going down.
    EXPECT_DOUBLE_EQ(GetSectionSegmentAngle(square, 1), 0.0);
    EXPECT_DOUBLE_EQ(GetSectionSegmentAngle(square, 2), M_PI / 2);
    EXPECT_DOUBLE_EQ(GetSectionSegmentAngle(square, 4), -M_PI / 2);  // closing segment
}

}  // namespace
