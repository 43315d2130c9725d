/*
 * Drives a small dialog built on CTipsDialog and checks which tip belongs to which point, how
 * tools are registered and replaced, and what F1 opens. The fixture registers its tools in
 * OnInitDialog, so a test has to show the dialog before it can look up or add tools. Most checks
 * ask ToolAt directly through TipAt. One test moves the mouse and waits for the real tooltip, and
 * the last one sends key and help events and compares the recorded help ids.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "tests/widgets/active_window.h"
#include "tests/widgets/help_requests.h"
#include "widgets/control_id.h"
#include "widgets/tips_dialog.h"

namespace {

// A dialog with one of each kind of tool: a static text, a group box with an
// edit inside it, a disabled button and a rectangle of the dialog itself.
class CToolsDialog : public CTipsDialog {
 public:
  // The default id 3001 is the topic that the F1 test expects when no help id is set. The edit
  // gets no control id and no tool, so a point over it shows whether the surrounding group box's
  // tip leaks through.
  explicit CToolsDialog(int template_id = 3001) : CTipsDialog(template_id) {
    resize(300, 200);
    label->setGeometry(10, 10, 100, 20);
    SetControlId(label, 11);
    group->setGeometry(10, 40, 200, 100);
    SetControlId(group, 12);
    inside->setGeometry(30, 80, 80, 20);
    button->setGeometry(220, 160, 70, 30);
    button->setEnabled(false);
    SetControlId(button, 13);
  }

  // These initializers run before the constructor's body, which already uses the pointers. The
  // dialog owns all four as their parent, and the edit is a sibling of the group box, placed over
  // it in dialog coordinates.
  QLabel* label = new QLabel("Dip", this);
  QGroupBox* group = new QGroupBox("Bolts", this);
  QLineEdit* inside = new QLineEdit(this);
  QPushButton* button = new QPushButton("Apply", this);

 protected:
  // The order of registration matters: the tests read GetTools by index, with the rectangle at
  // index 3.
  bool OnInitDialog() override {
    CTipsDialog::OnInitDialog();
    ToolTips().AddToolForItem(11, "Dip of the joint");
    ToolTips().AddToolForItem(12, "Bolts of the pattern");
    ToolTips().AddToolForItem(13, "Apply the changes\n(the dialog stays open)");
    ToolTips().AddToolForRect(QRect(220, 10, 60, 40), "A picture");
    return true;
  }
};

// The point is in dialog coordinates. No tool gives an empty string, which the tables below use
// for "no tip here".
QString TipAt(CTipsDialog& dialog, QPoint point) {
  const auto* tool = dialog.ToolTips().ToolAt(point);
  return tool != nullptr ? tool->text : QString();
}

TEST(TipsDialog, EachKindOfToolShowsOverItsOwnArea) {
  CToolsDialog dialog;
  dialog.show();
  // Taken from the font so that the caption point stays mid-line whatever the font size; 40 is the
  // group box's top.
  const int caption_height = dialog.group->fontMetrics().height();
  const struct {
    const char* where;
    QPoint point;
    const char* tip;
  } rows[] = {
      {"static text, left end", {12, 12}, "Dip of the joint"},
      {"static text, right end", {108, 28}, "Dip of the joint"},
      {"group box caption line", {100, 40 + caption_height / 2}, "Bolts of the pattern"},
      {"group box below its caption", {150, 120}, ""},
      {"edit inside the group box", {50, 90}, ""},
      {"disabled button", {250, 175}, "Apply the changes\n(the dialog stays open)"},
      {"rectangle tool", {250, 30}, "A picture"},
      {"empty dialog", {150, 180}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.where);
    EXPECT_EQ(TipAt(dialog, row.point), row.tip);
  }
}

TEST(TipsDialog, ADisabledButtonShowsItsTipUnderTheMouse) {
  CToolsDialog dialog;
  dialog.show();
  ASSERT_TRUE(MakeActive(dialog));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Starts on an empty spot, so that the second move enters the button. Its point (30, 15) is
  // (250, 175) in the dialog.
  QTest::mouseMove(&dialog, QPoint(150, 185));
  QTest::mouseMove(dialog.button, QPoint(30, 15));
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), "Apply the changes\n(the dialog stays open)");
  // The tooltip is shared by the whole application and would otherwise still be showing in a later
  // test.
  QToolTip::hideText();
}

TEST(TipsDialog, ToolIdsAreTheLowestFreeAndRegistrationsReplace) {
  CToolsDialog dialog;
  CTipsDialogToolTips& tips = dialog.ToolTips();
  EXPECT_FALSE(tips.AddToolForRect(QRect(0, 0, 5, 5), "too early")) << "no tips before the dialog is set up";
  dialog.show();
  // OnInitDialog gave the static text id 1, the group box 2 and the rectangle 3.
  ASSERT_EQ(tips.GetTools().size(), 4u);
  EXPECT_EQ(tips.GetTools()[0].id, 1);
  EXPECT_EQ(tips.GetTools()[1].id, 2);
  EXPECT_EQ(tips.GetTools()[3].id, 3);

  EXPECT_TRUE(tips.AddToolForRect(QRect(220, 10, 60, 40), "")) << "an empty text only removes";
  EXPECT_FALSE(tips.AddToolForRect(QRect(220, 10, 60, 40), "")) << "nothing left to remove";
  EXPECT_TRUE(tips.AddToolForRect(QRect(0, 150, 20, 20), "Corner"));
  EXPECT_EQ(tips.GetTools().back().id, 3) << "the freed id is taken again";
  EXPECT_TRUE(tips.AddToolForRect(QRect(0, 150, 20, 20), "Corner, again"));
  EXPECT_EQ(tips.GetTools().size(), 4u) << "an equal rectangle replaces the first";

  // Button 13 stood before the corner rectangle; finding it at the back shows that a replaced tool
  // moves to the end of the list.
  EXPECT_TRUE(tips.AddToolForItem(13, "Apply"));
  EXPECT_EQ(tips.GetTools().size(), 4u);
  EXPECT_EQ(tips.GetTools().back().text, "Apply") << "a control registered again takes the new text";
  EXPECT_TRUE(tips.AddToolForItem(11, "Another text"));
  EXPECT_EQ(TipAt(dialog, {12, 12}), "Dip of the joint") << "a static text keeps its first text";
  EXPECT_FALSE(tips.AddToolForItem(999, "no such control"));
  // One missing control makes the result false, even though 11 exists.
  EXPECT_FALSE(tips.AddToolsForItems("both", {11, 999}));

  tips.RemoveAllTools();
  EXPECT_TRUE(tips.GetTools().empty());
  EXPECT_EQ(TipAt(dialog, {12, 12}), "");
}

TEST(TipsDialog, TipsFollowControlsThatMove) {
  CToolsDialog dialog;
  dialog.show();
  // The label now covers x 150 to 249 and y 100 to 119, partly over the group box but below its
  // caption.
  dialog.label->move(150, 100);
  EXPECT_EQ(TipAt(dialog, {152, 102}), "Dip of the joint");
  EXPECT_EQ(TipAt(dialog, {12, 12}), "");
  EXPECT_EQ(TipAt(dialog, {250, 30}), "A picture") << "rectangle tools stay where they were put";
}

TEST(TipsDialog, F1OpensTheTopicOnlyForADialogWithContextHelp) {
  CHelpRequests help;
  const struct {
    const char* name;
    bool context_help;
    int help_id;  // 0: the template id
    std::vector<int> opened;
  } rows[] = {
      {"with context help", true, 0, {3001}},
      {"with a help context of its own", true, 10062, {10062}},
      {"without context help", false, 0, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    help.help_ids.clear();
    CToolsDialog dialog;
    dialog.SetContextHelp(row.context_help);
    if (row.help_id != 0) dialog.SetHelpId(row.help_id);
    dialog.show();
    ASSERT_TRUE(MakeActive(dialog));
    // The key goes to a child, so F1 has to reach the dialog from the focused edit.
    dialog.inside->setFocus();
    QTest::keyClick(dialog.inside, Qt::Key_F1);
    EXPECT_EQ(help.help_ids, row.opened);
    EXPECT_EQ(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint), row.context_help);
    // The title bar's "?" asks for the click-for-help mode, which the program never enters.
    QEvent whats_this(QEvent::EnterWhatsThisMode);
    EXPECT_TRUE(QApplication::sendEvent(&dialog, &whats_this));
    // The "?" event opens the same number of topics as F1 did: one becomes two, and none stays
    // none.
    EXPECT_EQ(help.help_ids.size(), 2 * row.opened.size());
  }
}

}  // namespace
