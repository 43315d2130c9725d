#include "engine/wedge_analysis.h"

// The joints carry only the normal forces of the induced stress here (the
// driving force is not split onto them), and the stress force joins the
// driving force. Unless only the stressed result is wanted, a stressed factor
// of safety below the unstressed one gives way to the unstressed analysis.
void CWedgeAnalysis::ComputeStressedFactorOfSafety(CWedge& wedge, int slot, const CPoint3D& driving)
{
    const double unstressed = wedge.factor_of_safety;
    wedge.ComputeJointStressSamples(*this);
    CPoint3D stress_force;
    std::array<CPoint3D, 3> joint_forces;
    wedge.ComputeJointStressForces(*this, stress_force, joint_forces);

    CWedgeForceAnalysis& analysis = wedge.force_analysis;
    analysis.SetDrivingForce(driving + stress_force, wedge.loads.weight);
    analysis.AnalyseKinematics();
    analysis.SetStressNormalForces(joint_forces[0], joint_forces[1], joint_forces[2]);
    analysis.SetResistingForce(wedge.ComputeResistingForce(*this));
    analysis.DecomposeResistingForce();
    EvaluateFactorOfSafety(slot);

    if (!m_field_stress.GetReportStressedFS() && wedge.factor_of_safety < unstressed)
        AnalyseSlotForces(wedge, slot);
}
