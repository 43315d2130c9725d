#pragma once

class CJointProperty;
class CWedgeForceAnalysis;

// What the factor of safety of a wedge needs beside its force analysis.
struct CFactorOfSafetyInputs
{
    // The strength of each joint, by joint index 0-2.
    const CJointProperty* joints[3] = {nullptr, nullptr, nullptr};
    // The area of the wedge's face on each joint.
    double areas[3] = {0.0, 0.0, 0.0};
    // The seismic force that acts along the sliding direction (0 unless the
    // seismic direction follows the sliding).
    double seismicAlongSliding = 0.0;
    // Whether any support resists the wedge.
    bool hasResistingForce = false;
};

// The factor of safety of a wedge and the forces the reports show with it.
struct CFactorOfSafetyResult
{
    // DBL_MAX for a wedge that cannot fail or that nothing drives.
    double factorOfSafety = 0.0;
    double normalForces[3] = {0.0, 0.0, 0.0};
    // The shear force each joint contributes along the sliding direction.
    double shearStrengths[3] = {0.0, 0.0, 0.0};
    double shearForce = 0.0;
    // The denominator and numerator of the chosen factor of safety.
    double drivingForce = 0.0;
    double resistingForce = 0.0;
};

// Chooses the largest of three candidates, from the current contents of the
// force analysis: the lift-off of the wedge against the joints' tensile
// strength, the unsupported and the supported factor of safety for the
// failure mode. When the lift-off wins, the force analysis is rewritten to
// a falling wedge moving along the driving direction.
CFactorOfSafetyResult EvaluateFactorOfSafety(CWedgeForceAnalysis& analysis, const CFactorOfSafetyInputs& inputs);
