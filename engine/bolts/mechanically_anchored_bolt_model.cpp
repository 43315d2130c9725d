/*
 * Gives a bolt one capacity that does not depend on where the joint crosses it. SetUp stores the
 * strengths, and ComputeForce lets the shear case answer first, then passes the smallest of the
 * three to Complete. The simple force bolt reuses this by setting all three to the same value.
 */
#include "engine/bolts/mechanically_anchored_bolt_model.h"

#include "foundation/settings/bolt_failure_modes.h"
#include "model/bolt_type_params.h"

void CMechanicallyAnchoredBoltModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile,
                                           double plate, double anchor, bool useEfficiency, int efficiencyMethod,
                                           bool useShearStrength, double shearStrength)
{
    SetEndPoints(collar, toe);
    SetStrengthOptions(useEfficiency, efficiencyMethod, useShearStrength, shearStrength);
    SetCapacities(tensile, plate, anchor);
}

void CMechanicallyAnchoredBoltModel::SetCapacities(double tensile, double plate, double anchor)
{
    m_tensile = tensile;
    m_plate = plate;
    m_anchor = anchor;
}

// The weakest component governs; ties go to the steel, then to the plate.
bool CMechanicallyAnchoredBoltModel::ComputeForce(CPoint3D& force, int& failureMode, const double* /*position*/)
{
    if (ApplyShearCase(force, failureMode))
        return true;
    if (m_tensile <= m_plate && m_tensile <= m_anchor)
        return Complete(m_tensile, kBoltFailureTensile, force, failureMode);
    if (m_plate <= m_tensile && m_plate <= m_anchor)
        return Complete(m_plate, kBoltFailureStripping, force, failureMode);
    // Reached when the anchor is strictly weaker than both others: steel 10, plate 8 and anchor 5
    // give 5 as pull-out.
    return Complete(m_anchor, kBoltFailurePullout, force, failureMode);
}

int CMechanicallyAnchoredBoltModel::SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces,
                                                       std::vector<int>& modes)
{
    return SampleEnds(points, forces, modes);
}

CSimpleBoltForceModel::CSimpleBoltForceModel()
{
    SetType(kBoltSimpleForce);
}

void CSimpleBoltForceModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, double force)
{
    SetEndPoints(collar, toe);
    SetStrengthOptions(false, 0, false, 0.0);
    // Three equal capacities make the first comparison in ComputeForce succeed, so the given force
    // is reported with the tensile mode.
    SetCapacities(force, force, force);
}
