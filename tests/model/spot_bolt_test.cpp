/*
 * Tests a single spot bolt's geometry first, then the collection that places, validates, selects,
 * draws and exports such bolts. A placement runs in a fixed order: BeginPlacement opens it, a
 * Place call gives the scratch bolt its collar and rock point, and AddSpotBolt validates that
 * scratch bolt and stores it. Perimeter bolts lie in the section plane and must point out of the
 * opening, while end bolts run along z and must start inside it. This split also decides which
 * designer view draws or picks a bolt and which export takes it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "tests/drawing/square_viewport.h"

#include "drawing/polygon.h"
#include "drawing/vtr_database.h"
#include "model/bolt_pattern.h"
#include "model/bolt_patterns_entity.h"
#include "model/bolt_property_list.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/spot_bolts_entity.h"
#include "platform/recording_surface.h"

namespace {

// Compares component by component with a small tolerance, because directions come from
// trigonometry: the cosine of 90 degrees, for one, is not exactly zero in floating point.
void ExpectNear(const CPoint3D& actual, const CPoint3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST(SpotBolt, NewRecord)
{
    const CSpotBolt bolt;
    EXPECT_EQ(bolt.GetBoltLength(), 2.0);
    EXPECT_EQ(bolt.GetBoltPropertyIndex(), 0);
    EXPECT_EQ(bolt.GetInPlaneOrientation(), kBoltNormalToBoundary);
    EXPECT_EQ(bolt.GetOutOfPlaneOrientation(), kBoltNormalToBoundary);
    EXPECT_TRUE(bolt.GetExcavationPoint().IsUnset());
    EXPECT_TRUE(bolt.GetRockPoint().IsUnset());
    EXPECT_FALSE(bolt.IsEndBolt() || bolt.IsNearEnd() || bolt.IsSelected());
}

TEST(SpotBolt, LengthTruncatedToThousandthsWithTolerance)
{
    struct Row {
        double distance;
        double length;
    };
    // Lengths are cut, not rounded: 1.23456 becomes 1.234 where rounding would give 1.235, and
    // 0.0009 drops to 0.
    const Row rows[] = {{1.23456, 1.234}, {2.3 - 0.3, 2.0}, {0.0009, 0.0}, {5.0, 5.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        CSpotBolt bolt;
        bolt.SetExcavationPoint(1, 1, 0, false);
        bolt.SetRockPoint(1 + row.distance, 1, 0);
        bolt.UpdateLength();
        EXPECT_NEAR(bolt.GetBoltLength(), row.length, 1e-12);
    }
    // DBL_MAX in y alone is enough for the rock point to count as missing. UpdateLength then keeps
    // the default length of 2 instead of computing a huge one.
    CSpotBolt unset;
    unset.SetExcavationPoint(0, 0, 0, false);
    unset.SetRockPoint(3, DBL_MAX, 0);
    unset.UpdateLength();
    EXPECT_EQ(unset.GetBoltLength(), 2.0);
}

TEST(SpotBolt, DirectionFromOrientation)
{
    struct Row {
        int in_plane;
        double trend, plunge, normal;
        bool end, near_end;
        CPoint3D direction;
    };
    const double r = std::sqrt(0.5);
    // With angles to local x, zero trend and plunge point along -z, a trend of 90 turns the bolt
    // to +x and a plunge of -90 turns it to +y. A bolt normal to the boundary uses the normal
    // angle on the perimeter, but as an end bolt it runs along +z at the near end and -z at the
    // far end. The radial row has no direction, so its rock point falls on the collar.
    const Row rows[] = {
        {kBoltAngleToLocalX, 0, 0, 0, false, false, {0, 0, -1}},
        {kBoltAngleToLocalX, 90, 0, 0, false, false, {1, 0, 0}},
        {kBoltAngleToLocalX, 0, -90, 0, false, false, {0, 1, 0}},
        {kBoltNormalToBoundary, 0, 0, 0, true, true, {0, 0, 1}},
        {kBoltNormalToBoundary, 0, 0, 0, true, false, {0, 0, -1}},
        {kBoltNormalToBoundary, 0, 0, 45, false, false, {r, r, 0}},
        {kBoltRadialFromDrillPoint, 0, 0, 45, false, false, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in_plane);
        CSpotBolt bolt;
        bolt.SetInPlaneOrientation(row.in_plane);
        bolt.SetLocalTrend(row.trend);
        bolt.SetLocalPlunge(row.plunge);
        bolt.SetNormalAngle(row.normal);
        bolt.SetEndBolt(row.end);
        bolt.SetNearEnd(row.near_end);
        bolt.SetOutOfPlaneOrientation(kBoltAngleToLocalY);  // no part in the geometry
        bolt.SetExcavationPoint(1, 2, 0, false);
        bolt.ComputeRockPoint();
        // The bolt keeps its default length of 2, hence the factor: the first row goes from (1, 2,
        // 0) to (1, 2, -2).
        ExpectNear(bolt.GetRockPoint(), CPoint3D{1, 2, 0} + row.direction * 2.0);
    }
}

TEST(SpotBolt, MovingCollarAndLength)
{
    CSpotBolt bolt;
    bolt.SetExcavationPoint(0, 0, 0, true);  // no rock point yet: nothing moves
    EXPECT_TRUE(bolt.GetRockPoint().IsUnset());
    bolt.SetRockPoint(3, 4, 0);
    // With the flag set the rock point follows the collar by the same shift, here (1, 1, 1), so
    // length and direction survive the move.
    bolt.SetExcavationPoint(1, 1, 1, true);
    ExpectNear(bolt.GetRockPoint(), {4, 5, 1});
    bolt.SetBoltLength(10, true);  // (3, 4) scaled to length 10
    ExpectNear(bolt.GetRockPoint(), {7, 9, 1});
    // Without the flag only the stored length changes. The two points stay 10 apart while the
    // length reads 1, so a caller passing false must bring them into line itself.
    bolt.SetBoltLength(1, false);
    ExpectNear(bolt.GetRockPoint(), {7, 9, 1});
    EXPECT_EQ(bolt.GetBoltLength(), 1.0);
}

// A 10 x 6 counter-clockwise rectangle from the origin.
class SpotBolts : public ::testing::Test {
protected:
    void SetUp() override
    {
        section.SetPoints({{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        MapWorldSquare(viewport, 100, 10);
        viewport.SetDC(&surface);
        // Two properties make indices 0 and 1 valid, which the export test relies on when it uses
        // 5 as an index out of range.
        properties.SetSize(2);
        bolts.SetBoltPropertyList(&properties);
    }
    void View(int id) { viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", id); }
    // Goes through the whole placement sequence with the scratch bolt's current values. A failing
    // ASSERT leaves only this helper, and the calling test carries on with one bolt fewer.
    void AddPerimeterBolt(CPoint2D point)
    {
        bolts.BeginPlacement(false, false);
        ASSERT_TRUE(bolts.PlaceOnPerimeter(database, viewport, point, section));
        ASSERT_TRUE(bolts.AddSpotBolt(section, false));
    }
    // PlaceOnEnd gives no result to check here, so a bad position shows only when AddSpotBolt
    // refuses the bolt.
    void AddEndBolt(CPoint2D point, bool near_end)
    {
        bolts.BeginPlacement(true, near_end);
        bolts.PlaceOnEnd(viewport, point, section);
        ASSERT_TRUE(bolts.AddSpotBolt(section, true));
    }

    CPolygon section;
    CViewTransform viewport;
    CRecordingSurface surface;
    CBoltPropertyList properties;
    CEnt_SpotBolts bolts;
    CVTRDatabase database;
};

TEST_F(SpotBolts, PerimeterBoltPointsOutward)
{
    AddPerimeterBolt({4, 0});  // bottom segment runs in +x: normal -90
    const CSpotBolt& bolt = *bolts.GetSpotBolt(0);
    EXPECT_NEAR(bolt.GetNormalAngle(), -90.0, 1e-12);
    // The default length of 2 along -90 degrees takes the collar (4, 0) to (4, -2), below the
    // bottom side and so outside the section.
    ExpectNear(bolt.GetRockPoint(), {4, -2, 0});
    // A successful add also closes the placement, so another bolt needs a new BeginPlacement.
    EXPECT_FALSE(bolts.IsPlacing());
}

TEST_F(SpotBolts, PlacementChecks)
{
    bolts.BeginPlacement(false, false);
    CPoint2D inside{4, 3};
    CPolygon open_section;  // no vertices: nothing to snap onto
    EXPECT_FALSE(bolts.PlaceOnPerimeter(database, viewport, inside, open_section));
    EXPECT_EQ(bolts.GetMessage(), "The point is not on the opening section.");
    // A failed snap leaves the scratch bolt without a position, so a stale point can't be added
    // afterwards.
    EXPECT_TRUE(bolts.GetScratchBolt().GetExcavationPoint().IsUnset());
    // A point beside the outline snaps onto it first.
    CPoint2D beside{4, 0.3};
    ASSERT_TRUE(bolts.PlaceOnPerimeter(database, viewport, beside, section));
    EXPECT_EQ(beside, (CPoint2D{4, 0}));
    ExpectNear(bolts.GetScratchBolt().GetRockPoint(), {4, -2, 0});

    // A perimeter bolt pointing into the section fails; the edge counts as inside.
    CPoint2D on_bottom{4, 0};
    ASSERT_TRUE(bolts.PlaceOnPerimeter(database, viewport, on_bottom, section));
    // Overrides the computed outward point so that the bolt spans the section from the bottom side
    // to the top one.
    bolts.GetScratchBolt().SetRockPoint(4, 6, 0);
    EXPECT_FALSE(bolts.AddSpotBolt(section, false));
    EXPECT_EQ(bolts.GetMessage(), "Bolts is inside the excavation");
    // The last index is -1 while the list is empty, which shows that the refused bolt was not
    // stored.
    EXPECT_EQ(bolts.GetLastIndex(), -1);

    // An end bolt given a point outside lands on the outline and passes.
    bolts.BeginPlacement(true, true);
    bolts.PlaceOnEnd(viewport, {12, 3}, section);
    ExpectNear(bolts.GetScratchBolt().GetExcavationPoint(), {10, 3, 0});
    // A near end bolt points along +z, so its default length of 2 appears in z while x and y stay
    // at the collar.
    ExpectNear(bolts.GetScratchBolt().GetRockPoint(), {10, 3, 2});
    EXPECT_TRUE(bolts.AddSpotBolt(section, true));
    // For end bolts the test is reversed: x = 20 lies beyond the right side at x = 10 and is
    // refused as outside, whereas a perimeter bolt is refused for lying inside.
    bolts.GetScratchBolt().SetRockPoint(20, 3, 0);
    EXPECT_FALSE(bolts.ValidatePlacement(section, true));
    EXPECT_EQ(bolts.GetMessage(), "Bolts is outside the excavation");
}

// A new placement keeps the last bolt's values but not its position: until
// a point is given nothing is drawn, and Done adds no second bolt on top of
// the last one.
TEST_F(SpotBolts, NewPlacementStartsWithoutAPosition)
{
    // Values set on the scratch bolt before placement opens must carry into the bolts added from
    // it.
    bolts.GetScratchBolt().SetBoltLength(3.5, false);
    bolts.GetScratchBolt().SetBoltPropertyIndex(1);
    AddPerimeterBolt({4, 0});
    View(116);
    bolts.Draw(surface, viewport);
    // The count for one stored bolt serves as the baseline, so the test does not depend on how
    // many calls a bolt takes to draw.
    const size_t placed_bolt_only = surface.DrawingCalls().size();
    surface.Clear();
    bolts.BeginPlacement(false, false);
    bolts.Draw(surface, viewport);
    EXPECT_EQ(surface.DrawingCalls().size(), placed_bolt_only);
    EXPECT_FALSE(bolts.AddSpotBolt(section, false));
    EXPECT_EQ(bolts.GetLastIndex(), 0);
    // The refused add leaves the placement open, so a point can still be given and the same
    // placement completed below.
    EXPECT_TRUE(bolts.IsPlacing());

    CPoint2D next{6, 0};
    ASSERT_TRUE(bolts.PlaceOnPerimeter(database, viewport, next, section));
    ASSERT_TRUE(bolts.AddSpotBolt(section, false));
    EXPECT_EQ(bolts.GetSpotBolt(1)->GetBoltLength(), 3.5);
    EXPECT_EQ(bolts.GetSpotBolt(1)->GetBoltPropertyIndex(), 1);
    ExpectNear(bolts.GetSpotBolt(1)->GetRockPoint(), {6, -3.5, 0});
}

TEST_F(SpotBolts, IndicesAndSelection)
{
    AddPerimeterBolt({4, 0});
    AddPerimeterBolt({6, 0});
    // Index -1 is the scratch bolt, not an error. Other indices outside the list give null, so
    // callers must check before they dereference.
    EXPECT_EQ(bolts.GetSpotBolt(-1), &bolts.GetScratchBolt());
    EXPECT_EQ(bolts.GetSpotBolt(2), nullptr);
    EXPECT_EQ(bolts.GetSpotBolt(-2), nullptr);
    // Removing an index past the end is ignored and the list keeps both bolts.
    bolts.RemoveSpotBolt(7);
    EXPECT_EQ(bolts.GetLastIndex(), 1);

    // Single pick over both unselected bolts: the first only.
    EXPECT_TRUE(bolts.PickInRect({3, 1}, {7, -3}, true, kViewPerimeterDesigner));
    EXPECT_TRUE(bolts.IsSpotBoltSelected(0));
    EXPECT_FALSE(bolts.IsSpotBoltSelected(1));
    // Again: the selected first is dropped, the second becomes the only one.
    EXPECT_TRUE(bolts.PickInRect({3, 1}, {7, -3}, true, kViewPerimeterDesigner));
    EXPECT_EQ(bolts.FindFirstSelected(), 1);
    EXPECT_EQ(bolts.CountSelected(), 1);
    EXPECT_FALSE(bolts.PickInRect({20, 20}, {21, 19}, false, kViewPerimeterDesigner));

    // ClearState(24) unselects only the current bolt.
    bolts.SelectOnly(0);
    bolts.GetSpotBolt(1)->SetSelected(true);
    // The bounds come as top, left, bottom, right: x from 5.5 to 6.5 and y from -3 to 0.5 takes in
    // bolt 1 at x = 6 and misses bolt 0 at x = 4.
    EXPECT_EQ(bolts.FindSpotBoltInRect(0.5, 5.5, -3, 6.5, kViewPerimeterDesigner), 1);
    bolts.ClearState(kStateHighlight);
    EXPECT_TRUE(bolts.IsSpotBoltSelected(0));
    EXPECT_FALSE(bolts.IsSpotBoltSelected(1));
    EXPECT_TRUE(bolts.DeleteSelected());
    EXPECT_EQ(bolts.GetLastIndex(), 0);
    // Deleting shifts later bolts down, so the bolt at x = 6 moves from index 1 to 0 and an index
    // held across a delete goes stale.
    EXPECT_EQ(bolts.GetSpotBolt(0)->GetExcavationPoint().x, 6.0);
}

TEST_F(SpotBolts, EachDesignerShowsItsOwnBolts)
{
    AddPerimeterBolt({4, 0});
    AddEndBolt({5, 3}, false);
    struct Row {
        int view;
        size_t lines;
        size_t dots;
        int found_at_end_bolt;
    };
    // A perimeter bolt shows as a line in its designer, and an end bolt, seen along its axis, as a
    // dot in the other. View 120 shows neither, and the search must agree with the drawing.
    const Row rows[] = {{kViewPerimeterDesigner, 1, 0, -1}, {kViewEndSupportDesigner, 0, 1, 1}, {120, 0, 0, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        // A new surface for each view keeps the calls of one row out of the next row's counts.
        CRecordingSurface fresh;
        viewport.SetDC(&fresh);
        View(row.view);
        bolts.Draw(fresh, viewport);
        EXPECT_EQ(fresh.CallsOf(SurfaceCallKind::Line).size(), row.lines);
        EXPECT_EQ(fresh.CallsOf(SurfaceCallKind::Ellipse).size(), row.dots);
        EXPECT_EQ(bolts.FindSpotBoltInRect(3.5, 4.5, 2.5, 5.5, row.view), row.found_at_end_bolt);
    }
}

// A window over both bolts picks only the one the designer draws, so that
// its Delete Spot Bolt never removes a bolt the user cannot see there.
TEST_F(SpotBolts, APickSelectsOnlyTheBoltsTheViewDraws)
{
    AddPerimeterBolt({4, 0});
    AddEndBolt({5, 3}, false);
    const struct {
        int view;
        bool picked;
        bool perimeter_selected, end_selected;
    } rows[] = {{kViewPerimeterDesigner, true, true, false},
                {kViewEndSupportDesigner, true, false, true},
                {120, false, false, false}};
    for (const bool single : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.view << (single ? " single" : " toggle"));
            // Picks change the selection, so each row starts from none selected. Otherwise a
            // toggle would unselect what the row before had picked.
            bolts.DeselectAll();
            EXPECT_EQ(bolts.PickInRect({-1, 11}, {11, -3}, single, row.view), row.picked);
            EXPECT_EQ(bolts.IsSpotBoltSelected(0), row.perimeter_selected);
            EXPECT_EQ(bolts.IsSpotBoltSelected(1), row.end_selected);
        }
    }
}

TEST_F(SpotBolts, DataTipOfAnEndBolt)
{
    AddEndBolt({5, 3}, true);
    View(kViewEndSupportDesigner);
    viewport.SetDataTipMode(kDataTipMaximum);
    std::string text = "before ";
    bolts.get_data_tip_text(5, 3, kPickDataTip, &viewport, text);
    // The tip is appended to the caller's text, so "before " must survive in front. Finding the
    // string at position 0 with rfind checks the prefix alone.
    EXPECT_EQ(text.rfind("before Spot Bolt on Near End\n  Property: " + properties.GetProperty(0)->GetName(), 0), 0u);
    EXPECT_NE(text.find("\n  In-Plane Orientation: "), std::string::npos);
    std::string nothing;
    bolts.get_data_tip_text(1, 1, kPickDataTip, &viewport, nothing);
    EXPECT_TRUE(nothing.empty());
}

TEST_F(SpotBolts, ExportAndPropertyProtocol)
{
    AddPerimeterBolt({4, 0});
    AddEndBolt({5, 3}, true);
    AddEndBolt({6, 3}, false);
    bolts.GetSpotBolt(2)->SetBoltPropertyIndex(5);  // out of range: none

    CInstalledBoltArray end;
    // The two offsets are the z of the far and near ends. The near bolt starts at 9 and ends at 9
    // + 2 = 11, the far one starts at -7 and ends at -7 - 2 = -9.
    bolts.ExportEndBoltsForAnalysis(end, -7.0, 9.0);
    ASSERT_EQ(end.size(), 2u);
    ExpectNear(end[0].m_collar_points[0], {5, 3, 9});
    ExpectNear(end[0].m_tip_points[0], {5, 3, 11});
    EXPECT_EQ(end[0].m_end_offset, 9.0);
    // The exported index refers to the full bolt list, not to the export: the perimeter bolt holds
    // 0, so the first end bolt reports 1.
    EXPECT_EQ(end[0].m_spot_bolt_index, 1);
    EXPECT_EQ(end[0].m_bolt_property, 0);
    ExpectNear(end[1].m_tip_points[0], {6, 3, -9});
    EXPECT_EQ(end[1].m_bolt_property, -1);

    // Three leftover records go in and one comes out, so the export replaces the array's contents
    // instead of appending to them.
    CInstalledBoltArray perimeter{CInstalledBolt{}, CInstalledBolt{}, CInstalledBolt{}};
    bolts.ExportPerimeterBoltsForAnalysis(perimeter);
    ASSERT_EQ(perimeter.size(), 1u);
    EXPECT_EQ(perimeter[0].m_spot_bolt_index, 0);
    EXPECT_EQ(perimeter[0].m_end_offset, 0.0);

    // Bolt 0 now uses property 1 and bolt 1 still uses 0, so both flags get set. Bolt 2's index 5
    // has no flag and must mark nothing.
    bolts.GetSpotBolt(0)->SetBoltPropertyIndex(1);
    PropertyUsedFlags flags = properties.MakeUsedFlags();
    bolts.MarkUsedBoltProperties(flags);
    EXPECT_EQ(flags, (PropertyUsedFlags{1, 1}));
    PropertyIndexTable table = CBoltPropertyList::BuildIndexTable(flags);
    // Dropping property 0 turns the table {0, 1} into {-1, 0}. Bolt 0 therefore goes from 1 to 0,
    // bolt 1 loses its property, and bolt 2's index 5, beyond the table, becomes -1 as well.
    RemovePropertyIndexEntry(table, 0);
    bolts.RemapBoltProperties(table);
    EXPECT_EQ(bolts.GetSpotBolt(0)->GetBoltPropertyIndex(), 0);
    EXPECT_EQ(bolts.GetSpotBolt(1)->GetBoltPropertyIndex(), -1);
    EXPECT_EQ(bolts.GetSpotBolt(2)->GetBoltPropertyIndex(), -1);
}

} // namespace
