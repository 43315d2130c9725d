#include <gtest/gtest.h>

#include <algorithm>

#include "tests/drawing/square_viewport.h"
#include "tests/model/report_lines.h"

#include "drawing/polygon.h"
#include "drawing/vtr_database.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/support_pressure_entity.h"
#include "model/support_summary_section.h"
#include "platform/recording_surface.h"

namespace {

constexpr int kOptionOff = 171;
constexpr int kOptionOn = 170;

// The 10 x 10 square, counter-clockwise from the origin, seen at 10 pixels
// per unit in the perimeter support designer, snapping off unless a test
// turns it on. World (x, y) lies at pixel (10 x, 100 - 10 y).
class PressurePlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        section.SetPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        pressures.SetSection(&section, false);
        pressures.UpdateToSection();
        MapWorldSquare(viewport, 100, 10);
        viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", 116);
        database.SetOption(kOptionSnap, kOptionOff, false);
    }
    // Places a pressure with two clicks; whether both were accepted.
    bool Place(double pressure, CPoint2D start, CPoint2D end)
    {
        pressures.BeginNewTraction(pressure, true);
        const bool ok = pressures.SetNewTractionStart(database, viewport, start) &&
                        pressures.SetNewTractionEnd(database, viewport, end) && pressures.FinishNewTraction();
        if (!ok)
            pressures.CancelNewTraction();
        return ok;
    }
    CTraction Traction(int i) const
    {
        CTraction traction;
        EXPECT_TRUE(pressures.GetTraction(i, traction));
        return traction;
    }
    // Picks with the pick box around world point p, as a click does.
    std::vector<int> HitsAt(CPoint2D p) const
    {
        CPoint2D first, second;
        const CPixelPoint pixel = viewport.WorldToScreen(p);
        viewport.GetPickBoxCorners(pixel.x, pixel.y, first, second);
        std::vector<int> hits;
        pressures.FindTractionsInRect(viewport, first, second, hits);
        return hits;
    }
    void BoxAt(CPoint2D p, CPoint2D& first, CPoint2D& second) const
    {
        const CPixelPoint pixel = viewport.WorldToScreen(p);
        viewport.GetPickBoxCorners(pixel.x, pixel.y, first, second);
    }

    CPolygon section;
    CEnt_SupportPressure pressures;
    CViewTransform viewport;
    CVTRDatabase database;
};

// The first pressure may start anywhere and its end lands on the outline:
// from (3, 0) on the bottom side round the corner to (10, 5).
TEST_F(PressurePlacement, FirstPressureSnapsOntoTheOutline)
{
    pressures.BeginNewTraction(2.0, false);
    CPoint2D start{3, -0.4};
    EXPECT_TRUE(pressures.SetNewTractionStart(database, viewport, start));
    EXPECT_EQ(start, (CPoint2D{3, 0}));  // the foot on the bottom side, written back
    EXPECT_FALSE(pressures.FinishNewTraction());  // no end yet
    CPoint2D end{10.3, 5};
    EXPECT_TRUE(pressures.SetNewTractionEnd(database, viewport, end));
    EXPECT_EQ(end, (CPoint2D{10, 5}));
    EXPECT_TRUE(pressures.FinishNewTraction());
    EXPECT_FALSE(pressures.IsPlacing());

    CPoint2DArray starts, ends;
    std::vector<double> values;
    std::vector<unsigned char> passive;
    pressures.GetPressureStretches(starts, ends, values, passive);
    EXPECT_EQ(starts, (CPoint2DArray{{3, 0}, {10, 0}}));
    EXPECT_EQ(ends, (CPoint2DArray{{10, 0}, {10, 5}}));
    EXPECT_EQ(passive, (std::vector<unsigned char>{0, 0}));
    EXPECT_EQ(Traction(0).GetStartAnchor(), (CPerimeterAnchor{0, 0.3}));
    EXPECT_EQ(Traction(0).GetEndAnchor(), (CPerimeterAnchor{1, 0.5}));
}

TEST_F(PressurePlacement, SecondPressureStaysOffTheFirst)
{
    ASSERT_TRUE(Place(2.0, {3, 0}, {10, 5}));
    pressures.BeginNewTraction(1.0, true);
    // (5, 0.2) lies over the first pressure: the nearest free point is
    // (3, 0), the first pressure's own start, which is refused.
    CPoint2D start{5, 0.2};
    EXPECT_FALSE(pressures.SetNewTractionStart(database, viewport, start));
    EXPECT_EQ(pressures.GetMessage(), "Pressure cannot be installed over existing one");
    EXPECT_EQ(start, (CPoint2D{0, 0}));  // the new pressure's start, still at vertex 0

    start = {10.2, 7};
    ASSERT_TRUE(pressures.SetNewTractionStart(database, viewport, start));
    EXPECT_EQ(start, (CPoint2D{10, 7}));
    // An end dropped over the first pressure stops where the free run ends,
    // at the first pressure's start (3, 0), never past it.
    CPoint2D end{6, 0.1};
    ASSERT_TRUE(pressures.SetNewTractionEnd(database, viewport, end));
    EXPECT_EQ(end, (CPoint2D{3, 0}));
    ASSERT_TRUE(pressures.FinishNewTraction());

    // Between them only (10, 5)-(10, 7) is left uncovered.
    EXPECT_TRUE(pressures.HasUncoveredStretch());
    CPoint2DArray starts, ends;
    std::vector<double> values;
    std::vector<unsigned char> passive;
    pressures.GetPressureStretches(starts, ends, values, passive);
    EXPECT_EQ(starts, (CPoint2DArray{{0, 0}, {3, 0}, {10, 0}, {10, 7}, {10, 10}, {0, 10}}));
    EXPECT_EQ(values, (std::vector<double>{1, 2, 2, 1, 1, 1}));
}

TEST_F(PressurePlacement, NoRoomLeftRefusesTheStart)
{
    ASSERT_TRUE(pressures.AddWholePerimeterTraction(1.0, true));
    EXPECT_FALSE(pressures.HasUncoveredStretch());
    pressures.BeginNewTraction(1.0, true);
    CPoint2D start{5, 0};
    EXPECT_FALSE(pressures.SetNewTractionStart(database, viewport, start));
    EXPECT_EQ(pressures.GetMessage(), "Pressure cannot be installed over existing one");
    pressures.CancelNewTraction();
    EXPECT_EQ(pressures.GetTractionCount(), 1);
    EXPECT_TRUE(pressures.GetMessage().empty());
    EXPECT_FALSE(pressures.HasUncoveredStretch());  // the whole loop covers again
}

// A whole loop: the end may come back onto the start when it is alone.
TEST_F(PressurePlacement, LonePressureClosesOntoItsStart)
{
    database.SetOption(kOptionSnap, kOptionOn, false);
    ASSERT_TRUE(Place(1.0, {4, 0}, {4.3, 0.2}));  // within 12 pixels of the start
    EXPECT_EQ(Traction(0).GetEndPoint(), (CPoint2D{4, 0}));
    CPoint2DArray starts, ends;
    std::vector<double> values;
    std::vector<unsigned char> passive;
    pressures.GetPressureStretches(starts, ends, values, passive);
    EXPECT_EQ(starts.size(), 5u);  // (4, 0) round all four corners back to (4, 0)
}

TEST_F(PressurePlacement, MovedEndsKeepToTheirRun)
{
    ASSERT_TRUE(Place(2.0, {3, 0}, {10, 5}));
    ASSERT_TRUE(Place(1.0, {10, 7}, {3, 0}));
    CPoint2D first, second;
    BoxAt({5, -0.5}, first, second);  // on an arrow of the first pressure
    ASSERT_TRUE(pressures.SelectAt(viewport, first, second));
    pressures.BeginTractionEdit();
    ASSERT_TRUE(pressures.HasCurrentTraction());
    EXPECT_TRUE(pressures.IsCurrentSelected());  // one of several

    struct Row {
        const char* name;
        bool end;
        CPoint2D point;
        bool accepted;
        CPoint2D start_after;
        CPoint2D end_after;
    };
    const Row rows[] = {
        // Past the second pressure's start: held at (10, 7).
        {"end beyond the next pressure", true, {10, 9}, true, {3, 0}, {10, 7}},
        // The end onto its own start: refused, unchanged.
        {"end onto the own start", true, {2, -1}, false, {3, 0}, {10, 7}},
        // The start onto its own end: refused.
        {"start onto the own end", false, {10.5, 8}, false, {3, 0}, {10, 7}},
        {"start along the bottom", false, {6, 1}, true, {6, 0}, {10, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPoint2D point = row.point;
        const bool accepted = row.end ? pressures.MoveCurrentEnd(database, viewport, point)
                                      : pressures.MoveCurrentStart(database, viewport, point);
        EXPECT_EQ(accepted, row.accepted);
        EXPECT_EQ(Traction(0).GetStartPoint(), row.start_after);
        EXPECT_EQ(Traction(0).GetEndPoint(), row.end_after);
        if (!row.accepted) {
            EXPECT_EQ(pressures.GetMessage(), row.end ? "Could not set end point for this pressure"
                                                      : "Cannot set start point of the pressure");
        }
    }
    // Abandoning the edit puts the pressure back as it was.
    EXPECT_TRUE(pressures.EndTractionEdit());
    EXPECT_EQ(Traction(0).GetStartPoint(), (CPoint2D{3, 0}));
    EXPECT_EQ(Traction(0).GetEndPoint(), (CPoint2D{10, 5}));
    EXPECT_FALSE(Traction(0).IsSelected());
    EXPECT_EQ(pressures.GetCurrentIndex(), -1);
}

// With snapping on, a moving end does not stick to the point that exists
// only because of its own anchor: the end (10, 5) dragged to (10.2, 5.4)
// lies 4 pixels from where it was, yet moves to the foot (10, 5.4). The
// other pressure's start (10, 7), 16 pixels off, is no snap either.
TEST_F(PressurePlacement, EditedEndDoesNotStickToItself)
{
    ASSERT_TRUE(Place(2.0, {3, 0}, {10, 5}));
    ASSERT_TRUE(Place(1.0, {10, 7}, {3, 0}));
    database.SetOption(kOptionSnap, kOptionOn, false);
    CPoint2D first, second;
    BoxAt({5, -0.5}, first, second);
    ASSERT_TRUE(pressures.SelectAt(viewport, first, second));
    pressures.BeginTractionEdit();
    CPoint2D point{10.2, 5.4};
    ASSERT_TRUE(pressures.MoveCurrentEnd(database, viewport, point));
    EXPECT_EQ(point, (CPoint2D{10, 5.4}));
    // Near a vertex of the run the end does snap: (10.3, 0.4) is 3 and 4
    // pixels from the corner (10, 0).
    point = {10.3, 0.4};
    ASSERT_TRUE(pressures.MoveCurrentEnd(database, viewport, point));
    EXPECT_EQ(point, (CPoint2D{10, 0}));
}

TEST_F(PressurePlacement, HandleDragAndValues)
{
    ASSERT_TRUE(Place(2.0, {3, 0}, {10, 5}));
    CPoint2D first, second;
    BoxAt({5, -0.5}, first, second);
    ASSERT_TRUE(pressures.SelectAt(viewport, first, second));
    pressures.BeginTractionEdit();
    EXPECT_FALSE(pressures.IsCurrentSelected());  // the only one
    double value = 0;
    bool passive = false;
    pressures.GetCurrentValues(value, passive);
    EXPECT_EQ(value, 2.0);
    EXPECT_FALSE(pressures.SetCurrentValues(2.0, true));  // nothing changes
    EXPECT_TRUE(pressures.SetCurrentValues(3.0, true));

    pressures.BeginHandleEdit();
    EXPECT_FALSE(pressures.HitHandles(viewport, viewport.WorldToScreen(5, 5), true));
    EXPECT_TRUE(pressures.HitHandles(viewport, viewport.WorldToScreen(10, 5), false));
    EXPECT_FALSE(pressures.IsEndHandleHeld());  // hover only
    ASSERT_TRUE(pressures.HitHandles(viewport, viewport.WorldToScreen(10, 5), true));
    EXPECT_TRUE(pressures.IsEndHandleHeld());
    CPoint2D point{10.4, 8};
    pressures.DragHandle(database, viewport, point);
    EXPECT_EQ(point, (CPoint2D{10, 8}));
    pressures.EndHandleEdit();
    EXPECT_TRUE(pressures.ReleaseCurrent());
    EXPECT_EQ(Traction(0).GetEndAnchor(), (CPerimeterAnchor{1, 0.8}));
    EXPECT_EQ(Traction(0).GetPressure(), 3.0);
    EXPECT_FALSE(pressures.EndTractionEdit());  // nothing current any more
}

TEST_F(PressurePlacement, HandlesOfAWholeLoopSwapOnEachGrab)
{
    ASSERT_TRUE(pressures.AddWholePerimeterTraction(1.0, true));
    CPoint2D first, second;
    BoxAt({5, -0.5}, first, second);
    ASSERT_TRUE(pressures.SelectAt(viewport, first, second));
    pressures.BeginTractionEdit();
    pressures.BeginHandleEdit();
    const CPixelPoint corner = viewport.WorldToScreen(0, 0);
    ASSERT_TRUE(pressures.HitHandles(viewport, corner, true));
    EXPECT_TRUE(pressures.IsStartHandleHeld());
    EXPECT_FALSE(pressures.IsEndHandleHeld());
    ASSERT_TRUE(pressures.HitHandles(viewport, corner, true));
    EXPECT_FALSE(pressures.IsStartHandleHeld());
    EXPECT_TRUE(pressures.IsEndHandleHeld());
}

// Two pressures meeting at (10, 5) both have an arrow there: repeated
// picks cycle between them; a click on the one selected alone unselects it.
TEST_F(PressurePlacement, PickingCyclesAndSelectionToggles)
{
    ASSERT_TRUE(Place(2.0, {3, 0}, {10, 5}));
    ASSERT_TRUE(Place(1.0, {10, 5}, {0, 10}));
    EXPECT_EQ(HitsAt({10, 5}), (std::vector<int>{0, 1}));
    EXPECT_EQ(HitsAt({5, 5}), std::vector<int>{});  // inside the opening, no arrow

    CPoint2D first, second;
    BoxAt({10, 5}, first, second);
    std::vector<int> hovered;
    for (int pick = 0; pick < 3; ++pick) {
        ASSERT_TRUE(pressures.IntersectsRect(first.y, first.x, second.y, second.x, &viewport, 0));
        hovered.push_back(pressures.GetHoverIndex());
    }
    EXPECT_EQ(hovered, (std::vector<int>{0, 1, 0}));

    BoxAt({5, -0.5}, first, second);  // the first pressure's arrows only
    ASSERT_TRUE(pressures.SelectAt(viewport, first, second));
    EXPECT_TRUE(Traction(0).IsSelected());
    EXPECT_TRUE(pressures.SelectAt(viewport, first, second));  // again: unselected
    EXPECT_FALSE(Traction(0).IsSelected());
    EXPECT_EQ(pressures.GetHoverIndex(), -1);
    BoxAt({5, 5}, first, second);
    EXPECT_FALSE(pressures.SelectAt(viewport, first, second));  // nothing hit, nothing selected

    BoxAt({10, 5}, first, second);
    EXPECT_TRUE(pressures.ToggleSelectionInRect(viewport, first, second));
    EXPECT_EQ(pressures.CountSelected(), 2);
    pressures.DeleteSelectedTractions();
    EXPECT_EQ(pressures.GetTractionCount(), 0);
}

// Arrows of a stretch: count = int(d / c + 0.5) spaces, so 10 spacings give
// 11 arrows and a stretch under 1.5 spacings its two ends. Length
// L = a + (b - a) * factor; the outer point lies L against the normal of the
// stretch (for the bottom side of a counter-clockwise section the normal is
// (0, 1), so the outer point is L below).
TEST_F(PressurePlacement, ArrowRows)
{
    ASSERT_TRUE(Place(2.0, {0, 0}, {10, 0}));    // factor 1
    ASSERT_TRUE(Place(1.0, {10, 0}, {10, 1.4}));  // factor 1/2
    const CPressureArrowSizes sizes{1.0, 3.0, 1.0};
    const std::vector<CPressureArrow> bottom = pressures.BuildArrowPoints(0, sizes);
    ASSERT_EQ(bottom.size(), 11u);
    EXPECT_EQ(bottom[4].perimeter, (CPoint2D{4, 0}));
    EXPECT_EQ(bottom[4].outer, (CPoint2D{4, -3}));  // L = 1 + 2 * 1
    const std::vector<CPressureArrow> side = pressures.BuildArrowPoints(1, sizes);
    ASSERT_EQ(side.size(), 2u);
    EXPECT_EQ(side[1].perimeter, (CPoint2D{10, 1.4}));
    // Right side: normal (-1, 0); L = 1 + 2 * 0.5 = 2, so 2 to the right.
    EXPECT_EQ(side[1].outer, (CPoint2D{12, 1.4}));
}

TEST_F(PressurePlacement, DrawnAsArrowsWithLabelsSelectedOnTop)
{
    ASSERT_TRUE(Place(2.0, {0, 0}, {10, 0}));
    ASSERT_TRUE(Place(1.0, {10, 0}, {10, 10}));
    CPoint2D first, second;
    BoxAt({5, -0.5}, first, second);
    ASSERT_TRUE(pressures.SelectAt(viewport, first, second));
    CUnitSystem metric(1);
    viewport.SetViewSource(nullptr, &metric, nullptr, nullptr, "", 116);

    CRecordingSurface surface;
    viewport.SetDC(&surface);
    pressures.Draw(surface, viewport);
    // 5 mm at 96 pixels per inch is 18 pixels = 1.8 units, so each 10-unit
    // side gets int(10 / 1.8 + 0.5) = 6 spaces, 7 arrows, each with a head.
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Polygon).size(), 14u);
    const std::vector<CRecordedCall> texts = surface.CallsOf(SurfaceCallKind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "1 " + metric.GetStressLabel(100));
    EXPECT_EQ(texts.back().text, "2 " + metric.GetStressLabel(100));  // the selected one, last
    EXPECT_EQ(texts.back().state.text_colour, MakeColour(255, 0, 0));
    EXPECT_EQ(texts.front().state.text_colour, MakeColour(0, 128, 0));
    // The extents take in the arrows' outer points: 20 mm = 75 pixels =
    // 7.5 units below the bottom side at factor 1.
    EXPECT_NEAR(pressures.GetBottom(), -7.5, 1e-9);
    // The right side, at factor 1 / 2: 1 mm = 3 pixels = 0.3 units, so
    // L = 0.3 + (7.5 - 0.3) / 2 = 3.9.
    EXPECT_NEAR(pressures.GetRight(), 13.9, 1e-9);

    surface.Clear();
    viewport.SetViewSource(nullptr, &metric, nullptr, nullptr, "", 115);
    pressures.Draw(surface, viewport);
    EXPECT_TRUE(surface.DrawingCalls().empty());  // only the perimeter support designer
}

TEST_F(PressurePlacement, DataTipAndReport)
{
    ASSERT_TRUE(Place(2.5, {0, 0}, {10, 0}));
    pressures.BeginNewTraction(1.0, false);  // being placed: reported too
    CUnitSystem metric(1);
    CDecimalPlaces decimals;
    viewport.SetViewSource(nullptr, &metric, nullptr, nullptr, "", 115);
    viewport.SetDataTipMode(kDataTipMaximum);
    CPoint2D first, second;
    BoxAt({5, -0.5}, first, second);
    ASSERT_TRUE(pressures.IntersectsRect(first.y, first.x, second.y, second.x, &viewport, 0));
    std::string tip;
    pressures.get_data_tip_text(5, -0.5, kPickDataTip, &viewport, tip);
    EXPECT_EQ(tip, "Pressure: 2.5 " + metric.GetStressLabel(100) +
                       "\n\n***  Switch to Perimeter Support Designer View to edit  ***");

    CReport report(&metric, &decimals);
    pressures.WriteInfoSummary(report);
    const std::vector<std::string> lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
    const std::string unit = " " + metric.GetStressLabel(100);
    const std::vector<std::string> expected = {
        "Support Summary",
        "",
        "  Summary of Perimeter Support Pressure",
        "    Number of Support Pressures on Perimeter: 2",
        "      Perimeter Support Pressure: 1",
        "        " + decimals.FormatLabelledValue(6, "Pressure: ", 2.5, unit.c_str()),
        "        Force Application: Passive",
        "      Perimeter Support Pressure: 2",
        "        " + decimals.FormatLabelledValue(6, "Pressure: ", 1.0, unit.c_str()),
        "        Force Application: Active",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
