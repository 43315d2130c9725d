/*
 * Keeps the points, length and orientation of one bolt in step, in either direction.
 * ComputeRockPoint derives the tip from collar, length and orientation, while UpdateLength derives
 * the length from the two points. The plain setters trigger neither, so a caller that changes an
 * angle or a point has to call the matching one afterwards.
 */
#include "model/spot_bolt.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "foundation/geometry/trend_plunge.h"
#include "foundation/geometry/vector_ops.h"
#include "model/bolt_pattern.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"

namespace
{

bool HasAllCoordinates(const CPoint3D& p)
{
    return p.x != DBL_MAX && p.y != DBL_MAX && p.z != DBL_MAX;
}

} // namespace

// For 2.3456 the product is 2345.6, which is floored to 2345 and gives 2.345.
double TruncateBoltLength(double length)
{
    return std::floor(length * 1000.0 + 1e-6) * 0.001;
}

bool CSpotBolt::HasBothPoints() const
{
    return HasAllCoordinates(m_excavation) && HasAllCoordinates(m_rock);
}

void CSpotBolt::ClearPoints()
{
    m_excavation = CPoint3D::Unset();
    m_rock = CPoint3D::Unset();
}

void CSpotBolt::SetBoltLength(double length, bool keep_direction)
{
    if (keep_direction && HasBothPoints()) {
        const CPoint3D w = m_rock - m_excavation;
        const double norm = Length3D(w);
        // Scales the offset: collar (0,0,0), tip (3,4,0) and length 10 give the tip (6,8,0). A
        // bolt of practically no length has no direction, and the other branch avoids dividing by
        // zero.
        m_rock = m_excavation + (norm > FLT_MIN ? w * (length / norm) : w * length);
    }
    m_bolt_length = length;
}

void CSpotBolt::SetExcavationPoint(double x, double y, double z, bool move_rock_point)
{
    const CPoint3D collar{x, y, z};
    // Must run before the collar is overwritten, because the shift is measured from the old one.
    if (move_rock_point && HasBothPoints())
        m_rock += collar - m_excavation;
    m_excavation = collar;
}

void CSpotBolt::UpdateLength()
{
    if (HasBothPoints())
        m_bolt_length = TruncateBoltLength(Length3D(m_rock - m_excavation));
}

void CSpotBolt::ComputeRockPoint()
{
    constexpr double kRadians = std::numbers::pi / 180.0;
    CPoint3D d;
    if (m_in_plane == kBoltAngleToLocalX) {
        // The trend and plunge direction turned -90 degrees about x: the
        // section's y becomes the vertical of the local frame.
        const CPoint3D v = TrendPlungeToVector(m_local_trend, m_local_plunge);
        d = CPoint3D{v.x, v.z, -v.y};
    } else if (m_in_plane == kBoltNormalToBoundary && m_end_bolt) {
        // An end bolt normal to its face runs along z, towards plus on the near end and minus on
        // the far end.
        d = CPoint3D{0.0, 0.0, m_near_end ? 1.0 : -1.0};
    } else if (m_in_plane == kBoltNormalToBoundary) {
        d = CPoint3D{std::cos(m_normal_angle * kRadians), std::sin(m_normal_angle * kRadians), 0.0};
    }
    const double norm = Length3D(d);
    // A unit direction makes the tip lie exactly one bolt length from the collar.
    if (norm > FLT_MIN)
        d *= 1.0 / norm;
    m_rock = m_excavation + d * m_bolt_length;
}

bool CSpotBolt::IsShownInView(int view_id) const
{
    if (view_id == kViewEndSupportDesigner)
        return m_end_bolt;
    if (view_id == kViewPerimeterDesigner)
        return !m_end_bolt;
    return false;
}
