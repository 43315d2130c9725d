/*
 * Checks the entered field stress and turns it into stresses in the section frame, for given
 * principal stresses or for a gravitational field. GetProblem returns a message, or an empty
 * string when the input can be used. The getters make the same checks themselves and return
 * nullopt on failure, so they can be called in any order.
 */
#include "stress/bem/stress_input.h"

#include "foundation/geometry/vector_ops.h"
#include "stress/bem/section_frame.h"

#include <cmath>
#include <initializer_list>

namespace
{
// Below this length the sigma 3 direction left after removing its sigma 1
// component is taken as parallel to sigma 1.
constexpr double kParallelLimit = 1e-6;

// DBL_MAX counts as not given; it is a finite number, so isfinite alone would let it pass.
bool AllSet(std::initializer_list<double> values)
{
    for (double v : values)
        if (v == DBL_MAX || !std::isfinite(v))
            return false;
    return true;
}

// Sigma 2 needs no orientation of its own, as its direction follows from the other two.
bool IsComplete(const CInSituStressInput& r)
{
    return AllSet({r.m_axis_trend, r.m_axis_plunge, r.m_sigma1, r.m_sigma2, r.m_sigma3, r.m_sigma1_trend,
                   r.m_sigma1_plunge, r.m_sigma3_trend, r.m_sigma3_plunge});
}

// d3 without its component along the unit vector d1; none when nothing is left.
std::optional<CPoint3D> PerpendicularPart(const CPoint3D& d3, const CPoint3D& d1)
{
    CPoint3D u = d3 - d1 * DotProduct3DVec(d3, d1);
    // For unit vectors this length is the sine of the angle between them. It is tested before
    // normalising, which would otherwise blow up rounding noise into a direction.
    if (Length3D(u) < kParallelLimit)
        return std::nullopt;
    Normalize3DVec(u);
    return u;
}

// Wraps an angle in degrees into [0, 360) whatever its size.
double WrapDegrees(double angle)
{
    // fmod keeps the sign of the angle: 725 becomes 5, while -90 stays -90 and is then raised to
    // 270.
    angle = std::fmod(angle, 360.0);
    return angle < 0.0 ? angle + 360.0 : angle;
}
}

std::string CInSituStressInput::GetProblem() const
{
    if (!IsComplete(*this))
        return "The field stress is incomplete: every principal stress and orientation must be given";
    // With completeness already checked, parallel directions are the only reason left for an empty
    // result.
    if (!GetPrincipalStresses())
        return "The directions of sigma 1 and sigma 3 are parallel: the field stress has no orientation";
    return {};
}

// Sigma 1 keeps its given direction and sigma 3 is turned to be perpendicular to it, so slightly
// inexact angles still give orthogonal axes.
std::optional<CPrincipalFieldStress> CInSituStressInput::GetPrincipalStresses() const
{
    if (!IsComplete(*this))
        return std::nullopt;
    CSectionFrame frame;
    frame.SetAxis(m_axis_trend, m_axis_plunge);
    frame.Compute();
    const CPoint3D d1 = frame.DirectionOf(m_sigma1_trend, m_sigma1_plunge);
    const std::optional<CPoint3D> d3 = PerpendicularPart(frame.DirectionOf(m_sigma3_trend, m_sigma3_plunge), d1);
    if (!d3)
        return std::nullopt;
    CPoint3D d2;
    CrossProduct3D(d1, *d3, d2);
    Normalize3DVec(d2);

    CPrincipalFieldStress result;
    // Magnitudes and directions share their index, so both must keep the order sigma 1, 2, 3.
    result.magnitude[0] = m_sigma1;
    result.magnitude[1] = m_sigma2;
    result.magnitude[2] = m_sigma3;
    result.direction[0] = d1;
    result.direction[1] = d2;
    result.direction[2] = *d3;
    return result;
}

std::optional<CStressTensor> CInSituStressInput::GetSectionStress() const
{
    const std::optional<CPrincipalFieldStress> principal = GetPrincipalStresses();
    if (!principal)
        return std::nullopt;
    return principal->Tensor();
}

std::string CGravityStressInput::GetProblem() const
{
    if (!AllSet({m_axis_trend, m_surface_elevation, m_unit_weight, m_horizontal_trend, m_ratio_along, m_ratio_across}))
        return "The gravitational field stress is incomplete: every value must be given";
    return {};
}

// An axis trend of 30 and a horizontal trend of 250 give -40, wrapped to 320.
double CGravityStressInput::GetTheta() const
{
    // The angle runs from the horizontal stress to the direction opposite the
    // axis trend (the section frame's z').
    return WrapDegrees(m_axis_trend + 180.0 - m_horizontal_trend);
}

std::optional<CGravityFieldStress> CGravityStressInput::GetFieldStress() const
{
    if (!GetProblem().empty())
        return std::nullopt;
    return CGravityFieldStress{m_surface_elevation, m_unit_weight, m_ratio_along, m_ratio_across, GetTheta()};
}

std::optional<CGravitySectionStress> CGravityStressInput::GetSectionStress(double elevation) const
{
    const std::optional<CGravityFieldStress> field = GetFieldStress();
    if (!field)
        return std::nullopt;
    const CStressTensor stress = field->TensorAt(elevation);
    return CGravitySectionStress{stress, PrincipalStressesOf(stress)};
}
