#pragma once

#include <cfloat>
#include <vector>

// A point or a vector in space. A point that has not been set holds DBL_MAX
// in every coordinate (see Unset / IsUnset); default construction gives (0, 0, 0).
struct CPoint3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr CPoint3D() = default;
    constexpr CPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

    static constexpr CPoint3D Unset() { return {DBL_MAX, DBL_MAX, DBL_MAX}; }
    constexpr bool IsUnset() const { return x == DBL_MAX && y == DBL_MAX && z == DBL_MAX; }

    friend constexpr bool operator==(const CPoint3D&, const CPoint3D&) = default;

    constexpr CPoint3D& operator+=(const CPoint3D& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr CPoint3D& operator-=(const CPoint3D& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr CPoint3D& operator*=(double f) { x *= f; y *= f; z *= f; return *this; }
    friend constexpr CPoint3D operator+(CPoint3D a, const CPoint3D& b) { return a += b; }
    friend constexpr CPoint3D operator-(CPoint3D a, const CPoint3D& b) { return a -= b; }
    friend constexpr CPoint3D operator*(CPoint3D a, double f) { return a *= f; }
    friend constexpr CPoint3D operator*(double f, CPoint3D a) { return a *= f; }
};

using CPoint3DArray = std::vector<CPoint3D>;
