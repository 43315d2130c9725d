/*
 * Checks that each scope guard leaves the backend as it found it: when guards are nested, when the
 * starting state varies, and when capturing is switched on or off in the middle of a scope. The
 * usual pattern is to take a StateSnapshot, run guards and drawing inside braces, and compare a
 * second snapshot after the closing brace. MisuseCount adds what a snapshot cannot show, namely
 * calls that the backend counted as wrong even though the state came out right.
 */
#include "render3d/gl_draw.h"
#include "tests/render3d/render3d_test_support.h"
#include "render3d/recording_backend.h"
#include "render3d/render_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Everything a guard may touch, read off the backend.
struct StateSnapshot {
    // Indexed by the value of ECapability, which therefore has to run from 0 to kCapabilityCount -
    // 1 without gaps.
    std::array<bool, kCapabilityCount> enabled{};
    float line_width = 0;
    CLineStipple stipple;
    CPolygonOffset offset;
    int modelview_depth = 0;
    CGLMatrix modelview;
    CRasterPosition raster;
    int attrib_depth = 0;

    static StateSnapshot Of(const CRecordingRenderBackend& b)
    {
        StateSnapshot s;
        for (int c = 0; c < kCapabilityCount; ++c)
            s.enabled[static_cast<std::size_t>(c)] = b.IsEnabled(static_cast<ECapability>(c));
        s.line_width = b.GetLineWidth();
        s.stipple = b.GetLineStipple();
        s.offset = b.GetPolygonOffset();
        s.modelview_depth = b.GetMatrixStackDepth(EMatrixMode::ModelView);
        // Only the model-view stack is read here, so a change to the projection matrix would not
        // show in a comparison.
        s.modelview = b.GetMatrix(EMatrixMode::ModelView);
        s.raster = b.GetRasterPosition();
        s.attrib_depth = b.AttribStackDepth();
        return s;
    }
    // Compares every field exactly, without a tolerance, so a guard has to put back the very value
    // it found. A new field must also be filled in Of, or it would compare equal without testing
    // anything.
    friend bool operator==(const StateSnapshot&, const StateSnapshot&) = default;
};

using GLGuards = RecordingBackendTest;

// A guard that switched a capability restores the state it found, not the
// opposite of what it did: an enable guard around an enabled capability
// must leave it on, a disable guard around a disabled one must leave it off.
TEST_F(GLGuards, EnableAndDisableRestoreWhatTheyFound)
{
    struct Row {
        const char* name;
        bool enable_guard;
        bool initially_on;
    };
    const Row rows[] = {{"enable, was off", true, false},
                        {"enable, was on", true, true},
                        {"disable, was off", false, false},
                        {"disable, was on", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.initially_on ? backend.Enable(ECapability::Lighting) : backend.Disable(ECapability::Lighting);
        if (row.enable_guard) {
            // The guard needs a name: an unnamed temporary would end on this line, before the
            // check below.
            const CGLEnable guard(ECapability::Lighting);
            EXPECT_TRUE(backend.IsEnabled(ECapability::Lighting));
        } else {
            const CGLDisable guard(ECapability::Lighting);
            EXPECT_FALSE(backend.IsEnabled(ECapability::Lighting));
        }
        EXPECT_EQ(backend.IsEnabled(ECapability::Lighting), row.initially_on);
    }
}

TEST_F(GLGuards, NestedGuardsLeaveEveryStateAsFound)
{
    backend.Enable(ECapability::Lighting);
    backend.Enable(ECapability::LineStipple);
    // The starting values differ from those the guards set below (width 1.5 against 3 and 5,
    // factor 2 against 1), so a value that is not restored shows up in the comparison.
    backend.SetLineStipple({2, 0x00FF});
    backend.SetLineWidth(1.5f);
    backend.SetPolygonOffset({0.5f, 0.25f});
    GLRasterPos({1, 1, 0});
    const StateSnapshot before = StateSnapshot::Of(backend);
    {
        const CGLPushAttrib attrib(kAttribLighting | kAttribEnable);
        const CGLDisable unlit(ECapability::Lighting);
        const CGLEnable depth(ECapability::DepthTest);
        const CGLLineWidth width(3.0f);
        const CGLRasterPosSaver raster;
        // Guards end in reverse order: the matrix is popped before the raster position is
        // restored, and the attribute pop comes last, after the single guards have put their own
        // state back.
        const CGLPushMatrix matrix;
        GLTranslate({5, 0, 0});
        GLRasterPos({0, 0, 0});
        {
            // The guard takes the pattern first and then the factor, while CLineStipple lists the
            // factor first; the line is therefore expected to carry {1, 0x3333}.
            const CGLLineStipple dashes(0x3333, 1);
            const CGLPolygonOffset offset(2.0f, 1.0f);
            const CGLLineWidth inner(5.0f);
            // The depth test is already on here, so the end of this guard must leave it on for the
            // outer scope, which is checked after the inner brace.
            const CGLEnable depth_again(ECapability::DepthTest);
            const CGLDisable unlit_again(ECapability::Lighting);
            const CGLPushMatrix inner_matrix;
            GLRotate(30, {0, 0, 1});
            GLDrawLine({0, 0, 0}, {1, 0, 0});
        }
        EXPECT_EQ(backend.GetLineWidth(), 3.0f);
        EXPECT_TRUE(backend.IsEnabled(ECapability::DepthTest));
        EXPECT_EQ(backend.GetLineStipple(), (CLineStipple{2, 0x00FF}));
    }
    EXPECT_EQ(StateSnapshot::Of(backend), before);
    EXPECT_EQ(backend.MisuseCount(), 0);
    ASSERT_EQ(backend.Primitives().size(), 1u);
    EXPECT_EQ(backend.Primitives()[0].stipple, (CLineStipple{1, 0x3333}));
    EXPECT_FALSE(backend.Primitives()[0].lighting);
}

// A guard undoes exactly what its construction did: a capture switched on
// inside its scope does not leave the state changed, and a guard built while
// capturing changes nothing when the capture ends inside its scope.
TEST_F(GLGuards, CaptureSwitchedInsideAScopeNeitherLeaksNorUndoesTwice)
{
    const StateSnapshot before = StateSnapshot::Of(backend);
    {
        const CGLEnable lit(ECapability::Lighting);
        const CGLLineWidth width(4.0f);
        const CGLLineStipple dashes(0x5555, 2);
        const CGLPushMatrix matrix;
        const CGLPushAttrib attrib(kAttribLine);
        GLTranslate({1, 2, 3});
        // The guards above have already changed the backend, so they must undo their changes at
        // the closing brace even though capturing is on by then.
        GLSetCapture(true);
    }
    GLSetCapture(false);
    EXPECT_EQ(StateSnapshot::Of(backend), before);

    backend.Enable(ECapability::Blend);
    const StateSnapshot blended = StateSnapshot::Of(backend);
    {
        GLSetCapture(true);
        const CGLDisable no_blend(ECapability::Blend);
        const CGLPushMatrix matrix;
        const CGLPolygonOffset offset(3.0f, 3.0f);
        const CGLPushAttrib attrib(kAttribEnable);
        GLSetCapture(false);
        // Goes straight to the backend after the guards were built. If the offset guard restored
        // anything at its end, it would overwrite these 7s.
        backend.SetPolygonOffset({7.0f, 7.0f});
    }
    EXPECT_EQ(backend.GetPolygonOffset(), (CPolygonOffset{7.0f, 7.0f})) << "no guard of the captured scope acted";
    // Takes back the test's own change, so that the comparison below covers only what the guards
    // did.
    backend.SetPolygonOffset(blended.offset);
    EXPECT_EQ(StateSnapshot::Of(backend), blended);
    EXPECT_EQ(backend.MisuseCount(), 0);
}

TEST_F(GLGuards, StippleWithPatternZeroLeavesStipplingAsItWas)
{
    // Both starting states are needed: a guard that forced stippling on, or one that forced it
    // off, would pass with just one of them.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "stippling on" : "stippling off");
        on ? backend.Enable(ECapability::LineStipple) : backend.Disable(ECapability::LineStipple);
        {
            const CGLLineStipple none(0, 1);
            EXPECT_EQ(backend.IsEnabled(ECapability::LineStipple), on);
        }
        EXPECT_EQ(backend.IsEnabled(ECapability::LineStipple), on);
    }
}

TEST_F(GLGuards, PushMatrixPopsBackToTheDepthItFound)
{
    const int depth = backend.GetMatrixStackDepth(EMatrixMode::ModelView);
    {
        const CGLPushMatrix matrix;
        // The depth is now two above the start. A guard that popped once would leave it one too
        // high, so the guard has to return to the depth it noted.
        backend.PushMatrix(EMatrixMode::ModelView);  // a push the drawing code left open
        GLTranslate({1, 0, 0});
    }
    EXPECT_EQ(backend.GetMatrixStackDepth(EMatrixMode::ModelView), depth);
    EXPECT_EQ(backend.GetMatrix(EMatrixMode::ModelView), CGLMatrix());
    EXPECT_EQ(backend.MisuseCount(), 0);
}

// The raster position is restored in window coordinates: the transforms that
// changed inside the scope must not move it.
TEST_F(GLGuards, RasterPositionComesBackWhereItWas)
{
    // The fixture maps 10 pixels to a unit from (100, 50), so this is window position (125, 60).
    GLRasterPos({2.5, 1.0, 0.0});
    const CRasterPosition before = backend.GetRasterPosition();
    ASSERT_TRUE(before.valid);
    {
        const CGLRasterPosSaver saver;
        // No matrix guard undoes this shift, so it still holds when the saver ends. Setting the
        // model point (2.5, 1) again would then land at (155, 90) instead of (125, 60).
        GLTranslate({3, 3, 0});
        GLRasterPos({0, 0, 0});
        GLCallTextLists(1000, "moves the raster position");
    }
    EXPECT_EQ(backend.GetRasterPosition(), before);
}

TEST_F(GLGuards, GuardsBuiltWhileCapturingMakeNoCall)
{
    // Starts the call count afresh, so that only calls from the block below are counted.
    backend.ClearRecords();
    {
        // Stands before the other guards so that it ends after them, which puts their destructors
        // under the capture too.
        CGLCaptureGuard capture;
        const CGLLineWidth width(2.0f);
        const CGLLineStrip strip;
        const CGLRasterPosSaver raster;
        const CGLEnable enable(ECapability::Blend);
        const CGLDisable disable(ECapability::Lighting);
        const CGLPushMatrix matrix;
        const CGLPolygonOffset offset(1, 1);
        const CGLLineStipple stipple(0x3333, 1);
        const CGLPushAttrib attrib(kAttribEnable);
    }
    EXPECT_EQ(backend.CallCount(), 0);
}

}  // namespace
