// On a desktop whose xdg-utils are installed but find no browser and no mail
// program, Help > Help Topics, F1 in a dialog, the Technical Support e-mail
// link and File > Send by e-mail once showed nothing at all: xdg-open and
// xdg-email ran and ended with status 3 ("no method available"), which no one
// looked at. Here the desktop's hand-over programs are stubs of the test's
// own, the only programs on PATH, ending with a status each row chooses; the
// program itself is the real one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "app/mail_sender.h"
#include "dialogs/project_settings_dialog.h"
#include "dialogs/technical_support_dialog.h"
#include "platform/desktop_program_message.h"
#include "tests/app/started_program.h"
#include "tests/dialogs/support_link_clicks.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "widgets/flat_button.h"

namespace {

namespace fs = std::filesystem;

// The help folder the build lays out.
fs::path BuiltHelpFolder() { return fs::path(TESKRA_BINARY_DIR) / "share" / "teskra" / "WebHelp"; }

// xdg-open and xdg-email in a folder of the test's own, which is all PATH
// holds while this lives; each runs `body`.
class DesktopProgramStubs {
 public:
  explicit DesktopProgramStubs(const std::string& body) {
    for (const char* name : {teskra::platform::kHandOverProgram, CMailSender::kMailProgram}) {
      const fs::path stub = m_folder.path() / name;
      teskra::platform::WriteFileText(stub, "#!/bin/sh\n" + body);
      fs::permissions(stub, fs::perms::owner_all);
    }
  }
  const fs::path& Folder() const { return m_folder.path(); }

 private:
  teskra::platform::TempFolder m_folder;
  teskra::platform::ScopedEnv m_path{"PATH", m_folder.path().string()};
};

class DesktopHandOverFrameTest : public StartedProgramTest {
 public:
  // -- The hand-overs as a user asks for them
  void HelpTopics() { ASSERT_TRUE(ChooseFromMenu("&Help", "&Help Topics")); }
  void F1InProjectSettings() {
    dialogs.Then([](QDialog& shown) {
      ASSERT_TRUE(MakeActive(shown));
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, Qt::Key_F1);
      QTest::mouseClick(dynamic_cast<CProjectSettingsDialog&>(shown).CancelButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "Project Settings..."));
  }
  void SupportLink() {
    dialogs.Then(ClickSupportLinkAndClose);
    ASSERT_TRUE(ChooseFromMenu("&Help", "&Technical Support..."));
  }
  void SendByEmail() { ASSERT_TRUE(ChooseFromMenu("&File", "Sen&d by e-mail...")); }

 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    main->SetHelpFolder(BuiltHelpFolder());
  }

  // The messages shown from here on, once the shell has told what the
  // programs it started did.
  std::vector<std::string> MessagesAfter(std::size_t before) {
    QElapsedTimer waited;
    waited.start();
    while (app.GetDesktopShell().IsWatching() && waited.elapsed() < 15000) QTest::qWait(20);
    EXPECT_FALSE(app.GetDesktopShell().IsWatching());
    QCoreApplication::processEvents();
    const std::vector<std::string> all = prompts.MessageTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
  }
};

TEST_F(DesktopHandOverFrameTest, EachHandOverTellsWhatTheDesktopSaid) {
  const struct {
    const char* name;
    std::function<void(DesktopHandOverFrameTest&)> ask;
    std::string purpose;
  } hand_overs[] = {
      {"Help Topics", &DesktopHandOverFrameTest::HelpTopics, "Showing the help page Teskra.htm"},
      {"F1 in Project Settings", &DesktopHandOverFrameTest::F1InProjectSettings,
       "Showing the help page Project_Settings.htm"},
      {"support link", &DesktopHandOverFrameTest::SupportLink,
       std::string("Writing to ") + CTechnicalSupportDialog::kSupportAddress},
      {"Send by e-mail", &DesktopHandOverFrameTest::SendByEmail, "Sending " + std::string(StartExample()) + " by e-mail"},
  };
  const struct {
    int status;
    std::string said;  // after the purpose; "" for no message
  } statuses[] = {
      {3, ": the desktop has no program for it."},
      {4, " failed (status 4)."},
      {0, ""},
  };
  for (const auto& status : statuses) {
    const DesktopProgramStubs stubs("exit " + std::to_string(status.status) + "\n");
    for (const auto& hand_over : hand_overs) {
      SCOPED_TRACE(std::string(hand_over.name) + ", status " + std::to_string(status.status));
      const std::size_t before = prompts.MessageTexts().size();
      hand_over.ask(*this);
      EXPECT_TRUE(dialogs.AllStepsUsed());
      const std::vector<std::string> expected =
          status.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{hand_over.purpose + status.said};
      EXPECT_EQ(MessagesAfter(before), expected);
    }
  }
}

// A hand-over program still running after its first seconds (on many
// desktops xdg-open runs as long as the browser it started) is neither
// reported nor ended, and File > Exit leaves it running.
TEST(DesktopHandOverAtExit, AProgramStillRunningIsNeitherReportedNorEnded) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner dialogs;
  CScopedDialogEnvironment environment{&prompts, dialogs.AsRunner()};
  teskra::platform::TempFolder marks;
  const fs::path pid_file = marks.path() / "pid";
  const fs::path survived = marks.path() / "survived";
  // Runs past the shell's watch and then some, so that File > Exit comes
  // while it still runs.
  const std::string seconds = std::to_string(CQtShell::kWatchTime.count() / 1000 + 2);
  const DesktopProgramStubs stubs("echo $$ > '" + pid_file.string() + ".part' && /bin/mv '" + pid_file.string() +
                                  ".part' '" + pid_file.string() + "'\n/bin/sleep " + seconds + "\n: > '" +
                                  survived.string() + "'\nexit 3\n");
  {
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
    CMainFrame& main = *app.GetMainFrame();
    main.SetHelpFolder(BuiltHelpFolder());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(ChooseMenuBarItem(main, "&Help", "&Help Topics"));
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(pid_file), 10000);
    EXPECT_TRUE(app.GetDesktopShell().IsWatching());
    QTRY_VERIFY_WITH_TIMEOUT(!app.GetDesktopShell().IsWatching(), 15000);
    EXPECT_FALSE(fs::exists(survived)) << "the watch ended while it ran";
    ASSERT_TRUE(ChooseMenuBarItem(main, "&File", "E&xit"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
  }
  EXPECT_TRUE(prompts.MessageTexts().empty());
  QTRY_VERIFY_WITH_TIMEOUT(fs::exists(survived), 15000);
  // The program's parent is gone with its shell: the test reaps it.
  const pid_t pid = std::stoi(teskra::platform::ReadFileText(pid_file));
  EXPECT_EQ(waitpid(pid, nullptr, 0), pid);
}

}  // namespace
