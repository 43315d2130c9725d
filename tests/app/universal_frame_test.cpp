#include <gtest/gtest.h>

#include <memory>

#include <QEventLoop>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/qt_support/gl_required.h"

namespace {

// The square example in frames of a main window, every kind a counting view.
class UniversalFrameTest : public testing::Test, public MainFrameFixture {
 protected:
  // `failing`: kinds whose views cannot be made.
  explicit UniversalFrameTest(std::vector<int> failing = {}) : MainFrameFixture(std::move(failing)) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    document->GetContent().project_settings.SetComputeEndWedges(true);
    document->GetContent().optimization.SetRangeType(kRangeOfTrendAndPlunge);
    main->show();
  }

  // The events wait for their handling, as the main loop would handle them
  // with no handler running: what a frame dropped is freed.
  static void SettleAsTheMainLoop() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The panes of the kind as the frame keeps them.
  static std::vector<CCountingPane*> Panes(CUniversalFrame* frame, int kind) {
    std::vector<CCountingPane*> panes;
    for (CMasterView* view : frame->GetStore().GetViews(kind)) panes.push_back(dynamic_cast<CCountingPane*>(view));
    return panes;
  }
};

TEST_F(UniversalFrameTest, SwitchingBackAndForthMakesEachKindOnceAndKeepsTheirContexts) {
  TESKRA_REQUIRE_GL();
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(Switch(frame, kView3DWedges));
  const std::vector<CCountingPane*> four = Panes(frame, kView3DWedges);
  ASSERT_EQ(four.size(), 4u);
  for (CCountingPane* pane : four) pane->grabFramebuffer();
  EXPECT_EQ(frame->GetActiveView(), four[1]);  // pane (0,1)

  ASSERT_TRUE(Switch(frame, kViewOpeningSection));
  ASSERT_TRUE(Switch(frame, kView3DWedges));
  EXPECT_EQ(frame->GetActiveView(), four[1]);
  const QImage picture = main->grab().toImage();
  picture.save("frame_4_views.png");

  ASSERT_TRUE(Switch(frame, kViewMultiPerspective));
  const std::vector<CCountingPane*> eight = Panes(frame, kViewMultiPerspective);
  ASSERT_EQ(eight.size(), 8u);
  for (CCountingPane* pane : eight) pane->grabFramebuffer();
  EXPECT_EQ(frame->GetActiveView(), eight[0]);

  EXPECT_EQ(counts.made[kViewOpeningSection], 1);
  EXPECT_EQ(counts.alive[kViewOpeningSection], 1);
  EXPECT_EQ(counts.made[kView3DWedges], 4);
  EXPECT_EQ(counts.alive[kView3DWedges], 4);
  EXPECT_EQ(counts.alive[kViewMultiPerspective], 8);
  for (CCountingPane* pane : four) EXPECT_EQ(pane->initialisations, 1);
  for (CCountingPane* pane : eight) EXPECT_EQ(pane->initialisations, 1);
  EXPECT_EQ(frame->GetStore().GetKinds(), (std::vector<int>{kView3DWedges, kViewMultiPerspective, kViewOpeningSection}));
}

// The pane the user worked in is the active one again when the layout comes back.
TEST_F(UniversalFrameTest, ALayoutComesBackWithThePaneThatWasActive) {
  TESKRA_REQUIRE_GL();
  CUniversalFrame* frame = OpenFrame(kView3DWedges);
  ASSERT_NE(frame, nullptr);
  const std::vector<CCountingPane*> panes = Panes(frame, kView3DWedges);
  ASSERT_EQ(frame->GetActiveView(), panes[1]);
  QTest::mouseClick(panes[2], Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(frame->GetActiveView(), panes[2]);
  ASSERT_TRUE(Switch(frame, kViewStereonet));
  ASSERT_TRUE(Switch(frame, kView3DWedges));
  EXPECT_EQ(frame->GetActiveView(), panes[2]);
  EXPECT_EQ(frame->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - 3D Wedge View");
}

TEST_F(UniversalFrameTest, ParkedViewsGetNoUpdatesAndARestoredKindOne) {
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(counts.initial_updates[kViewOpeningSection], 1);
  ASSERT_TRUE(Switch(frame, kViewStereonet));
  EXPECT_EQ(counts.initial_updates[kViewStereonet], 1);
  const int section_updates = counts.updates[kViewOpeningSection];
  const int stereonet_updates = counts.updates[kViewStereonet];

  document->UpdateAllViews(nullptr);
  EXPECT_EQ(counts.updates[kViewOpeningSection], section_updates);
  EXPECT_EQ(counts.updates[kViewStereonet], stereonet_updates + 1);

  ASSERT_TRUE(Switch(frame, kViewOpeningSection));
  EXPECT_EQ(counts.updates[kViewOpeningSection], section_updates + 1);
  EXPECT_EQ(counts.updates[kViewStereonet], stereonet_updates + 1);
  EXPECT_EQ(counts.initial_updates[kViewOpeningSection], 1);
  EXPECT_EQ(host.GetViews(*document).size(), 1u);
  EXPECT_TRUE(host.HasViewOfKind(*document, kViewOpeningSection));
  EXPECT_FALSE(host.HasViewOfKind(*document, kViewStereonet));
}

class UniversalFrameFailingTest : public UniversalFrameTest {
 protected:
  UniversalFrameFailingTest() : UniversalFrameTest({kViewStereonet, kView3DWedges}) {}
};

// A switch to a kind that cannot be made leaves the frame as it was: the
// previous view shown, attached to the document, active.
TEST_F(UniversalFrameFailingTest, AKindThatCannotBeMadeLeavesTheFrameOnThePreviousKind) {
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  const std::string caption = frame->windowTitle().toStdString();
  for (const int kind : {kViewStereonet, kView3DWedges, 125}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(Switch(frame, kind));
    EXPECT_EQ(frame->GetViewKind(), kViewOpeningSection);
    ASSERT_EQ(host.GetViews(*document).size(), 1u);
    CMasterView* section = host.GetViews(*document).front();
    EXPECT_EQ(section->GetViewKind(), kViewOpeningSection);
    EXPECT_EQ(frame->GetActiveView(), section);
    EXPECT_TRUE(section->GetWidget()->isVisible());
    EXPECT_EQ(frame->windowTitle().toStdString(), caption);
  }
  EXPECT_EQ(frame->GetStore().GetKinds(), std::vector<int>{kViewOpeningSection});
  // A frame that cannot make its first kind is not made at all.
  EXPECT_EQ(OpenFrame(kViewStereonet), nullptr);
  EXPECT_EQ(host.GetFrames(*document).size(), 1u);
}

TEST_F(UniversalFrameTest, TheCaptionNamesTheDocumentTheViewAndTheModifiedMark) {
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  document->SetTitle("Tunnel");
  EXPECT_EQ(frame->windowTitle().toStdString(), "Tunnel - Opening Section");
  document->SetModifiedFlag(true);
  ASSERT_TRUE(Switch(frame, kViewStereonet));
  EXPECT_EQ(frame->windowTitle().toStdString(), "Tunnel - Stereonet*");
  document->SetModifiedFlag(false);
  EXPECT_EQ(frame->windowTitle().toStdString(), "Tunnel - Stereonet");
}

TEST_F(UniversalFrameTest, TheOrientationResultsOpenAsTheFrameShowedThemLast) {
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->AdjustRequestedKind(kViewOptimizationContours), kViewOptimizationContours);
  ASSERT_TRUE(Switch(frame, kViewOptimizationChart));
  ASSERT_TRUE(Switch(frame, kViewOpeningSection));
  EXPECT_EQ(frame->GetLastOptimizationKind(), kViewOptimizationChart);
  EXPECT_EQ(frame->AdjustRequestedKind(kViewOptimizationContours), kViewOptimizationChart);
  EXPECT_EQ(frame->AdjustRequestedKind(kView3DWedges), kView3DWedges);
  document->SetSuppressPlots(true);
  EXPECT_EQ(frame->AdjustRequestedKind(kViewOptimizationContours), kViewOpeningSection);
  document->SetSuppressPlots(false);
  // Contours that the scan setting no longer allows fall back to the chart.
  ASSERT_TRUE(Switch(frame, kViewOptimizationContours));
  document->GetContent().optimization.SetRangeType(kRangeOfTrend);
  ASSERT_TRUE(Switch(frame, kViewOpeningSection));
  EXPECT_EQ(frame->AdjustRequestedKind(kViewOptimizationContours), kViewOptimizationChart);
}

// A dropped kind is out of the frame and the document at once, hidden and
// disabled; it is freed once the event that dropped it has been handled.
TEST_F(UniversalFrameTest, AFrameLeavesAKindTheDocumentCanNoLongerShowAndDestroysItsViews) {
  CUniversalFrame* frame = OpenFrame(kViewOptimizationChart);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(Switch(frame, kViewOptimizationContours));
  QWidget* contours = frame->GetActiveView()->GetWidget();
  document->GetContent().optimization.SetRangeType(kRangeOfTrend);
  document->SetViewKindToCreate(kViewOpeningSection);
  frame->DropUnavailableViews();
  EXPECT_EQ(frame->GetViewKind(), kViewOptimizationChart);
  ASSERT_EQ(counts.alive[kViewOptimizationContours], 1);
  EXPECT_FALSE(contours->isVisible());
  EXPECT_FALSE(contours->isEnabled());
  EXPECT_FALSE(host.HasViewOfKind(*document, kViewOptimizationContours));
  const int updates = counts.updates[kViewOptimizationContours];
  document->UpdateAllViews(nullptr);
  EXPECT_EQ(counts.updates[kViewOptimizationContours], updates);
  SettleAsTheMainLoop();
  EXPECT_EQ(counts.alive[kViewOptimizationContours], 0);
  EXPECT_EQ(counts.alive[kViewOptimizationChart], 1);
  EXPECT_FALSE(frame->GetStore().Has(kViewOptimizationContours));
  EXPECT_EQ(document->GetViewKindToCreate(), kViewOpeningSection);

  // Without the end wedges the end support designer goes too, and the frame
  // on it switches to the document's requested kind.
  ASSERT_TRUE(Switch(frame, kViewEndSupportDesigner));
  document->GetContent().project_settings.SetComputeEndWedges(false);
  document->SetViewKindToCreate(kViewOpeningSection);
  frame->DropUnavailableViews();
  EXPECT_EQ(frame->GetViewKind(), kViewOpeningSection);
  SettleAsTheMainLoop();
  EXPECT_EQ(counts.alive[kViewEndSupportDesigner], 0);
  EXPECT_EQ(counts.alive[kViewOptimizationChart], 1);
}

// A kind dropped inside a nested event loop (a view's context menu, a
// dialog its command opened), or dropped before its handler opens one, is
// still used by the code that opened the loop once the loop ends. However
// often the loop turns, and even when asked to, it frees nothing; the kind
// is freed once the program is back where no handler runs.
TEST_F(UniversalFrameTest, AKindDroppedAroundANestedLoopOutlivesTheLoop) {
  const struct {
    const char* name;
    bool dropped_in_the_loop;
  } rows[] = {{"dropped inside the loop", true}, {"dropped before a loop opens", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CUniversalFrame* frame = OpenFrame(kViewOptimizationChart);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Switch(frame, kViewOptimizationContours));
    document->GetContent().optimization.SetRangeType(kRangeOfTrendAndPlunge);
    const auto drop = [this, frame] {
      document->GetContent().optimization.SetRangeType(kRangeOfTrend);
      frame->DropUnavailableViews();
    };
    if (!row.dropped_in_the_loop) drop();
    QEventLoop loop;
    int alive_in_the_loop = -1;
    QTimer::singleShot(0, &loop, [&] {
      if (row.dropped_in_the_loop) drop();
      QTimer::singleShot(20, &loop, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        alive_in_the_loop = counts.alive[kViewOptimizationContours];
        loop.quit();
      });
    });
    loop.exec();
    EXPECT_EQ(alive_in_the_loop, 1);
    EXPECT_EQ(counts.alive[kViewOptimizationContours], 1) << "the code that opened the loop goes on";
    EXPECT_FALSE(frame->GetStore().Has(kViewOptimizationContours));
    SettleAsTheMainLoop();
    EXPECT_EQ(counts.alive[kViewOptimizationContours], 0);
  }
}

// A window closed while a kind it dropped still waits to be freed takes the
// kind with it, once.
TEST_F(UniversalFrameTest, AFrameThatGoesFreesTheKindsItDroppedWithIt) {
  CUniversalFrame* keeper = OpenFrame(kViewStereonet);
  CUniversalFrame* frame = OpenFrame(kViewOptimizationChart);
  ASSERT_TRUE(keeper && frame);
  ASSERT_TRUE(Switch(frame, kView3DWedges));
  document->GetContent().optimization.SetRangeType(kRangeOfTrendAndPlunge);
  ASSERT_TRUE(Switch(frame, kViewOptimizationContours));
  document->GetContent().project_settings.SetComputeEndWedges(true);
  document->SetSuppressPlots(true);
  frame->DropUnavailableViews();
  document->SetSuppressPlots(false);
  ASSERT_EQ(counts.alive[kViewOptimizationContours], 1);
  ASSERT_EQ(counts.alive[kViewOptimizationChart], 1);
  delete frame;
  EXPECT_EQ(counts.alive[kViewOptimizationContours], 0);
  EXPECT_EQ(counts.alive[kViewOptimizationChart], 0);
  EXPECT_EQ(counts.alive[kView3DWedges], 0);
  SettleAsTheMainLoop();
  EXPECT_EQ(counts.alive[kViewStereonet], 1);
}

// The command of a view is cancelled when the user turns to a window of
// another kind, not when he turns to a second window on the same.
TEST_F(UniversalFrameTest, ActivatingAnotherFrameCancelsOnlyForAnotherKind) {
  CUniversalFrame* first = OpenFrame(kViewOpeningSection);
  CUniversalFrame* second = OpenFrame(kViewOpeningSection);
  CUniversalFrame* stereonet = OpenFrame(kViewStereonet);
  ASSERT_TRUE(first && second && stereonet);
  QMdiArea* area = main->GetMdiArea();
  const int stereonet_before = counts.cancelled[kViewStereonet];
  area->setActiveSubWindow(first);
  EXPECT_EQ(counts.cancelled[kViewStereonet], stereonet_before + 1);
  EXPECT_EQ(main->GetViewMenusKind(), kViewOpeningSection);
  const int section_before = counts.cancelled[kViewOpeningSection];
  area->setActiveSubWindow(second);
  EXPECT_EQ(counts.cancelled[kViewOpeningSection], section_before);
  area->setActiveSubWindow(stereonet);
  EXPECT_EQ(counts.cancelled[kViewOpeningSection], section_before + 1);
  EXPECT_EQ(counts.cancelled[kViewStereonet], stereonet_before + 1);
  EXPECT_EQ(main->GetViewMenusKind(), kViewStereonet);
}

// The main frame (and later the side bar) keeps the active view: it must
// follow a switch in the window the user works in, ignore one in a window
// behind it, and forget a view whose window is closed.
TEST_F(UniversalFrameTest, TheMainFrameKnowsTheViewOfTheCurrentFrameOnly) {
  CUniversalFrame* back = OpenFrame(kViewOpeningSection);
  CUniversalFrame* front = OpenFrame(kViewStereonet);
  ASSERT_TRUE(back && front);
  ASSERT_EQ(main->GetMdiArea()->currentSubWindow(), front);
  EXPECT_EQ(main->GetActivatedView(), front->GetActiveView());

  ASSERT_TRUE(Switch(front, kViewInfoViewer));
  EXPECT_EQ(main->GetActivatedView(), front->GetActiveView());
  EXPECT_EQ(main->GetViewMenusKind(), kViewInfoViewer);
  document->SetViewKindToCreate(kViewPerimeterDesigner);
  ASSERT_TRUE(back->SwitchToKind());
  EXPECT_EQ(main->GetActivatedView(), front->GetActiveView());
  EXPECT_EQ(main->GetViewMenusKind(), kViewInfoViewer);

  delete front;
  QCoreApplication::processEvents();
  EXPECT_EQ(main->GetActivatedView(), back->GetActiveView());
  EXPECT_EQ(main->GetViewMenusKind(), kViewPerimeterDesigner);
  back->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main->GetActivatedView(), nullptr);
}

// A model without an opening section has no 3D view: its first window
// shows the section instead of a view of nothing.
TEST_F(UniversalFrameTest, AModelWithoutASectionOpensOnTheSection) {
  CTeskraDoc& empty = host.AddDocument();
  ASSERT_TRUE(empty.OnNewDocument());
  ASSERT_FALSE(empty.CanShowView(kView3DWedges));
  empty.SetViewKindToCreate(kView3DWedges);
  auto* frame = new CUniversalFrame(host, registry.ViewKinds(), empty, main.get());
  main->GetMdiArea()->addSubWindow(frame);
  ASSERT_TRUE(frame->CreateClient(false));
  EXPECT_EQ(frame->GetViewKind(), kViewOpeningSection);
  EXPECT_EQ(counts.made[kView3DWedges], 0);
}

TEST_F(UniversalFrameTest, Redrawing3DViewsPaintsEachShownPaneAtOnce) {
  TESKRA_REQUIRE_GL();
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  document->RedrawOpenGLViews();  // no 3D pane: nothing to do
  ASSERT_TRUE(Switch(frame, kViewFrontPerspective));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  const std::vector<CCountingPane*> panes = Panes(frame, kViewFrontPerspective);
  for (CCountingPane* pane : panes) pane->grabFramebuffer();
  std::vector<int> before;
  for (CCountingPane* pane : panes) before.push_back(pane->paints);
  document->RedrawOpenGLViews();
  for (std::size_t i = 0; i < panes.size(); ++i) EXPECT_EQ(panes[i]->paints, before[i] + 1) << i;
}

TEST_F(UniversalFrameTest, ClosingTheLastFrameClosesTheDocument) {
  CUniversalFrame* first = OpenFrame(kViewOpeningSection);
  CUniversalFrame* second = OpenFrame(kView3DWedges);
  ASSERT_TRUE(first && second);
  delete first;
  EXPECT_EQ(host.GetDocuments().size(), 1u);
  EXPECT_EQ(host.GetViews(*document).size(), 4u);
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(host.GetDocuments().empty());
  EXPECT_EQ(counts.alive[kView3DWedges], 0);
  EXPECT_EQ(counts.alive[kViewOpeningSection], 0);
}

// Qt's warnings while the object lives.
class WarningRecorder {
 public:
  WarningRecorder() { s_warnings.clear(), s_previous = qInstallMessageHandler(Record); }
  ~WarningRecorder() { qInstallMessageHandler(s_previous); }
  WarningRecorder(const WarningRecorder&) = delete;
  WarningRecorder& operator=(const WarningRecorder&) = delete;
  const QStringList& Warnings() const { return s_warnings; }

 private:
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) s_warnings << text;
  }
  static inline QStringList s_warnings;
  static inline QtMessageHandler s_previous = nullptr;
};

// Closing a model whose window fills the area hands the area to the next
// model's window as a user sees it in any program of many windows: filling
// the area, not shrunk to the size it never had, and without a complaint.
TEST_F(UniversalFrameTest, ClosingAMaximisedModelLeavesTheNextModelsWindowMaximised) {
  CUniversalFrame* first = OpenFrame(kViewOpeningSection);
  ASSERT_NE(first, nullptr);
  CTeskraDoc& other = host.AddDocument();
  ASSERT_TRUE(other.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_horseshoe_rock_bolts.tkx"));
  auto* second = new CUniversalFrame(host, registry.ViewKinds(), other, main.get());
  main->GetMdiArea()->addSubWindow(second);
  ASSERT_TRUE(second->CreateClient(false));
  second->showMaximized();
  QCoreApplication::processEvents();
  ASSERT_EQ(main->GetMdiArea()->activeSubWindow(), second);

  const WarningRecorder recorder;
  host.CloseDocument(other);
  QCoreApplication::processEvents();
  EXPECT_EQ(main->GetMdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(main->GetMdiArea()->activeSubWindow(), first);
  EXPECT_TRUE(first->isMaximized());
  EXPECT_EQ(first->size(), main->GetMdiArea()->viewport()->size());
  EXPECT_EQ(main->GetActivatedView(), first->GetActiveView());
  EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}

// The same when the user closes the window itself.
TEST_F(UniversalFrameTest, ClosingAMaximisedWindowLeavesTheNextWindowMaximised) {
  CUniversalFrame* first = OpenFrame(kViewOpeningSection);
  CUniversalFrame* second = OpenFrame(kViewStereonet);
  ASSERT_TRUE(first && second);
  const WarningRecorder recorder;
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(main->GetMdiArea()->subWindowList().size(), 1);
  EXPECT_TRUE(first->isMaximized());
  EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}

}  // namespace
