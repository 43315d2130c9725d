/*
 * Reads a bolt's capacity from a table of distances and capacities at the point where the joint
 * crosses it. SetUp copies the table without checking it; ComputeForce does the checking, asks
 * CapacityAt for the value and passes it to Complete. DBL_MAX is the private signal between those
 * two that the table gives no capacity.
 */
#include "engine/bolts/user_defined_bolt_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "foundation/settings/bolt_failure_modes.h"
#include "model/bolt_type_params.h"

CUserDefinedBoltModel::CUserDefinedBoltModel()
{
    SetType(kBoltUserDefined);
    SetStartingFailureMode(kBoltFailureUserDefined);
}

void CUserDefinedBoltModel::SetUp(const CPoint3D& collar, const CPoint3D& toe, const std::vector<double>& distances,
                                  const std::vector<double>& capacities, bool useEfficiency, int efficiencyMethod,
                                  bool useShearStrength, double shearStrength)
{
    SetEndPoints(collar, toe);
    SetStrengthOptions(useEfficiency, efficiencyMethod, useShearStrength, shearStrength);
    m_distances = distances;
    m_capacities = capacities;
}

// Beyond the diagram's ends the end capacities hold; inside, the first
// interval that contains the distance is interpolated, and a zero-width one
// gives the larger of its two capacities.
double CUserDefinedBoltModel::CapacityAt(double distance) const
{
    // The shorter list sets the count, so unpaired entries are ignored. At least one pair is
    // required, as the first and last are read unchecked; ComputeForce insists on two.
    const size_t n = std::min(m_distances.size(), m_capacities.size());
    if (distance < m_distances[0])
        return m_capacities[0];
    if (distance > m_distances[n - 1])
        return m_capacities[n - 1];
    CPoint3D collar;
    CPoint3D toe;
    GetEndPoints(collar, toe);
    // The zero-width limit grows with the largest end coordinate: 1000 gives 1e-6, and it never
    // drops below 1e-9.
    double tolerance = 1e-9;
    for (const double v : {collar.x, collar.y, collar.z, toe.x, toe.y, toe.z})
        tolerance = std::max(tolerance, 1e-9 * std::fabs(v));
    for (size_t i = 0; i + 1 < n; ++i) {
        const double d0 = m_distances[i];
        const double d1 = m_distances[i + 1];
        if (!(d0 <= distance && distance <= d1))
            continue;
        const double width = d1 - d0;
        if (-tolerance < width && width < tolerance)
            return std::max(m_capacities[i], m_capacities[i + 1]);
        // Distances 0 and 2 with capacities 10 and 20 give 10 + 0.5 / 2 * 10 = 12.5 at distance
        // 0.5.
        return m_capacities[i] + (distance - d0) / width * (m_capacities[i + 1] - m_capacities[i]);
    }
    // A NaN distance ends up here, since it fails every comparison above.
    return DBL_MAX;
}

bool CUserDefinedBoltModel::ComputeForce(CPoint3D& force, int& failureMode, const double* position)
{
    if (ApplyShearCase(force, failureMode))
        return true;
    // Checked after the shear case, which can therefore settle the force without a usable table.
    if (std::min(m_distances.size(), m_capacities.size()) < 2)
        return false;
    const double capacity = CapacityAt(CrossingDistance(position));
    if (capacity == DBL_MAX)
        return false;
    return Complete(capacity, kBoltFailureUserDefined, force, failureMode);
}

int CUserDefinedBoltModel::SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces,
                                              std::vector<int>& modes)
{
    return SampleAlongBolt(points, forces, modes);
}
