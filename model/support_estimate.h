#pragma once

#include "model/support_estimate_rockbolts.h"
#include "model/support_estimate_shotcrete.h"
#include "model/support_estimate_steelsets.h"

// The units a support estimate gives its total in.
inline constexpr int kEstimateUnitMPa = 0;
inline constexpr int kEstimateUnitTonnesPerSquareMetre = 1;
inline constexpr int kEstimateUnitKsf = 2;
inline constexpr int kEstimateUnitTonsPerSquareFoot = 3;

// A choice of support for a tunnel of equivalent diameter D (rock bolts,
// steel sets and a shotcrete or concrete lining, each switched on on its
// own) and the largest support pressure it provides: the sum of the enabled
// parts' empirical capacities. The estimator edits one; the document keeps
// the last one confirmed, so the estimator reopens with it.
class CSupportEstimate
{
public:
    CSupportEstimate() { Reset(); }

    // Every part disabled with its first type and size and spacing 1, D = 1,
    // metric lengths and a total in MPa.
    void Reset();
    // The parts' choices and the diameter; the unit of the total, the unit
    // flags and the bolt names stay the receiver's.
    void CopyFrom(const CSupportEstimate& other);

    // Metres, or feet when imperial; handed to every part.
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter);

    bool IsAnyPartEnabled() const;
    // The enabled parts' capacities summed, in the unit of the total.
    double GetMaxSupportPressure() const;

    // -- Units, set by whoever owns the estimate
    // kEstimateUnitMPa ... kEstimateUnitTonsPerSquareFoot; other codes give MPa.
    int GetPressureUnit() const { return m_pressure_unit; }
    void SetPressureUnit(int unit) { m_pressure_unit = unit; }
    bool IsImperial() const { return m_imperial; }
    // Lengths in feet (or metres) for the estimate and every part; the bolt
    // names follow.
    void SetImperialUnits(bool imperial);

    // -- The parts
    CRockboltEstimate& GetRockbolts() { return m_rockbolts; }
    const CRockboltEstimate& GetRockbolts() const { return m_rockbolts; }
    CSteelSetEstimate& GetSteelSets() { return m_steel_sets; }
    const CSteelSetEstimate& GetSteelSets() const { return m_steel_sets; }
    CShotcreteEstimate& GetShotcrete() { return m_shotcrete; }
    const CShotcreteEstimate& GetShotcrete() const { return m_shotcrete; }

    bool operator==(const CSupportEstimate&) const = default;

private:
    double m_diameter = 1.0;
    bool m_imperial = false;
    int m_pressure_unit = kEstimateUnitMPa;
    CRockboltEstimate m_rockbolts;
    CSteelSetEstimate m_steel_sets;
    CShotcreteEstimate m_shotcrete;
};
