// A model shared through a symbolic link (work/link.tkx -> ../shared/real.tkx),
// opened in the program's main window through File > Open, changed in the
// side bar and saved with Ctrl+S: the shared model gets the change, the link
// stays a link, and a group the save cannot keep is named in a message.

#include <filesystem>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "app/dock_form.h"
#include "document/teskra_doc.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/platform/refusing_file_calls.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using SaveThroughLinkFrameTest = StartedProgramTest;

TEST_F(SaveThroughLinkFrameTest, CtrlSOnAModelOpenedThroughALinkSavesTheSharedFileAndNamesALostGroup) {
  teskra::platform::TempFolder folder;
  const fs::path work = folder.path() / "work";
  const fs::path shared = folder.path() / "shared";
  fs::create_directories(work);
  fs::create_directories(shared);
  const fs::path real = shared / "real.tkx";
  const fs::path link = work / "link.tkx";
  fs::copy_file(Example("tunnel_square_three_joints.tkx").toStdString(), real);
  ASSERT_EQ(::chmod(real.c_str(), 0664), 0);
  // Root may give the model another group for real; anyone else keeps his own.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(real.c_str(), 0, 65534), 0);
  }
  struct stat shared_before {};
  ASSERT_EQ(::stat(real.c_str(), &shared_before), 0);
  fs::create_symlink("../shared/real.tkx", link);

  CTeskraDoc* opened = OpenFromFileMenu(link.string());
  ASSERT_NE(opened, nullptr);
  CTeskraDoc& document = *opened;

  // The tunnel's trend typed into the side bar, as a user types it.
  QLineEdit* trend = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
  QTest::mouseClick(trend, Qt::LeftButton, {}, trend->rect().center());
  QTest::keyClick(trend, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(trend, "122");
  ASSERT_TRUE(QTest::qWaitFor([&] { return document.IsModified(); }, 5000));
  ASSERT_EQ(document.GetContent().project_settings.GetTrend(), 122.0);

  const std::size_t shown = prompts.MessageTexts().size();
  {
    const teskra::platform::NoGroupChangeCalls outside_the_group("real.tkx");
    const teskra::platform::FileSystemCallsScope scope(outside_the_group);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    Settle();
  }

  EXPECT_FALSE(document.IsModified()) << "saved";
  EXPECT_EQ(document.GetPathName(), link);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link stays a link";
  EXPECT_EQ(fs::read_symlink(link), "../shared/real.tkx");
  EXPECT_EQ(teskra::platform::ReadFileText(real), document.GetModelText()) << "the shared model holds the change";
  struct stat shared_after {};
  ASSERT_EQ(::stat(real.c_str(), &shared_after), 0);
  EXPECT_EQ(shared_after.st_mode & 07777, 0664u);
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), shown + 1) << messages.back();
  const std::string group = teskra::platform::NameOfGroup(shared_before.st_gid);
  EXPECT_NE(messages.back().find("\"" + fs::canonical(real).string() + "\" was saved"), std::string::npos)
      << messages.back();
  EXPECT_NE(messages.back().find("its group \"" + group + "\""), std::string::npos) << messages.back();
}

}  // namespace
