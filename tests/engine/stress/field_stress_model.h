#pragma once

#include "foundation/settings/field_stress_settings.h"
#include "tests/engine/square_tunnel.h"

#include <cmath>
#include <numbers>

// A constant field stress along the section axes of a tunnel of trend 0 and
// plunge 0 (x' east, y' up, z' south): sigma 1 vertical (y'), sigma 3
// east-west (x'), sigma 2 along the axis (z'). With `elements` 0 the joint
// faces take the far field itself.
inline CFieldStressSettings SectionAlignedFieldStress(double vertical, double horizontal, double axial,
                                                      int elements)
{
    CFieldStressSettings settings;
    settings.SetStressType(kStressTypeConstant);
    settings.SetSigma1(vertical);
    settings.SetSigma1Trend(0.0);
    settings.SetSigma1Plunge(90.0);
    settings.SetSigma2(axial);
    settings.SetSigma3(horizontal);
    settings.SetSigma3Trend(90.0);
    settings.SetSigma3Plunge(0.0);
    settings.SetNumElements(elements);
    return settings;
}

inline CFieldStressSettings HydrostaticFieldStress(double p, int elements)
{
    return SectionAlignedFieldStress(p, p, p, elements);
}

// The roof pyramid that three joints dipping 60 degrees toward 0, 120 and 240
// cut from the roof of the 10 x 10 square (SquareTunnel's defaults). Its
// footprint on the roof is the equilateral triangle of side 10 with inradius
// r = 10 / (2 sqrt 3); each joint rises from one footprint edge at 60 degrees,
// so the apex stands over the footprint's centroid at h = r tan 60 = 5 and
// each joint face is a triangle of base 10 and slant height r / cos 60.
struct RoofPyramid {
    static constexpr double kSide = 10.0;
    static constexpr double kUnitWeight = 2.6;
    static double Inradius() { return kSide / (2.0 * std::sqrt(3.0)); }
    static double FootprintArea() { return std::sqrt(3.0) / 4.0 * kSide * kSide; }
    static double ApexHeight() { return Inradius() * std::tan(std::numbers::pi / 3.0); }
    static double JointFaceArea() { return 0.5 * kSide * Inradius() / std::cos(std::numbers::pi / 3.0); }
    static double Weight() { return kUnitWeight * FootprintArea() * ApexHeight() / 3.0; }
};

// The square tunnel with joints of cohesion 1 and friction angle 30, without
// tension.
inline SquareTunnel FrictionalTunnel()
{
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties) {
        joint.SetCohesion(1.0);
        joint.SetFrictionAngle(30.0);
    }
    return tunnel;
}
