/*
 * Checks how bolts are drawn in 2D and 3D by recording the drawing calls and comparing their
 * points, pens, widths and colours. The 2D tests share a fixture that maps world units to pixels
 * and directs the output to a recording surface, whose lines are compared in the order they were
 * drawn. The 3D test runs a table of cases, each with its own recording backend. Two further tests
 * cover the plain records behind the drawing: a bolt's kind and the array of installed bolts.
 */
#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"

#include "model/bolt.h"
#include "model/bolt_property.h"
#include "model/installed_bolt.h"
#include "platform/recording_surface.h"
#include "render3d/frame3d.h"
#include "render3d/recording_backend.h"

namespace {

// Despite the name, the grout covers half the bolt. With the physical length switched off the
// percentage counts, so the bond is 1 on a bolt of length 2 and 2 on one of length 4.
CBoltProperty FullyGroutedDowel()
{
    CBoltProperty property;
    property.SetType(kBoltGroutedDowel);
    property.GetGroutedDowel().SetPhysicalBondLength(false);
    property.GetGroutedDowel().SetBondLengthPercent(50.0);
    property.SetColour(MakeColour(0, 200, 0));
    return property;
}

// One world unit is ten pixels; the bolt (1, 1)-(1, 3) runs from pixel
// (10, 90) up to (10, 70). Half of it bonded: the grout starts at (1, 2),
// pixel (10, 80).
class BoltDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // World y points up and pixel y down: (1, 1) lands at x = 1 x 10 and y = 100 - 1 x 10,
        // pixel (10, 90).
        MapWorldSquare(viewport, 100, 10);
        viewport.SetDC(&surface);
    }
    std::vector<CRecordedCall> Lines() const { return surface.CallsOf(SurfaceCallKind::Line); }

    CViewTransform viewport;
    CRecordingSurface surface;
    const CPoint2D collar{1, 1};
    const CPoint2D tip{1, 3};
};

TEST(Bolt, KindTakesOnlyOneOrTwo)
{
    CBolt bolt;
    EXPECT_EQ(bolt.GetKind(), 0);
    EXPECT_EQ(bolt.GetCollarPoint(), (CPoint2D{0, 0}));
    bolt.SetKind(2);
    // A kind outside 1 and 2 is ignored, not clamped, so the 2 survives both calls. Zero is only
    // the starting value and cannot be set again.
    bolt.SetKind(0);
    bolt.SetKind(3);
    EXPECT_EQ(bolt.GetKind(), 2);
}

TEST(InstalledBolt, NewRecordAndGrowingArray)
{
    const CInstalledBolt record;
    EXPECT_EQ(record.GetBoltCount(), 0);
    EXPECT_TRUE(record.m_tip_points.empty());
    // Minus one stands for no index, because 0 is a valid one.
    EXPECT_EQ(record.m_bolt_property, -1);
    EXPECT_EQ(record.m_pattern_index, -1);
    EXPECT_EQ(record.m_spot_bolt_index, -1);
    EXPECT_EQ(record.m_end_offset, 0.0);

    CInstalledBoltArray array;
    CInstalledBolt spot;
    spot.m_spot_bolt_index = 4;
    spot.SetBoltCount(1);
    // Writing at index 2 of an empty array grows it to three, with default records at 0 and 1. The
    // negative index that follows changes nothing, so the size stays 3.
    SetAtGrow(array, 2, spot);
    SetAtGrow(array, -1, spot);
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array[2].m_spot_bolt_index, 4);
    EXPECT_EQ(array[2].m_tip_points.size(), 1u);
    EXPECT_EQ(array[0].m_spot_bolt_index, -1);
}

TEST_F(BoltDrawing, PlainBoltIsOneLineInItsPropertyColour)
{
    CBoltProperty property;
    DrawBolt2D(surface, viewport, &property, false, collar, tip);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{10, 90}, {10, 70}}));
    EXPECT_EQ(lines[0].state.pen, (CPenDesc{kPenSolid, 2, property.GetColour()}));
    EXPECT_EQ(surface.State().pen, CPenDesc{});  // the pen is put back
}

TEST_F(BoltDrawing, GroutedDowelShowsItsBondUnderTheBolt)
{
    const CBoltProperty dowel = FullyGroutedDowel();
    viewport.SetColorMode(kColourModeBlackWhite);
    DrawBolt2D(surface, viewport, &dowel, false, collar, tip);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The bond comes first in the drawing order: the bolt, 2 pixels wide, then lies on top of the
    // 5 pixel band and both stay visible.
    EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{10, 80}, {10, 70}}));
    // The grey of the bond is not mapped: it stays grey in black and white.
    EXPECT_EQ(lines[0].state.pen, (CPenDesc{kPenSolid, 5, MakeColour(128, 128, 128)}));
    EXPECT_EQ(lines[1].state.pen, (CPenDesc{kPenSolid, 2, 0x000000}));
}

TEST_F(BoltDrawing, SelectedBoltIsWhiteUnderRedDotsWithoutBond)
{
    const CBoltProperty dowel = FullyGroutedDowel();
    CBolt bolt;
    bolt.SetCollarPoint(collar);
    bolt.SetTipPoint(tip);
    bolt.SetSelected(true);
    bolt.Draw(surface, viewport, &dowel);
    const auto lines = Lines();
    // Both lines follow the whole bolt, and the white one shows through the gaps of the dots. A
    // bond would have added a third line, although the property is a half-bonded dowel.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].state.pen, (CPenDesc{kPenSolid, 2, MakeColour(255, 255, 255)}));
    EXPECT_EQ(lines[1].state.pen, (CPenDesc{kPenDot, 1, MakeColour(255, 0, 0)}));
    EXPECT_EQ(lines[1].points, (std::vector<CPixelPoint>{{10, 90}, {10, 70}}));
}

TEST_F(BoltDrawing, BoltWithoutPropertyDrawsInTheDefaultColour)
{
    DrawBolt2D(surface, viewport, nullptr, false, collar, tip);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].state.pen.colour, kBoltColourWithoutProperty);
}

// Scales each channel from 0-255 to 0-1 with full opacity, so 128 becomes 128 / 255, about 0.502.
// The materials are compared exactly, so the division must give the same doubles as the drawing
// code.
CRgba Rgba(COLORREF colour)
{
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, 1.0};
}

struct Bolt3DRow {
    const char* name;
    bool dowel;
    bool selected;
    bool framed;
};

// The frame swaps x and y, so a mapped point shows where the frame was used.
TEST(Bolt3D, LinesColoursAndWidths)
{
    const Bolt3DRow rows[] = {
        {"plain, no frame", false, false, false},
        {"plain, framed", false, false, true},
        {"dowel", true, false, false},
        {"selected dowel", true, true, true},
    };
    const CPoint3D collar{1, 2, 0};
    const CPoint3D tip{1, 2, 4};
    CFrame3D frame({0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    frame.SetGlobal(1);
    for (const Bolt3DRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh backend for each row keeps the primitive count to that row alone. The scope is
        // declared after it and so ends first, while the backend still exists.
        CRecordingRenderBackend backend;
        CRenderBackendScope scope(backend);
        const CBoltProperty property = row.dowel ? FullyGroutedDowel() : CBoltProperty();
        DrawBolt3D(row.framed ? &frame : nullptr, nullptr, collar, tip, &property, row.selected);
        const auto& drawn = backend.Primitives();
        // Unlike in 2D, selecting a dowel does not hide its bond: the selected row still expects
        // two primitives.
        ASSERT_EQ(drawn.size(), row.dowel ? 2u : 1u);
        // Through the frame the collar (1, 2, 0) becomes (2, 1, 0); z is unchanged, so the bond
        // height below holds for framed rows too.
        const CPoint3D expected_collar = row.framed ? CPoint3D{2, 1, 0} : collar;
        EXPECT_EQ(drawn[0].vertices.front().point, expected_collar);
        EXPECT_EQ(drawn[0].line_width, row.selected ? 1.0f : 2.0f);
        EXPECT_EQ(drawn[0].front_material, Rgba(row.selected ? MakeColour(255, 0, 0) : property.GetColour()));
        if (row.dowel) {
            // Half of a bolt of length 4: the bond starts at z = 2.
            EXPECT_EQ(drawn[1].vertices.front().point.z, 2.0);
            EXPECT_EQ(drawn[1].line_width, 6.0f);
            EXPECT_EQ(drawn[1].front_material, Rgba(MakeColour(128, 128, 128)));
        }
        EXPECT_EQ(backend.GetLineWidth(), 1.0f);  // every width scope restored
        EXPECT_EQ(backend.MisuseCount(), 0);
    }
}

}  // namespace
