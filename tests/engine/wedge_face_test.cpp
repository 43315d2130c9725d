/*
 * Checks areas, normals, volumes and lengths of hand-built wedge parts against figures that can be
 * worked out on paper, without running the analysis. Vertices and outlines are written straight
 * into the faces and groups, and a compute call then stores the results that the getters and
 * fields return. Winding carries meaning throughout: joint faces are ordered to point out of the
 * wedge, excavation polygons to point into it.
 */
#include "engine/wedge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WedgeFace, NewellNormalAndAreaOfAUnitRightTriangle)
{
    // The closed list repeats the first vertex, which only adds an edge of zero length, so both
    // forms must agree. The order runs counterclockwise seen from +z, hence the normal (0, 0, 1).
    const CPoint3DArray open = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    CPoint3DArray closed = open;
    closed.push_back(open.front());
    for (const CPoint3DArray& points : {open, closed}) {
        CWedgeFace face(points);
        face.ComputeAreaAndNormal();
        EXPECT_EQ(face.GetNormal(), CPoint3D(0, 0, 1));
        EXPECT_DOUBLE_EQ(face.GetArea(), 0.5);
    }
    // A face without vertices has a normal of length zero; the result must be plain zeros and not
    // the NaN that normalising it would give.
    CWedgeFace empty;
    empty.ComputeAreaAndNormal();
    EXPECT_EQ(empty.GetArea(), 0.0);
    EXPECT_EQ(empty.GetNormal(), CPoint3D(0, 0, 0));
}

// Away from the origin the area formula |N . sum p_i x p_i+1| / 2 must still
// give the plain triangle area.
TEST(WedgeFace, AreaDoesNotDependOnWhereTheFaceIs)
{
    CWedgeFace face(CPoint3DArray{{100, 50, 7}, {103, 50, 11}, {100, 52, 7}});
    face.ComputeAreaAndNormal();
    // Edges (3, 0, 4) and (0, 2, 0): |cross| = |(-8, 0, 6)| = 10.
    EXPECT_NEAR(face.GetArea(), 5.0, 1e-9);
    // The cross product divided by its length 10 is (-0.8, 0, 0.6).
    EXPECT_NEAR(face.GetNormal().x, -0.8, 1e-12);
    EXPECT_NEAR(face.GetNormal().z, 0.6, 1e-12);
}

TEST(WedgeFace, AssignmentReplacesTheVertices)
{
    CWedgeFace three(CPoint3DArray{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    three.SetOwnerCode(2);
    three.SetOpacity(70);
    // Starts with more vertices than the source, so leftovers would show up as a size other than
    // 3.
    CWedgeFace five(CPoint3DArray(5, CPoint3D(9, 9, 9)));
    five = three;
    EXPECT_EQ(five.GetPoints().size(), 3u);
    EXPECT_EQ(five.GetOwnerCode(), 2);
    EXPECT_EQ(five.GetOpacity(), 70);
    EXPECT_TRUE(five.IsJointFace());
    CWedgeFace wall;
    wall.SetOwnerCode(kExcavationSurfaceFace);
    EXPECT_TRUE(wall.IsExcavationSurfaceFace());
    // A face that was never given an owner code already counts as an excavation polygon.
    EXPECT_TRUE(CWedgeFace().IsExcavationFacePolygon());
}

// The unit tetrahedron (0,0,0), (1,0,0), (0,1,0), (0,0,1): volume 1/6 and
// centroid at the mean of its corners, (1/4, 1/4, 1/4). Three outward faces go
// in the joint groups, the fourth (the one on z = 0, outward normal -z) as an
// excavation polygon stored the other way round.
class UnitTetrahedron : public ::testing::Test {
protected:
    void SetUp() override
    {
        const CPoint3D o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        // The winding decides the sign: o, z, y gives z x y = (-1, 0, 0), which points out through
        // the plane x = 0. Swapping two vertices would turn the face inward.
        wedge.face_groups[0].faces.emplace_back(CPoint3DArray{o, z, y});
        wedge.face_groups[1].faces.emplace_back(CPoint3DArray{o, x, z});
        wedge.face_groups[2].faces.emplace_back(CPoint3DArray{x, y, z});
        wedge.excavation_face.polygons.emplace_back(CPoint3DArray{o, x, y});
    }
    CWedge wedge;
};

TEST_F(UnitTetrahedron, VolumeCentroidAndWeight)
{
    ASSERT_TRUE(wedge.ComputeVolume(26.0));
    EXPECT_NEAR(wedge.volume, 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(wedge.weight, 26.0 / 6.0, 1e-14);
    EXPECT_NEAR(wedge.centroid.x, 0.25, 1e-15);
    EXPECT_NEAR(wedge.centroid.y, 0.25, 1e-15);
    EXPECT_NEAR(wedge.centroid.z, 0.25, 1e-15);
}

TEST_F(UnitTetrahedron, TooSmallAVolumeIsRefusedWithoutDividingByIt)
{
    // The second argument is the smallest volume accepted: 1/6 is about 0.167 and falls below 0.2.
    // On refusal centroid and weight stay at zero.
    EXPECT_FALSE(wedge.ComputeVolume(26.0, 0.2));
    EXPECT_EQ(wedge.centroid, CPoint3D(0, 0, 0));
    EXPECT_EQ(wedge.weight, 0.0);

    // Both sides are the same triangle, so the solid has no thickness and its volume is zero.
    // Dividing the moments by it would make the centroid NaN.
    CWedge flat;
    flat.face_groups[0].faces.emplace_back(CPoint3DArray{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    flat.excavation_face.polygons.emplace_back(CPoint3DArray{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_FALSE(flat.ComputeVolume(26.0));
    EXPECT_TRUE(std::isfinite(flat.centroid.x));
}

TEST(WedgeFaceGroup, TraceLengthSkipsTheEdgesAtTheApex)
{
    CWedge wedge;
    wedge.apex = CPoint3D(0, 4, 0);
    CWedgeFaceGroup& group = wedge.face_groups[0];
    const CPoint3D a(-3, 0, 0), b(3, 0, 1);
    // Of the three edges only a-b avoids the apex: (6, 0, 1) has length sqrt(37).
    group.outline = {wedge.apex, a, b, wedge.apex};
    group.ComputeTraceLength();
    group.ComputeLargestChord();
    EXPECT_DOUBLE_EQ(group.trace_length, std::sqrt(37.0));
    // |apex a| = 5, |apex b| = sqrt(26), |ab| = sqrt(37).
    EXPECT_DOUBLE_EQ(group.largest_chord, std::sqrt(37.0));

    // A group that belongs to no wedge has no apex to tell the trace from the other edges, so the
    // same outline yields 0.
    CWedgeFaceGroup unlinked;
    unlinked.outline = group.outline;
    unlinked.ComputeTraceLength();
    EXPECT_EQ(unlinked.trace_length, 0.0);
}

TEST(WedgeFaceGroup, OwnerCodeSumsTheFaceAreasAndSetsTheOutlineNormal)
{
    CWedgeFaceGroup group;
    group.outline = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    group.faces.emplace_back(CPoint3DArray{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    group.faces.emplace_back(CPoint3DArray{{0, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    // No area was computed beforehand: this call has to work out both triangles, 2 + 2 = 4,
    // besides handing the code on to each face.
    group.SetOwnerCode(1);
    EXPECT_DOUBLE_EQ(group.area, 4.0);
    EXPECT_EQ(group.normal, CPoint3D(0, 0, 1));
    for (const CWedgeFace& face : group.faces)
        EXPECT_EQ(face.GetOwnerCode(), 1);
}

TEST(Wedge, AxialLengthAndSectionPerimeter)
{
    CWedge wedge;
    // The axial length is the spread of z over the outline, 3 - (-2) = 5.
    wedge.excavation_face.outline = {{0, 0, -2}, {1, 0, 3}, {1, 1, 0.5}, {0, 0, -2}};
    wedge.ComputeZLength();
    EXPECT_DOUBLE_EQ(wedge.axial_length, 5.0);
    EXPECT_EQ(wedge.GetSectionPerimeter(), 0.0);
    // A closed 3-4-5 triangle: 3 + 4 + 5 = 12. Before it was filled, the empty list gave 0.
    wedge.section_list = {{0, 0, 0, false}, {3, 0, 1, false}, {3, 4, 2, false}, {0, 0, 0, false}};
    EXPECT_DOUBLE_EQ(wedge.GetSectionPerimeter(), 12.0);
}

}  // namespace
