/*
 * Checks the composite drawing helpers, such as end markers, text, colour blocks, faces and the
 * rotation axis, by what they leave in the recording backend. The tests that loop over rows clear
 * the records before each row, so the counts belong to that row alone. The rotation axis also
 * depends on the keyboard, which the tests replace with a ManualKeyState made current through a
 * KeyStateScope. The last test runs the helpers under capture and expects no backend call.
 */
#include "foundation/geometry/vector_ops.h"
#include "platform/key_state.h"
#include "render3d/gl_draw.h"
#include "tests/render3d/render3d_test_support.h"
#include "render3d/recording_backend.h"
#include "render3d/render_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using teskra::platform::Key;
using teskra::platform::KeyStateScope;
using teskra::platform::ManualKeyState;

using GLMarkersAndText = RecordingBackendTest;

double EdgeLength(const CRecordingRenderBackend::Primitive& edge)
{
    // Reads the first two vertices only, so the primitive must be a single line with at least two
    // of them.
    return Distance3D(edge.vertices[0].point, edge.vertices[1].point);
}

TEST_F(GLMarkersAndText, SnappedEndIsSolidAndLargerFreeEndDashed)
{
    struct Row {
        const char* name;
        bool snapped;
        double edge;
        bool dashed;
    };
    const Row rows[] = {{"free end", false, 0.2, true}, {"snapped end", true, 0.3, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.ClearRecords();
        // The marker is a wire cube of edge 0.2. Snapping multiplies the edge by the last
        // argument: 0.2 * 1.5 = 0.3.
        DrawEndMarker({1, 2, 3}, MakeColour(0, 0, 255), row.snapped, 0.2, 1.5);
        ASSERT_EQ(backend.Primitives().size(), 12u);
        for (const auto& edge : backend.Primitives()) {
            EXPECT_NEAR(EdgeLength(edge), row.edge, 1e-12);
            EXPECT_EQ(edge.colour, (CRgba{0, 0, 1, 1}));
            EXPECT_EQ(edge.stipple.has_value(), row.dashed);
            if (row.dashed) {
                EXPECT_EQ(edge.stipple->pattern, 0x3333);
            }
        }
        // The dashes of a free end must not stay switched on for whatever is drawn next.
        EXPECT_FALSE(backend.IsEnabled(ECapability::LineStipple));
    }
}

TEST_F(GLMarkersAndText, TextGoesToTheProjectedRasterPositionOnlyWithListsAndText)
{
    GLDrawText({2, 1, 0}, 1000, "Top");
    // A list base of 0 means that there are no lists to call, so nothing may be recorded.
    GLDrawText({0, 0, 0}, 0, "no lists");
    GLDrawText({0, 0, 0}, 1000, "");
    ASSERT_EQ(backend.Texts().size(), 1u);
    const auto& text = backend.Texts()[0];
    EXPECT_EQ(text.text, "Top");
    EXPECT_EQ(text.base, 1000);
    // x: 100 + 2 * 10, y: 50 + 1 * 10, depth half way.
    EXPECT_EQ(text.position.window, CPoint3D(120, 60, 0.5));
    EXPECT_TRUE(text.position.valid);
}

TEST_F(GLMarkersAndText, ColourBlockFillsTheCallersBufferWithTheColour)
{
    std::vector<float> buffer;
    // The buffer comes in empty and the function sizes it: 20 * 10 pixels with three floats each
    // make 600. The point maps to window x = 100 - 10 * 10 = 0 and y = 50 - 5 * 10 = 0.
    GLDrawColourBlock({-10, -5, 0}, MakeColour(255, 0, 51), buffer, 20, 10);
    ASSERT_EQ(buffer.size(), 20u * 10u * 3u);
    for (std::size_t i = 0; i < buffer.size(); i += 3) {
        EXPECT_EQ(buffer[i], 1.0f);
        EXPECT_EQ(buffer[i + 1], 0.0f);
        EXPECT_EQ(buffer[i + 2], 0.2f);
    }
    ASSERT_EQ(backend.PixelBlocks().size(), 1u);
    EXPECT_EQ(backend.PixelBlocks()[0].width, 20);
    EXPECT_EQ(backend.PixelBlocks()[0].height, 10);
    EXPECT_EQ(backend.PixelBlocks()[0].position.window, CPoint3D(0, 0, 0.5));
}

TEST_F(GLMarkersAndText, ClearTakesTheColourWordWithAlphaOne)
{
    GLClear(MakeColour(255, 255, 255));
    GLClear(MakeColour(0, 51, 255));
    ASSERT_EQ(backend.Clears().size(), 2u);
    // The channels come out as red 0, green 51 / 255 = 0.2 and blue 1. The colour word has no
    // alpha of its own, so 1 is supplied.
    EXPECT_EQ(backend.Clears()[1], (CRgba{0.0, 0.2, 1.0, 1.0}));
}

TEST_F(GLMarkersAndText, FaceReachesTheBackendWholeWithItsNormal)
{
    // Five corners, counter-clockwise seen from +z, so the normal (0, 0, 1) agrees with their
    // order. They must arrive as one face of five vertices, not as triangles.
    const CPoint3DArray pentagon{{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 0}};
    GLDrawFace(pentagon, {0, 0, 1});
    ASSERT_EQ(backend.Primitives().size(), 1u);
    const auto& face = backend.Primitives()[0];
    EXPECT_EQ(face.kind, EPrimitive::Face);
    ASSERT_EQ(face.vertices.size(), 5u);
    EXPECT_EQ(face.vertices[3].point, CPoint3D(1, 2, 0));
    EXPECT_EQ(face.vertices[4].normal, CPoint3D(0, 0, 1));
}

// The axis indicator: one axis key held alone draws the axis through the
// centre and a circle of `segments` segments about it, in the plane across
// the axis, starting at (0, r, 0) for X and (r, 0, 0) for Y and Z.
TEST_F(GLMarkersAndText, RotationAxisOnlyWhileExactlyOneAxisKeyIsHeld)
{
    struct Row {
        const char* name;
        std::vector<Key> keys;
        bool drawn;
        CPoint3D axis;
        CPoint3D start;
    };
    const Row rows[] = {
        {"no key", {}, false, {}, {}},
        {"X", {Key::X}, true, {1, 0, 0}, {0, 2, 0}},
        {"Y", {Key::Y}, true, {0, 1, 0}, {2, 0, 0}},
        {"Z with Shift", {Key::Z, Key::Shift}, true, {0, 0, 1}, {2, 0, 0}},
        {"X and Y", {Key::X, Key::Y}, false, {}, {}},
        {"all three", {Key::X, Key::Y, Key::Z}, false, {}, {}},
    };
    const CPoint3D centre(1, 1, 1);
    backend.Enable(ECapability::Lighting);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new key state for each row, so no key stays pressed from the row before. It is
        // declared ahead of the scope that uses it and so outlives it.
        ManualKeyState keys;
        for (Key key : row.keys)
            keys.Press(key);
        const KeyStateScope held(keys);
        backend.ClearRecords();
        GLDrawRotationAxis(centre, 2.0, 0x64FF64, 50);
        // Checked for the rows without a drawing as well: lighting must be on again whether or not
        // the axis was drawn.
        EXPECT_TRUE(backend.IsEnabled(ECapability::Lighting));
        if (!row.drawn) {
            EXPECT_TRUE(backend.Primitives().empty());
            continue;
        }
        ASSERT_EQ(backend.Primitives().size(), 2u);
        const auto& axis = backend.Primitives()[0];
        EXPECT_FALSE(axis.lighting);
        // 0x64 is 100 and 0xFF is 255. Red and blue are equal here, so this row of checks does not
        // depend on their order in the word.
        EXPECT_EQ(axis.colour, (CRgba{100 / 255.0, 1.0, 100 / 255.0, 1.0}));
        // The axis reaches one radius to each side of the centre: for X it runs from (3, 1, 1) to
        // (-1, 1, 1).
        EXPECT_EQ(axis.vertices[0].point, centre + row.axis * 2.0);
        EXPECT_EQ(axis.vertices[1].point, centre - row.axis * 2.0);
        EXPECT_EQ(axis.vertices[0].normal, CPoint3D(1, 0, 0));
        const auto& circle = backend.Primitives()[1];
        // 50 segments need 51 points, because the last point repeats the first to close the
        // circle.
        ASSERT_EQ(circle.vertices.size(), 51u);
        EXPECT_EQ(circle.vertices.front().point, centre + row.start);
        for (const auto& v : circle.vertices) {
            const CPoint3D r = v.point - centre;
            EXPECT_NEAR(Length3D(r), 2.0, 1e-12);
            // A zero dot product with the axis puts the point in the plane across it. Together
            // with the length of 2 above, this places it on the circle.
            EXPECT_NEAR(DotProduct3DVec(r, row.axis), 0.0, 1e-12);
        }
        // The closing point is compared with a tolerance, since a full turn computed in floating
        // point need not return exactly to its start.
        const CPoint3D closing = circle.vertices.back().point - centre;
        EXPECT_NEAR(Distance3D(closing, row.start), 0.0, 1e-12);
    }
}

TEST_F(GLMarkersAndText, RotationAxisWithNegativeSegmentCountDrawsOnlyTheAxis)
{
    ManualKeyState keys;
    keys.Press(Key::Y);
    const KeyStateScope held(keys);
    // A count of -1 must leave out the circle without leaving an empty primitive behind; the one
    // record with two vertices is the axis.
    GLDrawRotationAxis({0, 0, 0}, 1.0, 0, -1);
    ASSERT_EQ(backend.Primitives().size(), 1u);
    EXPECT_EQ(backend.Primitives()[0].vertices.size(), 2u);
}

// While capturing, nothing reaches the backend and results stay empty.
TEST_F(GLMarkersAndText, CaptureMakesNoCallAndGivesNoResults)
{
    ManualKeyState keys;
    // With X held the rotation axis would be drawn if nothing were captured, so its silence below
    // is due to the capture and not to a missing key.
    keys.Press(Key::X);
    const KeyStateScope held(keys);
    backend.ClearRecords();
    std::vector<float> buffer;
    {
        CGLCaptureGuard capture;
        GLClear(0);
        GLTranslate({1, 1, 1});
        GLRotate(10, {0, 0, 1});
        GLDrawText({0, 0, 0}, 1000, "x");
        GLDrawColourBlock({0, 0, 0}, 0, buffer, 2, 2);
        GLDrawFace({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1});
        DrawEndMarker({0, 0, 0}, 0, false, 1, 1.5);
        GLDrawRotationAxis({0, 0, 0}, 1, 0, 8);
        // The result converts to false while capturing, so callers must test it before they use
        // the extent.
        EXPECT_FALSE(GLGetTextExtent("x"));
    }
    EXPECT_EQ(backend.CallCount(), 0);
    // The capture also covers the caller's own memory: the buffer is not even sized.
    EXPECT_TRUE(buffer.empty());
}

}  // namespace
