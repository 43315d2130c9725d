#include "engine/face_triangulation.h"
#include "engine/point_grid.h"
#include "engine/wedge_analysis.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <utility>

double CWedgeAnalysis::MinimumWedgeVolume() const
{
    return 1e-12 * m_section_size * m_section_size * m_section_size;
}

void CWedgeAnalysis::BuildPerimeterFaceLists()
{
    const double minimum_volume = MinimumWedgeVolume();
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (!wedge.formed)
            continue;
        BuildExcavationTriangles(wedge);
        wedge.excavation_face.ComputeArea();
        if (!BuildJointFaceTriangles(wedge) ||
            !wedge.ComputeVolume(m_project.GetRockUnitWeight(), minimum_volume)) {
            wedge.formed = false;
            continue;
        }
        if (wedge.scale_factor == 1.0) {
            wedge.unscaled_apex = wedge.apex;
            wedge.unscaled_centroid = wedge.centroid;
        }
    }
    AssignExcavationFaceSegments();
}

// The footprint between the common joint's trace and the traces of the other
// two faces, one wall strip per trace segment: each segment of the common
// trace pairs with the points of the opposite traces above the same section
// points.
void CWedgeAnalysis::BuildExcavationTriangles(CWedge& wedge)
{
    CWedgeFaceList& triangles = wedge.excavation_face.polygons;
    triangles.clear();
    const CPoint3DArray& outline = wedge.excavation_face.outline;
    const CWedgeFaceGroup& common = wedge.face_groups[wedge.CommonJointGroup()];
    const int m = static_cast<int>(common.outline.size()) - 3;
    const int last = static_cast<int>(outline.size()) - 2;
    if (m <= 0)
        return;
    triangles.reserve(2 * static_cast<size_t>(m));

    // Each point of the common trace meets the last point of the opposite
    // traces above it: the candidates come in outline order, so the last
    // that matches is the one a backward scan of those traces finds first.
    CPoint2DArray opposite;
    for (int k = m + 1; k <= last; ++k)
        opposite.emplace_back(outline[k].x, outline[k].y);
    const CPointGrid2D grid(opposite, m_tolerance);
    std::vector<int> candidates;
    auto last_above = [&](const CPoint3D& p) -> const CPoint3D* {
        grid.Candidates(p.x, p.y, candidates);
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            const CPoint3D& q = outline[m + 1 + *it];
            if (AreCoordsEqual2D(q.x, q.y, p.x, p.y, m_tolerance))
                return &q;
        }
        return nullptr;
    };
    for (int j = 0; j < m && j + 1 < static_cast<int>(outline.size()); ++j) {
        const CPoint3D& a = outline[j];
        const CPoint3D& b = outline[j + 1];
        const CPoint3D* q1 = last_above(a);
        const CPoint3D* q2 = last_above(b);
        auto add = [&](const CPoint3D& p, const CPoint3D& q, const CPoint3D& r) {
            triangles.emplace_back(CPoint3DArray{p, q, r});
            triangles.back().SetExcavationSegment(j);
        };
        if (q2 != nullptr) {
            add(a, b, *q2);
            if (q1 != nullptr)
                add(a, *q2, *q1);
        } else if (q1 != nullptr) {
            add(a, b, *q1);
        }
    }
}

// False when a joint face cannot be cut into triangles: the wedge does not form.
bool CWedgeAnalysis::BuildJointFaceTriangles(CWedge& wedge)
{
    for (int g = 0; g < 3; ++g) {
        CWedgeFaceGroup& group = wedge.face_groups[g];
        if (!TriangulateFacePolygon(group.outline, group.faces))
            return false;
        wedge.joint_face_group[group.joint_index] = g;
        group.SetOwnerCode(group.joint_index);
    }
    return true;
}

namespace {

// The support pressures of each section segment, in their given order: the
// last one given for a segment is the one a triangle keeps.
std::vector<std::pair<int, size_t>> PressuresBySegment(const std::vector<CSupportPressureItem>& pressures)
{
    std::vector<std::pair<int, size_t>> by_segment;
    for (size_t i = 0; i < pressures.size(); ++i)
        by_segment.emplace_back(pressures[i].section_segment, i);
    std::sort(by_segment.begin(), by_segment.end());
    return by_segment;
}

// The section list items (ascending, once each) at one of the triangle's corners.
void TouchedItems(const CPoint3DArray& corners, const CPoint2DArray& items, const CPointGrid2D& grid,
                  std::vector<int>& candidates, std::vector<int>& touched)
{
    touched.clear();
    for (const CPoint3D& p : corners) {
        grid.Candidates(p.x, p.y, candidates);
        for (int k : candidates)
            if (IsSamePoint2D(CPoint2D(p.x, p.y), items[k]))
                touched.push_back(k);
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
}

}  // namespace

// Each wall triangle learns the section segment it rests on, and with it the
// support pressure given for that segment: the first pair of consecutive
// list items that both lie at a corner of the triangle.
void CWedgeAnalysis::AssignExcavationFaceSegments()
{
    const std::vector<std::pair<int, size_t>> pressures = PressuresBySegment(m_support_pressures);
    std::vector<int> candidates, touched;
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (!wedge.formed)
            continue;
        const std::vector<CSectionListItem>& list = wedge.section_list;
        CPoint2DArray items, corners;
        for (const CSectionListItem& item : list)
            items.emplace_back(item.x, item.y);
        for (const CWedgeFace& triangle : wedge.excavation_face.polygons)
            for (const CPoint3D& p : triangle.GetPoints())
                corners.emplace_back(p.x, p.y);
        const CPointGrid2D grid(items, LargestSamePointTolerance(items, corners));
        for (CWedgeFace& triangle : wedge.excavation_face.polygons) {
            TouchedItems(triangle.GetPoints(), items, grid, candidates, touched);
            const auto pair = std::adjacent_find(touched.begin(), touched.end(),
                                                 [](int k, int next) { return next == k + 1; });
            if (pair == touched.end())
                continue;
            const int segment = list[*pair].source_index;
            triangle.SetSectionSegment(segment);
            auto given = std::lower_bound(pressures.begin(), pressures.end(), std::make_pair(segment, size_t{0}));
            for (; given != pressures.end() && given->first == segment; ++given) {
                const CSupportPressureItem& item = m_support_pressures[given->second];
                triangle.ApplyPressure(item.pressure, item.passive);
            }
        }
    }
}
