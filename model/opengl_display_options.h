#pragma once

#include "platform/colour_ref.h"

// The lighting settings of one 3D view, edited by the lighting roll-up and
// copied whole to the view. The fractions are the roll-up's track bar
// positions over the bar's range.
class COpenGLDisplayOptions
{
public:
    COLORREF GetColour1() const { return m_colour1; }
    void SetColour1(COLORREF colour) { m_colour1 = colour; }
    COLORREF GetColour2() const { return m_colour2; }
    void SetColour2(COLORREF colour) { m_colour2 = colour; }
    COLORREF GetColour3() const { return m_colour3; }
    void SetColour3(COLORREF colour) { m_colour3 = colour; }
    // Spot cut-off (degrees 0-90) and exponent (0-128) of the second light.
    double GetSpotCutOff() const { return m_spot_cut_off; }
    void SetSpotCutOff(double degrees) { m_spot_cut_off = degrees; }
    double GetSpotExponent() const { return m_spot_exponent; }
    void SetSpotExponent(double value) { m_spot_exponent = value; }
    // Ambient and diffuse intensity (0-1) of the first light.
    double GetAmbient() const { return m_ambient; }
    void SetAmbient(double value) { m_ambient = value; }
    double GetDiffuse() const { return m_diffuse; }
    void SetDiffuse(double value) { m_diffuse = value; }
    // Fraction 1 times 128 is the material shininess.
    double GetFraction1() const { return m_fraction1; }
    void SetFraction1(double value) { m_fraction1 = value; }
    double GetFraction2() const { return m_fraction2; }
    void SetFraction2(double value) { m_fraction2 = value; }
    double GetFraction3() const { return m_fraction3; }
    void SetFraction3(double value) { m_fraction3 = value; }

private:
    COLORREF m_colour1 = MakeColour(255, 255, 255);
    COLORREF m_colour2 = MakeColour(255, 255, 255);
    COLORREF m_colour3 = MakeColour(255, 255, 255);
    double m_spot_cut_off = 45.0;
    double m_spot_exponent = 20.0;
    double m_ambient = 0.4;
    double m_diffuse = 0.5;
    double m_fraction1 = 0.0;
    double m_fraction2 = 0.0;
    double m_fraction3 = 0.0;
};
