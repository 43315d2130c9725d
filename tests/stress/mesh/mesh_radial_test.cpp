#include "mesh_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace mesh_test;

namespace {

// A regular polygon of n vertices on the unit circle, the first at angle 0.
CPoint2DArray Circle(int n, double radius)
{
    CPoint2DArray points;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

double Radius(const BCMesh& mesh, int node)
{
    return std::hypot(mesh.Node(node).x, mesh.Node(node).y);
}

} // namespace

// Around a circular opening of radius 1 drawn with 8 vertices (a box 2 wide),
// extent factor 2: the extent is E = 2 x 2 = 4.
// Each ring's step is its mean segment length, a = 2 sin(pi/8) = 0.765367 times
// its radius, so the ring radii grow as (1 + a)^k: the distances beyond the
// opening are (1 + a)^k - 1 = 0.765, 2.117, 4.502. The third is the first to
// reach 4; it overshoots by 0.502, less than the second falls short (1.883),
// so it stays: three rings, scaled by 4 / 4.502 to put the last at 4 (radius 5).
// Inside, n = floor(1 / 0.765367) + 1 = 2 layers: one ring at half the radius,
// then a fan around the centre.
TEST(MeshRadial, CircularOpeningGivesOneSectorPerVertexAndTheRingsOfItsExtent)
{
    BCMesh mesh;
    mesh.AddInnerBoundary(Circle(8, 1.0));
    mesh.GenerateMesh(kMeshRadial, kElementTriangle, 2.0);

    const int v = 8;
    const double scale = 4.0 / (std::pow(1.0 + 2.0 * std::sin(std::numbers::pi / 8), 3) - 1.0);
    const double expected[] = {1.0, 5.0, 1.0 + scale * 0.7653668647301796, 1.0 + scale * 2.1165201660462726};
    for (int ring = 0; ring < 4; ++ring) {
        SCOPED_TRACE(ring);
        for (int c = 0; c < v; ++c) {
            const int node = 4 + ring * v + c;
            EXPECT_NEAR(Radius(mesh, node), expected[ring], 1e-9);
            // Node c of every ring lies on the ray through opening vertex c.
            EXPECT_NEAR(std::atan2(mesh.Node(node).y, mesh.Node(node).x),
                        std::remainder(2.0 * std::numbers::pi * c / v, 2.0 * std::numbers::pi), 1e-9);
        }
    }
    ASSERT_EQ(mesh.GetNodeCount(), 4 + 4 * v + v + 1) << "four rings, the half-radius ring, the centre";
    EXPECT_NEAR(Radius(mesh, 4 + 4 * v), 0.5, 1e-12);
    EXPECT_NEAR(Radius(mesh, 4 + 5 * v), 0.0, 1e-12);

    // 3 outer layers and 1 inner layer of 2 triangles per sector, plus the fan.
    const std::vector<Triangle> triangles = OutputTriangles(mesh);
    EXPECT_EQ(triangles.size(), std::size_t(4 * 2 * v + v));
    // They cover the octagon of radius 5: (1/2) n R^2 sin(2 pi / n).
    EXPECT_NEAR(TotalArea(mesh, triangles), 0.5 * v * 25.0 * std::sin(2.0 * std::numbers::pi / v), 1e-9);
    EXPECT_TRUE(IsValidMesh(mesh));
    // The outermost ring is the outer boundary, with conditions.
    EXPECT_EQ(mesh.GetNodeConditionCode(4 + v), 3);
}

// A square opening (-1, -1)..(1, 1), factor 3: E = 2 x 3 = 6. The opening's
// mean segment is 2; the points move out along the diagonals, so a ring at
// distance d is a square of side 2 + sqrt2 d: steps 2, then 2 + 2 sqrt2 = 4.83,
// distances 2 and 6.83; the overshoot 0.83 is less than the shortfall 4, so
// two rings. Inside, n = floor(sqrt2 / 2) + 1 = 1: only the fan.
TEST(MeshRadial, QuadrilateralsAndAlternatingDiagonals)
{
    struct Row {
        const char* name;
        int elementType;
        int kinds[3];  // elements of kind -1, 0, 1
    };
    const CPoint2DArray square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Row rows[] = {{"triangles", kElementTriangle, {0, 2 * 4 * 2 + 4, 0}},
                        {"quadrilaterals", kElementQuadrilateral, {2 * 4, 4, 2 * 4}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BCMesh mesh;
        mesh.AddInnerBoundary(square);
        mesh.GenerateMesh(kMeshRadial, row.elementType, 3.0);
        int kinds[3] = {0, 0, 0};
        for (const BCMeshElement* e : RingElements(mesh))
            ++kinds[e->kind + 1];
        EXPECT_EQ(kinds[0], row.kinds[0]);
        EXPECT_EQ(kinds[1], row.kinds[1]);
        EXPECT_EQ(kinds[2], row.kinds[2]);
        EXPECT_EQ(mesh.GetNodeCount(), 4 + 3 * 4 + 1);
        EXPECT_NEAR(TotalArea(mesh, RingTriangles(mesh, true, false)), std::pow(2 + 6 * std::sqrt(2.0), 2), 1e-9);
        EXPECT_TRUE(IsValidMesh(mesh));
        if (row.elementType != kElementTriangle)
            continue;
        // Layer 0 joins the opening (nodes 4-7) to the intermediate ring
        // (12-15): sector 0's diagonal joins outer 1 to inner 0, sector 1's
        // outer 1 to inner 2.
        EXPECT_TRUE(mesh.FindEdge(13, 4));
        EXPECT_FALSE(mesh.FindEdge(12, 5));
        EXPECT_TRUE(mesh.FindEdge(13, 6));
        EXPECT_FALSE(mesh.FindEdge(14, 5));
    }
}

TEST(MeshRadial, SmallExtentPutsTheOuterBoundaryOnTheOpening)
{
    BCMesh mesh;
    mesh.AddInnerBoundary(Circle(8, 1.0));
    // E = 0.2; the first step 0.765 overshoots by more than 0 falls short.
    mesh.GenerateMesh(kMeshRadial, kElementTriangle, 0.1);
    EXPECT_EQ(mesh.GetNodeCount(), 4 + 8 + 8 + 1);
    EXPECT_EQ(mesh.GetNodeConditionCode(4), 3) << "the opening is the outer boundary";
    EXPECT_EQ(OutputTriangles(mesh).size(), std::size_t(2 * 8 + 8));
    EXPECT_TRUE(IsValidMesh(mesh));
}

TEST(MeshRadial, NeedsAnOpeningAndNoOuterBoundary)
{
    BCMesh withOuter;
    withOuter.SetOuterBoundary(Circle(6, 3.0), true);
    withOuter.AddInnerBoundary(Circle(6, 1.0));
    withOuter.GenerateMesh(kMeshRadial, kElementTriangle, 2.0);
    EXPECT_EQ(withOuter.CountElements(false), 0);
    EXPECT_EQ(withOuter.GetNodeCount(), 4 + 12);

    BCMesh withoutOpening;
    withoutOpening.SetOuterBoundary(Circle(6, 3.0), true);
    withoutOpening.GenerateMesh(kMeshRadial, kElementTriangle, 2.0);
    EXPECT_EQ(withoutOpening.CountElements(false), 0);
}
