/*
 * Derives three perpendicular axes from a trend and plunge by cross products, then uses them as
 * the columns of a change of basis.
 */
#include "foundation/geometry/section_frame.h"

#include "foundation/geometry/angle.h"
#include "foundation/geometry/trend_plunge.h"
#include "foundation/geometry/vector_ops.h"

#include <cmath>

std::array<CPoint3D, 3> SectionFrameAxes(double trend, double plunge)
{
    std::array<CPoint3D, 3> axes;
    CPoint3D& x_axis = axes[0];
    CPoint3D& y_axis = axes[1];
    CPoint3D& z_axis = axes[2];
    // At 90 the axis is parallel to up and their cross product vanishes, so the trend supplies y'
    // instead.
    if (plunge != 90.0) {
        z_axis = TrendPlungeToVector(trend, plunge) * -1.0;
        CrossProduct3D(CPoint3D(0.0, 0.0, 1.0), z_axis, x_axis);
        CrossProduct3D(z_axis, x_axis, y_axis);
    } else {
        z_axis = CPoint3D(0.0, 0.0, 1.0);
        const double t = DegreesToRadians(trend);
        y_axis = CPoint3D(std::sin(t), std::cos(t), 0.0);
        CrossProduct3D(y_axis, z_axis, x_axis);
    }
    // Needed because up x z' has only the length cos(plunge), 0.5 at a plunge of 60.
    for (CPoint3D& axis : axes)
        Normalize3DVec(axis);
    return axes;
}

CPoint3D SectionToGlobal(const std::array<CPoint3D, 3>& axes, const CPoint3D& vector)
{
    return axes[0] * vector.x + axes[1] * vector.y + axes[2] * vector.z;
}
