#include "foundation/geometry/banded_polygon.h"

#include "foundation/geometry/point_in_polygon.h"

#include <algorithm>

namespace {

std::vector<double> EvenSides(const CPoint2D* points, int count)
{
    double low = count > 0 ? points[0].y : 0.0;
    double high = low;
    for (int i = 1; i < count; ++i) {
        low = std::min(low, points[i].y);
        high = std::max(high, points[i].y);
    }
    const int bands = std::max(count, 1);
    std::vector<double> sides;
    for (int b = 0; b < bands; ++b)
        sides.push_back(low + (high - low) * b / bands);
    sides.push_back(high);
    return sides;
}

} // namespace

CBandedPolygon::CBandedPolygon(const CPoint2D* points, int count, std::vector<double> sides)
    : m_points(points), m_count(count), m_sides(std::move(sides))
{
    if (m_sides.size() < 2)
        m_sides.assign(2, m_sides.empty() ? 0.0 : m_sides.front());
    // Rounding must not make the sides step back: BandOf searches them.
    for (std::size_t b = 1; b < m_sides.size(); ++b)
        m_sides[b] = std::max(m_sides[b], m_sides[b - 1]);
    FileEdges();
}

CBandedPolygon::CBandedPolygon(const CPoint2D* points, int count)
    : CBandedPolygon(points, count, EvenSides(points, count))
{
}

int CBandedPolygon::BandOf(double y) const
{
    const int above = static_cast<int>(std::upper_bound(m_sides.begin(), m_sides.end(), y) - m_sides.begin());
    return std::clamp(above - 1, 0, BandCount() - 1);
}

// BandOf never decreases with height, so an edge is filed under the bands
// from its lowest point's to its highest point's, and one more each way for
// an edge that ends exactly on a side.
void CBandedPolygon::FileEdges()
{
    std::vector<std::pair<int, int>> filed;
    for (int i = 0; i < m_count; ++i) {
        const double low = std::min(Start(i).y, End(i).y);
        const double high = std::max(Start(i).y, End(i).y);
        const int first = std::max(0, BandOf(low) - 1);
        const int last = std::min(BandCount() - 1, BandOf(high) + 1);
        for (int band = first; band <= last; ++band)
            filed.emplace_back(band, i);
    }
    std::sort(filed.begin(), filed.end());
    m_first.assign(static_cast<std::size_t>(BandCount()) + 1, 0);
    for (const auto& entry : filed)
        ++m_first[static_cast<std::size_t>(entry.first) + 1];
    for (std::size_t b = 1; b < m_first.size(); ++b)
        m_first[b] += m_first[b - 1];
    m_edges.reserve(filed.size());
    for (const auto& entry : filed)
        m_edges.push_back(entry.second);
}

std::span<const int> CBandedPolygon::EdgesOf(int band) const
{
    const int first = m_first[static_cast<std::size_t>(band)];
    const int last = m_first[static_cast<std::size_t>(band) + 1];
    return {m_edges.data() + first, static_cast<std::size_t>(last - first)};
}

// An edge whose closed height range leaves out y adds no crossing, and every
// edge whose range holds y is filed under y's band.
bool CBandedPolygon::Contains(double x, double y) const
{
    if (m_count < 1)
        return false;
    const std::span<const int> edges = EdgesOf(BandOf(y));
    return PointInPolygonEdges(x, y, m_count, m_points, edges.data(), static_cast<int>(edges.size()));
}
