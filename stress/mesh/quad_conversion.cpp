#include "stress/mesh/quad_conversion.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace {

constexpr int kSmoothingSweeps = 3;
constexpr int kMergesPerProgressStep = 20;
// A boundary corner wider than this is cut into two triangles.
constexpr double kWidestBoundaryCorner = 4.0 * std::numbers::pi / 5.0;
// An interior corner this far from a right angle asks for a move of its vertex.
constexpr double kCornerSlack = std::numbers::pi / 4.0;
// A move that leaves a face around the vertex below this quality is undone.
constexpr double kLeastFaceQuality = 0.36;

double Cross(const CPoint2D& o, const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

bool IsTriangleFace(const QuadFace& f)
{
    return f[0] == f[1];
}

// The corners of a face in order: three for a triangle, four for a quadrilateral.
std::vector<int> Corners(const QuadFace& f)
{
    if (IsTriangleFace(f))
        return {f[1], f[2], f[3]};
    return {f[0], f[1], f[2], f[3]};
}

std::size_t PlaceOf(const std::vector<int>& corners, int vertex)
{
    return static_cast<std::size_t>(std::find(corners.begin(), corners.end(), vertex) - corners.begin());
}

// The counter-clockwise angle at corner o from the ray to `next` round to the ray to `previous`.
double CornerAngle(const CPoint2D& o, const CPoint2D& next, const CPoint2D& previous)
{
    const double a1 = std::atan2(next.y - o.y, next.x - o.x);
    const double a2 = std::atan2(previous.y - o.y, previous.x - o.x);
    double angle = a2 - a1;
    while (angle < 0.0)
        angle += 2.0 * std::numbers::pi;
    while (angle >= 2.0 * std::numbers::pi)
        angle -= 2.0 * std::numbers::pi;
    return angle;
}

} // namespace

QuadConverter::QuadConverter(const CPoint2DArray& points, const std::vector<IndexTriangle>& triangles,
                             const std::vector<IndexSegment>& segments)
    : m_points(points), m_triangles(triangles), m_segments(segments)
{
}

double QuadConverter::TriangleQuality(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c)
{
    const double squares = SquaredDistance(a, b) + SquaredDistance(b, c) + SquaredDistance(c, a);
    if (!(squares > 0.0))
        return 0.0;
    return 2.0 * std::sqrt(3.0) * std::fabs(Cross(a, b, c)) / squares;
}

double QuadConverter::QuadQuality(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, const CPoint2D& d)
{
    std::array<double, 4> q{TriangleQuality(d, a, b), TriangleQuality(a, b, c), TriangleQuality(b, c, d),
                            TriangleQuality(c, d, a)};
    std::sort(q.begin(), q.end());
    if (!(q[2] * q[3] > 0.0))
        return 0.0;
    return q[0] * q[1] / (q[2] * q[3]);
}

bool QuadConverter::Convert(const std::function<void()>& stepProgress)
{
    if (!BuildSides())
        return false;
    MarkBoundaryVertices();
    PairTriangles(stepProgress);
    SmoothInterior();
    CutWideBoundaryCorners();
    SquareInteriorCorners();
    return true;
}

// Every side knows its (at most two) triangles; a consistent mesh uses each
// directed side once. Every constraint segment must be a side.
bool QuadConverter::BuildSides()
{
    const int n = static_cast<int>(m_points.size());
    std::map<std::pair<int, int>, int> directed;
    for (int t = 0; t < static_cast<int>(m_triangles.size()); ++t) {
        const IndexTriangle& tri = m_triangles[t];
        for (int i = 0; i < 3; ++i) {
            const int a = tri[i], b = tri[(i + 1) % 3];
            if (a < 0 || a >= n || b < 0 || b >= n || a == b)
                return false;
            if (!directed.emplace(std::make_pair(a, b), t).second)
                return false;
            Side& side = m_sides[Key(a, b)];
            side.triangles[side.triangles[0] < 0 ? 0 : 1] = t;
        }
    }
    for (const auto& [a, b] : m_segments) {
        const auto found = m_sides.find(Key(a, b));
        if (found == m_sides.end())
            return false;
        found->second.constraint = true;
    }
    return true;
}

// Ends of constraint segments and of sides with one triangle never move.
void QuadConverter::MarkBoundaryVertices()
{
    m_boundary.assign(m_points.size(), false);
    for (const auto& [key, side] : m_sides) {
        if (side.constraint || side.triangles[1] < 0) {
            m_boundary[key.first] = true;
            m_boundary[key.second] = true;
        }
    }
}

// Triangles ordered by their distance from the boundary, counted in steps
// across sides that may be removed: the front moves inward layer by layer.
std::vector<int> QuadConverter::FrontOrder() const
{
    const int count = static_cast<int>(m_triangles.size());
    std::vector<int> layer(count, -1);
    std::deque<int> queue;
    for (const auto& [key, side] : m_sides) {
        if (!side.constraint && side.triangles[1] >= 0)
            continue;
        for (int t : side.triangles) {
            if (t >= 0 && layer[t] < 0) {
                layer[t] = 0;
                queue.push_back(t);
            }
        }
    }
    std::vector<int> order;
    while (!queue.empty()) {
        const int t = queue.front();
        queue.pop_front();
        order.push_back(t);
        for (int i = 0; i < 3; ++i) {
            const Side& side = m_sides.at(Key(m_triangles[t][i], m_triangles[t][(i + 1) % 3]));
            if (side.constraint)
                continue;
            for (int u : side.triangles) {
                if (u >= 0 && layer[u] < 0) {
                    layer[u] = layer[t] + 1;
                    queue.push_back(u);
                }
            }
        }
    }
    for (int t = 0; t < count; ++t) {
        if (layer[t] < 0)
            order.push_back(t);
    }
    return order;
}

// The quadrilateral of two triangles across their shared side, counter-
// clockwise, when that side may go and the result is strictly convex.
bool QuadConverter::Merged(int t, int u, QuadFace& face) const
{
    const IndexTriangle& a = m_triangles[t];
    const IndexTriangle& b = m_triangles[u];
    for (int i = 0; i < 3; ++i) {
        const int p = a[i], q = a[(i + 1) % 3], r = a[(i + 2) % 3];
        for (int j = 0; j < 3; ++j) {
            if (b[j] != q || b[(j + 1) % 3] != p)
                continue;
            if (m_sides.at(Key(p, q)).constraint)
                return false;
            face = {p, b[(j + 2) % 3], q, r};
            const std::vector<int> c = Corners(face);
            for (int k = 0; k < 4; ++k) {
                if (!(Cross(m_points[c[k]], m_points[c[(k + 1) % 4]], m_points[c[(k + 2) % 4]]) > 0.0))
                    return false;
            }
            return true;
        }
    }
    return false;
}

// Of the triangle's unpaired neighbours that make a convex quadrilateral with
// it, the one with the fewest other chances (so that none is stranded), the
// better quadrilateral on a tie.
int QuadConverter::Partner(int t, const std::vector<int>& partner) const
{
    int best = -1;
    int bestChances = 4;
    double bestQuality = -1.0;
    const auto chances = [&](int u) {
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            const Side& side = m_sides.at(Key(m_triangles[u][i], m_triangles[u][(i + 1) % 3]));
            for (int w : side.triangles) {
                QuadFace f;
                n += (w >= 0 && w != u && partner[w] < 0 && Merged(u, w, f)) ? 1 : 0;
            }
        }
        return n;
    };
    for (int i = 0; i < 3; ++i) {
        const Side& side = m_sides.at(Key(m_triangles[t][i], m_triangles[t][(i + 1) % 3]));
        for (int u : side.triangles) {
            QuadFace face;
            if (u < 0 || u == t || partner[u] >= 0 || !Merged(t, u, face))
                continue;
            const int c = chances(u);
            const CPoint2D& p0 = m_points[face[0]];
            const double quality = QuadQuality(p0, m_points[face[1]], m_points[face[2]], m_points[face[3]]);
            if (c < bestChances || (c == bestChances && quality > bestQuality)) {
                best = u;
                bestChances = c;
                bestQuality = quality;
            }
        }
    }
    return best;
}

void QuadConverter::PairTriangles(const std::function<void()>& stepProgress)
{
    const int count = static_cast<int>(m_triangles.size());
    std::vector<int> partner(count, -1);
    int merges = 0;
    for (int t : FrontOrder()) {
        if (partner[t] >= 0)
            continue;
        const int u = Partner(t, partner);
        if (u < 0)
            continue;
        partner[t] = u;
        partner[u] = t;
        QuadFace face;
        Merged(t, u, face);
        m_faces.push_back(face);
        if (++merges % kMergesPerProgressStep == 0 && stepProgress)
            stepProgress();
    }
    for (int t = 0; t < count; ++t) {
        if (partner[t] < 0)
            m_faces.push_back({m_triangles[t][0], m_triangles[t][0], m_triangles[t][1], m_triangles[t][2]});
    }
}

// The faces around every vertex.
std::vector<std::vector<int>> QuadConverter::FacesAround() const
{
    std::vector<std::vector<int>> facesAt(m_points.size());
    for (int f = 0; f < static_cast<int>(m_faces.size()); ++f) {
        for (int v : Corners(m_faces[f]))
            facesAt[v].push_back(f);
    }
    return facesAt;
}

bool QuadConverter::FaceIsValid(const QuadFace& face) const
{
    const std::vector<int> c = Corners(face);
    const std::size_t n = c.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (!(Cross(m_points[c[k]], m_points[c[(k + 1) % n]], m_points[c[(k + 2) % n]]) > 0.0))
            return false;
    }
    return true;
}

// Three sweeps: each interior vertex moves to the mean over its faces of
// (first neighbour + 2 x opposite corner + second neighbour) / 4 on a
// quadrilateral, of its two neighbours on a triangle; a move that would fold
// or dent a face is not made.
void QuadConverter::SmoothInterior()
{
    const std::vector<std::vector<int>> facesAt = FacesAround();
    for (int sweep = 0; sweep < kSmoothingSweeps; ++sweep) {
        for (std::size_t v = 0; v < m_points.size(); ++v) {
            if (m_boundary[v] || facesAt[v].empty())
                continue;
            CPoint2D sum{0.0, 0.0};
            for (int f : facesAt[v]) {
                const std::vector<int> c = Corners(m_faces[f]);
                const std::size_t n = c.size();
                const std::size_t at = PlaceOf(c, static_cast<int>(v));
                const CPoint2D& next = m_points[c[(at + 1) % n]];
                const CPoint2D& previous = m_points[c[(at + n - 1) % n]];
                if (n == 4)
                    sum += (next + m_points[c[(at + 2) % n]] * 2.0 + previous) * 0.25;
                else
                    sum += (next + previous) * 0.5;
            }
            const CPoint2D old = m_points[v];
            m_points[v] = sum * (1.0 / static_cast<double>(facesAt[v].size()));
            for (int f : facesAt[v]) {
                if (!FaceIsValid(m_faces[f])) {
                    m_points[v] = old;
                    break;
                }
            }
        }
    }
}

// A quadrilateral corner wider than 144 degrees at a boundary vertex becomes
// two triangles, cut from that corner to the opposite one.
void QuadConverter::CutWideBoundaryCorners()
{
    std::vector<QuadFace> added;
    for (QuadFace& face : m_faces) {
        if (IsTriangleFace(face))
            continue;
        for (int k = 0; k < 4; ++k) {
            const int v = face[k];
            if (!m_boundary[v])
                continue;
            const CPoint2D& o = m_points[v];
            const double angle = CornerAngle(o, m_points[face[(k + 1) % 4]], m_points[face[(k + 3) % 4]]);
            if (angle <= kWidestBoundaryCorner)
                continue;
            const QuadFace first{v, v, face[(k + 1) % 4], face[(k + 2) % 4]};
            const QuadFace second{v, v, face[(k + 2) % 4], face[(k + 3) % 4]};
            if (!FaceIsValid(first) || !FaceIsValid(second))
                continue;
            face = first;
            added.push_back(second);
            break;
        }
    }
    m_faces.insert(m_faces.end(), added.begin(), added.end());
}

double QuadConverter::FaceQuality(const QuadFace& face) const
{
    const std::vector<int> c = Corners(face);
    if (c.size() == 3)
        return TriangleQuality(m_points[c[0]], m_points[c[1]], m_points[c[2]]);
    return QuadQuality(m_points[c[0]], m_points[c[1]], m_points[c[2]], m_points[c[3]]);
}

// Interior vertices whose corners stray more than 45 degrees from a right
// angle: S sums (pi/2 - angle) over such corners, and the vertex moves
// S / 2pi of the way towards the opposite corner of each of them. A move that
// folds a face or leaves one below quality 0.36 is undone.
void QuadConverter::SquareInteriorCorners()
{
    const std::vector<std::vector<int>> facesAt = FacesAround();
    for (std::size_t v = 0; v < m_points.size(); ++v) {
        if (m_boundary[v] || facesAt[v].empty())
            continue;
        struct Corner {
            double angle;
            int opposite;
        };
        std::vector<Corner> corners;
        double sum = 0.0;
        for (int f : facesAt[v]) {
            const std::vector<int> c = Corners(m_faces[f]);
            if (c.size() != 4)
                continue;
            const std::size_t at = PlaceOf(c, static_cast<int>(v));
            const double angle = CornerAngle(m_points[v], m_points[c[(at + 1) % 4]], m_points[c[(at + 3) % 4]]);
            if (std::fabs(angle - std::numbers::pi / 2.0) > kCornerSlack) {
                corners.push_back({angle, c[(at + 2) % 4]});
                sum += std::numbers::pi / 2.0 - angle;
            }
        }
        for (const Corner& corner : corners) {
            const CPoint2D old = m_points[v];
            m_points[v] = old + (m_points[corner.opposite] - old) * (sum / (2.0 * std::numbers::pi));
            for (int f : facesAt[v]) {
                if (!FaceIsValid(m_faces[f]) || FaceQuality(m_faces[f]) < kLeastFaceQuality) {
                    m_points[v] = old;
                    break;
                }
            }
        }
    }
}
