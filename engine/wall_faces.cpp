#include "engine/point_grid.h"
#include "engine/wedge_analysis.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>

// For each section list item, the lowest and highest z' of the footprint
// outline points (its closing repeat aside) at the item's place. One pass
// over the outline, each point meeting only the items near it, in outline
// order as a scan per item would.
std::vector<CWedgeAnalysis::ExcavationZRange> CWedgeAnalysis::GetExcavationFaceZRanges(const CWedge& wedge) const
{
    const std::vector<CSectionListItem>& list = wedge.section_list;
    std::vector<ExcavationZRange> ranges(list.size());
    CPoint2DArray items;
    for (const CSectionListItem& item : list)
        items.emplace_back(item.x, item.y);
    const CPointGrid2D grid(items, m_tolerance);
    const CPoint3DArray& outline = wedge.excavation_face.outline;
    std::vector<int> candidates;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        grid.Candidates(outline[i].x, outline[i].y, candidates);
        for (int k : candidates) {
            if (!AreCoordsEqual2D(outline[i].x, outline[i].y, items[k].x, items[k].y, m_tolerance))
                continue;
            ExcavationZRange& range = ranges[k];
            range.z_min = std::min(range.z_min, outline[i].z);
            range.z_max = std::max(range.z_max, outline[i].z);
            range.found = true;
        }
    }
    return ranges;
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
        // At most four triangles per segment: no face is moved while the wall grows.
        wedge.wall_faces.reserve(4 * list.size());
        const std::vector<ExcavationZRange> ranges = GetExcavationFaceZRanges(wedge);

        auto add = [&](size_t i, double zi, size_t j, double zj, size_t k, double zk) {
            wedge.wall_faces.emplace_back(CPoint3DArray{CPoint3D(list[i].x, list[i].y, zi),
                                                        CPoint3D(list[j].x, list[j].y, zj),
                                                        CPoint3D(list[k].x, list[k].y, zk)});
        };
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const ExcavationZRange& p = ranges[k];
            const ExcavationZRange& q = ranges[k + 1];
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
