#include "render3d/gl_project.h"
#include "render3d/recording_backend.h"
#include "render3d/render_capture.h"

#include "tests/render3d/render3d_test_support.h"

#include <gtest/gtest.h>

namespace {

// An 800 x 400 client area under glOrtho(-7.8, 7.8, -3.9, 3.9, -40, 40):
// 800 / 15.6 pixels per model unit in x and 400 / 7.8 in y (the same scale).
class GLProjection : public ::testing::Test {
protected:
    GLProjection()
    {
        backend.SetViewport({0, 0, 800, 400});
        backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-7.8, 7.8, -3.9, 3.9, -40, 40));
    }
    const CPixelRect client{0, 0, 800, 400};
    CRecordingRenderBackend backend;
    CRenderBackendScope scope{backend};
};

TEST_F(GLProjection, ViewCoordinatesCountYDownFromTheTop)
{
    const std::optional<CPoint3D> gl = GLProject({-7.8, 3.9, 0});
    const std::optional<CPoint3D> view = GLProjectToView({-7.8, 3.9, 0}, client);
    ASSERT_TRUE(gl && view);
    ExpectPointNear(*gl, {0, 400, 0.5}, 1e-12);
    ExpectPointNear(*view, {0, 0, 0.5}, 1e-12);
}

// The pick ray through the pixel (400, 200) of the window passes its centre
// (400.5, 400 - 200 + 0.5): x = 0.5 / (800 / 15.6) = 0.00975, y the same; it
// runs from the near plane (z = 40, depth 0) to the far plane (z = -40).
TEST_F(GLProjection, PickRayRunsThroughThePixelCentreFromNearToFar)
{
    const std::optional<CPickRay> ray = GLGetPickRay({400, 200}, client);
    ASSERT_TRUE(ray);
    ExpectPointNear(ray->near_point, {0.00975, 0.00975, 40}, 1e-12);
    ExpectPointNear(ray->far_point, {0.00975, 0.00975, -40}, 1e-12);

    const std::optional<CPoint3D> corner = GLUnProjectPixel(0, 0, 0.5, 0.0);
    ASSERT_TRUE(corner);
    ExpectPointNear(*corner, {-7.8, -3.9, 0}, 1e-12);
}

TEST_F(GLProjection, SixPixelsApartNoLongerCoincide)
{
    const double unit = 15.6 / 800.0;  // model units per pixel
    struct Row {
        double dx_pixels;
        double dy_pixels;
        bool coincide;
    };
    const Row rows[] = {{0, 0, true}, {5.9, 0, true}, {6.0, 0, false}, {0, 5.9, true},
                        {0, 6.0, false}, {5.9, 5.9, true}, {-5.9, 0, true}, {0, -6.1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.dx_pixels << ", " << row.dy_pixels);
        const CPoint3D a(1.0, 0.5, 3.0);
        const CPoint3D b(1.0 + row.dx_pixels * unit, 0.5 + row.dy_pixels * unit, -7.0);
        EXPECT_EQ(GLPointsCoincideOnScreen(a, b, client), row.coincide);
    }
}

// The snapshot keeps the pass's matrices: after the output has moved on it
// still turns a window position into the point the pass showed there.
TEST_F(GLProjection, SnapshotUnProjectsWithTheMatricesOfItsPass)
{
    CGLMatrixSnapshot snapshot;
    EXPECT_FALSE(snapshot.UnProject(10, 10, 0.5));
    snapshot.Capture();
    ASSERT_TRUE(snapshot.IsValid());
    backend.LoadMatrix(EMatrixMode::ModelView, CGLMatrix::Translation({100, 100, 0}));
    backend.SetViewport({0, 0, 10, 10});

    const std::optional<CPoint3D> p = snapshot.UnProjectInView({399, 199}, client, 0.5);
    ASSERT_TRUE(p);
    // Window row 199 is OpenGL row 400 - 199 = 201; the pixel's centre
    // (399.5, 201.5) lies 0.5 px left of and 1.5 px above the middle.
    ExpectPointNear(*p, {-0.00975, 3 * 0.00975, 0}, 1e-12);
}

TEST_F(GLProjection, NothingIsProjectedWhileCapturingOrWithoutABackend)
{
    {
        CGLCaptureGuard capture;
        EXPECT_FALSE(GLProject({0, 0, 0}));
        EXPECT_FALSE(GLGetPickRay({1, 1}, client));
        EXPECT_FALSE(GLPointsCoincideOnScreen({0, 0, 0}, {0, 0, 0}, client));
        CGLMatrixSnapshot snapshot;
        snapshot.Capture();
        EXPECT_FALSE(snapshot.IsValid());
    }
    SetRenderBackend(nullptr);
    EXPECT_FALSE(GLUnProject(1, 1, 0.5));
    SetRenderBackend(&backend);
}

TEST_F(GLProjection, PerspectiveUnProjectAtDepthZeroLiesOnTheNearPlane)
{
    backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Perspective(22.5, 2.0, 6.0, 120.0));
    backend.LoadMatrix(EMatrixMode::ModelView, CGLMatrix::Translation({0, 0, -60}));
    const std::optional<CPickRay> ray = GLGetPickRay({123, 321}, client);
    ASSERT_TRUE(ray);
    // Eye space z = model z - 60: the near plane (eye z = -6) is model z = 54,
    // the far plane (eye z = -120) model z = -60.
    EXPECT_NEAR(ray->near_point.z, 54.0, 1e-9);
    EXPECT_NEAR(ray->far_point.z, -60.0, 1e-9);
}

}  // namespace
