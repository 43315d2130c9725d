#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/undo_commands.h"
#include "dialogs/input_data_rollup.h"
#include "document/undo_files.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/tool_button_arrow.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/undo_list_box.h"
#include "widgets/undo_list_wnd.h"

namespace {

// The main window with Undo and Redo on its first toolbar and five steps in
// the history, each giving joint B another dip (the step's name says which).
class MainFrameUndoListTest : public testing::Test, public MainFrameFixture {
 protected:
  MainFrameUndoListTest() : MainFrameFixture({}, [](CAppRegistry& r) { RegisterUndoCommands(r); }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(snapshots.path());
    ASSERT_TRUE(opened);
    ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    for (const int dip : kDips) {
      document->GetContent().joint_sets.GetJointSet(1)->SetDip(dip);
      document->RecordUndoableAction("Dip " + std::to_string(dip));
    }
    main->GetRouter().RunUpdatePass();
  }
  void TearDown() override {
    host.CloseDocument(*document);
    ResetUndoFileSettings();
  }

  double JointBDip() const { return document->GetContent().joint_sets.GetJointSet(1)->GetDip(); }

  QToolButton* Button(int id) const {
    return qobject_cast<QToolButton*>(main->GetToolbar(0)->widgetForAction(registry.Commands().GetAction(id)));
  }

  // A click on the button's arrow, where the user opens the list.
  void ClickArrow(int id) {
    QToolButton* button = Button(id);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, ArrowOf(*button));
  }

  // The choice reaches the main window once the event that made it has
  // returned; the closed list is deleted then too.
  static void LetTheChoiceArrive() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static void HoverRow(CUndoListBox* list, int row) {
    const QPointF at(10, list->GetRowHeight() * row + list->GetRowHeight() / 2);
    QMouseEvent move(QEvent::MouseMove, at, list->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
  }

  static constexpr int kDips[] = {50, 55, 60, 65, 70};
  teskra::platform::TempFolder snapshots;
};

}  // namespace

// The Undo arrow lists the steps newest first under the button; choosing
// the third row undoes three steps at once, after which the Redo arrow
// lists those three, next first, and choosing two of them redoes two.
TEST_F(MainFrameUndoListTest, ChoosingARowUndoesOrRedoesThatManySteps) {
  ASSERT_EQ(JointBDip(), 70.0);
  ClickArrow(kIdEditUndo);
  CUndoListWnd* list = main->GetUndoList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->GetNotifyId(), kIdEditUndo);
  const QPoint under_button = Button(kIdEditUndo)->mapToGlobal(Button(kIdEditUndo)->rect().bottomLeft());
  EXPECT_EQ(list->geometry().topLeft(), under_button + QPoint(0, 1));
  EXPECT_EQ(JointBDip(), 70.0) << "the arrow itself runs nothing";

  HoverRow(list->GetList(), 2);
  EXPECT_EQ(list->GetFooterText(), "Undo 3 Actions");
  QTest::mouseRelease(list->GetList(), Qt::LeftButton, {}, QPoint(10, 5));
  LetTheChoiceArrive();
  EXPECT_EQ(main->GetUndoList(), nullptr);
  EXPECT_EQ(JointBDip(), 55.0);
  EXPECT_EQ(document->GetUndoManager().GetActionList(false),
            (std::vector<std::string>{"Dip 60", "Dip 65", "Dip 70"}));

  main->GetRouter().RunUpdatePass();
  ClickArrow(kIdEditRedo);
  list = main->GetUndoList();
  ASSERT_NE(list, nullptr);
  HoverRow(list->GetList(), 1);
  EXPECT_EQ(list->GetFooterText(), "Redo 2 Actions");
  QTest::keyClick(list->GetList(), Qt::Key_Return);
  LetTheChoiceArrive();
  EXPECT_EQ(JointBDip(), 65.0);
}

// A click on the second step, as the user clicks it (the pointer comes to
// the row, presses and lets go there), undoes two steps: the press belongs
// to the list and must not close it before the release chooses.
TEST_F(MainFrameUndoListTest, AClickOnTheSecondStepUndoesTwoSteps) {
  ClickArrow(kIdEditUndo);
  QPointer<CUndoListWnd> list = main->GetUndoList();
  ASSERT_NE(list, nullptr);
  CUndoListBox* rows = list->GetList();
  const QPoint second(10, rows->GetRowHeight() + rows->GetRowHeight() / 2);
  QTest::mousePress(rows, Qt::LeftButton, {}, second);
  ASSERT_FALSE(list.isNull());
  EXPECT_TRUE(list->isVisible()) << "the press keeps the list open";
  EXPECT_EQ(list->GetFooterText(), "Undo 2 Actions") << "the footer follows the pointer";
  EXPECT_EQ(JointBDip(), 70.0) << "the press alone takes no step";
  QTest::mouseRelease(rows, Qt::LeftButton, {}, second);
  EXPECT_FALSE(list->isVisible()) << "the release closes the list at once";
  EXPECT_EQ(JointBDip(), 70.0) << "the steps wait until the release has returned";
  LetTheChoiceArrive();
  EXPECT_TRUE(list.isNull());
  EXPECT_EQ(JointBDip(), 60.0);
  EXPECT_EQ(document->GetUndoManager().GetActionList(false), (std::vector<std::string>{"Dip 65", "Dip 70"}));
}

// While the Input Data roll-up holds applied data, the list names it in its
// first row, over the steps; once its first row undid "Dip 70" and the
// applied trend with it, and the redo list had both. Now each row takes
// back what it names: the first the applied data alone, the second that and
// "Dip 70". The Redo arrow has nothing to offer meanwhile. (The second row
// is chosen with the first row's undone step still to redo: the new
// applied data's step ends that.)
TEST_F(MainFrameUndoListTest, WithAppliedInputDataTheFirstRowIsThatData) {
  const struct {
    int row;
    double dip;
    std::vector<std::string> redo;
  } rows[] = {
      {0, 70.0, {"Change Input Data"}},
      {1, 65.0, {"Dip 70", "Change Input Data"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    const std::vector<std::string> steps = document->GetUndoManager().GetActionList(true);
    ASSERT_EQ(steps.front(), "Dip 70");
    ASSERT_TRUE(main->RouteCommand(44103));
    auto* rollup = main->findChild<CInputDataRollup*>();
    ASSERT_NE(rollup, nullptr);
    auto* trend = qobject_cast<QLineEdit*>(FindControl(rollup, 16452));
    ASSERT_NE(trend, nullptr);
    trend->setText("65");
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    ASSERT_EQ(document->GetProjectSettings().GetTrend(), 65.0);
    main->GetRouter().RunUpdatePass();
    EXPECT_FALSE(Button(kIdEditRedo)->isEnabled());

    ClickArrow(kIdEditUndo);
    CUndoListWnd* list = main->GetUndoList();
    ASSERT_NE(list, nullptr);
    QStringList shown{"Change Input Data"};
    for (const std::string& step : steps) shown << QString::fromStdString(step);
    EXPECT_EQ(list->GetList()->GetActions(), shown);
    HoverRow(list->GetList(), row.row);
    QTest::mouseRelease(list->GetList(), Qt::LeftButton, {}, QPoint(10, 5));
    LetTheChoiceArrive();
    EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
    EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);
    EXPECT_EQ(JointBDip(), row.dip);
    EXPECT_EQ(document->GetUndoManager().GetActionList(false), row.redo);
  }
}

// Esc closes the list and nothing is undone.
TEST_F(MainFrameUndoListTest, EscClosesTheListWithoutUndoing) {
  ClickArrow(kIdEditUndo);
  QPointer<CUndoListWnd> list = main->GetUndoList();
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list->GetList(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(list.isNull());
  EXPECT_EQ(JointBDip(), 70.0);
  EXPECT_TRUE(document->GetUndoManager().GetActionList(false).empty());
}

// The plain buttons still take one step each and say which.
TEST_F(MainFrameUndoListTest, TheButtonsTakeOneStep) {
  EXPECT_EQ(registry.Commands().GetAction(kIdEditUndo)->text(), "&Undo Dip 70 ");
  EXPECT_FALSE(registry.Commands().GetAction(kIdEditRedo)->isEnabled());
  QTest::mouseClick(Button(kIdEditUndo), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(JointBDip(), 65.0);
  main->GetRouter().RunUpdatePass();
  EXPECT_TRUE(registry.Commands().GetAction(kIdEditRedo)->isEnabled());
}

// A step recorded while a list is open (here straight into the history, as
// a timer's apply would) makes the rows stale: the next idle pass closes
// the list, and a row chosen before that pass takes no step, where it once
// took back the new step in place of the one it showed.
TEST_F(MainFrameUndoListTest, AStepRecordedWhileTheListIsOpenClosesItWithoutAChoice) {
  for (const bool chosen_before_the_idle_pass : {false, true}) {
    SCOPED_TRACE(chosen_before_the_idle_pass ? "a row chosen first" : "the idle pass first");
    ClickArrow(kIdEditUndo);
    QPointer<CUndoListWnd> list = main->GetUndoList();
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> steps = document->GetUndoManager().GetActionList(true);
    document->GetContent().joint_sets.GetJointSet(1)->SetDip(75);
    document->RecordUndoableAction("Dip 75");
    if (chosen_before_the_idle_pass) {
      HoverRow(list->GetList(), 1);
      QTest::keyClick(list->GetList(), Qt::Key_Return);
    }
    main->GetRouter().RunUpdatePass();
    LetTheChoiceArrive();
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(JointBDip(), 75.0) << "nothing taken back";
    std::vector<std::string> now{"Dip 75"};
    now.insert(now.end(), steps.begin(), steps.end());
    EXPECT_EQ(document->GetUndoManager().GetActionList(true), now);
    main->GetRouter().RunUpdatePass();
  }
}
