#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/settings/field_stress_settings.h"
#include "model/joint_set_list.h"

// The field stress the stressed studies' tests and benchmarks put on the
// square example: constant, sigma 1 steep and sigma 3 horizontal across the
// example's axis, solved on 50 boundary elements with 100 samples per joint
// face.
inline void SetSquareExampleStress(CFieldStressSettings& stress)
{
    stress.SetStressType(kStressTypeConstant);
    stress.SetSigma1(10.0);
    stress.SetSigma1Trend(20.0);
    stress.SetSigma1Plunge(70.0);
    stress.SetSigma2(6.0);
    stress.SetSigma3(4.0);
    stress.SetSigma3Trend(110.0);
    stress.SetSigma3Plunge(0.0);
    stress.SetNumElements(50);
    stress.SetNumJointSamplePoints(100);
}

// Adds joint sets of the given dips and dip directions, each naming the joint
// property of the first set, for combination studies.
inline void AddJointSets(CJointSetList& sets, std::initializer_list<std::pair<double, double>> dips)
{
    const std::string property = sets.GetJointSet(0)->GetJointPropertyName();
    for (const auto& [dip, direction] : dips) {
        CJointSet set;
        set.SetDip(dip);
        set.SetDipDirection(direction);
        set.SetJointPropertyName(property);
        sets.Add(set);
    }
}
