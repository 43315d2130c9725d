#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "document/optimization_data.h"
#include "document/teskra_doc.h"
#include "document/user_data_equations.h"
#include "drawing/contour/colour_scale.h"
#include "foundation/expression/quantity_source.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "model/view_kinds.h"
#include "platform/recording_clipboard.h"
#include "tests/views/mdi_view_fixture.h"
#include "tests/widgets/chart_pixels.h"
#include "tests/widgets/widget_pictures.h"
#include "views/olectra_chart_3d.h"
#include "views/olectra_view.h"
#include "views/olectra_view_commands.h"
#include "widgets/cmd_ui.h"
#include "widgets/optimization_chart_2d.h"

namespace {

constexpr COLORREF kRed = 0x0000FF;

// The chart view on the square example (tunnel trend 30, plunge 0, moved
// to plunge 30 or the plunge given here) with the study settings given; its
// first update runs the study.
class OlectraViewFixture : public MdiViewFixture<COlectraView> {
 public:
  explicit OlectraViewFixture(const COptimizationSettings& settings, double plunge = 30)
      : MdiViewFixture(kViewOptimizationChart, QSize(660, 460), [&](CTeskraDoc& document) {
          document.GetContent().optimization = settings;
          document.SetTunnelAxis(30, plunge);
        }) {
    view->OnUpdate(nullptr, nullptr);
  }
};

// Plunge 0-90 in ten samples (every 10 degrees) at the tunnel's trend.
COptimizationSettings PlungeStudy() {
  COptimizationSettings settings;
  settings.SetRangeType(kRangeOfPlunge);
  settings.SetNumPlungeOnly(10);
  return settings;
}

// Trend 0-360 in nine samples (every 45 degrees), plunge 0-90 in seven
// (every 15): node (3, 4) is trend 135, plunge 60.
COptimizationSettings TrendAndPlungeStudy() {
  COptimizationSettings settings;
  settings.SetRangeType(kRangeOfTrendAndPlunge);
  settings.SetNumTrend(9);
  settings.SetNumPlunge(7);
  return settings;
}

// The user's one equation, stored in a registry of the test's own for as
// long as it lives.
class StoredEquation {
  teskra::platform::MemoryRegistryStore m_store;
  const CRegistryStoreScope m_scope{&m_store};

 public:
  StoredEquation(const char* name, const char* equation) {
    CNameValueList equations;
    equations.Add({name, equation});
    stored = StoreUserDataEquations(equations);
  }
  bool stored = false;
};

QPointF PixelOf(const CChart2D& chart, const SChartPoint& point) {
  const SChartLayout& layout = chart.Chart().Layout();
  return {layout.ToPixelX(point.x), layout.ToPixelY(point.y)};
}

// A study of plunge shows the XY chart along the plunge, the study's
// points blue and the present plunge (30) as a red point with its footer;
// "Show Tunnel Orientation" off takes the point and the footer away and the
// x title loses its "Possible".
TEST(OlectraView, APlungeStudyShowsTheChartAlongThePlungeWithThePresentAxisInRed) {
  OlectraViewFixture f(PlungeStudy());
  ASSERT_TRUE(f.opened);
  ASSERT_NE(f.document.GetOptimizationData(), nullptr) << "the first update ran the study";
  COptimizationChart2D* holder = f.view->GetChart2D();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(f.view->GetChart3D()->isVisible());
  CChart2D& chart = *holder->GetChart();
  ASSERT_EQ(chart.size(), f.view->size());
  const SChartModel& model = chart.Model();
  EXPECT_EQ(model.x_axis.title, "Possible Tunnel Axis Plunge");
  // Orientations print with no decimals by default.
  EXPECT_EQ(model.header, "Optimization for Tunnel Axis Trend = 30\u00B0");
  EXPECT_EQ(model.footer, "Current Tunnel Axis Plunge = 30\u00B0");
  ASSERT_EQ(model.series.size(), 2u);
  ASSERT_EQ(model.series[0].points.size(), 10u);
  EXPECT_EQ(model.series[0].points[3].x, 30);
  ASSERT_EQ(model.series[1].points.size(), 1u);
  const SChartPoint axis = model.series[1].points[0];
  EXPECT_EQ(axis.x, 30);
  EXPECT_EQ(model.series[1].style.marker_colour, kRed);
  // The example forms wedges at plunge 30: the red point has a value, the
  // value the study stored for the tunnel's own axis.
  const COptimizationData& data = *f.document.GetOptimizationData();
  ASSERT_TRUE(IsChartValue(axis.y));
  EXPECT_EQ(model.y_axis.title, data.GetCurrentShortName());

  QImage shown = GrabPicture(*f.view, "olectra_view_plunge_study.png");
  EXPECT_TRUE(AnyPixelNear(shown, PixelOf(chart, axis), 2, IsRedPixel));
  const int red_with_point = CountPixels(shown, IsRedPixel);
  EXPECT_GT(red_with_point, 10);

  const int builds = f.view->GetBuildCount();
  ASSERT_TRUE(f.view->OnCommand(kIdShowTunnelOrientation));
  EXPECT_EQ(f.document.GetDisplayOptions().m_optimization_loc_chart, 0);
  EXPECT_EQ(f.view->GetBuildCount(), builds + 1) << "the XY chart is built again without the point";
  const SChartModel& hidden = f.view->GetChart2D()->GetChart()->Model();
  EXPECT_EQ(hidden.series.size(), 1u);
  EXPECT_EQ(hidden.footer, "");
  EXPECT_EQ(hidden.x_axis.title, "Tunnel Axis Plunge");
  shown = GrabPicture(*f.view, "olectra_view_plunge_study_no_axis.png");
  EXPECT_EQ(CountPixels(shown, IsRedPixel), 0);
}

// A double click on a point of the study moves the tunnel's plunge there and
// keeps its trend; the red point of the present axis (at plunge 35, half
// way between two samples) changes nothing.
TEST(OlectraView, ADoubleClickOnAStudyPointMovesThePlunge) {
  OlectraViewFixture f(PlungeStudy(), 35);
  CChart2D& chart = *f.view->GetChart2D()->GetChart();
  const SChartPoint at_60 = chart.Model().series[0].points[6];
  ASSERT_EQ(at_60.x, 60);
  ASSERT_TRUE(IsChartValue(at_60.y));
  const QPoint red = PixelOf(chart, chart.Model().series[1].points[0]).toPoint();
  ASSERT_EQ(chart.Model().series[1].points[0].x, 35);
  EXPECT_FALSE(f.view->OrientToPoint(red.x(), red.y()));
  EXPECT_EQ(f.document.GetTunnelPlunge(), 35);
  QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, PixelOf(chart, at_60).toPoint());
  EXPECT_EQ(f.document.GetTunnelTrend(), 30);
  EXPECT_EQ(f.document.GetTunnelPlunge(), 60);
  QCoreApplication::processEvents();
  f.view->OnUpdate(nullptr, nullptr);
  EXPECT_EQ(f.view->GetChart2D()->GetChart()->Model().series[1].points[0].x, 60) << "the red point follows";
}

// A study of trend and plunge shows the surface: a double click at the
// projected node (3, 4) seen from above sets the axis to trend sample 3 and
// plunge sample 4 (135, 60); hiding the "Tunnel" label only hides it.
TEST(OlectraView, ATrendAndPlungeStudyShowsTheSurfaceAndPicksItsNodes) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  ASSERT_NE(f.document.GetOptimizationData(), nullptr);
  EXPECT_EQ(f.view->GetChart2D(), nullptr);
  COptimizationChart3D& chart = *f.view->GetChart3D();
  ASSERT_TRUE(chart.isVisible());
  ASSERT_EQ(chart.size(), f.view->size());
  const CSurfaceChartModel& model = chart.Model();
  ASSERT_EQ(model.XCount(), 9);
  ASSERT_EQ(model.YCount(), 7);
  EXPECT_EQ(model.x_title, "Trend");
  EXPECT_EQ(model.y_title, "Plunge");
  EXPECT_EQ(model.z_title, f.document.GetOptimizationData()->GetCurrentShortName());
  EXPECT_EQ(model.XAt(3), 135);
  EXPECT_EQ(model.YAt(4), 60);
  EXPECT_TRUE(model.label.shown);
  EXPECT_EQ(model.label.text, "Tunnel");
  EXPECT_EQ(model.label.x, 30);
  EXPECT_EQ(model.label.y, 30);
  GrabPicture(*f.view, "olectra_view_surface.png");

  chart.setFocus();
  QTest::keyClick(&chart, Qt::Key_Z);
  const SSurfaceScene scene = LayOutSurface(model, SChartRect{0, 0, double(chart.width()), double(chart.height())});
  const SSurfaceTile* node = nullptr;
  for (const SSurfaceTile& tile : scene.tiles)
    if (tile.i == 3 && tile.j == 4) node = &tile;
  ASSERT_NE(node, nullptr) << "the example has a value at trend 135, plunge 60";
  const QPoint centre(static_cast<int>(node->node.x + 0.5), static_cast<int>(node->node.y + 0.5));
  int i = -1, j = -1;
  ASSERT_TRUE(chart.Pick(centre.x(), centre.y(), i, j));
  EXPECT_EQ(i, 3);
  EXPECT_EQ(j, 4);
  QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_EQ(f.document.GetTunnelTrend(), 135);
  EXPECT_EQ(f.document.GetTunnelPlunge(), 60);
  f.view->OnUpdate(nullptr, nullptr);
  EXPECT_EQ(model.label.x, 135) << "the label follows the axis";
  EXPECT_EQ(model.label.y, 60);

  const int builds = f.view->GetBuildCount();
  const QImage with_label = GrabPicture(*f.view, "olectra_view_surface_from_above.png");
  ASSERT_TRUE(f.view->OnCommand(kIdShowTunnelOrientation));
  EXPECT_EQ(f.view->GetBuildCount(), builds) << "the surface is not built again";
  EXPECT_FALSE(model.label.shown);
  const QImage without = chart.grab().toImage();
  const auto is_label = [](const QColor& c) { return NearColour(c, QColor(0xFF, 0xFF, 0xE1), 3); };
  EXPECT_GT(CountPixels(with_label, is_label), 50);
  EXPECT_EQ(CountPixels(without, is_label), 0);
}

// Choosing a quantity builds the surface of it; a code the scan does not
// hold falls back to the required pressure (8216) instead of an empty chart.
TEST(OlectraView, TheChosenQuantityIsPlottedAndAMissingOneGivesThePressure) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  const COptimizationData& data = *f.document.GetOptimizationData();
  constexpr int kWedgeVolume = 8202;
  constexpr int kPressure = 8216;
  ASSERT_GE(data.FindDataSet(kWedgeVolume), 0);
  const COptimizationDataSet& volume = *data.GetDataSet(data.FindDataSet(kWedgeVolume));
  const int builds = f.view->GetBuildCount();
  f.view->SetDataToPlot(kWedgeVolume);
  EXPECT_EQ(f.view->GetBuildCount(), builds + 1);
  const CSurfaceChartModel& model = f.view->GetChart3D()->Model();
  EXPECT_EQ(model.z_title, volume.GetName(true));
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 7; ++j) {
      const double expected = volume.GetValue(i, j);
      EXPECT_EQ(model.GetValue(i, j), IsChartValue(expected) ? expected : kChartHole) << i << "," << j;
    }
  // Every node takes the colour of its band on the contour view's legend:
  // the volume's contour range (its values rounded out to round steps, which
  // the contour-interval tests check) cut into 24 equal steps, a value in
  // (low + k step, low + (k + 1) step] in band k (the lowest value in band
  // 0), band k coloured as step k of colour map 6048 (blue at the bottom, red
  // at the top). Both views read that scale, the legend and the colours in
  // orientation_plot_colours_test.cpp.
  double smallest = 0, largest = 0, low = 0, high = 0;
  volume.GetMinMax(smallest, largest);
  volume.GetContourRange(low, high);
  ASSERT_LT(smallest, largest);
  ASSERT_LE(low, smallest);
  ASSERT_GE(high, largest);
  CColourScale scale;
  scale.SetColourMap(kColourMapBlueToRed);
  scale.SetSteps(24);
  scale.BuildColourTable();
  int checked = 0;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 7; ++j) {
      const double value = volume.GetValue(i, j);
      if (!IsChartValue(value)) continue;
      const int band =
          value <= low ? 0 : std::min(23, static_cast<int>(std::ceil((value - low) / ((high - low) / 24))) - 1);
      EXPECT_EQ(model.GetColour(i, j), WithoutPaletteFlag(scale.GetEntry(band).colour)) << i << "," << j;
      ++checked;
    }
  EXPECT_GT(checked, 20);
  int min_i = -1, min_j = -1, max_i = -1, max_j = -1;
  volume.GetMinMaxCells(min_i, min_j, max_i, max_j);
  EXPECT_EQ(model.GetColour(min_i, min_j), 0xFF0000u) << "the smallest volume blue";

  f.view->SetDataToPlot(99999);
  EXPECT_EQ(f.view->GetDataToPlot(), kPressure);
  EXPECT_EQ(model.z_title, data.GetDataSet(data.FindDataSet(kPressure))->GetName(true));
}

// A user equation without a value at any orientation (fos / (nf - nf) is
// infinite or NaN everywhere) left the plunge chart with an axis of 0 to 1
// and an empty plot that said nothing, and the surface empty as well. The
// plunge axis keeps the study's 0 to 90, and both charts write the contour
// view's note across their plot.
TEST(OlectraView, AQuantityWithoutAValueKeepsTheStudysRangeAndSaysSo) {
  const StoredEquation equation("Ratio", "fos/(nf-nf)");
  ASSERT_TRUE(equation.stored);
  OlectraViewFixture f(PlungeStudy());
  ASSERT_NE(f.document.GetOptimizationData(), nullptr);
  f.view->SetDataToPlot(kFirstEquationQuantityCode);
  ASSERT_EQ(f.view->GetDataToPlot(), kFirstEquationQuantityCode);
  CChart2D& chart = *f.view->GetChart2D()->GetChart();
  EXPECT_EQ(chart.Model().note, kNoDefinedValueNote);
  const SChartLayout& layout = chart.Chart().Layout();
  EXPECT_EQ(layout.x_axis.minimum, 0);
  EXPECT_EQ(layout.x_axis.maximum, 90);
  // The note's letters against the same chart without it.
  const SChartRect& plot = layout.plot;
  const QRect middle(static_cast<int>(plot.left), static_cast<int>((plot.top + plot.bottom) / 2 - 12),
                     static_cast<int>(plot.Width()), 24);
  const int with_note = CountPixels(GrabPicture(*f.view, "olectra_view_undefined_plunge_study.png").copy(middle),
                                    IsDarkPixel);
  SChartModel bare = chart.Model();
  bare.note.clear();
  chart.SetModel(bare);
  EXPECT_GT(with_note, CountPixels(GrabPicture(*f.view, "olectra_view_bare.png").copy(middle), IsDarkPixel) + 40)
      << "the note is written across the plot";

  OlectraViewFixture surface(TrendAndPlungeStudy());
  surface.view->SetDataToPlot(kFirstEquationQuantityCode);
  COptimizationChart3D& surface_chart = *surface.view->GetChart3D();
  EXPECT_EQ(surface_chart.Model().note, kNoDefinedValueNote);
  const QRect centre(0, surface.view->height() / 2 - 40, surface.view->width(), 80);
  const int surface_note = CountPixels(
      GrabPicture(*surface.view, "olectra_view_undefined_surface.png").copy(centre), IsDarkPixel);
  surface_chart.Model().note.clear();
  surface_chart.update();
  EXPECT_GT(surface_note,
            CountPixels(GrabPicture(*surface.view, "olectra_view_surface_bare.png").copy(centre), IsDarkPixel) + 40);
}

// A user quantity whose values span more than the largest double ((t - 180)
// x 9 x 10^305, from -1.62e308 at trend 0 to 1.62e308 at trend 360) kept the
// z labels 1, 0 and -1 under one solid band. Its z axis reads its own range
// in finite numbers, and the surface runs from the legend's blue at trend 0
// to its red at trend 360.
TEST(OlectraView, AQuantitySpanningMoreThanTheLargestDoubleDrawsItsSurface) {
  const StoredEquation equation("big", "(t-180)*9*10^305");
  ASSERT_TRUE(equation.stored);
  OlectraViewFixture f(TrendAndPlungeStudy());
  f.view->SetDataToPlot(kFirstEquationQuantityCode);
  ASSERT_EQ(f.view->GetDataToPlot(), kFirstEquationQuantityCode);
  COptimizationChart3D& chart = *f.view->GetChart3D();
  const QImage picture = GrabPicture(*f.view, "olectra_view_huge_range.png");
  const SSurfaceScene scene = LayOutSurface(chart.Model(), SChartRect{0, 0, double(chart.width()), double(chart.height())});
  const std::vector<SSurfaceTick>& z_ticks = scene.axes[2].ticks;
  ASSERT_GE(z_ticks.size(), 2u);
  for (const SSurfaceTick& tick : z_ticks) {
    SCOPED_TRACE(tick.label);
    EXPECT_EQ(tick.label.find("nan"), std::string::npos);
    EXPECT_EQ(tick.label.find("inf"), std::string::npos);
    const double value = std::stod(tick.label);
    EXPECT_TRUE(value == 0 || std::fabs(value) >= 1e307) << "a tick of the quantity's own range, or its zero";
  }
  COLORREF first = 0, last = 0;
  for (const SSurfaceTile& tile : scene.tiles) {
    if (tile.i == 0 && tile.j == 0) first = tile.colour;
    if (tile.i == 8 && tile.j == 0) last = tile.colour;
  }
  EXPECT_EQ(first, 0xFF0000u) << "blue at the smallest value";
  EXPECT_EQ(last, kRed) << "red at the largest value";
  // The picture shows both ends' bands (the whole surface, not holes).
  EXPECT_GT(CountPixels(picture, [](const QColor& c) { return c == QColor(0, 0, 255); }), 500);
  EXPECT_GT(CountPixels(picture, [](const QColor& c) { return c == QColor(255, 0, 0); }), 500);

  // A study of the trend alone (0 to 360 in nine samples) draws the same
  // values along an XY chart: its y axis spans them with finite ticks, out
  // to its whole steps either side of them, and the points lie inside the
  // plot, the first low and the last high, zero halfway up.
  COptimizationSettings trend;
  trend.SetRangeType(kRangeOfTrend);
  ASSERT_TRUE(trend.SetNumTrendOnly(9));
  OlectraViewFixture line(trend);
  line.view->SetDataToPlot(kFirstEquationQuantityCode);
  CChart2D& xy = *line.view->GetChart2D()->GetChart();
  GrabPicture(*line.view, "olectra_view_huge_range_trend.png");
  const SChartLayout& layout = xy.Chart().Layout();
  ASSERT_GE(layout.y_axis.ticks.size(), 2u);
  for (const SChartTick& tick : layout.y_axis.ticks) {
    SCOPED_TRACE(tick.label);
    EXPECT_TRUE(std::isfinite(tick.value));
    EXPECT_EQ(tick.label.find("nan"), std::string::npos);
    EXPECT_EQ(tick.label.find("inf"), std::string::npos);
  }
  const std::vector<SChartPoint>& points = xy.Model().series.at(0).points;
  ASSERT_EQ(points.size(), 9u);
  for (const SChartPoint& point : {points.front(), points.back()})
    EXPECT_TRUE(IsInsidePlot(layout, layout.ToPixelX(point.x), layout.ToPixelY(point.y))) << point.y;
  EXPECT_GT(layout.ToPixelY(points.front().y) - layout.ToPixelY(points.back().y), 0.75 * layout.plot.Height());
  EXPECT_NEAR(layout.ToPixelY(0.0), (layout.plot.top + layout.plot.bottom) / 2, 1.0);
}

// The context menu's "Orient Tunnel" names the node under the point it
// was opened at, and is disabled beside the surface.
TEST(OlectraView, TheOrientItemNamesTheNodeUnderTheMenu) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  COptimizationChart3D& chart = *f.view->GetChart3D();
  chart.ViewAlong('Z');
  const SSurfaceScene scene =
      LayOutSurface(chart.Model(), SChartRect{0, 0, double(chart.width()), double(chart.height())});
  // Samples every 45 degrees of trend and 15 of plunge: node (2, 1) is
  // trend 90, plunge 15.
  const SSurfaceTile* node = nullptr;
  for (const SSurfaceTile& tile : scene.tiles)
    if (tile.i == 2 && tile.j == 1) node = &tile;
  ASSERT_NE(node, nullptr) << "the example has a value at trend 90, plunge 15";
  f.view->SetContextPoint(QPoint(static_cast<int>(node->node.x + 0.5), static_cast<int>(node->node.y + 0.5)));
  CCmdUi item(kIdOrientTunnelToPoint);
  ASSERT_TRUE(f.view->OnUpdateCommand(item));
  EXPECT_TRUE(item.IsEnabled());
  EXPECT_EQ(item.GetText().toStdString(), "Orient Tunnel to (90\u00B0, 15\u00B0)");
  ASSERT_TRUE(f.view->OnCommand(kIdOrientTunnelToPoint));
  EXPECT_EQ(f.document.GetTunnelTrend(), 90);
  EXPECT_EQ(f.document.GetTunnelPlunge(), 15);

  f.view->SetContextPoint(QPoint(2, 2));
  CCmdUi beside(kIdOrientTunnelToPoint);
  ASSERT_TRUE(f.view->OnUpdateCommand(beside));
  EXPECT_FALSE(beside.IsEnabled());
  EXPECT_EQ(beside.GetText().toStdString(), "Orient Tunnel");
}

// Orienting to the minimum or maximum takes the axis of the plotted set's
// smallest or largest value, as the study's data finds it.
TEST(OlectraView, OrientsToTheSmallestAndLargestValue) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  COptimizationData& data = *f.document.GetOptimizationData();
  data.SelectQuantity(f.view->GetDataToPlot());
  const std::optional<STrendPlunge> smallest = data.FindMinimumOrientation();
  const std::optional<STrendPlunge> largest = data.FindMaximumOrientation();
  ASSERT_TRUE(smallest && largest);
  ASSERT_TRUE(f.view->OnCommand(kIdOrientToMinimum));
  EXPECT_EQ(f.document.GetTunnelTrend(), smallest->trend);
  EXPECT_EQ(f.document.GetTunnelPlunge(), smallest->plunge);
  ASSERT_TRUE(f.view->OnCommand(kIdOrientToMaximum));
  EXPECT_EQ(f.document.GetTunnelTrend(), largest->trend);
  EXPECT_EQ(f.document.GetTunnelPlunge(), largest->plunge);
}

// Copy follows the preferences' chart format: 69 the bitmap alone, 68 and
// 70 the metafiles, the bitmap with the SVG beside it; printing draws the
// surface into the page.
TEST(OlectraView, CopiesInThePreferredFormatAndDrawsIntoAPage) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  for (const int format : {68, 69, 70}) {
    SCOPED_TRACE(format);
    CRecordingClipboard clipboard;
    f.view->SetClipboard(&clipboard);
    f.main_frame.chart_copy_format = format;
    ASSERT_TRUE(f.view->OnCommand(kIdOlectraCopy));
    ASSERT_TRUE(clipboard.Bitmap());
    EXPECT_EQ(clipboard.Bitmap()->Width(), f.view->width());
    EXPECT_EQ(clipboard.Svg().has_value(), format != 69);
  }
  CRecordingClipboard other;
  f.view->SetClipboard(&other);
  f.main_frame.chart_copy_format = 71;
  EXPECT_FALSE(f.view->CopyChart());
  EXPECT_FALSE(other.Bitmap());

  QImage page(800, 600, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    f.view->DrawToPage(painter, QRectF(100, 50, 600, 500));
  }
  SavePicture(page, "olectra_view_page.png");
  const auto is_wall = [](const QColor& c) { return NearColour(c, QColor(0xA6, 0xCA, 0xF0)); };
  EXPECT_GT(CountPixels(page, is_wall), 1000);
  for (const QPoint corner : {QPoint(50, 25), QPoint(750, 580)})
    EXPECT_TRUE(NearColour(page.pixelColor(corner), Qt::white)) << "nothing beside the page rectangle";
}

// New results may take the memory of the results the surface was built
// from. The view knew its results by their address, so after Undo, Redo,
// Undo of a study of the trend alone it kept the XY chart while the study
// was of both angles again. What it saw then is made here by changing the
// results it was built from in place: to a study of the plunge alone and
// back. Each time the view shows the form of the study its results hold.
TEST(OlectraView, TheChartFormFollowsTheStudyOfResultsAtTheSameAddress) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  COptimizationData& data = *f.document.GetOptimizationData();
  ASSERT_EQ(f.view->GetChart2D(), nullptr);
  ASSERT_TRUE(f.view->GetChart3D()->isVisible());
  const COptimizationSettings both = data.GetSettings();

  data.SetSettings(PlungeStudy());
  f.view->OnUpdate(nullptr, nullptr);
  ASSERT_NE(f.view->GetChart2D(), nullptr);
  EXPECT_TRUE(f.view->GetChart2D()->GetChart()->isVisible());
  EXPECT_FALSE(f.view->GetChart3D()->isVisible());

  data.SetSettings(both);
  f.view->OnUpdate(nullptr, nullptr);
  EXPECT_EQ(f.view->GetChart2D(), nullptr) << "the XY chart of the plunge study is gone";
  EXPECT_TRUE(f.view->GetChart3D()->isVisible());
  const auto is_wall = [](const QColor& c) { return NearColour(c, QColor(0xA6, 0xCA, 0xF0)); };
  EXPECT_GT(CountPixels(GrabPicture(*f.view, "olectra_view_surface_again.png"), is_wall), 1000);
}

// Without results (dropped here, as a cancelled scan leaves the model) the
// charts give way to the view's own drawing of the document: no surface,
// no wall, and a double click orients nothing.
TEST(OlectraView, WithoutResultsTheChartsGiveWay) {
  OlectraViewFixture f(TrendAndPlungeStudy());
  const auto is_wall = [](const QColor& c) { return NearColour(c, QColor(0xA6, 0xCA, 0xF0)); };
  const QImage with_results = GrabPicture(*f.view, "olectra_view_before_drop.png");
  EXPECT_GT(CountPixels(with_results, is_wall), 1000);
  f.document.DiscardOrientationScan();
  f.view->OnUpdate(nullptr, nullptr);
  EXPECT_FALSE(f.view->GetChart3D()->isVisible());
  const QImage waiting = GrabPicture(*f.view, "olectra_view_without_results.png");
  EXPECT_EQ(CountPixels(waiting, is_wall), 0);
  const QPoint middle(waiting.width() / 2, waiting.height() / 2);
  EXPECT_FALSE(f.view->OrientToPoint(middle.x(), middle.y()));
  EXPECT_EQ(f.document.GetTunnelTrend(), 30);
}

}  // namespace
