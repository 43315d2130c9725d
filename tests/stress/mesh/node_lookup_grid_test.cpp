#include "stress/mesh/node_lookup_grid.h"

#include "foundation/geometry/tolerance.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Nodes 0 to 3 stand for the far corners, which a look-up never returns.
std::vector<BCMeshNode> NodesAt(const std::vector<std::pair<double, double>>& points)
{
    std::vector<BCMeshNode> nodes(4);
    for (const auto& [x, y] : points) {
        BCMeshNode node;
        node.x = x;
        node.y = y;
        nodes.push_back(node);
    }
    return nodes;
}

// What the look-up must equal: the scan over every node from index 4.
int ScanFirst(const std::vector<BCMeshNode>& nodes, double x, double y, double tolerance)
{
    for (int i = 4; i < static_cast<int>(nodes.size()); ++i) {
        if (AreCoordsEqual2D(x, y, nodes[i].x, nodes[i].y, tolerance))
            return i;
    }
    return -1;
}

} // namespace

// Cells are twice the tolerance wide, so cell boundaries lie at multiples of
// 2T. Each case puts a node just below such a boundary and asks from just
// beyond it: a difference a hair under T must match (the neighbouring cell
// holds the node), one a hair over T must not.
TEST(NodeLookupGrid, ToleranceEdgeAcrossCellBoundaries)
{
    struct Case {
        const char* name;
        double scale;     // the largest coordinate, which sets T = 1e-9 * scale
        double fraction;  // the query's offset from the node in units of T
        bool matches;
    };
    const Case cases[] = {
        {"small coordinates, just inside", 1.0, 1.0 - 1e-6, true},
        {"small coordinates, just outside", 1.0, 1.0 + 1e-6, false},
        {"large coordinates, just inside", 1e7, 1.0 - 1e-6, true},
        {"large coordinates, just outside", 1e7, 1.0 + 1e-6, false},
        {"negative side, just inside", -1e4, -(1.0 - 1e-6), true},
        {"negative side, just outside", -1e4, -(1.0 + 1e-6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double tolerance = kRelativeTolerance * std::fabs(c.scale) > kMinimumTolerance
                                     ? kRelativeTolerance * std::fabs(c.scale)
                                     : kMinimumTolerance;
        const double boundary = std::round(0.5 * c.scale / (2.0 * tolerance)) * 2.0 * tolerance;
        const double nodeX = std::nextafter(boundary, c.fraction > 0 ? -HUGE_VAL : HUGE_VAL);
        const double queryX = nodeX + c.fraction * tolerance;
        const std::vector<BCMeshNode> nodes = NodesAt({{c.scale, c.scale}, {nodeX, 3.0}});
        const CNodeLookupGrid grid(nodes, tolerance);
        EXPECT_EQ(grid.FindFirst(queryX, 3.0) == 5, c.matches);
        EXPECT_EQ(grid.FindFirst(queryX, 3.0), ScanFirst(nodes, queryX, 3.0, tolerance));
        EXPECT_EQ(grid.FindFirst(3.0, queryX), ScanFirst(nodes, 3.0, queryX, tolerance));
    }
}

// Of several nodes within the tolerance, in different cells, the lowest index
// wins wherever its cell lies, as in a scan from the start.
TEST(NodeLookupGrid, LowestIndexWinsAmongNodesWithinTheTolerance)
{
    const double t = 1e-3;
    const double x = 10.0 * 2.0 * t;  // on a cell boundary
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left node first" : "right node first");
        const std::pair<double, double> left{x - 0.6 * t, 0.0};
        const std::pair<double, double> right{x + 0.6 * t, 0.2 * t};
        std::vector<BCMeshNode> nodes = NodesAt({{5.0, 5.0}});
        CNodeLookupGrid grid(nodes, t);
        for (const auto& [px, py] : leftFirst ? std::vector{left, right} : std::vector{right, left}) {
            BCMeshNode node;
            node.x = px;
            node.y = py;
            nodes.push_back(node);
            grid.Add(static_cast<int>(nodes.size()) - 1);
        }
        EXPECT_EQ(grid.FindFirst(x, 0.0), 5);
        EXPECT_EQ(grid.FindFirst(x - 1.5 * t, 0.0), leftFirst ? 5 : 6);
        EXPECT_EQ(grid.FindFirst(x + 1.5 * t, 0.0), leftFirst ? 6 : 5);
        EXPECT_EQ(grid.FindFirst(5.0, 5.0), 4);
    }
}

// Nodes too far out for the cell numbers, or not finite, are still compared;
// so is every node for a point that far out. The corners never match.
TEST(NodeLookupGrid, NodesBeyondTheCellsAreStillCompared)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<BCMeshNode> nodes = NodesAt({{1.0, 1.0}, {1e300, 2.0}, {nan, 1.0}, {inf, 1.0}, {2.0, 1e299}});
    nodes[0].x = nodes[0].y = 1.0;  // a corner at a point that is asked for
    const CNodeLookupGrid grid(nodes, 1e-9);
    const std::pair<double, double> queries[] = {{1.0, 1.0}, {1e300, 2.0},  {nan, 1.0}, {inf, 1.0},
                                                 {2.0, 1e299}, {1e300, 1e300}, {3.0, 3.0}};
    for (const auto& [x, y] : queries) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_EQ(grid.FindFirst(x, y), ScanFirst(nodes, x, y, 1e-9));
    }
    EXPECT_EQ(grid.FindFirst(1e300, 2.0), 5);
    EXPECT_EQ(grid.FindFirst(1.0, 1.0), 4);
}

// Clusters of points closer together than the tolerance, at several scales
// up to the largest coordinates a model file keeps: every look-up, as the
// nodes are added one by one, equals the scan.
TEST(NodeLookupGrid, ClustersAgreeWithTheScan)
{
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (double scale : {1e-3, 1.0, 1e5, 1e150, 1e300, 1.7e308}) {
        SCOPED_TRACE(scale);
        const double tolerance = std::max(kMinimumTolerance, kRelativeTolerance * 2.0 * scale);
        std::vector<BCMeshNode> nodes(4);
        CNodeLookupGrid grid(nodes, tolerance);
        for (int i = 0; i < 3000; ++i) {
            const int cluster = i % 37;
            const double x = scale * std::cos(cluster) + 3.0 * tolerance * unit(engine);
            const double y = scale * std::sin(cluster) + 3.0 * tolerance * unit(engine);
            const int found = grid.FindFirst(x, y);
            ASSERT_EQ(found, ScanFirst(nodes, x, y, tolerance));
            if (found < 0) {
                BCMeshNode node;
                node.x = x;
                node.y = y;
                nodes.push_back(node);
                grid.Add(static_cast<int>(nodes.size()) - 1);
            }
        }
    }
}

// A tolerance whose cells would be wider than the largest double files
// nothing; every look-up is the scan.
TEST(NodeLookupGrid, ToleranceBeyondTheCellsScansEveryNode)
{
    const std::vector<BCMeshNode> nodes = NodesAt({{-1e308, 0.0}, {1e308, 0.0}, {1e308, 6.0}, {-1e308, 6.0}});
    for (const double tolerance : {1e308, DBL_MAX}) {
        SCOPED_TRACE(tolerance);
        const CNodeLookupGrid grid(nodes, tolerance);
        for (const BCMeshNode& node : nodes)
            EXPECT_EQ(grid.FindFirst(node.x, node.y), ScanFirst(nodes, node.x, node.y, tolerance));
    }
}
