#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/recording_clipboard.h"
#include "platform_qt/qt_colour.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/control_id.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/graph_ctrl.h"
#include "widgets/graph_grid_ctrl.h"

// The graph control on screen: what it draws where, and a user's mouse on
// its points. The control is 400 x 300, so the plot runs from x 60 to 356
// and y 33 to 255 (see graph_layout_test.cpp); the points (0,0), (1,1),
// (2,0) lie at (60, 255), (208, 33) and (356, 255).

namespace {

const QColor kCurve(255, 55, 55);
const QColor kMarker(130, 0, 0);
const QColor kGrid(200, 220, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

CGraphPointArray Peak() { return {{0, 0}, {1, 1}, {2, 0}}; }

bool AnyExactNear(const QImage& image, QPoint place, int radius, const QColor& colour) {
  for (int y = place.y() - radius; y <= place.y() + radius; ++y)
    for (int x = place.x() - radius; x <= place.x() + radius; ++x)
      if (image.valid(x, y) && image.pixelColor(x, y) == colour) return true;
  return false;
}

int CountColour(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// The left button as a user's hand moves it; sent straight to the control
// so the pressed button travels with every move.
void Press(QWidget& widget, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&widget, &event);
}
void MoveHeld(QWidget& widget, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&widget, &event);
}
void Release(QWidget& widget, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(&widget, &event);
}

struct GraphWindow : testing::Test {
  void SetUp() override {
    graph.resize(400, 300);
    graph.Settings().x_title = "Distance  (m)";
    graph.Settings().y_title = "Capacity  (tonnes)";
    graph.SetPoints(Peak());
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  }
  CGraphCtrl graph;
};

// The curve is drawn in its colour between the points, the markers are
// hollow squares on top of it, the axes black, the dotted grid in its blue.
TEST_F(GraphWindow, DrawsCurveMarkersAxesAndGridWhereTheLayoutPutsThem) {
  const QImage image = GrabPicture(graph, "graph_ctrl_peak.png");
  ASSERT_EQ(image.size(), QSize(400, 300));
  // Midway between (60, 255) and (208, 33).
  EXPECT_TRUE(AnyExactNear(image, {134, 144}, 1, kCurve));
  // Midway between (208, 33) and (356, 255).
  EXPECT_TRUE(AnyExactNear(image, {282, 144}, 1, kCurve));
  // The marker of (1,1): outline 3 pixels out, its inside the background
  // although the curve runs through the point.
  EXPECT_EQ(image.pixelColor(205, 33), kMarker);
  EXPECT_EQ(image.pixelColor(210, 33), kMarker);
  EXPECT_EQ(image.pixelColor(208, 33), kWhite);
  // The left axis and the box's top edge.
  EXPECT_EQ(image.pixelColor(60, 100), kBlack);
  EXPECT_EQ(image.pixelColor(300, 33), kBlack);
  // The second of the four horizontal grid lines: dy = 222 / 5 = 44, at
  // y = 33 + 2·44 = 121, dotted from x = 60 + 8 to 356 - 8.
  int grid_dots = 0;
  for (int x = 100; x < 180; ++x) grid_dots += image.pixelColor(x, 121) == kGrid ? 1 : 0;
  EXPECT_GT(grid_dots, 20);
  EXPECT_LT(grid_dots, 80) << "the grid is dotted, not solid";
  // Titles and labels leave dark text left of and below the plot.
  int dark_left = 0;
  int dark_below = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 55; ++x) dark_left += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
  for (int y = 260; y < 300; ++y)
    for (int x = 0; x < 400; ++x) dark_below += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
  EXPECT_GT(dark_left, 50);
  EXPECT_GT(dark_below, 50);
}

// A single point draws neither curve nor marker; the frame stays.
TEST_F(GraphWindow, FewerThanTwoPointsDrawNoCurveAndNoMarker) {
  graph.SetPoints({{1, 1}});
  const QImage image = GrabPicture(graph, "graph_ctrl_one_point.png");
  EXPECT_EQ(CountColour(image, kCurve), 0);
  EXPECT_EQ(CountColour(image, kMarker), 0);
  EXPECT_EQ(image.pixelColor(60, 100), kBlack);
}

// With the x order kept, the middle point follows the mouse to x = 1.5,
// then a move to x = 2.2 (inside the window) or 2.5 (outside it) leaves it
// there; the release lets it go.
TEST_F(GraphWindow, DraggedMiddlePointStopsBeforeItsNeighbour) {
  graph.Settings().keep_x_order = true;
  QSignalSpy dragged(&graph, &CGraphCtrl::pointDragged);
  Press(graph, {208, 33});
  ASSERT_EQ(graph.DraggedPoint(), 1);
  EXPECT_EQ(graph.GetPoints()[1].picked, 1);
  MoveHeld(graph, {282, 144});  // x = 1 + 74 / 148, y = 1 - 111 / 222
  EXPECT_DOUBLE_EQ(graph.GetPoints()[1].x, 1.5);
  EXPECT_DOUBLE_EQ(graph.GetPoints()[1].y, 0.5);
  const QImage picked = GrabPicture(graph, "graph_ctrl_dragging.png");
  // The y range now ends at 0.5, so the point shows at the top edge; a
  // picked marker is one pixel larger: its outline 4 pixels out.
  EXPECT_EQ(picked.pixelColor(282 - 4, 33), kMarker);
  MoveHeld(graph, {385, 144});  // x = 1.5 + (385 - 282) / 148 = 2.196
  EXPECT_DOUBLE_EQ(graph.GetPoints()[1].x, 1.5);
  MoveHeld(graph, {430, 144});  // x = 2.5, beyond the window
  EXPECT_DOUBLE_EQ(graph.GetPoints()[1].x, 1.5);
  Release(graph, {430, 144});
  EXPECT_EQ(graph.DraggedPoint(), -1);
  EXPECT_EQ(graph.GetPoints()[1].picked, 0);
  EXPECT_EQ(dragged.count(), 2) << "moves inside the window only";
  MoveHeld(graph, {300, 144});
  EXPECT_DOUBLE_EQ(graph.GetPoints()[1].x, 1.5) << "released points stay";
}

TEST_F(GraphWindow, LockedPointIsSmallerAndCannotBePicked) {
  CGraphPointArray points = Peak();
  points[1].x_locked = points[1].y_locked = 1;
  graph.SetPoints(points);
  const QImage image = GrabPicture(graph, "graph_ctrl_locked.png");
  EXPECT_EQ(image.pixelColor(206, 33), kMarker) << "outline 2 pixels out";
  EXPECT_NE(image.pixelColor(205, 33), kMarker);
  Press(graph, {208, 33});
  EXPECT_EQ(graph.DraggedPoint(), -1);
  Release(graph, {208, 33});
}

// All y = 3: the y axis runs 0 to 3, so the points lie on its top edge.
TEST_F(GraphWindow, EqualValuesOpenTheAxisDownToZero) {
  graph.SetPoints({{0, 3}, {1, 3}, {2, 3}});
  EXPECT_DOUBLE_EQ(graph.Mapping().YRange().minimum, 0.0);
  EXPECT_DOUBLE_EQ(graph.Mapping().YRange().maximum, 3.0);
  const QImage image = GrabPicture(graph, "graph_ctrl_level.png");
  EXPECT_TRUE(AnyExactNear(image, {134, 33}, 1, kCurve));
}

// The copy is a bitmap of exactly the control's size, with the curve where
// the screen shows it; Ctrl+C on the control does the same.
TEST_F(GraphWindow, CopyPutsTheControlsPictureOnTheClipboard) {
  CRecordingClipboard clipboard;
  graph.SetClipboard(&clipboard);
  ASSERT_TRUE(graph.OnEditCopy());
  ASSERT_TRUE(clipboard.Bitmap().has_value());
  EXPECT_EQ(clipboard.Bitmap()->Width(), 400);
  EXPECT_EQ(clipboard.Bitmap()->Height(), 300);
  const QImage image = graph.ToImage();
  SavePicture(image, "graph_ctrl_copy.png");
  EXPECT_EQ(clipboard.Bitmap()->GetPixel(134, 144), FromQColor(image.pixelColor(134, 144)));
  EXPECT_EQ(clipboard.Bitmap()->GetPixel(205, 33), FromQColor(kMarker));

  graph.resize(320, 200);
  ASSERT_TRUE(MakeActive(graph));
  graph.setFocus();
  QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.SetCount(), 2);
  EXPECT_EQ(clipboard.Bitmap()->Width(), 320);
  clipboard.SetRefuse(true);
  EXPECT_FALSE(graph.OnEditCopy());
}

// -- The control tied to a point table

struct GridGraph : testing::Test {
  GridGraph() {
    grid.SetColumnTitles("X", "Y");
    grid.InitColumns();
    grid.SetPoints(Peak(), false);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&grid);
    auto* frame = new QFrame(&dialog);
    SetControlId(frame, 16036);
    layout->addWidget(frame);
    placeholder = frame;
    dialog.resize(400, 700);
    dialog.show();
  }
  QWidget dialog;
  CEditableGridCtrl grid;
  QPointer<QWidget> placeholder;
};

// It takes the placeholder's place in the layout, its id and rectangle,
// and the placeholder is gone; an unknown id keeps everything.
TEST_F(GridGraph, TakesThePlaceOfItsPlaceholder) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QRect where = placeholder->geometry();
  auto* chart = new CGridGraphCtrl;
  EXPECT_FALSE(chart->CreateOverPlaceholder(&dialog, 99999));
  ASSERT_TRUE(chart->CreateOverPlaceholder(&dialog, 16036));
  EXPECT_TRUE(placeholder.isNull());
  EXPECT_EQ(FindControl(&dialog, 16036), chart);
  EXPECT_EQ(chart->geometry(), where);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_GE(dialog.layout()->indexOf(chart), 0);
}

// The chart shows the table's rows; a dragged point is written into its
// row, which the table selects.
TEST_F(GridGraph, ReadsTheTableAndWritesADraggedPointBack) {
  auto* chart = new CGridGraphCtrl;
  ASSERT_TRUE(chart->CreateOverPlaceholder(&dialog, 16036));
  chart->setFixedSize(400, 300);
  chart->SetGrid(&grid);
  chart->ReadPointsFromGrid();
  ASSERT_EQ(chart->GetPoints(), Peak());
  chart->Settings().keep_x_order = true;
  Press(*chart, {208, 33});
  MoveHeld(*chart, {282, 144});
  Release(*chart, {282, 144});
  EXPECT_EQ(grid.GetItemText(2, 1), "1.5");
  EXPECT_EQ(grid.GetItemText(2, 2), "0.5");
  EXPECT_EQ(grid.GetSelectedCellRange().min_row, 2);
  EXPECT_EQ(grid.GetItemText(3, 1), "2") << "the other rows stay";
}

}  // namespace
