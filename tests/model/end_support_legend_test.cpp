/*
 * Checks the support on tunnel ends: a list of shotcrete layers, a support pressure, and the
 * legend that draws, hit-tests and reports both. The legend holds pointers to the pressure, the
 * layers and the shotcrete properties, so the fixture links them once and each test then changes
 * those objects directly. Results are read back as collected rectangles, as calls kept by the
 * recording surface, or as report lines. Expected positions are worked out in millimetres upwards
 * from a line near the bottom of the client area.
 */
#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"
#include "tests/model/report_lines.h"

#include "drawing/testing/fake_view_services.h"
#include "foundation/settings/display_options.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/end_support_legend.h"
#include "model/shotcrete_property_list.h"
#include "platform/recording_surface.h"

namespace {

// Layers hold property indexes, and asking for a layer outside the list gives -1. Removing a layer
// that does not exist changes nothing.
TEST(EndShotcrete, LayersAndProtocol)
{
    CEnt_Ends_Shotcrete layers;
    layers.AddLayer(2);
    layers.AddLayer(0);
    layers.AddLayer(5);
    EXPECT_EQ(layers.GetLayerProperty(-1), -1);
    EXPECT_EQ(layers.GetLayerProperty(3), -1);
    layers.RemoveLayer(7);
    EXPECT_EQ(layers.GetLayerCount(), 3);

    PropertyUsedFlags flags = MakePropertyUsedFlags(3);
    layers.MarkUsedShotcreteProperties(flags);  // 5 is out of range: marks nothing
    EXPECT_EQ(flags, (PropertyUsedFlags{1, 0, 1}));
    // With property 0 deleted, the layer on property 2 follows it down to 1. The layer on property
    // 0 gets -1, and so does the one on 5, which lies outside the table.
    PropertyIndexTable table = BuildPropertyIndexTable(flags);
    RemovePropertyIndexEntry(table, 0);
    layers.RemapShotcreteProperties(table);
    EXPECT_EQ(layers.GetLayerProperty(0), 1);
    EXPECT_EQ(layers.GetLayerProperty(1), -1);
    EXPECT_EQ(layers.GetLayerProperty(2), -1);

    CEnt_Ends_Shotcrete copy;
    copy.CopyFrom(layers);
    EXPECT_TRUE(copy.IsEqual(layers));
    // The copy must own its layers: if both shared one list, they would still compare equal after
    // this removal.
    copy.RemoveLayer(0);
    EXPECT_FALSE(copy.IsEqual(layers));
}

// A new pressure has a value but is not applied, so tests that want it in the legend must call
// SetApplied first.
TEST(EndSupportPressure, DefaultsAndEquality)
{
    CEnt_Ends_SupportPressure pressure;
    EXPECT_EQ(pressure.GetPressure(), 0.1);
    EXPECT_TRUE(pressure.IsPassive());
    EXPECT_FALSE(pressure.IsApplied());
    CEnt_Ends_SupportPressure other;
    other.CopyFrom(pressure);
    EXPECT_TRUE(other.IsEqual(pressure));
    other.SetPressure(0.2);
    EXPECT_FALSE(other.IsEqual(pressure));
}

// One world unit per pixel on an 800 x 800 client area; the recording
// surface has 96 pixels per inch.
class EndSupportLegend : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes indexes 0 and 1 valid; a layer naming any other index has no property.
        properties.SetSize(2);
        legend.SetEndPressure(&pressure);
        legend.SetEndShotcrete(&shotcrete);
        legend.SetShotcretePropertyList(&properties);
        MapWorldSquare(viewport, 800, 800);
        viewport.SetViewSource(&view, nullptr, nullptr, &providers, "", kViewEndSupportDesigner);
        viewport.SetDC(&surface);
        const CPixelSize mm = viewport.MillimetresToDevicePixels(&surface, 1.0, 1.0);
        px = mm.cx;
        py = mm.cy;
        // Pixel y grows downwards, so this lies 11 mm above the bottom edge of the 800 pixel
        // client area.
        e = 800 + static_cast<int>(-11.0 * py);
    }
    // Truncates each distance by itself, so sums must be built from the same separate terms. With
    // py at 3.78, Y(2) + Y(1) + Y(9) is 7 + 3 + 34 = 44, while Y(12) is 45.
    int Y(double k) const { return static_cast<int>(k * py); }
    std::vector<CPixelRect> Collect()
    {
        std::vector<CPixelRect> rects;
        legend.DrawLegend(surface, viewport, true, false, rects);
        return rects;
    }
    // The hit test takes world coordinates with y upwards: pixel y 790 becomes world y 10.
    bool HitsPixel(int x, int y) { return legend.HitTest(&viewport, x, 800 - y, true); }

    CFakeViewServices view{{0, 0, 800, 800}, kViewEndSupportDesigner};
    COptionProviderTable providers{};
    CViewTransform viewport;
    CRecordingSurface surface;
    CShotcretePropertyList properties;
    CEnt_Ends_SupportPressure pressure;
    CEnt_Ends_Shotcrete shotcrete;
    // Declared after the objects it points to, so it is destroyed before them.
    CEnt_IconEndsSupport legend;
    double px = 0;
    double py = 0;
    int e = 0;
};

TEST_F(EndSupportLegend, PressureOnly)
{
    pressure.SetApplied(true);
    EXPECT_EQ(legend.GetTitle(), "Applied Pressure");
    const std::vector<CPixelRect> rects = Collect();
    ASSERT_EQ(rects.size(), 3u);  // title, arrows, pressure label
    // Arial 9 point at 96 dpi is 12 pixels high.
    EXPECT_EQ(rects[0].top, e - 12 - Y(2) - Y(1) - Y(9));
    // The arrows fill 8 mm, from 9 mm above e to about 1 mm above it. The title's lower edge is 3
    // mm higher than their top, as two separately truncated gaps.
    EXPECT_EQ(rects[1].top, e - Y(9));
    EXPECT_EQ(rects[1].bottom, e - Y(9) + Y(8));

    legend.Draw(surface, viewport);
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Polygon).size(), 6u);  // arrow heads
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Text).size(), 2u);
}

TEST_F(EndSupportLegend, TwoLayersStackUpwards)
{
    shotcrete.AddLayer(0);
    shotcrete.AddLayer(7);  // no such property: drawn and named as none
    EXPECT_EQ(legend.GetTitle(), "Applied Shotcrete Layers");
    legend.Draw(surface, viewport);
    const auto bands = surface.CallsOf(SurfaceCallKind::Polygon);
    // The pressure is not applied, so there are no arrow heads among the polygons and both are
    // layer bands.
    ASSERT_EQ(bands.size(), 2u);
    // Points 0 and 2 give the top and bottom of a 3 mm band. The 9 mm used by the arrows stays
    // reserved although none are drawn.
    EXPECT_EQ(bands[0].points[0].y, e - Y(1) - Y(9) - Y(3));
    EXPECT_EQ(bands[0].points[2].y, e - Y(1) - Y(9));
    // The second layer's bottom edge is the first one's top edge, so the bands touch and the first
    // layer is lowest.
    EXPECT_EQ(bands[1].points[2].y, bands[0].points[0].y);
    const auto texts = surface.CallsOf(SurfaceCallKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "(none)");
    EXPECT_EQ(Collect().size(), 3u);  // title and two layers
}

TEST_F(EndSupportLegend, BorderIsTheOnlyHitArea)
{
    CDisplayOptions options;
    options.m_ends_support_legend_border = 1;
    viewport.RegisterOptionProvider(&options, 0);
    pressure.SetApplied(true);
    shotcrete.AddLayer(0);
    const std::vector<CPixelRect> rects = Collect();
    // With the border on, one rectangle replaces those of the title, arrows and labels.
    ASSERT_EQ(rects.size(), 1u);
    // Left of the bands and below the title, between the texts: still a hit.
    EXPECT_TRUE(HitsPixel(rects[0].left + 1, rects[0].bottom - 2));
    EXPECT_FALSE(HitsPixel(rects[0].left - 5, rects[0].bottom - 2));
}

TEST_F(EndSupportLegend, NothingWithoutAllLinksOrInOtherViews)
{
    pressure.SetApplied(true);
    ASSERT_EQ(Collect().size(), 3u);

    CEnt_IconEndsSupport copy;
    copy.CopyFrom(legend);
    std::vector<CPixelRect> rects;
    copy.DrawLegend(surface, viewport, true, false, rects);
    EXPECT_EQ(rects.size(), 3u);  // the copy kept all three links

    // An empty surface, so that no earlier drawing can count in the checks below.
    CRecordingSurface fresh;
    viewport.SetDC(&fresh);
    // Lacks only the property list, which is enough to draw nothing even with the pressure
    // applied.
    CEnt_IconEndsSupport unlinked;
    unlinked.SetEndPressure(&pressure);
    unlinked.SetEndShotcrete(&shotcrete);
    unlinked.Draw(fresh, viewport);
    EXPECT_TRUE(fresh.Calls().empty());

    // The fully linked legend is used here, so only the view can be what keeps it from drawing or
    // being hit.
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 116);
    legend.Draw(fresh, viewport);
    EXPECT_TRUE(fresh.Calls().empty());
    EXPECT_FALSE(HitsPixel(790, 790));
}

TEST_F(EndSupportLegend, DataTipAndReport)
{
    std::string text = "kept";
    // With neither pressure nor layers applied, the caller's text must be left as it was.
    legend.get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
    EXPECT_EQ(text, "kept");
    pressure.SetApplied(true);
    pressure.SetPassive(false);
    shotcrete.AddLayer(1);
    legend.get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
    EXPECT_EQ(text, "Applied Pressure and Shotcrete Layers on tunnel ends");

    CReport report(nullptr, nullptr);
    legend.WriteInfoSummary(report);
    const std::vector<std::string> lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "  Summary of End Support Pressure");
    // Matches only the start of the line, leaving what follows the number unchecked.
    EXPECT_EQ(lines[3].rfind("    Support Pressure on Ends: 0.1", 0), 0u);
    EXPECT_EQ(lines[4], "      Force Application: Active");
    EXPECT_EQ(lines[6], "  Summary of End Shotcrete");
    EXPECT_EQ(lines[7], "    Number of Shotcrete Layers on Ends: 1");
    // Layers are numbered from 1 in the report, while AddLayer(1) above named the second property
    // by its index from 0.
    EXPECT_EQ(lines[8], "      End Shotcrete Layer: 1");
    EXPECT_EQ(lines[9], "        Shotcrete Property: " + properties.GetProperty(1)->GetName());
}

} // namespace
