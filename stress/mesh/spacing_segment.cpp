/*
 * Scales a segment's keep-away distance by its length.
 */
#include "stress/mesh/spacing_segment.h"

#include "foundation/geometry/segment_distance.h"

#include <cmath>

double BCSpacingSegment::Length() const
{
    return std::hypot(end.x - start.x, end.y - start.y);
}

bool BCSpacingSegment::Crowds(const CPoint2D& point) const
{
    double distance = 0.0;
    DistanceToSegment2D(start, end, point, distance);
    // Strict comparison: with factor 0.5 and length 4, a point at distance 2 does not crowd.
    return factor * Length() > distance;
}
