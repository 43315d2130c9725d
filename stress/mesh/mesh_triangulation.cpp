#include "stress/mesh/bc_mesh.h"

#include "stress/mesh/fan_block_index.h"

#include <algorithm>
#include <cmath>

namespace {

// The corner ring, walked from its first entry by its next links.
const std::vector<int> kCornerRing{2, 3, 0, 1};

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

double SquaredLength(const BCMeshNode& a, const BCMeshNode& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// Square of the circumcircle's diameter from the squared side lengths and twice the area.
double DiameterSquared(double side1, double side2, double side3, double twiceArea)
{
    return side1 * side2 * side3 / (twiceArea * twiceArea);
}

} // namespace

// The two triangles on either side of an edge: A -> B the edge's own direction,
// C the apex on its left, D the apex on its right.
struct BCMesh::Apexes {
    int a = -1;
    int b = -1;
    int c = -1;
    int d = -1;
    BCMeshElement* left = nullptr;
    BCMeshElement* right = nullptr;
};

bool BCMesh::ApexesOf(const BCMeshEdge* edge, Apexes& apexes) const
{
    if (!edge || !edge->HasBothElements())
        return false;
    apexes.a = edge->first;
    apexes.b = edge->second;
    apexes.c = edge->ccwAtFirst->FarEnd(apexes.a);
    apexes.d = edge->cwAtFirst->FarEnd(apexes.a);
    apexes.left = edge->leftForward;
    apexes.right = edge->leftBackward;
    return true;
}

double BCMesh::SquaredCircumdiameter(int n1, int n2, int n3) const
{
    const BCMeshNode& p1 = m_nodes[n1];
    const BCMeshNode& p2 = m_nodes[n2];
    const BCMeshNode& p3 = m_nodes[n3];
    const double twiceArea = (p1.y - p3.y) * (p3.x - p2.x) - (p1.x - p3.x) * (p3.y - p2.y);
    if (!(twiceArea > m_tolerance))
        return -1.0;
    return DiameterSquared(SquaredLength(p1, p2), SquaredLength(p1, p3), SquaredLength(p2, p3),
                           twiceArea);
}

bool BCMesh::NodesCoincide(int a, int b) const
{
    return std::fabs(m_nodes[a].x - m_nodes[b].x) < m_tolerance &&
           std::fabs(m_nodes[a].y - m_nodes[b].y) < m_tolerance;
}

BCMeshLocation BCMesh::LocateInTriangle(int n1, int n2, int n3, int p) const
{
    const int corners[3] = {n1, n2, n3};
    const BCMeshNode& q = m_nodes[p];
    double side[3];
    for (int i = 0; i < 3; ++i) {
        const BCMeshNode& s = m_nodes[corners[i]];
        const BCMeshNode& e = m_nodes[corners[(i + 1) % 3]];
        side[i] = Cross(e.x - s.x, e.y - s.y, q.x - s.x, q.y - s.y);
    }
    BCMeshLocation location;
    if (side[0] > 0.0 && side[1] > 0.0 && side[2] > 0.0) {
        location.inside = true;
        return location;
    }
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(side[i]) < m_tolerance))
            continue;
        const BCMeshNode& s = m_nodes[corners[i]];
        const BCMeshNode& e = m_nodes[corners[(i + 1) % 3]];
        const double along = (q.x - s.x) * (e.x - s.x) + (q.y - s.y) * (e.y - s.y);
        if (along >= 0.0 && along <= SquaredLength(s, e)) {
            location.onEdge = true;
            location.edgeStart = corners[i];
            location.edgeEnd = corners[(i + 1) % 3];
            return location;
        }
    }
    return location;
}

// Turns counter-clockwise around the node until a pair of neighbouring fan
// edges encloses the direction to the target. The search stops after one full
// turn, so a direction that matches nowhere (a NaN coordinate) gives no wedge.
BCFanWedge BCMesh::FindFanWedge(int node, int target) const
{
    BCMeshEdge* first = m_nodes[node].firstEdge;
    if (!first)
        return {};
    if (first->CcwAt(node) == first)
        return {first, first};
    const BCMeshNode& n = m_nodes[node];
    const double dx = m_nodes[target].x - n.x;
    const double dy = m_nodes[target].y - n.y;
    BCMeshEdge* prev = first;
    // Each step's current edge is the next step's previous one: its offsets
    // and cross product go along.
    const BCMeshNode& firstEnd = m_nodes[prev->FarEnd(node)];
    double px = firstEnd.x - n.x, py = firstEnd.y - n.y;
    double pc = Cross(px, py, dx, dy);
    const int lastStep = m_elementCount + 2;
    const CFanBlockIndex* blocks = m_fanBlocks && m_fanBlocks->Covers(node) ? m_fanBlocks.get() : nullptr;
    for (int steps = 0; steps <= lastStep; ++steps) {
        // A block of the fan whose pairs all fail the test below is passed in
        // one step to its last edge, as long as the search would not run out
        // of steps inside it.
        const BCFanBlock* block = blocks ? blocks->PassableBlock(prev, first, node, dx, dy) : nullptr;
        if (block && steps + block->count - 2 <= lastStep) {
            steps += block->count - 2;
            prev = block->tail;
            const BCMeshNode& tailEnd = m_nodes[prev->FarEnd(node)];
            px = tailEnd.x - n.x;
            py = tailEnd.y - n.y;
            pc = Cross(px, py, dx, dy);
            continue;
        }
        BCMeshEdge* cur = prev->CcwAt(node);
        const BCMeshNode& ce = m_nodes[cur->FarEnd(node)];
        const double cx = ce.x - n.x, cy = ce.y - n.y;
        const double cc = Cross(cx, cy, dx, dy);
        const double turn = Cross(px, py, cx, cy);
        const bool alongPrev = pc == 0.0 && px * dx + py * dy >= 0.0;
        bool match;
        if (turn > 0.0)
            match = pc >= 0.0 && cc <= 0.0;
        else if (turn < 0.0)
            match = pc >= 0.0 || cc <= 0.0;
        else if (px * cx + py * cy < 0.0)
            match = pc > 0.0 || alongPrev;
        else
            match = !prev->LeftFrom(node) || alongPrev;
        if (match)
            return {cur, prev};
        prev = cur;
        px = cx;
        py = cy;
        pc = cc;
        if (prev == first)
            return {};
    }
    return {};
}

// Walks from the walk start node towards p: at each node the triangle in the
// direction of p is tested, and the walk moves on to that triangle's
// counter-clockwise corner. The step bound turns a walk on broken topology into
// a failure instead of an endless loop.
BCMeshElement* BCMesh::WalkToPoint(int p, BCMeshLocation& location) const
{
    int s = m_walkStart;
    const int limit = 4 * m_elementCount + 16;
    for (int step = 0; step < limit; ++step) {
        const BCFanWedge wedge = FindFanWedge(s, p);
        if (!wedge.cw)
            return nullptr;
        BCMeshElement* element = wedge.cw->LeftFrom(s);
        if (!element)
            return nullptr;
        location = LocateInTriangle(element->node1, element->node2, element->node3, p);
        if (location.inside || location.onEdge)
            return element;
        s = wedge.ccw->FarEnd(s);
    }
    return nullptr;
}

BCMeshElement* BCMesh::AddTriangleWithQuality(int a, int b, int c, const KnownSides& known)
{
    return AddTriangle(a, b, c, SquaredCircumdiameter(a, b, c), 0, known);
}

bool BCMesh::InsertNode(int p)
{
    const double t = std::fabs(m_nodes[p].x + m_nodes[p].y) * m_relativeTolerance;
    m_tolerance = t == 0.0 ? m_relativeTolerance : t;

    BCMeshLocation location;
    BCMeshElement* element = WalkToPoint(p, location);
    if (!element)
        return false;
    if (location.inside) {
        const int n1 = element->node1, n2 = element->node2, n3 = element->node3;
        // Each new triangle's first side is a side of the old triangle: taken
        // over where it outlives the old triangle, made again where not.
        BCMeshEdge* s12 = SurvivingSide(element, n1, n2);
        BCMeshEdge* s23 = SurvivingSide(element, n2, n3);
        BCMeshEdge* s31 = SurvivingSide(element, n3, n1);
        DeleteElement(element);
        const BCMeshElement* t1 = AddTriangleWithQuality(n1, n2, p, {s12, nullptr, nullptr});
        const BCMeshElement* t2 = AddTriangleWithQuality(n2, n3, p, {s23, nullptr, nullptr});
        const BCMeshElement* t3 = AddTriangleWithQuality(n3, n1, p, {s31, nullptr, nullptr});
        QueueEdge(t1->edge1);
        QueueEdge(t2->edge1);
        QueueEdge(t3->edge1);
        return true;
    }
    if (!location.onEdge || NodesCoincide(p, location.edgeStart) || NodesCoincide(p, location.edgeEnd))
        return false;
    InsertOnEdge(p, location);
    return true;
}

// Splits the one or two triangles beside the edge that holds p.
void BCMesh::InsertOnEdge(int p, const BCMeshLocation& location)
{
    const BCMeshEdge* edge = FindEdge(location.edgeStart, location.edgeEnd);
    if (!edge)
        return;
    const int a = edge->first;
    const int b = edge->second;
    BCMeshElement* left = edge->leftForward;
    BCMeshElement* right = edge->leftBackward;
    const int c = left ? edge->ccwAtFirst->FarEnd(a) : -1;
    const int d = right ? edge->cwAtFirst->FarEnd(a) : -1;
    // The new triangles (from, p, apex) and (apex, p, to) hold the edges to
    // queue: from-p first, p-to second, the outer sides last.
    const auto split = [&](BCMeshElement* element, int from, int apex, int to) {
        DeleteElement(element);
        const BCMeshElement* u = AddTriangleWithQuality(from, p, apex);
        const BCMeshElement* v = AddTriangleWithQuality(apex, p, to);
        const auto edgeToP = [&](int node) { return node == from ? u->edge1 : v->edge2; };
        QueueEdge(u->edge3);
        QueueEdge(v->edge3);
        QueueEdge(edgeToP(a));
        QueueEdge(edgeToP(b));
    };
    if (left)
        split(left, a, c, b);
    if (right)
        split(right, b, d, a);
}

// Whether the edge has a triangle on both sides and the other diagonal would
// give the triangles (A, D, C) and (B, C, D) twice-areas o1, o2 above the limit,
// i.e. whether the quadrilateral is convex enough to swap its diagonal.
bool BCMesh::OtherDiagonalFits(const BCMeshEdge* edge, double limit, Apexes& q, double& o1, double& o2) const
{
    if (!ApexesOf(edge, q))
        return false;
    const BCMeshNode& a = m_nodes[q.a];
    const BCMeshNode& b = m_nodes[q.b];
    const BCMeshNode& c = m_nodes[q.c];
    const BCMeshNode& d = m_nodes[q.d];
    o1 = Cross(d.x - a.x, d.y - a.y, c.x - a.x, c.y - a.y);
    o2 = Cross(c.x - b.x, c.y - b.y, d.x - b.x, d.y - b.y);
    return o1 > limit && o2 > limit;
}

BCMeshEdge* BCMesh::ReplaceDiagonal(const Apexes& q, double quality1, double quality2)
{
    // The quadrilateral's sides outlive its two triangles unless they lie on
    // the mesh's outside.
    BCMeshEdge* ad = SurvivingSide(q.right, q.a, q.d, q.left);
    BCMeshEdge* ca = SurvivingSide(q.left, q.c, q.a, q.right);
    BCMeshEdge* bc = SurvivingSide(q.left, q.b, q.c, q.right);
    BCMeshEdge* db = SurvivingSide(q.right, q.d, q.b, q.left);
    DeleteElement(q.left);
    DeleteElement(q.right);
    // (A, D, C) holds A-D, D-C and C-A; (B, C, D) holds B-C, C-D and D-B.
    const BCMeshElement* t1 = AddTriangle(q.a, q.d, q.c, quality1, 0, {ad, nullptr, ca});
    const BCMeshElement* t2 = AddTriangle(q.b, q.c, q.d, quality2, 0, {bc, t1->edge2, db});
    QueueEdge(t1->edge1);
    QueueEdge(t1->edge3);
    QueueEdge(t2->edge3);
    QueueEdge(t2->edge1);
    return t2->edge2;
}

// Replaces the edge by the other diagonal of its quadrilateral when that makes
// the smaller circumcircle of the pair smaller still.
BCMeshEdge* BCMesh::FlipIfBetter(BCMeshEdge* edge)
{
    Apexes q;
    double o1, o2;
    if (!OtherDiagonalFits(edge, m_tolerance, q, o1, o2))
        return nullptr;
    const BCMeshNode& a = m_nodes[q.a];
    const BCMeshNode& b = m_nodes[q.b];
    const BCMeshNode& c = m_nodes[q.c];
    const BCMeshNode& d = m_nodes[q.d];
    const double cd = SquaredLength(c, d);
    const double d1 = DiameterSquared(SquaredLength(a, d), SquaredLength(a, c), cd, o1);
    const double d2 = DiameterSquared(SquaredLength(b, c), SquaredLength(b, d), cd, o2);
    double smallerOld = std::min(q.left->quality, q.right->quality);
    if (smallerOld < 0.0)
        smallerOld = std::max(q.left->quality, q.right->quality);
    if (!(smallerOld > std::min(d1, d2)))
        return nullptr;
    return ReplaceDiagonal(q, d1, d2);
}

// The boundary recovery's swap: any strictly convex quadrilateral will do.
BCMeshEdge* BCMesh::SwapEdge(BCMeshEdge* edge)
{
    Apexes q;
    double o1, o2;
    if (!OtherDiagonalFits(edge, 0.0, q, o1, o2))
        return nullptr;
    return ReplaceDiagonal(q, SquaredCircumdiameter(q.a, q.d, q.c), SquaredCircumdiameter(q.b, q.c, q.d));
}

// Moves every coordinate away from zero by at most 1e-10 of itself, so that
// exactly cocircular or collinear input produces no ties.
void BCMesh::JitterNodes()
{
    for (BCMeshNode& node : m_nodes)
        JitterPoint(node.x, node.y);
}

void BCMesh::JitterPoint(double& x, double& y)
{
    const double scale = m_relativeTolerance * 0.1;
    const double u1 = m_random.NextUniform();
    const double u2 = m_random.NextUniform();
    x += u1 * (x * scale);
    y += u2 * (y * scale);
}

void BCMesh::RestoreNodeCoordinates()
{
    for (BCMeshNode& node : m_nodes) {
        node.x = node.x0;
        node.y = node.y0;
    }
}

void BCMesh::GetNodeBounds(double& minX, double& minY, double& maxX, double& maxY) const
{
    if (GetNodeCount() <= 4) {
        minX = 0.0;
        minY = 0.0;
        maxX = 40.0;
        maxY = 40.0;
        return;
    }
    minX = maxX = m_nodes[4].x;
    minY = maxY = m_nodes[4].y;
    for (int i = 5; i < GetNodeCount(); ++i) {
        minX = std::min(minX, m_nodes[i].x);
        maxX = std::max(maxX, m_nodes[i].x);
        minY = std::min(minY, m_nodes[i].y);
        maxY = std::max(maxY, m_nodes[i].y);
    }
}

// Places the four corners 2.5 widths and heights beyond the given nodes. A
// region of zero width or height borrows the other extent as its margin; one
// with neither (a single point) or with coordinates too large to enclose
// cannot be enclosed, and the mesh is not generated.
bool BCMesh::PlaceCornerNodes()
{
    if (GetNodeCount() < 5)
        return true;
    double minX, minY, maxX, maxY;
    GetNodeBounds(minX, minY, maxX, maxY);
    double w = maxX - minX;
    double h = maxY - minY;
    if (!(w > 0.0) && !(h > 0.0))
        return false;
    if (!(w > 0.0))
        w = h;
    if (!(h > 0.0))
        h = w;
    const double xs[4] = {minX - 2.5 * w, maxX + 2.5 * w, maxX + 2.5 * w, minX - 2.5 * w};
    const double ys[4] = {minY - 2.5 * h, minY - 2.5 * h, maxY + 2.5 * h, maxY + 2.5 * h};
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        m_nodes[i].x = m_nodes[i].x0 = xs[i];
        m_nodes[i].y = m_nodes[i].y0 = ys[i];
    }
    return true;
}

// Fans a closed ring of nodes into triangles from alternating ends.
void BCMesh::TriangulateRing(const std::vector<int>& ring)
{
    const std::size_t n = ring.size();
    std::size_t p = 0, r = 1, q = n - 1;
    bool flip = false;
    while (r != q) {
        AddTriangleWithQuality(ring[p], ring[r], ring[q]);
        QueueEdgeBetween(ring[r], ring[q]);
        flip = !flip;
        if (flip) {
            p = r;
            r = (r + 1) % n;
        } else {
            p = q;
            q = (q + n - 1) % n;
        }
    }
}

// The far corners' fans grow to a quarter of a long outline's nodes each;
// the fan blocks spare the wedge searches around them a turn through all.
// The blocks hold for the jittered coordinates only: they go when the
// insertion ends, also when it ends by an exception. A mesh of too few nodes
// for a fan that large makes none.
void BCMesh::InsertAllNodes()
{
    if (GetNodeCount() > CFanBlockIndex::kCoveredFanSize)
        m_fanBlocks = std::make_unique<CFanBlockIndex>(m_nodes);
    struct DropBlocks {
        std::unique_ptr<CFanBlockIndex>& blocks;
        ~DropBlocks() { blocks.reset(); }
    } dropBlocks{m_fanBlocks};
    m_walkStart = kCornerRing.front();
    for (int i = 0; i < GetNodeCount(); ++i) {
        if (i % 20 == 0)
            StepProgress();
        if (std::find(kCornerRing.begin(), kCornerRing.end(), i) != kCornerRing.end())
            continue;
        if (InsertNode(i)) {
            m_walkStart = i;
            ProcessEdgeQueue();
        }
    }
}

void BCMesh::Triangulate()
{
    JitterNodes();
    TriangulateRing(kCornerRing);
    ProcessEdgeQueue();
    InsertAllNodes();
    RestoreNodeCoordinates();
}
