#pragma once

#include "stress/bem/far_field_stress.h"
#include "stress/bem/stress_invariants.h"

#include <cfloat>
#include <optional>
#include <string>

// The records in which the far-field stress is handed to the boundary-element
// engine. Stresses are compression positive; angles in degrees. Every field
// starts unset (DBL_MAX).

// Three principal stresses with the orientations of the major and the minor
// one; the intermediate stress acts along their cross product.
struct CInSituStressInput
{
    double m_axis_trend = DBL_MAX;
    double m_axis_plunge = DBL_MAX;
    double m_sigma1 = DBL_MAX;
    double m_sigma2 = DBL_MAX;
    double m_sigma3 = DBL_MAX;
    double m_sigma1_trend = DBL_MAX;
    double m_sigma1_plunge = DBL_MAX;
    double m_sigma3_trend = DBL_MAX;
    double m_sigma3_plunge = DBL_MAX;

    // Why the record cannot give a stress, or an empty text when it can.
    std::string GetProblem() const;
    // The principal stresses with their directions in the section frame. The
    // sigma 3 direction is made perpendicular to sigma 1 first, so slightly
    // skew stored orientations still give a proper tensor; none when a field is
    // unset or the two directions are parallel.
    std::optional<CPrincipalFieldStress> GetPrincipalStresses() const;
    // The far-field tensor in the section frame.
    std::optional<CStressTensor> GetSectionStress() const;
};

// The gravitational stress at one elevation with its principal extremes.
struct CGravitySectionStress
{
    CStressTensor stress;
    CPrincipalStresses principal;
};

struct CGravityStressInput
{
    double m_axis_trend = DBL_MAX;
    double m_surface_elevation = DBL_MAX;
    double m_unit_weight = DBL_MAX;
    double m_horizontal_trend = DBL_MAX;
    double m_ratio_along = DBL_MAX;
    double m_ratio_across = DBL_MAX;

    std::string GetProblem() const;
    // Angle between the first horizontal stress and the axis, in [0, 360).
    double GetTheta() const;
    std::optional<CGravityFieldStress> GetFieldStress() const;
    std::optional<CGravitySectionStress> GetSectionStress(double elevation) const;
};
