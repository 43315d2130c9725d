#pragma once

#include "foundation/geometry/point2d.h"

// A triangle in the plane, corners first, second and third.
class CTriangle2D {
public:
    CPoint2D first;
    CPoint2D second;
    CPoint2D third;

    CTriangle2D() = default;
    CTriangle2D(double x0, double y0, double x1, double y1, double x2, double y2)
        : first(x0, y0), second(x1, y1), third(x2, y2) {}
    CTriangle2D(const CPoint2D& p0, const CPoint2D& p1, const CPoint2D& p2) : first(p0), second(p1), third(p2) {}

    double GetArea() const;
    // True for clockwise and for zero area.
    bool IsClockwise() const;
    // Swaps the first and third corners when the orientation is not the wanted one.
    void SetOrientation(bool clockwise);
    bool Contains(const CPoint2D& point, int on_edge) const;
};
