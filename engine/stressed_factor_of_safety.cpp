#include "engine/wedge_analysis.h"

namespace {

CJointStressForces RunStressPass(CWedge& wedge, CWedgeAnalysis& engine)
{
    wedge.ComputeJointStressSamples(engine);
    CJointStressForces forces;
    wedge.ComputeJointStressForces(engine, forces.total, forces.joints);
    return forces;
}

} // namespace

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
