#pragma once

#include <vector>

#include "engine/bolts/bolt_model.h"

// A bolt whose capacity is the user's diagram of capacity against distance
// from the collar, interpolated at the joint crossing.
class CUserDefinedBoltModel final : public CBoltModel
{
public:
    CUserDefinedBoltModel();

    // Distances from the collar and the capacities there, pairwise.
    void SetUp(const CPoint3D& collar, const CPoint3D& toe, const std::vector<double>& distances,
               const std::vector<double>& capacities, bool useEfficiency, int efficiencyMethod,
               bool useShearStrength, double shearStrength);

    bool ComputeForce(CPoint3D& force, int& failureMode, const double* position) override;
    int SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) override;

private:
    // The capacity at a distance from the collar; DBL_MAX when the diagram
    // gives none there.
    double CapacityAt(double distance) const;

    std::vector<double> m_distances;
    std::vector<double> m_capacities;
};
