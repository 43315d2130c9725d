/*
 * Copies the field-stress settings into the input record of one of two far fields and hands it to
 * the engine. The stress type picks the record, and the engine's answer to it becomes the result.
 */
#include "stress/bem/field_stress_input.h"

CInSituStressInput MakeInSituStressInput(const CFieldStressSettings& settings, double axisTrend, double axisPlunge)
{
    CInSituStressInput input;
    input.m_axis_trend = axisTrend;
    input.m_axis_plunge = axisPlunge;
    input.m_sigma1 = settings.GetSigma1();
    input.m_sigma2 = settings.GetSigma2();
    // The middle stress goes in as a magnitude only; just the major and minor ones carry a trend
    // and plunge.
    input.m_sigma3 = settings.GetSigma3();
    input.m_sigma1_trend = settings.GetSigma1Trend();
    input.m_sigma1_plunge = settings.GetSigma1Plunge();
    input.m_sigma3_trend = settings.GetSigma3Trend();
    input.m_sigma3_plunge = settings.GetSigma3Plunge();
    return input;
}

CGravityStressInput MakeGravityStressInput(const CFieldStressSettings& settings, double axisTrend,
                                           double rockUnitWeight)
{
    CGravityStressInput input;
    input.m_axis_trend = axisTrend;
    input.m_surface_elevation = settings.GetGroundElevation();
    input.m_unit_weight = rockUnitWeight;
    input.m_horizontal_trend = settings.GetMajorStressTrend();
    input.m_ratio_along = settings.GetMajorHorizontalRatio();
    input.m_ratio_across = settings.GetMinorHorizontalRatio();
    return input;
}

bool ApplyFieldStressSettings(CBoundaryElementEngine& engine, const CFieldStressSettings& settings, double axisTrend,
                              double axisPlunge, double rockUnitWeight)
{
    // Returns before the first setter, so a switched-off field stress leaves the engine as it was.
    if (!settings.IsFieldStressOn())
        return false;
    engine.SetTargetElementCount(settings.GetNumElements());
    engine.SetElasticConstants(settings.GetYoungsModulus(), settings.GetPoissonRatio());
    engine.SetSolver(settings.GetSolver());
    // Any type other than the constant one is taken as gravitational. If the engine refuses the
    // record, the element count, constants and solver set above stay changed.
    if (settings.GetStressType() == kStressTypeConstant)
        return engine.SetInSituStress(MakeInSituStressInput(settings, axisTrend, axisPlunge));
    return engine.SetGravitationalFieldStress(MakeGravityStressInput(settings, axisTrend, rockUnitWeight));
}
