// The orientation contour view in the program's real main window, offscreen,
// on the square example scanned over trend 0-360 in 8 intervals and plunge
// 0-90 in 3: what it shows, and the axis picked by double click, context
// menu, dragging and the minimum of the plot.

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "document/user_data_equations.h"
#include "drawing/annotation/ruler_entity.h"
#include "drawing/contour/contour_legend_entity.h"
#include "foundation/expression/quantity_source.h"
#include "model/view_kinds.h"
#include "platform/recording_surface.h"
#include "platform_qt/qt_printer_surface.h"
#include "platform_qt/qt_raster_surface.h"
#include "widgets/print_context.h"
#include "widgets/print_info.h"
#include "widgets/print_item.h"
#include "widgets/print_manager.h"
#include "tests/views/main_frame_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/sphere_data_command_ids.h"
#include "views/sphere_data_view.h"
#include "widgets/cmd_ui.h"

namespace {

class SphereDataViewTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        SetUpWindow();
    }
    // The window opened once the user has stored one equation of their own.
    void SetUpWithEquation(const char* name, const char* equation)
    {
        MainFrameTest::SetUp();
        CNameValueList equations;
        equations.Add({name, equation});
        ASSERT_TRUE(StoreUserDataEquations(equations));
        SetUpWindow();
    }
    void SetUpWindow()
    {
        ASSERT_TRUE(OpenSquareExampleWithSmallStudy());
        document->SetViewKindToCreate(kViewOptimizationContours);
        view = dynamic_cast<CSphereDataView*>(ShowDocument(false));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(document->GetOptimizationData(), nullptr);
    }

    // Draws the view and returns what it shows; the drawing also maps the
    // viewport to the plot, so PixelOf reads the plot's own mapping.
    QImage Picture(const std::string& name) { return GrabPicture(*view, name); }
    QPoint PixelOf(double trend, double plunge) const
    {
        const CPixelPoint p = view->GetViewport()->WorldToScreen(trend, plunge);
        return {p.x, p.y};
    }
    void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    // The context menu's items as shown at a point: text and enabled state.
    std::vector<std::pair<QString, bool>> MenuAt(const QPoint& at)
    {
        std::vector<std::pair<QString, bool>> items;
        view->SetMenuRunner([&items](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : menu.actions()) {
                if (!action->isSeparator())
                    items.emplace_back(action->text(), action->isEnabled());
            }
            return nullptr;
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &event);
        return items;
    }

    CSphereDataView* view = nullptr;
};

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// The legend strip holds both ends of the red-to-blue map; the cross-hair
// through the example's axis (trend 30, plunge 0) is white under dotted blue
// where it crosses plunge 60, far from the diamond at the bottom.
TEST_F(SphereDataViewTest, ThePlotShowsTheLegendColoursAndTheCrossHairThroughTheAxis)
{
    const QImage image = Picture("sphere_data_view.png");
    const CPixelPoint plot_bottom = view->GetViewport()->WorldToScreen(0, 0);
    int red = 0;
    int blue = 0;
    for (int y = plot_bottom.y + 1; y < image.height() - 20; ++y) {
        for (int x = 20; x < image.width(); ++x) {
            red += IsRed(image.pixelColor(x, y)) ? 1 : 0;
            blue += IsBlue(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
    const QPoint crossing = PixelOf(30, 60);
    int marked = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        const QColor c = image.pixelColor(crossing.x() + dx, crossing.y());
        marked += c == QColor(Qt::white) || IsBlue(c) ? 1 : 0;
    }
    EXPECT_GE(marked, 2);
}

// The rulers are drawn over everything else; the legend lies right of the
// left band and above the bottom one, so that they cover none of it. Drawn
// alone on white, the legend puts nothing where the bands lie, and in the
// view every pixel inside its frame is as it drew it. (Its frame's left
// edge lies on the ruler's edge line, which both draw in black.)
TEST_F(SphereDataViewTest, TheRulersCoverNoneOfTheLegend)
{
    const QImage image = Picture("sphere_data_view.png");
    const CViewTransform& viewport = *view->GetViewport();
    const CPixelSize band = document->GetRuler()->GetPixelSize(viewport.GetView());
    ASSERT_GT(band.cx, 0);
    CEnt_ContourLegend& legend = *document->GetContourLegend();
    const CPixelRect box = legend.GetScreenBox();
    EXPECT_GE(box.left, band.cx);
    EXPECT_LE(box.bottom, image.height() - band.cy);

    CQtRasterSurface alone(image.width(), image.height());
    legend.Draw(alone, viewport);
    SavePicture(alone.Image(), "sphere_data_view_legend_alone.png");
    int under_bands = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool in_band = x < band.cx || y >= image.height() - band.cy;
            under_bands += in_band && alone.Image().pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
    }
    EXPECT_EQ(under_bands, 0) << "legend pixels where a ruler's band lies";
    int covered = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left + 1; x < box.right; ++x)
            covered += image.pixelColor(x, y) != alone.Image().pixelColor(x, y) ? 1 : 0;
    }
    EXPECT_EQ(covered, 0) << "legend pixels drawn over in the view";
}

// The side bar reaches the view through the orientation plots' interface;
// a new view starts with the quantity the document keeps for the next plot.
TEST_F(SphereDataViewTest, TheSideBarChoosesTheQuantityPlotted)
{
    IOrientationPlotView* plot = dynamic_cast<IOrientationPlotView*>(view);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->GetDataToPlot(), document->GetSupportDefaults().side_bar_axis_quantity);
    const QImage pressure = Picture("sphere_data_view_pressure.png");
    plot->SetDataToPlot(8204);
    const QImage safety = Picture("sphere_data_view_safety.png");
    const COptimizationData* data = document->GetOptimizationData();
    EXPECT_EQ(data->GetCurrentSet()->GetCode(), 8204);
    EXPECT_TRUE(data->GetCurrentSet()->IsShown());
    EXPECT_EQ(data->CountShown(), 1);
    EXPECT_NE(pressure, safety);
}

// A quantity the scan does not hold (an equation removed since) shows the
// required pressure instead of an empty plot.
TEST_F(SphereDataViewTest, AnUnknownQuantityShowsTheRequiredPressure)
{
    view->SetDataToPlot(8230);
    const QImage image = Picture("sphere_data_view_unknown_quantity.png");
    const COptimizationData* data = document->GetOptimizationData();
    EXPECT_EQ(data->GetCurrentSet(), data->GetDataSet(data->FindDataSet(8216)));
    EXPECT_TRUE(data->GetCurrentSet()->IsShown());
    const QPoint middle = PixelOf(180, 10);
    EXPECT_NE(image.pixelColor(middle), QColor(Qt::white));
}

TEST_F(SphereDataViewTest, ADoubleClickSetsTheAxisToTheRoundedOrientation)
{
    Picture("sphere_data_view_before_double_click.png");
    const QPoint at = PixelOf(123.4, 45.6);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(document->GetTunnelTrend(), 123.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 46.0);
    // On the legend strip nothing changes.
    const CPixelPoint below = view->GetViewport()->WorldToScreen(200, 0);
    Mouse(QEvent::MouseButtonDblClick, QPoint(below.x, below.y + 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(document->GetTunnelTrend(), 123.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 46.0);
}

// Rounding comes first: plunge 89.6 offers 90. Off the plot the item is
// there but cannot be chosen.
TEST_F(SphereDataViewTest, TheContextMenuOffersTheOrientationUnderThePointer)
{
    Picture("sphere_data_view_menu.png");
    const auto items = MenuAt(PixelOf(45, 30));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].first, QString::fromUtf8("Set Tunnel Orientation to (45°, 30°)"));
    EXPECT_TRUE(items[0].second);
    EXPECT_EQ(items.back().first, "&Close View");
    EXPECT_EQ(MenuAt(PixelOf(200, 89.6))[0].first, QString::fromUtf8("Set Tunnel Orientation to (200°, 90°)"));

    const CPixelPoint below = view->GetViewport()->WorldToScreen(200, 0);
    const auto outside = MenuAt(QPoint(below.x, below.y + 20));
    EXPECT_EQ(outside[0].first, "Set Tunnel Orientation");
    EXPECT_FALSE(outside[0].second);

    MenuAt(PixelOf(45, 30));
    ASSERT_TRUE(view->OnCommand(kIdSetTunnelOrientationHere));
    EXPECT_EQ(document->GetTunnelTrend(), 45.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 30.0);
}

TEST_F(SphereDataViewTest, DraggingThePlungeLineKeepsTheTrend)
{
    document->SetTunnelAxis(100, 40);
    Picture("sphere_data_view_before_drag.png");
    const QPoint grab = PixelOf(250, 40);
    Mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(view->HasCapture());
    Mouse(QEvent::MouseMove, PixelOf(253.6, 70.2), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, PixelOf(253.6, 70.2), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(view->HasCapture());
    EXPECT_EQ(document->GetTunnelTrend(), 100.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 70.0);
    Picture("sphere_data_view_after_drag.png");

    // The trend line keeps the plunge.
    Mouse(QEvent::MouseButtonPress, PixelOf(100, 20), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, PixelOf(140.2, 25), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, PixelOf(140.2, 25), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(document->GetTunnelTrend(), 140.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 70.0);
}

// The minimum is found in the set under the last right click; the view
// copies nothing to the clipboard on the way.
TEST_F(SphereDataViewTest, OrientToMinimumUsesTheClickedPlotAndLeavesTheClipboardAlone)
{
    QApplication::clipboard()->setText("kept");
    const COptimizationData* data = document->GetOptimizationData();
    Picture("sphere_data_view_minimum.png");
    const CPixelPoint below = view->GetViewport()->WorldToScreen(200, 0);
    MenuAt(QPoint(below.x, below.y + 20));
    ASSERT_TRUE(view->OnCommand(kIdOrientToMinimum));
    EXPECT_EQ(document->GetTunnelTrend(), 30.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 0.0);

    // The smallest pressure of the 9 x 4 grid, found here cell by cell; the
    // samples lie 45 degrees of trend and 30 of plunge apart.
    const COptimizationDataSet* pressure = data->GetDataSet(data->FindDataSet(8216));
    ASSERT_NE(pressure, nullptr);
    int low_i = 0;
    int low_j = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (pressure->GetValue(i, j) < pressure->GetValue(low_i, low_j)) {
                low_i = i;
                low_j = j;
            }
        }
    }
    MenuAt(PixelOf(180, 45));
    ASSERT_TRUE(view->OnCommand(kIdOrientToMinimum));
    EXPECT_EQ(document->GetTunnelTrend(), 45.0 * low_i);
    EXPECT_EQ(document->GetTunnelPlunge(), 30.0 * low_j);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

// Tips read the plot under the pointer: the pressure there, the value at
// the axis on the marker (the example's axis, trend 30, plunge 0, sits on the
// bottom edge, so the test moves it up first), nothing on the legend strip.
TEST_F(SphereDataViewTest, TipsReadThePlotUnderThePointer)
{
    document->SetTunnelAxis(90, 60);
    Picture("sphere_data_view_tips.png");
    // With data tips switched off nothing is offered.
    document->SetDataTipMode(kDataTipNone);
    Mouse(QEvent::MouseMove, PixelOf(200, 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->GetTipText(), "");
    document->SetDataTipMode(kDataTipMaximum);
    Mouse(QEvent::MouseMove, PixelOf(200, 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->GetTipText().rfind("Trend:  ", 0), 0u) << view->GetTipText();
    EXPECT_NE(view->GetTipText().find("Pressure for FS=1.500:  "), std::string::npos);
    Mouse(QEvent::MouseMove, PixelOf(90, 60), Qt::NoButton, Qt::NoButton);
    EXPECT_NE(view->GetTipText().find("(value at tunnel axis orientation)"), std::string::npos) << view->GetTipText();
    const CPixelPoint below = view->GetViewport()->WorldToScreen(200, 0);
    Mouse(QEvent::MouseMove, QPoint(below.x, below.y + 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->GetTipText(), "");
}

TEST_F(SphereDataViewTest, SwitchesToggleTheDisplayOptionsAndLightingNeedsTheWedges)
{
    const CDisplayOptions& options = document->GetDisplayOptions();
    const struct {
        int id;
        const int CDisplayOptions::*field;
    } switches[] = {{kIdOrientationCrossHairs, &CDisplayOptions::m_optimization_cross_hairs},
                    {kIdOrientationText, &CDisplayOptions::m_optimization_contours_text},
                    {kIdOrientationGridLines, &CDisplayOptions::m_optimization_grid_lines},
                    {kIdOrientationLegend, &CDisplayOptions::m_optimization_legend},
                    {kIdOrientationRuler, &CDisplayOptions::m_optimization_ruler}};
    for (const auto& row : switches) {
        SCOPED_TRACE(row.id);
        const int before = options.*row.field;
        ASSERT_TRUE(view->OnCommand(row.id));
        EXPECT_EQ(options.*row.field, before ? 0 : 1);
        CCmdUi ui(row.id);
        ASSERT_TRUE(view->OnUpdateCommand(ui));
        EXPECT_EQ(ui.IsChecked(), options.*row.field != 0);
    }
    Picture("sphere_data_view_switched.png");
    CCmdUi lighting(kIdLightingOptionsCommand);
    ASSERT_TRUE(view->OnUpdateCommand(lighting));
    EXPECT_TRUE(lighting.IsEnabled());
    // The main frame opens the Lighting roll-up for this view.
    EXPECT_TRUE(main->RouteCommand(kIdLightingOptionsCommand));
    EXPECT_NE(main->GetRollup(CMainFrame::kLightingRollup), nullptr);
}

// Printing hands the view a rectangle of its page (a 150-dpi picture here,
// drawn through the printer's surface): the plot, its legend and the ruler
// stay inside the rectangle, the ruler at its left and bottom edges.
TEST_F(SphereDataViewTest, TheViewPrintsIntoAPageRectangle)
{
    Picture("sphere_data_view_before_page.png");
    const QPoint before = PixelOf(45, 30);
    QImage page(1650, 1275, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRect rect(400, 300, 1000, 750);
    {
        QPainter painter(&page);
        CQtPrinterSurface surface(painter, {1650, 1275}, 150, 150);
        CPrintContext dc{surface, &painter, {}};
        CPrintItem* item = view->GetPrintItem();
        ASSERT_NE(item, nullptr);
        CPrintInfo info;
        CPrintManager manager;
        item->Print(dc, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, info, manager);
    }
    SavePicture(page, "sphere_data_view_page.png");
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < page.height(); y += 5) {
        for (int x = 0; x < page.width(); x += 5) {
            const bool marked = page.pixel(x, y) != qRgb(255, 255, 255);
            (rect.contains(x, y) ? inside : outside) += marked ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 20000);  // most of the 200 x 150 sampled points
    // The ruler's marks in the strip of 0.19 in (28 px at 150 dpi) along the
    // rectangle's left edge, the plot right of it.
    int ruler_marks = 0;
    for (int y = rect.top(); y < rect.top() + 500; ++y) {
        for (int x = rect.left() + 1; x < rect.left() + 27; ++x)
            ruler_marks += page.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(ruler_marks, 50);
    EXPECT_NE(page.pixel(rect.left() + 40, rect.top() + 100), qRgb(255, 255, 255));
    // The view on screen is mapped as before.
    Picture("sphere_data_view_after_page.png");
    EXPECT_EQ(PixelOf(45, 30), before);
}

// Without cross-hairs the marker is its diamond alone: it is grabbed at its
// centre, and only while the orientation text keeps it drawn.
TEST_F(SphereDataViewTest, WithoutCrossHairsOnlyTheMarkersCentreIsGrabbed)
{
    document->SetTunnelAxis(100, 40);
    CDisplayOptions& options = document->GetDisplayOptions();
    options.m_optimization_cross_hairs = 0;
    Picture("sphere_data_view_diamond.png");
    const struct {
        const char* name;
        int text;
        double trend, plunge;
        bool grabbed;
    } cases[] = {{"on the plunge line", 1, 250, 40, false},
                 {"on the marker", 1, 100, 40, true},
                 {"on the marker, text off", 0, 100, 40, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        options.m_optimization_contours_text = row.text;
        Mouse(QEvent::MouseButtonPress, PixelOf(row.trend, row.plunge), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(view->HasCapture(), row.grabbed);
        Mouse(QEvent::MouseButtonRelease, PixelOf(row.trend, row.plunge), Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(view->HasCapture());
    }
    EXPECT_EQ(document->GetTunnelTrend(), 100.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 40.0);
}

// A user equation that divides by zero at every orientation: nf - nf is 0,
// so fos / 0 is infinite or NaN everywhere. The plot keeps its marker, which
// reads "Undefined" as its tip does, draws no band, and the legend says there
// is no value instead of listing DBL_MAX at every band.
class SphereDataViewUndefinedTest : public SphereDataViewTest {
protected:
    void SetUp() override { SetUpWithEquation("Ratio", "fos/(nf-nf)"); }
};

TEST_F(SphereDataViewUndefinedTest, AnEquationWithoutAValueReadsUndefinedAndDrawsNoBands)
{
    document->SetTunnelAxis(90, 60);
    view->SetDataToPlot(kFirstEquationQuantityCode);
    const QImage image = Picture("sphere_data_view_undefined.png");
    for (const QPoint at : {PixelOf(180, 45), PixelOf(20, 10), PixelOf(300, 80)})
        EXPECT_EQ(image.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();

    document->SetDataTipMode(kDataTipMaximum);
    // No value to interpolate away from the marker: no tip there.
    Mouse(QEvent::MouseMove, PixelOf(200, 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->GetTipText(), "");
    Mouse(QEvent::MouseMove, PixelOf(90, 60), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->GetTipText(), "Trend:  90\xC2\xB0  Plunge:  60\xC2\xB0\nRatio:  Undefined \n"
                                  "(value at tunnel axis orientation)");

    // What the view draws, as it prints it: the marker's label and the
    // legend's note, and no number that stands for "no value".
    CRecordingSurface surface({{view->width(), view->height()}, 96, 96, false});
    view->DrawToRect(surface, {0, 0, view->width(), view->height()});
    bool label = false;
    bool note = false;
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Text)) {
        label = label || call.text.find("Ratio:  Undefined") != std::string::npos;
        note = note || call.text == "No defined values: Undefined at every orientation";
        for (const char* wrong : {"1.79769e+308", "inf", "nan"})
            EXPECT_EQ(call.text.find(wrong), std::string::npos) << call.text;
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(note);
    const CContourLegendData& legend = document->GetContourLegend()->GetData();
    EXPECT_EQ(legend.titles, std::vector<std::string>{"Ratio"});
    EXPECT_EQ(legend.fills.GetSize(), 0u);
}

// A user quantity equal to 0.05 up to rounding: 0.05 + t - t rounds at the
// size of the trend t, so it reads 0.049999999999997158 at t = 45 and 0.05 at
// t = 0. Its plot used to key the widened range with seven labels
// ("0.049999999" ... "0.05000000092") and draw a contour line across the flat
// field where the values crossed the middle boundary. It stands for 0.05: one
// label, the field and the legend's bar in one colour, and no line.
class SphereDataViewRoundedConstantTest : public SphereDataViewTest {
protected:
    void SetUp() override { SetUpWithEquation("Flat", "0.05 + t - t"); }
};

TEST_F(SphereDataViewRoundedConstantTest, AQuantityEqualUpToRoundingIsOneValueWithoutLines)
{
    view->SetDataToPlot(kFirstEquationQuantityCode);
    const COptimizationDataSet* set = document->GetOptimizationData()->GetCurrentSet();
    double low = 0.0;
    double high = 0.0;
    set->GetMinMax(low, high);
    ASSERT_LT(low, high) << "the values must differ by rounding";
    const QImage image = Picture("sphere_data_view_rounded_constant.png");

    const CEnt_ContourLegend& legend = *document->GetContourLegend();
    const std::vector<CEnt_ContourLegend::Label> labels = legend.Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "0.05");

    // Every pixel of the plot between the grid's lines of trend and plunge
    // (every 45 and 30 degrees) and away from the cross-hair through the
    // axis (trend 30, plunge 0) and the marker on it has the field's colour:
    // one fill, no contour line.
    const QColor field = image.pixelColor(PixelOf(200, 45));
    EXPECT_NE(field, QColor(Qt::white));
    int others = 0;
    int seen = 0;
    for (double trend = 50; trend < 355; trend += 1) {
        for (double plunge = 10; plunge < 88; plunge += 0.5) {
            const QPoint at = PixelOf(trend, plunge);
            ++seen;
            others += image.pixelColor(at) != field ? 1 : 0;
        }
    }
    EXPECT_GT(seen, 10000);
    EXPECT_EQ(others, 0);
    // The legend's bar in the field's colour, under its one label.
    const CPixelRect box = legend.GetScreenBox();
    EXPECT_TRUE(NearColour(image.pixelColor((box.left + box.right) / 2, box.bottom - 12), field));
    EXPECT_TRUE(NearColour(image.pixelColor(box.left + 40, box.bottom - 12), field));
    EXPECT_TRUE(NearColour(image.pixelColor(box.right - 40, box.bottom - 12), field));
}

// A user quantity whose values span more than the largest double: (t - 180)
// x 9 x 10^305 runs from -1.62e308 at trend 0 to 1.62e308 at trend 360,
// every value finite. Its range used to overflow to an infinite interval:
// every legend key read "-nan" and the plot was one colour. The range keeps
// its ends; the legend reads them, and the plot runs from the map's blue at
// the smallest trends to its red at the largest.
class SphereDataViewHugeRangeTest : public SphereDataViewTest {
protected:
    void SetUp() override { SetUpWithEquation("big", "(t-180)*9*10^305"); }
};

TEST_F(SphereDataViewHugeRangeTest, AQuantitySpanningMoreThanTheLargestDoubleDrawsItsLegendAndBands)
{
    view->SetDataToPlot(kFirstEquationQuantityCode);
    const QImage image = Picture("sphere_data_view_huge_range.png");
    const std::vector<CEnt_ContourLegend::Label> labels = document->GetContourLegend()->Labels();
    ASSERT_GE(labels.size(), 2u);
    double previous = -DBL_MAX;
    for (const CEnt_ContourLegend::Label& label : labels) {
        SCOPED_TRACE(label.text);
        EXPECT_EQ(label.text.find("nan"), std::string::npos);
        EXPECT_EQ(label.text.find("inf"), std::string::npos);
        const double value = std::stod(label.text);
        EXPECT_GT(value, previous);
        previous = value;
    }
    EXPECT_EQ(labels.front().text, "-1.62e+308");
    EXPECT_EQ(labels.back().text, "1.62e+308");
    EXPECT_TRUE(IsBlue(image.pixelColor(PixelOf(5, 45))));
    EXPECT_TRUE(IsRed(image.pixelColor(PixelOf(355, 45))));
}

// Whole degrees over a range above 10 degrees, tenths over a narrower one;
// halves go up.
TEST(SphereDataView, OrientationsRoundToWholeDegreesOrTenths)
{
    const struct {
        double angle, range, rounded;
    } cases[] = {{123.44, 360, 123}, {89.6, 90, 90}, {44.5, 90, 45}, {-0.4, 90, 0},
                 {123.44, 10, 123.4}, {2.25, 5, 2.3}, {7.04, 10.5, 7}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.angle << " over " << row.range);
        EXPECT_DOUBLE_EQ(RoundOrientationAngle(row.angle, row.range), row.rounded);
    }
}

}  // namespace
