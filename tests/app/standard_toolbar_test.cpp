// The first toolbar as the user meets it in the program: its commands and
// their pictures, Open's recent files, Undo's name of the step in its tip,
// and the state of the commands once no model is open.

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include <tuple>

#include "app/app_commands.h"
#include "app/undo_commands.h"
#include "app/view_selection.h"
#include "dialogs/settings_commands.h"
#include "document/teskra_doc.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/widgets/tool_button_arrow.h"
#include "widgets/print_command_ids.h"

namespace {

using StandardToolbarTest = StartedProgramTest;

// The eight commands in their order, each shown by its picture: a pixel
// of each picture where its drawing puts a known colour.
TEST_F(StandardToolbarTest, HoldsTheEightCommandsInOrderEachWithItsPicture) {
  std::vector<int> ids;
  for (const QAction* action : main->GetToolbar(0)->actions()) {
    if (!action->isSeparator()) ids.push_back(action->data().toInt());
  }
  EXPECT_EQ(ids, (std::vector<int>{kIdFileNew, kIdFileOpen, kIdFileSave, kIdFilePrint, kIdEditCopy, kIdEditUndo,
                                   kIdEditRedo, kIdGrayscale}));
  struct Row {
    int id;
    QPoint at;
    QColor colour;
  };
  const Row rows[] = {
      {kIdFileNew, {8, 10}, Qt::white},                // the page
      {kIdFileOpen, {8, 11}, QColor(255, 230, 130)},   // the open flap
      {kIdFileSave, {2, 8}, QColor(40, 60, 140)},      // the diskette
      {kIdFilePrint, {3, 9}, QColor(192, 192, 192)},   // the printer's body
      {kIdEditCopy, {7, 8}, Qt::white},                // the front page
      {kIdEditUndo, {4, 7}, QColor(0, 0, 160)},        // the arrow's head, left
      {kIdEditRedo, {11, 7}, QColor(0, 0, 160)},       // the arrow's head, right
      {kIdGrayscale, {3, 2}, QColor(220, 0, 0)},       // red ...
      {kIdGrayscale, {11, 2}, QColor(75, 75, 75)},     // ... and its grey
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    QToolButton* button = Button(0, row.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QImage picture = Action(row.id)->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(row.at), row.colour);
  }
  main->GetToolbar(0)->grab().save("standard_toolbar.png");
}

// Undo names its step in its tip and the status bar, not on the button: a
// long step name moves no button.
TEST_F(StandardToolbarTest, UndoNamesItsStepInTheTipWhileNoButtonMoves) {
  std::vector<QRect> before;
  for (QAction* action : main->GetToolbar(0)->actions()) before.push_back(main->GetToolbar(0)->actionGeometry(action));
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  document.GetContent().joint_sets.GetJointSet(1)->SetDip(61);
  document.RecordUndoableAction("Change Joint B to a Rather Steeper Dip");
  Settle();
  EXPECT_EQ(Action(kIdEditUndo)->toolTip(), "Undo Change Joint B to a Rather Steeper Dip");
  EXPECT_EQ(Action(kIdEditUndo)->statusTip().toStdString(), document.GetUndoManager().GetActionTip(true));
  EXPECT_TRUE(Button(0, kIdEditUndo)->isEnabled());
  std::vector<QRect> after;
  for (QAction* action : main->GetToolbar(0)->actions()) after.push_back(main->GetToolbar(0)->actionGeometry(action));
  EXPECT_EQ(after, before);
}

// Open's arrow lists the example folder, the recent folders and the recent
// files, the model the program was started on among them.
TEST_F(StandardToolbarTest, OpensArrowShowsTheRecentFiles) {
  QToolButton* open = Button(0, kIdFileOpen);
  ASSERT_NE(open, nullptr);
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    shown = MenuItemTexts(*menu);
    menu->close();
  });
  QTest::mouseClick(open, Qt::LeftButton, {}, ArrowOf(*open));
  ASSERT_FALSE(shown.isEmpty()) << "no menu under the arrow";
  EXPECT_EQ(shown.front(), "&Example Folder");
  const QString model = "tunnel_square_three_joints.tkx";
  const qsizetype file = shown.indexOf(QRegularExpression(".*" + QRegularExpression::escape(model)));
  ASSERT_NE(file, -1) << shown.join(" | ").toStdString();
  EXPECT_GT(file, shown.indexOf("-")) << "the files come after the folders";
}

// With the last model closed, Undo and Redo are grey and say only what they
// are, no view button stays pressed and the window commands are grey.
TEST_F(StandardToolbarTest, WithoutAModelTheCommandsAreGreyAndUnchecked) {
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  document.GetContent().joint_sets.GetJointSet(1)->SetDip(61);
  document.RecordUndoableAction("Change Joint B");
  document.SetModifiedFlag(false);
  Settle();
  ASSERT_TRUE(Action(kIdView3DWedgeView)->isChecked());
  ASSERT_TRUE(Action(kIdWindowTileVertically)->isEnabled());

  QMenu* file = OpenMenuBarMenu(*main, "&File");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(ClickMenuItem(*file, "&Close"));
  Settle();
  ASSERT_TRUE(main->GetMdiArea()->subWindowList().isEmpty());

  for (const auto& [id, tip, status] : {std::tuple{kIdEditUndo, "Undo", "Undo the last action"},
                                        std::tuple{kIdEditRedo, "Redo", "Redo the previously undone action"}}) {
    SCOPED_TRACE(tip);
    EXPECT_FALSE(Button(0, id)->isEnabled());
    EXPECT_EQ(Action(id)->toolTip(), tip);
    EXPECT_EQ(Action(id)->statusTip(), status);
  }
  for (QAction* action : main->GetToolbar(1)->actions()) {
    EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
  }
  for (const int id : {kIdWindowTileVertically, kIdWindowCascade, kIdWindowTileHorizontally, kIdWindowArrangeIcons}) {
    EXPECT_FALSE(Action(id)->isEnabled()) << id;
  }
  EXPECT_TRUE(Button(0, kIdFileNew)->isEnabled());
  EXPECT_TRUE(Button(0, kIdFileOpen)->isEnabled());
}

}  // namespace
