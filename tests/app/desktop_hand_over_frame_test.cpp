// On a desktop whose xdg-utils are installed but find no browser and no mail
// program, Help > Help Topics, F1 in a dialog, the Technical Support and
// About e-mail links and File > Send by e-mail once showed nothing at all:
// xdg-open and xdg-email ran and ended with status 3 ("no method
// available"), which no one looked at. Here the desktop's hand-over
// programs are stubs of the test's own, the only programs on PATH, ending
// with a status each row chooses; the program itself is the real one.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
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
  void AboutMailLink() {
    dialogs.Then(ClickAboutMailLinkAndClose);
    ASSERT_TRUE(ChooseFromMenu("&Help", "&About Teskra..."));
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
      {"About's e-mail link", &DesktopHandOverFrameTest::AboutMailLink,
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

// On a loaded machine xdg-email took some 4 s to find no mail program, so
// close to the shell's watch, then 5 s, that a refusal coming after it was
// taken for a mail program still running and nothing was shown. With the
// shell's own watch untouched, a refusal 8 s after the click is told, and
// the window went on meanwhile.
TEST_F(DesktopHandOverFrameTest, ARefusalSecondsAfterTheClickIsTold) {
  ASSERT_EQ(app.GetDesktopShell().GetWatchTime(), CQtShell::kWatchTime);
  const DesktopProgramStubs stubs("/bin/sleep 8\nexit 3\n");
  const std::size_t before = prompts.MessageTexts().size();
  QElapsedTimer waited;
  waited.start();
  SendByEmail();
  EXPECT_LT(waited.elapsed(), 8000) << "the click returned while the program ran";
  EXPECT_TRUE(app.GetDesktopShell().IsWatching());
  QTRY_VERIFY_WITH_TIMEOUT(!app.GetDesktopShell().IsWatching(), 40000);
  EXPECT_GE(waited.elapsed(), 8000);
  EXPECT_EQ(MessagesAfter(before), std::vector<std::string>{"Sending " + std::string(StartExample()) +
                                                            " by e-mail: the desktop has no program for it."});
}

// A program of the test's that is ended when the test ends, however it ends,
// once it wrote its process id into `pid_file`.
class EndedAtTheTestsEnd {
 public:
  explicit EndedAtTheTestsEnd(std::filesystem::path pid_file) : m_pid_file(std::move(pid_file)) {}
  ~EndedAtTheTestsEnd() {
    if (!fs::exists(m_pid_file)) return;
    const pid_t pid = Pid();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  pid_t Pid() const { return std::stoi(teskra::platform::ReadFileText(m_pid_file)); }

 private:
  std::filesystem::path m_pid_file;
};

// A hand-over program still running after the watch (on many desktops
// xdg-open or xdg-email runs as long as the program it started) is neither
// reported nor ended, and File > Exit leaves it running. The program would
// run for ten minutes; the watch is shortened to five seconds, long enough
// for the program to start on a busy machine, so that the test need not
// wait out the real minute.
TEST(DesktopHandOverAtExit, AProgramStillRunningIsNeitherReportedNorEnded) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner dialogs;
  CScopedDialogEnvironment environment{&prompts, dialogs.AsRunner()};
  teskra::platform::TempFolder marks;
  const fs::path pid_file = marks.path() / "pid";
  const EndedAtTheTestsEnd program(pid_file);
  // The shell's process id is the sleep's: nothing is left once it is ended.
  const DesktopProgramStubs stubs("echo $$ > '" + pid_file.string() + ".part' && /bin/mv '" + pid_file.string() +
                                  ".part' '" + pid_file.string() + "'\nexec /bin/sleep 600\n");
  {
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
    app.GetDesktopShell().SetWatchTime(std::chrono::seconds(5));
    CMainFrame& main = *app.GetMainFrame();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(ChooseMenuBarItem(main, "&File", "Sen&d by e-mail..."));
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(pid_file), 10000);
    EXPECT_TRUE(app.GetDesktopShell().IsWatching());
    QTRY_VERIFY_WITH_TIMEOUT(!app.GetDesktopShell().IsWatching(), 15000);
    EXPECT_EQ(waitpid(program.Pid(), nullptr, WNOHANG), 0) << "the watch ended while it ran";
    ASSERT_TRUE(ChooseMenuBarItem(main, "&File", "E&xit"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
  }
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(waitpid(program.Pid(), nullptr, WNOHANG), 0) << "it runs on after the program's exit";
}

}  // namespace
