// The orientation contour view and the chart view side by side in the
// program's main window, offscreen, on the square example scanned over
// trend 0-360 in 8 intervals and plunge 0-90 in 3: a value has the same
// colour in both. The chart used to colour its surface from its own scale
// over the raw range of the values while the contour view bands the rounded
// contour range, so a node could show the colour of the band next to the
// one the legend puts it in.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QMdiArea>
#include <QTest>

#include "app/settings_menu_places.h"
#include "dialogs/settings_commands.h"
#include "model/view_kinds.h"
#include "tests/views/main_frame_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/olectra_chart_3d.h"
#include "views/olectra_view.h"
#include "views/sphere_data_view.h"
#include "widgets/surface_chart_scene.h"

namespace {

constexpr int kFactorOfSafety = 8204;
constexpr int kBands = 24;

class OrientationPlotColoursTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        // The main window's View menu, with "Grayscale".
        RegisterSettingsCommands(registry, MainWindowSettingsPlaces());
        MainFrameTest::SetUp();
        ASSERT_TRUE(OpenSquareExampleWithSmallStudy());
        document->SetViewKindToCreate(kViewOptimizationContours);
        contours = dynamic_cast<CSphereDataView*>(ShowDocument(false));
        document->SetViewKindToCreate(kViewOptimizationChart);
        chart_view = dynamic_cast<COlectraView*>(ShowDocument(false));
        ASSERT_NE(contours, nullptr);
        ASSERT_NE(chart_view, nullptr);
        main->GetMdiArea()->tileSubWindows();
        QCoreApplication::processEvents();
        ASSERT_NE(document->GetOptimizationData(), nullptr);
        contours->SetDataToPlot(kFactorOfSafety);
        chart_view->SetDataToPlot(kFactorOfSafety);
        // Seen from above, as the Z key shows it.
        chart_view->GetChart3D()->setFocus();
        QTest::keyClick(chart_view->GetChart3D(), Qt::Key_Z);
    }

    // The swatches of the contour view's legend strip from left to right,
    // read from what the view shows: the swatches sit in a black outline,
    // whose top and bottom are the two lowest rows of the picture with one
    // unbroken black line of the same extent (the ruler's line below it has
    // no partner); in the row half way between them the 24 swatches are of
    // equal width, each read at its middle.
    std::vector<QColor> LegendSwatches(const std::string& png_name)
    {
        const QImage image = GrabPicture(*contours, png_name);
        const std::vector<std::pair<int, int>> lines = BlackLines(image);
        for (int bottom = image.height() - 1; bottom > 0; --bottom) {
            const auto [left, right] = lines[std::size_t(bottom)];
            if (right - left < image.width() / 2)
                continue;
            for (int top = bottom - 5; top > 0 && top > bottom - 100; --top) {
                if (lines[std::size_t(top)] != lines[std::size_t(bottom)])
                    continue;
                const int row = (top + bottom) / 2;
                std::vector<QColor> swatches;
                for (int k = 0; k < kBands; ++k)
                    swatches.push_back(image.pixelColor(left + int((k + 0.5) * (right - left) / kBands), row));
                return swatches;
            }
        }
        return {};
    }

    // Per row, the first and last pixel of the longest black line that
    // runs along it without a break (the ruler's edge crosses every row as
    // a single black pixel); (0, 0) for a row without one.
    static std::vector<std::pair<int, int>> BlackLines(const QImage& image)
    {
        std::vector<std::pair<int, int>> lines(std::size_t(image.height()), {0, 0});
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width();) {
                const int first = x;
                while (x < image.width() && image.pixelColor(x, y) == QColor(Qt::black))
                    ++x;
                auto& longest = lines[std::size_t(y)];
                if (x > first && x - first > longest.second - longest.first + 1)
                    longest = {first, x - 1};
                x = std::max(x, first + 1);
            }
        }
        return lines;
    }

    // What the chart shows of node (i, j) seen from above: the pixel half
    // way from the node to the farthest corner of its tile, off the mesh
    // lines through the node.
    QColor ShownColour(const QImage& chart, int i, int j) const
    {
        COptimizationChart3D& surface = *chart_view->GetChart3D();
        const SSurfaceScene scene =
            LayOutSurface(surface.Model(), SChartRect{0, 0, double(surface.width()), double(surface.height())});
        for (const SSurfaceTile& tile : scene.tiles) {
            if (tile.i != i || tile.j != j)
                continue;
            CPoint2D far = tile.outline[0];
            for (const CPoint2D& corner : tile.outline) {
                if (std::hypot(corner.x - tile.node.x, corner.y - tile.node.y) >
                    std::hypot(far.x - tile.node.x, far.y - tile.node.y))
                    far = corner;
            }
            return chart.pixelColor(int(std::lround((tile.node.x + far.x) / 2)),
                                    int(std::lround((tile.node.y + far.y) / 2)));
        }
        return {};
    }

    CSphereDataView* contours = nullptr;
    COlectraView* chart_view = nullptr;
};

// The band of a factor of safety on the legend, derived by hand from the
// example's values (asserted first): over these 36 orientations the factor
// of safety runs from 0 to 16.15. Cut into 24 steps that is 0.673 a step,
// which the legend rounds up to the next multiple of half a tenth, 0.7, from
// 0 (the multiple at or below the smallest value) to 24 x 0.7 = 16.8 (any
// largest value from 15.6 to 16.8 rounds the same). Band k holds
// (0.7 k, 0.7 (k + 1)], band 0 also 0 itself.
int BandOfSafetyFactor(double value) { return value <= 0 ? 0 : int(std::ceil(value / 0.7)) - 1; }

struct SNode {
    int i;
    int j;
};
// Trend 45 plunge 90, trend 90 plunge 60, trend 45 plunge 60: factors of
// safety 12.25, 6.12 and 13.88, in bands 17, 8 and 19 (over the raw range,
// in steps of 0.673, they would fall in 18, 9 and 20).
constexpr SNode kNodes[] = {{1, 3}, {2, 2}, {1, 2}};

// Each node of the surface has the colour of the legend's swatch of the band
// its value falls in, in colour and in grey scale; the grey scale changes
// both views.
TEST_F(OrientationPlotColoursTest, TheSurfaceShowsEachNodeInItsLegendBandColour)
{
    COptimizationData& data = *document->GetOptimizationData();
    const COptimizationDataSet& safety = *data.GetDataSet(data.FindDataSet(kFactorOfSafety));
    double smallest = 0, largest = 0;
    safety.GetMinMax(smallest, largest);
    ASSERT_EQ(smallest, 0);
    ASSERT_GE(largest, 15.6);
    ASSERT_LT(largest, 16.8);
    std::vector<int> bands;
    for (const SNode& node : kNodes)
        bands.push_back(BandOfSafetyFactor(safety.GetValue(node.i, node.j)));
    ASSERT_EQ(bands, (std::vector<int>{17, 8, 19})) << "the nodes sit in three bands";

    std::vector<QColor> colour_swatches;
    for (const bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey scale" : "colour");
        if (grey) {
            ASSERT_TRUE(main->RouteCommand(kIdGrayscale));
        }
        ASSERT_EQ(document->GetDisplayOptions().IsGrayscale(), grey);
        const std::string suffix = grey ? "_grey.png" : ".png";
        const std::vector<QColor> swatches = LegendSwatches("orientation_plot_colours_contours" + suffix);
        ASSERT_EQ(swatches.size(), std::size_t(kBands));
        const QImage chart = GrabPicture(*chart_view->GetChart3D(), "orientation_plot_colours_chart" + suffix);
        const CSurfaceChartModel& model = chart_view->GetChart3D()->Model();
        for (std::size_t n = 0; n < bands.size(); ++n) {
            SCOPED_TRACE(n);
            const QColor legend = swatches[std::size_t(bands[n])];
            EXPECT_EQ(ShownColour(chart, kNodes[n].i, kNodes[n].j), legend);
            EXPECT_EQ(QColor(int(RedOf(model.GetColour(kNodes[n].i, kNodes[n].j))),
                             int(GreenOf(model.GetColour(kNodes[n].i, kNodes[n].j))),
                             int(BlueOf(model.GetColour(kNodes[n].i, kNodes[n].j)))),
                      legend);
            EXPECT_EQ(legend.red() == legend.green() && legend.green() == legend.blue(), grey);
        }
        if (grey) {
            EXPECT_NE(swatches, colour_swatches) << "the grey scale changes the legend";
        }
        colour_swatches = swatches;
    }
}

} // namespace
