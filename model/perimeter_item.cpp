/*
 * Converts an item's ends between points and section anchors, and passes vertex changes on to both
 * anchors. Those changes leave the stored points stale until UpdatePointsFromAnchors runs.
 */
#include "model/perimeter_item.h"

#include "foundation/geometry/tolerance.h"

bool CPerimeterItem::AnchorStartPoint(const CPolyLine& section)
{
    return AnchorPointOnSection(section, m_start_point, m_start);
}

bool CPerimeterItem::AnchorEndPoint(const CPolyLine& section)
{
    return AnchorPointOnSection(section, m_end_point, m_end);
}

void CPerimeterItem::UpdatePointsFromAnchors(const CPolyLine& section)
{
    m_start_point = GetPerimeterPoint(section, m_start);
    m_end_point = GetPerimeterPoint(section, m_end);
}

void CPerimeterItem::OnVertexInserted(int index, int last, double split)
{
    m_start.OnVertexInserted(index, last, split);
    m_end.OnVertexInserted(index, last, split);
}

bool CPerimeterItem::OnVertexDeleted(int index, int last)
{
    // Both calls run before the results are combined: a short-circuited || would leave the end
    // anchor unshifted.
    const bool start_lost = m_start.OnVertexDeleted(index, last);
    const bool end_lost = m_end.OnVertexDeleted(index, last);
    return start_lost || end_lost;
}

bool CPerimeterItem::HasSameEnds(const CPerimeterItem& other) const
{
    // Points are compared because one vertex has two anchors: fraction 1 of a segment, fraction 0
    // of the next.
    return IsSamePoint2D(m_start_point, other.m_start_point) && IsSamePoint2D(m_end_point, other.m_end_point);
}
