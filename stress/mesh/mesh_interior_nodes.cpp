/*
 * Scatters free nodes over the meshed area at a spacing taken from the boundary segments, and
 * tells whether a point crowds a boundary and how many nodes a cell holds. The random fill uses
 * the mean of the shortest and longest segment as its cell size, tries a few points per cell and
 * adds the first that passes. Added nodes take part in the later checks at once, so the order of
 * cells affects the result.
 */
#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/segment_distance.h"
#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int kRandomTries = 5;

bool Inside(double x, double y, const CPoint2DArray& polygon)
{
    return PointInPolygonPts(x, y, static_cast<int>(polygon.size()), polygon.data(), 0, 0.0);
}

} // namespace

// Returns the mean of the two extremes, not of all lengths: 2, 3 and 10 give 6. Polylines and the
// closing side of an open-stored boundary are not measured.
double BCMesh::GetBoundarySegmentLengths(double& shortest, double& longest) const
{
    shortest = DBL_MAX;
    longest = 0.0;
    const auto measure = [&](const CPoint2DArray& points) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const double length = std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
    };
    for (const BCMeshPointChain& inner : m_inner)
        measure(inner.points);
    measure(m_outer.points);
    return (shortest + longest) / 2.0;
}

// Outer boundary segments keep nodes a quarter of their length away, inner
// boundaries and polylines just over half. A closed boundary's closing
// segment counts unless its ends coincide.
std::vector<BCSpacingSegment> BCMesh::SpacingSegments() const
{
    std::vector<BCSpacingSegment> segments;
    const auto add = [&](const CPoint2DArray& p, bool closed, double factor) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            segments.push_back({p[i], p[i + 1], factor});
        // Boundaries are stored without a repeated last point, so their closing side has to be
        // added here; coinciding ends would only give a segment of no length.
        if (closed && p.size() > 1 && !ArePointsEqual2D(p.back(), p.front(), m_relativeTolerance))
            segments.push_back({p.back(), p.front(), factor});
    };
    add(m_outer.points, true, 0.25);
    for (const BCMeshPointChain& inner : m_inner)
        add(inner.points, true, 0.51);
    for (const BCMeshPointChain& polyline : m_polylines)
        add(polyline.points, false, 0.51);
    return segments;
}

bool BCMesh::IsTooCloseToBoundary(double x, double y) const
{
    const CPoint2D point(x, y);
    for (const BCSpacingSegment& segment : SpacingSegments()) {
        if (segment.Crowds(point))
            return true;
    }
    return false;
}

// The borders belong to the cell, so a node on the line between two cells counts in both.
bool BCMesh::IsInWidenedCell(const BCMeshNode& node, double x0, double y0, double x1, double y1, double tolerance)
{
    return x0 - tolerance <= node.x && node.x <= x1 + tolerance && y0 - tolerance <= node.y &&
           node.y <= y1 + tolerance;
}

int BCMesh::CountNodesInCell(double x0, double y0, double x1, double y1, int level, double tolerance) const
{
    // From this level on, a cell is reported as empty whatever it holds.
    if (level >= kMaxCellLevel)
        return 0;
    int count = 0;
    // Counting stops at 2, so a result of 2 means two or more.
    for (int i = 4; i < GetNodeCount() && count < 2; ++i)
        count += IsInWidenedCell(m_nodes[i], x0, y0, x1, y1, tolerance);
    return count;
}

// One random free node per cell of a uniform grid, kept apart from every other node.
bool BCMesh::InsertNodesRandom()
{
    double shortest, longest;
    const double d = GetBoundarySegmentLengths(shortest, longest);
    // The negated comparison is also true for NaN, which a plain d <= 0.0 would let through.
    if (!(d > 0.0) || !std::isfinite(d))
        return true;
    double minX, minY, maxX, maxY;
    GetNodeBounds(minX, minY, maxX, maxY);
    // An extent of 10 with d = 4 gives trunc(2.5) + 1 = 3 rows, so the last row can reach past the
    // extent.
    const double rows = std::trunc((maxY - minY) / d) + 1.0;
    const double cols = std::trunc((maxX - minX) / d) + 1.0;
    // The size is tested as a floating-point value because a huge one would not fit the int casts
    // below.
    if (!(rows * cols < kMaxGridSlots))
        return true;
    int added = 1;
    for (int r = 0; r < static_cast<int>(rows); ++r) {
        for (int c = 0; c < static_cast<int>(cols); ++c) {
            for (int attempt = 0; attempt < kRandomTries; ++attempt) {
                const double u = m_random.NextUniform();
                const double v = m_random.NextUniform();
                const double x = minX + d * (c + u);
                const double y = minY + d * (r + v);
                if (!IsRandomCandidateValid(x, y, d / 2.0))
                    continue;
                AddNode(x, y, 0, 0);
                // The counter starts at 1, so the first progress step comes after 19 added nodes
                // and the next ones after 20 more each.
                if (++added % 20 == 0)
                    StepProgress();
                break;
            }
        }
    }
    return true;
}

bool BCMesh::IsRandomCandidateValid(double x, double y, double minDistance) const
{
    if (!m_outer.points.empty() && !Inside(x, y, m_outer.points))
        return false;
    for (int i = 4; i < GetNodeCount(); ++i) {
        if (std::hypot(m_nodes[i].x - x, m_nodes[i].y - y) < minDistance)
            return false;
    }
    return true;
}
