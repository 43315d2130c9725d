#include "tests/view3d/matrix_expect.h"
#include "view3d/camera3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectMatrixNear(const CGLMatrix& actual, const CGLMatrix& expected)
{
    ExpectMatrixNear(actual, expected, 1e-12);
}

CPoint3D Apply(const CGLMatrix& m, const CPoint3D& p)
{
    const auto v = m.Transform({p.x, p.y, p.z, 1.0});
    return {v[0], v[1], v[2]};
}

// A box 10 wide (x), 6 high (y) and 20 long (z): its largest extent A = 20.
CCamera3D::CBox Box()
{
    return {{0, 0, 0}, {10, 6, 20}};
}

// The fit rule on an 800 x 400 client (aspect 2), zoom at its default 1.3
// for the orthographic panes: the pane shows the visible extents H across
// and V up; with H / V above the aspect the width decides (half height
// H / 2 / aspect), else the height (V / 2); near and far lie at -+2A.
//   front (H, V) = (10, 6): 10/6 < 2, half height 3, x 1.3 = 3.9;
//   top (10, 20): 0.5 < 2, half height 10, x 1.3 = 13;
//   side (20, 6): 3.33 > 2, half height 20 / 2 / 2 = 5, x 1.3 = 6.5;
// the perspective sees 25 x 0.9 = 22.5 degrees from 0.3 A to 6 A.
TEST(Camera3D, ProjectionsFitTheBoxToTheClientArea)
{
    struct Row {
        const char* name;
        int code;
        CGLMatrix expected;
    };
    const Row rows[] = {
        {"front", 102, CGLMatrix::Ortho(-7.8, 7.8, -3.9, 3.9, -40, 40)},
        {"top", 101, CGLMatrix::Ortho(-26, 26, -13, 13, -40, 40)},
        {"side", 103, CGLMatrix::Ortho(-13, 13, -6.5, 6.5, -40, 40)},
        {"perspective", 104, CGLMatrix::Perspective(22.5, 2, 6, 120)},
        {"no projection", 110, CGLMatrix()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCamera3D camera(row.code);
        ExpectMatrixNear(camera.SetProjection(800, 400, Box()), row.expected);
    }
}

TEST(Camera3D, OrthoWindowIsTheModelRectangleAboutTheBoxCentre)
{
    CCamera3D front(102);
    front.SetProjection(800, 400, Box());
    const std::array<double, 4> expected{5 - 7.8, 3 + 3.9, 5 + 7.8, 3 - 3.9};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(front.GetOrthoWindow()[i], expected[i], 1e-12);
}

// Height 0 takes aspect 1: front H / V = 1.67 > 1, half height 10 / 2 = 5.
// A flat model (V = 0) takes the ratio 1; in a wide pane its height would
// leave no window at all, so the width decides instead: 10 / 2 / 2 = 2.5.
TEST(Camera3D, DegenerateClientOrModelStillGivesAWindow)
{
    CCamera3D front(102);
    ExpectMatrixNear(front.SetProjection(800, 0, Box()), CGLMatrix::Ortho(-6.5, 6.5, -6.5, 6.5, -40, 40));
    const CCamera3D::CBox flat{{0, 0, 0}, {10, 0, 20}};
    ExpectMatrixNear(front.SetProjection(800, 400, flat), CGLMatrix::Ortho(-6.5, 6.5, -3.25, 3.25, -40, 40));
}

TEST(Camera3D, ModelViewsTurnEachPaneTowardsTheBoxCentre)
{
    const CCamera3D::CBox box = Box();
    const CPoint3D c = box.Centre();
    CCamera3D camera;
    struct Row {
        const char* name;
        int code;
        CPoint3D expected;
    };
    // The point c + (1, 2, 3) in eye coordinates: the front pane looks along
    // -z; the top pane turns y towards the eye (y -> z, z -> -y); the side
    // pane turns -z to the right (x -> z, z -> -x).
    const Row rows[] = {{"front", 102, {1, 2, 3}}, {"top", 101, {1, -3, 2}}, {"side", 103, {-3, 2, 1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CPoint3D eye = Apply(camera.SetModelView(row.code, {20, 20, 0}, 0, box), c + CPoint3D(1, 2, 3));
        EXPECT_NEAR(eye.x, row.expected.x, 1e-12);
        EXPECT_NEAR(eye.y, row.expected.y, 1e-12);
        EXPECT_NEAR(eye.z, row.expected.z, 1e-12);
    }
    camera.SetPan({1, 1, 0});
    const CPoint3D panned = Apply(camera.SetModelView(102, {}, 0, box), c);
    EXPECT_NEAR(panned.x, 1, 1e-12);
    EXPECT_NEAR(panned.y, 1, 1e-12);
}

// The perspective eye stands 3 A = 60 from the box centre; the angles and
// the animation's spin (10 degrees a unit about y) turn the box about its
// centre.
TEST(Camera3D, PerspectiveEyeStandsThreeSizesFromTheCentre)
{
    const CCamera3D::CBox box = Box();
    CCamera3D camera;
    ExpectMatrixNear(camera.SetModelView(104, {0, 0, 0}, 0, box),
                     CGLMatrix::Translation({0, 0, -60}) * CGLMatrix::Translation(box.Centre() * -1.0));
    ExpectMatrixNear(camera.SetModelView(104, {10, 20, 30}, 1.5, box),
                     CGLMatrix::Translation({0, 0, -60}) * CGLMatrix::Rotation(10, {1, 0, 0}) *
                         CGLMatrix::Rotation(35, {0, 1, 0}) * CGLMatrix::Rotation(30, {0, 0, 1}) *
                         CGLMatrix::Translation(box.Centre() * -1.0));
    const CRgba light = CCamera3D::HeadLightPosition(box);
    EXPECT_NEAR(light.r, 5 + 20 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(light.g, 3 + 20 / std::sqrt(3.0), 1e-12);
    EXPECT_EQ(light.b, 10);
    EXPECT_EQ(light.a, 1);
}

TEST(Camera3D, ZoomStepsAndTheirLimits)
{
    struct Row {
        const char* name;
        int code;
        double start;
        bool zoom_in;
        double expected;
    };
    const Row rows[] = {
        {"in from 0.15 would not stay above 0.05", 104, 0.15, true, 0.15},
        {"in from 0.16", 104, 0.16, true, 0.06},
        {"in, orthographic", 102, 1.3, true, 1.2},
        {"out, orthographic has no limit", 102, 10.0, false, 10.1},
        {"out to 6.8 degrees x 25 = 170", 104, 6.7, false, 6.8},
        {"out from 6.8 would reach 180 degrees", 104, 6.8, false, 6.8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCamera3D camera(row.code);
        camera.SetZoom(row.start);
        row.zoom_in ? camera.ZoomIn() : camera.ZoomOut();
        EXPECT_NEAR(camera.GetZoom(), row.expected, 1e-12);
    }

    // 59 steps out from the default 0.9 add up to 6.8 less a rounding error.
    CCamera3D perspective;
    for (int i = 0; i < 100; ++i)
        perspective.ZoomOut();
    EXPECT_NEAR(perspective.GetZoom(), 6.8, 1e-9);
    EXPECT_LT(perspective.GetZoom() * 25.0, 180.0);
}

TEST(Camera3D, ZoomExtentsRestoresTheDefaultAndClearsEveryPan)
{
    for (int code : {104, 101}) {
        CCamera3D camera(code);
        camera.SetZoom(3.0);
        camera.SetPan({1, 2, 3});
        camera.LeftPanStart() = {4, 5, 6};
        camera.MiddlePanStart() = {7, 8, 9};
        camera.ZoomExtents();
        EXPECT_EQ(camera.GetZoom(), code == 104 ? 0.9 : 1.3);
        EXPECT_EQ(camera.GetPan(), CPoint3D());
        EXPECT_EQ(camera.LeftPanStart(), CPoint3D());
        EXPECT_EQ(camera.MiddlePanStart(), CPoint3D());
    }
}

// While the view is locked the camera keeps the box it used; unlocked, it
// takes the document's current box (and keeps that one).
TEST(Camera3D, LockedViewKeepsItsBox)
{
    CCamera3D camera;
    const CCamera3D::CBox first = Box();
    const CCamera3D::CBox grown{{-5, -5, -5}, {20, 20, 20}};
    EXPECT_EQ(camera.ChooseSceneBox(first, true).maximum, first.maximum) << "nothing kept yet";
    EXPECT_EQ(camera.ChooseSceneBox(grown, true).maximum, first.maximum);
    EXPECT_EQ(camera.ChooseSceneBox(grown, false).maximum, grown.maximum);
    EXPECT_EQ(camera.ChooseSceneBox(first, true).maximum, grown.maximum);
}

}  // namespace
