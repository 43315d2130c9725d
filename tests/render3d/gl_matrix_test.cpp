#include "render3d/gl_matrix.h"

#include "tests/render3d/render3d_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void ExpectMatrixNear(const CGLMatrix& actual, const CGLMatrix& expected, double tolerance)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << "row " << r << " column " << c;
}

// glOrtho(l, r, b, t, n, f) is diag(2/(r-l), 2/(t-b), -2/(f-n)) with the
// translation -(r+l)/(r-l), -(t+b)/(t-b), -(f+n)/(f-n) in the last column.
TEST(GLMatrix, OrthoOfAnOffCentreBox)
{
    const CGLMatrix o = CGLMatrix::Ortho(-2.0, 6.0, -1.0, 3.0, 1.0, 11.0);
    CGLMatrix expected;
    expected(0, 0) = 2.0 / 8.0;
    expected(1, 1) = 2.0 / 4.0;
    expected(2, 2) = -2.0 / 10.0;
    expected(0, 3) = -4.0 / 8.0;
    expected(1, 3) = -2.0 / 4.0;
    expected(2, 3) = -12.0 / 10.0;
    ExpectMatrixNear(o, expected, 1e-15);
}

// gluPerspective(fovy, aspect, n, f): f' = cot(fovy / 2); diag(f'/aspect, f',
// (f+n)/(n-f)), element (2, 3) = 2 f n / (n - f), element (3, 2) = -1, (3, 3) = 0.
// For 22.5 degrees, cot(11.25 degrees) = 5.02733949212585.
TEST(GLMatrix, PerspectiveOfTheCameraDefault)
{
    const CGLMatrix p = CGLMatrix::Perspective(22.5, 2.0, 6.0, 120.0);
    CGLMatrix expected;
    expected(0, 0) = 5.02733949212585 / 2.0;
    expected(1, 1) = 5.02733949212585;
    expected(2, 2) = 126.0 / -114.0;
    expected(2, 3) = 1440.0 / -114.0;
    expected(3, 2) = -1.0;
    expected(3, 3) = 0.0;
    ExpectMatrixNear(p, expected, 1e-13);
}

TEST(GLMatrix, RotationsTurnAxesCounterClockwise)
{
    struct Row {
        const char* name;
        double degrees;
        CPoint3D axis;
        CPoint3D point;
        CPoint3D expected;
    };
    const Row rows[] = {
        {"90 about z takes x to y", 90.0, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"90 about x takes y to z", 90.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"-90 about y takes x to z", -90.0, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {"unnormalised axis", 90.0, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}},
        // 120 degrees about (1,1,1) cycles the axes: x -> y -> z.
        {"120 about the diagonal", 120.0, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"axis without length", 45.0, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto v = CGLMatrix::Rotation(row.degrees, row.axis).Transform({row.point.x, row.point.y, row.point.z, 1});
        ExpectPointNear({v[0], v[1], v[2]}, row.expected, 1e-15);
        EXPECT_EQ(v[3], 1.0);
    }
}

TEST(GLMatrix, ProductAppliesTheRightFactorFirst)
{
    // Translate after rotating: (1,0,0) -> (0,1,0) -> (10,1,0).
    const CGLMatrix m = CGLMatrix::Translation({10, 0, 0}) * CGLMatrix::Rotation(90, {0, 0, 1});
    const auto v = m.Transform({1, 0, 0, 1});
    ExpectPointNear({v[0], v[1], v[2]}, {10, 1, 0}, 1e-15);
}

TEST(GLMatrix, InverseUndoesACompositeAndRefusesASingularMatrix)
{
    const CGLMatrix m = CGLMatrix::Perspective(30, 1.5, 0.5, 50) * CGLMatrix::Translation({1, -2, -9}) *
                        CGLMatrix::Rotation(33, {1, 2, 0.5});
    const std::optional<CGLMatrix> inverse = m.Inverse();
    ASSERT_TRUE(inverse);
    ExpectMatrixNear(m * *inverse, CGLMatrix::Identity(), 1e-12);

    CGLMatrix flat;
    flat(2, 2) = 0.0;
    EXPECT_FALSE(flat.Inverse());
}

// With identity model-view, glOrtho(-7.8, 7.8, -3.9, 3.9, -40, 40) and an
// 800 x 400 viewport, the box corner (7.8, 3.9) is the window's top right
// corner, x = -7.8 its left edge, and z = 0 lies half way in depth
// (window z = (ndc z + 1) / 2, ndc z = -z / 40).
TEST(GLMatrix, ProjectAndUnProjectFollowTheWindowMapping)
{
    const CGLMatrix projection = CGLMatrix::Ortho(-7.8, 7.8, -3.9, 3.9, -40, 40);
    const CGLViewport viewport{0, 0, 800, 400};
    struct Row {
        CPoint3D model;
        CPoint3D window;
    };
    const Row rows[] = {
        {{7.8, 3.9, 0.0}, {800, 400, 0.5}},
        {{-7.8, -3.9, 0.0}, {0, 0, 0.5}},
        {{0.0, 0.0, 40.0}, {400, 200, 0.0}},
        {{3.9, 0.0, -20.0}, {600, 200, 0.75}},
    };
    for (const Row& row : rows) {
        const std::optional<CPoint3D> window = ProjectPoint(row.model, CGLMatrix(), projection, viewport);
        ASSERT_TRUE(window);
        ExpectPointNear(*window, row.window, 1e-12);
        const std::optional<CPoint3D> back = UnProjectPoint(row.window, CGLMatrix(), projection, viewport);
        ASSERT_TRUE(back);
        ExpectPointNear(*back, row.model, 1e-12);
    }
    EXPECT_FALSE(UnProjectPoint({1, 1, 0.5}, CGLMatrix(), projection, CGLViewport{0, 0, 0, 400}));
}

// A point in the eye's own plane (w = 0 after a perspective) has no window position.
TEST(GLMatrix, PointInTheEyePlaneHasNoProjection)
{
    const CGLMatrix projection = CGLMatrix::Perspective(45, 1, 1, 10);
    EXPECT_FALSE(ProjectPoint({1, 1, 0}, CGLMatrix(), projection, CGLViewport{0, 0, 100, 100}));
}

}  // namespace
