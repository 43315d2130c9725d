#pragma once

#include "engine/bolts/bolt_model.h"

// A bolt held by its weakest component (steel, plate or anchor) wherever the
// joint crosses it. Its force diagram is flat at the last evaluated force.
class CMechanicallyAnchoredBoltModel : public CBoltModel
{
public:
    CMechanicallyAnchoredBoltModel() = default;

    void SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double plate, double anchor,
               bool useEfficiency, int efficiencyMethod, bool useShearStrength, double shearStrength);

    bool ComputeForce(CPoint3D& force, int& failureMode, const double* position) override;
    int SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) override;

    double GetTensileCapacity() const { return m_tensile; }
    double GetPlateCapacity() const { return m_plate; }
    double GetAnchorCapacity() const { return m_anchor; }

protected:
    void SetCapacities(double tensile, double plate, double anchor);

private:
    double m_tensile = DBL_MAX;
    double m_plate = DBL_MAX;
    double m_anchor = DBL_MAX;
};

// A bolt that simply carries a given force along its axis, whatever the
// wedge does: its efficiency and shear options are always off.
class CSimpleBoltForceModel final : public CMechanicallyAnchoredBoltModel
{
public:
    CSimpleBoltForceModel();

    void SetUp(const CPoint3D& collar, const CPoint3D& toe, double force);
};
