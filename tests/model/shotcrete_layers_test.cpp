#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/drawing/square_viewport.h"
#include "tests/model/report_lines.h"

#include "drawing/polygon.h"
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
    }
    void Install(const CShotcreteLayerArray& array)
    {
        layers.SetLayers(array);
        layers.UpdateToSection();
    }

    CPolygon section;
    CShotcretePropertyList properties;
    CEnt_ShotcreteLayers layers;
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
    layers.BeginNewLayer(1);
    layers.SetNewLayerStart({2, 0});
    layers.SetNewLayerEnd({10, 5});
    EXPECT_TRUE(layers.FinishNewLayer());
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

    CViewTransform viewport;
    CRecordingSurface surface;
    MapWorldSquare(viewport, 100, 10);
    viewport.SetDC(&surface);
    layers.Draw(surface, viewport);
    EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Polygon).empty());  // not the perimeter designer
    viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", kViewPerimeterSupportDesigner);
    layers.Draw(surface, viewport);
    // Stretches 2-4 and 6-8 one band each, 4-6 two.
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Polygon).size(), 4u);
}

} // namespace
