#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "tests/drawing/square_viewport.h"
#include "tests/model/report_lines.h"

#include "drawing/polygon.h"
#include "drawing/entity_codes.h"
#include "drawing/vtr_database.h"
#include "foundation/units/unit_system.h"
#include "model/bolt_patterns_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/shotcrete_property_list.h"
#include "platform/recording_surface.h"

namespace {

CShotcreteLayer Layer(CPerimeterAnchor start, CPerimeterAnchor end, int property)
{
    CShotcreteLayer layer;
    layer.SetStartAnchor(start);
    layer.SetEndAnchor(end);
    layer.SetPropertyIndex(property);
    return layer;
}

// The 10 x 10 square, counter-clockwise from the origin.
class ShotcreteLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        section.SetPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        properties.SetSize(2);
        layers.SetSectionAndProperties(&section, &properties, false);
        MapWorldSquare(viewport, 100, 10);
        viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", kViewPerimeterDesigner);
        database.SetOption(kOptionSnap, kOptionOff, false);
    }
    // Places a layer with two clicks; the points as snapped.
    std::pair<CPoint2D, CPoint2D> Place(int property, CPoint2D start, CPoint2D end)
    {
        layers.BeginNewLayer(property);
        layers.SetNewLayerStart(database, viewport, start);
        layers.SetNewLayerEnd(database, viewport, end);
        layers.FinishNewLayer();
        return {start, end};
    }
    void Install(const CShotcreteLayerArray& array)
    {
        layers.SetLayers(array);
        layers.UpdateToSection();
    }

    static constexpr int kOptionOff = 171;
    static constexpr int kOptionOn = 170;

    CPolygon section;
    CShotcretePropertyList properties;
    CEnt_ShotcreteLayers layers;
    CViewTransform viewport;
    CVTRDatabase database;
};

TEST_F(ShotcreteLayers, OverlappingLayersStackInnermostFirst)
{
    Install({Layer({0, 0.2}, {0, 0.6}, 1), Layer({0, 0.4}, {1, 0.5}, 0)});
    CPoint2DArray starts, ends;
    std::vector<int> props;
    layers.GetShotcreteStretches(starts, ends, props);
    // Stretches: 2-4 (first), 4-6 (both), 6-10 (second), 10 to (10, 5) (second).
    ASSERT_EQ(props, (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(starts[1], (CPoint2D{4, 0}));
    EXPECT_EQ(starts[2], (CPoint2D{4, 0}));
    EXPECT_EQ(ends[2], (CPoint2D{6, 0}));

    // The second layer stands one band further out on the shared stretch.
    const std::vector<CPoint2D> inner = layers.BuildBand(2, 3, 0.5, 0);
    const std::vector<CPoint2D> outer = layers.BuildBand(2, 3, 0.5, 1);
    EXPECT_NEAR(std::fabs(inner[3].y), 0.5, 1e-12);
    EXPECT_EQ(outer[0], inner[3]);
    EXPECT_NEAR(std::fabs(outer[3].y), 1.0, 1e-12);

    CPoint2DArray points;
    std::vector<int> segments;
    std::vector<double> fractions;
    layers.GetExtraPerimeterPoints(points, segments, fractions);
    EXPECT_EQ(fractions, (std::vector<double>{0.2, 0.4, 0.6, 0.5}));
}

TEST_F(ShotcreteLayers, SameEndsCoverTheWholeLoopAlongsideOthers)
{
    Install({Layer({0, 0.5}, {0, 0.5}, 0), Layer({1, 0.5}, {2, 0.5}, 1)});
    CPoint2DArray starts, ends;
    std::vector<int> props;
    layers.GetShotcreteStretches(starts, ends, props);
    EXPECT_EQ(std::count(props.begin(), props.end(), 0), 7);  // all seven stretches of the loop
    EXPECT_EQ(std::count(props.begin(), props.end(), 1), 2);
}

TEST_F(ShotcreteLayers, MitredAtRightAnglesAndClampedAtHairpins)
{
    Install({Layer({0, 0.0}, {0, 0.0}, 0)});
    // Corner (10, 0): cosine cos 45; offset along the diagonal w / 0.7071.
    const std::vector<CPoint2D> band = layers.BuildBand(1, 2, 1.0, 0);
    EXPECT_NEAR(layers.GetThicknessTable()[1].factor, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(band[0].x, 10.0, 1e-12);
    EXPECT_NEAR(std::fabs(band[3].x - 10.0), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(band[3].y), 1.0, 1e-12);

    // A hairpin: the outline turns back on itself at (10, 0).
    section.SetPoints({{0, 0}, {10, 0}, {0, 1e-9}, {-5, 5}});
    layers.UpdateToSection();
    const std::vector<CPoint2D> hairpin = layers.BuildBand(0, 1, 1.0, 0);
    const double reach = std::hypot(hairpin[2].x - 10.0, hairpin[2].y);
    EXPECT_TRUE(std::isfinite(reach));
    EXPECT_LE(reach, 1.0 / kMinimumCornerCosine + 1e-9);
}

TEST_F(ShotcreteLayers, PlacementEditingAndSection)
{
    layers.UpdateToSection();
    Place(1, {2, 0}, {10, 5});
    layers.BeginNewLayer(0);
    layers.CancelNewLayer();
    ASSERT_EQ(layers.GetLayerCount(), 1);
    CShotcreteLayer layer;
    ASSERT_TRUE(layers.GetLayer(0, layer));
    EXPECT_EQ(layer.GetStartAnchor(), (CPerimeterAnchor{0, 0.2}));
    EXPECT_EQ(layer.GetEndAnchor(), (CPerimeterAnchor{1, 0.5}));

    Install({Layer({0, 0.2}, {0, 0.6}, 1), Layer({2, 0.2}, {2, 0.6}, 0)});
    layers.SetCurrentIndex(1);
    layers.ShowOnlyCurrent(true);
    CPoint2DArray starts, ends;
    std::vector<int> props;
    layers.GetShotcreteStretches(starts, ends, props);
    EXPECT_EQ(props, (std::vector<int>{0}));
    layers.ShowOnlyCurrent(false);

    section.SetPoints({{0, 0}, {10, 0}, {10, 10}});  // vertex 3 goes, and the layer on segment 2
    EXPECT_TRUE(layers.OnSectionVertexDeleted(3, 3));
    EXPECT_EQ(layers.GetLayerCount(), 1);
}

TEST_F(ShotcreteLayers, PropertiesReportAndDrawing)
{
    Install({Layer({0, 0.2}, {0, 0.6}, 1), Layer({0, 0.4}, {0, 0.8}, 0)});
    PropertyUsedFlags flags = properties.MakeUsedFlags();
    layers.MarkUsedShotcreteProperties(flags);
    EXPECT_EQ(flags, (PropertyUsedFlags{1, 1}));
    PropertyIndexTable table = CShotcretePropertyList::BuildIndexTable(flags);
    RemovePropertyIndexEntry(table, 0);
    layers.RemapShotcreteProperties(table);
    EXPECT_EQ(layers.GetLayerProperty(0), 0);
    EXPECT_EQ(layers.GetLayerProperty(1), -1);

    CReport report(nullptr, nullptr);
    layers.WriteInfoSummary(report);
    const std::vector<std::string> lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "    Number of Shotcrete Layers on Perimeter: 2");
    EXPECT_EQ(lines[7], "        Shotcrete Property: (none)");

    CRecordingSurface surface;
    viewport.SetDC(&surface);
    viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", 115);
    layers.Draw(surface, viewport);
    EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Polygon).empty());  // not the perimeter designer
    viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", kViewPerimeterDesigner);
    layers.Draw(surface, viewport);
    // Stretches 2-4 and 6-8 one band each, 4-6 two.
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Polygon).size(), 4u);
}

// Layer ends snap onto the outline, onto a vertex within 12 pixels, onto
// another layer's end within 12 pixels of the cursor when that lies nearer
// than the nearest vertex, and a new end onto the layer's own start. At 10
// pixels per unit 12 pixels are 1.2 units.
TEST_F(ShotcreteLayers, LayerEndsSnap)
{
    layers.UpdateToSection();
    EXPECT_EQ(Place(0, {3, -0.4}, {5, 0.3}), (std::pair<CPoint2D, CPoint2D>{{3, 0}, {5, 0}}));  // snapping off
    database.SetOption(kOptionSnap, kOptionOn, false);
    // The outline point (9.5, 0) is 5 pixels from vertex (10, 0).
    EXPECT_EQ(layers.SnapLayerPoint(0, true, {9.5, 0.2}, database, viewport), (CPoint2D{10, 0}));
    // (5.6, 0) is 0.6 from layer 0's end (5, 0), 4.4 from vertex (10, 0).
    EXPECT_EQ(Place(1, {5.6, 0.3}, {7, 0}), (std::pair<CPoint2D, CPoint2D>{{5, 0}, {7, 0}}));
    // The end (2.6, 10) is 0.6 from the new layer's own start (2, 10) and
    // 2.6 from vertex (0, 10): it closes the loop.
    EXPECT_EQ(Place(0, {2, 10.4}, {2.6, 9.6}), (std::pair<CPoint2D, CPoint2D>{{2, 10}, {2, 10}}));
    CPoint2DArray starts, ends;
    std::vector<int> props;
    layers.GetShotcreteStretches(starts, ends, props);
    // Eight stretches (the bottom side split at 3, 5 and 7, the top at 2):
    // the loop on every one, layers 0 and 1 on one each.
    EXPECT_EQ(props.size(), 10u);

    // A dragged end does not stick to where it already is.
    layers.DeleteAllLayers();
    EXPECT_EQ(Place(0, {3, 0}, {5, 0}), (std::pair<CPoint2D, CPoint2D>{{3, 0}, {5, 0}}));
    layers.SetCurrentIndex(0);
    CPoint2D point{5.4, 0.1};
    layers.MoveCurrentEnd(database, viewport, point);
    EXPECT_EQ(point, (CPoint2D{5.4, 0}));
}

// Bands on the bottom side, 2.8 mm = 10 pixels = 1 unit wide on the screen:
// layer A from x = 2 to 6, layer B from 4 to 8. Where both lie (4 to 6) A
// is next to the outline (0 < y < 1) and B one band further in (1 < y < 2);
// elsewhere each lies next to the outline. The bands lie inside the
// counter-clockwise section, on the side of the segment normals.
TEST_F(ShotcreteLayers, PickingBySelectionOfBands)
{
    Install({Layer({0, 0.2}, {0, 0.6}, 1), Layer({0, 0.4}, {0, 0.8}, 0)});
    struct Row {
        CPoint2D point;
        int hover;
    };
    const Row rows[] = {{{5, 0.5}, 0}, {{5, 1.5}, 1}, {{3, 0.5}, 0}, {{7, 0.5}, 1}, {{7, 1.5}, -1}, {{5, -0.5}, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.point.x << ", " << row.point.y);
        EXPECT_EQ(layers.HitTest(&viewport, row.point.x, row.point.y, false), row.hover != -1);
        EXPECT_EQ(layers.GetHoverIndex(), row.hover);
    }

    EXPECT_FALSE(layers.SelectAt(viewport, {7, 1.5}));  // nothing hit, nothing selected
    EXPECT_TRUE(layers.SelectAt(viewport, {3, 0.5}));
    EXPECT_EQ(layers.CountSelected(), 1);
    EXPECT_TRUE(layers.SelectAt(viewport, {7, 0.5}));  // B instead of A
    CShotcreteLayer layer;
    ASSERT_TRUE(layers.GetLayer(1, layer));
    EXPECT_TRUE(layer.IsSelected());
    EXPECT_EQ(layers.CountSelected(), 1);
    EXPECT_TRUE(layers.SelectAt(viewport, {7, 0.5}));  // again: unselected
    EXPECT_EQ(layers.CountSelected(), 0);
    EXPECT_TRUE(layers.ToggleSelectionAt(viewport, {5, 1.5}));
    EXPECT_FALSE(layers.ToggleSelectionAt(viewport, {5, 5}));
    EXPECT_EQ(layers.CountSelected(), 1);
    layers.ClearSelection();

    struct RectRow {
        const char* name;
        CPoint2D left_top;
        CPoint2D right_bottom;
        int selected;
    };
    const RectRow rects[] = {
        {"a window corner inside A's band", {1.5, 0.8}, {3, 0.2}, 1},
        {"a window side crossing B's band", {6.5, 3}, {7.5, -1}, 1},
        {"every band inside the window", {-1, 11}, {11, -1}, 2},
        {"clear of the bands", {3, 5}, {7, 3}, 0},
    };
    for (const RectRow& row : rects) {
        SCOPED_TRACE(row.name);
        layers.ClearSelection();
        EXPECT_EQ(layers.ToggleSelectionInRect(viewport, row.left_top, row.right_bottom), row.selected > 0);
        EXPECT_EQ(layers.CountSelected(), row.selected);
    }
}

TEST_F(ShotcreteLayers, EditingShowsOnlyTheCurrentLayer)
{
    Install({Layer({0, 0.2}, {0, 0.6}, 1), Layer({0, 0.4}, {0, 0.8}, 0)});
    ASSERT_TRUE(layers.HitTest(&viewport, 5, 1.5, false));
    layers.BeginLayerEdit();
    ASSERT_TRUE(layers.HasCurrentLayer());
    EXPECT_TRUE(layers.IsShowingOnlyCurrent());
    CPoint2DArray starts, ends;
    std::vector<int> props;
    layers.GetShotcreteStretches(starts, ends, props);
    EXPECT_EQ(props, (std::vector<int>{0, 0}));  // B alone, on (4, 0)-(6, 0) and (6, 0)-(8, 0)

    EXPECT_FALSE(layers.SetCurrentProperty(0));
    EXPECT_TRUE(layers.SetCurrentProperty(1));
    layers.BeginHandleEdit();
    ASSERT_TRUE(layers.HitHandles(viewport, viewport.WorldToScreen(8, 0), true));
    CPoint2D point{9, -0.3};
    layers.DragHandle(database, viewport, point);
    EXPECT_EQ(point, (CPoint2D{9, 0}));
    layers.EndHandleEdit();
    // Cancel: the layer goes back as it was and every layer shows again.
    EXPECT_TRUE(layers.EndLayerEdit());
    EXPECT_EQ(layers.GetLayerProperty(1), 0);
    CShotcreteLayer layer;
    ASSERT_TRUE(layers.GetLayer(1, layer));
    EXPECT_EQ(layer.GetEndPoint(), (CPoint2D{8, 0}));
    layers.GetShotcreteStretches(starts, ends, props);
    EXPECT_EQ(props.size(), 4u);

    ASSERT_TRUE(layers.HitTest(&viewport, 5, 1.5, false));
    layers.BeginLayerEdit();
    EXPECT_TRUE(layers.SetCurrentProperty(1));
    layers.LeaveEditMode();  // OK: the change stays
    EXPECT_EQ(layers.GetLayerProperty(1), 1);
    EXPECT_FALSE(layers.IsShowingOnlyCurrent());
    EXPECT_FALSE(layers.EndLayerEdit());
}

TEST_F(ShotcreteLayers, DataTipNamesTheProperty)
{
    Install({Layer({0, 0.2}, {0, 0.6}, 1), Layer({0, 0.4}, {0, 0.8}, 5)});
    std::string tip;
    layers.get_data_tip_text(0, 0, kPickDataTip, &viewport, tip);
    EXPECT_TRUE(tip.empty());  // nothing hovered
    ASSERT_TRUE(layers.HitTest(&viewport, 3, 0.5, false));
    viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", 115);
    layers.get_data_tip_text(0, 0, kPickDataTip, &viewport, tip);
    const CUnitSystem units;
    EXPECT_EQ(tip, properties.GetProperty(1)->GetToolTipText(units, viewport.GetDataTipMode()) +
                       "\n\n***  Switch to Perimeter Support Designer View to edit  ***");
    tip.clear();
    ASSERT_TRUE(layers.HitTest(&viewport, 7, 0.5, false));  // no such property
    layers.get_data_tip_text(0, 0, kPickDataTip, &viewport, tip);
    EXPECT_EQ(tip.rfind("Shotcrete property: (none)", 0), 0u);
}

} // namespace
