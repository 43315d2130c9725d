/*
 * Runs the full analysis on a 1200-sided, nearly round section and compares the stored wall
 * triangles, pressures and wall faces with plain scans of the section list and footprint outline.
 * The suite computes one engine up front and both tests only read it, so they can run in either
 * order. A test that changed the engine would affect the other.
 */
#include "engine/wedge_analysis.h"
#include "foundation/geometry/tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A round section of 1200 vertices under three 60 degree joints toward 0,
// 120 and 240: roof and floor wedges with long traces. Support pressures on
// a few roof segments, one segment given twice. Computed once for the suite.
class RoundSection : public ::testing::Test {
protected:
    // Divisible by four, so vertex 300 is the crown at (0, 5) and vertex 900 the lowest point.
    // Each side is 10 sin(pi / 1200) = 0.0262 long.
    static constexpr int kSides = 1200;

    // All input has to be in place before Compute, the last call. The suite owns the engine until
    // TearDownTestSuite deletes it.
    static void SetUpTestSuite()
    {
        engine = new CWedgeAnalysis;
        for (int c = 0; c < 3; ++c) {
            CJointSet joint(c);
            joint.SetDip(60.0);
            joint.SetDipDirection(120.0 * c);
            engine->AddJoint(joint, CJointProperty(c));
        }
        // The bound is inclusive: Vertex(1200) wraps to Vertex(0) and closes the section.
        for (int i = 0; i <= kSides; ++i)
            engine->AddSectionVertex(Vertex(i).x, Vertex(i).y);
        // The last argument makes a pressure passive: 280, 296 and 304 are multiples of 8, while
        // 300 and 900 are not and become active.
        for (int i : {280, 296, 300, 304, 900})
            engine->AddSupportPressure(Vertex(i), Vertex(i + 1), 0.01 * i, i % 8 == 0);
        // Segment 300 again with its ends swapped: it must still be recognised, and 0.5 replaces
        // the earlier 0.01 * 300 = 3.
        engine->AddSupportPressure(Vertex(301), Vertex(300), 0.5, true);
        CProjectSettings project;
        project.SetRockUnitWeight(2.6);
        engine->SetProjectSettings(project);
        engine->Compute();
    }
    static void TearDownTestSuite()
    {
        delete engine;
        engine = nullptr;
    }

    // Runs counter-clockwise from (5, 0). Wrapping the index before taking the angle makes the
    // closing vertex equal the first exactly; sin(2 pi) in floating point is not quite 0.
    static CPoint2D Vertex(int i)
    {
        const double a = 2 * M_PI * (i % kSides) / kSides;
        return {5 * std::cos(a), 5 * std::sin(a)};
    }

    static std::vector<int> Formed()
    {
        std::vector<int> formed;
        for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
            if (engine->GetSlot(slot)->formed)
                formed.push_back(slot);
        return formed;
    }

    static CWedgeAnalysis* engine;
};

CWedgeAnalysis* RoundSection::engine = nullptr;

// The segment a wall triangle rests on: the first two consecutive list items
// that both lie at one of its corners.
int ScanSectionSegment(const CWedge& wedge, const CWedgeFace& triangle)
{
    // Compares x' and y' only, since a wall triangle's corners may lie at any z' above a section
    // point.
    auto touches = [&](const CSectionListItem& item) {
        return std::any_of(triangle.GetPoints().begin(), triangle.GetPoints().end(), [&](const CPoint3D& p) {
            return IsSamePoint2D(CPoint2D(p.x, p.y), CPoint2D(item.x, item.y));
        });
    };
    const std::vector<CSectionListItem>& list = wedge.section_list;
    // A triangle with corners at three consecutive items touches two segments, and the earlier one
    // wins. The answer is source_index, not k, because points inserted into the list shift
    // positions away from the segment numbers.
    for (size_t k = 0; k + 1 < list.size(); ++k)
        if (touches(list[k]) && touches(list[k + 1]))
            return list[k].source_index;
    return -1;
}

TEST_F(RoundSection, WallTrianglesRestOnTheFirstSegmentAtTheirCornersAndCarryItsLastPressure)
{
    const std::vector<int> formed = Formed();
    // Without formed wedges the loop below would check nothing.
    ASSERT_GE(formed.size(), 2u);
    int pressed = 0;
    for (int slot : formed) {
        SCOPED_TRACE(slot);
        const CWedge& wedge = *engine->GetSlot(slot);
        ASSERT_GT(wedge.excavation_face.polygons.size(), 50u);
        for (const CWedgeFace& triangle : wedge.excavation_face.polygons) {
            const int segment = ScanSectionSegment(wedge, triangle);
            ASSERT_EQ(triangle.GetSectionSegment(), segment);
            // Segment 300 was given active, then passive: the later
            // pressure holds, and the triangle is pressed both ways.
            if (segment == 300) {
                EXPECT_EQ(triangle.GetPressure(), 0.5);
                EXPECT_TRUE(triangle.IsPassivePressure());
                EXPECT_TRUE(triangle.IsActivePressure());
            } else if (segment == 296 || segment == 304) {
                // Exact comparison works because the setup computed the pressure with the same
                // expression, 0.01 times the segment number.
                EXPECT_EQ(triangle.GetPressure(), 0.01 * segment);
                EXPECT_EQ(triangle.IsPassivePressure(), segment % 8 == 0);
            } else if (segment != 280 && segment != 900) {
                // Segments 280 and 900 were given pressures too, so they are exempt from the zero
                // check.
                EXPECT_EQ(triangle.GetPressure(), 0.0);
            }
            pressed += segment == 300;
        }
    }
    // The roof wedge spans segment 300 (the crown).
    EXPECT_GT(pressed, 0);
}

// The wall leaves out the footprint between the lowest and highest z' the
// footprint outline reaches above each end of a segment.
TEST_F(RoundSection, WallFacesStopAtTheFootprintAboveEachSegmentEnd)
{
    const std::vector<int> formed = Formed();
    ASSERT_GE(formed.size(), 2u);
    for (int slot : formed) {
        SCOPED_TRACE(slot);
        const CWedge& wedge = *engine->GetSlot(slot);
        const std::vector<CSectionListItem>& list = wedge.section_list;
        const CPoint3DArray& outline = wedge.excavation_face.outline;
        // Starts inverted, so the first outline point found sets both low and high.
        struct Range {
            bool found = false;
            double low = DBL_MAX, high = -DBL_MAX;
        };
        std::vector<Range> ranges(list.size());
        for (size_t k = 0; k < list.size(); ++k)
            for (size_t i = 0; i + 1 < outline.size(); ++i)
                if (AreCoordsEqual2D(outline[i].x, outline[i].y, list[k].x, list[k].y, engine->GetTolerance())) {
                    ranges[k].found = true;
                    ranges[k].low = std::min(ranges[k].low, outline[i].z);
                    ranges[k].high = std::max(ranges[k].high, outline[i].z);
                }
        // Walks wall_faces in step with the section list: two faces for a segment clear of the
        // footprint, four for one under it. A segment with the outline above only one end counts
        // as clear.
        size_t face = 0, under = 0;
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            if (!ranges[k].found || !ranges[k + 1].found) {
                face += 2;
                continue;
            }
            ASSERT_LE(face + 4, wedge.wall_faces.size());
            // The first two faces start at the footprint's high side and the next two end at its
            // low side. Equality is exact, so the wall must reuse the outline's own z' values.
            EXPECT_EQ(wedge.wall_faces[face].GetPoints()[1].z, ranges[k].high);
            EXPECT_EQ(wedge.wall_faces[face].GetPoints()[2].z, ranges[k + 1].high);
            EXPECT_EQ(wedge.wall_faces[face + 2].GetPoints()[0].z, ranges[k].low);
            EXPECT_EQ(wedge.wall_faces[face + 3].GetPoints()[2].z, ranges[k + 1].low);
            face += 4;
            ++under;
        }
        // No face may be left over: n segments with u under the footprint give 2n + 2u faces.
        EXPECT_EQ(face, wedge.wall_faces.size());
        EXPECT_GT(under, 50u);
    }
}

}  // namespace
