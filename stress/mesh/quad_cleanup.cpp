#include "stress/mesh/quad_conversion.h"

#include "stress/mesh/quad_face_geometry.h"

using namespace quad_face;

namespace {

constexpr int kCleanUpRounds = 2;
// Two interior vertices with more edges than this together invite a rotation
// of the edge between them.
constexpr int kCrowdedEdgeDegrees = 8;
// A rotation must lower the degree sum of the edge's ends by this much.
constexpr int kLeastRotationGain = 3;

} // namespace

void QuadConverter::CleanUp()
{
    for (int round = 0; round < kCleanUpRounds; ++round) {
        RemoveDegreeTwoVertices();
        CollapseQuadrilaterals();
        RotateEdges();
        RemoveDegreeThreePairs();
    }
}

// Each inner side once, as its lower-numbered end to the other.
std::vector<QuadConverter::Edge> QuadConverter::InnerSides() const
{
    std::vector<Edge> sides;
    for (const auto& [edge, face] : m_edgeFace) {
        if (edge.first < edge.second && FaceOf(edge.second, edge.first) >= 0)
            sides.push_back(edge);
    }
    return sides;
}

// An interior vertex with two edges lies between two faces that become one.
int QuadConverter::RemoveDegreeTwoVertices()
{
    int changes = 0;
    for (std::size_t v = 0; v < m_points.size(); ++v) {
        if (m_boundary[v] || m_facesAt[v].size() != 2 || Degree(static_cast<int>(v)) != 2)
            continue;
        const std::vector<int> faces = m_facesAt[v];
        const std::vector<int> outline = UnionBoundary(faces);
        if ((outline.size() == 3 || outline.size() == 4) && Replace(faces, {FromCorners(outline)}))
            ++changes;
    }
    Compact();
    return changes;
}

// The interior angle at a boundary vertex: the sum of its face corners.
double QuadConverter::BoundaryAngle(int v) const
{
    double sum = 0.0;
    for (int f : m_facesAt[v]) {
        const std::vector<int> c = Corners(m_faces[f]);
        const std::size_t at = PlaceOf(c, v);
        sum += CornerAngle(m_points[v], m_points[c[(at + 1) % c.size()]], m_points[c[(at + c.size() - 1) % c.size()]]);
    }
    return sum;
}

// A boundary vertex may give up an edge only while the quadrilaterals left
// there can still cover its angle.
bool QuadConverter::CornerMayLoseEdge(int v) const
{
    if (!m_boundary[v])
        return true;
    const int degree = Degree(v);
    const double angle = BoundaryAngle(v);
    if (degree <= 2)
        return angle < std::numbers::pi;
    if (degree == 3)
        return angle < 5.0 * std::numbers::pi / 4.0;
    if (degree == 4)
        return angle < 7.0 * std::numbers::pi / 4.0;
    return true;
}

// A quadrilateral whose two opposite corners are interior vertices with three
// edges each is collapsed: the two corners merge at their midpoint.
int QuadConverter::CollapseQuadrilaterals()
{
    int changes = 0;
    const int count = static_cast<int>(m_faces.size());
    for (int f = 0; f < count; ++f) {
        if (IsDead(m_faces[f]) || IsTriangle(m_faces[f]))
            continue;
        for (int k = 0; k < 2; ++k) {
            const int a = m_faces[f][k], c = m_faces[f][k + 2];
            if (m_boundary[a] || m_boundary[c] || Degree(a) != 3 || Degree(c) != 3)
                continue;
            if (CollapseAt(f, k)) {
                ++changes;
                break;
            }
        }
    }
    Compact();
    return changes;
}

bool QuadConverter::CollapseAt(int face, int k)
{
    const QuadFace q = m_faces[face];
    const int a = q[k], b = q[k + 1], c = q[k + 2], d = q[(k + 3) % 4];
    if (!CornerMayLoseEdge(b) || !CornerMayLoseEdge(d))
        return false;
    std::vector<int> old{face};
    for (int v : {a, c}) {
        for (int f : m_facesAt[v]) {
            if (std::find(old.begin(), old.end(), f) == old.end())
                old.push_back(f);
        }
    }
    std::vector<QuadFace> merged;
    for (std::size_t i = 1; i < old.size(); ++i) {
        std::vector<int> corners = Corners(m_faces[old[i]]);
        std::replace(corners.begin(), corners.end(), c, a);
        merged.push_back(FromCorners(corners));
    }
    const CPoint2D kept = m_points[a];
    m_points[a] = (m_points[a] + m_points[c]) * 0.5;
    if (Replace(old, merged))
        return true;
    m_points[a] = kept;
    return false;
}

// An edge between two quadrilaterals in the interior whose ends have many
// edges turns to the hexagon's other diagonal with the smaller degree sum.
int QuadConverter::RotateEdges()
{
    int changes = 0;
    for (const Edge& side : InnerSides()) {
        const int f = FaceOf(side.first, side.second), g = FaceOf(side.second, side.first);
        if (f < 0 || g < 0 || IsTriangle(m_faces[f]) || IsTriangle(m_faces[g]))
            continue;
        const std::vector<int> hexagon = UnionBoundary({f, g});
        if (hexagon.size() != 6)
            continue;
        if (std::any_of(hexagon.begin(), hexagon.end(), [&](int v) { return m_boundary[v]; }))
            continue;
        const int oldSum = Degree(side.first) + Degree(side.second);
        if (oldSum <= kCrowdedEdgeDegrees)
            continue;
        const std::size_t at = PlaceOf(hexagon, side.first);
        std::size_t best = 0;
        int bestSum = 0;
        for (std::size_t turn = 1; turn <= 2; ++turn) {
            const int sum = Degree(hexagon[(at + turn) % 6]) + Degree(hexagon[(at + turn + 3) % 6]);
            if (best == 0 || sum < bestSum) {
                best = turn;
                bestSum = sum;
            }
        }
        if (oldSum - bestSum < kLeastRotationGain)
            continue;
        const auto h = [&](std::size_t i) { return hexagon[(at + best + i) % 6]; };
        if (Replace({f, g}, {{h(0), h(1), h(2), h(3)}, {h(3), h(4), h(5), h(0)}}))
            ++changes;
    }
    Compact();
    return changes;
}

// Two neighbouring interior vertices with three edges each go; their four
// quadrilaterals become two, split along the diagonal between their other
// neighbours with the smaller degree sum.
int QuadConverter::RemoveDegreeThreePairs()
{
    int changes = 0;
    for (const Edge& side : InnerSides()) {
        const int u = side.first, v = side.second;
        if (FaceOf(u, v) < 0 || m_boundary[u] || m_boundary[v] || Degree(u) != 3 || Degree(v) != 3)
            continue;
        std::vector<int> faces = m_facesAt[u];
        for (int f : m_facesAt[v]) {
            if (std::find(faces.begin(), faces.end(), f) == faces.end())
                faces.push_back(f);
        }
        if (faces.size() != 4 || std::any_of(faces.begin(), faces.end(), [&](int f) { return IsTriangle(m_faces[f]); }))
            continue;
        const std::vector<int> hexagon = UnionBoundary(faces);
        if (hexagon.size() != 6)
            continue;
        std::set<int> neighbours = Neighbours(u);
        neighbours.merge(Neighbours(v));
        std::size_t best = 6;
        int bestSum = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const int x = hexagon[i], y = hexagon[i + 3];
            if (!neighbours.count(x) || !neighbours.count(y))
                continue;
            const int sum = Degree(x) + Degree(y);
            if (best == 6 || sum < bestSum) {
                best = i;
                bestSum = sum;
            }
        }
        if (best == 6)
            continue;
        const auto h = [&](std::size_t i) { return hexagon[(best + i) % 6]; };
        if (Replace(faces, {{h(0), h(1), h(2), h(3)}, {h(3), h(4), h(5), h(0)}}))
            ++changes;
    }
    Compact();
    return changes;
}
