// A drag under way when something else takes over, in the program's main
// window. The contour view's cross-hairs dragged and Ctrl+W pressed with the
// button held once committed the drag, then left the view holding the mouse:
// the save question took no click, and the next click anywhere moved the
// tunnel axis there. Ctrl+Z during a wedge drag renumbered the wedges and the
// drag went on pulling another one. Each drag now ends as its release would
// before the other thing runs.
//
// The mouse goes through the windows as the window system delivers it, so
// that a view holding the mouse takes what it would take from a user.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/dock_form.h"
#include "app/view_selection.h"
#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform_qt/qt_prompts.h"
#include "tests/app/real_message_box.h"
#include "tests/app/started_program.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "view3d/opengl_view.h"
#include "views/sphere_data_view.h"
#include "widgets/flat_button.h"

namespace {

constexpr int kContourViewButton = 16558;

// The point of a widget in its window, where the window system reports it.
QPoint InWindow(QWidget& widget, const QPoint& local) { return widget.mapTo(widget.window(), local); }
QWindow* WindowOf(QWidget& widget) { return widget.window()->windowHandle(); }

void PressAt(QWidget& widget, const QPoint& local, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(WindowOf(widget), button, {}, InWindow(widget, local));
}
void MoveTo(QWidget& widget, const QPoint& local) { QTest::mouseMove(WindowOf(widget), InWindow(widget, local)); }
void ReleaseAt(QWidget& widget, const QPoint& local, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseRelease(WindowOf(widget), button, {}, InWindow(widget, local));
}

class MouseWorkFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
    ASSERT_TRUE(MakeActive(*main));
  }

  CTeskraDoc& Document() { return ActiveFrame()->GetDocument(); }
  // A key as the window system delivers it: to the focus, or to the main
  // window when nothing in it has the focus.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : main, key, modifiers);
  }

  // The next question comes up in the real message box over the main
  // window; `act` runs once it shows and is to close it. A box that a click
  // did not close is closed with its escape answer, so the test goes on.
  void AnswerInTheRealMessageBox(std::function<void(QMessageBox&)> act) {
    ::AnswerInTheRealMessageBox(prompts, main, ClosingIfLeftOpen(std::move(act)));
  }
  static std::function<void(QMessageBox&)> ClosingIfLeftOpen(std::function<void(QMessageBox&)> act) {
    return [act = std::move(act)](QMessageBox& box) {
      act(box);
      if (box.isVisible()) {
        ADD_FAILURE() << "the click did not reach the message box";
        box.reject();
      }
    };
  }
  // A click on the box's button as a user clicks it, through its window.
  static void ClickInBox(QMessageBox& box, QMessageBox::StandardButton which) {
    QAbstractButton* button = box.button(which);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, button->mapTo(&box, button->rect().center()));
    QCoreApplication::processEvents();
  }

  // The Tunnel Axis Plot's contour view of a study of 3 trends and 3
  // plunges, drawn.
  CSphereDataView* ShowContourView() {
    COptimizationSettings& study = Document().GetContent().optimization;
    study.SetNumTrend(3);
    study.SetNumPlunge(3);
    ClickButton(1, kIdViewTunnelAxisPlot);
    CFlatButton* contours = main->GetDockForm()->GetPanelButton(kContourViewButton);
    if (contours == nullptr) return nullptr;
    QTest::mouseClick(contours, Qt::LeftButton);
    Settle();
    // The study's progress window came and went; the main window is the
    // active one again, as the desktop makes it.
    if (!MakeActive(*main)) return nullptr;
    auto* view = dynamic_cast<CSphereDataView*>(ActiveFrame()->GetActiveView());
    if (view != nullptr) view->repaint();
    return view;
  }
  static QPoint PixelOf(const CSphereDataView& view, double trend, double plunge) {
    const CPixelPoint p = view.GetViewport()->WorldToScreen(trend, plunge);
    return {p.x, p.y};
  }
};

// The example's axis is trend 30, plunge 0. The trend line is grabbed at
// plunge 45 and dragged to trend 100; Ctrl+W with the button still held.
// The drop is one step, so the model is modified and the window asks; the
// button let go, a click on the question's Cancel answers it, and the
// window stays. A click on the side bar's Trend box then goes there: the
// box takes the focus, and the axis stays where the drag put it. One Undo
// takes the drag back.
TEST_F(MouseWorkFrameTest, CtrlWDuringACrossHairDragLeavesTheMouseToTheQuestionAndTheNextClick) {
  CSphereDataView* view = ShowContourView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(Document().GetTunnelTrend(), 30.0);
  ASSERT_EQ(Document().GetTunnelPlunge(), 0.0);
  ASSERT_FALSE(Document().IsModified());
  const std::size_t steps = Document().GetUndoManager().GetActionList(true).size();

  PressAt(*view, PixelOf(*view, 30, 45));
  ASSERT_TRUE(view->HasCapture()) << "the press grabs the trend line";
  MoveTo(*view, PixelOf(*view, 100.2, 50));
  ASSERT_EQ(Document().GetTunnelTrend(), 100.0);
  ASSERT_EQ(Document().GetTunnelPlunge(), 0.0);

  // The user lets go of the button, which the question's window does not
  // get, and clicks Cancel.
  bool asked = false;
  AnswerInTheRealMessageBox([&](QMessageBox& box) {
    asked = true;
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "no view holds the mouse while the question shows";
    ReleaseAt(*view, PixelOf(*view, 100.2, 50));
    ClickInBox(box, QMessageBox::Cancel);
  });
  PressKey(Qt::Key_W, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(asked) << "the dropped axis is a change to save";
  EXPECT_TRUE(prompts.AllAnswersUsed());
  ASSERT_NE(ActiveFrame(), nullptr) << "Cancel keeps the window";
  EXPECT_FALSE(view->HasCapture());
  EXPECT_EQ(Document().GetUndoManager().GetActionList(true).size(), steps + 1) << "the drag is one step";

  // The desktop gives the main window back its activation as the question
  // goes.
  ASSERT_TRUE(MakeActive(*main));
  QLineEdit* trend = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
  ASSERT_NE(QApplication::focusWidget(), trend);
  QTest::mouseClick(WindowOf(*trend), Qt::LeftButton, {}, InWindow(*trend, trend->rect().center()));
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), trend) << "the click reached the side bar's Trend box";
  EXPECT_EQ(Document().GetTunnelTrend(), 100.0) << "only the drag moved the axis";
  EXPECT_EQ(Document().GetTunnelPlunge(), 0.0);
  EXPECT_EQ(Document().GetUndoManager().GetActionList(true).size(), steps + 1);

  Document().OnEditUndo();
  Settle();
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0);
  EXPECT_EQ(Document().GetTunnelPlunge(), 0.0);
}

// A wedge of the perspective pane dragged, Ctrl+Z with the button still
// held: the drag ends before the Undo replaces the wedges, the pane gives
// the mouse back, and the moves that follow with the button held pull no
// wedge and turn nothing.
TEST_F(MouseWorkFrameTest, CtrlZDuringAWedgeDragEndsTheDrag) {
  CTeskraDoc& document = Document();
  document.GetContent().joint_sets.GetJointSet(0)->SetDip(71.0);
  document.RecordUndoableAction("Joint Orientations");
  Settle();
  std::vector<COpenGLView*> panes;
  for (CMasterView* view : ActiveFrame()->GetStore().GetViews(kView3DWedges))
    panes.push_back(dynamic_cast<COpenGLView*>(view));
  ASSERT_EQ(panes.size(), 4u);
  COpenGLView& pane = *panes[1];
  ASSERT_TRUE(pane.GetRenderer().GetCamera().IsPerspective());
  pane.setFocus(Qt::MouseFocusReason);

  // A point of the pane on a wedge (a device pixel is a logical one here).
  QPoint on_wedge(-1, -1);
  for (int y = 10; y < pane.height() - 10 && on_wedge.x() < 0; y += 6)
    for (int x = 10; x < pane.width() - 10 && on_wedge.x() < 0; x += 6)
      if (pane.GetInteraction().PickWedgeAt({x, y}) != -1) on_wedge = QPoint(x, y);
  ASSERT_GE(on_wedge.x(), 0) << "the perspective pane shows a wedge";

  PressAt(pane, on_wedge);
  const int slot = pane.GetInteraction().GetGrabbedWedge();
  ASSERT_NE(slot, -1);
  MoveTo(pane, on_wedge + QPoint(0, 30));
  ASSERT_NE(document.GetWedges()->GetWedgeMovement(slot), 0.0) << "the drag moves the wedge";

  PressKey(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(document.GetContent().joint_sets.GetJointSet(0)->GetDip(), 45.0) << "the Undo ran";
  EXPECT_EQ(pane.GetInteraction().GetGrabbedWedge(), -1);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  std::array<double, CEnt_Wedges::kSlotCount> before{};
  for (int k = 0; k < CEnt_Wedges::kSlotCount; ++k) before[k] = document.GetWedges()->GetWedgeMovement(k);
  const std::array<double, 3> angles = pane.GetRenderer().GetCamera().GetViewAngles();
  MoveTo(pane, on_wedge + QPoint(0, 60));
  MoveTo(pane, on_wedge + QPoint(40, 90));
  for (int k = 0; k < CEnt_Wedges::kSlotCount; ++k)
    EXPECT_EQ(document.GetWedges()->GetWedgeMovement(k), before[k]) << "slot " << k;
  EXPECT_EQ(pane.GetRenderer().GetCamera().GetViewAngles(), angles);
  ReleaseAt(pane, on_wedge + QPoint(40, 90));
  Settle();
  EXPECT_EQ(document.GetContent().joint_sets.GetJointSet(0)->GetDip(), 45.0);
}

// The opening section panned with the middle button held when a message
// comes up that no command asked for (a model handed over by another start,
// a warning of a timer): the pan ends as its release would, the section
// view gives the mouse back, and the message takes the click on its button.
TEST_F(MouseWorkFrameTest, AMessageThatComesUpDuringAPanTakesTheClick) {
  ClickButton(1, kIdViewOpeningSection);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  QWidget& view = *ActiveFrame()->GetActiveView()->GetWidget();
  const QPoint centre = view.rect().center();
  PressAt(view, centre, Qt::MiddleButton);
  ASSERT_EQ(QWidget::mouseGrabber(), &view) << "the middle button pans";
  ASSERT_EQ(Document().GetEditMode(), kEditModePan);
  MoveTo(view, centre + QPoint(25, 10));

  teskra::platform::MessageAnswer answer = teskra::platform::MessageAnswer::Cancel;
  QTimer::singleShot(0, [&] {
    WhenMessageBoxShows(ClosingIfLeftOpen([&](QMessageBox& box) {
      EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
      ReleaseAt(view, centre + QPoint(25, 10), Qt::MiddleButton);
      ClickInBox(box, QMessageBox::Yes);
    }));
    teskra::platform::MessageRequest request;
    request.text = "A message no command asked for.";
    request.buttons = teskra::platform::MessageButtons::YesNo;
    answer = CQtPrompts(main).ShowMessage(request);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer == teskra::platform::MessageAnswer::Yes; }, 5000))
      << "the click on Yes answered the message";
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(Document().GetEditMode(), kEditModeNone) << "the pan gave its mode back";
}

}  // namespace
