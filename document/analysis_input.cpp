/*
 * Turns the copied inputs of one analysis into engine calls and bolt records. MakeAnalysedJoints
 * pairs the selected joint sets with their properties, and ApplyTo passes the joints and
 * everything else to an engine. GetInstalledSupport places the bolts once an axial range is given,
 * working on local copies of the patterns. The only state that changes is the largest face ratio,
 * which UpdateMaxFaceRatio raises.
 */
#include "document/analysis_input.h"

#include "engine/wedge_analysis.h"
#include "model/bolt_pattern_summary.h"

std::vector<CAnalysedJoint> MakeAnalysedJoints(const CJointSetList& sets, const CJointPropertyList& properties)
{
    std::vector<CAnalysedJoint> joints;
    // An empty list has no first property to fall back on, and the property found below is
    // dereferenced without a check.
    if (properties.GetSize() == 0)
        return joints;
    for (int slot = 1; slot <= 3; ++slot) {
        const CJointSet* set = sets.GetJointSet(sets.GetSelectedJoint(slot));
        // A skipped slot leaves no gap: with slot 2 empty, the joint of slot 3 becomes the second
        // entry, so a position in the result is not a slot number.
        if (set == nullptr)
            continue;
        const int property = properties.FindByNameOrFirst(set->GetJointPropertyName());
        joints.push_back({*set, *properties.GetProperty(property)});
    }
    return joints;
}

void CAnalysisInput::UpdateMaxFaceRatio(double ratio)
{
    // The first ratio is taken whatever its value, later ones only when larger: 0.4, 0.9, 0.7
    // leaves 0.9.
    if (!m_face_ratio || ratio > *m_face_ratio)
        m_face_ratio = ratio;
}

void CAnalysisInput::ApplyTo(CWedgeAnalysis& engine) const
{
    if (!complete) {
        for (const CAnalysedJoint& joint : joints)
            engine.AddJoint(joint.set, joint.property);
        return;
    }
    engine.LoadInputs(*this);
    engine.SetDesignFactorOfSafety(project.GetDesignFactorOfSafety());
    engine.SetShotcreteProperties(shotcrete_properties);
    for (const CShotcreteLayerItem& layer : shotcrete_layers)
        engine.AddShotcreteLayer(layer.start, layer.end, layer.property_index);
    // With no end layers the call is left out altogether, rather than made with an empty list.
    if (!end_shotcrete.empty())
        engine.SetEndShotcrete(end_shotcrete);
    for (const CSupportPressureItem& pressure : pressures)
        engine.AddSupportPressure(pressure.start, pressure.end, pressure.pressure, pressure.passive);
    if (end_pressure)
        engine.SetEndSupportPressure(end_pressure->pressure, end_pressure->passive);
    engine.SetPreviousAxialRange(previous_range.length, previous_range.start, previous_range.end);
}

namespace {

// Makes a record holding a single bolt. The offset moves collar and tip alike along the third
// axis, so length and direction stay the same; perimeter bolts pass 0, end bolts the position of
// their face.
CInstalledBolt SpotBoltRecord(const CSpotBolt& bolt, int index, double offset, const CBoltPropertyList& properties)
{
    CInstalledBolt record;
    record.m_collar_points = {bolt.GetExcavationPoint() + CPoint3D{0.0, 0.0, offset}};
    record.m_tip_points = {bolt.GetRockPoint() + CPoint3D{0.0, 0.0, offset}};
    const int property = bolt.GetBoltPropertyIndex();
    // An index the property list does not hold is recorded as -1.
    record.m_bolt_property = properties.GetProperty(property) ? property : -1;
    record.m_pattern_index = -1;
    record.m_spot_bolt_index = index;
    record.m_end_offset = offset;
    return record;
}

} // namespace

// The records keep the order the engine refers back to: one per perimeter
// pattern (empty when it installs nothing; a pattern over the 3D limit is
// also named in the omissions), the perimeter spot bolts; the end
// pattern, the end spot bolts. The far end face is the lower end of the
// axial extent.
CInstalledSupport CAnalysisInput::GetInstalledSupport(const CBoltPlacementRange& range) const
{
    CInstalledSupport support;
    support.bolt_properties = bolt_properties;
    for (size_t i = 0; i < bolt_patterns.size(); ++i) {
        CBoltPattern pattern = bolt_patterns[i];
        CInstalledBolt record;
        record.m_bolt_property = pattern.GetBoltPropertyIndex();
        record.m_pattern_index = static_cast<int>(i);
        pattern.SetAxialExtent(range.wedge_minimum, range.wedge_maximum, range.extent_minimum, range.extent_maximum);
        // The property is looked up first, so a pattern without one is not exported and its record
        // stays empty without an omission. An omission is noted only when the export itself fails.
        if (bolt_properties.GetProperty(record.m_bolt_property) &&
            !pattern.ExportBolts3D(record.m_collar_points, record.m_tip_points))
            support.omissions.push_back(PatternLeftOutMessage(static_cast<int>(i)));
        // Added even when empty, so that position i here still belongs to pattern i; the spot
        // bolts follow after the last pattern.
        support.perimeter_bolts.push_back(record);
    }
    const double far_face = range.extent_minimum;
    const double near_face = range.extent_maximum;
    CEndBoltPattern ends = end_pattern;
    // The face and tip positions read below depend on these two faces, so they have to be set
    // first.
    ends.SetEndPositions(far_face, near_face);
    CInstalledBolt end_record;
    const size_t n = end_bolt_points.size();
    // Each lattice point gives one bolt at either end, the far ones filling the first half and the
    // near ones the second. With 3 points, point 1 fills entries 1 and 4.
    end_record.SetBoltCount(static_cast<int>(2 * n));
    for (size_t i = 0; i < n; ++i) {
        const CPoint2D& p = end_bolt_points[i];
        end_record.m_collar_points[i] = {p.x, p.y, ends.GetFarEnd().face};
        end_record.m_tip_points[i] = {p.x, p.y, ends.GetFarEnd().tip};
        end_record.m_collar_points[n + i] = {p.x, p.y, ends.GetNearEnd().face};
        end_record.m_tip_points[n + i] = {p.x, p.y, ends.GetNearEnd().tip};
    }
    end_record.m_bolt_property = bolt_properties.GetProperty(ends.GetBoltProperty()) ? ends.GetBoltProperty() : -1;
    end_record.m_pattern_index = -1;
    // Added even without lattice points, so entry 0 is the end pattern and the end spot bolts
    // start at 1.
    support.end_bolts.push_back(end_record);
    for (size_t i = 0; i < spot_bolts.size(); ++i) {
        const CSpotBolt& bolt = spot_bolts[i];
        // The index counts all spot bolts, not just those of this kind: if only the middle one of
        // three is an end bolt, the perimeter records carry 0 and 2.
        const int index = static_cast<int>(i);
        if (!bolt.IsEndBolt())
            support.perimeter_bolts.push_back(SpotBoltRecord(bolt, index, 0.0, bolt_properties));
    }
    for (size_t i = 0; i < spot_bolts.size(); ++i) {
        const CSpotBolt& bolt = spot_bolts[i];
        if (bolt.IsEndBolt())
            support.end_bolts.push_back(
                SpotBoltRecord(bolt, static_cast<int>(i), bolt.IsNearEnd() ? near_face : far_face, bolt_properties));
    }
    return support;
}
