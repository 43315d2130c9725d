/*
 * Stores Poisson's ratio together with the stress factor derived from it, so both always match.
 */
#include "stress/bem/stress_kernel.h"

namespace
{
constexpr double kEightPi = 25.132741228718345;
}

void CStressKernel::SetPoissonRatio(double poissonRatio)
{
    m_poisson = poissonRatio;
    m_stressFactor = 1.0 / (kEightPi * (1.0 - poissonRatio));
}
