#pragma once

#include <cfloat>
#include <optional>
#include <vector>

#include "engine/support_items.h"
#include "engine/wedge_model_source.h"
#include "foundation/settings/field_stress_settings.h"
#include "model/bolt_pattern.h"
#include "model/end_bolt_pattern.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/shotcrete_property_list.h"
#include "model/spot_bolt.h"

class CWedgeAnalysis;

// The joint sets selected as A, B and C with the joint property each names
// (the first property when none has that name); a slot that holds no joint
// set is left out. Empty without joint properties.
std::vector<CAnalysedJoint> MakeAnalysedJoints(const CJointSetList& sets, const CJointPropertyList& properties);

// The axial range the previous analysis reported; DBL_MAX until there was one.
struct CAxialRange {
    double length = DBL_MAX;
    double start = DBL_MAX;
    double end = DBL_MAX;
    friend bool operator==(const CAxialRange&, const CAxialRange&) = default;
};

// A frozen copy of everything one analysis takes from a document. The
// document makes it; each analysis (one per orientation sample or joint
// combination in the studies) gets its own, so runs on several threads share
// nothing. Only the largest face ratio of its own run changes in it.
class CAnalysisInput : public IWedgeModelSource {
public:
    // -- IWedgeModelSource
    std::vector<CAnalysedJoint> GetAnalysedJoints() const override { return joints; }
    CPointList2D GetSectionPolygon() const override { return section; }
    CProjectSettings GetProjectSettings() const override { return project; }
    CSeismicSettings GetSeismicSettings() const override { return seismic; }
    CScaleWedgeSettings GetScaleWedgeSettings() const override { return scale_wedges; }
    CFieldStressSettings GetFieldStressSettings() const override { return field_stress; }
    // Places the copied bolts over the range on copies of the patterns, so
    // the input itself stays as the document made it.
    CInstalledSupport GetInstalledSupport(const CBoltPlacementRange& range) const override;
    void ResetMaxFaceRatio() override { m_face_ratio.reset(); }
    void UpdateMaxFaceRatio(double ratio) override;

    // The largest face ratio the run reported; none when it reported none.
    std::optional<double> GetMaxFaceRatio() const { return m_face_ratio; }

    // Hands every input to the engine, in the order the document always has:
    // joints, section, seismic and project settings, end-wedge switch, design
    // factor of safety, shotcrete, pressures, scale settings, previous range.
    // Without joint properties (a hand-over cut short) only the joints - none -
    // go over.
    void ApplyTo(CWedgeAnalysis& engine) const;

    // False when the model had no joint property to hand over.
    bool complete = true;
    std::vector<CAnalysedJoint> joints;
    // Counter-clockwise, support ends inserted, closed by repeating the first vertex.
    CPointList2D section{true};
    CSeismicSettings seismic;
    CProjectSettings project;
    CShotcretePropertyList shotcrete_properties;
    std::vector<CShotcreteLayerItem> shotcrete_layers;
    // Shotcrete property index of each end layer; empty when the ends have none.
    std::vector<int> end_shotcrete;
    std::vector<CSupportPressureItem> pressures;
    std::optional<CSupportPressureItem> end_pressure;
    CScaleWedgeSettings scale_wedges;
    // -- Bolts: properties, the perimeter patterns, the spot bolts and the
    // end pattern with the lattice points it installs.
    CBoltPropertyList bolt_properties;
    CBoltPatternArray bolt_patterns;
    CSpotBoltArray spot_bolts;
    CEndBoltPattern end_pattern;
    CPoint2DArray end_bolt_points;
    CAxialRange previous_range;
    CFieldStressSettings field_stress;

private:
    std::optional<double> m_face_ratio;
};
