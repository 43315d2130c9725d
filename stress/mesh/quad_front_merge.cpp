#include "stress/mesh/quad_conversion.h"

#include "stress/mesh/quad_face_geometry.h"

using namespace quad_face;

namespace {

constexpr int kMergesPerProgressStep = 20;
// A boundary vertex this wide asks for one more edge of its fan, and a second
// one from the wider angle on.
constexpr double kWideBoundaryAngle = 3.0 * std::numbers::pi / 4.0;
constexpr double kVeryWideBoundaryAngle = 5.0 * std::numbers::pi / 4.0;
constexpr int kNextSide = 1;
constexpr int kPreviousSide = 2;

int OtherMarker(int marker)
{
    return marker == kNextSide ? kPreviousSide : kNextSide;
}

} // namespace

// The constraint side that follows e round the region on its left: turn
// round e's head through the faces until a constraint side leaves it.
QuadConverter::Edge QuadConverter::NextFront(const Edge& e) const
{
    int face = FaceOf(e.first, e.second);
    const int head = e.second;
    for (std::size_t guard = 0; face >= 0 && guard <= m_facesAt[head].size(); ++guard) {
        const std::vector<int> c = Corners(m_faces[face]);
        const Edge out{head, c[(PlaceOf(c, head) + 1) % c.size()]};
        if (IsConstraint(out.first, out.second))
            return out;
        face = FaceOf(out.second, out.first);
    }
    return {-1, -1};
}

// Walks every loop of constraint sides, giving them alternating side markers.
// A quadrilateral mesh needs an even number of sides round each loop: an odd
// loop gets one more by splitting the triangle at its first side.
void QuadConverter::MarkFrontLoops()
{
    std::vector<Edge> sides;
    for (const auto& [edge, face] : m_edgeFace) {
        if (IsConstraint(edge.first, edge.second))
            sides.push_back(edge);
    }
    std::set<Edge> visited;
    for (const Edge& start : sides) {
        std::vector<Edge> loop;
        for (Edge e = start; e.first >= 0 && visited.insert(e).second; e = NextFront(e))
            loop.push_back(e);
        if (loop.empty())
            continue;
        if (loop.size() % 2 == 1) {
            const Edge e = loop.front();
            SplitTriangleAtCentroid(FaceOf(e.first, e.second));
            const int centre = static_cast<int>(m_points.size()) - 1;
            loop.front() = {e.first, centre};
            loop.insert(loop.begin() + 1, Edge{centre, e.second});
        }
        for (std::size_t i = 0; i < loop.size(); ++i) {
            m_front.push_back(loop[i]);
            m_inFront.insert(loop[i]);
            m_marker[loop[i]] = i % 2 == 0 ? kNextSide : kPreviousSide;
        }
    }
}

// Three triangles round a new vertex at the centroid.
void QuadConverter::SplitTriangleAtCentroid(int face)
{
    const std::vector<int> c = Corners(m_faces[face]);
    const int m = AddPoint((m_points[c[0]] + m_points[c[1]] + m_points[c[2]]) * (1.0 / 3.0));
    RemoveFace(face);
    AddFace({c[0], c[0], c[1], m});
    AddFace({c[1], c[1], c[2], m});
    AddFace({c[2], c[2], c[0], m});
}

// A boundary vertex with a wide interior angle gets more edges in its fan, so
// that two or three quadrilaterals can meet there.
void QuadConverter::SplitWideBoundaryFans()
{
    std::vector<Edge> sides;
    for (const auto& [edge, face] : m_edgeFace) {
        if (IsConstraint(edge.first, edge.second))
            sides.push_back(edge);
    }
    for (const Edge& out : sides) {
        const int v = out.first;
        int face = FaceOf(v, out.second);
        int last = out.second;
        for (std::size_t guard = 0; face >= 0 && guard <= m_facesAt[v].size(); ++guard) {
            const std::vector<int> c = Corners(m_faces[face]);
            last = c[(PlaceOf(c, v) + c.size() - 1) % c.size()];
            if (IsConstraint(last, v))
                break;
            face = FaceOf(v, last);
        }
        const double angle = CornerAngle(m_points[v], m_points[out.second], m_points[last]);
        const int splits = angle >= kVeryWideBoundaryAngle ? 2 : angle >= kWideBoundaryAngle ? 1 : 0;
        int made = 0;
        while (made < splits && SplitFanOnce(v, out))
            ++made;
    }
}

// Splits the far side of the wider of two neighbouring fan corners that
// together exceed 135 degrees, when neither far side is a constraint or front.
bool QuadConverter::SplitFanOnce(int v, const Edge& out)
{
    std::vector<int> ws{out.second};
    for (int face = FaceOf(v, out.second); face >= 0 && ws.size() <= m_facesAt[v].size() + 1;) {
        const std::vector<int> c = Corners(m_faces[face]);
        if (c.size() != 3)
            return false;
        ws.push_back(c[(PlaceOf(c, v) + 2) % 3]);
        if (IsConstraint(ws.back(), v))
            break;
        face = FaceOf(v, ws.back());
    }
    const auto free = [&](int a, int b) {
        return !IsConstraint(a, b) && !m_inFront.count({a, b}) && !m_inFront.count({b, a});
    };
    for (std::size_t i = 0; i + 2 < ws.size(); ++i) {
        const double first = CornerAngle(m_points[v], m_points[ws[i]], m_points[ws[i + 1]]);
        const double second = CornerAngle(m_points[v], m_points[ws[i + 1]], m_points[ws[i + 2]]);
        if (first + second <= kWideBoundaryAngle || !free(ws[i], ws[i + 1]) || !free(ws[i + 1], ws[i + 2]))
            continue;
        if (first >= second)
            SplitEdge(ws[i], ws[i + 1]);
        else
            SplitEdge(ws[i + 1], ws[i + 2]);
        return true;
    }
    return false;
}

// Splits an inner side at its midpoint: both its triangles become two.
void QuadConverter::SplitEdge(int a, int b)
{
    const int f = FaceOf(a, b), g = FaceOf(b, a);
    const std::vector<int> cf = Corners(m_faces[f]), cg = Corners(m_faces[g]);
    const int r = cf[(PlaceOf(cf, a) + 2) % 3], s = cg[(PlaceOf(cg, b) + 2) % 3];
    const int m = AddPoint((m_points[a] + m_points[b]) * 0.5);
    RemoveFace(f);
    RemoveFace(g);
    AddFace({a, a, m, r});
    AddFace({m, m, b, r});
    AddFace({b, b, m, s});
    AddFace({m, m, a, s});
}

// Takes the front sides one by one and merges each one's triangle with the
// triangle across its next or previous side, as its side marker says (in
// turn where it has none); the merged quadrilateral's free sides join the
// front with the alternation continued.
void QuadConverter::MergeFromFront(const std::function<void()>& stepProgress)
{
    int merges = 0;
    while (!m_front.empty()) {
        const Edge e = m_front.front();
        m_front.pop_front();
        m_inFront.erase(e);
        if (!IsLiveTriangle(FaceOf(e.first, e.second)))
            continue;
        int marker = m_marker.count(e) ? m_marker[e] : 0;
        if (marker == 0) {
            marker = m_nextTurn ? kNextSide : kPreviousSide;
            m_nextTurn = !m_nextTurn;
        }
        if (!MergeAcross(e, marker, marker) && !MergeAcross(e, OtherMarker(marker), marker))
            continue;
        if (++merges % kMergesPerProgressStep == 0 && stepProgress)
            stepProgress();
    }
}

bool QuadConverter::MergeAcross(const Edge& front, int side, int marker)
{
    const int f = FaceOf(front.first, front.second);
    const std::vector<int> c = Corners(m_faces[f]);
    const int a = front.first, b = front.second, r = c[(PlaceOf(c, a) + 2) % 3];
    const bool ok = side == kNextSide ? MergePair(f, b, r, true) : MergePair(f, r, a, true);
    if (!ok)
        return false;
    const std::vector<int> quad = Corners(m_faces[FaceOf(a, b)]);
    const std::size_t at = PlaceOf(quad, a);
    for (std::size_t k = 1; k < 4; ++k) {
        const int x = quad[(at + k) % 4], y = quad[(at + k + 1) % 4];
        if (IsConstraint(x, y) || !IsLiveTriangle(FaceOf(y, x)) || !m_inFront.insert({y, x}).second)
            continue;
        m_front.push_back({y, x});
        m_marker[{y, x}] = k % 2 == 0 ? marker : OtherMarker(marker);
    }
    return true;
}

// The side of a front side's triangle that its marker asks to merge across:
// the next or previous side, the other one when that is a constraint.
QuadConverter::Edge QuadConverter::WantedSide(const Edge& front) const
{
    const std::vector<int> c = Corners(m_faces[FaceOf(front.first, front.second)]);
    const int r = c[(PlaceOf(c, front.first) + 2) % 3];
    const Edge next{front.second, r}, previous{r, front.first};
    const auto marker = m_marker.find(front);
    const bool wantsNext = marker == m_marker.end() || marker->second != kPreviousSide;
    const Edge wanted = wantsNext ? next : previous;
    return IsConstraint(wanted.first, wanted.second) ? (wantsNext ? previous : next) : wanted;
}

// Merges triangle `face` with the triangle across its side a->b into a convex
// quadrilateral. When the other triangle still has a front side of its own
// that asks for another side and splits are allowed, it is first split
// at its centroid and only the piece at a->b is taken.
bool QuadConverter::MergePair(int face, int a, int b, bool allowSplit)
{
    if (IsConstraint(a, b) || m_inFront.count({a, b}) || m_inFront.count({b, a}))
        return false;
    const int g = FaceOf(b, a);
    if (!IsLiveTriangle(g))
        return false;
    const std::vector<int> cf = Corners(m_faces[face]), cg = Corners(m_faces[g]);
    const int r = cf[(PlaceOf(cf, a) + 2) % 3], s = cg[(PlaceOf(cg, b) + 2) % 3];
    bool conflict = false;
    for (std::size_t k = 0; k < 3; ++k) {
        const Edge h{cg[k], cg[(k + 1) % 3]};
        conflict = conflict || (m_inFront.count(h) > 0 && WantedSide(h) != Edge{b, a});
    }
    if (!(conflict && allowSplit))
        return Replace({face, g}, {{a, s, b, r}});
    const int m = AddPoint((m_points[a] + m_points[b] + m_points[s]) * (1.0 / 3.0));
    if (Replace({face, g}, {{a, m, b, r}, {a, a, s, m}, {s, s, b, m}}))
        return true;
    m_points.pop_back();
    m_facesAt.pop_back();
    m_boundary.pop_back();
    return false;
}

// Triangles the front left over pair with a neighbouring triangle where the
// two make a convex quadrilateral, the best-shaped one first.
void QuadConverter::PairLeftoverTriangles()
{
    const int count = static_cast<int>(m_faces.size());
    for (int f = 0; f < count; ++f) {
        if (!IsLiveTriangle(f))
            continue;
        const std::vector<int> c = Corners(m_faces[f]);
        int bestSide = -1;
        double bestQuality = -1.0;
        for (int k = 0; k < 3; ++k) {
            const int a = c[k], b = c[(k + 1) % 3], r = c[(k + 2) % 3];
            const int g = FaceOf(b, a);
            if (IsConstraint(a, b) || !IsLiveTriangle(g))
                continue;
            const std::vector<int> cg = Corners(m_faces[g]);
            const QuadFace quad{a, cg[(PlaceOf(cg, b) + 2) % 3], b, r};
            if (FaceIsValid(quad) && FaceQuality(quad) > bestQuality) {
                bestQuality = FaceQuality(quad);
                bestSide = k;
            }
        }
        if (bestSide >= 0)
            MergePair(f, c[bestSide], c[(bestSide + 1) % 3], false);
    }
}
