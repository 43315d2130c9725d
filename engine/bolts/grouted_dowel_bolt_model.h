#pragma once

#include "engine/bolts/bolt_model.h"

// A bolt bonded to the rock along its toe end: the joint crossing splits the
// bonded length into an anchorage beyond the joint (pull-out) and a part on
// the wedge side that adds to the plate (stripping); the steel caps both.
class CGroutedDowelBoltModel : public CBoltModel
{
public:
    CGroutedDowelBoltModel();

    // bond: force per length; bondLength: the bonded length from the toe.
    void SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double plate, double bond,
               double bondLength, bool useEfficiency, int efficiencyMethod, bool useShearStrength,
               double shearStrength);

    bool ComputeForce(CPoint3D& force, int& failureMode, const double* position) override;
    int SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) override;

    double GetTensileCapacity() const { return m_tensile; }
    double GetPlateCapacity() const { return m_plate; }
    double GetBondStrength() const { return m_bond; }
    double GetBondLength() const { return m_bond_length; }

protected:
    // The bonded types bonded over their whole length.
    void SetUpFullyBonded(int type, const CPoint3D& collar, const CPoint3D& toe, double tensile, double plate,
                          double bond, bool useEfficiency, int efficiencyMethod, bool useShearStrength,
                          double shearStrength);

private:
    double m_tensile = DBL_MAX;
    double m_plate = DBL_MAX;
    double m_bond = DBL_MAX;
    double m_bond_length = DBL_MAX;
};

// A cable bolt: plated and bonded over its whole length.
class CCableBoltModel final : public CGroutedDowelBoltModel
{
public:
    void SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double plate, double bond,
               bool useEfficiency, int efficiencyMethod, bool useShearStrength, double shearStrength);
};

// A friction-anchored split set: no plate, bonded over its whole length.
class CSplitSetBoltModel final : public CGroutedDowelBoltModel
{
public:
    void SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double bond, bool useEfficiency,
               int efficiencyMethod, bool useShearStrength, double shearStrength);
};

// A swellex bolt: no plate, bonded over its whole length.
class CSwellexBoltModel final : public CGroutedDowelBoltModel
{
public:
    void SetUp(const CPoint3D& collar, const CPoint3D& toe, double tensile, double bond, bool useEfficiency,
               int efficiencyMethod, bool useShearStrength, double shearStrength);
};
