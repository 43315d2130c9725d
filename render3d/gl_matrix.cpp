/*
 * Builds 4x4 matrices in OpenGL's conventions and takes points through them. Elements are
 * addressed as (row, column) and points are column vectors, so in a * b the factor b acts first.
 * The builders write only some elements and rely on a default CGLMatrix being the identity for the
 * rest. ProjectPoint leads from object to window coordinates, and UnProjectPoint goes back through
 * the inverse of the combined matrix.
 */
#include "render3d/gl_matrix.h"

#include <cmath>
#include <numbers>

CGLMatrix CGLMatrix::Translation(const CPoint3D& offset)
{
    CGLMatrix t;
    t(0, 3) = offset.x;
    t(1, 3) = offset.y;
    t(2, 3) = offset.z;
    return t;
}

CGLMatrix CGLMatrix::Rotation(double degrees, const CPoint3D& axis)
{
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // An axis without length has no direction; returning the identity avoids dividing by zero.
    if (length == 0.0)
        return {};
    const double x = axis.x / length, y = axis.y / length, z = axis.z / length;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians), k = 1.0 - c;
    CGLMatrix r;
    // Rotation about a unit axis, counter-clockwise when the axis points at the viewer. For 90
    // degrees about z, c = 0 and s = 1, so (1, 0, 0) goes to (0, 1, 0).
    r(0, 0) = x * x * k + c;
    r(0, 1) = x * y * k - z * s;
    r(0, 2) = x * z * k + y * s;
    r(1, 0) = y * x * k + z * s;
    r(1, 1) = y * y * k + c;
    r(1, 2) = y * z * k - x * s;
    r(2, 0) = x * z * k - y * s;
    r(2, 1) = y * z * k + x * s;
    r(2, 2) = z * z * k + c;
    return r;
}

CGLMatrix CGLMatrix::Ortho(double left, double right, double bottom, double top, double near_plane, double far_plane)
{
    CGLMatrix o;
    // Each range is scaled and shifted to -1..1, so its two bounds must differ. Left 0 and right
    // 200 give scale 0.01 and shift -1. The view looks along -z, hence the minus in the depth
    // scale.
    o(0, 0) = 2.0 / (right - left);
    o(1, 1) = 2.0 / (top - bottom);
    o(2, 2) = -2.0 / (far_plane - near_plane);
    o(0, 3) = -(right + left) / (right - left);
    o(1, 3) = -(top + bottom) / (top - bottom);
    o(2, 3) = -(far_plane + near_plane) / (far_plane - near_plane);
    return o;
}

CGLMatrix CGLMatrix::Perspective(double fov_y_degrees, double aspect, double near_plane, double far_plane)
{
    // Dividing by 360 halves the angle while converting it to radians: 90 degrees gives tan 45 and
    // f = 1.
    const double f = 1.0 / std::tan(fov_y_degrees * std::numbers::pi / 360.0);
    CGLMatrix p;
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    p(2, 2) = (far_plane + near_plane) / (near_plane - far_plane);
    p(2, 3) = 2.0 * far_plane * near_plane / (near_plane - far_plane);
    // Makes w equal to -z, the distance ahead of the eye, so the later division by w shrinks far
    // things. The diagonal 1 of the identity must be cleared for that.
    p(3, 2) = -1.0;
    p(3, 3) = 0.0;
    return p;
}

CGLMatrix operator*(const CGLMatrix& a, const CGLMatrix& b)
{
    CGLMatrix product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a(r, k) * b(k, c);
            product(r, c) = sum;
        }
    return product;
}

std::array<double, 4> CGLMatrix::Transform(const std::array<double, 4>& v) const
{
    // The fourth component is left undivided; the callers test it for 0 and divide.
    std::array<double, 4> out{};
    for (int r = 0; r < 4; ++r)
        out[static_cast<std::size_t>(r)] =
            (*this)(r, 0) * v[0] + (*this)(r, 1) * v[1] + (*this)(r, 2) * v[2] + (*this)(r, 3) * v[3];
    return out;
}

// Gauss-Jordan elimination with partial pivoting on [A | I].
std::optional<CGLMatrix> CGLMatrix::Inverse() const
{
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        // Taking the largest entry avoids dividing by a zero or tiny pivot, which would magnify
        // rounding errors.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // Only an exact 0 counts as singular; a nearly singular matrix still gets an inverse, with
        // very large elements.
        if (a[pivot][col] == 0.0)
            return std::nullopt;
        if (pivot != col)
            for (int c = 0; c < 8; ++c)
                std::swap(a[pivot][c], a[col][c]);
        // Computed before the loop, which overwrites the pivot itself.
        const double scale = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] *= scale;
        // Rows above the pivot are cleared too, so no back substitution is needed and the right
        // half ends as the inverse.
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0)
                continue;
            // Copied first, because the subtraction sets this very element to 0 midway through the
            // row.
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= factor * a[col][c];
        }
    }
    CGLMatrix inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inverse(r, c) = a[r][c + 4];
    return inverse;
}

std::optional<CPoint3D> ProjectPoint(const CPoint3D& point, const CGLMatrix& modelview, const CGLMatrix& projection,
                                     const CGLViewport& viewport)
{
    const std::array<double, 4> clip = projection.Transform(modelview.Transform({point.x, point.y, point.z, 1.0}));
    if (clip[3] == 0.0)
        return std::nullopt;
    const double x = clip[0] / clip[3], y = clip[1] / clip[3], z = clip[2] / clip[3];
    // Maps -1..1 onto the viewport and depth onto 0..1: with x = 0, a viewport at 0 of width 800
    // gives 400.
    return CPoint3D(viewport.x + viewport.width * (x + 1.0) / 2.0, viewport.y + viewport.height * (y + 1.0) / 2.0,
                    (z + 1.0) / 2.0);
}

std::optional<CPoint3D> UnProjectPoint(const CPoint3D& window, const CGLMatrix& modelview,
                                       const CGLMatrix& projection, const CGLViewport& viewport)
{
    if (viewport.width == 0 || viewport.height == 0)
        return std::nullopt;
    // The product must keep ProjectPoint's order, model-view first and projection second, for its
    // inverse to lead back.
    const std::optional<CGLMatrix> inverse = (projection * modelview).Inverse();
    if (!inverse)
        return std::nullopt;
    // Reverses the viewport mapping: 400 in a width of 800 becomes 0. Window z 0 means the near
    // plane and 1 the far one, so two calls give the ends of the line of sight through a window
    // point.
    const std::array<double, 4> ndc{2.0 * (window.x - viewport.x) / viewport.width - 1.0,
                                    2.0 * (window.y - viewport.y) / viewport.height - 1.0, 2.0 * window.z - 1.0, 1.0};
    const std::array<double, 4> object = inverse->Transform(ndc);
    if (object[3] == 0.0)
        return std::nullopt;
    return CPoint3D(object[0] / object[3], object[1] / object[3], object[2] / object[3]);
}
