#include <gtest/gtest.h>

#include <cmath>

#include "engine/wedge.h"
#include "engine/wedge_analysis.h"

namespace {

CWedgeFace Triangle(const CPoint3D& a, const CPoint3D& b, const CPoint3D& c)
{
    CWedgeFace face({a, b, c});
    face.ComputeAreaAndNormal();
    return face;
}

// A 4 x 3 rectangular footprint on the roof (y' = 5): edges AB and CD run
// across the section, BC and DA along the tunnel axis, so the section sees
// them as single points.
class ExcavationSegments : public ::testing::Test
{
protected:
    ExcavationSegments()
    {
        wedge.excavation_face.outline = {a, b, c, d, a};
        wedge.excavation_face.polygons = {Triangle(a, b, c), Triangle(a, c, d)};
        CShotcretePropertyList properties;
        CShotcreteProperty& lining = *properties.GetProperty(0);
        lining.SetShearStrength(100.0);
        lining.SetThickness(5.0);   // cm: 0.05 m in the default metric system
        engine.SetShotcreteProperties(properties);
        engine.AddShotcreteLayer({5, 5}, {-5, 5}, 0);    // the whole roof
        engine.AddShotcreteLayer({0, 5}, {-5, 5}, 0);    // half the roof: holds D and A only
        engine.AddShotcreteLayer({5, -5}, {5, 5}, 0);    // the right wall
    }

    const CPoint3D a{-2, 5, 0};
    const CPoint3D b{2, 5, 0};
    const CPoint3D c{2, 5, 3};
    const CPoint3D d{-2, 5, 3};
    CWedgeAnalysis engine;
    CWedge wedge;
};

TEST_F(ExcavationSegments, LayersLineTheSegmentsTheyHold)
{
    wedge.BuildExcavationSegments(engine);
    const auto& segments = wedge.excavation_segments;
    ASSERT_EQ(4u, segments.size());
    EXPECT_DOUBLE_EQ(4.0, segments[0].length);
    EXPECT_DOUBLE_EQ(3.0, segments[1].length);
    // AB and CD lie on the whole-roof layer only.
    EXPECT_EQ(1u, segments[0].layers.size());
    EXPECT_EQ(1u, segments[2].layers.size());
    // BC and DA are points in the section: each takes the layers of the
    // first neighbour that meets it (AB for both).
    EXPECT_EQ(1u, segments[1].layers.size());
    EXPECT_EQ(1u, segments[3].layers.size());
    for (const CExcavationSegment& segment : segments) {
        EXPECT_TRUE(segment.has_normal);
        EXPECT_NEAR(1.0, std::fabs(segment.normal.y), 1e-12);
    }
    // Resistance: tau t along the whole perimeter 14, along the normal.
    const CPoint3D resistance = wedge.ComputeShotcreteResistance(engine);
    EXPECT_NEAR(14.0 * 100.0 * 0.05, std::fabs(resistance.y), 1e-9);
}

// Segments whose edge no footprint polygon has get no normal and carry no
// shotcrete resistance.
TEST_F(ExcavationSegments, SegmentsWithoutNormalCarryNothing)
{
    wedge.excavation_face.polygons.pop_back();
    wedge.BuildExcavationSegments(engine);
    const auto& segments = wedge.excavation_segments;
    ASSERT_EQ(4u, segments.size());
    EXPECT_TRUE(segments[0].has_normal);
    EXPECT_TRUE(segments[1].has_normal);
    EXPECT_FALSE(segments[2].has_normal);
    EXPECT_FALSE(segments[3].has_normal);
    EXPECT_NEAR((4.0 + 3.0) * 100.0 * 0.05, std::fabs(wedge.ComputeShotcreteResistance(engine).y), 1e-9);
}

// Several polygons along one segment: the first in the list lends its
// normal, whichever way round it runs; a tilted one lies before the roof
// triangles and another after them.
TEST_F(ExcavationSegments, EachSegmentTakesTheNormalOfTheFirstPolygonAlongIt)
{
    const CWedgeFace tilted_first = Triangle(b, a, {0, 4, 1.5});
    const CWedgeFace tilted_last = Triangle(a, b, {0, 6, 1.5});
    auto& polygons = wedge.excavation_face.polygons;
    polygons.insert(polygons.begin(), tilted_first);
    polygons.push_back(tilted_last);
    wedge.BuildExcavationSegments(engine);
    const auto& segments = wedge.excavation_segments;
    ASSERT_EQ(4u, segments.size());
    ASSERT_TRUE(segments[0].has_normal);
    EXPECT_EQ(segments[0].normal, tilted_first.GetNormal());
    EXPECT_GT(std::fabs(segments[0].normal.z), 0.5);
    EXPECT_EQ(segments[1].normal, polygons[1].GetNormal());
    EXPECT_EQ(segments[3].normal, polygons[2].GetNormal());
}

// An outline of three points (n = 2 edges) is too short to carry segments.
TEST_F(ExcavationSegments, NoSegmentsWithoutShotcreteOrForAShortOutline)
{
    CWedgeAnalysis bare;
    wedge.BuildExcavationSegments(bare);
    EXPECT_TRUE(wedge.excavation_segments.empty());
    wedge.excavation_face.outline = {a, b, a};
    wedge.BuildExcavationSegments(engine);
    EXPECT_TRUE(wedge.excavation_segments.empty());
    EXPECT_EQ(CPoint3D(), wedge.ComputeShotcreteResistance(engine));
}

}  // namespace
