#include <gtest/gtest.h>

#include <cmath>

#include "drawing/polygon.h"
#include "model/perimeter_tables.h"

namespace {

class Ring : public CPolygon {
public:
    explicit Ring(const CPoint2DArray& points)
    {
        for (const CPoint2D& p : points)
            AppendPoint(p.x, p.y);
    }
};

const CPoint2DArray kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

CPerimeterItemEnds Item(const CPerimeterAnchor& start, const CPerimeterAnchor& end, const CPolyLine& section)
{
    return {start, end, GetPerimeterPoint(section, start), GetPerimeterPoint(section, end), true};
}

// Counter-clockwise square: the side ending at vertex 1 runs along +x, so
// its normal (a quarter turn anticlockwise) is (0, 1); the corner direction
// at vertex 1 sums (0, 1) and the next side's (-1, 0): (-1, 1) / sqrt 2,
// corner cosine 1 / sqrt 2.
TEST(PerimeterVertexTable, NormalsAndCorners)
{
    const Ring square(kSquare);
    const CPerimeterVertexTable table = BuildPerimeterVertexTable(square);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[1].normal, (CPoint2D{0, 1}));
    EXPECT_EQ(table[0].normal, (CPoint2D{1, 0}));  // closing side runs along -y
    EXPECT_NEAR(table[1].corner_direction.x, -M_SQRT1_2, 1e-15);
    EXPECT_NEAR(table[1].corner_direction.y, M_SQRT1_2, 1e-15);
    EXPECT_NEAR(table[1].corner_cosine, M_SQRT1_2, 1e-15);
}

// A repeated vertex used to give 0/0 normals; it now takes the normal of
// the side before it.
TEST(PerimeterVertexTable, RepeatedVertexGetsNoNaN)
{
    const Ring ring({{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}});
    const CPerimeterVertexTable table = BuildPerimeterVertexTable(ring);
    for (const CPerimeterVertex& record : table) {
        EXPECT_TRUE(std::isfinite(record.normal.x) && std::isfinite(record.normal.y));
        EXPECT_TRUE(std::isfinite(record.corner_direction.x) && std::isfinite(record.corner_cosine));
    }
    EXPECT_EQ(table[2].normal, (CPoint2D{0, 1}));
}

TEST(PerimeterPointTable, SquareWithoutItemsClosesOnVertexZero)
{
    const Ring square(kSquare);
    const CPerimeterPointTable table = BuildPerimeterPointTable(BuildPerimeterVertexTable(square), {});
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[4].point, (CPoint2D{0, 0}));
    EXPECT_EQ(table[4].anchor, (CPerimeterAnchor{0, 0.0}));
    EXPECT_EQ(table[2].anchor, (CPerimeterAnchor{2, 0.0}));
}

std::vector<std::vector<int>> Payloads(const CPerimeterPointTable& table)
{
    std::vector<std::vector<int>> payloads;
    for (const CPerimeterPoint& record : table)
        payloads.push_back(record.payload);
    return payloads;
}

TEST(PerimeterPointTable, ItemsCoverTheirStretchesInPerimeterOrder)
{
    const Ring square(kSquare);
    // Item 0 from the middle of side 3 across vertex 0 to the middle of side 0;
    // item 1 from (1, 0.5) to (1, 0.5): the whole loop; item 2 ends where item
    // 0 ends, so only one record is inserted there.
    const std::vector<CPerimeterItemEnds> items{
        Item({3, 0.5}, {0, 0.5}, square),
        Item({1, 0.5}, {1, 0.5}, square),
        Item({0, 0.25}, {0, 0.5}, square),
    };
    const CPerimeterPointTable table = BuildPerimeterPointTable(BuildPerimeterVertexTable(square), items);
    // V0, (0,.25), (0,.5), V1, (1,.5), V2, V3, (3,.5), closing V0
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table[2].point, (CPoint2D{2, 0}));
    EXPECT_EQ(table[2].factor, 1.0);
    EXPECT_EQ(table[2].normal, (CPoint2D{0, 1}));
    EXPECT_EQ(table[7].point, (CPoint2D{0, 2}));
    const std::vector<std::vector<int>> expected{
        {0, 1}, {0, 1, 2}, {1}, {1}, {1}, {1}, {1}, {0, 1}, {},
    };
    EXPECT_EQ(Payloads(table), expected);
}

// An item whose anchor names no segment of the section is passed over and
// the table is still built: the walk always ends.
TEST(PerimeterPointTable, ItemThatCannotBeFoundIsSkipped)
{
    const Ring square(kSquare);
    CPerimeterItemEnds lost{{9, 0.5}, {0, 0.5}, {0, 0}, {2, 0}, true};
    const CPerimeterPointTable table =
        BuildPerimeterPointTable(BuildPerimeterVertexTable(square), {lost, Item({0, 0.5}, {2, 0.0}, square)});
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(Payloads(table), (std::vector<std::vector<int>>{{}, {1}, {1}, {}, {}, {}}));
}

// A repeated vertex gets no record (no zero-length stretch); an item that
// starts on it starts on the record of the vertex it repeats.
TEST(PerimeterPointTable, RepeatedVertexIsSkipped)
{
    const Ring ring({{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    const CPerimeterPointTable table =
        BuildPerimeterPointTable(BuildPerimeterVertexTable(ring), {Item({2, 0.0}, {3, 0.5}, ring)});
    // V0, V1 (V2 repeats it), V3, (3, .5), V4 (V5 repeats V0), closing
    ASSERT_EQ(table.size(), 6u);
    for (size_t k = 0; k + 1 < table.size(); ++k)
        EXPECT_FALSE(table[k].point == table[k + 1].point) << k;
    EXPECT_EQ(Payloads(table), (std::vector<std::vector<int>>{{}, {0}, {0}, {}, {}, {}}));
}

}  // namespace
