/*
 * Gives a rock joint's shear strength under the model its property selects. JointShearStrength
 * first compares the normal stress with JointTensileCutoff, which switches on the same model, and
 * only then evaluates that model and adds the waviness term. Both Hoek-Brown models build a
 * criterion object afresh for each query, so nothing is kept between calls.
 */
#include "engine/strength/joint_strength.h"

#include <cmath>

#include "engine/strength/hoek_brown_criterion.h"
#include "foundation/geometry/angle.h"
#include "model/joint_property.h"

namespace {

constexpr double kBartonBandisMaxAngle = 70.0;

// The Hoek-Brown envelope of the joint's "Hoek-Brown" or "Generalized
// Hoek-Brown" fields.
CHoekBrownCriterion JointEnvelope(const CJointProperty& joint)
{
    CHoekBrownCriterion criterion;
    if (joint.GetStrengthModel() == kHoekBrown)
        criterion.SetEnvelope(joint.GetHoekUcs(), joint.GetHoekM(), joint.GetHoekS(), 0.5);
    else
        criterion.SetEnvelope(joint.GetGenHoekBrownUcs(), joint.GetGenHoekBrownMb(), joint.GetGenHoekBrownS(),
                              joint.GetGenHoekBrownA());
    return criterion;
}

// Barton-Bandis: the friction angle phi_b + JRC log10(JCS / sigma_n), capped
// at 70 degrees and never below phi_b (also when JCS gives no logarithm).
double BartonBandisStrength(const CJointProperty& joint, double normalStress)
{
    if (normalStress <= 0.0)
        return 0.0;
    // With phi_b 30, JRC 10 and JCS 100, a normal stress of 1 gives 30 + 10 * 2 = 50 degrees,
    // while 0.001 gives 80, which is cut to 70.
    double angle = joint.GetPhiB() + joint.GetJrc() * std::log10(joint.GetJcs() / normalStress);
    if (angle > kBartonBandisMaxAngle)
        angle = kBartonBandisMaxAngle;
    else if (!(angle >= joint.GetPhiB()))
        angle = joint.GetPhiB();
    return normalStress * std::tan(DegreesToRadians(angle));
}

double ModelShearStrength(const CJointProperty& joint, double normalStress)
{
    switch (joint.GetStrengthModel()) {
    case kMohrCoulomb:
        return joint.GetCohesion() + normalStress * joint.GetTanFriction();
    case kBartonBandis:
        return BartonBandisStrength(joint, normalStress);
    case kPowerCurve:
        // JointShearStrength has already required a stress above -d, so the base is positive here
        // and a fractional power is defined.
        return joint.GetPowerA() * std::pow(normalStress + joint.GetPowerD(), joint.GetPowerB()) +
               joint.GetPowerC();
    case kHoekBrown:
    case kGeneralizedHoekBrown: {
        double tau = 0.0;
        // The returned flag can go unread because tau is 0 whenever the call gives false.
        JointEnvelope(joint).GetShearStrength(normalStress, tau);
        return tau;
    }
    default:
        return 0.0;
    }
}

}  // namespace

double JointTensileCutoff(const CJointProperty& joint)
{
    switch (joint.GetStrengthModel()) {
    case kMohrCoulomb:
        return -joint.GetTensileStrength();
    case kPowerCurve:
        return -joint.GetPowerD();
    case kHoekBrown:
    case kGeneralizedHoekBrown:
        return JointEnvelope(joint).GetTensileStrength();
    default:
        return 0.0;
    }
}

double JointShearStrength(const CJointProperty& joint, double normalStress)
{
    // Written as a negated comparison so that a NaN stress or cut-off also yields 0.
    if (!(normalStress > JointTensileCutoff(joint)))
        return 0.0;
    double tau = ModelShearStrength(joint, normalStress);
    if (joint.GetTanWaviness() != 0.0)
        tau += normalStress * joint.GetTanWaviness();
    return tau;
}
