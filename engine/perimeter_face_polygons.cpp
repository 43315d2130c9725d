#include "engine/wedge_analysis.h"

#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>

void CWedgeAnalysis::BuildPerimeterFacePolygons()
{
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (!wedge.formed)
            continue;
        BuildJointFaceOutlines(wedge);
        OrientJointFaces(wedge);
        BuildExcavationOutline(wedge);
        for (int g = 0; g < 3; ++g) {
            wedge.face_groups[g].ComputeTraceLength();
            wedge.face_groups[g].ComputeLargestChord();
        }
        wedge.ComputeZLength();
    }
}

// Each joint face: its trace along the wall, lifted onto the joint's plane,
// closed over the apex.
void CWedgeAnalysis::BuildJointFaceOutlines(CWedge& wedge)
{
    const int wrap = static_cast<int>(wedge.section_list.size()) - 1;
    for (int g = 0; g < 3; ++g) {
        CWedgeFaceGroup& group = wedge.face_groups[g];
        group.outline.clear();
        const CPlane& plane = wedge.joint_planes[group.joint_index];
        const int s = group.trace_start;
        int e = group.trace_end;
        if (e < s)
            e += wrap;
        if (s != e) {
            for (int k = s; k <= e; ++k) {
                const CSectionListItem& p = wedge.section_list[k % wrap];
                group.outline.emplace_back(p.x, p.y, plane.SolveZ(p.x, p.y));
            }
        } else {
            // A trace of one vertex: the face's two other edges cross the wall
            // there, each at the height of the neighbouring face's plane.
            const CSectionListItem& p = wedge.section_list[s % wrap];
            for (int other = 0; other < 3; ++other)
                if (other != g) {
                    const CPlane& lift = wedge.joint_planes[wedge.face_groups[other].joint_index];
                    group.outline.emplace_back(p.x, p.y, lift.SolveZ(p.x, p.y));
                }
        }
        group.outline.push_back(wedge.apex);
        group.outline.push_back(group.outline.front());
    }
}

// Turns each face so that its normal points away from the rest of the wedge.
void CWedgeAnalysis::OrientJointFaces(CWedge& wedge)
{
    for (int g = 0; g < 3; ++g) {
        CWedgeFaceGroup& group = wedge.face_groups[g];
        CPoint3D n;
        PolygonNormal3D(n, group.outline, false);
        const CPoint3D& v0 = group.outline.front();
        const CPoint3DArray& other = wedge.face_groups[g == 0 ? 1 : 0].outline;
        const bool inward = std::any_of(other.begin(), other.end() - 1, [&](const CPoint3D& v) {
            return DotProduct3DVec(n, v - v0) > 1000.0 * m_tolerance;
        });
        if (!inward)
            continue;
        // Trace vertices reversed, then the apex, then the new first vertex.
        CPoint3DArray& outline = group.outline;
        std::reverse(outline.begin(), outline.end() - 2);
        outline.back() = outline.front();
        std::swap(group.trace_start, group.trace_end);
    }
    for (int g = 0; g < 3; ++g)
        wedge.reference_vertices[g] = wedge.face_groups[g].outline.front();
}

// The footprint on the wall: the traces of the three faces, one after the
// other, starting with the face on the joint common to both outline edges.
void CWedgeAnalysis::BuildExcavationOutline(CWedge& wedge)
{
    const int wrap = static_cast<int>(wedge.section_list.size()) - 1;
    auto at_wrap = [wrap](int index) { return index == 0 || index == wrap; };

    int w = wedge.CommonJointGroup();

    CPoint3DArray& outline = wedge.excavation_face.outline;
    outline.clear();
    for (int round = 0; round < 3; ++round) {
        const CWedgeFaceGroup& face = wedge.face_groups[w];
        outline.insert(outline.end(), face.outline.begin(), face.outline.end() - 3);

        const int end = face.trace_end;
        const int o = (w + 1) % 3;
        const int f = (w + 2) % 3;
        const CWedgeFaceGroup& face_o = wedge.face_groups[o];
        const CWedgeFaceGroup& face_f = wedge.face_groups[f];
        auto starts_and_ends_at = [](const CWedgeFaceGroup& g, int index) {
            return g.trace_start == index && g.trace_end == index;
        };
        if (at_wrap(end) && at_wrap(face_o.trace_start) && at_wrap(face_o.trace_end))
            w = o;
        else if (at_wrap(end) && at_wrap(face_f.trace_start) && at_wrap(face_f.trace_end))
            w = f;
        else if (starts_and_ends_at(face_o, end))
            w = o;
        else if (starts_and_ends_at(face_f, end))
            w = f;
        else
            w = face_o.trace_start == end ? o : f;
    }
    outline.push_back(outline.front());
}
