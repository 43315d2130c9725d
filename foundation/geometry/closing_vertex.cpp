/*
 * Compares only the two end vertices, so at most one repeat is left out.
 */
#include "foundation/geometry/closing_vertex.h"

#include "foundation/geometry/tolerance.h"

int CountWithoutClosingVertex(const CPoint2DArray& polygon)
{
    const int count = static_cast<int>(polygon.size());
    if (count >= 2 && IsSamePoint2D(polygon.front(), polygon.back()))
        return count - 1;
    return count;
}
