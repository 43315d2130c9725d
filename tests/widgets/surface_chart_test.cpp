#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "platform/recording_clipboard.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/chart_pixels.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/chart_painter.h"
#include "widgets/surface_chart.h"
#include "widgets/surface_chart_window.h"

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kLabelYellow = 0x80FFFF;
const QColor kWall(0xA6, 0xCA, 0xF0);

bool IsBluePixel(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
bool IsWallPixel(const QColor& c) { return NearColour(c, kWall); }

// A hill over trend 0-360 (13 nodes) and plunge 0-90 (10 nodes): red where
// it stands above 2, blue below, a hole at (4, 6) and the label "Tunnel"
// at trend 30, plunge 45 on the floor.
void FillHill(CSurfaceChartModel& model) {
  model.MakeGrid(13, 10, 30, 10, 0, 0);
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 10; ++j) {
      const double value = 1 + 2 * std::exp(-((i - 6) * (i - 6) / 8.0 + (j - 4) * (j - 4) / 6.0));
      model.SetValue(i, j, value);
      model.SetColour(i, j, value > 2 ? kRed : kBlue);
    }
  model.SetValue(4, 6, DBL_MAX);
  model.x_title = "Trend";
  model.y_title = "Plunge";
  model.z_title = "Factor of Safety";
  model.label = {"Tunnel", 30, 45, 0, true, kLabelYellow};
}

// A place inside node (i, j)'s tile clear of its mesh lines: two fifths of
// the way from the node to the tile's corner 0.
QPointF InsideTile(const SSurfaceTile& tile) {
  return {tile.node.x + 0.4 * (tile.outline[0].x - tile.node.x), tile.node.y + 0.4 * (tile.outline[0].y - tile.node.y)};
}

const SSurfaceTile* FindTile(const SSurfaceScene& scene, int i, int j) {
  for (const SSurfaceTile& tile : scene.tiles)
    if (tile.i == i && tile.j == j) return &tile;
  return nullptr;
}

class SurfaceChartWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.resize(600, 450);
    FillHill(chart.Model());
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  }
  SSurfaceScene Scene() const { return LayOutSurface(chart.Model(), SChartRect{0, 0, 600, 450}); }

  CChart3D chart;
};

// Seen from above nothing overlaps: every tile shows its own colour, the
// hole shows the floor (a wall) beneath, the label its yellow box, and
// the corner the white background.
TEST_F(SurfaceChartWindow, FromAboveEveryNodeShowsItsColourAndTheHoleTheFloor) {
  chart.Model().Camera().SetAngles(0, 90);
  const QImage image = GrabPicture(chart, "surface_chart_from_above.png");
  const SSurfaceScene scene = Scene();
  ASSERT_EQ(scene.tiles.size(), 129u);
  int red = 0;
  const QRectF label_box(scene.label_at.x - 30, scene.label_at.y - 12, 60, 24);
  for (const SSurfaceTile& tile : scene.tiles) {
    // Edge tiles have no corner 0 beyond the node; the label covers some.
    if (tile.i == 0 || tile.j == 0 || label_box.contains(InsideTile(tile))) continue;
    SCOPED_TRACE(::testing::Message() << tile.i << "," << tile.j);
    const QColor shown = image.pixelColor(InsideTile(tile).toPoint());
    EXPECT_TRUE(tile.colour == kRed ? IsRedPixel(shown) : IsBluePixel(shown)) << shown.name().toStdString();
    red += tile.colour == kRed ? 1 : 0;
  }
  EXPECT_GT(red, 5) << "the hill's top is red";
  // The hole at (4, 6) lies between the tiles of (3, 6) and (5, 6).
  const SSurfaceTile* left = FindTile(scene, 3, 6);
  const SSurfaceTile* right = FindTile(scene, 5, 6);
  ASSERT_TRUE(left && right);
  const QPointF hole = (QPointF(left->node.x, left->node.y) + QPointF(right->node.x, right->node.y)) / 2;
  EXPECT_TRUE(AnyPixelNear(image, hole, 1, IsWallPixel));
  EXPECT_FALSE(AnyPixelNear(image, hole, 1, IsBluePixel));
  EXPECT_TRUE(NearColour(image.pixelColor(2, 2), Qt::white));
  ASSERT_TRUE(scene.label_shown);
  const auto is_label = [](const QColor& c) { return NearColour(c, QColor(0xFF, 0xFF, 0x80)); };
  EXPECT_TRUE(AnyPixelNear(image, QPointF(scene.label_at.x, scene.label_at.y), 8, is_label));
  // Tick labels are written beside the trend axis below the box.
  const SSurfaceAxis& trend = scene.axes[0];
  ASSERT_TRUE(trend.shown);
  for (const SSurfaceTick& tick : trend.ticks) {
    SCOPED_TRACE(tick.label);
    const QPointF label(tick.at.x + trend.outward.x * 16, tick.at.y + trend.outward.y * 16);
    EXPECT_TRUE(AnyPixelNear(image, label, 6, IsDarkPixel));
  }
}

// The label at trend 0 and plunge 0 stands where both axes start, and
// reaches over their "0"s (seen from azimuth 45, a third of each): the
// numbers are drawn after it, so every pixel of a "0" shows the label
// colour as it does without the label.
TEST_F(SurfaceChartWindow, TheAxesNumbersStayReadableOverTheLabel) {
  chart.Model().Camera().SetAngles(45, 70);
  chart.Model().label.x = 0;
  chart.Model().label.y = 0;
  const QImage with_label = GrabPicture(chart, "surface_chart_label_at_0_0.png");
  chart.Model().label.shown = false;
  chart.update();
  const QImage without_label = GrabPicture(chart, "surface_chart_without_label.png");
  const QColor yellow(0xFF, 0xFF, 0x80);
  const SSurfaceScene scene = Scene();
  const QFontMetricsF metrics(ToChartQFont(chart.Model().label_font));
  for (const int axis : {0, 1}) {
    SCOPED_TRACE(axis == 0 ? "trend" : "plunge");
    ASSERT_FALSE(scene.axes[axis].ticks.empty());
    const SSurfaceTick& zero = scene.axes[axis].ticks.front();
    ASSERT_EQ(zero.label, "0");
    const QRect box = SurfaceTickLabelRect(scene.axes[axis], zero, metrics).toAlignedRect();
    int under_label = 0;
    int ink = 0;
    int hidden = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        under_label += NearColour(with_label.pixelColor(x, y), yellow) ? 1 : 0;
        if (!IsDarkPixel(without_label.pixelColor(x, y))) continue;
        ++ink;
        hidden += IsDarkPixel(with_label.pixelColor(x, y)) ? 0 : 1;
      }
    EXPECT_GT(under_label, box.width() * box.height() / 5) << "the label no longer reaches over the \"0\"";
    EXPECT_GT(ink, 5) << "the \"0\" is drawn";
    EXPECT_EQ(hidden, 0) << "pixels of the \"0\" hidden by the label";
  }
}

// A tall red peak in front of a tall blue one, seen from the front a little
// above: the red is painted over the blue where they overlap and the blue
// top shows above it. Both peaks reach the box's top, 0.3 box units above
// the middle; at elevation 10 the blue, 6/9 box units farther back, stands
// 0.667 sin 10 = 0.116 box units higher: at 600 x 450 a box unit is
// 450 * 0.78 / 2 / 0.768115 = 228.48 units, so 26.4 units. Each peak falls
// to half its height 45 trends (28.6 units) to either side within 34 units
// down (0.15 cos 10 box units), so 10 units below its top it is about 8
// units wide to each side.
TEST_F(SurfaceChartWindow, TheNearerPeakIsPaintedOverTheFartherOne) {
  CSurfaceChartModel& model = chart.Model();
  model.MakeGrid(5, 10, 90, 10, 0, 0);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 10; ++j) {
      model.SetValue(i, j, 0);
      model.SetColour(i, j, 0x808080);
    }
  model.SetValue(2, 1, 10);
  model.SetColour(2, 1, kRed);
  model.SetValue(2, 7, 10);
  model.SetColour(2, 7, kBlue);
  model.label.shown = false;
  model.Camera().SetAngles(0, 10);
  const QImage image = GrabPicture(chart, "surface_chart_peaks.png");
  const SSurfaceScene scene = Scene();
  const SSurfaceTile* near_peak = FindTile(scene, 2, 1);
  const SSurfaceTile* far_peak = FindTile(scene, 2, 7);
  ASSERT_TRUE(near_peak && far_peak);
  EXPECT_NEAR(near_peak->node.x, far_peak->node.x, 1e-9);
  EXPECT_NEAR(near_peak->node.y - far_peak->node.y, 6.0 / 9 * std::sin(10 * M_PI / 180) * 228.48, 0.05);
  const auto below = [](const SSurfaceTile* tile, double down) {
    return QPointF(tile->node.x + 3, tile->node.y + down).toPoint();
  };
  EXPECT_TRUE(IsRedPixel(image.pixelColor(below(near_peak, 10))));
  EXPECT_TRUE(IsRedPixel(image.pixelColor(below(far_peak, 36)))) << "the blue behind the red";
  EXPECT_TRUE(IsBluePixel(image.pixelColor(below(far_peak, 10))));
}

// The walls fill the box's outline behind the surface: seen from any side
// no pixel within it shows the white background, so tiles meet without
// cracks and a hole shows a wall.
TEST_F(SurfaceChartWindow, NoBackgroundShowsWithinTheBox) {
  for (const auto& [azimuth, elevation] : {std::pair{35.0, 25.0}, std::pair{-140.0, 50.0}, std::pair{80.0, -30.0}}) {
    SCOPED_TRACE(::testing::Message() << azimuth << "," << elevation);
    chart.Model().Camera().SetAngles(azimuth, elevation);
    chart.Model().label.shown = false;
    const QImage image = GrabPicture(chart, "surface_chart_turned.png");
    const SSurfaceScene scene = Scene();
    // The box's outline is the union of the three walls away from the viewer.
    QPainterPath box;
    for (const SSurfaceWall& wall : scene.walls) {
      QPolygonF polygon;
      for (const CPoint2D& corner : wall.corners) polygon << QPointF(corner.x, corner.y);
      box.addPolygon(polygon);
      box.closeSubpath();
    }
    box.setFillRule(Qt::WindingFill);
    int white = 0, inside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // A pixel whole within the outline, not one its edge crosses.
        if (!box.contains(QRectF(x - 0.5, y - 0.5, 2, 2))) continue;
        ++inside;
        white += NearColour(image.pixelColor(x, y), Qt::white) ? 1 : 0;
      }
    EXPECT_GT(inside, 20000);
    EXPECT_EQ(white, 0);
  }
}

// The user turns the chart by dragging with the left button (half a
// degree per pixel), looks along an axis with X, Y and Z and zooms with the
// wheel; the double click is left to the parent.
TEST_F(SurfaceChartWindow, DragKeysAndWheelMoveTheCamera) {
  ASSERT_TRUE(MakeActive(chart));
  const CSurfaceCamera& camera = chart.Model().Camera();
  QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  QMouseEvent move(QEvent::MouseMove, QPointF(340, 180), chart.mapToGlobal(QPointF(340, 180)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&chart, &move);
  QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(340, 180));
  EXPECT_DOUBLE_EQ(camera.Azimuth(), CSurfaceCamera::kDefaultAzimuth + 20);
  EXPECT_DOUBLE_EQ(camera.Elevation(), CSurfaceCamera::kDefaultElevation - 10);
  const QImage turned = chart.grab().toImage();

  QTest::keyClick(&chart, Qt::Key_X);
  EXPECT_EQ(camera.Azimuth(), -90);
  QTest::keyClick(&chart, Qt::Key_Z);
  EXPECT_EQ(camera.Elevation(), 90);
  EXPECT_NE(chart.grab().toImage(), turned);

  QWheelEvent wheel(QPointF(300, 200), chart.mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&chart, &wheel);
  EXPECT_DOUBLE_EQ(camera.Zoom(), CSurfaceCamera::kZoomStep);
  chart.ZoomOut();
  chart.ZoomOut();
  EXPECT_DOUBLE_EQ(camera.Zoom(), 1 / CSurfaceCamera::kZoomStep);
  chart.ZoomExtents();
  EXPECT_EQ(camera.Zoom(), 1);
}

// Over a node the window's tip is the model's text for that node; beside
// the surface and in tip mode 116 none shows.
TEST_F(SurfaceChartWindow, TheTipNamesTheNodeUnderTheMouse) {
  chart.Model().tip = [](int i, int j) { return "node " + std::to_string(i) + ", " + std::to_string(j); };
  ASSERT_TRUE(MakeActive(chart));
  const SSurfaceScene scene = Scene();
  const SSurfaceTile* tile = FindTile(scene, 7, 3);
  ASSERT_TRUE(tile);
  const QPoint over = InsideTile(*tile).toPoint();
  int i = -1, j = -1;
  ASSERT_TRUE(chart.Pick(over.x(), over.y(), i, j));
  EXPECT_EQ(i, 7);
  EXPECT_EQ(j, 3);
  QTest::mouseMove(&chart, over);
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text().toStdString(), "node 7, 3");
  QTest::mouseMove(&chart, QPoint(3, 3));
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
  EXPECT_FALSE(chart.Pick(3, 3, i, j));
  chart.SetTipMode(kChartTipModeNone);
  QTest::mouseMove(&chart, over);
  QTest::qWait(100);
  EXPECT_FALSE(QToolTip::isVisible());
  QToolTip::hideText();
}

// A picked node as a pair, (-1, -1) for none.
std::pair<int, int> NodeOrNone(const std::optional<SSurfaceNode>& node) {
  return node ? std::make_pair(node->i, node->j) : std::make_pair(-1, -1);
}

// The window picks from the scene it laid out last while nothing changed,
// so every change must reach the next pick. For each way the chart can
// change, a pick primes the scene at a place on the hill's foot, away from
// the middle (so a zoom moves what lies there too); after the change a pick
// where that node now lies must name what a fresh layout of the changed
// chart puts there, which the old scene would not.
TEST_F(SurfaceChartWindow, APickAfterAnyChangeSeesTheChangedChart) {
  struct SChange {
    const char* name;
    std::function<void(CChart3D&, const SSurfaceNode&)> apply;
  };
  const auto drag = [](CChart3D& c, const SSurfaceNode&) {
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(360, 170), c.mapToGlobal(QPointF(360, 170)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&c, &move);
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(360, 170));
  };
  const auto wheel = [](CChart3D& c, const SSurfaceNode&) {
    for (int turn = 0; turn < 3; ++turn) {
      QWheelEvent event(QPointF(100, 100), c.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&c, &event);
    }
  };
  const SChange changes[] = {
      {"a drag turns it", drag},
      {"the Z key looks from above", [](CChart3D& c, const SSurfaceNode&) { QTest::keyClick(&c, Qt::Key_Z); }},
      {"three turns of the wheel zoom in", wheel},
      {"the window grows", [](CChart3D& c, const SSurfaceNode&) { c.resize(800, 450); }},
      {"the node becomes a hole", [](CChart3D& c, const SSurfaceNode& n) { c.Model().SetValue(n.i, n.j, DBL_MAX); }},
      {"the node rises to the top", [](CChart3D& c, const SSurfaceNode& n) { c.Model().SetValue(n.i, n.j, 3); }},
      {"a coarser grid", [](CChart3D& c, const SSurfaceNode&) { c.Model().MakeGrid(7, 5, 60, 20, 0, 0); }},
  };
  ASSERT_TRUE(MakeActive(chart));
  for (const SChange& change : changes) {
    SCOPED_TRACE(change.name);
    chart.resize(600, 450);
    FillHill(chart.Model());
    chart.Model().Camera().SetAngles(CSurfaceCamera::kDefaultAzimuth, CSurfaceCamera::kDefaultElevation);
    chart.ZoomExtents();
    const SSurfaceScene before = Scene();
    const SSurfaceTile* foot = FindTile(before, 10, 7);
    ASSERT_TRUE(foot);
    const QPoint at = InsideTile(*foot).toPoint();
    SSurfaceNode primed;
    ASSERT_TRUE(chart.Pick(at.x(), at.y(), primed.i, primed.j));

    change.apply(chart, primed);
    // Where the node lies now (where it lay when it is gone): a stale scene
    // names another node there, or none.
    const SSurfaceScene after = LayOutSurface(chart.Model(), SChartRect{0, 0, double(chart.width()), double(chart.height())});
    const SSurfaceTile* moved = FindTile(after, primed.i, primed.j);
    const QPoint place = moved ? InsideTile(*moved).toPoint() : at;
    const std::optional<SSurfaceNode> fresh = PickSurfaceNode(after, place.x(), place.y());
    const std::optional<SSurfaceNode> stale = PickSurfaceNode(before, place.x(), place.y());
    ASSERT_NE(NodeOrNone(fresh), NodeOrNone(stale)) << "the change alters what lies at the place";
    int i = -1, j = -1;
    EXPECT_EQ(chart.Pick(place.x(), place.y(), i, j), fresh.has_value());
    EXPECT_EQ(std::make_pair(i, j), NodeOrNone(fresh));
  }
}

// The copy is the window's picture; on a page the chart keeps the window's
// proportions, scaled into the page rectangle.
TEST_F(SurfaceChartWindow, CopiesAndPrintsWhatTheWindowShows) {
  CRecordingClipboard refused;
  EXPECT_FALSE(chart.CopyToClipboard(refused, 2)) << "not a format of the chart";
  for (const int format : {1, 3, 4}) {
    SCOPED_TRACE(format);
    CRecordingClipboard copy;
    ASSERT_TRUE(chart.CopyToClipboard(copy, format));
    ASSERT_TRUE(copy.Bitmap());
    EXPECT_EQ(copy.Bitmap()->Width(), 600);
    EXPECT_EQ(copy.Bitmap()->Height(), 450);
    // The metafile formats carry the drawing as SVG too, axis titles and all.
    EXPECT_EQ(copy.Svg().has_value(), format != 1);
    if (format != 1) {
      EXPECT_NE(copy.Svg()->find("<svg"), std::string::npos);
      EXPECT_NE(copy.Svg()->find("Factor of Safety"), std::string::npos);
    }
  }
  refused.SetRefuse(true);
  EXPECT_FALSE(chart.CopyToClipboard(refused, 1));

  // A page twice the window's size at the screen's resolution shows the
  // window's picture doubled: the peak's colour at twice its place.
  QImage page(1200, 900, QImage::Format_RGB32);
  page.setDotsPerMeterX(chart.logicalDpiX() * 10000 / 254);
  page.setDotsPerMeterY(chart.logicalDpiY() * 10000 / 254);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    chart.DrawToDC(painter, QRectF(0, 0, 1200, 900));
  }
  SavePicture(page, "surface_chart_page.png");
  const SSurfaceScene scene = Scene();
  const SSurfaceTile* top = FindTile(scene, 6, 4);
  ASSERT_TRUE(top);
  const QPointF inside = InsideTile(*top);
  EXPECT_TRUE(IsRedPixel(chart.ToImage().pixelColor(inside.toPoint())));
  EXPECT_TRUE(AnyPixelNear(page, inside * 2, 1, IsRedPixel));
}

}  // namespace
