/*
 * Exercises the drawing functions and scope guards against a backend that records what reaches it.
 * The fixture makes its backend current, the test draws through the free functions, and the
 * recorded primitives and state are then compared. Guards take effect when they are built and
 * again when they end, so inner braces mark the point after which a result may be read. Capturing,
 * or having no current backend, has to stop both halves of a guard.
 */
#include "render3d/gl_draw.h"
#include "render3d/recording_backend.h"
#include "render3d/render_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

namespace {

class GLDraw : public ::testing::Test {
protected:
    CRecordingRenderBackend backend;
    // Declared after the backend, so it is destroyed first and the backend is still alive when it
    // stops being current.
    CRenderBackendScope scope{backend};
};

TEST_F(GLDraw, LineIsOneStripOfItsTwoPoints)
{
    GLDrawLine({0, 0, 0}, {1, 2, 3});
    GLDrawSegment({1, 1, 1}, {2, 2, 2});
    ASSERT_EQ(backend.Primitives().size(), 2u);
    const auto& line = backend.Primitives()[0];
    EXPECT_EQ(line.kind, EPrimitive::LineStrip);
    ASSERT_EQ(line.vertices.size(), 2u);
    EXPECT_EQ(line.vertices[1].point, CPoint3D(1, 2, 3));
    EXPECT_EQ(backend.MisuseCount(), 0);
}

TEST_F(GLDraw, MaterialColourTakesChannelsOver255AndABlackBack)
{
    GLSetMaterialColor(MakeColour(255, 51, 0), 0.25);
    // Each channel is divided by 255, so 51 gives 0.2. The alpha goes to the front and the back
    // alike.
    EXPECT_EQ(backend.FrontMaterial(), (CRgba{1.0, 0.2, 0.0, 0.25}));
    EXPECT_EQ(backend.BackMaterial(), (CRgba{0.0, 0.0, 0.0, 0.25}));
    EXPECT_EQ(backend.CurrentColour(), backend.FrontMaterial());
}

TEST_F(GLDraw, AlphaOutsideZeroToOneLeavesTheColourAlone)
{
    struct Row {
        const char* name;
        double alpha;
        bool taken;
    };
    const Row rows[] = {{"below 0", -0.01, false}, {"0", 0.0, true}, {"1", 1.0, true},
                        {"above 1", 1.01, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Blue puts red back to 0 before each row, so a red of 1.0 below can only come from the
        // row's own call.
        GLSetMaterialColor(MakeColour(0, 0, 255), 0.5);
        GLSetMaterialColor(MakeColour(255, 0, 0), row.alpha);
        EXPECT_EQ(backend.FrontMaterial().r, row.taken ? 1.0 : 0.0);
        // The current colour is blue or red at this point, both with green 0, so green tells
        // whether this call was taken.
        GLSetColor(MakeColour(0, 255, 0), row.alpha);
        EXPECT_EQ(backend.CurrentColour().g, row.taken ? 1.0 : 0.0);
    }
}

TEST_F(GLDraw, PolygonVerticesCarryTheNormalGivenBeforeThem)
{
    {
        // The guard's scope ends the polygon before the primitives are read.
        CGLPolygon polygon;
        GLNormal({0, 0, 1});
        GLVertex({0, 0, 0});
        GLVertex({1, 0, 0});
        GLNormal({0, 1, 0});
        GLVertex({0, 1, 0});
    }
    ASSERT_EQ(backend.Primitives().size(), 1u);
    const auto& polygon = backend.Primitives()[0];
    EXPECT_EQ(polygon.kind, EPrimitive::Polygon);
    ASSERT_EQ(polygon.vertices.size(), 3u);
    EXPECT_EQ(polygon.vertices[1].normal, CPoint3D(0, 0, 1));
    EXPECT_EQ(polygon.vertices[2].normal, CPoint3D(0, 1, 0));
}

TEST_F(GLDraw, LineWidthScopesNestAndRestore)
{
    backend.SetLineWidth(1.5f);
    {
        CGLLineWidth outer(3.0f);
        {
            CGLLineWidth inner(5.0f);
            GLDrawLine({0, 0, 0}, {1, 0, 0});
        }
        EXPECT_EQ(backend.GetLineWidth(), 3.0f);
    }
    EXPECT_EQ(backend.GetLineWidth(), 1.5f);
    // A primitive keeps the width that was set when it was drawn, so 5 is still found after both
    // scopes have ended.
    EXPECT_EQ(backend.Primitives().at(0).line_width, 5.0f);
}

TEST_F(GLDraw, CaptureSuppressesEveryOutput)
{
    backend.SetLineWidth(2.0f);
    {
        // Built first and so destroyed last: the width and polygon guards below also end while the
        // output is still captured.
        CGLCaptureGuard capture;
        EXPECT_TRUE(GLIsCapturing());
        GLSetMaterialColor(MakeColour(255, 255, 255), 1.0);
        GLDrawLine({0, 0, 0}, {1, 1, 1});
        GLDrawLineWithNormal({0, 0, 0}, {1, 1, 1}, {0, 0, 1});
        GLDrawWireCube({0, 0, 0}, 1.0);
        CGLLineWidth width(9.0f);
        CGLPolygon polygon;
        GLVertex({0, 0, 0});
    }
    EXPECT_FALSE(GLIsCapturing());
    EXPECT_TRUE(backend.Primitives().empty());
    EXPECT_EQ(backend.GetLineWidth(), 2.0f);
    EXPECT_EQ(backend.FrontMaterial().a, 1.0);
    // An alpha of 1.0 would fit the white call as well. Red at 0.8 instead of 1.0 is what shows
    // that the call was dropped.
    EXPECT_EQ(backend.FrontMaterial().r, 0.8);
    EXPECT_FALSE(backend.IsBlockOpen());
}

// A guard built while the output was captured has opened or saved nothing, so
// it must not close a block or restore a width when it ends after the capture.
TEST_F(GLDraw, GuardBuiltDuringCaptureUndoesNothingAfterIt)
{
    backend.SetLineWidth(2.0f);
    GLSetCapture(true);
    // Held by pointer so that the guards can be ended by hand, after the capture has been switched
    // off.
    auto width = std::make_unique<CGLLineWidth>(7.0f);
    auto strip = std::make_unique<CGLLineStrip>();
    GLSetCapture(false);
    strip.reset();
    width.reset();
    EXPECT_EQ(backend.GetLineWidth(), 2.0f);
    EXPECT_EQ(backend.MisuseCount(), 0);
    EXPECT_TRUE(backend.Primitives().empty());
}

TEST_F(GLDraw, WireCubeDrawsItsTwelveEdges)
{
    GLDrawWireCube({1, 2, 3}, 2.0);
    ASSERT_EQ(backend.Primitives().size(), 12u);
    for (const auto& edge : backend.Primitives()) {
        const CPoint3D d = edge.vertices[1].point - edge.vertices[0].point;
        EXPECT_DOUBLE_EQ(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 2.0);
        // A cube of edge 2 about x = 1 has its corners at x = 0 and x = 2, both at distance 1 from
        // the centre.
        EXPECT_DOUBLE_EQ(std::fabs(edge.vertices[0].point.x - 1.0), 1.0);
    }
}

TEST(GLDrawWithoutBackend, DrawingBeforeAnyBackendIsCurrentReachesNoBackend)
{
    // This is a plain TEST without the fixture, so no scope has made a backend current on this
    // thread.
    ASSERT_EQ(CurrentRenderBackend(), nullptr);
    CRecordingRenderBackend idle;
    {
        GLDrawLine({0, 0, 0}, {1, 1, 1});
        CGLLineWidth width(2.0f);
        CGLPolygon polygon;
        GLVertex({0, 0, 0});
    }
    // Made current only after the guards above have ended, so the checks below would show anything
    // that was kept back and delivered late.
    CRenderBackendScope scope(idle);
    EXPECT_TRUE(idle.Primitives().empty());
    EXPECT_FALSE(idle.IsBlockOpen());
    EXPECT_EQ(idle.GetLineWidth(), 1.0f);
}

TEST_F(GLDraw, BackendIsCurrentOnlyOnItsOwnThread)
{
    std::thread other([] { EXPECT_EQ(CurrentRenderBackend(), nullptr); });
    // Joining first makes sure the other thread's check has run before this one goes on.
    other.join();
    EXPECT_EQ(CurrentRenderBackend(), &backend);
}

}  // namespace
