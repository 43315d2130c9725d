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
#include "tests/stress/face/joint_faces.h"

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

std::vector<Region> FixedRegions()
{
    std::vector<Region> regions;
    regions.push_back({"equilateral triangle", {{0, 0}, {1, 0}, {0.5, 0.8660254}}, {}});
    regions.push_back({"pyramid face", SampledBoundary(joint_faces::PyramidFace(), 100), {}});
    regions.push_back({"horseshoe sliver face", SampledBoundary(joint_faces::HorseshoeSliverFace(), 8), {}});
    // Grid lines through boundary points: corners land on the boundary.
    regions.push_back({"square on the grid", Divided({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0), {}});
    regions.push_back({"L shape", Divided({{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}}, 0.9), {}});
    regions.push_back({"square with a hole", Divided({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.8),
                       {Divided({{4, 4}, {4, 6.5}, {6, 6.5}, {6, 4}}, 0.5)}});
    // Two boundary points 1e-7 apart cannot be separated by any cell: their
    // cells split to the last level and the balancing spreads far around.
    regions.push_back({"coincident boundary points",
                       {{0, 0}, {3, 0}, {3, 1e-7}, {3, 2}, {1.5, 2.5}, {0, 2}}, {}});
    // Two hole points 1e-3 apart far from the outer boundary: ten levels of
    // splits, whose balancing reaches cells of slots that hold no node, and
    // those cells' corners become nodes.
    regions.push_back({"hole with close points", Divided({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, 2.0),
                       {{{10, 10}, {10.5, 11}, {11, 10.001}, {11, 10}}}});
    for (double angle : {0.0, 17.0, 45.0, 90.0, 133.0, 180.0, 271.0}) {
        const CPoint2DArray strip = Divided({{0, 0}, {30, 0}, {30, 0.7}, {0, 1.3}}, 0.6);
        regions.push_back({"strip at " + std::to_string(angle) + " degrees", Rotated(strip, angle, -7.0, 13.0), {}});
    }
    return regions;
}

// Star-shaped polygons, stretched up to 20 times and turned at random, their
// sides divided at random spacings.
std::vector<Region> RandomRegions(int count)
{
    std::mt19937 random(43);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Region> regions;
    for (int k = 0; k < count; ++k) {
        const int corners = 3 + static_cast<int>(unit(random) * 9);
        const double stretch = 1.0 + 19.0 * unit(random) * unit(random);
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

// The number of interior nodes added, after comparing them with the reference's.
int ExpectSameNodesAsTheReference(const Region& region)
{
    SCOPED_TRACE(region.name);
    BCMesh mesh;
    RegisterRegion(mesh, region);
    const int boundaryNodes = mesh.GetNodeCount();
    EXPECT_TRUE(mesh.InsertNodesQuadtree());

    BCMesh reference;
    RegisterRegion(reference, region);
    ReferenceInsertNodesQuadtree(reference, region.outer, region.holes);

    const InsertedNodes got = NodesOf(mesh);
    const InsertedNodes want = NodesOf(reference);
    EXPECT_EQ(got.points.size(), want.points.size()) << "boundary nodes " << boundaryNodes - 4;
    for (std::size_t i = 0; i < std::min(got.points.size(), want.points.size()); ++i) {
        if (got.points[i].x != want.points[i].x || got.points[i].y != want.points[i].y ||
            got.fixed[i] != want.fixed[i]) {
            ADD_FAILURE() << "node " << i + 4 << " at (" << got.points[i].x << ", " << got.points[i].y
                          << ") instead of (" << want.points[i].x << ", " << want.points[i].y << ")";
            break;
        }
    }
    return mesh.GetNodeCount() - boundaryNodes;
}

} // namespace

TEST(QuadtreeNodes, ChosenRegionsGetTheNodesOfThePlainAlgorithm)
{
    int regionsWithInteriorNodes = 0;
    for (const Region& region : FixedRegions())
        regionsWithInteriorNodes += ExpectSameNodesAsTheReference(region) > 0;
    // A comparison of empty node lists would prove nothing.
    EXPECT_GE(regionsWithInteriorNodes, 10);
}

TEST(QuadtreeNodes, RandomRegionsGetTheNodesOfThePlainAlgorithm)
{
    for (const Region& region : RandomRegions(40))
        ExpectSameNodesAsTheReference(region);
}

// A 10 x 10 square keeps nodes a quarter of a side away, 2.5, from each of
// its sides, the closing one included; a 2 x 2 hole just over half of a side,
// 1.02, likewise; an open polyline 0.51 of each of its segments, and it has
// no closing segment.
TEST(QuadtreeNodes, SpacingFromEachKindOfBoundary)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    mesh.AddInnerBoundary({{4, 4}, {4, 6}, {6, 6}, {6, 4}});
    mesh.AddPolyline({{14, 0}, {14, 1}, {15, 1}}, 0);
    struct Row {
        const char* name;
        CPoint2D p;
        bool tooClose;
    };
    const Row rows[] = {
        {"2.49 below the bottom side", {3, -2.49}, true},
        {"2.51 below the bottom side", {3, -2.51}, false},
        {"2.49 left of the closing side", {-2.49, 5}, true},
        {"2.51 left of the closing side", {-2.51, 5}, false},
        {"1.01 below the hole's closing side", {5, 2.99}, true},
        {"1.01 above the hole's top side", {5, 7.01}, true},
        {"1.03 above the hole's top side", {5, 7.03}, false},
        {"0.5 beside the polyline", {14.5, 0.5}, true},
        {"0.52 beyond the polyline's end", {15.52, 1}, false},
        {"0.21 from where a closing segment would run", {14.6, 0.3}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(mesh.IsTooCloseToBoundary(row.p.x, row.p.y), row.tooClose);
    }
}
