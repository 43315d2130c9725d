#include "engine/wedge_analysis.h"
#include "stress/bem/parallel_rows.h"

#include <vector>

namespace {

CJointStressForces RunStressPass(CWedge& wedge, CWedgeAnalysis& engine)
{
    wedge.ComputeJointStressSamples(engine);
    CJointStressForces forces;
    wedge.ComputeJointStressForces(engine, forces.total, forces.joints);
    return forces;
}

// Field-point evaluations a stress pass costs per joint-face sample and
// boundary element, with the sampling of the faces counted as this many more
// elements: what decides whether the passes are worth sharing out.
constexpr long long kSamplingWorkPerSample = 70;

} // namespace

// Each perimeter wedge's pass samples its own faces and reads the one
// boundary-element solution, so the passes run side by side; the factors of
// safety then take them in slot order, as they would have made them. Passes
// from the far field may report a fault and stay with the factors of safety.
void CWedgeAnalysis::RunStressPassesSideBySide()
{
    std::vector<CWedge*> wedges;
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        wedge.stress_forces.reset();
        if (wedge.formed && m_field_stress.IsFieldStressOn() && wedge.SamplesBoundaryElementStress(*this))
            wedges.push_back(&wedge);
    }
    if (wedges.empty())
        return;
    const long long work_per_wedge = 3LL * m_field_stress.GetNumJointSamplePoints() *
                                     (GetStressEngine()->GetElementCount() + kSamplingWorkPerSample);
    ForEachRowRange(static_cast<int>(wedges.size()), work_per_wedge, [&](int first, int end) {
        for (int k = first; k < end; ++k)
            wedges[static_cast<size_t>(k)]->stress_forces = RunStressPass(*wedges[static_cast<size_t>(k)], *this);
    });
}

// The joints carry only the normal forces of the induced stress here (the
// driving force is not split onto them), and the stress force joins the
// driving force. Unless only the stressed result is wanted, a stressed factor
// of safety below the unstressed one gives way to the unstressed analysis.
void CWedgeAnalysis::ComputeStressedFactorOfSafety(CWedge& wedge, int slot, const CPoint3D& driving)
{
    const double unstressed = wedge.factor_of_safety;
    if (!m_reuse_stress_passes || !wedge.stress_forces)
        wedge.stress_forces = RunStressPass(wedge, *this);
    const CJointStressForces& stress = *wedge.stress_forces;

    CWedgeForceAnalysis& analysis = wedge.force_analysis;
    analysis.SetDrivingForce(driving + stress.total, wedge.loads.weight);
    analysis.AnalyseKinematics();
    analysis.SetStressNormalForces(stress.joints[0], stress.joints[1], stress.joints[2]);
    analysis.SetResistingForce(wedge.ComputeResistingForce(*this));
    analysis.DecomposeResistingForce();
    EvaluateFactorOfSafety(slot);

    if (!m_field_stress.GetReportStressedFS() && wedge.factor_of_safety < unstressed)
        AnalyseSlotForces(wedge, slot);
}
