#pragma once

#include "stress/bem/stress_tensor.h"

// First invariant, second deviatoric invariant and Lode angle of a stress tensor.
struct CStressInvariants
{
    double i1 = 0.0;
    double j2 = 0.0;
    double lode = 0.0; // radians, within [-pi/6, pi/6]
};

// Major and minor principal stresses of a tensor.
struct CPrincipalStresses
{
    double major = 0.0;
    double minor = 0.0;
};

// Invariants of the tensor with normal components a, b, c and shear components
// d (first-second), e (second-third), f (third-first). Always succeeds.
CStressInvariants GetStressInvariants(double a, double b, double c, double d, double e, double f);

// Exchanges the two values when the first is greater.
void OrderAscending(double& first, double& second);

// Major and minor principal stresses from the invariants (Lode-angle form).
CPrincipalStresses PrincipalStressesOf(const CStressTensor& s);
