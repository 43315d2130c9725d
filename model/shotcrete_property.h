#pragma once

#include <string>

#include "platform/colour_ref.h"

class CUnitSystem;

// One shotcrete lining material. Shear strength is in strength units, unit
// weight in unit-weight units and thickness in the small length unit (cm or
// in) of the document's unit system.
class CShotcreteProperty
{
public:
    static constexpr COLORREF kDefaultColour = MakeColour(230, 230, 250);

    // Named "Shotcrete Property <index + 1>", lavender, with the values of
    // the unit system.
    explicit CShotcreteProperty(int index = 0, int unitSystem = 2);

    // Sets shear strength, unit weight and thickness to the defaults of the
    // unit system 1-4; other codes change nothing. The name and the colour
    // are the user's and stay.
    void SetUnitDefaults(int unitSystem);

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    COLORREF GetColour() const { return m_colour; }
    void SetColour(COLORREF colour) { m_colour = colour; }
    double GetShearStrength() const { return m_shear_strength; }
    void SetShearStrength(double value) { m_shear_strength = value; }
    double GetUnitWeight() const { return m_unit_weight; }
    void SetUnitWeight(double value) { m_unit_weight = value; }
    double GetThickness() const { return m_thickness; }
    void SetThickness(double value) { m_thickness = value; }

    // Names compare exactly (case counts), values exactly.
    bool IsEqual(const CShotcreteProperty& other) const;

    // "Shotcrete property: <name>", and with the full data tips (mode 118)
    // the three values with their short unit labels.
    std::string GetToolTipText(const CUnitSystem& units, int dataTipMode) const;

private:
    std::string m_name;
    COLORREF m_colour = kDefaultColour;
    double m_shear_strength = 0.0;
    double m_unit_weight = 0.0;
    double m_thickness = 0.0;
};
