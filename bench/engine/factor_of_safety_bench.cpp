#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/forces/factor_of_safety.h"
#include "engine/forces/wedge_force_analysis.h"
#include "engine/strength/joint_strength.h"
#include "model/joint_property.h"

namespace {

CPoint3D UpwardNormal(double dipDirection, double dip)
{
    const double a = dipDirection * M_PI / 180.0;
    const double d = dip * M_PI / 180.0;
    return {std::sin(a) * std::sin(d), std::cos(a) * std::sin(d), std::cos(d)};
}

// A joint of the strength model with strengths that every model can use.
CJointProperty BenchJoint(int model)
{
    CJointProperty joint;
    joint.SetStrengthModel(model);
    joint.SetHoekUcs(100.0);
    joint.SetGenHoekBrownUcs(100.0);
    joint.SetGenHoekBrownA(0.55);
    joint.SetJcs(100.0);
    return joint;
}

// The required-pressure search and the orientation scan run the kinematics
// and the factor of safety of every wedge many times over.
void BM_KinematicsAndFactorOfSafety(benchmark::State& state)
{
    const CJointProperty joint = BenchJoint(static_cast<int>(state.range(0)));
    CFactorOfSafetyInputs inputs;
    for (int i = 0; i < 3; ++i) {
        inputs.joints[i] = &joint;
        inputs.areas[i] = 4.0;
    }
    inputs.hasResistingForce = true;
    const CPoint3D weight{0, 0, -50};
    CWedgeForceAnalysis analysis;
    for (auto _ : state) {
        analysis.Reset();
        analysis.SetJointNormals(UpwardNormal(160, 50), UpwardNormal(200, 50), {0, -1, 0});
        analysis.SetDrivingForce(weight, weight);
        analysis.AnalyseKinematics();
        analysis.DecomposeDrivingForce();
        analysis.SetResistingForce({0, 3, 4});
        analysis.DecomposeResistingForce();
        benchmark::DoNotOptimize(EvaluateFactorOfSafety(analysis, inputs).factorOfSafety);
    }
}
BENCHMARK(BM_KinematicsAndFactorOfSafety)->Arg(0)->Arg(1)->Arg(3)->Arg(4);

// The stress sampling asks for the strength of every sample on every joint
// face; the generalised Hoek-Brown model iterates for each.
void BM_JointShearStrength(benchmark::State& state)
{
    const CJointProperty joint = BenchJoint(static_cast<int>(state.range(0)));
    double sigma = 0.1;
    for (auto _ : state) {
        sigma = sigma > 50.0 ? 0.1 : sigma + 0.37;
        benchmark::DoNotOptimize(JointShearStrength(joint, sigma));
    }
}
BENCHMARK(BM_JointShearStrength)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4);

}  // namespace
