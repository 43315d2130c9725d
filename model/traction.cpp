/*
 * Holds each end of a pressure both as a point and as an anchor on the section, and converts
 * between the two. After a point is moved it has to be anchored; after the section changes, the
 * points are worked out again from the anchors.
 */
#include "model/traction.h"

#include "foundation/geometry/tolerance.h"

bool CTraction::AnchorStartPoint(const CPolyLine& section)
{
    return AnchorPointOnSection(section, m_start_point, m_start);
}

bool CTraction::AnchorEndPoint(const CPolyLine& section)
{
    return AnchorPointOnSection(section, m_end_point, m_end);
}

void CTraction::UpdatePointsFromAnchors(const CPolyLine& section)
{
    // Overwrites both points, so a moved point that has not been anchored is lost here.
    m_start_point = GetPerimeterPoint(section, m_start);
    m_end_point = GetPerimeterPoint(section, m_end);
}

void CTraction::OnVertexInserted(int index, int last, double split)
{
    m_start.OnVertexInserted(index, last, split);
    m_end.OnVertexInserted(index, last, split);
}

bool CTraction::OnVertexDeleted(int index, int last)
{
    // Both anchors are updated before the results are combined; a direct || would skip the end
    // whenever the start is lost.
    const bool start_lost = m_start.OnVertexDeleted(index, last);
    const bool end_lost = m_end.OnVertexDeleted(index, last);
    return start_lost || end_lost;
}

bool CTraction::IsSameAs(const CTraction& other) const
{
    return m_passive == other.m_passive && m_pressure == other.m_pressure &&
           IsSamePoint2D(m_start_point, other.m_start_point) && IsSamePoint2D(m_end_point, other.m_end_point);
}
