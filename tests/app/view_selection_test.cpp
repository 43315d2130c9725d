#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "app/view_selection.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "drawing/draw_polyline_entity.h"
#include "model/view_kinds.h"
#include "views/olectra_view.h"
#include "widgets/optimization_chart_2d.h"
#include "platform/key_state.h"
#include "widgets/cmd_ui.h"
#include "widgets/master_view.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"
#include "widgets/scripted_modal_runner.h"

namespace {

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// The Select View items and whether each is enabled for a new model and
// for the square example (a section, end wedges computed).
struct SelectViewRow {
  int id;
  const char* text;
  bool new_model;
  bool square;
};
constexpr SelectViewRow kSelectViewRows[] = {
    {kIdViewStereonet, "Stereonet", true, true},
    {kIdViewInfoViewer, "Info Viewer", true, true},
    {kIdViewOpeningSection, "Opening Section ", true, true},
    {kIdViewPerimeterSupport, "Perimeter Support", false, true},
    {kIdViewEndSupport, "End Support", false, true},
    {kIdViewMultiPerspective, "Multi Perspective", false, true},
    {kIdViewEndWedges, "End Wedges", false, true},
    {kIdView3DWedgeView, "3D Wedge View", false, true},
    {kIdViewFrontPerspective, "Front, Perspective", false, true},
    {kIdViewTunnelAxisPlot, "Tunnel Axis Plot", false, true},
};

QMenu* FindSubMenu(const QList<QAction*>& actions, const QString& title) {
  for (QAction* action : actions) {
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  }
  return nullptr;
}

// View > Select View as the user opens it: the update pass runs as each
// menu is about to show.
QMenu* OpenSelectViewMenu(CMainFrame& main) {
  QMenu* view = FindSubMenu(main.menuBar()->actions(), "&View");
  if (view == nullptr) return nullptr;
  emit view->aboutToShow();
  QMenu* select = FindSubMenu(view->actions(), "Sele&ct View");
  if (select != nullptr) emit select->aboutToShow();
  return select;
}

CUniversalFrame* OnlyFrame(CMainFrame& main) {
  const QList<QMdiSubWindow*> frames = main.GetMdiArea()->subWindowList();
  return frames.size() == 1 ? dynamic_cast<CUniversalFrame*>(frames.front()) : nullptr;
}

class ViewSelectionTest : public ::testing::Test {
 protected:
  bool Start(const QStringList& arguments) {
    if (!app.InitInstance(arguments)) return false;
    main = app.GetMainFrame();
    main->resize(1200, 900);
    main->showNormal();
    return QTest::qWaitForWindowExposed(main);
  }
  void Trigger(int id) {
    app.GetRegistry().Commands().GetAction(id)->trigger();
    // The posted tiling runs, and the windows lay out.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app{prompts};
  CMainFrame* main = nullptr;
};

// A new model allows only the views that need no section; the square
// example every view, the tunnel axis plot included. The menu shows the
// kind of the active window checked.
TEST_F(ViewSelectionTest, SelectViewEnablesTheKindsTheModelAllows) {
  for (const bool square : {false, true}) {
    SCOPED_TRACE(square ? "square example" : "new model");
    teskra::platform::TempConfigFolder own_config;
    teskra::platform::RecordingPrompts own_prompts;
    CTeskraApp own_app(own_prompts);
    CScriptedModalRunner welcome;
    CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
    ASSERT_TRUE(own_app.InitInstance(square ? QStringList{Example("tunnel_square_three_joints.tkx")}
                                            : QStringList{}));
    // The document menu replaces the frame menu once the window is in.
    QCoreApplication::processEvents();
    QMenu* select = OpenSelectViewMenu(*own_app.GetMainFrame());
    ASSERT_NE(select, nullptr);
    const CCommandTable& commands = own_app.GetRegistry().Commands();
    ASSERT_EQ(select->actions().size(), static_cast<qsizetype>(std::size(kSelectViewRows)));
    for (std::size_t i = 0; i < std::size(kSelectViewRows); ++i) {
      const SelectViewRow& row = kSelectViewRows[i];
      SCOPED_TRACE(row.text);
      QAction* action = select->actions()[static_cast<qsizetype>(i)];
      EXPECT_EQ(action, commands.GetAction(row.id));
      EXPECT_EQ(action->text(), row.text);
      EXPECT_EQ(action->isEnabled(), square ? row.square : row.new_model);
      // A new model opens on the section, the square example on the 3D wedge view.
      const int shown = square ? kIdView3DWedgeView : kIdViewOpeningSection;
      EXPECT_EQ(action->isChecked(), row.id == shown);
    }
  }
}

// Choosing the kind the window shows changes nothing and cancels nothing;
// another kind switches the window in place and cancels the command under
// way (the section being drawn is dropped).
TEST_F(ViewSelectionTest, AKindSwitchesTheWindowInPlaceAndTheShownKindDoesNothing) {
  ASSERT_TRUE(Start({Example("tunnel_square_three_joints.tkx")}));
  CUniversalFrame* frame = OnlyFrame(*main);
  ASSERT_NE(frame, nullptr);
  CTeskraDoc& document = frame->GetDocument();
  ASSERT_EQ(frame->GetViewKind(), kView3DWedges);

  document.GetDrawPolyline()->SetVisible(true);
  Trigger(kIdView3DWedgeView);
  EXPECT_EQ(OnlyFrame(*main), frame);
  EXPECT_EQ(frame->GetViewKind(), kView3DWedges);
  EXPECT_TRUE(document.GetDrawPolyline()->IsVisible());

  const struct {
    int id;
    int kind;
    const char* caption;
  } rows[] = {
      {kIdViewStereonet, kViewStereonet, "tunnel_square_three_joints.tkx - Stereonet"},
      {kIdViewEndWedges, kViewEndWedges, "tunnel_square_three_joints.tkx - End Wedges"},
      {kIdViewOpeningSection, kViewOpeningSection, "tunnel_square_three_joints.tkx - Opening Section"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption);
    document.GetDrawPolyline()->SetVisible(true);
    Trigger(row.id);
    EXPECT_EQ(OnlyFrame(*main), frame);
    EXPECT_EQ(frame->GetViewKind(), row.kind);
    EXPECT_EQ(frame->windowTitle().toStdString(), row.caption);
    EXPECT_FALSE(document.GetDrawPolyline()->IsVisible());
  }
}

// Shift with 3D Wedge View in the only window opens a second window on that
// kind, and the two are tiled side by side once the second is there. New
// Window from the drop-down opens a third on the active window's kind.
TEST_F(ViewSelectionTest, ShiftOpensASecondWindowAndTheTwoAreTiledSideBySide) {
  ASSERT_TRUE(Start({Example("tunnel_square_three_joints.tkx")}));
  Trigger(kIdViewOpeningSection);
  CUniversalFrame* first = OnlyFrame(*main);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetViewKind(), kViewOpeningSection);

  teskra::platform::ManualKeyState keys;
  keys.Press(teskra::platform::Key::Shift);
  {
    teskra::platform::KeyStateScope held(keys);
    Trigger(kIdView3DWedgeView);
  }
  QTest::qWait(100);
  const QList<QMdiSubWindow*> windows = main->GetMdiArea()->subWindowList();
  ASSERT_EQ(windows.size(), 2);
  auto* second = dynamic_cast<CUniversalFrame*>(windows[1]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetViewKind(), kViewOpeningSection);
  EXPECT_EQ(second->GetViewKind(), kView3DWedges);
  EXPECT_EQ(&second->GetDocument(), &first->GetDocument());
  EXPECT_EQ(second->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - 3D Wedge View");

  // Side by side: each as high as the area, the first on the left half.
  const QSize area = main->GetMdiArea()->viewport()->size();
  EXPECT_FALSE(first->isMaximized());
  EXPECT_EQ(first->geometry(), QRect(0, 0, area.width() / 2, area.height()));
  EXPECT_EQ(second->geometry(), QRect(area.width() / 2, 0, area.width() - area.width() / 2, area.height()));
  const QImage picture = main->grab().toImage();
  picture.save("view_selection_two_windows.png");
  // Both windows show their views, the one on the left and the one on the
  // right: the white background near the active view's top left corner.
  for (CUniversalFrame* frame : {first, second}) {
    QWidget* view = frame->GetActiveView()->GetWidget();
    const QPoint inside = view->mapTo(main, view->rect().topLeft() + QPoint(20, 20));
    const int x_in_area = view->mapTo(main->GetMdiArea()->viewport(), view->rect().center()).x();
    EXPECT_EQ(x_in_area < area.width() / 2, frame == first);
    EXPECT_EQ(picture.pixelColor(inside), QColor(Qt::white)) << inside.x() << "," << inside.y();
  }

  // New Window from the drop-down, with the second window active.
  main->GetMdiArea()->setActiveSubWindow(second);
  QMenu* drop_down = main->GetNewWindowMenu();
  ASSERT_NE(drop_down, nullptr);
  emit drop_down->aboutToShow();
  ASSERT_FALSE(drop_down->actions().isEmpty());
  EXPECT_EQ(drop_down->actions().front()->text(), "New Window");
  QStringList texts;
  for (QAction* action : drop_down->actions()) texts << action->text();
  EXPECT_TRUE(texts.contains("New Stereonet"));
  EXPECT_TRUE(texts.contains("New 3D Wedge View"));
  drop_down->actions().front()->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 3);
  auto* third = dynamic_cast<CUniversalFrame*>(main->GetMdiArea()->subWindowList()[2]);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetViewKind(), kView3DWedges);
  EXPECT_FALSE(main->IsNewWindowDropDownActive());

  // A view command from the drop-down opens a new window too, without Shift.
  for (QAction* action : drop_down->actions()) {
    if (action->text() == "New Stereonet") action->trigger();
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 4);
  auto* fourth = dynamic_cast<CUniversalFrame*>(main->GetMdiArea()->subWindowList()[3]);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->GetViewKind(), kViewStereonet);
}

// Deleting the section leaves a window on the 3D wedge view without
// anything to show: it switches to the opening section; a window on the
// stereonet stays.
TEST_F(ViewSelectionTest, DeletingTheSectionSwitchesA3DWindowToTheSection) {
  ASSERT_TRUE(Start({Example("tunnel_square_three_joints.tkx")}));
  CUniversalFrame* frame = OnlyFrame(*main);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetViewKind(), kView3DWedges);
  teskra::platform::ManualKeyState keys;
  keys.Press(teskra::platform::Key::Shift);
  {
    teskra::platform::KeyStateScope held(keys);
    Trigger(kIdViewStereonet);
  }
  ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 2);
  auto* stereonet = dynamic_cast<CUniversalFrame*>(main->GetMdiArea()->subWindowList()[1]);
  ASSERT_NE(stereonet, nullptr);

  frame->GetDocument().DeleteOpeningSection();
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->GetViewKind(), kViewOpeningSection);
  EXPECT_EQ(frame->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - Opening Section*");
  EXPECT_EQ(stereonet->GetViewKind(), kViewStereonet);
}

// Tunnel Axis Plot runs the orientation scan once and shows the chart; the
// contours stay grey for a scan of the trend alone. Back on the 3D view, the
// plot comes back from the results already there.
TEST_F(ViewSelectionTest, TheTunnelAxisPlotScansOnceAndShowsTheChart) {
  ASSERT_TRUE(Start({Example("tunnel_square_three_joints.tkx")}));
  CUniversalFrame* frame = OnlyFrame(*main);
  ASSERT_NE(frame, nullptr);
  CTeskraDoc& document = frame->GetDocument();
  COptimizationSettings settings = document.GetOptimizationSettings();
  settings.SetRangeType(kRangeOfTrend);
  ASSERT_TRUE(settings.SetNumTrendOnly(3));
  document.GetContent().optimization = settings;
  ASSERT_EQ(document.GetOptimizationData(), nullptr);
  CCommandRouter& router = main->GetRouter();
  EXPECT_TRUE(router.IsCommandEnabled(kIdViewTunnelAxisPlot));
  EXPECT_TRUE(router.IsCommandEnabled(kIdViewTunnelAxisHistogram));
  EXPECT_FALSE(router.IsCommandEnabled(kIdViewTunnelAxisContours));

  Trigger(kIdViewTunnelAxisPlot);
  EXPECT_EQ(frame->GetViewKind(), kViewOptimizationChart);
  const COptimizationData* results = document.GetOptimizationData();
  ASSERT_NE(results, nullptr);
  // The chart view shows the trend study's three samples along the trend.
  auto* chart_view = dynamic_cast<COlectraView*>(frame->GetActiveView());
  ASSERT_NE(chart_view, nullptr);
  ASSERT_NE(chart_view->GetChart2D(), nullptr);
  const SChartModel& chart = chart_view->GetChart2D()->GetChart()->Model();
  ASSERT_FALSE(chart.series.empty());
  EXPECT_EQ(chart.series[0].points.size(), 3u);
  EXPECT_EQ(chart.x_axis.title, "Possible Tunnel Axis Trend");
  CCmdUi plot(kIdViewTunnelAxisPlot);
  router.UpdateCommandUi(plot);
  EXPECT_TRUE(plot.IsChecked());

  Trigger(kIdView3DWedgeView);
  EXPECT_EQ(frame->GetViewKind(), kView3DWedges);
  Trigger(kIdViewTunnelAxisPlot);
  EXPECT_EQ(frame->GetViewKind(), kViewOptimizationChart);
  EXPECT_EQ(document.GetOptimizationData(), results);
}

}  // namespace
