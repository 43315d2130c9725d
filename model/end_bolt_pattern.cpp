/*
 * Stores the lattice input and recomputes both tip positions whenever the bolt length or the faces
 * change, so the setters may be called in either order.
 */
#include "model/end_bolt_pattern.h"

#include "foundation/geometry/tolerance.h"

void CEndBoltPattern::SetBoltLength(double length)
{
    m_bolt_length = length;
    UpdateTips();
}

void CEndBoltPattern::SetEndPositions(double far_face, double near_face)
{
    m_far_face = far_face;
    m_near_face = near_face;
    UpdateTips();
}

void CEndBoltPattern::UpdateTips()
{
    // With faces at 0 and 20 and a length of 3, the tips lie at -3 and 23.
    m_far_tip = m_far_face - m_bolt_length;
    m_near_tip = m_near_face + m_bolt_length;
}

bool CEndBoltPattern::IsEqual(const CEndBoltPattern& other) const
{
    return m_bolt_length == other.m_bolt_length && IsSamePoint2D(m_centre, other.m_centre) &&
           m_vertical_spacing == other.m_vertical_spacing &&
           m_horizontal_spacing == other.m_horizontal_spacing && m_bolt_property == other.m_bolt_property;
}
