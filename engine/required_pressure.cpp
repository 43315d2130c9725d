#include "engine/scoped_flag.h"
#include "engine/wedge_analysis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPressureTolerance = 0.001;
constexpr int kMaximumSecantSteps = 100;
constexpr double kFlatSecant = 1e-9;
constexpr double kSmallestExcavationFace = 1e-9;

} // namespace

void CWedgeAnalysis::ComputeRequiredSupportPressures(double design_factor)
{
    const int last = m_compute_end_wedges ? kSlotCount : kPerimeterSlotCount;
    for (int slot = 0; slot < last; ++slot) {
        const CWedge& wedge = m_slots[slot];
        double pressure = 0.0;
        if (m_wedge_flags.GetFlag(slot) && wedge.formed && wedge.factor_of_safety < design_factor)
            ComputeWedgeSupportPressure(slot, design_factor, pressure);
    }
    for (int slot = 0; slot < last; ++slot)
        m_slots[slot].trial_pressure = 0.0;
}

// A secant search on e(p) = Fd - FS(p), p the uniform pressure on the
// excavation face. It starts from the pressure that would carry Fd times
// the weight, which is the answer for a wedge held by the pressure alone.
// Like the error at p = 0, which is the slot's current factor of safety,
// every trial takes the slot's current stress pass: a pressure changes only
// the resisting force, never the joint faces or their stresses.
bool CWedgeAnalysis::ComputeWedgeSupportPressure(int slot, double design_factor, double& pressure)
{
    CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || !wedge->formed)
        return false;
    const CScopedFlag reuse(m_reuse_stress_passes);
    const double area = wedge->excavation_face.area;
    if (area < kSmallestExcavationFace)
        return false;
    double previous_error = design_factor - wedge->factor_of_safety;
    double p = design_factor * wedge->weight / area;
    double step = p;
    double error = design_factor - FactorOfSafetyUnderTrialPressure(slot, p);
    int steps = 0;
    bool found = true;
    while (std::fabs(error) > kPressureTolerance) {
        const double slope = error - previous_error;
        if (steps >= kMaximumSecantSteps || std::fabs(slope) <= kFlatSecant) {
            found = false;
            break;
        }
        step = -error * step / slope;
        p += step;
        previous_error = error;
        error = design_factor - FactorOfSafetyUnderTrialPressure(slot, p);
        ++steps;
    }
    if (steps >= kMaximumSecantSteps)
        found = false;
    FactorOfSafetyUnderTrialPressure(slot, 0.0);
    if (!found)
        return false;
    // A pressure that pulls on the wedge is no support to install: a wedge
    // the secant leads below zero needs none.
    pressure = std::max(p, 0.0);
    wedge->required_support_pressure = pressure;
    return true;
}

double CWedgeAnalysis::FactorOfSafetyUnderTrialPressure(int slot, double pressure)
{
    CWedge& wedge = m_slots[slot];
    wedge.trial_pressure = pressure;
    ComputeFactorOfSafety(slot);
    return wedge.factor_of_safety;
}
