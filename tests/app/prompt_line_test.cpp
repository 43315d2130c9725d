#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/prompt_bar.h"
#include "app/prompt_commands.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/widgets/active_window.h"

namespace {

// The user types into the prompt line of the shown main window and ends
// with the keys, as at the keyboard.
class PromptLineTest : public testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    ASSERT_TRUE(MakeActive(*main));
    edit = main->GetPromptBar()->GetEdit();
  }

  // A window's first OpenGL pane makes the window anew, and without a
  // window manager nobody gives it the activation back.
  CUniversalFrame* OpenActiveFrame(int kind) {
    CUniversalFrame* frame = OpenFrame(kind);
    return MakeActive(*main) ? frame : nullptr;
  }

  // The window is made active before each step: other test programs share
  // the X server and may take the focus in between.
  void Type(const QString& text, Qt::Key key = Qt::Key_Return) {
    MakeActive(*main);
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, key);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MakeActive(*main);
    QTest::keyClick(edit, key, modifiers);
  }

  QLineEdit* edit = nullptr;
};

// The prompt line's own words run there; anything else, a word with a
// blank after it included, is the view's to read.
TEST_F(PromptLineTest, TypedCommandsRunHereAndOtherTextsReachTheSectionView) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  Type("commands");
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kPromptCommandList});
  EXPECT_TRUE(counts.inputs[kViewOpeningSection].empty());
  EXPECT_EQ(edit->text(), "");

  Type("Commands ");
  EXPECT_EQ(counts.inputs[kViewOpeningSection], std::vector<int>{302});
  EXPECT_EQ(prompts.MessageTexts().size(), 1u);
  EXPECT_EQ(main->GetPromptHistory().GetEntries(), (std::vector<std::string>{"commands", "Commands "}));
  EXPECT_EQ(edit->text(), "");

  // A view that declines leaves the text where it is and out of the history.
  counts.handle_inputs = false;
  Type("12.5");
  EXPECT_EQ(counts.inputs[kViewOpeningSection], (std::vector<int>{302, 302}));
  EXPECT_EQ(edit->text(), "12.5");
  EXPECT_EQ(main->GetPromptHistory().GetEntries().size(), 2u);

  // Esc: the view declines 301, so the document's modes end and the prompt
  // line takes the focus.
  document->SetEditMode(kEditModeMoveSpotBolts);
  QWidget* view = main->GetActiveMasterView()->GetWidget();
  MakeActive(*main);
  view->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_EQ(counts.inputs[kViewOpeningSection], (std::vector<int>{302, 302, 301}));
  EXPECT_EQ(document->GetEditMode(), 0);
  EXPECT_EQ(QApplication::focusWidget(), edit);

  main->SetPrompt("Enter the first vertex");
  QCoreApplication::processEvents();
  const QImage picture = main->grab().toImage();
  picture.save("main_frame_prompt_line.png");
  const QRect label = main->GetPromptBar()->GetPromptWidget()->geometry();
  EXPECT_EQ(main->GetPromptBar()->GetPromptLabel(), "Enter the first vertex");
  EXPECT_TRUE(main->GetPromptBar()->GetPromptWidget()->isVisible());
  EXPECT_GT(label.width(), 0);
}

// Done and Cancel go to a 3D view as records of its interaction modes:
// "*" (blanks around it or not) asks for everything with 303.
TEST_F(PromptLineTest, DoneAndCancelReachThe3DViewAsMouseRecords) {
  ASSERT_NE(OpenActiveFrame(kView3DWedges), nullptr);
  Type(" * ");
  Type("3");
  EXPECT_EQ(counts.mouse_actions[kView3DWedges], (std::vector<int>{303, 302}));
  EXPECT_TRUE(main->GetPromptHistory().GetEntries().empty());
  EXPECT_EQ(edit->text(), "");

  // Esc reaches the 3D view only while spot bolts are being moved; in any
  // other mode it ends the command through the document.
  document->SetEditMode(kEditModeMoveSpotBolts);
  Press(Qt::Key_Escape);
  EXPECT_EQ(counts.mouse_actions[kView3DWedges], (std::vector<int>{303, 302, 301}));
  EXPECT_EQ(document->GetEditMode(), kEditModeMoveSpotBolts);
  document->SetEditMode(kEditModeMoveSpotBolts + 1);
  Press(Qt::Key_Escape);
  EXPECT_EQ(counts.mouse_actions[kView3DWedges].size(), 3u);
  EXPECT_EQ(document->GetEditMode(), 0);
}

// Ctrl+Up and Ctrl+Down walk the entries like a shell.
TEST_F(PromptLineTest, CtrlUpAndDownWalkTheEnteredTexts) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "");
  for (const char* text : {"a", "b", "c"}) Type(text);
  std::vector<std::string> shown;
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
    Press(key, Qt::ControlModifier);
    shown.push_back(edit->text().toStdString());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"c", "b", "c"}));
  EXPECT_EQ(edit->selectedText(), "c");
}

// Without a document nothing is there to take Done or Cancel.
TEST_F(PromptLineTest, WithoutAWindowDoneAndCancelDoNothing) {
  Type("commands");
  Press(Qt::Key_Escape);
  EXPECT_TRUE(prompts.records().empty());
  EXPECT_EQ(edit->text(), "commands");
}

TEST_F(PromptLineTest, TheCoordinatesWordSwitchesTheDocumentsCoordinateDisplay) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  const int before = document->GetDisplayOptions().m_coords_show;
  const int updates = counts.updates[kViewOpeningSection];
  Type("Coordinates");
  EXPECT_EQ(document->GetDisplayOptions().m_coords_show, before != 0 ? 0 : 1);
  EXPECT_GT(counts.updates[kViewOpeningSection], updates);
  EXPECT_TRUE(counts.inputs[kViewOpeningSection].empty());
}

// The edit keeps clear of the window's sizing grip unless the window is
// maximised with the side bar on the right; the prompt ends 20 pixels
// before the edit.
TEST(PromptBar, TheEditAndThePromptKeepTheirGapsFromTheRight) {
  CPromptBar bar;
  bar.resize(1000, bar.height());
  for (const bool near : {false, true}) {
    SCOPED_TRACE(near);
    bar.LayoutControls(near);
    const QRect edit = bar.GetEdit()->geometry();
    EXPECT_EQ(bar.width() - (edit.x() + edit.width()), near ? 2 : 22);
    const QRect prompt = bar.GetPromptWidget()->geometry();
    EXPECT_EQ(edit.x() - (prompt.x() + prompt.width()), 20);
  }
}

}  // namespace
