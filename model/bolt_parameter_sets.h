#pragma once

#include "model/bolt_type_params.h"

// The parameter sets of the seven bolt types. Each is built for a unit
// system and takes that system's defaults; SetUnitDefaults writes exactly
// the values of its type's default table (strengths and capacities) and
// never the flags, the method, the bond-length settings or the diagram.

class CMechanicallyAnchoredParams final : public CBoltTypeParams
{
public:
    bool operator==(const CMechanicallyAnchoredParams&) const = default;
    explicit CMechanicallyAnchoredParams(int unitSystem = 1) { SetUnitDefaults(unitSystem); }
    void SetUnitDefaults(int unitSystem);

    double GetTensileCapacity() const { return m_tensile_capacity; }
    void SetTensileCapacity(double value) { m_tensile_capacity = value; }
    double GetPlateCapacity() const { return m_plate_capacity; }
    void SetPlateCapacity(double value) { m_plate_capacity = value; }
    double GetAnchorCapacity() const { return m_anchor_capacity; }
    void SetAnchorCapacity(double value) { m_anchor_capacity = value; }

private:
    void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                           const CBoltPropertyList* list) const override;

    double m_tensile_capacity = 0.0;
    double m_plate_capacity = 0.0;
    double m_anchor_capacity = 0.0;
};

// Tensile capacity, plate capacity and bond strength: the cable bolt, and the
// grouted dowel with its bond length on top.
class CPlatedBondedBoltParams : public CBoltTypeParams
{
public:
    bool operator==(const CPlatedBondedBoltParams&) const = default;
    double GetTensileCapacity() const { return m_tensile_capacity; }
    void SetTensileCapacity(double value) { m_tensile_capacity = value; }
    double GetPlateCapacity() const { return m_plate_capacity; }
    void SetPlateCapacity(double value) { m_plate_capacity = value; }
    // Force per length of bolt.
    double GetBondStrength() const { return m_bond_strength; }
    void SetBondStrength(double value) { m_bond_strength = value; }

protected:
    // Rows for the unit systems 1-4.
    struct UnitRow
    {
        double tensile, plate, bond, shear;
    };
    void ApplyUnitRow(const UnitRow (&rows)[4], int unitSystem);
    void AddCapacityLines(const CUnitSystem& units, CReportSection& section) const;

private:
    double m_tensile_capacity = 0.0;
    double m_plate_capacity = 0.0;
    double m_bond_strength = 0.0;
};

class CGroutedDowelParams final : public CPlatedBondedBoltParams
{
public:
    bool operator==(const CGroutedDowelParams&) const = default;
    explicit CGroutedDowelParams(int unitSystem = 1) { SetUnitDefaults(unitSystem); }
    void SetUnitDefaults(int unitSystem);

    // The grouted length is given either as a percentage of the bolt length
    // or as a physical length.
    bool IsPhysicalBondLength() const { return m_is_physical_bond_length; }
    void SetPhysicalBondLength(bool physical) { m_is_physical_bond_length = physical; }
    double GetBondLengthPercent() const { return m_bond_length_percent; }
    void SetBondLengthPercent(double percent) { m_bond_length_percent = percent; }
    double GetBondLengthPhysical() const { return m_bond_length_physical; }
    void SetBondLengthPhysical(double length) { m_bond_length_physical = length; }

    // The grouted part of a bolt of the given length as a fraction 0-1 of it,
    // measured from the tip.
    double BondedFraction(double boltLength) const;

private:
    void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                           const CBoltPropertyList* list) const override;

    bool m_is_physical_bond_length = false;
    double m_bond_length_percent = 100.0;
    double m_bond_length_physical = 0.0;
};

class CCableBoltParams final : public CPlatedBondedBoltParams
{
public:
    bool operator==(const CCableBoltParams&) const = default;
    explicit CCableBoltParams(int unitSystem = 1) { SetUnitDefaults(unitSystem); }
    void SetUnitDefaults(int unitSystem);

private:
    void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                           const CBoltPropertyList* list) const override;
};

// Tensile capacity and bond strength: the friction bolts (split set, swellex).
class CFrictionBoltParams : public CBoltTypeParams
{
public:
    bool operator==(const CFrictionBoltParams&) const = default;
    double GetTensileCapacity() const { return m_tensile_capacity; }
    void SetTensileCapacity(double value) { m_tensile_capacity = value; }
    double GetBondStrength() const { return m_bond_strength; }
    void SetBondStrength(double value) { m_bond_strength = value; }

protected:
    struct UnitRow
    {
        double tensile, bond, shear;
    };
    void ApplyUnitRow(const UnitRow (&rows)[4], int unitSystem);

private:
    void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                           const CBoltPropertyList* list) const override;

    double m_tensile_capacity = 0.0;
    double m_bond_strength = 0.0;
};

class CSplitSetParams final : public CFrictionBoltParams
{
public:
    bool operator==(const CSplitSetParams&) const = default;
    explicit CSplitSetParams(int unitSystem = 1) { SetUnitDefaults(unitSystem); }
    void SetUnitDefaults(int unitSystem);
};

class CSwellexParams final : public CFrictionBoltParams
{
public:
    bool operator==(const CSwellexParams&) const = default;
    explicit CSwellexParams(int unitSystem = 1) { SetUnitDefaults(unitSystem); }
    void SetUnitDefaults(int unitSystem);
};

// A bolt that simply carries a fixed force. Its shear strength has no unit
// default and keeps its value.
class CSimpleBoltForceParams final : public CBoltTypeParams
{
public:
    bool operator==(const CSimpleBoltForceParams&) const = default;
    explicit CSimpleBoltForceParams(int unitSystem = 1) { SetUnitDefaults(unitSystem); }
    void SetUnitDefaults(int unitSystem);

    double GetForce() const { return m_force; }
    void SetForce(double value) { m_force = value; }

private:
    void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                           const CBoltPropertyList* list) const override;

    double m_force = 0.0;
};

// A bolt whose capacity along its length is a user-defined force diagram of
// the owning list; -1 names no diagram. It has no unit defaults.
class CUserDefinedBoltParams final : public CBoltTypeParams
{
public:
    bool operator==(const CUserDefinedBoltParams&) const = default;
    explicit CUserDefinedBoltParams(int /*unitSystem*/ = 1) {}

    int GetBoltForceDiagramId() const { return m_bolt_force_diagram_id; }
    void SetBoltForceDiagramId(int id) { m_bolt_force_diagram_id = id; }

private:
    void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                           const CBoltPropertyList* list) const override;

    int m_bolt_force_diagram_id = -1;
};
