/*
 * Checks the shear strength and the tensile cut-off of a rock joint against hand-worked numbers
 * for five strength models. Small builders each return a joint set to one model with its
 * parameters. Tables pair such joints with an expected value, and a loop passes each row to the
 * function under test. A separate case changes the waviness of one joint between calls. Normal
 * stress is positive in compression, so cut-offs are zero or negative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

#include "engine/strength/joint_strength.h"
#include "model/joint_property.h"

namespace {

// Joint angles are given in degrees while std::tan takes radians; TanDeg(30.0) is about 0.57735.
double TanDeg(double degrees)
{
    return std::tan(degrees * M_PI / 180.0);
}

// The tensile strength is passed as a positive magnitude: 2.5 here is expected to give a cut-off
// of -2.5.
CJointProperty MohrCoulomb(double cohesion, double phi, double tensile)
{
    CJointProperty joint;
    joint.SetStrengthModel(kMohrCoulomb);
    joint.SetCohesion(cohesion);
    joint.SetFrictionAngle(phi);
    joint.SetTensileStrength(tensile);
    return joint;
}

// This model takes no tensile strength, so its expected cut-off is 0 and a joint in tension
// carries nothing.
CJointProperty BartonBandis(double jrc, double jcs, double phiB)
{
    CJointProperty joint;
    joint.SetStrengthModel(kBartonBandis);
    joint.SetJrc(jrc);
    joint.SetJcs(jcs);
    joint.SetPhiB(phiB);
    return joint;
}

CJointProperty HoekBrown(double ucs, double m, double s)
{
    CJointProperty joint;
    joint.SetStrengthModel(kHoekBrown);
    joint.SetHoekUcs(ucs);
    joint.SetHoekM(m);
    joint.SetHoekS(s);
    return joint;
}

// These parameters have their own setters, apart from those of the plain Hoek-Brown model. With a
// = 0.5 and equal ucs, m and s, both models must give the same strength.
CJointProperty GeneralizedHoekBrown(double ucs, double mb, double s, double a)
{
    CJointProperty joint;
    joint.SetStrengthModel(kGeneralizedHoekBrown);
    joint.SetGenHoekBrownUcs(ucs);
    joint.SetGenHoekBrownMb(mb);
    joint.SetGenHoekBrownS(s);
    joint.SetGenHoekBrownA(a);
    return joint;
}

// The strength is a (normal stress + d)^b + c, so d shifts the curve into tension and puts the
// cut-off at -d.
CJointProperty PowerCurve(double a, double b, double c, double d)
{
    CJointProperty joint;
    joint.SetStrengthModel(kPowerCurve);
    joint.SetPowerA(a);
    joint.SetPowerB(b);
    joint.SetPowerC(c);
    joint.SetPowerD(d);
    return joint;
}

struct StrengthRow
{
    const char* name;
    CJointProperty joint;
    double normalStress;
    double expected;
};

// Every expected value is worked by hand from the model's formula.
TEST(JointShearStrength, ModelsAgainstHandValues)
{
    const StrengthRow rows[] = {
        // No tensile strength: the normal stress must exceed the cut-off 0.
        {"Mohr-Coulomb at zero stress", MohrCoulomb(10.0, 30.0, 0.0), 0.0, 0.0},
        {"Mohr-Coulomb 10 + 5 tan 30", MohrCoulomb(10.0, 30.0, 0.0), 5.0, 10.0 + 5.0 * TanDeg(30.0)},
        // A tensile strength lets zero stress carry the cohesion.
        {"Mohr-Coulomb with tension at zero", MohrCoulomb(10.0, 30.0, 2.0), 0.0, 10.0},
        {"Mohr-Coulomb at the cut-off", MohrCoulomb(10.0, 30.0, 2.0), -2.0, 0.0},
        // tan(30 + 10 log10(100 / 1)) = tan 50.
        {"Barton-Bandis tau(1)", BartonBandis(10.0, 100.0, 30.0), 1.0, 1.191754},
        // 30 + 10 log10(1e5) = 80 is capped at 70: 0.001 tan 70.
        {"Barton-Bandis tau(0.001)", BartonBandis(10.0, 100.0, 30.0), 0.001, 0.002747477},
        // 30 + 10 log10(100 / 1000) = 20 is raised to phi_b: 1000 tan 30.
        {"Barton-Bandis floor", BartonBandis(10.0, 100.0, 30.0), 1000.0, 1000.0 * TanDeg(30.0)},
        {"Barton-Bandis in tension", BartonBandis(10.0, 100.0, 30.0), -1.0, 0.0},
        // A JCS of 0 gives no logarithm: the basic friction angle remains.
        {"Barton-Bandis without JCS", BartonBandis(10.0, 0.0, 30.0), 2.0, 2.0 * TanDeg(30.0)},
        // 2 (3 + 1)^0.5 + 1 = 5.
        {"power curve", PowerCurve(2.0, 0.5, 1.0, 1.0), 3.0, 5.0},
        // Cut-off -d = -1: -0.5 still carries 2 (0.5)^0.5 + 1.
        {"power curve in tension", PowerCurve(2.0, 0.5, 1.0, 1.0), -0.5, 2.0 * std::sqrt(0.5) + 1.0},
        {"power curve at the cut-off", PowerCurve(2.0, 0.5, 1.0, 1.0), -1.0, 0.0},
        // Closed form: see the criterion's tests (h = 1.10667, phi = 47.34 deg).
        {"Hoek-Brown at 10", HoekBrown(100.0, 10.0, 1.0), 10.0, 30.48590},
        {"Hoek-Brown beyond the tensile strength", HoekBrown(100.0, 10.0, 1.0), -10.5, 0.0},
        {"generalised Hoek-Brown a 0.5", GeneralizedHoekBrown(100.0, 10.0, 1.0, 0.5), 10.0, 30.48590},
        // A Hoek-Brown joint without intact strength carries nothing.
        {"Hoek-Brown without UCS", HoekBrown(0.0, 10.0, 1.0), 10.0, 0.0},
    };
    for (const StrengthRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The tolerance is relative above 1 and absolute below it: 30.48590 may be off by about
        // 1.5e-4, 0.002747477 by 5e-6. Without the floor of 1, rows expecting 0 would demand an
        // exact match.
        EXPECT_NEAR(row.expected, JointShearStrength(row.joint, row.normalStress), 5e-6 * std::max(1.0, row.expected));
    }
}

TEST(JointShearStrength, WavinessAddsItsTermOnlyAboveTheCutoff)
{
    // With no cohesion only the two angle terms remain: 4 tan 30 + 4 tan 10 is about 2.309 + 0.705
    // = 3.015.
    CJointProperty joint = MohrCoulomb(0.0, 30.0, 0.0);
    joint.SetWaviness(10.0);
    EXPECT_NEAR(4.0 * TanDeg(30.0) + 4.0 * TanDeg(10.0), JointShearStrength(joint, 4.0), 1e-12);
    EXPECT_EQ(0.0, JointShearStrength(joint, 0.0));
    // Resetting the same joint shows that the extra term depends on the current waviness alone.
    joint.SetWaviness(0.0);
    EXPECT_NEAR(4.0 * TanDeg(30.0), JointShearStrength(joint, 4.0), 1e-12);
}

TEST(JointTensileCutoff, ByStrengthModel)
{
    struct Row
    {
        const char* name;
        CJointProperty joint;
        double expected;
    };
    const Row rows[] = {
        {"Mohr-Coulomb", MohrCoulomb(1.0, 30.0, 2.5), -2.5},
        {"Barton-Bandis", BartonBandis(10.0, 100.0, 30.0), 0.0},
        {"power curve", PowerCurve(2.0, 0.5, 1.0, 1.5), -1.5},
        // -s ucs / m = -1 * 100 / 10.
        {"Hoek-Brown", HoekBrown(100.0, 10.0, 1.0), -10.0},
        // -0.1 * 50 / 4.
        {"generalised Hoek-Brown", GeneralizedHoekBrown(50.0, 4.0, 0.1, 0.6), -1.25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // This comparison allows a few units in the last place, so quotients such as -0.1 * 50 / 4
        // need not match bit for bit.
        EXPECT_DOUBLE_EQ(row.expected, JointTensileCutoff(row.joint));
    }
}

}  // namespace
