/*
 * Checks how pressures anchored by segment index and fraction along that segment become a table of
 * outline points and a list of loaded stretches. The fixture owns the outline and hands its
 * address to the pressures, so a test edits the outline in place and then reports the change
 * through the matching call. The coordinates compared are quarters, halves and whole numbers,
 * which doubles hold exactly, so equality needs no tolerance.
 */
#include <gtest/gtest.h>

#include "drawing/polygon.h"
#include "model/support_pressure_entity.h"

namespace {

CTraction Traction(CPerimeterAnchor start, CPerimeterAnchor end, double pressure)
{
    CTraction traction;
    traction.SetStartAnchor(start);
    traction.SetEndAnchor(end);
    traction.SetPressure(pressure);
    return traction;
}

// The unit square, counter-clockwise from the origin.
class SupportPressures : public ::testing::Test {
protected:
    void SetUp() override
    {
        section.SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        pressures.SetSection(&section, false);
    }
    void Install(const CTractionArray& tractions)
    {
        // Replaces the earlier tractions, which RelativeArrowFactors relies on when it installs
        // row after row in one fixture.
        pressures.SetTractions(tractions);
        pressures.UpdateToSection();
    }
    std::vector<double> Factors() const
    {
        std::vector<double> factors;
        const CPerimeterPointTable& table = pressures.GetPressureTable();
        // Stretch j runs from record j to record j + 1, so the closing record starts none; -1
        // marks a stretch without traction.
        for (int j = 0; j + 1 < static_cast<int>(table.size()); ++j)
            if (pressures.GetStretchTraction(j) != -1)
                factors.push_back(table[static_cast<size_t>(j)].factor);
        return factors;
    }

    // Declared before the pressures so that it outlives them, as they are given its address.
    CPolygon section;
    CEnt_SupportPressure pressures;
};

TEST_F(SupportPressures, TractionAcrossTheLastVertex)
{
    // Segment 2 runs from (1, 1) to (0, 1), so fraction 0.25 lies at (0.75, 1). The end is vertex
    // 0, which makes the traction run through vertex 3 and past the end of the vertex list.
    Install({Traction({2, 0.25}, {0, 0.0}, 1.5)});
    const CPerimeterPointTable& table = pressures.GetPressureTable();
    ASSERT_EQ(table.size(), 6u);  // four vertices, the inserted end, the closing record
    EXPECT_EQ(table[3].point, (CPoint2D{0.75, 1}));
    // Stretch 2 is the part of segment 2 before the inserted point; stretches 3 and 4 lead on to
    // vertex 3 and back to the origin.
    EXPECT_EQ(pressures.GetStretchTraction(2), -1);
    EXPECT_EQ(pressures.GetStretchTraction(3), 0);
    EXPECT_EQ(pressures.GetStretchTraction(4), 0);

    CPoint2DArray points;
    std::vector<int> segments;
    std::vector<double> fractions;
    pressures.GetExtraPerimeterPoints(points, segments, fractions);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(segments[0], 2);
    EXPECT_EQ(fractions[0], 0.25);

    // Starts with a stale point to show that the call replaces the array's content: two starts
    // come back, not three.
    CPoint2DArray starts{{9, 9}};
    CPoint2DArray ends;
    std::vector<double> values;
    std::vector<unsigned char> passive;
    pressures.GetPressureStretches(starts, ends, values, passive);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], (CPoint2D{0.75, 1}));
    EXPECT_EQ(ends[0], (CPoint2D{0, 1}));
    EXPECT_EQ(ends[1], (CPoint2D{0, 0}));
    EXPECT_EQ(values, (std::vector<double>{1.5, 1.5}));
    EXPECT_EQ(passive, (std::vector<unsigned char>{1, 1}));
}

TEST_F(SupportPressures, WholePerimeterOnlyWhenEmpty)
{
    pressures.UpdateToSection();  // as the document does once the section is in place
    ASSERT_TRUE(pressures.AddWholePerimeterTraction(0.3, false));
    CPoint2DArray starts, ends;
    std::vector<double> values;
    std::vector<unsigned char> passive;
    pressures.GetPressureStretches(starts, ends, values, passive);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(passive[0], 0);
    // The first call left a traction in place, so the second is refused and the count stays at 1.
    EXPECT_FALSE(pressures.AddWholePerimeterTraction(0.3, false));
    EXPECT_EQ(pressures.GetTractionCount(), 1);
}

TEST_F(SupportPressures, RelativeArrowFactors)
{
    struct Row {
        double first;
        double second;
        std::vector<double> factors;
    };
    const Row rows[] = {
        {2.0, -4.0, {0.5, 1.0}},
        // All zero: full-size arrows, never 0 / 0.
        {0.0, 0.0, {1.0, 1.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first);
        Install({Traction({0, 0.25}, {0, 0.5}, row.first), Traction({1, 0.25}, {1, 0.5}, row.second)});
        EXPECT_EQ(Factors(), row.factors);
    }
}

TEST_F(SupportPressures, DegenerateTractionCoversNothingAmongOthers)
{
    // The second traction starts and ends at the same anchor, so only the first yields a stretch.
    Install({Traction({0, 0.25}, {0, 0.5}, 1.0), Traction({2, 0.5}, {2, 0.5}, 1.0)});
    CPoint2DArray starts, ends;
    std::vector<double> values;
    std::vector<unsigned char> passive;
    pressures.GetPressureStretches(starts, ends, values, passive);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (CPoint2D{0.25, 0}));
}

TEST_F(SupportPressures, FollowTheSection)
{
    Install({Traction({0, 0.25}, {0, 0.5}, 1.0), Traction({2, 0.25}, {2, 0.5}, 2.0)});
    // Vertex 3 goes: segment 2 (vertex 2 to 3) loses its end and its pressure with it.
    section.SetPoints({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(pressures.OnSectionVertexDeleted(3, 3));
    ASSERT_EQ(pressures.GetTractionCount(), 1);
    CTraction kept;
    ASSERT_TRUE(pressures.GetTraction(0, kept));
    EXPECT_EQ(kept.GetPressure(), 1.0);

    // A vertex inserted at the middle of segment 0 re-anchors the pressure
    // onto the new first half, same points on the outline.
    section.SetPoints({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}});
    // On the halved segment the start fraction doubles from 0.25 to 0.5, which the last check of
    // this test reads back.
    pressures.OnSectionVertexInserted(1, 2, 0.5);
    ASSERT_TRUE(pressures.GetTraction(0, kept));
    EXPECT_EQ(kept.GetStartPoint(), (CPoint2D{0.25, 0}));
    EXPECT_EQ(kept.GetEndPoint(), (CPoint2D{0.5, 0}));

    // Moving a vertex keeps the anchors: the points follow.
    section.SetPoints({{0, 0}, {1, 0}, {1, 0}, {1, 1}});
    pressures.OnSectionMoved();
    ASSERT_TRUE(pressures.GetTraction(0, kept));
    EXPECT_EQ(kept.GetStartPoint(), (CPoint2D{0.5, 0}));
    EXPECT_EQ(kept.GetEndPoint(), (CPoint2D{1, 0}));
    EXPECT_EQ(kept.GetStartAnchor(), (CPerimeterAnchor{0, 0.5}));
}

} // namespace
