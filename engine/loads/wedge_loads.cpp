/*
 * Adds up the forces on one wedge in two passes, one for the loads that drive it and one for those
 * that resist, keeping each partial force in loads beside the sums. Forces known in the global
 * frame are rotated into the section frame before they are added. The shotcrete resistance, and
 * the shotcrete weight of a perimeter wedge, read excavation_segments, so BuildExcavationSegments
 * has to run first. The bolt term depends on the sliding direction and failure mode held in
 * force_analysis at the time of the call.
 */
#include <algorithm>

#include "engine/bolts/bolt_model.h"
#include "engine/wedge.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/trend_plunge.h"
#include "foundation/geometry/vector_ops.h"
#include "model/shotcrete_property.h"

namespace {

// A shotcrete layer's unit weight or shear strength with its thickness in
// the large length unit; false when the property index is out of range.
struct LayerMaterial
{
    double unitWeight = 0.0;
    double shearStrength = 0.0;
    double thickness = 0.0;
};

// On false the material keeps whatever it held before, so a caller that reuses one LayerMaterial
// across layers must skip the layer.
bool FindLayerMaterial(const CWedgeAnalysis& engine, int propertyIndex, LayerMaterial& material)
{
    const CShotcreteProperty* property = engine.GetShotcreteProperties().GetProperty(propertyIndex);
    if (property == nullptr)
        return false;
    material.unitWeight = property->GetUnitWeight();
    material.shearStrength = property->GetShearStrength();
    material.thickness = engine.GetProjectSettings().GetUnitSystem().SmallToLargeLength(property->GetThickness());
    return true;
}

// The downward global force of a shotcrete lining over an area.
CPoint3D LiningWeight(const CWedgeAnalysis& engine, const LayerMaterial& material, double area)
{
    // Written as a negated test so that a thickness or unit weight that is not a number also gives
    // a zero force.
    if (!(material.thickness > 0.0 && material.unitWeight > 0.0))
        return {};
    // Global z points up, hence the minus sign: a unit weight of 24 over area 2 and thickness 0.1
    // gives (0, 0, -4.8) before the rotation.
    return engine.GlobalToLocal(CPoint3D(0.0, 0.0, -(material.unitWeight * area * material.thickness)));
}

// Pressure times area along the polygon's normal (which points into the
// wedge), over the polygons the flag picks.
template <class Flag>
CPoint3D PressureForce(const CWedgeFaceList& polygons, Flag flag)
{
    CPoint3D total;
    for (const CWedgeFace& polygon : polygons) {
        if (flag(polygon))
            total += polygon.GetPressure() * polygon.GetArea() * polygon.GetNormal();
    }
    return total;
}

// Water over one joint face: the mean head of a triangle's corners below the
// water table (section y up) times gamma_w and area, or the constant pressure.
double JointWaterForce(const CJointProperty& joint, const CWedgeFaceGroup& group, double waterUnitWeight)
{
    double magnitude = 0.0;
    for (const CWedgeFace& face : group.faces) {
        if (!joint.IsGravityWaterPressure()) {
            magnitude += face.GetArea() * joint.GetConstantWaterPressure();
            continue;
        }
        const CPoint3DArray& points = face.GetPoints();
        // The mean of three corners stands for a triangle, so under gravity water a face with any
        // other number of points adds nothing; constant pressure above takes any shape.
        if (points.size() != 3)
            continue;
        const double h = joint.GetGroundWaterElevation();
        double heads = 0.0;
        // A corner above the table counts as zero, not as suction. With h = 10 and corners at y =
        // 4, 7 and 12 the heads are 6, 3 and 0, so the sum 9 gives a mean of 3.
        for (const CPoint3D& p : points)
            heads += std::max(0.0, h - p.y);
        magnitude += waterUnitWeight * face.GetArea() * heads / 3.0;
    }
    return magnitude;
}

}  // namespace

CPoint3D CWedge::ComputeDrivingForce(const CWedgeAnalysis& engine)
{
    loads.weight = engine.GlobalToLocal(CPoint3D(0.0, 0.0, -weight));
    loads.shotcrete_weight = ComputeShotcreteWeight(engine);
    loads.active_pressure = ComputeActivePressureForce();
    loads.water = ComputeWaterForce(engine);
    loads.seismic = ComputeSeismicForce(engine);
    // Seismic load set to act along sliding is not in this sum: ComputeSeismicForce returns zero
    // for it and leaves its size in seismic_magnitude.
    loads.driving_total =
        loads.weight + loads.shotcrete_weight + loads.active_pressure + loads.water + loads.seismic;
    return loads.driving_total;
}

CPoint3D CWedge::ComputeResistingForce(const CWedgeAnalysis& engine)
{
    loads.shotcrete_resistance = ComputeShotcreteResistance(engine);
    loads.passive_pressure = ComputePassivePressureForce();
    loads.trial_pressure = ComputeTrialPressureForce();
    loads.bolts = ComputeBoltForce();
    const CPoint3D total =
        loads.shotcrete_resistance + loads.passive_pressure + loads.trial_pressure + loads.bolts;
    loads.resisting_total = total;
    has_resisting_force = DotProduct3DVec(total, total) != 0.0;
    return total;
}

CPoint3D CWedge::ComputeShotcreteWeight(const CWedgeAnalysis& engine) const
{
    CPoint3D total;
    LayerMaterial material;
    if (end_wedge) {
        for (const int property : engine.GetEndShotcreteLayers()) {
            if (!FindLayerMaterial(engine, property, material))
                continue;
            for (const CWedgeFace& polygon : excavation_face.polygons)
                total += LiningWeight(engine, material, polygon.GetArea());
        }
        return total;
    }
    // A closed outline has one point more than it has edges, so 5 points go with 4 segments. Any
    // other ratio means the segments do not belong to this outline.
    if (excavation_face.polygons.empty() || excavation_segments.empty() ||
        excavation_face.outline.size() != excavation_segments.size() + 1)
        return total;
    for (const CWedgeFace& polygon : excavation_face.polygons) {
        const int index = polygon.GetExcavationSegment();
        if (index < 0 || index >= static_cast<int>(excavation_segments.size()))
            continue;
        for (const CShotcreteLayerItem& layer : excavation_segments[index].layers) {
            if (FindLayerMaterial(engine, layer.property_index, material))
                total += LiningWeight(engine, material, polygon.GetArea());
        }
    }
    return total;
}

CPoint3D CWedge::ComputeActivePressureForce() const
{
    return PressureForce(excavation_face.polygons, [](const CWedgeFace& f) { return f.IsActivePressure(); });
}

CPoint3D CWedge::ComputePassivePressureForce() const
{
    return PressureForce(excavation_face.polygons, [](const CWedgeFace& f) { return f.IsPassivePressure(); });
}

// The water pushes the wedge off each joint, against the face's outward normal.
CPoint3D CWedge::ComputeWaterForce(const CWedgeAnalysis& engine)
{
    CPoint3D total;
    const double waterUnitWeight = engine.GetProjectSettings().GetWaterUnitWeight();
    for (int c = 0; c < 3; ++c) {
        // Cleared before the group is checked, so a joint without a face group does not keep the
        // force of an earlier pass.
        joint_water_forces[c] = 0.0;
        const CWedgeFaceGroup* group = JointFaceGroup(c);
        if (group == nullptr)
            continue;
        const double magnitude = JointWaterForce(engine.GetJointProperty(c), *group, waterUnitWeight);
        joint_water_forces[c] = magnitude;
        if (magnitude > 0.0)
            total += -magnitude * group->normal;
    }
    return total;
}

CPoint3D CWedge::ComputeSeismicForce(const CWedgeAnalysis& engine)
{
    const CSeismicSettings& seismic = engine.GetSeismicSettings();
    // Reset before the early returns, so that only the sliding case can leave a value other than
    // zero.
    seismic_magnitude = 0.0;
    if (!seismic.IsEnabled())
        return {};
    const double w = weight;
    switch (seismic.GetDirectionType()) {
    case CSeismicSettings::kSliding:
        // Added along the sliding direction by the factor of safety.
        seismic_magnitude = seismic.GetCoefficient() * w;
        return {};
    case CSeismicSettings::kLocalXyz:
        return {seismic.GetCoefficient() * w, seismic.GetCoefficientEastY() * w, seismic.GetCoefficientDownZ() * w};
    case CSeismicSettings::kNorthEastDown:
        // The global axes are east, north and up, so the first two coefficients change places and
        // the down one changes sign: 0.1, 0.2 and 0.3 on a weight of 100 give (20, 10, -30) before
        // the rotation.
        return engine.GlobalToLocal(
            CPoint3D(seismic.GetCoefficientEastY() * w, seismic.GetCoefficient() * w, -seismic.GetCoefficientDownZ() * w));
    case CSeismicSettings::kTrendPlunge: {
        CPoint3D direction;
        TrendPlungeToVector(seismic.GetTrend(), seismic.GetPlunge(), direction);
        Normalize3DVec(direction);
        return engine.GlobalToLocal(seismic.GetCoefficient() * w * direction);
    }
    default:
        return {};
    }
}

// Each lining's shear strength over its thickness along the segment, acting
// along the footprint's normal; segments without a normal carry nothing.
CPoint3D CWedge::ComputeShotcreteResistance(const CWedgeAnalysis& engine) const
{
    // End and perimeter wedges need no separate branch here, since the segments of both already
    // carry their layers. A length of 2, strength of 500 and thickness of 0.1 add 100 along the
    // normal.
    CPoint3D total;
    LayerMaterial material;
    for (const CExcavationSegment& segment : excavation_segments) {
        if (!segment.has_normal || !(segment.length > 0.0))
            continue;
        for (const CShotcreteLayerItem& layer : segment.layers) {
            if (!FindLayerMaterial(engine, layer.property_index, material))
                continue;
            if (material.thickness > 0.0 && material.shearStrength > 0.0)
                total += segment.length * material.shearStrength * material.thickness * segment.normal;
        }
    }
    return total;
}

CPoint3D CWedge::ComputeTrialPressureForce() const
{
    CPoint3D total;
    if (trial_pressure == 0.0)
        return total;
    for (const CWedgeFace& polygon : excavation_face.polygons) {
        CPoint3D normal = polygon.GetNormal();
        Normalize3DVec(normal);
        total += trial_pressure * polygon.GetArea() * normal;
    }
    return total;
}

// Each bolt resists for the wedge's current sliding direction and failure mode.
CPoint3D CWedge::ComputeBoltForce()
{
    CPoint3D total;
    for (CBoltModel* bolt : bolt_models) {
        // Direction and mode are handed over before ComputeForce on each call, so that a bolt
        // answers for the current state of the analysis. A bolt that returns false adds nothing.
        bolt->SetSlidingDirection(force_analysis.GetSlidingDirection());
        bolt->SetFailureMode(force_analysis.GetMode());
        CPoint3D force;
        int boltMode = 0;
        if (bolt->ComputeForce(force, boltMode, nullptr))
            total += force;
    }
    return total;
}
