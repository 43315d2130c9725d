/*
 * Finds the force a bonded bolt can carry where a joint crosses it, as the least of pull-out,
 * stripping and steel strength. SetUp must come first, since ComputeForce combines the stored
 * strengths with the crossing position and passes the governing capacity to Complete. The cable,
 * split set and swellex classes add no force law: their SetUp methods go through SetUpFullyBonded,
 * which sets the type and bonds the whole bolt.
 */
#include "engine/bolts/grouted_dowel_bolt_model.h"

#include <algorithm>
#include <cmath>

#include "foundation/settings/bolt_failure_modes.h"
#include "model/bolt_type_params.h"

CGroutedDowelBoltModel::CGroutedDowelBoltModel()
{
    SetType(kBoltGroutedDowel);
}

void CGroutedDowelBoltModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double plate,
                                   double bond, double bondLength, bool useEfficiency, int efficiencyMethod,
                                   bool useShearStrength, double shearStrength)
{
    SetEndPoints(collar, toe);
    SetStrengthOptions(useEfficiency, efficiencyMethod, useShearStrength, shearStrength);
    m_tensile = tensile;
    m_plate = plate;
    m_bond = bond;
    m_bond_length = bondLength;
}

void CGroutedDowelBoltModel::SetUpFullyBonded(int type, const CPoint3D& collar, const CPoint3D& toe,
                                              double tensile, double plate, double bond, bool useEfficiency,
                                              int efficiencyMethod, bool useShearStrength, double shearStrength)
{
    SetType(type);
    CGroutedDowelBoltModel::SetUp(collar, toe, tensile, plate, bond, 0.0, useEfficiency, efficiencyMethod,
                                  useShearStrength, shearStrength);
    // The 0.0 passed above is a placeholder; the length is read only once SetUp has handed over
    // the new end points.
    m_bond_length = GetLength();
}

bool CGroutedDowelBoltModel::ComputeForce(CPoint3D& force, int& failureMode, const double* position)
{
    if (ApplyShearCase(force, failureMode))
        return true;
    const double anchorage = GetLength() - CrossingDistance(position);
    // Written as a negated comparison so that a NaN distance is rejected along with a crossing
    // beyond the toe.
    if (!(anchorage >= 0.0))
        return false;
    const double bonded = std::min(anchorage, m_bond_length);
    if (!(bonded > 0.0))
        return false;
    const double pullout = m_bond * bonded;
    // With length 10, bond length 5, bond 2 and plate 3, a crossing at 7 leaves 3 bonded: pull-out
    // is 6 and stripping 3 + 2 * 2 = 7. A crossing at 2 has all 5 bonded beyond it, so stripping
    // falls to the plate's 3.
    const double stripping = m_plate + m_bond * (m_bond_length - bonded);

    double capacity = stripping;
    int mode = kBoltFailureStripping;
    // Stripping is the default, so it governs only when strictly below at least one rival;
    // pull-out wins a tie with either of the others.
    if (pullout <= m_tensile && pullout <= stripping) {
        capacity = pullout;
        mode = kBoltFailurePullout;
    } else if (m_tensile <= pullout && m_tensile <= stripping) {
        capacity = m_tensile;
        mode = kBoltFailureTensile;
    }
    // When all three capacities agree the steel is named.
    const double tolerance = 1e-9 * std::max({m_tensile, pullout, stripping});
    // Only the mode changes here, because the chain above names pull-out on a three-way tie.
    if (std::fabs(pullout - m_tensile) < tolerance && std::fabs(stripping - m_tensile) < tolerance)
        mode = kBoltFailureTensile;
    return Complete(capacity, mode, force, failureMode);
}

int CGroutedDowelBoltModel::SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces,
                                               std::vector<int>& modes)
{
    return SampleAlongBolt(points, forces, modes);
}

void CCableBoltModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double plate, double bond,
                            bool useEfficiency, int efficiencyMethod, bool useShearStrength, double shearStrength)
{
    SetUpFullyBonded(kBoltCableBolt, collar, toe, tensile, plate, bond, useEfficiency, efficiencyMethod,
                     useShearStrength, shearStrength);
}

void CSplitSetBoltModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double bond,
                               bool useEfficiency, int efficiencyMethod, bool useShearStrength, double shearStrength)
{
    // With a plate capacity of 0.0, stripping rests on the bond between collar and joint alone.
    SetUpFullyBonded(kBoltSplitSet, collar, toe, tensile, 0.0, bond, useEfficiency, efficiencyMethod,
                     useShearStrength, shearStrength);
}

void CSwellexBoltModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double bond,
                              bool useEfficiency, int efficiencyMethod, bool useShearStrength, double shearStrength)
{
    SetUpFullyBonded(kBoltSwellex, collar, toe, tensile, 0.0, bond, useEfficiency, efficiencyMethod,
                     useShearStrength, shearStrength);
}
