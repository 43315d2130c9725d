#include "engine/forces/factor_of_safety.h"

#include <cfloat>
#include <cmath>

#include "engine/forces/failure_modes.h"
#include "engine/forces/wedge_force_analysis.h"
#include "engine/strength/joint_strength.h"
#include "model/joint_property.h"

namespace {

// A factor of safety from its numerator and denominator. Nothing driving the
// wedge (a denominator of zero or below) means it cannot fail; an infinite
// quotient is stored as DBL_MAX, and an undefined one counts as no strength.
double SafetyQuotient(double resisting, double driving)
{
    if (!(driving > 0.0))
        return DBL_MAX;
    const double quotient = resisting / driving;
    if (std::isnan(quotient))
        return 0.0;
    return quotient > DBL_MAX ? DBL_MAX : quotient;
}

// The shear force a joint carries along the sliding direction under a
// normal force spread over its face.
double JointShearForce(const CFactorOfSafetyInputs& inputs, const CWedgeForceAnalysis& analysis, int joint,
                       double normalForce)
{
    const double area = inputs.areas[joint];
    if (!(area > 0.0) || inputs.joints[joint] == nullptr)
        return 0.0;
    return JointShearStrength(*inputs.joints[joint], normalForce / area) * analysis.GetSine(joint) * area;
}

struct Candidate
{
    double resisting = 0.0;
    double driving = 0.0;
    double value = 0.0;
};

Candidate MakeCandidate(double resisting, double driving)
{
    return {resisting, driving, SafetyQuotient(resisting, driving)};
}

bool IsSlidingMode(int mode)
{
    return mode >= kModeSlidingJoint1 && mode <= kModeSlidingJoints23;
}

}  // namespace

CFactorOfSafetyResult EvaluateFactorOfSafety(CWedgeForceAnalysis& analysis, const CFactorOfSafetyInputs& inputs)
{
    const int mode = analysis.GetMode();
    CFactorOfSafetyResult result;
    // A wedge whose forces were never analysed has no factor of safety; the
    // lift-off candidate must not turn it into a falling wedge.
    if (mode == kModeNotAnalysed) {
        result.shearForce = analysis.GetDrivingSliding() + inputs.seismicAlongSliding;
        return result;
    }
    const double seismic = inputs.seismicAlongSliding;

    // Tensile capacities of the joints, resolved along the driving and the
    // sliding direction.
    double alongDriving[3];
    double alongSliding[3];
    for (int i = 0; i < 3; ++i) {
        const double cutoff = inputs.joints[i] != nullptr ? JointTensileCutoff(*inputs.joints[i]) : 0.0;
        alongDriving[i] = alongSliding[i] = std::fabs(cutoff * inputs.areas[i]);
    }
    double driving = 0.0;
    double opposing = 0.0;
    CPoint3D drivingDirection;
    analysis.GetFreeComponents(driving, opposing, drivingDirection);
    analysis.ScaleByDirectionCosines(drivingDirection, alongDriving);
    analysis.ScaleByCosines(alongSliding);
    const double tensileSliding = alongSliding[0] + alongSliding[1] + alongSliding[2];

    const double freeDriving = driving + seismic;
    const double liftOffResisting = alongDriving[0] + alongDriving[1] + alongDriving[2] + opposing;
    const Candidate liftOff =
        freeDriving > 0.0 ? Candidate{liftOffResisting, freeDriving, SafetyQuotient(liftOffResisting, freeDriving)}
                          : Candidate{liftOffResisting, freeDriving, 0.0};

    const double shear = analysis.GetDrivingSliding() + seismic;
    const double support = inputs.hasResistingForce ? -analysis.GetResistingSliding() : 0.0;

    double normal[3];
    double strength[3];
    double supportedNormal[3];
    double supportedStrength[3];
    for (int i = 0; i < 3; ++i) {
        normal[i] = analysis.GetDrivingNormal(i);
        strength[i] = JointShearForce(inputs, analysis, i, normal[i]);
        supportedNormal[i] = 0.0;
        supportedStrength[i] = 0.0;
        if (!inputs.hasResistingForce)
            continue;
        supportedNormal[i] = normal[i] + analysis.GetResistingNormal(i);
        // Support never pulls a sliding joint open.
        if (IsModeSlidingOnJoint(mode, i) && normal[i] > 0.0 && supportedNormal[i] < 0.0)
            supportedNormal[i] = DBL_MIN;
        supportedStrength[i] = JointShearForce(inputs, analysis, i, supportedNormal[i]);
    }
    const double sumStrength = strength[0] + strength[1] + strength[2];

    // The supported sum takes the supported strength on the sliding joints
    // and the unsupported one elsewhere.
    double supportedSum = tensileSliding + support;
    for (int i = 0; i < 3; ++i)
        supportedSum += IsModeSlidingOnJoint(mode, i) ? supportedStrength[i] : strength[i];

    Candidate unsupported;
    Candidate supported;
    double shearForce = shear;
    if (mode == kModeStable) {
        unsupported.value = supported.value = DBL_MAX;
    } else if (mode == kModeFalling || mode == kModeLifting) {
        unsupported = MakeCandidate(sumStrength + tensileSliding, freeDriving);
        supported = MakeCandidate(sumStrength + tensileSliding + opposing, freeDriving);
        shearForce = 0.0;
    } else if (IsSlidingMode(mode)) {
        unsupported = MakeCandidate(sumStrength + tensileSliding, shear);
        if (inputs.hasResistingForce)
            supported = MakeCandidate(supportedSum, shear);
    }

    if (liftOff.value >= supported.value && liftOff.value >= unsupported.value) {
        analysis.SetMode(kModeFalling);
        analysis.SetSlidingDirection(drivingDirection);
        result.factorOfSafety = liftOff.value;
        result.drivingForce = liftOff.driving;
        result.resistingForce = liftOff.resisting;
        return result;
    }
    const bool useUnsupported = unsupported.value >= supported.value;
    const Candidate& chosen = useUnsupported ? unsupported : supported;
    for (int i = 0; i < 3; ++i) {
        result.normalForces[i] = useUnsupported ? normal[i] : supportedNormal[i];
        result.shearStrengths[i] = useUnsupported ? strength[i] : supportedStrength[i];
    }
    result.factorOfSafety = chosen.value;
    result.shearForce = shearForce;
    result.drivingForce = chosen.driving;
    result.resistingForce = chosen.resisting;
    return result;
}
