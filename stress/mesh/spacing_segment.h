#pragma once

#include "foundation/geometry/point2d.h"

// A boundary segment that keeps interior nodes away: a point is too close
// when its distance to the segment is below `factor` times the segment's length.
struct BCSpacingSegment {
    CPoint2D start;
    CPoint2D end;
    double factor = 0.0;

    double Length() const;
    bool Crowds(const CPoint2D& point) const;
};
