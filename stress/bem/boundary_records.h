#pragma once

#include "foundation/geometry/point2d.h"

#include <vector>

// One input boundary: segment k runs from point k to point k + 1. Per segment:
// the element count (-1 divide automatically, 0 no elements, m > 0 m equal
// elements), the normal pressure (compression positive) and the shear traction.
struct CBoundaryPolyline
{
    CPoint2DArray points;
    std::vector<int> elementCounts;
    std::vector<double> normalPressures;
    std::vector<double> shearTractions;
};

// One straight boundary segment that receives elements, with tractions prescribed.
struct CBoundaryLine
{
    int elementCount = 0;
    CPoint2D start;
    CPoint2D end;
    double normalPressure = 0.0;
    double shearTraction = 0.0;
};

// One constant element, collocated at its midpoint. Its local axes are x along
// (cosb, sinb) and y along the left-hand normal (-sinb, cosb); around an opening
// given counter-clockwise the normal points into the opening.
struct CBoundaryElement
{
    CPoint2D start;
    CPoint2D end;
    CPoint2D mid;
    double length = 0.0;
    double cosb = 1.0;
    double sinb = 0.0;
    double normalPressure = 0.0;
    double shearTraction = 0.0;

    double HalfLength() const { return 0.5 * length; }
};

// A point at which the stresses are wanted, with its results: the tensor in the
// section frame and the major and minor principal stresses, compression
// positive. A label that is not positive marks a point whose results are
// meaningless (too near an element end).
struct CFieldPoint
{
    int label = 0;
    double x = 0.0;
    double y = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    double szz = 0.0;
    double sxy = 0.0;
    double sxz = 0.0;
    double syz = 0.0;
    double sigma1 = 0.0;
    double sigma3 = 0.0;

    bool IsValid() const { return label > 0; }
};
