/*
 * Works out, for each perimeter slot with two bounding lines, where the wedge's apex lies in the
 * section plane and which parts of the section its three joint faces meet. The apex is the
 * crossing of two support lines that touch the section; the third edge is then followed from the
 * apex to its nearest hit on the section. That hit joins the wedge's own section_list, and the
 * face groups store indices into that list, not into m_section. Both polygons repeat their first
 * point at the end.
 */
#include "engine/support_vertices.h"
#include "engine/wedge_analysis.h"

#include "foundation/geometry/segment_distance.h"
#include "foundation/geometry/segment_intersection.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <utility>

int CommonJointOfLines(int line_a, int line_b)
{
    auto both_in = [&](int first, int second) {
        return (line_a == first || line_a == second) && (line_b == first || line_b == second);
    };
    if (both_in(0, 1))
        return 0;
    if (both_in(0, 2))
        return 1;
    if (both_in(1, 2))
        return 2;
    return -1;
}

namespace {

CPoint2D Unit2D(CPoint2D v)
{
    Normalize2D(v.x, v.y);
    return v;
}

}  // namespace

int CWedgeAnalysis::DistinctSectionVertexCount() const
{
    return std::max(0, static_cast<int>(m_section.size()) - 1);
}

void CWedgeAnalysis::FindPerimeterApexes()
{
    // Three joints and a section with an inside are needed for any wedge.
    if (m_joints.size() < 3 || DistinctSectionVertexCount() < 3)
        return;
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (wedge.bounds.two_lines)
            wedge.formed = FindPerimeterApex(wedge);
    }
}

// The first vertex, scanning from `start`, beyond which no vertex reaches in
// the direction: where the support line of that direction touches the section.
int CWedgeAnalysis::FindSupportVertex(const CPoint2D& direction, int start) const
{
    const int n = DistinctSectionVertexCount();
    const CSupportVertices support(m_section, n, direction, m_tolerance);
    for (int step = 0; step < n; ++step) {
        const int i = (start + step) % n;
        if (support.IsSupportVertex(i))
            return i;
    }
    return -1;
}

// Among the vertices on the support line, the one nearest the apex: where the
// joint trace ends when a whole side of the section lies on that line.
int CWedgeAnalysis::FindNearestSupportVertex(const CPoint2D& direction, const CPoint2D& apex) const
{
    const int n = DistinctSectionVertexCount();
    const CSupportVertices support(m_section, n, direction, m_tolerance);
    int nearest = -1;
    double best = DBL_MAX;
    for (int i = 0; i < n; ++i) {
        if (!support.IsSupportVertex(i))
            continue;
        const CPoint2D d = m_section[i] - apex;
        const double squared = Dot2D(d, d);
        // A later vertex must be nearer by more than the relative tolerance, so of vertices at
        // equal distance the lowest index wins and rounding does not decide.
        if ((1.0 + m_tolerance) * squared < best) {
            best = squared;
            nearest = i;
        }
    }
    return nearest;
}

// Places the corner of the three joint planes so that its two outline edges,
// seen along the axis, touch the section; the wedge lies between them and
// the wall.
bool CWedgeAnalysis::FindPerimeterApex(CWedge& wedge)
{
    const double t = m_tolerance;
    CBoundingLines& bounds = wedge.bounds;
    const CPoint2D& d0 = bounds.direction[0];
    const CPoint2D& d1 = bounds.direction[1];
    // Orders the pair so that direction[1] is counterclockwise of direction[0]: (0, 1) with (1, 0)
    // gives -1 and is swapped. The line numbers move along, because line[i] goes with
    // direction[i].
    if (d0.x * d1.y - d0.y * d1.x < t) {
        std::swap(bounds.line[0], bounds.line[1]);
        std::swap(bounds.direction[0], bounds.direction[1]);
    }

    const int first = FindSupportVertex(bounds.direction[0], 0);
    const int second = FindSupportVertex(bounds.direction[1], first < 0 ? 0 : first);
    if (first < 0 || second < 0 || first == second)
        return false;
    const CPoint2D& p0 = m_section[first];
    const CPoint2D& p1 = m_section[second];

    CPoint2D apex;
    double along = 0.0;
    // Each direction is the normal of its support line, so a quarter turn gives the line itself:
    // for (1, 0) it runs along (0, 1) through p0.
    if (IntersectRays2D(p0.x, p0.y, -bounds.direction[0].y, bounds.direction[0].x, p1.x, p1.y,
                        -bounds.direction[1].y, bounds.direction[1].x, apex.x, apex.y, along, t) != 1)
        return false;
    bounds.edge[0] = Unit2D(p0 - apex);
    bounds.edge[1] = Unit2D(p1 - apex);

    // The third edge of the corner runs from the apex into the section.
    CPoint2D w = bounds.third_projection;
    if (AreCoordsEqual2D(w.x, w.y, 0.0, 0.0, -1.0))
        return false;
    w = Unit2D(w);
    double hx = 0.0, hy = 0.0, s = 0.0;
    // The edge has to cross the chord from p0 to p1. From apex (2, 3) over a chord from (0, 0) to
    // (4, 0), the direction (0, 1) misses and becomes (0, -1).
    if (IntersectRaySegment2D(apex.x, apex.y, w.x, w.y, p0.x, p0.y, p1.x, p1.y, hx, hy, s, t) != kRayHitsAhead)
        w = w * -1.0;
    bounds.third_projection = w;

    double pierce_x = 0.0, pierce_y = 0.0;
    int position = -1, insert_index = -1;
    if (!FindNearestPolygonHit(-1, apex, w, pierce_x, pierce_y, position, insert_index))
        return false;

    wedge.apex = CPoint3D(apex.x, apex.y, 0.0);
    wedge.apex_height = DistanceToSection(apex.x, apex.y);
    for (CPlane& plane : wedge.joint_planes)
        plane.SetPoint(apex.x, apex.y, 0.0);

    wedge.section_list.clear();
    for (size_t i = 0; i < m_section.size(); ++i)
        wedge.section_list.push_back({m_section[i].x, m_section[i].y, static_cast<int>(i), false});
    const int slot = static_cast<int>(&wedge - m_slots.data());
    const int pierce = InsertSectionPoint(slot, position, insert_index, pierce_x, pierce_y);

    int a = FindNearestSupportVertex(bounds.direction[0], apex);
    int b = FindNearestSupportVertex(bounds.direction[1], apex);
    // Both indices were found in m_section, and the inserted point moves later ones up by one:
    // with position 2 the new point is 3, vertex 2 stays and vertex 3 becomes 4.
    if (insert_index != -1) {
        a += a > position ? 1 : 0;
        b += b > position ? 1 : 0;
    }

    const int l0 = bounds.line[0], l1 = bounds.line[1], l2 = bounds.third_line;
    const int joints[3] = {CommonJointOfLines(l0, l1), CommonJointOfLines(l0, l2), CommonJointOfLines(l2, l1)};
    const int starts[3] = {a, a, pierce};
    const int ends[3] = {b, pierce, b};
    for (int g = 0; g < 3; ++g) {
        // By now apex, planes and section_list are already overwritten, so after a false only the
        // formed flag tells that there is no wedge.
        if (joints[g] < 0)
            return false;
        wedge.face_groups[g].joint_index = joints[g];
        wedge.face_groups[g].trace_start = starts[g];
        wedge.face_groups[g].trace_end = ends[g];
    }
    return true;
}

bool CWedgeAnalysis::FindNearestPolygonHit(int slot, const CPoint2D& point, const CPoint2D& direction,
                                           double& hit_x, double& hit_y, int& position,
                                           int& insert_index) const
{
    CPoint2DArray slot_points;
    const CPoint2DArray* polygon = &m_section;
    if (slot >= 0) {
        const CWedge* wedge = GetSlot(slot);
        if (wedge == nullptr)
            return false;
        for (const CSectionListItem& item : wedge->section_list)
            slot_points.emplace_back(item.x, item.y);
        polygon = &slot_points;
    }
    double best = DBL_MAX;
    for (size_t k = 0; k + 1 < polygon->size(); ++k) {
        const CPoint2D& a = (*polygon)[k];
        const CPoint2D& b = (*polygon)[k + 1];
        double x = 0.0, y = 0.0, s = 0.0;
        if (IntersectRaySegment2D(point.x, point.y, direction.x, direction.y, a.x, a.y, b.x, b.y, x, y, s,
                                  m_tolerance) != kRayHitsAhead)
            continue;
        const double squared = (x - point.x) * (x - point.x) + (y - point.y) * (y - point.y);
        if (squared >= best)
            continue;
        best = squared;
        hit_x = x;
        hit_y = y;
        const int edge = static_cast<int>(k);
        // A hit on a vertex needs no new point: on edge 4, s = 1 gives position 5 and s = 0 gives
        // 4, both with insert_index -1, while s = 0.3 gives position 4 and insert_index 5.
        position = s == 1.0 ? edge + 1 : edge;
        insert_index = s == 0.0 || s == 1.0 ? -1 : edge + 1;
    }
    // The value compared is a squared distance, so a tolerance of 1e-6 rejects hits nearer than
    // 1e-3. The outputs may have been written even when the result is false.
    return best != DBL_MAX && best >= m_tolerance;
}

int CWedgeAnalysis::InsertSectionPoint(int slot, int position, int insert_index, double x, double y)
{
    if (insert_index == -1)
        return position;
    std::vector<CSectionListItem>& list = m_slots[slot].section_list;
    // The new point takes the source_index of the vertex before it, which ties it to the edge it
    // splits.
    const CSectionListItem item{x, y, list[position].source_index, true};
    list.insert(list.begin() + position + 1, item);
    return position + 1;
}

double CWedgeAnalysis::DistanceToSection(double x, double y) const
{
    if (m_section.size() < 2)
        return DBL_MAX;
    double nearest = DBL_MAX;
    for (size_t i = 0; i + 1 < m_section.size(); ++i) {
        double distance = 0.0;
        DistanceToSegment2D(m_section[i], m_section[i + 1], CPoint2D(x, y), distance);
        nearest = std::min(nearest, distance);
    }
    return nearest;
}
