#include "foundation/geometry/section_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const CPoint3D& actual, const CPoint3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

} // namespace

// The section is seen looking along the trend: z' points back against it,
// x' lies level to the right, y' is the section's up. Worked by hand:
//   trend 0, plunge 0: z' south (0, -1, 0), x' east, y' straight up;
//   trend 90, plunge 0: z' west, x' south (0, -1, 0), y' up;
//   trend 0, plunge 30: the axis (0, cos 30, -sin 30), z' its opposite,
//     x' = up x z' = (cos 30, 0, 0) / cos 30 = east, y' = z' x x' =
//     (0, sin 30, cos 30);
//   trend 40, plunge 90: z' up, y' = (sin 40, cos 40, 0), x' = y' x z' =
//     (cos 40, -sin 40, 0).
TEST(SectionFrameAxes, LooksAlongTheTrendWithUpOnTop)
{
    const double c30 = std::sqrt(3.0) / 2;
    const double s40 = std::sin(40 * M_PI / 180);
    const double c40 = std::cos(40 * M_PI / 180);
    struct Row {
        double trend, plunge;
        CPoint3D x, y, z;
    };
    const Row rows[] = {
        {0, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {90, 0, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
        {0, 30, {1, 0, 0}, {0, 0.5, c30}, {0, -c30, 0.5}},
        {40, 90, {c40, -s40, 0}, {s40, c40, 0}, {0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.trend << "/" << row.plunge);
        const std::array<CPoint3D, 3> axes = SectionFrameAxes(row.trend, row.plunge);
        ExpectNear(axes[0], row.x);
        ExpectNear(axes[1], row.y);
        ExpectNear(axes[2], row.z);
        // A vector of components (a, b, c) is a x' + b y' + c z'.
        ExpectNear(SectionToGlobal(axes, {2, -3, 0.5}), row.x * 2 + row.y * -3 + row.z * 0.5);
    }
}
