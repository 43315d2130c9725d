#pragma once

#include "stress/mesh/quad_conversion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Small geometric and face helpers shared by the steps of the quadrilateral
// conversion.
namespace quad_face {

inline double Cross(const CPoint2D& o, const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

inline bool IsTriangle(const QuadFace& f)
{
    return f[0] == f[1];
}

inline bool IsDead(const QuadFace& f)
{
    return f[0] < 0;
}

// The corners of a face in order: three for a triangle, four for a quadrilateral.
inline std::vector<int> Corners(const QuadFace& f)
{
    if (IsTriangle(f))
        return {f[1], f[2], f[3]};
    return {f[0], f[1], f[2], f[3]};
}

// A face from a polygon of three or four corners.
inline QuadFace FromCorners(const std::vector<int>& c)
{
    if (c.size() == 3)
        return {c[0], c[0], c[1], c[2]};
    return {c[0], c[1], c[2], c[3]};
}

inline std::size_t PlaceOf(const std::vector<int>& corners, int vertex)
{
    return static_cast<std::size_t>(std::find(corners.begin(), corners.end(), vertex) - corners.begin());
}

// The counter-clockwise angle at o from the ray to `first` round to the ray
// to `second`, in [0, 2pi): 0 for rays that agree, pi for opposite rays.
inline double CornerAngle(const CPoint2D& o, const CPoint2D& first, const CPoint2D& second)
{
    constexpr double kSameDirection = 1e-9;
    const double l1 = std::hypot(first.x - o.x, first.y - o.y);
    const double l2 = std::hypot(second.x - o.x, second.y - o.y);
    if (l1 > 0.0 && l2 > 0.0) {
        const double ux = (first.x - o.x) / l1, uy = (first.y - o.y) / l1;
        const double vx = (second.x - o.x) / l2, vy = (second.y - o.y) / l2;
        if (std::fabs(ux - vx) < kSameDirection && std::fabs(uy - vy) < kSameDirection)
            return 0.0;
        if (std::fabs(ux + vx) < kSameDirection && std::fabs(uy + vy) < kSameDirection)
            return std::numbers::pi;
    }
    double angle = std::atan2(second.y - o.y, second.x - o.x) - std::atan2(first.y - o.y, first.x - o.x);
    while (angle < 0.0)
        angle += 2.0 * std::numbers::pi;
    while (angle >= 2.0 * std::numbers::pi)
        angle -= 2.0 * std::numbers::pi;
    return angle;
}

} // namespace quad_face
