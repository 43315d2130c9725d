/*
 * Computes rock shear strength from a curved failure envelope. Either setter fills sigci, mb, s
 * and a and then derives the tensile and compressive strengths from them. GetShearStrength screens
 * the envelope, then uses a closed form when a is exactly 0.5; otherwise it searches for the
 * sigma3 whose normal stress matches, evaluating the envelope and its slope at each trial.
 */
#include "engine/strength/hoek_brown_criterion.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// Stresses this close to the tensile limit already count as beyond it, so the
// power of a non-positive base is never taken.
constexpr double kTensileLimitFactor = 0.999999999;
// The secant iteration keeps its trials just inside the tensile limit.
constexpr double kIterationFloorFactor = 0.9999;
constexpr int kMaxSecantSteps = 200;

}  // namespace

CHoekBrownCriterion::CHoekBrownCriterion()
{
    SetInputs(30.0, 10.0, 50.0, 0.0);
}

void CHoekBrownCriterion::SetInputs(double sigci, double mi, double gsi, double disturbance)
{
    m_sigci = sigci;
    m_mi = mi;
    m_gsi = gsi;
    m_disturbance = disturbance;
    // At GSI 100 the exponentials drop out, leaving mb = mi, s = 1 and a = 0.5. The constructor's
    // inputs give mb about 1.677, s about 0.00387 and a about 0.506.
    m_mb = mi * std::exp((gsi - 100.0) / (28.0 - 14.0 * disturbance));
    m_s = std::exp((gsi - 100.0) / (9.0 - 3.0 * disturbance));
    m_a = 0.5 + (std::exp(-gsi / 15.0) - std::exp(-20.0 / 3.0)) / 6.0;
    DeriveStrengths();
}

void CHoekBrownCriterion::SetEnvelope(double sigci, double mb, double s, double a)
{
    m_sigci = sigci;
    m_mb = mb;
    m_s = s;
    m_a = a;
    DeriveStrengths();
}

void CHoekBrownCriterion::DeriveStrengths()
{
    m_sigma_t = -m_s * m_sigci / m_mb;
    m_sigma_c = m_sigci * std::pow(m_s, m_a);
}

void CHoekBrownCriterion::GetEnvelope(double& sigmaC, double& sigmaT, double& mb, double& a) const
{
    sigmaC = m_sigma_c;
    sigmaT = m_sigma_t;
    mb = m_mb;
    a = m_a;
}

// A usable envelope has set, positive strengths and an exponent in (0, 1];
// anything else would raise powers to overflow or divide by zero.
bool CHoekBrownCriterion::IsUsable() const
{
    const auto isSet = [](double v) { return std::isfinite(v) && v != DBL_MAX; };
    return isSet(m_sigci) && isSet(m_mb) && isSet(m_s) && m_sigci > 0.0 && m_mb > 0.0 && m_s >= 0.0 && m_a > 0.0 &&
           m_a <= 1.0;
}

bool CHoekBrownCriterion::IsBelowTensileLimit(double sigma3) const
{
    return sigma3 < kTensileLimitFactor * m_sigma_t;
}

double CHoekBrownCriterion::GetMajorPrincipalStress(double sigma3) const
{
    if (IsBelowTensileLimit(sigma3))
        return 0.0;
    return sigma3 + m_sigci * std::pow(m_mb * sigma3 / m_sigci + m_s, m_a);
}

double CHoekBrownCriterion::Slope(double sigma3) const
{
    return 1.0 + m_a * m_mb * std::pow(m_mb * sigma3 / m_sigci + m_s, m_a - 1.0);
}

double CHoekBrownCriterion::GetNormalStress(double sigma3) const
{
    if (IsBelowTensileLimit(sigma3))
        return m_sigma_t;
    const double sigma1 = GetMajorPrincipalStress(sigma3);
    const double slope = Slope(sigma3);
    // The normal stress lies below the circle's centre by the radius times (slope - 1) / (slope +
    // 1): sigma1 = 10, sigma3 = 2 and slope 3 give 6 - 4 * 0.5 = 4.
    return (sigma1 + sigma3) / 2.0 - (sigma1 - sigma3) / 2.0 * (slope - 1.0) / (slope + 1.0);
}

double CHoekBrownCriterion::GetShearStressAt(double sigma3) const
{
    if (IsBelowTensileLimit(sigma3))
        return 0.0;
    const double slope = Slope(sigma3);
    return (GetMajorPrincipalStress(sigma3) - sigma3) * std::sqrt(slope) / (slope + 1.0);
}

bool CHoekBrownCriterion::GetShearStrength(double sigmaN, double& tau) const
{
    tau = 0.0;
    if (!IsUsable() || std::isnan(sigmaN))
        return false;
    // The comparison is exact, so an exponent even slightly off 0.5 goes to the iteration instead.
    if (m_a == 0.5) {
        tau = ClosedFormShearStrength(sigmaN);
        return true;
    }
    return IterativeShearStrength(sigmaN, tau);
}

// The closed form for a = 0.5 through the instantaneous friction angle.
double CHoekBrownCriterion::ClosedFormShearStrength(double sigmaN) const
{
    // The sigma3 at which sigma1 falls to zero: for mb 10, s 1 and sigci 50 about -4.951, a little
    // above sigma_t = -5.
    const double uniaxialTensile =
        kTensileLimitFactor * (m_mb - std::sqrt(m_mb * m_mb + 4.0 * m_s)) * m_sigci / 2.0;
    if (sigmaN <= 0.0 && (m_s == 0.0 || sigmaN <= uniaxialTensile))
        return 0.0;
    const double h = 1.0 + 16.0 * (m_mb * sigmaN + m_s * m_sigci) / (3.0 * m_mb * m_mb * m_sigci);
    // At h = 1 the square root below would be zero and then divided by; the negated test turns
    // away NaN as well.
    if (!(h > 1.0))
        return 0.0;
    // Theta falls from 60 towards 30 degrees as h grows from 1. With mb 10, s 1, sigci 50 and
    // sigmaN 0, h is 1.053, theta 52.6 degrees, phi 53.3 degrees and the strength about 9.3.
    const double theta = (std::numbers::pi / 2.0 + std::atan(1.0 / std::sqrt(h * h * h - 1.0))) / 3.0;
    const double cosTheta = std::cos(theta);
    const double phi = std::atan(1.0 / std::sqrt(4.0 * h * cosTheta * cosTheta - 1.0));
    return (1.0 / std::tan(phi) - std::cos(phi)) * m_mb * m_sigci / 8.0;
}

// Finds by secant steps the minor principal stress whose Balmer normal stress
// is sigmaN, and returns the shear stress there.
bool CHoekBrownCriterion::IterativeShearStrength(double sigmaN, double& tau) const
{
    const double floor = kIterationFloorFactor * m_sigma_t;
    if (sigmaN <= floor)
        return true;
    const double tolerance = 1e-9 * m_sigci;
    const auto residual = [&](double sigma3) { return sigmaN - GetNormalStress(sigma3); };

    double previous = sigmaN;
    // The secant needs two distinct starting points. Halving a stress near zero would leave them
    // almost coincident, so a hundredth of sigci serves instead.
    double current = std::fabs(sigmaN) > tolerance ? sigmaN / 2.0 : m_sigci / 100.0;
    double fPrevious = residual(previous);
    double fCurrent = residual(current);
    for (int step = 0; std::fabs(fCurrent) > tolerance; ++step) {
        const double denominator = fCurrent - fPrevious;
        if (step >= kMaxSecantSteps || denominator == 0.0 || !std::isfinite(fCurrent))
            return false;
        double next = current - fCurrent * (current - previous) / denominator;
        // Beyond the tensile limit GetNormalStress is constant, which would leave the secant no
        // slope to follow, so trials are held at the floor.
        if (next < floor)
            next = floor;
        previous = current;
        fPrevious = fCurrent;
        current = next;
        fCurrent = residual(current);
    }
    tau = GetShearStressAt(current);
    return true;
}
