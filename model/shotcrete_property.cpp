/*
 * Gives one shotcrete material its starting values, compares it with another and describes it as
 * text. The constructor builds the name and leaves the numbers to SetUnitDefaults, which copies
 * them from a fixed table with one row per unit system.
 */
#include "model/shotcrete_property.h"

#include "drawing/view_transform.h"
#include "foundation/text/printf_text.h"
#include "foundation/units/unit_system.h"

namespace {

struct UnitDefaults
{
    double shear_strength;
    double unit_weight;
    double thickness;
};

// Rows for the unit systems 1-4.
const UnitDefaults kUnitDefaults[] = {
    {200.0, 2.6, 10.0},
    {2.0, 0.026, 10.0},
    {20.0, 0.081, 4.0},
    {40.0, 0.162, 4.0},
};

} // namespace

CShotcreteProperty::CShotcreteProperty(int index, int unitSystem)
    : m_name(FormatText("Shotcrete Property %d", index + 1))
{
    SetUnitDefaults(unitSystem);
}

void CShotcreteProperty::SetUnitDefaults(int unitSystem)
{
    // Keeps the table index within 0-3. With any other code the constructor leaves the three
    // values at their 0.0 initialisers.
    if (unitSystem < 1 || unitSystem > 4)
        return;
    // Codes count from 1 and rows from 0: code 3 reads row 2, giving 20.0, 0.081 and 4.0.
    const UnitDefaults& row = kUnitDefaults[unitSystem - 1];
    m_shear_strength = row.shear_strength;
    m_unit_weight = row.unit_weight;
    m_thickness = row.thickness;
}

bool CShotcreteProperty::IsEqual(const CShotcreteProperty& other) const
{
    return m_name == other.m_name && m_colour == other.m_colour &&
           m_shear_strength == other.m_shear_strength && m_unit_weight == other.m_unit_weight &&
           m_thickness == other.m_thickness;
}

std::string CShotcreteProperty::GetToolTipText(const CUnitSystem& units, int dataTipMode) const
{
    std::string text = "Shotcrete property: " + m_name;
    // The short text ends without a line break, so each line added below starts with its own.
    if (dataTipMode != kDataTipMaximum)
        return text;
    text += FormatText("\nShear strength: %g %s", m_shear_strength,
                       units.GetStrengthLabel(kUnitFormShort).c_str());
    text += FormatText("\nUnit weight: %g %s", m_unit_weight, units.GetUnitWeightLabel(kUnitFormShort).c_str());
    text += FormatText("\nThickness: %g %s", m_thickness, units.GetSmallLengthLabel().c_str());
    return text;
}
