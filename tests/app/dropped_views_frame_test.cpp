// Views that their window drops (a kind the model can no longer show) while
// they are still handling the very event that drops them, in the program's
// main window. Each was deleted at once and the program died: the end
// support designer under its own context menu (QMenu::exec still on the
// stack, the menu a child of the freed view), the contour view that the
// focus was being handed to by a click whose focus change let the side bar
// apply a dip and cancel the scan it started. Each now leaves its window at
// once (hidden, disabled, out of the document's views and the window's
// lookups) and is freed once the event has been handled to its end; the
// window shows the kind the model allows, and the program runs on.

#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/dock_form.h"
#include "app/view_selection.h"
#include "dialogs/progress_dialog.h"
#include "dialogs/project_settings_dialog.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "model/joint_set.h"
#include "model/joint_set_list.h"
#include "model/view_kinds.h"
#include "tests/app/contour_view_frame.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/side_bar_typing.h"
#include "tests/widgets/active_window.h"
#include "views/sphere_data_view.h"
#include "widgets/flat_button.h"
#include "widgets/master_view.h"

namespace {

// A tunnel axis: trend, then plunge.
using Axis = std::pair<double, double>;

// What reaches a view's widget once its window has dropped it (its page
// disabled) and before it is freed: the focus, a paint.
class CDroppedViewProbe : public QObject {
 public:
  explicit CDroppedViewProbe(QWidget& widget) : m_widget(&widget) { widget.installEventFilter(this); }

  int focus_ins = 0;
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_widget && !m_widget->isEnabled()) {
      if (event->type() == QEvent::FocusIn) ++focus_ins;
      if (event->type() == QEvent::Paint) ++paints;
    }
    return false;
  }

 private:
  QPointer<QWidget> m_widget;
};

class DroppedViewsFrameTest;

struct DropPath {
  const char* name;
  void (DroppedViewsFrameTest::*drive)();
};

class DroppedViewsFrameTest : public ContourViewFrameTest, public testing::WithParamInterface<DropPath> {
 public:
  void ProjectSettingsFromTheEndSupportMenu();
  void DipThenAClickIntoTheContourViewCancelled();
  void TrendThenADoubleClickOnTheContourPlot();
  void DeleteOpeningSectionUndoRedoWithTheDesignerOnShow();

 protected:
  CTeskraDoc& Document() const { return ActiveFrame()->GetDocument(); }
  Axis AxisOf() const { return {Document().GetTunnelTrend(), Document().GetTunnelPlunge()}; }
  std::vector<std::string> Steps() const { return Document().GetUndoManager().GetActionList(true); }
  double Dip1() const {
    const CJointSetList& joints = Document().GetContent().joint_sets;
    return joints.GetJointSet(joints.GetSelectedJoint(1))->GetDip();
  }

  // The window's active view is the one the next action is to drop.
  void WatchActiveView() {
    CMasterView* view = ActiveFrame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    watched_view = view;
    watched = view->GetWidget();
    watched_kind = ActiveFrame()->GetViewKind();
    watched_frame = ActiveFrame();
    probe = std::make_unique<CDroppedViewProbe>(*watched);
  }

  // Right after the action that dropped the watched view: it is still
  // alive (the handlers that led to the drop may still reach it) but out
  // of sight and out of every lookup. Once the program settles it is
  // freed, having had no focus and no paint, and its window shows `shown`.
  void ExpectDroppedThenFreed(int shown) {
    ASSERT_FALSE(watched.isNull()) << "freed before the event that dropped it was handled";
    EXPECT_FALSE(watched->isVisible());
    EXPECT_FALSE(watched->isEnabled());
    CAppDocumentHost& host = app.GetDocumentHost();
    const std::vector<CMasterView*> views = host.GetViews(Document());
    EXPECT_EQ(std::count(views.begin(), views.end(), watched_view), 0) << "the document still updates it";
    for (CUniversalFrame* frame : host.GetFrames(Document())) {
      EXPECT_FALSE(frame->GetStore().Has(watched_kind));
      EXPECT_NE(frame->GetActiveView(), watched_view);
    }
    EXPECT_NE(main->GetActivatedView(), watched_view);
    EXPECT_NE(QWidget::mouseGrabber(), watched.data());
    SettleAndFree();
    EXPECT_TRUE(watched.isNull()) << "never freed";
    EXPECT_EQ(probe->focus_ins, 0);
    EXPECT_EQ(probe->paints, 0);
    ASSERT_FALSE(watched_frame.isNull());
    EXPECT_EQ(watched_frame->GetViewKind(), shown);
    CMasterView* now = watched_frame->GetActiveView();
    EXPECT_TRUE(now != nullptr && now->GetViewKind() == shown && now->GetWidget()->isVisible());
  }

  // The view's pop-up menu at a right click on (x, y), as the user opens
  // it, and its item `text` clicked; false when the menu has no such item.
  bool ChoosePopupItem(double x, double y, const QString& text) {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      const QAction* item = MenuItem(*menu, text);
      if (item == nullptr || !item->isEnabled()) {
        ADD_FAILURE() << "the menu offers " << MenuItemTexts(*menu).join(" | ").toStdString();
        menu->close();
        return;
      }
      chosen = ClickMenuItem(*menu, text);
    });
    const QPoint at = PixelOf(x, y);
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &right);
    QTest::mouseRelease(view, Qt::RightButton, {}, at);
    return chosen;
  }

  // Edit > Undo or Edit > Redo, whatever step it names.
  bool ChooseEdit(const QString& command) {
    QMenu* menu = OpenMenuBarMenu(*main, "&Edit");
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->text().startsWith(command) || !action->isEnabled()) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return true;
    }
    menu->close();
    return false;
  }

  // A key pressed where the focus is, as the user presses it.
  static void PressWhereTheFocusIs(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }

  QPointer<QWidget> watched;
  QPointer<CUniversalFrame> watched_frame;
  CMasterView* watched_view = nullptr;
  int watched_kind = kViewNone;
  std::unique_ptr<CDroppedViewProbe> probe;
};

// The End Support view's pop-up menu at an empty spot, Project Settings...,
// Compute End Wedges unticked, OK: the model can no longer show the view
// whose menu is still open.
void DroppedViewsFrameTest::ProjectSettingsFromTheEndSupportMenu() {
  ShowDesigner("Switch to &End Support Designer", kViewEndSupportDesigner);
  WatchActiveView();
  dialogs.Then([](QDialog& shown) {
    auto& dialog = dynamic_cast<CProjectSettingsDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    QCheckBox* ends = dialog.EndWedgesBox();
    ASSERT_TRUE(ends->isChecked());
    QTest::mouseClick(ends, Qt::LeftButton, {}, QPoint(6, ends->height() / 2));
    ASSERT_FALSE(ends->isChecked());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ChoosePopupItem(11, 14, "Project Settings..."));
  ASSERT_TRUE(dialogs.AllStepsUsed());
  EXPECT_FALSE(Document().GetProjectSettings().GetComputeEndWedges());
  ExpectDroppedThenFreed(kViewOpeningSection);
  EXPECT_FALSE(Document().CanShowView(kViewEndSupportDesigner));
}

// A dip typed in the side bar and, before its pause is over, a click into
// the contour view: the box applies the dip as it loses the focus to the
// view, the scan that follows is cancelled in its progress window, and the
// plots go with their results. The focus change, the press, what follows it
// (a double click there) and the paint meant for the contour view do
// nothing with it: no axis is picked.
void DroppedViewsFrameTest::DipThenAClickIntoTheContourViewCancelled() {
  CSphereDataView* contours = ShowContourView();
  ASSERT_NE(contours, nullptr);
  WatchActiveView();
  const Axis opened = AxisOf();
  const std::vector<std::string> steps_before = Steps();
  TypeIntoSideBar(*main, CDockForm::kDip1, "62");
  bool cancelled = false;
  QTimer::singleShot(0, [&cancelled] {
    auto* progress = qobject_cast<CProgressDialog*>(QApplication::activeModalWidget());
    if (progress == nullptr) return;
    QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
    cancelled = true;
  });
  // The press takes the focus from the box; the release and the double
  // click that follow go where the press went.
  const QPoint at = contours->rect().center();
  QTest::mouseClick(contours, Qt::LeftButton, {}, at);
  EXPECT_TRUE(cancelled) << "the dip's scan shows its progress window";
  QTest::mouseDClick(contours, Qt::LeftButton, {}, at);
  EXPECT_EQ(Dip1(), 62.0);
  EXPECT_EQ(AxisOf(), opened) << "the double click picked no axis";
  EXPECT_EQ(Document().GetOptimizationData(), nullptr);
  std::vector<std::string> steps = steps_before;
  steps.insert(steps.begin(), CTeskraDoc::kStepJointOrientation);
  ExpectDroppedThenFreed(kViewOpeningSection);
  EXPECT_EQ(Steps(), steps);
}

// A trend typed in the side bar and, before its pause is over, a double
// click on the contour plot: the trend goes in first, as its own step, as
// the box loses the focus to the plot; the axis picked by the double click
// follows and is the one the model and the side bar show. Nothing is
// dropped: a scan over trend and plunge stays valid for a new trend.
void DroppedViewsFrameTest::TrendThenADoubleClickOnTheContourPlot() {
  CSphereDataView* contours = ShowContourView();
  ASSERT_NE(contours, nullptr);
  const QPoint at = contours->rect().center();
  const std::optional<STrendPlunge> under = contours->GetOrientationAt({at.x(), at.y()});
  ASSERT_TRUE(under.has_value());
  const Axis picked{under->trend, under->plunge};
  ASSERT_NE(picked.first, 77.0);
  const Axis typed{77.0, AxisOf().second};
  const std::vector<std::string> steps_before = Steps();
  TypeIntoSideBar(*main, CDockForm::kTrend, "77");
  QTest::mouseDClick(contours, Qt::LeftButton, {}, at);
  SettleAndFree();
  EXPECT_EQ(ActiveFrame()->GetViewKind(), kViewOptimizationContours);
  EXPECT_EQ(ActiveFrame()->GetActiveView(), contours);
  EXPECT_EQ(AxisOf(), picked);
  EXPECT_EQ(main->GetDockForm()->GetInputEdit(CDockForm::kTrend)->text().toDouble(), picked.first);
  std::vector<std::string> steps = steps_before;
  steps.insert(steps.begin(), {CTeskraDoc::kStepTunnelAxis, CTeskraDoc::kStepTunnelAxis});
  ASSERT_EQ(Steps(), steps);
  ASSERT_TRUE(ChooseEdit("&Undo"));
  SettleAndFree();
  EXPECT_EQ(AxisOf(), typed) << "the typed step came first";
}

// The perimeter designer on show in one window, the opening section view in
// a second one (the designers' pop-up menus offer no Delete Opening
// Section): there the section is picked by a right click on its wall and
// its pop-up menu's Delete Opening Section chosen. Edit > Undo gives the
// section back; the designer's window, switched to the designer again,
// loses it to Edit > Redo; Ctrl+Z gives the section back once more and
// Ctrl+Y pressed in the designer takes it.
void DroppedViewsFrameTest::DeleteOpeningSectionUndoRedoWithTheDesignerOnShow() {
  const QString designer = "Switch to &Perimeter Support Designer";
  ShowDesigner(designer, kViewPerimeterDesigner);
  WatchActiveView();
  ASSERT_TRUE(main->GetRouter().RouteCommand(kIdWindowNew));
  Settle();
  ASSERT_NE(ActiveFrame(), watched_frame.data());
  ClickButton(1, kIdViewOpeningSection);
  view = dynamic_cast<CTeskraView*>(ActiveFrame()->GetActiveView());
  ASSERT_TRUE(view != nullptr && view->GetViewKind() == kViewOpeningSection);
  view->GetInput().GetViewport().SetWorldRect(-12.5, -5, 12.5, 15);
  ASSERT_TRUE(ChoosePopupItem(3, 3, "De&lete Opening Section"));
  EXPECT_FALSE(Document().HasOpeningSection());
  ExpectDroppedThenFreed(kViewOpeningSection);
  EXPECT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);

  main->GetMdiArea()->setActiveSubWindow(watched_frame);
  Settle();
  ASSERT_TRUE(ChooseEdit("&Undo"));
  SettleAndFree();
  ASSERT_TRUE(Document().HasOpeningSection());
  EXPECT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection) << "the window stays where the Delete left it";
  ShowDesigner(designer, kViewPerimeterDesigner);
  WatchActiveView();
  ASSERT_TRUE(ChooseEdit("&Redo"));
  EXPECT_FALSE(Document().HasOpeningSection());
  ExpectDroppedThenFreed(kViewOpeningSection);

  ASSERT_TRUE(MakeActive(*main));
  ActiveFrame()->GetActiveView()->GetWidget()->setFocus();
  PressWhereTheFocusIs(Qt::Key_Z, Qt::ControlModifier);
  SettleAndFree();
  ASSERT_TRUE(Document().HasOpeningSection());
  ShowDesigner(designer, kViewPerimeterDesigner);
  WatchActiveView();
  ASSERT_TRUE(MakeActive(*main));
  watched->setFocus();
  PressWhereTheFocusIs(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_FALSE(Document().HasOpeningSection());
  ExpectDroppedThenFreed(kViewOpeningSection);
}

TEST_P(DroppedViewsFrameTest, TheViewLeavesItsWindowAtOnceAndIsFreedAfterTheEvent) {
  (this->*GetParam().drive)();
  // The program runs on: the window works in the kind it shows.
  SettleAndFree();
  ASSERT_NE(ActiveFrame(), nullptr);
  EXPECT_TRUE(ActiveFrame()->isVisible());
  main->GetRouter().RunUpdatePass();
}

const DropPath kDropPaths[] = {
    {"ProjectSettingsFromTheEndSupportMenu", &DroppedViewsFrameTest::ProjectSettingsFromTheEndSupportMenu},
    {"DipThenAClickIntoTheContourViewCancelled", &DroppedViewsFrameTest::DipThenAClickIntoTheContourViewCancelled},
    {"TrendThenADoubleClickOnTheContourPlot", &DroppedViewsFrameTest::TrendThenADoubleClickOnTheContourPlot},
    {"DeleteOpeningSectionUndoRedoWithTheDesignerOnShow",
     &DroppedViewsFrameTest::DeleteOpeningSectionUndoRedoWithTheDesignerOnShow},
};

INSTANTIATE_TEST_SUITE_P(Paths, DroppedViewsFrameTest, testing::ValuesIn(kDropPaths),
                         [](const testing::TestParamInfo<DropPath>& info) { return std::string(info.param.name); });

}  // namespace
