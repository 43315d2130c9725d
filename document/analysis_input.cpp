#include "document/analysis_input.h"

#include "engine/wedge_analysis.h"

void CAnalysisInput::UpdateMaxFaceRatio(double ratio)
{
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
    if (!end_shotcrete.empty())
        engine.SetEndShotcrete(end_shotcrete);
    for (const CSupportPressureItem& pressure : pressures)
        engine.AddSupportPressure(pressure.start, pressure.end, pressure.pressure, pressure.passive);
    if (end_pressure)
        engine.SetEndSupportPressure(end_pressure->pressure, end_pressure->passive);
    engine.SetPreviousAxialRange(previous_range.length, previous_range.start, previous_range.end);
}
