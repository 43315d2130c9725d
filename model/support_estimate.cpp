#include "model/support_estimate.h"

namespace {

// MPa in the other pressure units. Tonnes per square metre take g as
// 10 m/s²; the factors for ksf and tons per square foot are the ones the
// estimator's capacity tables were always reported with.
double UnitFactor(int unit)
{
    switch (unit) {
    case kEstimateUnitTonnesPerSquareMetre:
        return 100.0;
    case kEstimateUnitKsf:
        return 20.88543423315;
    case kEstimateUnitTonsPerSquareFoot:
        return 10.43913796;
    default:
        return 1.0;
    }
}

}  // namespace

void CSupportEstimate::Reset()
{
    m_rockbolts.Reset();
    m_rockbolts.BuildNames();
    m_steel_sets.Reset();
    m_shotcrete.Reset();
    m_imperial = false;
    m_pressure_unit = kEstimateUnitMPa;
    SetDiameter(1.0);
}

void CSupportEstimate::CopyFrom(const CSupportEstimate& other)
{
    m_rockbolts.CopyFrom(other.m_rockbolts);
    m_steel_sets.CopyFrom(other.m_steel_sets);
    m_shotcrete.CopyFrom(other.m_shotcrete);
    m_diameter = other.m_diameter;
}

void CSupportEstimate::SetDiameter(double diameter)
{
    m_diameter = diameter;
    m_rockbolts.SetDiameter(diameter);
    m_steel_sets.SetDiameter(diameter);
    m_shotcrete.SetDiameter(diameter);
}

bool CSupportEstimate::IsAnyPartEnabled() const
{
    return m_rockbolts.IsEnabled() || m_steel_sets.IsEnabled() || m_shotcrete.IsEnabled();
}

double CSupportEstimate::GetMaxSupportPressure() const
{
    double sum = 0.0;
    if (m_rockbolts.IsEnabled())
        sum += m_rockbolts.GetCapacity();
    if (m_steel_sets.IsEnabled())
        sum += m_steel_sets.GetCapacity();
    if (m_shotcrete.IsEnabled())
        sum += m_shotcrete.GetCapacity();
    return sum * UnitFactor(m_pressure_unit);
}

void CSupportEstimate::SetImperialUnits(bool imperial)
{
    m_imperial = imperial;
    m_rockbolts.SetImperial(imperial);
    m_steel_sets.SetImperial(imperial);
    m_shotcrete.SetImperial(imperial);
    m_rockbolts.BuildNames();
}
