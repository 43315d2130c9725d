#include "render3d/gl_draw.h"
#include "render3d/gl_guards.h"
#include "tests/qt_support/gl_required.h"
#include "tests/view3d/matrix_expect.h"
#include "view3d/camera3d.h"
#include "view3d/gl_render_backend.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A compatibility context made current on an off-screen surface.
class GLBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        TESKRA_REQUIRE_GL();
        ASSERT_TRUE(context.create());
        surface.setFormat(context.format());
        surface.create();
        ASSERT_TRUE(context.makeCurrent(&surface));
        current = true;
    }
    void TearDown() override
    {
        if (current)
            context.doneCurrent();
    }

    CGLMatrix Read(GLenum which) const
    {
        CGLMatrix m;
        glGetDoublev(which, m.m.data());
        return m;
    }

    QOpenGLContext context;
    QOffscreenSurface surface;
    CGLRenderBackend backend;
    bool current = false;
};

// Mesa keeps and multiplies its matrices in single precision, so what
// OpenGL gives back agrees with a double matrix to a few float roundings of
// the matrix's largest element, not to 1e-12.
void ExpectMatrixNear(const CGLMatrix& actual, const CGLMatrix& expected)
{
    double scale = 1.0;
    for (double e : expected.m)
        scale = std::max(scale, std::fabs(e));
    ExpectMatrixNear(actual, expected, 4.0 * FLT_EPSILON * scale);
}

// The camera's matrices are what glOrtho and gluPerspective make for the
// box 10 x 6 x 20 on an 800 x 400 client (see the camera's own test for the
// numbers), read back from OpenGL.
TEST_F(GLBackend, CameraMatricesEqualWhatOpenGLBuilds)
{
    const CCamera3D::CBox box{{0, 0, 0}, {10, 6, 20}};
    struct Row {
        int code;
        void (*build)();
    };
    const Row rows[] = {
        {102, [] { glOrtho(-7.8, 7.8, -3.9, 3.9, -40, 40); }},
        {101, [] { glOrtho(-26, 26, -13, 13, -40, 40); }},
        {104, [] { gluPerspective(22.5, 2, 6, 120); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        CCamera3D camera(row.code);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        row.build();
        const CGLMatrix built = Read(GL_PROJECTION_MATRIX);
        glMatrixMode(GL_MODELVIEW);
        ExpectMatrixNear(camera.SetProjection(800, 400, box), built);
        backend.LoadMatrix(EMatrixMode::Projection, camera.SetProjection(800, 400, box));
        ExpectMatrixNear(backend.GetMatrix(EMatrixMode::Projection), built);
    }
    // The perspective eye: translate (0, 0, -60), turn by the angles, centre.
    CCamera3D perspective;
    glLoadIdentity();
    glTranslated(0, 0, -60);
    glRotated(20, 1, 0, 0);
    glRotated(20, 0, 1, 0);
    glRotated(0, 0, 0, 1);
    glTranslated(-5, -3, -10);
    ExpectMatrixNear(perspective.SetModelView(104, {20, 20, 0}, 0.0, box), Read(GL_MODELVIEW_MATRIX));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Nested guards leave OpenGL's own state as they found it, and the raster
// position comes back in window coordinates whatever the transforms did.
TEST_F(GLBackend, GuardsRestoreOpenGLsOwnState)
{
    const CRenderBackendScope scope(backend);
    backend.SetViewport({0, 0, 64, 32});
    backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-10, 10, -5, 5, -10, 10));
    glEnable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    GLRasterPos({1, 1, 0});
    const CRasterPosition raster = backend.GetRasterPosition();
    ASSERT_TRUE(raster.valid);
    EXPECT_NEAR(raster.window.x, 32 + 3.2, 1e-4);
    {
        const CGLRasterPosSaver saver;
        const CGLDisable unlit(ECapability::Lighting);
        const CGLEnable depth(ECapability::DepthTest);
        const CGLLineStipple dashes(0x3333, 2);
        const CGLPolygonOffset offset(2.0f, 1.0f);
        const CGLPushMatrix matrix;
        GLTranslate({3, 0, 0});
        GLRasterPos({0, 0, 0});
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE));
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    EXPECT_EQ(backend.GetPolygonOffset(), CPolygonOffset{});
    EXPECT_EQ(backend.GetMatrixStackDepth(EMatrixMode::ModelView), 1);
    const CRasterPosition back = backend.GetRasterPosition();
    EXPECT_TRUE(back.valid);
    EXPECT_NEAR(back.window.x, raster.window.x, 1e-4);
    EXPECT_NEAR(back.window.y, raster.window.y, 1e-4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Colour, line width and material reach OpenGL when what is drawn with them
// does, and by the end of the pass at the latest; a width set and restored
// around no drawing never reaches it.
TEST_F(GLBackend, StateReachesOpenGLWithWhatIsDrawn)
{
    const CRenderBackendScope scope(backend);
    backend.SetSceneDefaults();
    glLineWidth(1.0f);
    const auto width = [] {
        GLfloat w = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &w);
        return w;
    };
    {
        const CGLLineWidth unused(4.0f);
    }
    EXPECT_EQ(width(), 1.0f);
    {
        const CGLLineWidth wide(3.0f);
        EXPECT_EQ(backend.GetLineWidth(), 3.0f);
        GLSetMaterialColor(0x0000FF, 0.5);
        GLDrawLine({0, 0, 0}, {1, 1, 0});
        EXPECT_EQ(width(), 1.0f) << "the line waits for the next change of transform or state";
        GLTranslate({1, 0, 0});
        EXPECT_EQ(width(), 3.0f);
        GLfloat diffuse[4] = {};
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
        EXPECT_FLOAT_EQ(diffuse[0], 1.0f);
        EXPECT_FLOAT_EQ(diffuse[2], 0.0f);
        EXPECT_FLOAT_EQ(diffuse[3], 0.5f);
        GLdouble colour[4] = {};
        glGetDoublev(GL_CURRENT_COLOR, colour);
        EXPECT_DOUBLE_EQ(colour[0], 1.0);
        EXPECT_DOUBLE_EQ(colour[3], 0.5);
    }
    backend.Finish();
    EXPECT_EQ(width(), 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Lines of alternating looks are drawn together by look, yet each keeps its
// own colour, width and place, and a line given after a translation is
// drawn where the translation put it: three rows of a 64 x 64 framebuffer,
// red, grey 3 pixels wide and red, and a red row moved up by the transform.
TEST_F(GLBackend, LinesKeptBackByLookAreDrawnAsGiven)
{
    QOpenGLFramebufferObject target(64, 64);
    ASSERT_TRUE(target.bind());
    const CRenderBackendScope scope(backend);
    backend.SetSceneDefaults();
    backend.SetViewport({0, 0, 64, 64});
    backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(0, 64, 0, 64, -1, 1));
    backend.LoadMatrix(EMatrixMode::ModelView, CGLMatrix());
    GLClear(0xFFFFFF);
    const CGLDisable unlit(ECapability::Lighting);
    const auto row = [](double y, COLORREF colour, float width) {
        GLSetMaterialColor(colour, 1.0);
        const CGLLineWidth line_width(width);
        GLDrawLine({0, y, 0}, {64, y, 0});
    };
    row(10.5, 0x0000FF, 1.0f);
    row(20.5, 0x808080, 3.0f);
    row(30.5, 0x0000FF, 1.0f);
    GLTranslate({0, 30, 0});
    row(10.5, 0x0000FF, 1.0f);
    backend.Finish();
    const QImage picture = target.toImage();
    const auto at = [&](int y) { return picture.pixelColor(32, 63 - y); };
    EXPECT_EQ(at(10), QColor(255, 0, 0));
    EXPECT_EQ(at(19), QColor(128, 128, 128));
    EXPECT_EQ(at(20), QColor(128, 128, 128));
    EXPECT_EQ(at(21), QColor(128, 128, 128));
    EXPECT_EQ(at(22), QColor(Qt::white));
    EXPECT_EQ(at(30), QColor(255, 0, 0));
    EXPECT_EQ(at(40), QColor(255, 0, 0));
    EXPECT_EQ(at(45), QColor(Qt::white));
    target.release();
}

}  // namespace
