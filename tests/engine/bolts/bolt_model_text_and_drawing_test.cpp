#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/bolts/display_bolt_model.h"
#include "engine/bolts/grouted_dowel_bolt_model.h"
#include "engine/bolts/mechanically_anchored_bolt_model.h"
#include "engine/forces/failure_modes.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/settings/display_options.h"
#include "foundation/units/unit_system.h"
#include "render3d/frame3d.h"
#include "render3d/recording_backend.h"
#include "tests/engine/bolts/evaluated_dowel.h"

namespace {

class BoltModelText : public ::testing::Test
{
protected:
    BoltModelText()
    {
        decimals.GetDecimalsRef(kQuantityLength) = 2;
        decimals.GetDecimalsRef(kQuantityForce) = 1;
        decimals.GetDecimalsRef(kQuantityScaling) = 2;
    }

    std::string Text(CBoltModel& model, int flags, double location = DBL_MAX)
    {
        std::string text;
        model.GetInfoText(text, flags, units, decimals, location);
        return text;
    }
    std::string Length() const { return " " + units.GetLengthLabel(); }
    std::string Force() const { return " " + units.GetLongForceLabel(); }

    CUnitSystem units;
    CDecimalPlaces decimals;
};

// A capacity-law bolt 4 long, crossed 3 from the collar: the wedge holds 75 %
// of it and the anchorage 25 %.
TEST_F(BoltModelText, LengthsWithTheirShares)
{
    CMechanicallyAnchoredBoltModel model;
    model.SetUp({0, 0, 0}, {0, 0, 4}, 10, 20, 30, false, 2, false, 0);
    model.SetCrossingPoint({0, 0, 3});
    EXPECT_EQ("Wedge Length: 3.00" + Length() + " (75%)\nAnchorage Length: 1.00" + Length() + " (25%)",
              Text(model, CBoltModel::kInfoWedgeLength | CBoltModel::kInfoAnchorageLength));
}

// A bolt of no length has no shares to show (they would divide by zero).
TEST_F(BoltModelText, ZeroLengthBoltShowsNoPercentages)
{
    CMechanicallyAnchoredBoltModel model;
    model.SetUp({1, 1, 1}, {1, 1, 1}, 10, 20, 30, false, 2, false, 0);
    model.SetCrossingPoint({1, 1, 1});
    EXPECT_EQ("Wedge Length: 0.00" + Length() + "\nAnchorage Length: 0.00" + Length(),
              Text(model, CBoltModel::kInfoWedgeLength | CBoltModel::kInfoAnchorageLength));
}

TEST_F(BoltModelText, FlagsAndSeparators)
{
    CMechanicallyAnchoredBoltModel model;
    model.SetUp({0, 0, 0}, {0, 0, 4}, 10, 20, 30, false, 2, false, 0);
    EXPECT_EQ("", Text(model, 0));
    // Without a crossing point the lengths are left out.
    EXPECT_EQ("", Text(model, CBoltModel::kInfoWedgeLength));
    EXPECT_EQ("Bolt Efficiency: 1.00", Text(model, CBoltModel::kInfoEfficiency));

    model.SetSlidingDirection({0, 0, -1});
    model.SetFailureMode(kModeFalling);
    CPoint3D force;
    int mode = 0;
    ASSERT_TRUE(model.ComputeForce(force, mode, nullptr));
    std::string text = "Bolt 1";
    model.GetInfoText(text, CBoltModel::kInfoFailureMode | CBoltModel::kInfoSupportForce, units, decimals, DBL_MAX);
    EXPECT_EQ("Bolt 1\nBolt Failure Mode: Tensile\nSupport Force: 10.0" + Force(), text);
}

// The evaluated dowel: at the location
// 0.5 the diagram segment holding x = 5 runs between the midpoints 4.9 and
// 5.1 and carries the samples at 4.8 (steel, 10) and 5.0 (G = 2 * 5 = 10 ties
// with the steel and pull-out comes first): capacity 10, the far entry's mode
// Pullout.
TEST_F(BoltModelText, CapacityAtALocation)
{
    CGroutedDowelBoltModel model;
    ASSERT_TRUE(SetUpEvaluatedDowel(model));
    // No diagram yet: the location part reads the diagram without building it.
    EXPECT_EQ("", Text(model, 0, 0.5));
    model.BuildForceDiagram();
    EXPECT_EQ("At Location: 5.00" + Length() + " (50%)\n  bolt capacity: 10.0" + Force() +
                  "\n  failure mode: Pullout",
              Text(model, 0, 0.5));
    EXPECT_EQ("Bolt Efficiency: 1.00\n\nAt Location: 5.00" + Length() + " (50%)\n  bolt capacity: 10.0" + Force() +
                  "\n  failure mode: Pullout",
              Text(model, CBoltModel::kInfoEfficiency, 0.5));
}

CRgba Rgba(COLORREF colour)
{
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, 1.0};
}

class BoltModelDrawing : public ::testing::Test
{
protected:
    BoltModelDrawing() { SetUpEvaluatedDowel(model); }

    CRecordingRenderBackend backend;
    CRenderBackendScope scope{backend};
    CGroutedDowelBoltModel model;
    CDisplayOptions options;
    CFrame3D frame;
};

// One segment per diagram interval, in the colour of its far entry's mode,
// two pixels wide, and the width restored afterwards.
TEST_F(BoltModelDrawing, FailureModeSegments)
{
    model.DrawFailureModeSegments(frame, &options);
    const auto& drawn = backend.Primitives();
    ASSERT_EQ(51u, drawn.size());
    EXPECT_EQ(2.0f, drawn[0].line_width);
    EXPECT_EQ(1.0f, backend.GetLineWidth());
    EXPECT_EQ(Rgba(options.GetBoltFailureColour(kBoltFailureStripping)), drawn[0].front_material);
    EXPECT_EQ(Rgba(options.GetBoltFailureColour(kBoltFailurePullout)), drawn[50].front_material);
    EXPECT_NEAR(10 - 1e-8, drawn[50].vertices[1].point.z, 1e-12);
    EXPECT_EQ(0, backend.MisuseCount());
}

// The square about the crossing point in the plane of the reference vector
// and the side vector v x bolt, mapped by the frame into global axes.
TEST_F(BoltModelDrawing, CrossingMarkerThroughTheFrame)
{
    CFrame3D global({0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    global.SetGlobal(1);
    model.DrawCrossingMarker(global, &options, {1, 0, 0}, 0.2, MakeColour(255, 0, 0));
    ASSERT_EQ(1u, backend.Primitives().size());
    const auto& square = backend.Primitives()[0];
    EXPECT_EQ(EPrimitive::Polygon, square.kind);
    EXPECT_EQ((CRgba{1, 0, 0, 1}), square.front_material);
    // Side: (1, 0, 0) x (0, 0, 10) normalised = (0, -1, 0). Corners in the
    // frame: (0.2, 0, 2), (0, -0.2, 2), (-0.2, 0, 2), (0, 0.2, 2); the frame swaps x and y.
    const CPoint3D expected[] = {{0, 0.2, 2}, {-0.2, 0, 2}, {0, -0.2, 2}, {0.2, 0, 2}};
    ASSERT_EQ(4u, square.vertices.size());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i].x, square.vertices[i].point.x, 1e-12);
        EXPECT_NEAR(expected[i].y, square.vertices[i].point.y, 1e-12);
        EXPECT_NEAR(expected[i].z, square.vertices[i].point.z, 1e-12);
    }
}

// Bands beside the bolt, offset a along the side vector, as wide as b times
// the force over the largest force.
TEST_F(BoltModelDrawing, ForceDiagramBands)
{
    model.DrawForceDiagram(frame, &options, {1, 0, 0}, 0.03, 0.4);
    const auto& drawn = backend.Primitives();
    ASSERT_EQ(51u, drawn.size());
    const auto& first = drawn[0];
    ASSERT_EQ(4u, first.vertices.size());
    // Side (0, -1, 0); the first entry's force is the plate's 3 of the largest 10.
    EXPECT_NEAR(-0.03, first.vertices[0].point.y, 1e-12);
    EXPECT_NEAR(-0.03 - 0.4 * 0.3, first.vertices[1].point.y, 1e-7);
    EXPECT_EQ(0, backend.MisuseCount());
}

TEST_F(BoltModelDrawing, NothingWithoutOptionsOrForce)
{
    model.DrawFailureModeSegments(frame, nullptr);
    model.DrawCrossingMarker(frame, nullptr, {1, 0, 0}, 0.2, 0);
    model.DrawForceDiagram(frame, nullptr, {1, 0, 0}, 0.03, 0.4);
    CDisplayBoltModel display;
    display.SetEndPoints({0, 0, 0}, {0, 0, 1});
    display.DrawForceDiagram(frame, &options, {1, 0, 0}, 0.03, 0.4);
    display.DrawFailureModeSegments(frame, &options);
    EXPECT_TRUE(backend.Primitives().empty());
}

}  // namespace
