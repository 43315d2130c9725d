#pragma once

#include "foundation/geometry/point3d.h"

#include <array>
#include <optional>

// A 4 x 4 matrix laid out as OpenGL keeps it: column by column, so element
// (row r, column c) is m[4 c + r]. The functions build exactly the matrices
// the fixed-function calls of the same names multiply in, so a matrix built
// here loads into OpenGL unchanged and projects points the way it would.
struct CGLMatrix {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static CGLMatrix Identity() { return {}; }
    static CGLMatrix Translation(const CPoint3D& offset);
    // A rotation by the angle in degrees about the axis (normalised here; an
    // axis without length leaves the identity), as glRotated.
    static CGLMatrix Rotation(double degrees, const CPoint3D& axis);
    static CGLMatrix Ortho(double left, double right, double bottom, double top, double near_plane, double far_plane);
    // The field of view in degrees is the vertical one, as gluPerspective.
    static CGLMatrix Perspective(double fov_y_degrees, double aspect, double near_plane, double far_plane);

    double operator()(int row, int column) const { return m[static_cast<std::size_t>(4 * column + row)]; }
    double& operator()(int row, int column) { return m[static_cast<std::size_t>(4 * column + row)]; }

    friend CGLMatrix operator*(const CGLMatrix& a, const CGLMatrix& b);
    // The matrix times the column (x, y, z, w).
    std::array<double, 4> Transform(const std::array<double, 4>& v) const;
    // None for a singular matrix.
    std::optional<CGLMatrix> Inverse() const;

    friend bool operator==(const CGLMatrix&, const CGLMatrix&) = default;
};

// A viewport as glViewport takes it: lower left corner and size in pixels.
struct CGLViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const CGLViewport&, const CGLViewport&) = default;
};

// What gluProject gives: OpenGL window x and y (origin at the lower left)
// and the depth 0..1; none when the point lies in the eye's plane (w = 0).
std::optional<CPoint3D> ProjectPoint(const CPoint3D& point, const CGLMatrix& modelview, const CGLMatrix& projection,
                                     const CGLViewport& viewport);
// What gluUnProject gives: the model point at the window position and depth;
// none for singular matrices or an empty viewport.
std::optional<CPoint3D> UnProjectPoint(const CPoint3D& window, const CGLMatrix& modelview,
                                       const CGLMatrix& projection, const CGLViewport& viewport);
