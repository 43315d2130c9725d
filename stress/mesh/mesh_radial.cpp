#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/polygon_measure.h"

#include <algorithm>
#include <cmath>

namespace {

// A guard against an extent the rings could never reach (an infinite factor).
constexpr int kMaxOuterRings = 10000;

CPoint2DArray RingAt(const CPoint2DArray& points, const std::vector<CPoint2D>& directions, double distance)
{
    CPoint2DArray ring;
    ring.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        ring.push_back(points[i] + directions[i] * distance);
    return ring;
}

double ClosedLength(CPoint2DArray ring)
{
    ring.push_back(ring.front());
    return PolylineLengthPts(ring.data(), static_cast<int>(ring.size()) - 1);
}

} // namespace

// The distances of the outer rings from the opening: each step is the mean
// segment length of the ring before it, up to the extent; the last ring moves
// back when that overshoots less than stopping short would, and all are scaled
// so that the outermost lies exactly at the extent.
void BCMesh::OuterRingSteps(const CPoint2DArray& opening, const std::vector<CPoint2D>& directions,
                            double extent, std::vector<double>& distances) const
{
    distances.clear();
    if (!(extent > 0.0) || !std::isfinite(extent))
        return;
    const double v = static_cast<double>(opening.size());
    double step = ClosedLength(opening) / v;
    double distance = 0.0;
    while (static_cast<int>(distances.size()) < kMaxOuterRings && step > 0.0) {
        distance += step;
        distances.push_back(distance);
        if (distance >= extent)
            break;
        step = ClosedLength(RingAt(opening, directions, distance)) / v;
    }
    if (distances.empty())
        return;
    const double previous = distances.size() > 1 ? distances[distances.size() - 2] : 0.0;
    if (distances.back() - extent > extent - previous)
        distances.pop_back();
    if (distances.empty())
        return;
    const double scale = extent / distances.back();
    for (double& d : distances)
        d *= scale;
}

void BCMesh::AddRadialLayer(const std::vector<int>& inner, const std::vector<int>& outer, int elementType)
{
    const std::size_t v = inner.size();
    for (std::size_t c = 0; c < v; ++c) {
        const std::size_t c1 = (c + 1) % v;
        struct Corners {
            int a, b, c;
        };
        Corners first{outer[c1], inner[c1], inner[c]};
        Corners second{inner[c], outer[c], outer[c1]};
        int kinds[2] = {0, 0};
        if (elementType == kElementQuadrilateral) {
            kinds[0] = 1;
            kinds[1] = -1;
        } else if (c % 2 == 1) {
            first = {outer[c], outer[c1], inner[c1]};
            second = {inner[c1], inner[c], outer[c]};
        }
        for (int i = 0; i < 2; ++i) {
            const Corners& t = i == 0 ? first : second;
            AddElement(t.a, t.b, t.c, -1, -1, -1, SquaredCircumdiameter(t.a, t.b, t.c), 1, kinds[i]);
        }
    }
}

// A structured mesh around the first inner boundary: rings that follow the
// opening's shape grow out to the extent, shrinking rings fill the opening.
bool BCMesh::GenerateRadialMesh(double extentFactor, int elementType)
{
    if (m_inner.empty() || !m_outer.nodes.empty())
        return false;
    CPoint2DArray opening = m_inner.front().points;
    std::vector<int> openingNodes = m_inner.front().nodes;
    if (opening.size() < 3)
        return false;
    // The elements are built counter-clockwise from the ring order.
    if (IsClockwisePts(opening.data(), static_cast<int>(opening.size()))) {
        std::reverse(opening.begin(), opening.end());
        std::reverse(openingNodes.begin(), openingNodes.end());
    }
    const std::size_t v = opening.size();
    double width, height;
    BoundingSize2D(opening, width, height);
    double minX = opening.front().x, minY = opening.front().y;
    for (const CPoint2D& p : opening) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    const CPoint2D centre{minX + width / 2.0, minY + height / 2.0};
    std::vector<CPoint2D> directions;
    for (const CPoint2D& p : opening) {
        const double length = std::hypot(p.x - centre.x, p.y - centre.y);
        // A point at the centre has no outward direction; its rings would collapse.
        if (!(length > 0.0))
            return false;
        directions.push_back((p - centre) * (1.0 / length));
    }
    const double meanSegment = ClosedLength(opening) / static_cast<double>(v);
    std::vector<double> distances;
    OuterRingSteps(opening, directions, std::max(width * extentFactor, height * extentFactor), distances);

    SetOuterBoundary(distances.empty() ? opening : RingAt(opening, directions, distances.back()), true);
    if (m_outer.nodes.size() != v)
        return false;
    std::vector<std::vector<int>> rings{openingNodes};
    for (std::size_t k = 0; k + 1 < distances.size(); ++k) {
        std::vector<int> ring;
        for (const CPoint2D& p : RingAt(opening, directions, distances[k]))
            ring.push_back(AddNode(p.x, p.y, 0, 0));
        rings.push_back(ring);
    }
    if (!distances.empty())
        rings.push_back(m_outer.nodes);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k)
        AddRadialLayer(rings[k], rings[k + 1], elementType);

    // Inside: n layers shrinking to a fan around the centre.
    const double toFirst = std::hypot(opening.front().x - centre.x, opening.front().y - centre.y);
    const int n = static_cast<int>(toFirst / meanSegment) + 1;
    const auto nodeAt = [this](const CPoint2D& p) {
        const int found = FindNode(p.x, p.y, 4, -1.0);
        return found >= 0 ? found : AddNode(p.x, p.y, 0, 0);
    };
    std::vector<int> outer = openingNodes;
    for (int p = 1; p < n; ++p) {
        const double fraction = 1.0 - static_cast<double>(p) / n;
        std::vector<int> inner;
        for (const CPoint2D& point : opening)
            inner.push_back(nodeAt(centre + (point - centre) * fraction));
        AddRadialLayer(inner, outer, elementType);
        outer = inner;
    }
    const int middle = nodeAt(centre);
    for (std::size_t c = 0; c < v; ++c) {
        const int a = outer[c], b = outer[(c + 1) % v];
        AddElement(middle, a, b, -1, -1, -1, SquaredCircumdiameter(middle, a, b), 1, 0);
    }
    return true;
}
