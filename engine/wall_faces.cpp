#include "engine/wedge_analysis.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>

bool CWedgeAnalysis::GetExcavationFaceZRange(int slot, double x, double y, double& z_min, double& z_max) const
{
    z_min = DBL_MAX;
    z_max = -DBL_MAX;
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr)
        return false;
    const CPoint3DArray& outline = wedge->excavation_face.outline;
    bool found = false;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        if (!AreCoordsEqual2D(outline[i].x, outline[i].y, x, y, m_tolerance))
            continue;
        z_min = std::min(z_min, outline[i].z);
        z_max = std::max(z_max, outline[i].z);
        found = true;
    }
    return found;
}

// The wall of the opening over the axial extent, two triangles per section
// segment; a segment under the wedge leaves out the footprint between the
// lowest and highest z' the footprint reaches at its two ends.
void CWedgeAnalysis::BuildPerimeterWallFaces()
{
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        wedge.wall_faces.clear();
        if (!wedge.formed)
            continue;
        const double z_low = wedge.axial_extent.minimum;
        const double z_high = wedge.axial_extent.maximum;
        const std::vector<CSectionListItem>& list = wedge.section_list;
        struct Range {
            bool found;
            double z_min, z_max;
        };
        std::vector<Range> ranges(list.size());
        // At most four triangles per segment: no face is moved while the wall grows.
        wedge.wall_faces.reserve(4 * list.size());
        for (size_t k = 0; k < list.size(); ++k)
            ranges[k].found = GetExcavationFaceZRange(slot, list[k].x, list[k].y, ranges[k].z_min, ranges[k].z_max);

        auto add = [&](size_t i, double zi, size_t j, double zj, size_t k, double zk) {
            wedge.wall_faces.emplace_back(CPoint3DArray{CPoint3D(list[i].x, list[i].y, zi),
                                                        CPoint3D(list[j].x, list[j].y, zj),
                                                        CPoint3D(list[k].x, list[k].y, zk)});
        };
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const Range& p = ranges[k];
            const Range& q = ranges[k + 1];
            if (p.found && q.found) {
                add(k, z_high, k, p.z_max, k + 1, q.z_max);
                add(k, z_high, k + 1, q.z_max, k + 1, z_high);
                add(k, p.z_min, k, z_low, k + 1, z_low);
                add(k, p.z_min, k + 1, z_low, k + 1, q.z_min);
            } else {
                add(k, z_high, k, z_low, k + 1, z_low);
                add(k, z_high, k + 1, z_low, k + 1, z_high);
            }
        }
    }
}
