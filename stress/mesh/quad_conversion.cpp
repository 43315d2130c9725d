#include "stress/mesh/quad_conversion.h"

#include "stress/mesh/quad_face_geometry.h"

using namespace quad_face;

QuadConverter::QuadConverter(const CPoint2DArray& points, const std::vector<IndexTriangle>& triangles,
                             const std::vector<IndexSegment>& segments)
    : m_points(points), m_segments(segments)
{
    for (const IndexTriangle& t : triangles)
        m_input.push_back({t[0], t[0], t[1], t[2]});
}

QuadConverter::QuadConverter(const CPoint2DArray& points, const std::vector<QuadFace>& faces,
                             const std::vector<IndexSegment>& segments)
    : m_points(points), m_input(faces), m_segments(segments)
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
    if (!Load())
        return false;
    MarkFrontLoops();
    SplitWideBoundaryFans();
    MergeFromFront(stepProgress);
    PairLeftoverTriangles();
    CleanUp();
    Compact();
    SmoothInterior();
    CutWideBoundaryCorners();
    SquareInteriorCorners();
    return true;
}

// Faces from the triangles, each directed side used once; every constraint
// segment must be a side. Sides on the border of the mesh are constraints
// too: they bound the region the front starts from, and their ends never move.
bool QuadConverter::Load()
{
    m_faces.clear();
    m_edgeFace.clear();
    m_constraints.clear();
    m_facesAt.assign(m_points.size(), {});
    m_boundary.assign(m_points.size(), false);
    const int n = static_cast<int>(m_points.size());
    for (const QuadFace& face : m_input) {
        const std::vector<int> c = Corners(face);
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int a = c[i], b = c[(i + 1) % c.size()];
            if (a < 0 || a >= n || b < 0 || b >= n || a == b || m_edgeFace.count({a, b}))
                return false;
        }
        AddFace(face);
    }
    for (const auto& [a, b] : m_segments) {
        if (FaceOf(a, b) < 0 && FaceOf(b, a) < 0)
            return false;
        m_constraints.insert(Key(a, b));
    }
    for (const auto& [edge, face] : m_edgeFace) {
        if (FaceOf(edge.second, edge.first) < 0)
            m_constraints.insert(Key(edge.first, edge.second));
    }
    for (const Edge& e : m_constraints) {
        m_boundary[e.first] = true;
        m_boundary[e.second] = true;
    }
    return FansAreSingle();
}

// The faces around a vertex form one fan: at most one side leaves it on the
// border of the mesh (two would be two fans touching at a point).
bool QuadConverter::FansAreSingle() const
{
    std::vector<int> borderSides(m_points.size(), 0);
    for (const auto& [edge, face] : m_edgeFace) {
        if (FaceOf(edge.second, edge.first) < 0 && ++borderSides[edge.first] > 1)
            return false;
    }
    return true;
}

int QuadConverter::AddPoint(const CPoint2D& p)
{
    m_points.push_back(p);
    m_facesAt.emplace_back();
    m_boundary.push_back(false);
    return static_cast<int>(m_points.size()) - 1;
}

int QuadConverter::AddFace(const QuadFace& face)
{
    m_faces.push_back(face);
    return PutFace(static_cast<int>(m_faces.size()) - 1, face);
}

// Places a face in a given slot (a new one, or one freed by RemoveFace).
int QuadConverter::PutFace(int index, const QuadFace& face)
{
    m_faces[index] = face;
    const std::vector<int> c = Corners(face);
    for (std::size_t k = 0; k < c.size(); ++k) {
        m_edgeFace[{c[k], c[(k + 1) % c.size()]}] = index;
        m_facesAt[c[k]].push_back(index);
    }
    return index;
}

void QuadConverter::RemoveFace(int face)
{
    const std::vector<int> c = Corners(m_faces[face]);
    for (std::size_t k = 0; k < c.size(); ++k) {
        m_edgeFace.erase({c[k], c[(k + 1) % c.size()]});
        std::vector<int>& at = m_facesAt[c[k]];
        at.erase(std::remove(at.begin(), at.end(), face), at.end());
    }
    m_faces[face] = {-1, -1, -1, -1};
}

// Swaps faces for others when every new face is counter-clockwise and convex,
// has distinct corners and uses no directed side already in use; otherwise
// the old faces are put back in their places.
bool QuadConverter::Replace(const std::vector<int>& oldFaces, const std::vector<QuadFace>& newFaces)
{
    std::vector<QuadFace> saved;
    for (int f : oldFaces) {
        saved.push_back(m_faces[f]);
        RemoveFace(f);
    }
    std::set<Edge> used;
    bool ok = true;
    for (const QuadFace& face : newFaces) {
        std::vector<int> c = Corners(face);
        std::sort(c.begin(), c.end());
        ok = ok && std::adjacent_find(c.begin(), c.end()) == c.end() && FaceIsValid(face);
        const std::vector<int> corners = Corners(face);
        for (std::size_t k = 0; ok && k < corners.size(); ++k) {
            const Edge e{corners[k], corners[(k + 1) % corners.size()]};
            ok = m_edgeFace.count(e) == 0 && used.insert(e).second;
        }
    }
    if (!ok) {
        for (std::size_t i = 0; i < oldFaces.size(); ++i)
            PutFace(oldFaces[i], saved[i]);
        return false;
    }
    for (const QuadFace& face : newFaces)
        AddFace(face);
    return true;
}

int QuadConverter::FaceOf(int a, int b) const
{
    const auto found = m_edgeFace.find({a, b});
    return found == m_edgeFace.end() ? -1 : found->second;
}

bool QuadConverter::IsLiveTriangle(int face) const
{
    return face >= 0 && !IsDead(m_faces[face]) && IsTriangle(m_faces[face]);
}

// The vertices joined to v by an edge.
std::set<int> QuadConverter::Neighbours(int v) const
{
    std::set<int> neighbours;
    for (int f : m_facesAt[v]) {
        const std::vector<int> c = Corners(m_faces[f]);
        const std::size_t at = PlaceOf(c, v);
        neighbours.insert(c[(at + 1) % c.size()]);
        neighbours.insert(c[(at + c.size() - 1) % c.size()]);
    }
    return neighbours;
}

// The counter-clockwise outline of a set of faces, or nothing when it is not
// one simple loop.
std::vector<int> QuadConverter::UnionBoundary(const std::vector<int>& faces) const
{
    std::set<Edge> sides;
    for (int f : faces) {
        const std::vector<int> c = Corners(m_faces[f]);
        for (std::size_t k = 0; k < c.size(); ++k)
            sides.insert({c[k], c[(k + 1) % c.size()]});
    }
    std::map<int, int> next;
    for (const Edge& e : sides) {
        if (!sides.count({e.second, e.first}) && !next.emplace(e.first, e.second).second)
            return {};
    }
    if (next.empty())
        return {};
    std::vector<int> loop{next.begin()->first};
    while (loop.size() <= next.size()) {
        const auto found = next.find(loop.back());
        if (found == next.end())
            return {};
        if (found->second == loop.front())
            break;
        loop.push_back(found->second);
    }
    return loop.size() == next.size() ? loop : std::vector<int>{};
}

// Drops removed faces and rebuilds the side map and the faces around each vertex.
void QuadConverter::Compact()
{
    std::vector<QuadFace> live;
    for (const QuadFace& f : m_faces) {
        if (!IsDead(f))
            live.push_back(f);
    }
    m_faces.clear();
    m_edgeFace.clear();
    m_facesAt.assign(m_points.size(), {});
    for (const QuadFace& f : live)
        AddFace(f);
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

double QuadConverter::FaceQuality(const QuadFace& face) const
{
    const std::vector<int> c = Corners(face);
    if (c.size() == 3)
        return TriangleQuality(m_points[c[0]], m_points[c[1]], m_points[c[2]]);
    return QuadQuality(m_points[c[0]], m_points[c[1]], m_points[c[2]], m_points[c[3]]);
}
