/*
 * Exercises three pieces of widget code on real Qt widgets: the helper that gathers a dialog's
 * controls into groups by the frame around them, two functions that size a dialog and move items,
 * and a label that shows its parent through magenta. The group and sizing tests share one form
 * laid out by hand, so that expected positions follow from its rectangles. The helper is attached
 * to the dialog first and given its frames afterwards. The label test paints its own parent and
 * compares pixels.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>

#include <gtest/gtest.h>

#include "tests/widgets/widget_pictures.h"
#include "widgets/control_group_helper.h"
#include "widgets/transparent_static.h"

namespace {

// Two pages laid out side by side, as a form template has them: each page a
// frame (left at x 100 and 300) with an edit inside, and one control placed
// so that its bottom edge lies on the first frame's bottom edge.
struct TwoPageForm {
  QWidget dialog;
  // The dialog is declared first because the initializers below take its address; as their parent
  // it also deletes these widgets.
  QWidget* placeholder = new QWidget(&dialog);
  QGroupBox* frame_a = new QGroupBox("Joint A", &dialog);
  QLineEdit* edit_a = new QLineEdit(&dialog);
  QLabel* on_edge = new QLabel("edge", &dialog);
  QGroupBox* frame_b = new QGroupBox("Joint B", &dialog);
  QLineEdit* edit_b = new QLineEdit(&dialog);
  QLineEdit* outside = new QLineEdit(&dialog);

  TwoPageForm() {
    dialog.resize(600, 300);
    placeholder->setGeometry(10, 20, 5, 5);
    frame_a->setGeometry(100, 50, 150, 100);
    edit_a->setGeometry(110, 70, 80, 20);
    on_edge->setGeometry(110, 120, 40, 30);  // bottom edge at 150, the frame's own
    frame_b->setGeometry(300, 50, 150, 100);
    edit_b->setGeometry(310, 70, 80, 20);
    // Starts at x 500, past the second frame's right edge at 300 + 150 = 450, so it belongs to no
    // group and must stay where it is.
    outside->setGeometry(500, 70, 50, 20);
  }
};

TEST(ControlGroups, GroupsCollectTheirControlsAndMoveOntoThePlaceholder) {
  TwoPageForm form;
  CControlGroupHelper groups;
  groups.Attach(&form.dialog, form.placeholder, true);
  groups.AddGroup(form.frame_a, 1);
  groups.AddGroup(form.frame_b, 2);
  // The lists are compared in order, with the frame ahead of the controls inside it.
  EXPECT_EQ(groups.GetGroupControls(1), (QList<QWidget*>{form.frame_a, form.edit_a}))
      << "a control on the frame's bottom edge lies outside";
  EXPECT_EQ(groups.GetGroupControls(2), (QList<QWidget*>{form.frame_b, form.edit_b}));
  // Each group moved by placeholder - frame = (10 - 100, 20 - 50) and (10 - 300, 20 - 50).
  EXPECT_EQ(form.frame_a->pos(), QPoint(10, 20));
  EXPECT_EQ(form.edit_a->pos(), QPoint(20, 40));
  // (310 - 290, 70 - 30) gives (20, 40), the same spot as the first page's edit: the pages now lie
  // on top of each other.
  EXPECT_EQ(form.edit_b->pos(), QPoint(20, 40));
  EXPECT_EQ(form.on_edge->pos(), QPoint(110, 120));
  EXPECT_EQ(form.outside->pos(), QPoint(500, 70));

  // isVisible() is false for a child of a window that is not shown, so the dialog has to be shown
  // before the checks below mean anything.
  form.dialog.show();
  groups.ShowGroup(2);
  EXPECT_FALSE(form.edit_a->isVisible());
  EXPECT_TRUE(form.edit_b->isVisible());
  EXPECT_TRUE(form.frame_b->isVisible()) << "left as it was: leave-first spares the frame";
  groups.ShowGroup(99);
  EXPECT_FALSE(form.edit_a->isVisible());
  EXPECT_FALSE(form.edit_b->isVisible()) << "a key of no group hides every group";

  EXPECT_EQ(groups.EnableGroup(1, false), 2);
  EXPECT_FALSE(form.edit_a->isEnabled());
  EXPECT_TRUE(form.frame_a->isEnabled());
  EXPECT_EQ(groups.EnableGroup(7, false), 2) << "no group with the key: the number of groups";

  groups.RemoveFromGroup(2, form.edit_a);
  EXPECT_EQ(groups.GetGroupControls(2).size(), 2) << "a control the group does not hold";
  groups.RemoveFromGroup(1, form.edit_a);
  EXPECT_EQ(groups.GetGroupControls(1), QList<QWidget*>{form.frame_a});
}

TEST(ControlGroups, TabPagesAreNamedAfterTheirFrames) {
  TwoPageForm form;
  QTabBar tabs(&form.dialog);
  CControlGroupHelper groups;
  groups.AttachTab(&form.dialog, form.placeholder, &tabs);
  groups.AddTabPage(form.frame_a);
  auto* untitled = new QGroupBox(&form.dialog);
  groups.AddTabPage(untitled);
  groups.AddTabPage(form.frame_b);
  ASSERT_EQ(tabs.count(), 2) << "a frame without a caption makes no page";
  EXPECT_EQ(tabs.tabText(0), "Joint A");
  EXPECT_EQ(tabs.tabText(1), "Joint B");
  // AddTabPage takes no key. Frame B answers to 1, so keys count the pages from 0 and the untitled
  // frame used none up.
  EXPECT_EQ(groups.GetGroupControls(1).front(), form.frame_b);
}

TEST(ControlGroups, DialogsAreSizedToAnItemAndItemsMovedToAnAnchor) {
  TwoPageForm form;
  FitDialogToItem(&form.dialog, form.frame_b, form.frame_a);
  // Margin: frame A's left edge, 100; right: 300 + 150 + 100; bottom: 50 + 100 + 100.
  EXPECT_EQ(form.dialog.size(), QSize(550, 250));

  form.edit_b->hide();
  // Both items move by anchor minus first item, (10 - 300, 20 - 50), so the edit keeps its place
  // inside the frame: (310 - 290, 70 - 30).
  const int moved = MoveItemsToAnchor(&form.dialog, form.placeholder, {form.frame_b, form.edit_b}, true, true);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(form.frame_b->pos(), QPoint(10, 20));
  EXPECT_EQ(form.edit_b->pos(), QPoint(20, 40));
  // Asks isHidden() and not isVisible(), because the dialog itself is never shown in this test.
  EXPECT_FALSE(form.edit_b->isHidden());
  EXPECT_EQ(MoveItemsToAnchor(&form.dialog, nullptr, {form.frame_b}, true, false), 0);
}

TEST(TransparentStatic, MagentaShowsTheParentThrough) {
  // A 40 x 20 label on a green parent, holding a 20 x 10 picture: red with a
  // magenta square at (5..9, 2..6).
  QWidget parent;
  parent.setAutoFillBackground(true);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(0, 160, 0));
  parent.setPalette(palette);
  parent.resize(60, 40);
  auto* label = new CTransparentStatic(&parent);
  label->setGeometry(10, 10, 40, 20);
  QPixmap picture(20, 10);
  picture.fill(Qt::red);
  {
    // The inner block ends the painter before the picture is handed to the label.
    QPainter painter(&picture);
    painter.fillRect(5, 2, 5, 5, QColor(255, 0, 255));
  }
  label->setPixmap(picture);
  parent.show();
  // The label starts at (10, 10), so window pixel (17, 14) is picture pixel (7, 4), within the
  // magenta square, and (40, 25) is (30, 15), past the 20 x 10 picture but still on the label.
  const QImage image = GrabPicture(parent, "transparent_static.png");
  const QColor green(0, 160, 0);
  EXPECT_EQ(QColor(image.pixel(12, 12)), QColor(Qt::red)) << "the picture";
  EXPECT_EQ(QColor(image.pixel(17, 14)), green) << "through a magenta pixel";
  EXPECT_EQ(QColor(image.pixel(40, 25)), green) << "beside the smaller picture";
  EXPECT_EQ(QColor(image.pixel(5, 5)), green) << "outside the label";
}

}  // namespace
