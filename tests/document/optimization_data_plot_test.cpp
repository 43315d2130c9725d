// The orientation results' contour plot: its layout in a view, the cells it
// hands the plotter, the marker and label over the plot, the tips and the
// points the contour view converts.

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/contour_plot_entity.h"
#include "document/optimization_data.h"
#include "drawing/contour/contour_legend_data.h"
#include "drawing/contour/contour_legend_entity.h"
#include "foundation/geometry/polygon_measure.h"
#include "foundation/settings/display_options.h"
#include "model/view_kinds.h"
#include "platform/recording_surface.h"

namespace {

constexpr int kPressure = 8216;

struct SAxisSource : IStudyAxisSource {
    double GetTunnelTrend() const override { return trend; }
    double GetTunnelPlunge() const override { return plunge; }
    bool IsOrientationScanRunning() const override { return running; }
    double trend = 120.0;
    double plunge = 12.5;
    bool running = false;
};

// A linear field, so that interpolation over the triangles of the cells is
// exact and every expected value follows from the formula alone.
double Field(double trend, double plunge) { return trend / 10.0 + 2.0 * plunge; }

// A viewport over an 800 x 600 client at 100 pixels per inch, asking the
// display options for the plot switches as the contour view's does.
class PlotViewport {
public:
    PlotViewport()
    {
        viewport.SetViewSource(nullptr, nullptr, nullptr, &providers, "Optimization Contours",
                               kViewOptimizationContours);
        viewport.RegisterOptionProvider(&options, 0);
        viewport.SetScreenOrigin(0, 0);
        viewport.SetScreenSize(800, 600);
        viewport.SetWorldRect(0, 0, 360, 270);
    }

    CDisplayOptions options;
    COptionProviderTable providers{};
    CViewTransform viewport;
};

CRecordingDevice Device100Dpi() { return {{800, 600}, 100, 100, false}; }

// Trend 0-360 in 37 samples and plunge 0-90 in 10 (the default grid), the
// two axis sets and the pressure holding the linear field; the axis at
// (120, 12.5) has the value 99.
class ContourPlot : public testing::Test {
protected:
    void SetUp() override
    {
        data.SetSettings(COptimizationSettings());
        data.SetGridSize(37, 10);
        data.AddDataSet(8200, "°", "%g", "t", "Trend", "Trend", true);
        data.AddDataSet(8201, "°", "%g", "p", "Plunge", "Plunge", true);
        data.AddDataSet(kPressure, "MPa", "%.4f", "rsp", "Pressure", "Support Pressure", false);
        for (int i = 0; i < 37; ++i) {
            for (int j = 0; j < 10; ++j) {
                data.SetValue(i, j, 8200, 10.0 * i);
                data.SetValue(i, j, 8201, 10.0 * j);
                data.SetValue(i, j, kPressure, Field(10.0 * i, 10.0 * j));
            }
        }
        constexpr int kAxis = COptimizationDataSet::kTunnelAxisCell;
        data.SetValue(kAxis, kAxis, kPressure, 99.0);
        data.SetColourScale(new CColourScale, true);
        data.GetColourScale()->SetDisplayMode(kContourDisplayFilledLines);
    }

    void ShowPressure()
    {
        data.SelectQuantity(kPressure, true);
        data.SetShown(kPressure, true, true);
    }

    // The screen point of an orientation in the one plot of an 800 x 600
    // client at 100 dpi: (19, 0) to (800, 505), so 781 / 360 pixels a degree
    // of trend and 505 / 90 a degree of plunge.
    static CPixelPoint PlotPixel(double trend, double plunge)
    {
        return {19 + static_cast<int>(trend * 781.0 / 360.0), static_cast<int>((90.0 - plunge) * 505.0 / 90.0)};
    }

    SAxisSource axis;
    COptimizationData data{&axis};
    PlotViewport view;
};

struct LayoutCase {
    const char* name;
    int shown;
    int k;
    bool ruler;
    bool legend;
    CPixelRect plot;
    CPixelRect legendStrip;
};

// 0.19 inch at 100 dpi is 19 pixels: the ruler takes 19 on the left and at
// the bottom (600 - 19 = 581), a legend strip 4 x 19 = 76. One set: the plot
// is 581 - 76 = 505 high. Two sets: (581 - 2 x 76) / 2 = 214 (integer
// division) each, the upper one from 581 - (76 + 214) - 214 - 76 = 1.
TEST_F(ContourPlot, PlotsAndLegendStripsShareTheAreaLessTheRuler)
{
    const LayoutCase cases[] = {
        {"one set", 1, 0, true, true, {19, 0, 800, 505}, {19, 505, 800, 581}},
        {"two sets, lower", 2, 0, true, true, {19, 291, 800, 505}, {19, 505, 800, 581}},
        {"two sets, upper", 2, 1, true, true, {19, 1, 800, 215}, {19, 215, 800, 291}},
        {"no legend", 1, 0, true, false, {19, 0, 800, 581}, {19, 581, 800, 581}},
        {"neither", 1, 0, false, false, {0, 0, 800, 600}, {0, 600, 800, 600}},
    };
    data.AddDataSet(8204, "", "%.3f", "fos", "FS", "Factor of Safety", false);
    for (const LayoutCase& row : cases) {
        SCOPED_TRACE(row.name);
        data.SetShown(kPressure, true, true);
        data.SetShown(8204, row.shown == 2, false);
        view.options.m_optimization_ruler = row.ruler ? 1 : 0;
        view.options.m_optimization_legend = row.legend ? 1 : 0;
        CPixelRect plot;
        CPixelRect legend;
        data.LayoutPlot(row.k, 19, 19, {0, 0, 800, 600}, plot, legend, view.viewport);
        EXPECT_EQ(plot, row.plot);
        EXPECT_EQ(legend, row.legendStrip);
    }
}

// The label goes towards the larger part of the plot on each axis: right
// (16) when the trend is strictly nearer the minimum, else left (64); above
// (512) when the plunge is strictly nearer the minimum, else below (128).
TEST_F(ContourPlot, AxisLabelStandsTowardsTheLargerPartOfThePlot)
{
    const struct {
        double trend, plunge;
        int anchor;
    } cases[] = {{45, 30, 528}, {300, 80, 192}, {360, 45, 192}, {180, 0, 576}, {0, 90, 144}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.trend << ", " << row.plunge);
        EXPECT_EQ(data.GetAxisLabelAnchor(row.trend, row.plunge), row.anchor);
    }
}

// The cells must tile the grid exactly: corners in the right order and
// place give bands whose areas add up to the whole plot, 360 x 90 degrees,
// also when one sample's analysis failed and left its trend and plunge
// undefined.
TEST_F(ContourPlot, BandsTileTheWholeGridOnceAndAreBuiltOnce)
{
    data.SetValue(5, 5, 8200, DBL_MAX);
    data.SetValue(5, 5, 8201, DBL_MAX);
    ShowPressure();
    const COptimizationDataSet* set = data.GetCurrentSet();
    ASSERT_NE(set->GetBands(), nullptr);
    double area = 0.0;
    for (const CContourBandList& band : *set->GetBands()) {
        for (const CContourBandPolygon& polygon : band) {
            double piece = 0.0;
            PolygonAreaPts(polygon.points.data(), polygon.count - 1, piece);
            area += piece;
        }
    }
    EXPECT_NEAR(area, 360.0 * 90.0, 1e-6);
    // The range rounds 0 to 216 (36 + 2 x 90) to 24 intervals: 216 / 24 = 9
    // goes up to the next half unit, 9.5, so 0 to 24 x 9.5 = 228.
    double low = 0.0;
    double high = 0.0;
    set->GetContourRange(low, high);
    EXPECT_DOUBLE_EQ(low, 0.0);
    EXPECT_DOUBLE_EQ(high, 228.0);
    EXPECT_DOUBLE_EQ(data.GetColourScale()->GetMaximum(), 228.0);

    const CContourBandStore* built = set->GetBands();
    data.BuildBands(true);
    EXPECT_EQ(set->GetBands(), built);
    data.BuildBands(false);
    EXPECT_NE(set->GetBands(), nullptr);
}

TEST_F(ContourPlot, ScansOfOneAngleBuildNoBandsAndDrawNoPlot)
{
    for (const int type : {kRangeOfTrend, kRangeOfPlunge}) {
        SCOPED_TRACE(type);
        COptimizationSettings settings;
        settings.SetRangeType(type);
        COptimizationData single(&axis);
        single.SetSettings(settings);
        single.SetGridSize(settings.GetTrendCount(), settings.GetPlungeCount());
        single.AddDataSet(kPressure, "MPa", "%.4f", "rsp", "Pressure", "Support Pressure", false);
        for (int k = 0; k < std::max(settings.GetTrendCount(), settings.GetPlungeCount()); ++k)
            single.SetValue(type == kRangeOfTrend ? k : 0, type == kRangeOfTrend ? 0 : k, kPressure, k);
        single.SetColourScale(new CColourScale, true);
        single.SelectQuantity(kPressure, true);
        single.SetShown(kPressure, true, true);
        EXPECT_EQ(single.GetCurrentSet()->GetBands(), nullptr);
        CRecordingSurface surface(Device100Dpi());
        single.Draw(surface, view.viewport);
        EXPECT_TRUE(surface.DrawingCalls().empty());
    }
}

// Tahoma 9 pt at 100 dpi is round(90 x 100 / 720) = 13 pixels high and 7
// wide a character on the recording surface: "Generating Data..." (18
// characters, 126 pixels) centred in 800 x 600 starts at (337, 293).
TEST_F(ContourPlot, WhileTheScanRunsOnlyGeneratingDataIsDrawnCentred)
{
    ShowPressure();
    axis.running = true;
    CRecordingSurface surface(Device100Dpi());
    data.Draw(surface, view.viewport);
    const std::vector<CRecordedCall> calls = surface.DrawingCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Generating Data...");
    EXPECT_EQ(calls[0].points[0], (CPixelPoint{337, 293}));
}

// Without results only the contour (113) and chart (114) views say that
// data is coming; with results attached none does.
TEST_F(ContourPlot, ThePlaceholderSaysDataIsComingOnlyInTheOrientationViews)
{
    CEnt_ContourPlot entity;
    for (const int kind : {kViewOptimizationContours, kViewOptimizationChart, kViewOpeningSection, kViewStereonet}) {
        SCOPED_TRACE(kind);
        CViewTransform viewport = view.viewport;
        viewport.SetViewSource(nullptr, nullptr, nullptr, &view.providers, "", kind);
        CRecordingSurface surface(Device100Dpi());
        entity.Draw(surface, viewport);
        const bool expected = kind == kViewOptimizationContours || kind == kViewOptimizationChart;
        const std::vector<CRecordedCall> texts = surface.CallsOf(SurfaceCallKind::Text);
        ASSERT_EQ(texts.size(), expected ? 1u : 0u);
        if (expected) {
            EXPECT_EQ(texts[0].text, "Generating Data...");
        }
    }
    ShowPressure();
    entity.SetResults(&data);
    CRecordingSurface surface(Device100Dpi());
    CViewTransform chart = view.viewport;
    chart.SetViewSource(nullptr, nullptr, nullptr, &view.providers, "", kViewOptimizationChart);
    entity.Draw(surface, chart);
    EXPECT_TRUE(surface.DrawingCalls().empty());
}

struct SMarkerLines {
    int white = 0;
    int blue = 0;
    int verticalAtAxis = 0;  // dotted blue lines at x = 279
};

SMarkerLines CountMarkerLines(const CRecordingSurface& surface)
{
    SMarkerLines lines;
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Line)) {
        const CPenDesc& pen = call.state.pen;
        if (pen.colour == 0xFFFFFF && pen.width == 3 && pen.style == kPenSolid)
            ++lines.white;
        if (pen.colour == 0xFF0000 && pen.style == kPenDot) {
            ++lines.blue;
            lines.verticalAtAxis += call.points[0].x == 279 && call.points[1].x == 279 ? 1 : 0;
        }
    }
    return lines;
}

// The marker: a white 3-pixel pass under a dotted blue one, each a diamond
// and the four cross-hair segments; the vertical ones at the axis trend 120,
// 19 + trunc(120 x 781 / 360) = 279.
TEST_F(ContourPlot, MarkerIsDrawnWhiteThenDottedBlueOnTheAxis)
{
    ShowPressure();
    CRecordingSurface surface(Device100Dpi());
    data.Draw(surface, view.viewport);
    const SMarkerLines marker = CountMarkerLines(surface);
    EXPECT_EQ(marker.white, 8);
    EXPECT_EQ(marker.blue, 8);
    EXPECT_EQ(marker.verticalAtAxis, 2);
    // The label box holds the value at the axis.
    bool labelled = false;
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Text))
        labelled = labelled || call.text.find("Pressure:  99.0000 MPa") != std::string::npos;
    EXPECT_TRUE(labelled);

    // Cross-hairs off: the diamond alone; text off too: no marker.
    view.options.m_optimization_cross_hairs = 0;
    CRecordingSurface diamond(Device100Dpi());
    data.Draw(diamond, view.viewport);
    EXPECT_EQ(CountMarkerLines(diamond).white, 4);
    EXPECT_EQ(CountMarkerLines(diamond).blue, 4);
    EXPECT_EQ(CountMarkerLines(diamond).verticalAtAxis, 0);
    view.options.m_optimization_contours_text = 0;
    CRecordingSurface bare(Device100Dpi());
    data.Draw(bare, view.viewport);
    EXPECT_EQ(CountMarkerLines(bare).white + CountMarkerLines(bare).blue, 0);
    EXPECT_TRUE(bare.CallsOf(SurfaceCallKind::Text).empty());
}

TEST_F(ContourPlot, AnAxisOutsideARestrictedRangeGetsTheOutsideLabelAndNoMarker)
{
    COptimizationSettings settings;
    settings.SetTrendMin(200);
    settings.SetTrendMax(300);
    data.SetSettings(settings);
    ShowPressure();
    CRecordingSurface surface(Device100Dpi());
    data.Draw(surface, view.viewport);
    std::vector<std::string> texts;
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Text))
        texts.push_back(call.text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Tunnel Axis is Outside of Optimization Range");
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Line))
        EXPECT_NE(call.state.pen.style, kPenDot);
}

// Tips: the interpolated linear field, 123.4 / 10 + 2 x 45.6 = 103.54, and
// on the marker the value stored at the axis with the note.
TEST_F(ContourPlot, TipsInterpolateTheFieldAndNameTheAxisValueOnTheMarker)
{
    ShowPressure();
    std::string text;
    data.GetTipTextAtPoint(123.4, 45.6, text, view.viewport, true);
    EXPECT_EQ(text, "Trend:  123.4°  Plunge:  45.6°\nPressure:  103.5400 MPa");
    data.GetTipTextAtPoint(120.5, 12.0, text, view.viewport, true);
    EXPECT_EQ(text, "Trend:  120°  Plunge:  12.5°\nPressure:  99.0000 MPa\n(value at tunnel axis orientation)");
    data.GetTipTextAtPoint(120.5, 12.0, text, view.viewport, false);
    EXPECT_EQ(text, "Trend:  120°  Plunge:  12.5°\nPressure:  99.0000 MPa");
    data.GetTipTextAtPoint(400.0, 45.0, text, view.viewport, true);
    EXPECT_EQ(text, "");
    data.SetShown(kPressure, false, true);
    data.GetTipTextAtPoint(123.4, 45.6, text, view.viewport, true);
    EXPECT_EQ(text, "");
}

// Screen points convert through the plot's own mapping; the legend strip
// and the ruler give no orientation, no set and no extreme. The layout is
// that of the surface the viewport draws on (100 dpi here).
TEST_F(ContourPlot, ScreenPointsConvertThroughThePlotAndNotBelowIt)
{
    ShowPressure();
    CRecordingSurface surface(Device100Dpi());
    view.viewport.SetDC(&surface);
    const CPixelPoint inside = PlotPixel(123.4, 45.6);
    const std::optional<STrendPlunge> at = data.GetOrientationAtScreenPoint(view.viewport, inside);
    ASSERT_TRUE(at.has_value());
    // One pixel is 360 / 781 = 0.46 degree of trend and 90 / 505 = 0.18 of plunge.
    EXPECT_NEAR(at->trend, 123.4, 0.47);
    EXPECT_NEAR(at->plunge, 45.6, 0.18);
    EXPECT_EQ(data.FindDataSetAtPoint(inside.x, inside.y, view.viewport), data.FindDataSet(kPressure));

    const CPixelPoint outside[] = {{400, 540}, {10, 200}, {400, 590}};
    for (const CPixelPoint& point : outside) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_FALSE(data.GetOrientationAtScreenPoint(view.viewport, point).has_value());
        EXPECT_EQ(data.FindDataSetAtPoint(point.x, point.y, view.viewport), -1);
        EXPECT_FALSE(data.FindMinimumAtPoint(point.x, point.y, view.viewport).has_value());
    }
    // The field is smallest at (0, 0) and largest at (360, 90).
    const std::optional<STrendPlunge> low = data.FindMinimumAtPoint(inside.x, inside.y, view.viewport);
    const std::optional<STrendPlunge> high = data.FindMaximumAtPoint(inside.x, inside.y, view.viewport);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->trend, 0.0);
    EXPECT_EQ(low->plunge, 0.0);
    EXPECT_EQ(high->trend, 360.0);
    EXPECT_EQ(high->plunge, 90.0);
}

TEST_F(ContourPlot, AxisLinesAreNearWithinTwelvePixels)
{
    ShowPressure();
    const CViewTransform mapping = data.MapToPlot(view.viewport, {19, 0, 800, 505});
    const struct {
        double trend, plunge;
        bool nearPlunge, nearTrend;
    } cases[] = {
        {120, 12.5, true, true},   // on the marker
        {200, 13.5, true, false},  // 1 degree of plunge is 5.6 pixels off the horizontal line
        {121, 60, false, true},    // 1 degree of trend is 2.2 pixels off the vertical line
        {200, 60, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.trend << ", " << row.plunge);
        bool nearPlunge = false;
        bool nearTrend = false;
        data.HitTestAxisLines(mapping, {row.trend, row.plunge}, nearPlunge, nearTrend);
        EXPECT_EQ(nearPlunge, row.nearPlunge);
        EXPECT_EQ(nearTrend, row.nearTrend);
    }
}

TEST_F(ContourPlot, LegendTakesTheSetsTitleRangeAndTheScalesColours)
{
    ShowPressure();
    CContourLegendData legend;
    data.FillLegendForShown(0, legend);
    ASSERT_EQ(legend.titles.size(), 1u);
    EXPECT_EQ(legend.titles[0], "Support Pressure, MPa");
    EXPECT_EQ(legend.GetNumberFormat(), "%.4f");
    EXPECT_DOUBLE_EQ(legend.GetMinimum(), 0.0);
    EXPECT_DOUBLE_EQ(legend.GetMaximum(), 228.0);
    EXPECT_EQ(legend.GetIntervalCount(), 24);
    ASSERT_EQ(legend.fills.GetSize(), 24u);
    for (int step = 0; step < 24; ++step)
        EXPECT_EQ(legend.fills[static_cast<std::size_t>(step)].colour,
                  data.GetColourScale()->GetEntry(step).colour);
}

// The legend's boundaries are low + k x step of the rounded range, and the
// sum leaves a residue where 0 belongs. User data 1/(t - 120) over trends 0
// to 350 in steps of 10 (undefined at 120) runs from -0.1 (t = 110) to 0.1
// (t = 130); 24 intervals round it to a step of 0.0085 from -0.102
// (ComputeContourInterval: step 0.2 / 24 = 0.00833, power 0.001, h = 8.5),
// so boundary 12 is -0.102 + 12 x 0.0085, which is 0, not 1.38778e-17. A
// constant 0 keeps its range widened by 1e-9 on each side, and its legend
// shows the one value "0.00" once, not "-0.00" nor the widening.
TEST_F(ContourPlot, LegendLabelsShowNoRoundingResidue)
{
    constexpr int kUserData = 8218;
    constexpr int kConstant = 8219;
    data.AddDataSet(kUserData, "", "%g", "", "1/(t-120)", "1/(t-120)", false);
    data.AddDataSet(kConstant, "MPa", "%.2f", "", "Nothing", "Nothing", false);
    for (int i = 0; i < 37; ++i) {
        for (int j = 0; j < 10; ++j) {
            const double trend = 10.0 * i;
            data.SetValue(i, j, kUserData, trend == 120.0 || trend > 350.0 ? DBL_MAX : 1.0 / (trend - 120.0));
            data.SetValue(i, j, kConstant, 0.0);
        }
    }
    data.SelectQuantity(kUserData, true);
    CContourLegendData legend;
    data.FillLegendForCurrent(legend);
    ASSERT_EQ(legend.GetIntervalCount(), 24);
    EXPECT_NEAR(legend.GetMinimum(), -0.102, 1e-12);
    EXPECT_NEAR(legend.GetMaximum(), 0.102, 1e-12);
    const std::vector<std::string> boundaries = legend.FormatBoundaries();
    ASSERT_EQ(boundaries.size(), 25u);
    EXPECT_EQ(boundaries[0], "-0.102");
    EXPECT_EQ(boundaries[12], "0");
    EXPECT_EQ(boundaries[13], "0.0085");
    for (const std::string& boundary : boundaries)
        EXPECT_EQ(boundary.find("e-"), std::string::npos) << boundary;

    data.SelectQuantity(kConstant, true);
    data.FillLegendForCurrent(legend);
    EXPECT_DOUBLE_EQ(legend.GetMinimum(), -1e-9) << "the widened range stays";
    EXPECT_DOUBLE_EQ(legend.GetMaximum(), 1e-9);
    EXPECT_EQ(legend.GetSingleValue(), 0.0) << "keyed as the one value it stands for";
    CEnt_ContourLegend drawn;
    drawn.SetData(legend);
    const std::vector<CEnt_ContourLegend::Label> labels = drawn.Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "0.00");
}

// A set that no cell defines (an equation that divides by zero everywhere)
// has no range: its plot keeps the marker, whose label reads "Undefined", but
// draws no band, and the legend says why instead of listing DBL_MAX.
TEST_F(ContourPlot, ASetWithoutADefinedValueDrawsNoBandsAndItsLegendSaysSo)
{
    const double zero = 0.0;
    for (int i = 0; i < 37; ++i) {
        for (int j = 0; j < 10; ++j)
            data.SetValue(i, j, kPressure, (i + j) % 2 == 0 ? 1.0 / zero : zero / zero);
    }
    constexpr int kAxis = COptimizationDataSet::kTunnelAxisCell;
    data.SetValue(kAxis, kAxis, kPressure, -1.0 / zero);
    ShowPressure();
    const COptimizationDataSet* set = data.GetCurrentSet();
    ASSERT_NE(set->GetBands(), nullptr);
    for (const CContourBandList& band : *set->GetBands())
        EXPECT_TRUE(band.empty());

    CRecordingSurface surface(Device100Dpi());
    data.Draw(surface, view.viewport);
    EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Polygon).empty());
    EXPECT_EQ(CountMarkerLines(surface).blue, 8);
    bool labelled = false;
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Text)) {
        labelled = labelled || call.text.find("Pressure:  Undefined MPa") != std::string::npos;
        EXPECT_EQ(call.text.find("inf"), std::string::npos) << call.text;
        EXPECT_EQ(call.text.find("nan"), std::string::npos) << call.text;
    }
    EXPECT_TRUE(labelled);

    std::string tip;
    data.GetTipTextAtPoint(120.5, 12.0, tip, view.viewport, true);
    EXPECT_EQ(tip, "Trend:  120°  Plunge:  12.5°\nPressure:  Undefined MPa\n(value at tunnel axis orientation)");
    data.GetTipTextAtPoint(200.0, 45.0, tip, view.viewport, true);
    EXPECT_EQ(tip, "");

    CContourLegendData legend;
    data.FillLegendForShown(0, legend);
    EXPECT_EQ(legend.titles, std::vector<std::string>{"Support Pressure, MPa"});
    EXPECT_EQ(legend.note, "No defined values: Undefined at every orientation");
    EXPECT_EQ(legend.fills.GetSize(), 0u);
}

}  // namespace
