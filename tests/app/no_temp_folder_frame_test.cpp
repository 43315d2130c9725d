// Without a usable temporary folder the program keeps no undo snapshots and
// nothing for recovery: the start said undo is off, but a change said
// nothing, and after a crash it was gone. The first change of each model now
// says that its changes are not kept for recovery until it is saved.
//
// The folder is made unusable by a TMPDIR that names a regular file: the
// tests run as root, for whom a folder of mode 555 takes new files all the
// same, while no one can make a folder inside a file.

#include <filesystem>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "app/dock_form.h"
#include "document/teskra_doc.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path RegularFileIn(const teskra::platform::TempFolder& folder) {
  const fs::path file = folder.path() / "not-a-folder";
  teskra::platform::WriteFileText(file, "a file where the temporary folder should be");
  return file;
}

class NoTempFolderFrameTest : public StartedProgramTest {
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

  teskra::platform::TempFolder folder;
  teskra::platform::ScopedEnv tmpdir{"TMPDIR", RegularFileIn(folder).string()};
};

TEST_F(NoTempFolderFrameTest, TheFirstChangeOfEachModelSaysItIsNotKeptForRecovery) {
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(prompts.MessageTexts()[0].rfind(CTeskraDoc::kMessageUndoOff, 0), 0u) << prompts.MessageTexts()[0];

  ASSERT_TRUE(TypeTrend("122"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return MessageCount() == 2; }, 5000));
  EXPECT_EQ(prompts.MessageTexts()[1], CTeskraDoc::kMessageChangesNotKept);
  ASSERT_TRUE(TypeTrend("123"));
  QTest::qWait(1500);  // past the recovery snapshot's delay
  EXPECT_EQ(MessageCount(), 2u) << "once per model";

  ASSERT_NE(app.OpenDocumentFile(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString()), nullptr);
  Settle();
  EXPECT_EQ(MessageCount(), 2u) << "the start-up warning is not repeated";
  ASSERT_TRUE(TypeTrend("124"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return MessageCount() == 3; }, 5000));
  EXPECT_EQ(prompts.MessageTexts()[2], CTeskraDoc::kMessageChangesNotKept);
  EXPECT_TRUE(ActiveFrame()->GetDocument().IsModified());
}

}  // namespace
