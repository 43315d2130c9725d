#include "square_tunnel.h"

#include "engine/wedge_analysis.h"
#include "foundation/geometry/vector_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<int> FormedPerimeterSlots(const CWedgeAnalysis& engine)
{
    std::vector<int> formed;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
        if (engine.GetSlot(slot)->formed)
            formed.push_back(slot);
    return formed;
}

double TriangleArea(const CPoint3D& a, const CPoint3D& b, const CPoint3D& c)
{
    CPoint3D n;
    CrossProduct3D(b - a, c - a, n);
    return 0.5 * Length3D(n);
}

void ExpectRelative(double actual, double expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected));
}

// Three joints dipping delta toward 0, 120 and 240 degrees over a horizontal
// tunnel trending north cut a regular triangular pyramid out of the roof. Its
// footprint on the roof is an equilateral triangle with one side across the
// tunnel (the joint dipping north strikes east-west); the widest pyramid that
// still touches the wall with its outline edges spans the full width W, so
// the side is W. With inradius r = W / (2 sqrt 3) and each face dipping
// delta, the apex stands h = r tan(delta) above the roof:
//   W = 10, delta = 60: r = 2.886751, h = 5.
//   footprint area A = sqrt(3) / 4 W^2 = 43.30127
//   volume V = A h / 3 = W^3 tan(delta) / 24 = 72.16878; weight 2.6 V = 187.6388
//   each joint face projects to A / 3 on the roof and dips delta: (A / 3) / cos(delta) = 28.86751.
// The floor wedge is the same pyramid turned upside down.
TEST(PerimeterWedges, SquareUnderThreeSixtyDegreeJointsFormsRoofAndFloorPyramids)
{
    const auto engine = SquareTunnel{}.Compute();
    const std::vector<int> formed = FormedPerimeterSlots(*engine);
    ASSERT_EQ(formed.size(), 2u);
    const int roof = SlotWithApexSide(*engine, +1.0);
    const int floor = SlotWithApexSide(*engine, -1.0);
    ASSERT_GE(roof, 0);
    ASSERT_GE(floor, 0);

    for (int slot : {roof, floor}) {
        SCOPED_TRACE(slot == roof ? "roof" : "floor");
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        ASSERT_TRUE(result.formed);
        ExpectRelative(result.apex_height, 5.0);
        ExpectRelative(result.volume, 72.16878, 1e-6);
        ExpectRelative(result.volume, 1000.0 * std::sqrt(3.0) / 24.0, 1e-12);
        ExpectRelative(result.weight, 187.6388, 1e-6);
        ExpectRelative(result.excavation_face_area, 43.30127, 1e-6);
        for (int c = 0; c < 3; ++c)
            ExpectRelative(result.joint_areas[c], 28.86751, 1e-6);
        // The apex stands above the middle of the roof (or below the floor).
        EXPECT_NEAR(result.local_points.points[CWedgePointSet::kApex].x, 0.0, 1e-9);
        EXPECT_NEAR(std::fabs(result.local_points.points[CWedgePointSet::kApex].y), 10.0, 1e-9);
    }
}

// W = 6, delta = 45: r = sqrt(3), h = r tan 45 = sqrt(3); V = 216 / 24 = 9.
TEST(PerimeterWedges, SquareUnderFortyFiveDegreeJointsGivesTheClosedFormPyramid)
{
    SquareTunnel model;
    model.width = 6.0;
    model.dip = 45.0;
    const auto engine = model.Compute();
    const int roof = SlotWithApexSide(*engine, +1.0);
    ASSERT_GE(roof, 0);
    CWedgeResult result;
    engine->GetWedgeResult(roof, result);
    ExpectRelative(result.apex_height, std::sqrt(3.0), 1e-9);
    ExpectRelative(result.volume, 9.0, 1e-9);
    // The centroid of a pyramid lies a quarter of its height above the base:
    // the roof is at y' = 3, the apex at 3 + sqrt 3.
    ExpectRelative(result.local_points.points[CWedgePointSet::kCentroid].y, 3.0 + std::sqrt(3.0) / 4.0, 1e-9);
}

// The triangles handed to the scene must close the wedge: their total area is
// the surface of the pyramid, measured here from its four corners alone.
TEST(PerimeterWedges, SceneTrianglesCloseTheWedgeSurface)
{
    const auto engine = SquareTunnel{}.Compute();
    for (int slot : FormedPerimeterSlots(*engine)) {
        SCOPED_TRACE(slot);
        CPoint3DArray outline;
        ASSERT_TRUE(engine->GetWedgeVertices(slot, outline, kGlobalFrame));
        // The corners of the footprint: outline points that are not on the
        // line through their neighbours.
        std::vector<CPoint3D> corners;
        const size_t n = outline.size() - 1;
        for (size_t i = 0; i < n; ++i)
            if (TriangleArea(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]) > 1e-9)
                corners.push_back(outline[i]);
        ASSERT_EQ(corners.size(), 3u);
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        const CPoint3D apex = result.global_points.points[CWedgePointSet::kApex];
        const double surface = TriangleArea(corners[0], corners[1], corners[2]) +
                               TriangleArea(apex, corners[0], corners[1]) +
                               TriangleArea(apex, corners[1], corners[2]) +
                               TriangleArea(apex, corners[2], corners[0]);

        CWedgeFaceList faces;
        const int count = engine->GetJointStressTriangles(slot, faces, kGlobalFrame);
        ASSERT_EQ(count, static_cast<int>(faces.size()));
        double total = 0.0;
        int wall = 0;
        for (const CWedgeFace& face : faces) {
            total += TriangleArea(face.GetPoints()[0], face.GetPoints()[1], face.GetPoints()[2]);
            wall += face.IsExcavationFacePolygon() ? 1 : 0;
        }
        ExpectRelative(total, surface, 1e-12);
        ExpectRelative(surface, 43.30127 + 3 * 28.86751, 1e-6);
        EXPECT_GT(wall, 0);
        EXPECT_TRUE(faces.back().IsJointFace());
    }
}

// Every joint triangle faces out of the wedge and every wall triangle into
// it: the volume integral over them is the pyramid's volume with the right
// sign, and each joint face normal points away from the centroid.
TEST(PerimeterWedges, JointFacesPointOutOfTheWedge)
{
    const auto engine = SquareTunnel{}.Compute();
    for (int slot : FormedPerimeterSlots(*engine)) {
        const CWedge& wedge = *engine->GetSlot(slot);
        for (int g = 0; g < 3; ++g) {
            const CWedgeFaceGroup& group = wedge.face_groups[g];
            EXPECT_GT(DotProduct3DVec(group.normal, group.outline[0] - wedge.centroid), 0.0);
            for (const CWedgeFace& face : group.faces)
                EXPECT_GT(DotProduct3DVec(face.GetNormal(), group.normal), 0.999);
            EXPECT_EQ(group.faces.front().GetOwnerCode(), group.joint_index);
        }
        EXPECT_EQ(wedge.reference_vertices[3], CPoint3D::Unset());
    }
}

// The joint planes all pass through the apex, and each trace point of a joint
// face lies on its joint's plane.
TEST(PerimeterWedges, FaceOutlinesLieOnTheirJointPlanes)
{
    SquareTunnel model;
    model.trend = 35.0;
    model.plunge = 12.0;
    model.dip_directions = {10.0, 140.0, 250.0};
    const auto engine = model.Compute();
    ASSERT_FALSE(FormedPerimeterSlots(*engine).empty());
    for (int slot : FormedPerimeterSlots(*engine)) {
        const CWedge& wedge = *engine->GetSlot(slot);
        for (int g = 0; g < 3; ++g) {
            const CPlane& plane = wedge.joint_planes[wedge.face_groups[g].joint_index];
            for (const CPoint3D& p : wedge.face_groups[g].outline)
                EXPECT_NEAR(plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d, 0.0, 1e-9);
        }
        EXPECT_GT(wedge.volume, 0.0);
        EXPECT_EQ(wedge.axial_extent.minimum, engine->GetSlot(slot)->axial_extent.minimum);
    }
}

// With the north-dipping joint the roof footprint reaches z' = -r at its side
// and +2r at its far corner, r = 10 / (2 sqrt 3); the floor footprint is the
// same turned about the apex. So the wedges span z' in [-2r, 2r] = +-5.773503
// and the extent adds 0.3 of that span at each end.
TEST(AxialExtent, SpansTheWedgesWithAMargin)
{
    const auto engine = SquareTunnel{}.Compute();
    const double r = 10.0 / (2.0 * std::sqrt(3.0));
    double minimum = 0, maximum = 0;
    const double length = engine->GetAxialRange(minimum, maximum);
    ExpectRelative(maximum, 2 * r + 0.3 * 4 * r, 1e-9);
    ExpectRelative(minimum, -(2 * r + 0.3 * 4 * r), 1e-9);
    ExpectRelative(length, 2 * (2 * r + 0.3 * 4 * r), 1e-9);
    for (int slot : FormedPerimeterSlots(*engine)) {
        EXPECT_EQ(engine->GetSlot(slot)->axial_extent.maximum, maximum);
        ExpectRelative(engine->GetSlot(slot)->axial_length, 3 * r, 1e-9);
    }
}

TEST(AxialExtent, PreviousRangeIsKeptOnlyWhileItHoldsEveryWedge)
{
    const double r = 10.0 / (2.0 * std::sqrt(3.0));
    struct Row {
        const char* name;
        double minimum, maximum;
        bool kept;
    };
    const Row rows[] = {
        {"holds the wedges inside the new range", -2 * r - 0.5, 2 * r + 0.5, true},
        {"cuts a wedge off", -r, 2 * r + 0.5, false},
        {"wider than the new range", -100.0, 100.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto engine = SquareTunnel{}.Fill();
        engine->SetPreviousAxialRange(row.maximum - row.minimum, row.minimum, row.maximum);
        engine->Compute();
        double minimum = 0, maximum = 0;
        engine->GetAxialRange(minimum, maximum);
        EXPECT_EQ(minimum == row.minimum && maximum == row.maximum, row.kept);
    }
}

TEST(AxialExtent, WithoutWedgesIsThreeTenthsOfTheSectionEachWay)
{
    SquareTunnel model;
    // Three joints sharing one strike: their normals are coplanar, so the
    // intersection lines are parallel and no corner exists.
    model.dip_directions = {90.0, 90.0, 270.0};
    model.dip = 30.0;
    auto engine = model.Fill();
    engine->Compute();
    EXPECT_TRUE(FormedPerimeterSlots(*engine).empty());
    double minimum = 0, maximum = 0;
    EXPECT_DOUBLE_EQ(engine->GetAxialRange(minimum, maximum), 10.0);
    EXPECT_DOUBLE_EQ(minimum, -3.0);
    EXPECT_DOUBLE_EQ(maximum, 3.0);
}

TEST(PerimeterWedges, TooLittleInputFormsNothingAndDoesNotFail)
{
    struct Row {
        const char* name;
        int joints;
        int vertices;
    };
    const Row rows[] = {{"two joints", 2, 5}, {"no section", 3, 0}, {"a segment for a section", 3, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWedgeAnalysis engine;
        for (int c = 0; c < row.joints; ++c) {
            CJointSet joint(c);
            joint.SetDip(60);
            joint.SetDipDirection(120.0 * c);
            engine.AddJoint(joint, CJointProperty(c));
        }
        const double square[5][2] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
        for (int i = 0; i < row.vertices; ++i)
            engine.AddSectionVertex(square[i][0], square[i][1]);
        engine.Compute();
        EXPECT_TRUE(FormedPerimeterSlots(engine).empty());
        CWedgeFaceList faces;
        EXPECT_EQ(engine.GetExcavationSurfaceFaces(0, faces, kSectionFrame), 0);
    }
}

// The wall drawn around a wedge covers the opening over the axial extent
// except the wedge's own footprint: perimeter x length - footprint area.
TEST(WallFaces, CoverTheWallAroundTheFootprint)
{
    const auto engine = SquareTunnel{}.Compute();
    double minimum = 0, maximum = 0;
    const double length = engine->GetAxialRange(minimum, maximum);
    for (int slot : FormedPerimeterSlots(*engine)) {
        CWedgeFaceList faces;
        const int count = engine->GetExcavationSurfaceFaces(slot, faces, kSectionFrame);
        // Three segments untouched (two faces each), two under the footprint
        // (four each): the pierce point splits the roof or floor segment.
        EXPECT_EQ(count, 3 * 2 + 2 * 4);
        double area = 0.0;
        for (const CWedgeFace& face : faces) {
            area += TriangleArea(face.GetPoints()[0], face.GetPoints()[1], face.GetPoints()[2]);
            EXPECT_TRUE(face.IsExcavationSurfaceFace());
        }
        ExpectRelative(area, 40.0 * length - 43.30127, 1e-6);
    }
    CWedgeFaceList untouched;
    // Slot 1 does not form in the square.
    EXPECT_EQ(engine->GetExcavationSurfaceFaces(1, untouched, kSectionFrame), 0);
    EXPECT_EQ(engine->GetExcavationSurfaceFaces(10, untouched, kSectionFrame), 0);
}

// A pressure given for the roof segment reaches every wall triangle of the
// roof wedge, whichever way round its ends were given.
TEST(SupportPressure, ReachesTheWallTrianglesOfItsSegment)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "end to start" : "start to end");
        auto engine = SquareTunnel{}.Fill();
        const CPoint2D a(5, 5), b(-5, 5);
        engine->AddSupportPressure(reversed ? b : a, reversed ? a : b, 0.25, false);
        engine->AddSupportPressure({-5, -5}, {5, -5}, 0.5, true);
        engine->Compute();
        const CWedge& roof = *engine->GetSlot(SlotWithApexSide(*engine, +1.0));
        const CWedge& floor = *engine->GetSlot(SlotWithApexSide(*engine, -1.0));
        ASSERT_FALSE(roof.excavation_face.polygons.empty());
        for (const CWedgeFace& t : roof.excavation_face.polygons) {
            EXPECT_EQ(t.GetSectionSegment(), 2);
            EXPECT_TRUE(t.IsActivePressure());
            EXPECT_FALSE(t.IsPassivePressure());
            EXPECT_EQ(t.GetPressure(), 0.25);
        }
        for (const CWedgeFace& t : floor.excavation_face.polygons) {
            EXPECT_EQ(t.GetSectionSegment(), 0);
            EXPECT_TRUE(t.IsPassivePressure());
            EXPECT_EQ(t.GetPressure(), 0.5);
        }
    }
}

}  // namespace

namespace {

// A gabled section whose ridge lies exactly under the roof wedge's apex: the
// third edge pierces the section at the ridge vertex, so nothing is inserted
// and the two side faces' traces meet at that vertex.
TEST(PerimeterWedges, PierceAtAVertexInsertsNoPoint)
{
    CWedgeAnalysis engine;
    for (int c = 0; c < 3; ++c) {
        CJointSet joint(c);
        joint.SetDip(60.0);
        joint.SetDipDirection(120.0 * c);
        engine.AddJoint(joint, CJointProperty(c));
    }
    for (const CPoint2D& p : {CPoint2D(-5, -5), CPoint2D(5, -5), CPoint2D(5, 5), CPoint2D(0, 7), CPoint2D(-5, 5),
                              CPoint2D(-5, -5)})
        engine.AddSectionVertex(p.x, p.y);
    engine.Compute();
    const int roof = SlotWithApexSide(engine, +1.0);
    ASSERT_GE(roof, 0);
    const CWedge& wedge = *engine.GetSlot(roof);
    EXPECT_EQ(wedge.section_list.size(), 6u);
    EXPECT_TRUE(std::none_of(wedge.section_list.begin(), wedge.section_list.end(),
                             [](const CSectionListItem& item) { return item.inserted; }));
    int ending_at_ridge = 0;
    for (int g = 1; g < 3; ++g)
        ending_at_ridge += (wedge.face_groups[g].trace_start == 3) + (wedge.face_groups[g].trace_end == 3);
    EXPECT_EQ(ending_at_ridge, 2);
    // Still the apex of the square's roof wedge; the gable takes a part of it.
    EXPECT_NEAR(wedge.apex.y, 10.0, 1e-9);
    EXPECT_GT(wedge.volume, 0.0);
    EXPECT_LT(wedge.volume, 1000.0 * std::sqrt(3.0) / 24.0);
}

}  // namespace
