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
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "app/dock_form.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "tests/app/started_program.h"
#include "tests/platform/refusing_file_calls.h"
#include "tests/platform/temp_folder.h"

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

}  // namespace
