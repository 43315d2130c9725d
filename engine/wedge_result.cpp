/*
 * Holds the operations on wedge results that are more than plain storage: a reset that spares the
 * section outline and joint planes, the mapping of points to global coordinates, the reduction to
 * a summary, and the wording of failure modes. The mapping needs the local point set filled
 * beforehand, since it reads nothing else of the result.
 */
#include "engine/wedge_result.h"

#include "engine/wedge_analysis.h"
#include "foundation/geometry/trend_plunge.h"

void CWedgeResult::Reset()
{
    // Saved first because the assignment below overwrites the whole object; a member added later
    // is therefore reset too unless it is saved here.
    const std::array<CPoint2D, 3> outline = section_outline;
    const std::array<CPlane, 3> planes = joint_planes;
    *this = CWedgeResult();
    section_outline = outline;
    joint_planes = planes;
}

void CWedgeResult::MapPointsToGlobal(const CWedgeAnalysis& engine)
{
    // The frame has no translation, so the sliding direction maps like a point.
    for (int k = 0; k < CWedgePointSet::kPointCount; ++k)
        global_points.points[k] = engine.LocalToGlobal(local_points.points[k]);
    // Must follow the loop, which fills this entry; when it is unset, trend and plunge keep their
    // earlier values.
    const CPoint3D& sliding = global_points.points[CWedgePointSet::kSlidingDirection];
    if (!sliding.IsUnset())
        VectorToTrendPlunge(sliding, sliding_trend, sliding_plunge);
}

void CWedgeSummary::Assign(const CWedgeResult& result)
{
    formed = result.formed;
    volume = result.volume;
    weight = result.weight;
    factor_of_safety = result.factor_of_safety;
    excavation_face_area = result.excavation_face_area;
    support_pressure = result.support_pressure;
    failure_mode = result.failure_mode;
}

std::string GetFailureModeName(int mode, bool short_form)
{
    struct Names {
        const char* long_form;
        const char* short_form;
    };
    // The order of the rows is the mode numbering, starting at 1, so rows can't be rearranged
    // freely.
    static const Names names[] = {
        {"unconditionally stable wedge", "unconditionally stable"},
        {"falling wedge", "falling wedge"},
        {"wedge sliding on joint 1", "sliding on joint 1"},
        {"wedge sliding on joint 2", "sliding on joint 2"},
        {"wedge sliding on joint 3", "sliding on joint 3"},
        {"wedge sliding along line of intersection of joints 1 and 2",
         "sliding on intersection of joints 1 and 2"},
        {"wedge sliding along line of intersection of joints 1 and 3",
         "sliding on intersection of joints 1 and 3"},
        {"wedge sliding along line of intersection of joints 2 and 3",
         "sliding on intersection of joints 2 and 3"},
        {"lifting wedge", "lifting wedge"},
    };
    // Mode 0, the value a reset result carries, also ends here.
    if (mode < 1 || mode > 9)
        return "internal error";
    // Mode 7, for instance, reads names[6], the intersection of joints 1 and 3.
    const Names& n = names[mode - 1];
    return short_form ? n.short_form : n.long_form;
}
