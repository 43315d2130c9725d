// A temporary folder that keeps no undo snapshots, in the program's main
// window. Without a usable folder the start said undo is off, but a change
// said nothing, and after a crash it was gone; with a full folder File > Open
// said that undo was not available "for this step" before the user had
// changed anything. The opening of each model now says once that its changes
// are not kept for recovery until it is saved; a change whose step cannot be
// kept in a full folder still says what that step lost.
//
// The folder is made unusable by a TMPDIR that names a regular file: the
// tests run as root, for whom a folder of mode 555 takes new files all the
// same, while no one can make a folder inside a file. A full folder is one
// whose disk takes no more bytes, which the file system calls of the test
// arrange for the snapshot folder alone.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "app/dock_form.h"
#include "app/prompt_bar.h"
#include "app/undo_commands.h"
#include "dialogs/input_data_rollup.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "tests/app/started_program.h"
#include "tests/platform/refusing_file_calls.h"
#include "tests/platform/temp_folder.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"

namespace {

namespace fs = std::filesystem;

fs::path RegularFileIn(const teskra::platform::TempFolder& folder) {
  const fs::path file = folder.path() / "not-a-folder";
  teskra::platform::WriteFileText(file, "a file where the temporary folder should be");
  return file;
}

class TempFolderFrameTest : public StartedProgramTest {
 protected:
  // The tunnel's trend typed into the side bar, as a user types it; true
  // once the model took it.
  bool TypeTrend(const char* text) {
    QLineEdit* trend = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
    QTest::mouseClick(trend, Qt::LeftButton, {}, trend->rect().center());
    QTest::keyClick(trend, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(trend, text);
    CTeskraDoc& document = ActiveFrame()->GetDocument();
    const double wanted = std::stod(text);
    return QTest::qWaitFor([&] { return document.GetContent().project_settings.GetTrend() == wanted; }, 5000);
  }
  std::size_t MessageCount() const { return prompts.MessageTexts().size(); }
  // The messages shown since the first `count`.
  std::vector<std::string> MessagesAfter(std::size_t count) const {
    const std::vector<std::string> all = prompts.MessageTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
  }
  std::string Horseshoe() const { return Example("tunnel_horseshoe_rock_bolts.tkx").toStdString(); }
  // Analysis > Input Data..., the trend on its General page typed over,
  // Apply: the roll-up stays open, holding the applied data.
  void ApplyInputDataTrend(const char* trend) {
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Input Data..."));
    auto* rollup = dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
    ASSERT_NE(rollup, nullptr);
    ASSERT_TRUE(MakeActive(*rollup));
    rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kGeneralPage);
    auto* edit = qobject_cast<QLineEdit*>(FindControl(rollup, 16452));
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, trend);
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(ActiveFrame()->GetDocument().GetTunnelTrend(), std::stod(trend));
  }
  bool UndoOffered() {
    main->GetRouter().RunUpdatePass();
    return Action(kIdEditUndo)->isEnabled();
  }
};

class NoTempFolderFrameTest : public TempFolderFrameTest {
 protected:
  teskra::platform::TempFolder folder;
  teskra::platform::ScopedEnv tmpdir{"TMPDIR", RegularFileIn(folder).string()};
};

TEST_F(NoTempFolderFrameTest, TheOpeningOfEachModelSaysItsChangesAreNotKeptForRecovery) {
  ASSERT_EQ(MessageCount(), 1u);
  const std::string start = prompts.MessageTexts()[0];
  EXPECT_EQ(start.rfind(CTeskraDoc::kMessageUndoOff, 0), 0u) << start;
  EXPECT_TRUE(start.ends_with(std::string("\n") + CTeskraDoc::kMessageChangesNotKept)) << start;

  ASSERT_TRUE(TypeTrend("122"));
  QTest::qWait(1500);  // past the recovery snapshot's delay
  EXPECT_EQ(MessageCount(), 1u) << "the opening said it for this model";

  ASSERT_NE(OpenFromFileMenu(Horseshoe()), nullptr);
  EXPECT_EQ(MessagesAfter(1), std::vector<std::string>{CTeskraDoc::kMessageChangesNotKept})
      << "the start-up warning is not repeated";
  ASSERT_TRUE(TypeTrend("124"));
  QTest::qWait(1500);
  EXPECT_EQ(MessageCount(), 2u) << "once per model";
  EXPECT_TRUE(ActiveFrame()->GetDocument().IsModified());
}

// File > Open while the snapshot folder's disk is full: the opening says once
// that the model's changes are not kept; the first change says, as any change
// that cannot be kept does, that undo is not available for its step.
TEST_F(TempFolderFrameTest, AModelOpenedWithAFullTempFolderSaysOnceThatItsChangesAreNotKept) {
  const fs::path snapshots = GetUndoTempFolder();
  ASSERT_FALSE(snapshots.empty());
  const std::size_t before = MessageCount();
  const teskra::platform::FullDiskCalls full(false, snapshots);
  const teskra::platform::FileSystemCallsScope scope(full);

  CTeskraDoc* opened = OpenFromFileMenu(Horseshoe());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(MessagesAfter(before), std::vector<std::string>{CTeskraDoc::kMessageChangesNotKept});
  EXPECT_FALSE(opened->IsModified());

  ASSERT_TRUE(TypeTrend("124"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return MessageCount() == before + 2; }, 5000));
  EXPECT_EQ(MessagesAfter(before + 1), std::vector<std::string>{CTeskraDoc::kMessageUndoSave});
  EXPECT_TRUE(opened->IsModified());
}

// A trend step written, then the folder full and the roll-up's trend
// applied. Undo of "Change Input Data" once said its step could not be
// saved and took back the trend step before it as well, which Redo then
// offered. Now Edit > Undo, Ctrl+Z and the toolbar's button each take back
// the applied data alone: the trend step stays, and is what Undo names next.
TEST_F(TempFolderFrameTest, WithAFullFolderUndoTakesBackTheAppliedInputDataAlone) {
  ASSERT_TRUE(TypeTrend("122"));
  QLineEdit* prompt = main->GetPromptBar()->GetEdit();
  QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
  Settle();
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  const std::vector<std::string> steps = document.GetUndoManager().GetActionList(true);
  ASSERT_EQ(steps.front(), CTeskraDoc::kStepTunnelAxis);
  const teskra::platform::FullDiskCalls full(false, GetUndoTempFolder());
  const teskra::platform::FileSystemCallsScope scope(full);

  const struct {
    const char* way;
    std::function<void()> undo;
  } ways[] = {
      {"Edit > Undo",
       [this] {
         ASSERT_TRUE(ChooseFromMenu("&Edit", QString("&Undo %1 ").arg(CTeskraDoc::kStepInputData)));
       }},
      {"Ctrl+Z",
       [this] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
         Settle();
       }},
      {"the toolbar button", [this] { ClickButton(0, kIdEditUndo); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    ApplyInputDataTrend("65");
    const std::size_t messages = MessageCount();
    way.undo();
    EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
    EXPECT_EQ(document.GetTunnelTrend(), 122.0) << "the step before stays";
    EXPECT_EQ(document.GetUndoManager().GetActionList(true), steps);
    EXPECT_TRUE(document.GetUndoManager().GetActionList(false).empty()) << "nothing was written to redo";
    EXPECT_EQ(MessagesAfter(messages), std::vector<std::string>{CTeskraDoc::kMessageUndoSave});
  }
}

// With the folder full: trend 121 written as a step, trend 122 not (its
// snapshot could not be written), Ctrl+S (the file holds 122), Ctrl+Z,
// Ctrl+Y. The save took the step of 121 for the state saved, so 121 came
// back unmodified and Ctrl+W closed the window without a question: 121 was
// gone. No step holds the state saved now; both show as modified, and
// Ctrl+W asks.
TEST_F(TempFolderFrameTest, AfterASaveOfAStepNotWrittenUndoAndRedoShowTheModelModified) {
  teskra::platform::TempFolder models;
  const fs::path model = models.path() / "square.tkx";
  fs::copy_file(Example(StartExample()).toStdString(), model);
  CTeskraDoc* document = OpenFromFileMenu(model.string());
  ASSERT_NE(document, nullptr);
  QLineEdit* prompt = main->GetPromptBar()->GetEdit();
  const auto press = [&](Qt::Key key) {
    QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
    Settle();
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    Settle();
  };
  ASSERT_TRUE(TypeTrend("121"));
  QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
  Settle();
  const teskra::platform::FullDiskCalls full(false, GetUndoTempFolder());
  const teskra::platform::FileSystemCallsScope scope(full);
  const std::size_t messages = MessageCount();
  ASSERT_TRUE(TypeTrend("122"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return MessageCount() == messages + 1; }, 5000));
  EXPECT_EQ(MessagesAfter(messages), std::vector<std::string>{CTeskraDoc::kMessageUndoSave});

  press(Qt::Key_S);
  EXPECT_NE(teskra::platform::ReadFileText(model).find("tunnel trend: 122"), std::string::npos);
  EXPECT_FALSE(document->IsModified());
  press(Qt::Key_Z);
  EXPECT_EQ(document->GetTunnelTrend(), 30.0);
  EXPECT_TRUE(document->IsModified());
  press(Qt::Key_Y);
  EXPECT_EQ(document->GetTunnelTrend(), 121.0);
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(ActiveFrame()->windowTitle().contains('*')) << ActiveFrame()->windowTitle().toStdString();

  prompts.AnswerMessage(teskra::platform::MessageAnswer::Cancel);
  press(Qt::Key_W);
  EXPECT_EQ(MessagesAfter(messages + 1), std::vector<std::string>{"Save changes to square.tkx?"});
  ASSERT_NE(ActiveFrame(), nullptr);
  EXPECT_EQ(&ActiveFrame()->GetDocument(), document);
}

// A model opened with undo off (no snapshot folder can be made) or while
// the folder is full has no snapshot at all, so the roll-up's applied data
// has no state to go back to. Undo was offered and did nothing; it is grey
// now while the roll-up holds the data.
TEST_F(TempFolderFrameTest, WithoutASnapshotToGoBackToUndoIsGreyWhileDataIsApplied) {
  teskra::platform::TempFolder models;
  const auto apply_and_look = [&](const char* name) {
    const fs::path copy = models.path() / name;
    fs::copy_file(Horseshoe(), copy);
    ASSERT_NE(OpenFromFileMenu(copy.string()), nullptr);
    ApplyInputDataTrend("65");
    EXPECT_FALSE(UndoOffered());
    EXPECT_FALSE(Button(0, kIdEditUndo)->isEnabled());
    // Cancel puts the data back and closes the roll-up for the next row.
    auto* rollup = dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
    ASSERT_NE(rollup, nullptr);
    QTest::mouseClick(rollup->GetCancelButton(), Qt::LeftButton);
    Settle();
  };
  {
    SCOPED_TRACE("undo off");
    teskra::platform::TempFolder folder;
    SetUndoBaseFolder(RegularFileIn(folder));
    apply_and_look("undo_off.tkx");
    SetUndoBaseFolder({});
  }
  {
    SCOPED_TRACE("a folder full since the open");
    const teskra::platform::FullDiskCalls full(false, GetUndoTempFolder());
    const teskra::platform::FileSystemCallsScope scope(full);
    apply_and_look("full_folder.tkx");
  }
}

}  // namespace
