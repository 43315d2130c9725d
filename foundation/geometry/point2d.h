#pragma once

#include <cfloat>
#include <vector>

// A point or offset in the plane. A point that has not been set holds DBL_MAX
// in both coordinates (see Unset / IsUnset); default construction gives the origin.
struct CPoint2D {
    double x = 0.0;
    double y = 0.0;

    constexpr CPoint2D() = default;
    constexpr CPoint2D(double px, double py) : x(px), y(py) {}

    static constexpr CPoint2D Unset() { return {DBL_MAX, DBL_MAX}; }
    constexpr bool IsUnset() const { return x == DBL_MAX && y == DBL_MAX; }

    // Exact comparison: the geometry code decides "differs exactly" with this;
    // tolerant comparisons live in tolerance.h.
    friend constexpr bool operator==(const CPoint2D&, const CPoint2D&) = default;

    constexpr CPoint2D& operator+=(const CPoint2D& o) { x += o.x; y += o.y; return *this; }
    constexpr CPoint2D& operator-=(const CPoint2D& o) { x -= o.x; y -= o.y; return *this; }
    constexpr CPoint2D& operator*=(double f) { x *= f; y *= f; return *this; }
    friend constexpr CPoint2D operator+(CPoint2D a, const CPoint2D& b) { return a += b; }
    friend constexpr CPoint2D operator-(CPoint2D a, const CPoint2D& b) { return a -= b; }
    friend constexpr CPoint2D operator*(CPoint2D a, double f) { return a *= f; }
    friend constexpr CPoint2D operator*(double f, CPoint2D a) { return a *= f; }
};

// The growable array of 2D points that polygons, polylines and boundaries travel in.
using CPoint2DArray = std::vector<CPoint2D>;
