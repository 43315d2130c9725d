#include "engine/wedge_analysis.h"

#include "engine/bolts/bolt_model.h"
#include "engine/wedge_model_source.h"
#include "foundation/geometry/tolerance.h"

CWedgeAnalysis::CWedgeAnalysis(IWedgeModelSource* source) : m_source(source)
{
    if (m_source != nullptr)
        m_source->ResetMaxFaceRatio();
}

CWedgeAnalysis::~CWedgeAnalysis() = default;

void CWedgeAnalysis::AddJoint(CJointSet joint, CJointProperty property)
{
    m_joints.push_back(std::move(joint));
    m_joint_properties.push_back(std::move(property));
}

void CWedgeAnalysis::AddSectionVertex(double x, double y)
{
    m_section.emplace_back(x, y);
}

void CWedgeAnalysis::SetDesignFactorOfSafety(double factor)
{
    m_design_factor_of_safety = factor;
    m_required_pressure_request = true;
}

void CWedgeAnalysis::AddShotcreteLayer(const CPoint2D& start, const CPoint2D& end, int property_index)
{
    m_shotcrete_layers.push_back({start, end, property_index});
}

void CWedgeAnalysis::AddSupportPressure(const CPoint2D& start, const CPoint2D& end, double pressure,
                                        bool passive)
{
    // The document inserts every support end into the section, so a pressure
    // given per segment finds that segment, in either direction.
    int segment = -1;
    for (size_t i = 0; segment < 0 && i + 1 < m_section.size(); ++i) {
        const CPoint2D& a = m_section[i];
        const CPoint2D& b = m_section[i + 1];
        if ((IsSamePoint2D(start, a) && IsSamePoint2D(end, b)) || (IsSamePoint2D(start, b) && IsSamePoint2D(end, a)))
            segment = static_cast<int>(i);
    }
    m_support_pressures.push_back({start, end, pressure, passive, segment});
}

void CWedgeAnalysis::SetEndSupportPressure(double pressure, bool passive)
{
    if (pressure != 0.0)
        m_end_support_pressure = CSupportPressureItem{{}, {}, pressure, passive, -1};
}

void CWedgeAnalysis::SetPreviousAxialRange(double length, double minimum, double maximum)
{
    m_previous_length = length;
    m_previous_minimum = minimum;
    m_previous_maximum = maximum;
}

void CWedgeAnalysis::LoadInputs(const IWedgeModelSource& source)
{
    for (const CAnalysedJoint& joint : source.GetAnalysedJoints())
        AddJoint(joint.set, joint.property);
    for (const CPoint2D& p : source.GetSectionPolygon())
        AddSectionVertex(p.x, p.y);
    SetSeismicSettings(source.GetSeismicSettings());
    const CProjectSettings project = source.GetProjectSettings();
    SetProjectSettings(project);
    SetComputeEndWedges(project.GetComputeEndWedges());
    SetScaleWedgeSettings(source.GetScaleWedgeSettings());
    SetFieldStressSettings(source.GetFieldStressSettings());
}

// The steps run in this fixed order, each on the results of those before it.
// The end wedges join between the perimeter analysis and the required support
// pressure, which needs the factors of safety of every slot.
void CWedgeAnalysis::Compute()
{
    m_errors.StartAnalysis();
    m_cancelled = false;
    ComputeInputGeometry();
    FormPerimeterWedges();
    InstallSupport();
    AnalysePerimeterWedges();
    if (m_cancelled) {
        // Wedges formed but never analysed are no results.
        for (CWedge& wedge : m_slots)
            wedge.formed = false;
        return;
    }
    ComputeEndWedges();
    if (m_required_pressure_request)
        ComputeRequiredSupportPressures(m_design_factor_of_safety);
}

// The section stresses come first: the stress pass of every factor of safety
// samples the one solution.
void CWedgeAnalysis::AnalysePerimeterWedges()
{
    ComputeSectionStresses();
    if (m_cancelled)
        return;
    IntersectPerimeterBolts();
    ComputePerimeterFactorsOfSafety();
    BuildPerimeterWallFaces();
}

void CWedgeAnalysis::FormPerimeterWedges()
{
    BuildPerimeterFacePolygons();
    BuildPerimeterFaceLists();
    ScaleWedges();
    ComputeAxialExtent();
}

void CWedgeAnalysis::GetAxialExtent(double& minimum, double& maximum) const
{
    minimum = m_axial_minimum;
    maximum = m_axial_maximum;
}

double CWedgeAnalysis::GetAxialRange(double& minimum, double& maximum) const
{
    GetAxialExtent(minimum, maximum);
    return m_axial_length;
}

const CWedge* CWedgeAnalysis::GetSlot(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? &m_slots[slot] : nullptr;
}
