#pragma once

#include "foundation/geometry/point2d.h"

class CPolyLine;

// Makes both points vertices of the polyline, inserting each that is not yet
// one at its foot on the nearest segment (through the virtual insertion, so
// a section re-anchors its supports), and finds the first vertex equal to
// each. False when a point that is not a vertex lies beside every segment;
// insertions made before stay. An index stays -1 when the inserted foot is
// not the point itself (a point off the outline).
bool EnsureVerticesAt(CPolyLine& polyline, const CPoint2D& first, const CPoint2D& second, int& first_index,
                      int& second_index);

// The first vertex equal to the point (point tolerance), -1 when none.
int FindVertexAt(const CPolyLine& polyline, const CPoint2D& point);
