#include <vector>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/help_topics.h"
#include "app/main_frame.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "widgets/app_registry.h"
#include "widgets/tips_dialog.h"

namespace {

// The main frame with its help page replaced by a record of the topics asked
// for.
class CHelpRecordingFrame : public CMainFrame {
 public:
  using CMainFrame::CMainFrame;
  void WinHelp(int help_id) override { topics.push_back(help_id); }
  std::vector<int> topics;
};

class CHelpedDialog : public CTipsDialog {
 public:
  explicit CHelpedDialog(int template_id) : CTipsDialog(template_id), edit(new QLineEdit(this)) {
    (new QVBoxLayout(this))->addWidget(edit);
  }
  QLineEdit* edit;
};

void PressF1(CHelpedDialog& dialog) {
  ASSERT_TRUE(MakeActive(dialog));
  dialog.edit->setFocus();
  QTest::keyClick(dialog.edit, Qt::Key_F1);
}

// F1 in a dialog opens its topic through the main frame, once, and only while
// the main frame lives.
TEST(MainFrameHelp, F1InADialogReachesTheMainFrameWithTheTemplateId) {
  CAppRegistry registry;
  teskra::platform::RecordingPrompts prompts;
  auto frame = std::make_unique<CHelpRecordingFrame>(registry, prompts);
  {
    CHelpedDialog dialog(10010);
    dialog.SetContextHelp(true);
    PressF1(dialog);
  }
  {
    CHelpedDialog without_help(10011);
    PressF1(without_help);
  }
  EXPECT_EQ(frame->topics, std::vector<int>{10010});
  frame.reset();
  CHelpedDialog after(10012);
  after.SetContextHelp(true);
  PressF1(after);  // must not reach the destroyed frame
}

// What each help id opens: a dialog's topic page, the main page for the
// main frame's own id, and for an unknown id the main page after a message
// that names the id; without the help folder only a message.
TEST(MainFrameHelp, EachIdOpensItsPageOrSaysWhyNot) {
  teskra::platform::TempFolder program;
  const std::filesystem::path help = program.path() / "WebHelp";
  std::filesystem::create_directories(help / "Teskra");
  struct Row {
    int id;
    const char* page;  // below the help folder; "" for none
    const char* message;
  };
  const std::string missing = MissingHelpTopicMessage(99999);
  const Row rows[] = {
      {10029, "Teskra/Defaults.htm", ""},
      {10062, "Teskra/Field_Stress.htm", ""},
      {kMainFrameHelpId, "Teskra.htm", ""},
      {99999, "Teskra.htm", missing.c_str()},
  };
  CAppRegistry registry;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    teskra::platform::RecordingPrompts prompts;
    CMainFrame frame(registry, prompts);
    teskra::platform::RecordingShell shell;
    frame.SetShell(shell);
    frame.SetHelpFolder(help);
    frame.WinHelp(row.id);
    ASSERT_EQ(shell.opened_urls.size(), 1u);
    EXPECT_EQ(QUrl(QString::fromStdString(shell.opened_urls.front())),
              QUrl::fromLocalFile(QString::fromStdString((help / row.page).string())));
    const std::vector<std::string> messages =
        std::string(row.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message};
    EXPECT_EQ(prompts.MessageTexts(), messages);
  }
  EXPECT_EQ(missing, "Help Topic Missing for ID: 99999\nPlease contact Technical Support with this information");

  teskra::platform::RecordingPrompts prompts;
  CMainFrame frame(registry, prompts);
  teskra::platform::RecordingShell shell;
  frame.SetShell(shell);
  frame.SetHelpFolder(program.path() / "NoHelpHere");
  frame.WinHelp(10029);
  EXPECT_TRUE(shell.opened_urls.empty());
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kHelpNotInstalledMessage});
}

// The data folder as the build lays it out, where the program run from the
// build and the installed one (below <prefix>/share/teskra) find it alike.
std::filesystem::path LaidOutHelpFolder() {
  return std::filesystem::path(TESKRA_BINARY_DIR) / "share" / "teskra" / "WebHelp";
}

// Every topic of the table, and the main page, is a page of the laid-out
// help folder that names itself in its title: a topic without its page
// would open the browser on nothing.
TEST(MainFrameHelp, EveryTopicOfTheTableIsAPageOfTheHelpFolder) {
  const std::filesystem::path help = LaidOutHelpFolder();
  ASSERT_GE(HelpTopicTable().size(), 36u);
  std::vector<std::filesystem::path> pages = {help / "Teskra.htm"};
  for (const auto& [id, page] : HelpTopicTable()) pages.push_back(ChooseHelpPage(help, id).page);
  for (const std::filesystem::path& page : pages) {
    SCOPED_TRACE(page.string());
    ASSERT_TRUE(std::filesystem::is_regular_file(page));
    const std::string text = teskra::platform::ReadFileText(page);
    EXPECT_NE(text.find("<title>"), std::string::npos);
    EXPECT_NE(text.find("</html>"), std::string::npos);
  }
}

}  // namespace
