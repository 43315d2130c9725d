#include "engine/brent_minimum.h"
#include "engine/buildable_scale.h"
#include "engine/scale_limits.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/line_intersection3d.h"
#include "foundation/geometry/vector_ops.h"
#include "model/scale_data_type.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int kBracketHalvings = 10;
constexpr double kScaleTolerance = 1e-7;
constexpr int kMaximumBrentIterations = 100;

// Zero when the scaled wedge meets its governing limit exactly, growing
// steeply as the wedge exceeds it and gently as it falls short. A wedge
// that could not be built at the scale is as far from fitting as can be.
double ScaleObjective(double ratio)
{
    if (!(ratio > 0.0))
        return DBL_MAX;
    return std::fabs(1.0 - std::exp(1.0 / ratio - 1.0));
}

} // namespace

bool CWedgeAnalysis::IsScalingActive() const
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            double limit = 0.0;
            if (m_scale_settings.GetScaleForWedge(slot, type, limit))
                return true;
        }
    }
    return false;
}

double CWedgeAnalysis::GetScaleQuantity(int slot, int type) const
{
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr)
        return DBL_MAX;
    if (type >= kScaleJointOneTraceLength && type <= kScaleJointThreeTraceLength) {
        const CWedgeFaceGroup* group = wedge->JointFaceGroup(type - kScaleJointOneTraceLength);
        return group != nullptr ? group->trace_length : DBL_MAX;
    }
    if (type >= kScaleJointOnePersistence && type <= kScaleJointThreePersistence) {
        const CWedgeFaceGroup* group = wedge->JointFaceGroup(type - kScaleJointOnePersistence);
        return group != nullptr ? group->largest_chord : DBL_MAX;
    }
    switch (type) {
    case kScaleWedgeVolume:
        return wedge->volume;
    case kScaleWedgeWeight:
        return wedge->weight;
    case kScaleFaceArea:
        return wedge->excavation_face.area;
    case kScaleApexHeight:
        return wedge->apex_height;
    case kScaleOutOfPlaneLength:
        return wedge->axial_length;
    default:
        return DBL_MAX;
    }
}

double CWedgeAnalysis::GetScaleRatio(int slot, int& type) const
{
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || !wedge->formed)
        return 1.0;
    double smallest = DBL_MAX;
    type = -1;
    for (int t = kFirstScaleDataType; t <= kLastScaleDataType; ++t) {
        double limit = 0.0;
        const double value = GetScaleQuantity(slot, t);
        if (value == DBL_MAX || !m_scale_settings.GetScaleForWedge(slot, t, limit))
            continue;
        const double ratio = ScaleForLimit(t, limit, value);
        if (ratio > 0.0 && ratio < smallest) {
            smallest = ratio;
            type = t;
        }
    }
    return smallest;
}

// Centres to shrink a wedge toward, best first: where the line from the apex
// through the centroid leaves the wedge at the wall, then the points of the
// wall the wedge's base trace runs over.
int CWedgeAnalysis::FindScaleCentres(int slot, CPoint3DArray& centres) const
{
    centres.clear();
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || !wedge->formed)
        return 0;
    CPoint3D exit;
    if (FindCentroidExit(0, slot, exit))
        centres.push_back(exit);
    const CWedgeFaceGroup& base = wedge->face_groups[wedge->CommonJointGroup()];
    const int wrap = static_cast<int>(wedge->section_list.size()) - 1;
    if (wrap <= 0 || base.trace_start < 0 || base.trace_end < 0)
        return static_cast<int>(centres.size());
    const int end = base.trace_end < base.trace_start ? base.trace_end + wrap : base.trace_end;
    for (int k = base.trace_start; k <= end; ++k) {
        const CSectionListItem& item = wedge->section_list[k % wrap];
        CPoint3D point(item.x, item.y, 0.0);
        if (ProjectToSection(slot, point))
            centres.push_back(point);
    }
    return static_cast<int>(centres.size());
}

bool CWedgeAnalysis::ProjectToSection(int slot, CPoint3D& point) const
{
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || wedge->unscaled_apex.IsUnset())
        return false;
    const CPoint2D apex(wedge->unscaled_apex.x, wedge->unscaled_apex.y);
    CPoint2D direction(point.x - apex.x, point.y - apex.y);
    Normalize2D(direction.x, direction.y);
    double x = 0.0, y = 0.0;
    int position = -1, insert_index = -1;
    if (!FindNearestPolygonHit(slot, apex, direction, x, y, position, insert_index))
        return false;
    point = CPoint3D(x, y, 0.0);
    return true;
}

bool CWedgeAnalysis::FindCentroidExit(int kind, int slot, CPoint3D& point) const
{
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr)
        return false;
    if (kind == 1 || kind == 2) {
        const CWedgeFaceGroup& group = wedge->face_groups[0];
        const int wrap = static_cast<int>(wedge->section_list.size()) - 1;
        const int index = kind == 1 ? group.trace_start : group.trace_end;
        if (wrap <= 0 || index < 0)
            return false;
        const CSectionListItem& item = wedge->section_list[index % wrap];
        point = CPoint3D(item.x, item.y, 0.0);
        return true;
    }
    if (kind != 0 || wedge->unscaled_apex.IsUnset() || wedge->unscaled_centroid.IsUnset())
        return false;
    const CPoint3D& origin = wedge->unscaled_apex;
    CPoint3D direction = wedge->unscaled_centroid - origin;
    const double length = Distance3D(wedge->unscaled_centroid, origin);
    if (length > FLT_MIN)
        direction *= 1.0 / length;
    double nearest = DBL_MAX;
    for (const CWedgeFace& face : wedge->excavation_face.polygons) {
        const CPoint3DArray& p = face.GetPoints();
        double t = 0.0;
        if (p.size() >= 3 && IntersectRayTriangle3D(origin, direction, p[0], p[1], p[2], &t, m_tolerance) &&
            t < nearest)
            nearest = t;
    }
    if (nearest == DBL_MAX)
        return false;
    point = origin + nearest * direction;
    return true;
}

// The joint planes keep their orientation: moving the apex toward the centre
// shrinks the wedge by the same factor in every direction of the section.
void CWedgeAnalysis::ApplyWedgeScale()
{
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (!wedge.formed || !(wedge.scale_factor < 1.0))
            continue;
        const double s = wedge.scale_factor;
        const CPoint3D& c = wedge.scale_centre;
        const CPoint3D& a0 = wedge.unscaled_apex;
        wedge.apex = CPoint3D(c.x + s * (a0.x - c.x), c.y + s * (a0.y - c.y), 0.0);
        wedge.apex_height = DistanceToSection(wedge.apex.x, wedge.apex.y);
        for (CPlane& plane : wedge.joint_planes)
            plane.SetPoint(wedge.apex.x, wedge.apex.y, 0.0);
    }
}

void CWedgeAnalysis::RetraceScaledWedges()
{
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (!wedge.formed || !(wedge.scale_factor < 1.0) || RetraceScaledWedge(slot))
            continue;
        // Trace indices left over from the unscaled list would point at the
        // wrong wall points: the wedge goes back to its full size instead.
        wedge.scale_factor = 1.0;
        wedge.scaled_by = -1;
        wedge.formed = FindPerimeterApex(wedge);
    }
}

// The three edges of the scaled corner, cast from the new apex onto a fresh
// copy of the section, give the new ends of the three joint traces.
bool CWedgeAnalysis::RetraceScaledWedge(int slot)
{
    CWedge& wedge = m_slots[slot];
    wedge.section_list.clear();
    for (size_t i = 0; i < m_section.size(); ++i)
        wedge.section_list.push_back({m_section[i].x, m_section[i].y, static_cast<int>(i), false});
    const CPoint2D apex(wedge.apex.x, wedge.apex.y);
    const CPoint2D directions[3] = {wedge.bounds.edge[0], wedge.bounds.edge[1], wedge.bounds.third_projection};
    int index[3] = {-1, -1, -1};
    bool inserted[3] = {false, false, false};
    for (int k = 0; k < 3; ++k) {
        double x = 0.0, y = 0.0;
        int position = -1, insert_index = -1;
        if (!FindNearestPolygonHit(slot, apex, directions[k], x, y, position, insert_index))
            return false;
        index[k] = InsertSectionPoint(slot, position, insert_index, x, y);
        inserted[k] = insert_index != -1;
    }
    int& d = index[0];
    int& e = index[1];
    const int q = index[2];
    if (inserted[1] && d >= e)
        ++d;
    if (inserted[2]) {
        d += d >= q ? 1 : 0;
        e += e >= q ? 1 : 0;
    }
    const int starts[3] = {d, d, q};
    const int ends[3] = {e, q, e};
    for (int g = 0; g < 3; ++g) {
        wedge.face_groups[g].trace_start = starts[g];
        wedge.face_groups[g].trace_end = ends[g];
    }
    return true;
}

// Rebuilds the perimeter wedges from the apex search on, each at its scale.
void CWedgeAnalysis::RebuildScaledWedges()
{
    FindPerimeterApexes();
    ApplyWedgeScale();
    RetraceScaledWedges();
    BuildPerimeterFacePolygons();
    BuildPerimeterFaceLists();
}

double CWedgeAnalysis::EvaluateWedgeScale(int slot, double scale, double& ratio, int& type)
{
    std::array<bool, kPerimeterSlotCount> two_lines{};
    std::array<bool, kPerimeterSlotCount> formed{};
    for (int k = 0; k < kPerimeterSlotCount; ++k) {
        CWedge& wedge = m_slots[k];
        wedge.scale_factor = 1.0;
        two_lines[k] = wedge.bounds.two_lines;
        formed[k] = wedge.formed;
        if (k != slot) {
            wedge.bounds.two_lines = false;
            wedge.formed = false;
        }
    }
    m_slots[slot].scale_factor = scale;
    RebuildScaledWedges();
    // A wedge that vanished at this scale fits no limit: it is no wedge. Nor
    // does one too small to trace on the wall, which comes back at its full
    // size: its measures are not those of the scale.
    const CWedge& built = m_slots[slot];
    ratio = built.formed && built.scale_factor == scale ? GetScaleRatio(slot, type) : 0.0;
    for (int k = 0; k < kPerimeterSlotCount; ++k) {
        m_slots[k].bounds.two_lines = two_lines[k];
        m_slots[k].formed = formed[k];
    }
    return ScaleObjective(ratio);
}

bool CWedgeAnalysis::MinimiseWedgeScale(int slot, double first, double second, double third, double& scale)
{
    auto objective = [this, slot](double s) {
        double ratio = 0.0;
        int type = -1;
        return EvaluateWedgeScale(slot, s, ratio, type);
    };
    return FindBrentMinimum(objective, first, second, third, kScaleTolerance, kMaximumBrentIterations, scale);
}

// The scale at which the slot's wedge, shrunk toward one centre, meets its
// governing limit: halve until the wedge fits, then close in between.
double CWedgeAnalysis::SearchScaleForCentre(int slot, double scale)
{
    double h = scale / 2.0, a = scale, b = 1.0;
    for (int count = 1;; ++count) {
        double ratio = 0.0;
        int type = -1;
        EvaluateWedgeScale(slot, h, ratio, type);
        if (ratio < kScaleFitLow) {
            b = h;
            h /= 2.0;
            a = (a + h) / 2.0;
            if (count <= kBracketHalvings)
                continue;
            return h;
        }
        if (count > kBracketHalvings)
            return h;
        double found = a;
        return MinimiseWedgeScale(slot, h, a, b, found) ? found : a;
    }
}

// Between a scale too small to build the slot's wedge toward its centre and
// the full size, the smallest scale at which it can still be built: the
// nearest the wedge comes to a limit below what can be built.
double CWedgeAnalysis::SmallestBuildableScale(int slot, double too_small)
{
    return FindSmallestBuildableScale(too_small, [this, slot](double scale) {
        double ratio = 0.0;
        int type = -1;
        EvaluateWedgeScale(slot, scale, ratio, type);
        return ratio > 0.0;
    });
}

namespace {

struct ScaleChoice {
    double scale = 1.0;
    int type = -1;
    CPoint3D centre;
};

} // namespace

void CWedgeAnalysis::ScaleWedges()
{
    if (!IsScalingActive())
        return;
    std::array<ScaleChoice, kPerimeterSlotCount> chosen;
    std::array<double, kPerimeterSlotCount> ratios;
    ratios.fill(1.0);
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        int type = -1;
        if (m_slots[slot].formed)
            ratios[slot] = GetScaleRatio(slot, type);
    }
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        if (!m_slots[slot].formed || !(ratios[slot] < 1.0))
            continue;
        CPoint3DArray centres;
        FindScaleCentres(slot, centres);
        bool fitted = false;
        double best_volume = 0.0;
        double best_ratio = 0.0;
        for (const CPoint3D& centre : centres) {
            double s = ratios[slot];
            m_slots[slot].scale_centre = centre;
            double g = 0.0;
            int type = -1;
            EvaluateWedgeScale(slot, s, g, type);
            if (g > kScaleFitLow && g < kScaleFitHigh) {
                chosen[slot] = {s, type, centre};
                break;
            }
            // A wedge that cannot be built at the scale its limit asks for
            // cannot meet the limit at a smaller one: the smallest wedge that
            // can be built is the best this centre gives. So is it when the
            // search ends on a scale too small to build.
            if (g > 0.0) {
                s = SearchScaleForCentre(slot, s);
                EvaluateWedgeScale(slot, s, g, type);
            }
            if (!(g > 0.0)) {
                s = SmallestBuildableScale(slot, s);
                EvaluateWedgeScale(slot, s, g, type);
            }
            const double volume = m_slots[slot].volume;
            if (g > kScaleFitLow) {
                if (volume > best_volume + 1e-6 * volume) {
                    chosen[slot] = {s, type, centre};
                    best_volume = volume;
                }
                fitted = true;
            } else if (!fitted && g > best_ratio) {
                chosen[slot] = {s, type, centre};
                best_ratio = g;
            }
        }
    }
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (!wedge.formed)
            continue;
        wedge.scale_factor = chosen[slot].scale;
        wedge.scaled_by = chosen[slot].type;
        wedge.scale_centre = chosen[slot].centre;
    }
    RebuildScaledWedges();
}

// The largest value of each measure over the wedges each group selects, as
// the scaling dialog shows them next to the limits.
void CWedgeAnalysis::GetScaleWedgeResults(CScaleWedgeSettings& settings) const
{
    CScaleWedgeSettings results = m_scale_settings;
    for (int i = 0; i < results.GetSize(); ++i) {
        CWedgeScaleInfo& info = *results.GetInfo(i);
        std::array<double, CWedgeScaleInfo::kEntryCount + 1> largest{};
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!info.GetWedgeFlags().GetFlag(slot))
                continue;
            CWedgeResult result;
            GetWedgeResult(slot, result);
            if (!result.formed)
                continue;
            for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type)
                largest[type] = std::max(largest[type], ScaleQuantityOfResult(result, type));
        }
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            if (CScaleEntry* entry = info.EditScaleEntry(type))
                entry->SetMaximum(largest[type]);
        }
    }
    settings = results;
}
