#pragma once

#include <vector>

#include "foundation/geometry/point2d.h"
#include "model/perimeter_anchor.h"

class CPolyLine;

// The tables the support pressures and the shotcrete layers build from the
// opening section to spread their items along the perimeter.

// One record per section vertex, in vertex order.
struct CPerimeterVertex
{
    CPoint2D point = CPoint2D::Unset();
    // Unit sum of the normals of the two sides that meet at the vertex.
    CPoint2D corner_direction{0.0, 0.0};
    // Unit normal of the side that ends at the vertex.
    CPoint2D normal{0.0, 0.0};
    double corner_cosine = 0.0;
};

using CPerimeterVertexTable = std::vector<CPerimeterVertex>;

// The normal of a side is its direction turned a quarter anticlockwise. A
// side of no length (a vertex repeating the one before) has no direction: it
// takes the normal of the nearest side before it that has one, so no NaN
// ever reaches the tables.
CPerimeterVertexTable BuildPerimeterVertexTable(const CPolyLine& section);

// One record per perimeter point (vertices and item ends) in perimeter
// order, closed by a repeat of vertex 0; stretch j runs from record j to
// record j + 1. Payload: the indices of the items covering the stretch.
struct CPerimeterPoint
{
    CPoint2D point = CPoint2D::Unset();
    CPoint2D corner_direction{0.0, 0.0};
    CPoint2D normal{0.0, 0.0};
    double factor = 0.0;
    CPerimeterAnchor anchor{-1, 0.0};
    std::vector<int> payload;
};

using CPerimeterPointTable = std::vector<CPerimeterPoint>;

// An item as the point table sees it: its two anchors, the points stored
// for them, and whether it covers stretches at all.
struct CPerimeterItemEnds
{
    CPerimeterAnchor start;
    CPerimeterAnchor end;
    CPoint2D start_point;
    CPoint2D end_point;
    bool counts = true;
};

// Vertex records take the vertex table's point, corner direction and normal
// (factor 0, for the caller to set); every item end that is not a vertex is
// inserted in perimeter order with factor 1 and its side's normal; then each
// item that counts covers the stretches from its start to its end, across
// vertex 0 when needed, the whole loop when both ends are one record. A
// vertex repeating the vertex before it gets no record of its own (a
// zero-length stretch is skipped): its anchors find the record it repeats.
// An item whose end cannot be found covers nothing, so the walk always ends.
CPerimeterPointTable BuildPerimeterPointTable(const CPerimeterVertexTable& vertices,
                                              const std::vector<CPerimeterItemEnds>& items);

// The record of the anchor, -1 when the table has none.
int FindPerimeterRecord(const CPerimeterPointTable& table, const CPerimeterAnchor& anchor);
