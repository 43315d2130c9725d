/*
 * Supplies the unit-system defaults and the report lines of the bolt types. A set's defaults come
 * from a table row picked by unit system number, and an unknown number changes nothing. The report
 * lines print the stored values as they are, adding labels from the unit system passed in without
 * converting, so that system must be the one the values are held in. The friction types share one
 * report routine, and the two plated, bonded types share their capacity lines.
 */
#include "model/bolt_parameter_sets.h"

#include <algorithm>

#include "foundation/geometry/tolerance.h"
#include "foundation/report/report_section.h"
#include "foundation/units/unit_system.h"
#include "model/bolt_property_list.h"

namespace {

bool IsUnitSystem(int unitSystem)
{
    // The numbers start at 1 and the tables at 0, so every lookup below subtracts 1 and must come
    // after this check.
    return unitSystem >= 1 && unitSystem <= 4;
}

void AddForceLine(CReportSection& section, const char* caption, double value, const CUnitSystem& units)
{
    // The temporary label string lives until the end of this statement, long enough for the
    // formatting to read its c_str() pointer.
    section.AddFormattedLine(kReportFormatText, "%s: %g %s", caption, value,
                             units.GetForceLabel(kUnitFormLong).c_str());
}

void AddBondStrengthLine(CReportSection& section, double value, const CUnitSystem& units)
{
    section.AddFormattedLine(kReportFormatText, "Bond Strength: %g %s", value,
                             units.GetForcePerLengthLabel(kUnitFormLong).c_str());
}

} // namespace

// -- Mechanically anchored

void CMechanicallyAnchoredParams::SetUnitDefaults(int unitSystem)
{
    // Tensile, plate and anchor capacity share one default; then shear strength.
    static const double kCapacity[] = {10.0, 0.1, 11.0, 22.0};
    static const double kShear[] = {1.0, 0.01, 1.0, 2.0};
    // On a number outside 1-4 the values stay as they were; in a newly constructed set that means
    // the zeros of the member initialisers.
    if (!IsUnitSystem(unitSystem))
        return;
    // System 3, for example, reads index 2: all three capacities become 11 and the shear strength
    // 1.
    m_tensile_capacity = m_plate_capacity = m_anchor_capacity = kCapacity[unitSystem - 1];
    SetShearStrength(kShear[unitSystem - 1]);
}

void CMechanicallyAnchoredParams::AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                                    const CBoltPropertyList*) const
{
    AddForceLine(section, "Tensile Capacity", m_tensile_capacity, units);
    AddForceLine(section, "Plate Capacity", m_plate_capacity, units);
    AddForceLine(section, "Anchor Capacity", m_anchor_capacity, units);
}

// -- Plated, bonded bolts

void CPlatedBondedBoltParams::ApplyUnitRow(const UnitRow (&rows)[4], int unitSystem)
{
    // The array reference accepts exactly four rows, so passing this check is enough to keep the
    // index inside the table.
    if (!IsUnitSystem(unitSystem))
        return;
    const UnitRow& row = rows[unitSystem - 1];
    m_tensile_capacity = row.tensile;
    m_plate_capacity = row.plate;
    m_bond_strength = row.bond;
    SetShearStrength(row.shear);
}

void CPlatedBondedBoltParams::AddCapacityLines(const CUnitSystem& units, CReportSection& section) const
{
    AddForceLine(section, "Tensile Capacity", m_tensile_capacity, units);
    AddForceLine(section, "Plate Capacity", m_plate_capacity, units);
    AddBondStrengthLine(section, m_bond_strength, units);
}

void CGroutedDowelParams::SetUnitDefaults(int unitSystem)
{
    // Columns are tensile, plate, bond and shear. System 2 gives 0.24, 0.1, 0.34 and 0.02. The
    // grout length settings are left alone, so changing units does not convert a physical length
    // already entered.
    static const UnitRow kRows[4] = {
        {25.0, 10.0, 35.0, 2.0}, {0.24, 0.1, 0.34, 0.02}, {28.0, 11.0, 12.0, 2.0}, {56.0, 22.0, 24.0, 4.0}};
    ApplyUnitRow(kRows, unitSystem);
}

double CGroutedDowelParams::BondedFraction(double boltLength) const
{
    // A grout longer than the bolt, or a negative one, cannot be placed: the
    // bonded part stays within the bolt.
    if (!m_is_physical_bond_length)
        return std::clamp(m_bond_length_percent * 0.01, 0.0, 1.0);
    // Guards the division and also the clamp, whose upper bound must not lie below its lower one.
    // Written as a negation, it catches a NaN length as well.
    if (!(boltLength > kZeroLength))
        return 0.0;
    return std::clamp(m_bond_length_physical, 0.0, boltLength) / boltLength;
}

void CGroutedDowelParams::AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                            const CBoltPropertyList*) const
{
    AddCapacityLines(units, section);
    // Only the length setting in force is reported; the other keeps its value unseen.
    if (m_is_physical_bond_length) {
        section.AddFormattedLine(kReportFormatText, "Bond Length: %g %s", m_bond_length_physical,
                                 units.GetLengthLabel().c_str());
    } else {
        section.AddFormattedLine(kReportFormatText, "Bond Length: %g%% of Bolt Length",
                                 m_bond_length_percent);
    }
}

void CCableBoltParams::SetUnitDefaults(int unitSystem)
{
    static const UnitRow kRows[4] = {
        {20.0, 10.0, 35.0, 2.0}, {0.2, 0.1, 0.34, 0.02}, {22.0, 11.0, 12.0, 2.0}, {44.0, 22.0, 24.0, 4.0}};
    ApplyUnitRow(kRows, unitSystem);
}

void CCableBoltParams::AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                         const CBoltPropertyList*) const
{
    AddCapacityLines(units, section);
}

// -- Friction bolts

void CFrictionBoltParams::ApplyUnitRow(const UnitRow (&rows)[4], int unitSystem)
{
    if (!IsUnitSystem(unitSystem))
        return;
    const UnitRow& row = rows[unitSystem - 1];
    m_tensile_capacity = row.tensile;
    m_bond_strength = row.bond;
    SetShearStrength(row.shear);
}

void CFrictionBoltParams::AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                            const CBoltPropertyList*) const
{
    AddForceLine(section, "Tensile Capacity", m_tensile_capacity, units);
    AddBondStrengthLine(section, m_bond_strength, units);
}

void CSplitSetParams::SetUnitDefaults(int unitSystem)
{
    // Friction rows have three columns, tensile, bond and shear, as these bolts have no plate
    // capacity. A row copied from the plated tables would not fit.
    static const UnitRow kRows[4] = {{10.0, 3.0, 1.0}, {0.1, 0.03, 0.01}, {11.0, 1.0, 1.0}, {22.0, 2.0, 2.0}};
    ApplyUnitRow(kRows, unitSystem);
}

void CSwellexParams::SetUnitDefaults(int unitSystem)
{
    static const UnitRow kRows[4] = {{10.0, 12.0, 1.0}, {0.1, 0.12, 0.01}, {11.0, 4.0, 1.0}, {22.0, 8.0, 2.0}};
    ApplyUnitRow(kRows, unitSystem);
}

// -- Simple bolt force

void CSimpleBoltForceParams::SetUnitDefaults(int unitSystem)
{
    static const double kForce[] = {10.0, 0.1, 11.0, 22.0};
    // Shear strength is deliberately absent here, so a change of unit system leaves it at its old
    // value.
    if (IsUnitSystem(unitSystem))
        m_force = kForce[unitSystem - 1];
}

void CSimpleBoltForceParams::AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                               const CBoltPropertyList*) const
{
    AddForceLine(section, "Force", m_force, units);
}

// -- User-defined

void CUserDefinedBoltParams::AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                               const CBoltPropertyList* list) const
{
    section.AddLine(kReportFormatText, "User-Defined Support Function");
    // Both a missing list and an id the list cannot resolve end in a null diagram; the report then
    // holds just the title line.
    const CBoltForceDiagram* diagram = list ? list->GetForceDiagram(m_bolt_force_diagram_id) : nullptr;
    if (!diagram)
        return;
    // Each indent lasts until the function returns, so the points sit one level below the function
    // name, which sits one below the title.
    CReportIndent function(&section);
    section.AddFormattedLine(kReportFormatSubHeading, "Function: %s", diagram->name.c_str());
    CReportIndent points(&section);
    // Named strings keep the c_str() pointers valid for the whole loop.
    const std::string length = units.GetLengthLabel();
    const std::string force = units.GetForceLabel(kUnitFormLong);
    for (size_t k = 0; k < diagram->points.size(); ++k) {
        // Points are numbered from 1, and the cast gives %d the int it expects.
        section.AddFormattedLine(kReportFormatText, "Point: %d Distance: %g %s Capacity: %g %s",
                                 static_cast<int>(k + 1), diagram->points[k].x, length.c_str(),
                                 diagram->points[k].y, force.c_str());
    }
}
