#include <gtest/gtest.h>

#include <vector>

#include <QLineEdit>
#include <QDockWidget>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <QClipboard>
#include <QGuiApplication>

#include "app/dock_form.h"
#include "views/info_viewer.h"
#include "views/views_registration.h"
#include "widgets/printable_rich_edit.h"
#include "tests/app/main_frame_fixture.h"
#include "widgets/cmd_ui.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/rich_text_ctrl.h"

namespace {

// An opening-section view with two of its commands: "Add Vertices" (44085)
// with a state of its own, checked while its mode is on, and "Add Opening"
// (44070) without one. Every command it receives is recorded.
class CEditingView : public QWidget, public CMasterView {
 public:
  CEditingView(const CViewContext& context, std::vector<int>& received)
      : QWidget(context.parent), m_received(received) {
    SetViewKind(kViewOpeningSection);
    Bind(&context.document, context.main_frame);
  }
  QWidget* GetWidget() override { return this; }
  bool OnCommand(int id) override {
    if (id != 44085 && id != 44070) return false;
    m_received.push_back(id);
    if (id == 44085) adding_vertices = !adding_vertices;
    return true;
  }
  bool OnUpdateCommand(CCmdUi& ui) override {
    if (ui.GetId() == 44070) {
      ui.Enable(true);
      return true;
    }
    if (ui.GetId() != 44085) return false;
    ui.Enable(true);
    ui.SetCheck(adding_vertices ? 1 : 0);
    return true;
  }
  bool adding_vertices = true;

 private:
  std::vector<int>& m_received;
};

class SideBarPanelsTest : public testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    registry.ViewKinds().RegisterView(
        kViewOpeningSection, [this](const CViewContext& context) { return new CEditingView(context, received); }, {});
    frame = OpenFrame(kViewStereonet);
    ASSERT_NE(frame, nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    form = main->GetDockForm();
  }

  bool Shown(int id) const { return form->GetControl(id)->isVisible(); }

  CUniversalFrame* frame = nullptr;
  CDockForm* form = nullptr;
  std::vector<int> received;
};

}  // namespace

// Each view kind shows its own panel and nothing of the others': the joint
// rows with the stereonet, the contour buttons with the chart, the wedge
// view's lists and trackbar with any 3D view (the wedge visibility list only
// with the layouts that show chosen wedges), the report's five buttons.
TEST_F(SideBarPanelsTest, ThePanelFollowsTheActiveViewsKind) {
  struct Case {
    int kind;
    std::vector<int> shown;
    std::vector<int> hidden;
  };
  const std::vector<Case> cases = {
      {kViewStereonet, {}, {16558, 16028, 16556, 16548, 16561, 16053, CDockForm::kWedgeVisibilityList}},
      {kViewOptimizationChart, {16558, 16564, 16555, 16528, CDockForm::kDataToPlotList}, {16028, 16556, 16548}},
      {kViewMultiPerspective, {16028, 16099, 16582, 16584}, {CDockForm::kWedgeVisibilityList, 16558, 16556}},
      {kView3DWedges, {16028, 16099, 16584, CDockForm::kWedgeVisibilityList, 16059}, {16558, 16561}},
      {kViewInfoViewer, {16556, 16238, 16240, 16044, 16046}, {16028, 16558, 16548, 16584}},
      {kViewOpeningSection, {16548, 16549, 16550, 16551, 16552, 16553}, {16556, 16028}},
      {kViewPerimeterDesigner, {16680, 16561, 16103, CDockForm::kWedgeVisibilityList}, {16028, 16689}},
      {kViewEndSupportDesigner, {16689, 16563, 16323, CDockForm::kEndWedgeVisibilityList}, {16561, 16028}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(Switch(frame, c.kind));
    EXPECT_EQ(form->GetActiveView()->GetViewKind(), c.kind);
    for (int id : c.shown) EXPECT_TRUE(Shown(id)) << id;
    for (int id : c.hidden) EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(form->GetJointPanel()->isVisible(), c.kind == kViewStereonet);
    EXPECT_TRUE(form->GetInputEdit(CDockForm::kTrend)->isVisible());
    EXPECT_TRUE(Shown(16029));
    // Every panel lies on the same spot, inside the form.
    const QWidget* first_shown = c.shown.empty() ? form->GetJointPanel() : form->GetControl(c.shown.front());
    EXPECT_TRUE(form->rect().contains(QRect(first_shown->mapTo(form, QPoint(0, 0)), first_shown->size())));
  }
  form->grab().save("side_bar_end_support.png");
}

// The opening-section buttons show the modes of the view (Add Vertices
// pressed while it is on), send the view its commands, and a command the
// view does not handle leaves its button disabled. Report buttons with a
// report view that handles none of them are disabled by the command layer.
TEST_F(SideBarPanelsTest, PanelButtonsShowAndSendTheActiveViewsCommands) {
  ASSERT_TRUE(Switch(frame, kViewOpeningSection));
  main->GetRouter().RunUpdatePass();
  CFlatButton* add_vertices = form->GetPanelButton(16550);
  CFlatButton* add_opening = form->GetPanelButton(16548);
  CFlatButton* delete_opening = form->GetPanelButton(16549);
  EXPECT_TRUE(add_vertices->isEnabled());
  EXPECT_TRUE(add_vertices->isChecked());
  EXPECT_TRUE(add_opening->isEnabled());
  EXPECT_FALSE(add_opening->isChecked());
  EXPECT_FALSE(delete_opening->isEnabled());
  form->grab().save("side_bar_opening_section.png");

  QTest::mouseClick(add_vertices, Qt::LeftButton);
  EXPECT_EQ(received, std::vector<int>{44085});
  main->GetRouter().RunUpdatePass();
  EXPECT_FALSE(add_vertices->isChecked());

  // Another kind of view: the buttons of the opening section send nothing.
  ASSERT_TRUE(Switch(frame, kViewInfoViewer));
  add_opening->click();
  EXPECT_EQ(received, std::vector<int>{44085});
  main->GetRouter().RunUpdatePass();
  for (int id : {16556, 16238, 16240, 16044, 16046}) {
    EXPECT_TRUE(form->GetPanelButton(id)->isVisible()) << id;
    EXPECT_FALSE(form->GetPanelButton(id)->isEnabled()) << id;
  }
  EXPECT_FALSE(add_opening->isEnabled());
}

// The orientation plots' panel speaks to the document: "Settings" runs the
// document's Tunnel Axis Plot Settings command and shows its state, a button
// whose command the document does not answer is disabled.
TEST_F(SideBarPanelsTest, TheOrientationPanelSendsTheDocumentItsCommands) {
  int settings_runs = 0;
  bool settings_allowed = true;
  registry.DocumentCommands()
      .On(44211, [&](CTeskraDoc&) { ++settings_runs; })
      .OnUpdate(44211, [&](CTeskraDoc&, CCmdUi& ui) { ui.Enable(settings_allowed); });
  ASSERT_TRUE(Switch(frame, kViewOptimizationContours));
  main->GetRouter().RunUpdatePass();
  CFlatButton* settings = form->GetPanelButton(16555);
  ASSERT_TRUE(settings->isVisible());
  EXPECT_TRUE(settings->isEnabled());
  QTest::mouseClick(settings, Qt::LeftButton);
  EXPECT_EQ(settings_runs, 1);
  EXPECT_FALSE(form->GetPanelButton(16528)->isEnabled());
  settings_allowed = false;
  main->GetRouter().RunUpdatePass();
  EXPECT_FALSE(settings->isEnabled());
  settings->click();
  EXPECT_EQ(settings_runs, 1);
}

// While the Input Data roll-up shows, the eight inputs are read-only and
// their arrows disabled: typing changes nothing and starts no apply. Once
// it is hidden they take input again.
TEST_F(SideBarPanelsTest, InputsAreReadOnlyWhileTheInputDataRollupShows) {
  main->SetInputDataRollupShown(true);
  for (int i = 0; i < CDockForm::kInputCount; ++i) {
    const auto input = static_cast<CDockForm::Input>(i);
    SCOPED_TRACE(i);
    EXPECT_TRUE(form->GetInputEdit(input)->isReadOnly());
    EXPECT_FALSE(form->GetInputSpin(input)->isEnabled());
  }
  QLineEdit* dip = form->GetInputEdit(CDockForm::kDip2);
  dip->setFocus();
  dip->selectAll();
  QTest::keyClicks(dip, "60");
  EXPECT_EQ(dip->text(), "45");
  EXPECT_FALSE(form->GetApplyTimer().isActive());

  // The first document opened while the roll-up shows does not free the arrows.
  host.CloseDocument(*document);
  QCoreApplication::processEvents();
  main->GetRouter().RunUpdatePass();
  document = &host.AddDocument();
  ASSERT_TRUE(document->OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"));
  ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
  main->GetRouter().RunUpdatePass();
  dip = form->GetInputEdit(CDockForm::kDip2);
  EXPECT_FALSE(form->GetInputSpin(CDockForm::kTrend)->isEnabled());
  EXPECT_TRUE(form->GetInputEdit(CDockForm::kTrend)->isReadOnly());

  main->SetInputDataRollupShown(false);
  form->Refresh();
  EXPECT_FALSE(dip->isReadOnly());
  EXPECT_TRUE(form->GetInputSpin(CDockForm::kDip2)->isEnabled());
  dip->selectAll();
  QTest::keyClicks(dip, "60");
  EXPECT_TRUE(form->GetApplyTimer().isActive());
}

// With the last document closed the idle pass empties the wedge information,
// hides every panel and disables the axis inputs; they come back with a document.
TEST_F(SideBarPanelsTest, WithoutADocumentTheSideBarIsEmptyAndDisabled) {
  main->GetRouter().RunUpdatePass();
  auto* box = static_cast<CRichTextCtrl*>(form->GetControl(16029));
  EXPECT_FALSE(box->toPlainText().isEmpty());
  EXPECT_TRUE(form->GetInputEdit(CDockForm::kTrend)->isEnabled());

  host.CloseDocument(*document);
  QCoreApplication::processEvents();
  ASSERT_TRUE(main->GetMdiArea()->subWindowList().isEmpty());
  main->GetRouter().RunUpdatePass();
  EXPECT_TRUE(box->toPlainText().isEmpty());
  EXPECT_FALSE(box->isEnabled());
  EXPECT_FALSE(form->GetInputEdit(CDockForm::kTrend)->isEnabled());
  EXPECT_FALSE(form->GetControl(16091)->isEnabled());
  EXPECT_FALSE(form->GetJointPanel()->isVisible());
  form->grab().save("side_bar_without_document.png");

  document = &host.AddDocument();
  ASSERT_TRUE(document->OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"));
  ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
  main->GetRouter().RunUpdatePass();
  EXPECT_TRUE(form->GetInputEdit(CDockForm::kTrend)->isEnabled());
  EXPECT_FALSE(box->toPlainText().isEmpty());
}

// However the side bar is sized, the wedge information box ends 10 pixels
// from its right edge and 14 above its bottom, and the panels stay above it.
TEST_F(SideBarPanelsTest, TheWedgeInformationBoxFollowsTheSideBarsSize) {
  const QWidget* box = form->GetControl(16029);
  for (const QSize size : {QSize(320, 700), QSize(420, 900)}) {
    SCOPED_TRACE(size.width());
    form->resize(size);
    QCoreApplication::processEvents();
    const QRect placed(box->mapTo(form, QPoint(0, 0)), box->size());
    EXPECT_EQ(form->width() - (placed.x() + placed.width()), CDockForm::kBoxRightMargin);
    EXPECT_EQ(form->height() - (placed.y() + placed.height()), CDockForm::kBoxBottomMargin);
    EXPECT_GT(placed.y(), form->GetJointPanel()->mapTo(form, QPoint(0, form->GetJointPanel()->height())).y());
  }
  EXPECT_GE(form->GetPreferredWidth(), form->GetControl(16529)->width() + CDockForm::kBoxRightMargin);
}

// A double click on the side bar's background shrinks it to a strip, a
// second one brings it back to its width.
TEST_F(SideBarPanelsTest, ADoubleClickOnTheBackgroundShrinksTheSideBar) {
  const QPoint background(form->width() / 2, form->GetControl(16029)->mapTo(form, QPoint(0, 0)).y() - 30);
  ASSERT_EQ(form->childAt(background), nullptr);
  QTest::mouseDClick(form, Qt::LeftButton, {}, background);
  EXPECT_TRUE(main->IsSideBarShrunk());
  EXPECT_EQ(main->GetSideBarDock()->width(), CMainFrame::kShrunkSideBarWidth);
  main->ToggleSideBarShrink();
  EXPECT_FALSE(main->IsSideBarShrunk());
}

// A side bar shorter than its inputs, panel and the top of the wedge
// information scrolls instead of squeezing them.
TEST_F(SideBarPanelsTest, AShortSideBarScrolls) {
  auto* scroller = main->GetSideBarDock()->findChild<QScrollArea*>("SideBarScroller");
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->widget(), form);
  EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
  main->resize(1200, 360);
  QCoreApplication::processEvents();
  EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
  EXPECT_GE(form->GetControl(16029)->height(), 20);
  main->grab().save("main_frame_short_side_bar.png");
}

namespace {

// The real report view in the window beside the side bar.
class SideBarReportButtonsTest : public testing::Test, public MainFrameFixture {
 protected:
  SideBarReportButtonsTest() : MainFrameFixture({}, [](CAppRegistry& r) { RegisterViews(r); }) {}
};

}  // namespace

// With the report view open, its panel's buttons take the view's states
// (saving and copying enabled) and "Copy" copies the whole report through
// the view, leaving nothing selected.
TEST_F(SideBarReportButtonsTest, TheReportPanelWorksTheReportView) {
  ASSERT_TRUE(opened);
  CUniversalFrame* frame = OpenFrame(kViewInfoViewer);
  ASSERT_NE(frame, nullptr);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  auto* view = dynamic_cast<CInfoViewer*>(frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  CDockForm* form = main->GetDockForm();
  main->GetRouter().RunUpdatePass();
  for (int id : {16556, 16238, 16240}) EXPECT_TRUE(form->GetPanelButton(id)->isEnabled()) << id;

  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(form->GetPanelButton(16240), Qt::LeftButton);
  const QString report = view->GetRichEdit()->toPlainText();
  EXPECT_FALSE(report.isEmpty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
  EXPECT_FALSE(view->GetRichEdit()->textCursor().hasSelection());
  form->grab().save("side_bar_report_view.png");
}

// Two windows of one model: going from one to the other, the side bar keeps
// the model and shows the panel of the window now active.
TEST_F(SideBarPanelsTest, SwitchingBetweenWindowsOfOneModelKeepsTheSideBarOnIt) {
  CUniversalFrame* report = OpenFrame(kViewInfoViewer);
  ASSERT_NE(report, nullptr);
  for (CUniversalFrame* active : {frame, report, frame}) {
    main->GetMdiArea()->setActiveSubWindow(active);
    QCoreApplication::processEvents();
    const int kind = active == frame ? kViewStereonet : kViewInfoViewer;
    SCOPED_TRACE(kind);
    EXPECT_EQ(form->GetDocument(), document);
    ASSERT_NE(form->GetActiveView(), nullptr);
    EXPECT_EQ(form->GetActiveView()->GetViewKind(), kind);
    EXPECT_EQ(form->GetJointPanel()->isVisible(), kind == kViewStereonet);
    EXPECT_EQ(Shown(16556), kind == kViewInfoViewer);
  }
}
