// The quadtree node insertion must add exactly the nodes of the plain
// algorithm (quadtree_reference.cpp), in the same order: the node order fixes
// the insertion order of the triangulation, so any difference changes the
// sample triangles of a joint face and with them every stressed result. The
// regions are chosen where a faster insertion can go wrong: long thin ones at
// every angle (most of the square grid lies off the region), boundary points
// closer together than the cell tolerance (refinement down to the last level,
// balancing reaching far), holes, and grid corners on the boundary itself.

#include "mesh_test_support.h"
#include "quadtree_reference.h"

#include "foundation/geometry/polygon_measure.h"
#include "stress/face/face_triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

using namespace mesh_test;

namespace {

struct Region {
    std::string name;
    CPoint2DArray outer;
    std::vector<CPoint2DArray> holes;
};

// The boundary the face sampler meshes for a face asking for `samples`
// triangles: the face in its own plane, each side divided into pieces of
// about the side of an equilateral triangle of the sample area.
CPoint2DArray SampledBoundary(const CPoint3DArray& face, int samples)
{
    CFaceTriangulator projector;
    CPoint2DArray projected;
    double area = 0.0;
    EXPECT_TRUE(projector.Project(face, projected));
    EXPECT_TRUE(PolygonArea2D(projected, area));
    CPoint2DArray boundary;
    EXPECT_TRUE(CFaceTriangulator::SubdivideBoundary(projected, std::sqrt(area / samples / 0.433), boundary));
    boundary.pop_back(); // the first point again
    return boundary;
}

// Points every `step` along the closed polygon through the corners.
CPoint2DArray Divided(const CPoint2DArray& corners, double step)
{
    CPoint2DArray closed = corners;
    closed.push_back(corners.front());
    CPoint2DArray out;
    EXPECT_TRUE(CFaceTriangulator::SubdivideBoundary(closed, step, out));
    out.pop_back();
    return out;
}

CPoint2DArray Rotated(const CPoint2DArray& points, double degrees, double x0 = 0.0, double y0 = 0.0)
{
    const double a = degrees * std::numbers::pi / 180.0;
    CPoint2DArray out;
    for (const CPoint2D& p : points)
        out.push_back({x0 + p.x * std::cos(a) - p.y * std::sin(a), y0 + p.x * std::sin(a) + p.y * std::cos(a)});
    return out;
}

// A joint face of the stressed horseshoe with three more joint sets: seven
// points on the roof arch and an apex 3 km away (bench/stress has it too).
CPoint3DArray HorseshoeSliverFace()
{
    return {{1.2127499032383184, 5.1804930047396738, -3832.4135676975252},
            {1.2500000000000002, 5.1650635094610964, -3832.4532048161536},
            {1.7677669529663689, 4.7677669529663689, -3833.2451409814853},
            {2.1650635094610968, 4.25, -3834.1334540176886},
            {2.4148145657226707, 3.6470476127563018, -3835.0576068593527},
            {2.5, 3.0, -3835.9546200175541},
            {2.5, 0.0, -3839.9089426244936},
            {260.01848713679561, 3014.4202353318169, 0.0},
            {1.2127499032383184, 5.1804930047396738, -3832.4135676975252}};
}

CPoint3DArray PyramidFace()
{
    return {{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {5.0, 2.886751345948129, 5.0}, {0.0, 0.0, 0.0}};
}

std::vector<Region> FixedRegions()
{
    std::vector<Region> regions;
    regions.push_back({"equilateral triangle", {{0, 0}, {1, 0}, {0.5, 0.8660254}}, {}});
    regions.push_back({"pyramid face", SampledBoundary(PyramidFace(), 100), {}});
    regions.push_back({"horseshoe sliver face", SampledBoundary(HorseshoeSliverFace(), 20), {}});
    // Grid lines through boundary points: corners land on the boundary.
    regions.push_back({"square on the grid", Divided({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0), {}});
    regions.push_back({"L shape", Divided({{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}}, 0.9), {}});
    regions.push_back({"square with a hole", Divided({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.8),
                       {Divided({{4, 4}, {4, 6.5}, {6, 6.5}, {6, 4}}, 0.5)}});
    // Two boundary points 1e-7 apart cannot be separated by any cell: their
    // cells split to the last level and the balancing spreads far around.
    regions.push_back({"coincident boundary points",
                       {{0, 0}, {3, 0}, {3, 1e-7}, {3, 2}, {1.5, 2.5}, {0, 2}}, {}});
    for (double angle : {0.0, 17.0, 45.0, 90.0, 133.0, 180.0, 271.0}) {
        const CPoint2DArray strip = Divided({{0, 0}, {60, 0}, {60, 0.7}, {0, 1.3}}, 0.6);
        regions.push_back({"strip at " + std::to_string(angle) + " degrees", Rotated(strip, angle, -7.0, 13.0), {}});
    }
    return regions;
}

// Star-shaped polygons, stretched up to 40 times and turned at random, their
// sides divided at random spacings.
std::vector<Region> RandomRegions(int count)
{
    std::mt19937 random(43);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Region> regions;
    for (int k = 0; k < count; ++k) {
        const int corners = 3 + static_cast<int>(unit(random) * 9);
        const double stretch = 1.0 + 39.0 * unit(random) * unit(random);
        CPoint2DArray star;
        for (int i = 0; i < corners; ++i) {
            const double a = 2.0 * std::numbers::pi * (i + 0.8 * unit(random)) / corners;
            const double r = 0.3 + unit(random);
            star.push_back({stretch * r * std::cos(a), r * std::sin(a)});
        }
        const double step = (0.05 + 0.3 * unit(random)) * std::sqrt(stretch);
        regions.push_back({"random star " + std::to_string(k),
                           Rotated(Divided(star, step), 360.0 * unit(random), 100.0 * unit(random), -50.0), {}});
    }
    return regions;
}

struct InsertedNodes {
    std::vector<CPoint2D> points;
    std::vector<int> fixed;
};

InsertedNodes NodesOf(const BCMesh& mesh)
{
    InsertedNodes nodes;
    for (int i = 4; i < mesh.GetNodeCount(); ++i) {
        nodes.points.push_back({mesh.Node(i).x0, mesh.Node(i).y0});
        nodes.fixed.push_back(mesh.Node(i).fixed);
    }
    return nodes;
}

void RegisterRegion(BCMesh& mesh, const Region& region)
{
    mesh.SetOuterBoundary(region.outer, true);
    for (const CPoint2DArray& hole : region.holes)
        mesh.AddInnerBoundary(hole);
}

void ExpectSameNodesAsTheReference(const Region& region)
{
    SCOPED_TRACE(region.name);
    BCMesh mesh;
    RegisterRegion(mesh, region);
    const int boundaryNodes = mesh.GetNodeCount();
    ASSERT_TRUE(mesh.InsertNodesQuadtree());

    BCMesh reference;
    RegisterRegion(reference, region);
    ReferenceInsertNodesQuadtree(reference, region.outer);

    const InsertedNodes got = NodesOf(mesh);
    const InsertedNodes want = NodesOf(reference);
    ASSERT_EQ(got.points.size(), want.points.size()) << "boundary nodes " << boundaryNodes - 4;
    for (std::size_t i = 0; i < got.points.size(); ++i) {
        ASSERT_EQ(got.points[i].x, want.points[i].x) << "node " << i + 4;
        ASSERT_EQ(got.points[i].y, want.points[i].y) << "node " << i + 4;
        ASSERT_EQ(got.fixed[i], want.fixed[i]) << "node " << i + 4;
    }
}

} // namespace

TEST(QuadtreeNodes, ChosenRegionsGetTheNodesOfThePlainAlgorithm)
{
    int regionsWithInteriorNodes = 0;
    for (const Region& region : FixedRegions()) {
        ExpectSameNodesAsTheReference(region);
        BCMesh mesh;
        RegisterRegion(mesh, region);
        const int before = mesh.GetNodeCount();
        mesh.InsertNodesQuadtree();
        regionsWithInteriorNodes += mesh.GetNodeCount() > before;
    }
    // A comparison of empty node lists would prove nothing.
    EXPECT_GE(regionsWithInteriorNodes, 10);
}

TEST(QuadtreeNodes, RandomRegionsGetTheNodesOfThePlainAlgorithm)
{
    for (const Region& region : RandomRegions(60))
        ExpectSameNodesAsTheReference(region);
}
