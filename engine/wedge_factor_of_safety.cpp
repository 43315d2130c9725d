/*
 * Turns the geometry of a formed wedge into its forces and factor of safety. ComputeFactorOfSafety
 * prepares the joint normals and excavation segments, AnalyseSlotForces fills the slot's force
 * analysis step by step, and EvaluateFactorOfSafety copies the outcome into the wedge. Perimeter
 * slots get a further stressed calculation when field stress is on, which starts from the same
 * driving force.
 */
#include "engine/forces/factor_of_safety.h"
#include "engine/forces/failure_modes.h"
#include "engine/scoped_flag.h"
#include "engine/strength/joint_strength.h"
#include "engine/wedge_analysis.h"

CWedge* CWedgeAnalysis::GetSlot(int slot)
{
    return slot >= 0 && slot < kSlotCount ? &m_slots[slot] : nullptr;
}

const CJointProperty& CWedgeAnalysis::GetJointProperty(int joint) const
{
    // Static because the function returns a reference, whose address EvaluateFactorOfSafety stores
    // in its inputs; a local fallback would be gone by then.
    static const CJointProperty kMissing;
    return joint >= 0 && joint < static_cast<int>(m_joint_properties.size()) ? m_joint_properties[joint] : kMissing;
}

double CWedgeAnalysis::GetJointShearStrength(double normal_stress, int joint) const
{
    return JointShearStrength(GetJointProperty(joint), normal_stress);
}

double CWedgeAnalysis::GetJointTensileCutoff(int joint) const
{
    return JointTensileCutoff(GetJointProperty(joint));
}

bool CWedgeAnalysis::IsSlidingJoint(int slot, int joint) const
{
    const CWedge* wedge = GetSlot(slot);
    return wedge != nullptr && IsModeSlidingOnJoint(wedge->force_analysis.GetMode(), joint);
}

void CWedgeAnalysis::ComputePerimeterFactorsOfSafety()
{
    RunStressPassesSideBySide();
    // Lives until the function returns, so it spans every slot of the loop, and it comes after the
    // passes the slots are to reuse.
    const CScopedFlag reuse(m_reuse_stress_passes);
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot)
        ComputeFactorOfSafety(slot);
}

// The analysis of one slot: loads, kinematics, the split of the driving force,
// then the resisting force (the bolts need the sliding direction) and the
// factor of safety.
void CWedgeAnalysis::ComputeFactorOfSafety(int slot)
{
    CWedge* wedge = GetSlot(slot);
    // An unformed slot returns before Reset, so its force analysis keeps what it held.
    if (wedge == nullptr || !wedge->formed)
        return;
    CWedgeForceAnalysis& analysis = wedge->force_analysis;
    analysis.Reset();
    CPoint3D inward[3] = {CPoint3D::Unset(), CPoint3D::Unset(), CPoint3D::Unset()};
    for (int c = 0; c < 3; ++c) {
        // Group normals point out of the wedge, so the sign is flipped: (0, 0, 1) becomes (0, 0,
        // -1). A joint without a face group keeps its unset normal.
        if (const CWedgeFaceGroup* group = wedge->JointFaceGroup(c))
            inward[c] = -1.0 * group->normal;
    }
    analysis.SetJointNormals(inward[0], inward[1], inward[2]);
    wedge->BuildExcavationSegments(*this);
    const CPoint3D driving = AnalyseSlotForces(*wedge, slot);
    // End wedges reach past the section the stresses were solved for.
    if (slot < kPerimeterSlotCount && m_field_stress.IsFieldStressOn())
        ComputeStressedFactorOfSafety(*wedge, slot, driving);
}

CPoint3D CWedgeAnalysis::AnalyseSlotForces(CWedge& wedge, int slot)
{
    // The wedge must be the one held in this slot, because EvaluateFactorOfSafety looks it up
    // again by index and reads the analysis filled here.
    CWedgeForceAnalysis& analysis = wedge.force_analysis;
    const CPoint3D driving = wedge.ComputeDrivingForce(*this);
    analysis.SetDrivingForce(driving, wedge.loads.weight);
    analysis.AnalyseKinematics();
    analysis.DecomposeDrivingForce();
    analysis.SetResistingForce(wedge.ComputeResistingForce(*this));
    analysis.DecomposeResistingForce();
    EvaluateFactorOfSafety(slot);
    return driving;
}

void CWedgeAnalysis::EvaluateFactorOfSafety(int slot)
{
    CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr)
        return;
    CFactorOfSafetyInputs inputs;
    for (int c = 0; c < 3; ++c) {
        inputs.joints[c] = &GetJointProperty(c);
        const CWedgeFaceGroup* group = wedge->JointFaceGroup(c);
        // The same index c picks the joint's property and its face group; a joint without a face
        // enters with area 0.
        inputs.areas[c] = group != nullptr ? group->area : 0.0;
    }
    if (m_seismic.GetDirectionType() == CSeismicSettings::kSliding)
        inputs.seismicAlongSliding = wedge->seismic_magnitude;
    inputs.hasResistingForce = wedge->HasResistingForce();

    // The leading :: is needed: inside the class the plain name finds this member, which takes a
    // slot number, and hides the free function.
    const CFactorOfSafetyResult result = ::EvaluateFactorOfSafety(wedge->force_analysis, inputs);
    wedge->factor_of_safety = result.factorOfSafety;
    for (int c = 0; c < 3; ++c) {
        wedge->joint_normal_forces[c] = result.normalForces[c];
        wedge->joint_shear_strengths[c] = result.shearStrengths[c];
    }
    wedge->shear_force = result.shearForce;
    wedge->driving_force = result.drivingForce;
    wedge->resisting_force = result.resistingForce;
}
