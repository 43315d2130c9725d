/*
 * Finds vertices by position and adds missing ones to a polyline. EnsureVerticesAt searches,
 * inserts what is absent, then searches again.
 */
#include "model/section_vertices.h"

#include "drawing/polyline.h"
#include "foundation/geometry/tolerance.h"

int FindVertexAt(const CPolyLine& polyline, const CPoint2D& point)
{
    for (int i = 0; i < polyline.GetVertexCount(); ++i)
        if (IsSamePoint2D(polyline.GetVertexPoint(i), point))
            return i;
    return -1;
}

bool EnsureVerticesAt(CPolyLine& polyline, const CPoint2D& first, const CPoint2D& second, int& first_index,
                      int& second_index)
{
    // On a false return the indexes are still those found before any insertion.
    first_index = FindVertexAt(polyline, first);
    second_index = FindVertexAt(polyline, second);
    bool found = false;
    if (first_index < 0) {
        polyline.InsertVertexOnOutline(kOutlineInsert, first.x, first.y, nullptr, &found);
        if (!found)
            return false;
    }
    // Equal points share one vertex, so the second needs no insertion.
    if (second_index < 0 && !IsSamePoint2D(first, second)) {
        polyline.InsertVertexOnOutline(kOutlineInsert, second.x, second.y, nullptr, &found);
        if (!found)
            return false;
    }
    // An insertion shifts the vertices behind it: with first at 4, inserting second at 2 moves
    // first to 5.
    first_index = FindVertexAt(polyline, first);
    second_index = FindVertexAt(polyline, second);
    return true;
}
