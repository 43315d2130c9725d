#include <filesystem>

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QTest>

#include "app/developer_tools.h"
#include "app/main_frame.h"
#include "app/prompt_bar.h"
#include "app/teskra_app.h"
#include "app/update_checker.h"
#include "app/update_commands.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// Without a preference the first window of a model shows the 3D wedge view.
TEST(TeskraApp, OpensTheModelOfTheCommandLineInOneMaximisedWindow) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
  ASSERT_EQ(app.GetDocumentHost().GetDocuments().size(), 1u);
  const QList<QMdiSubWindow*> frames = app.GetMainFrame()->GetMdiArea()->subWindowList();
  ASSERT_EQ(frames.size(), 1);
  EXPECT_TRUE(frames.front()->isMaximized());
  EXPECT_EQ(frames.front()->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - 3D Wedge View");
  EXPECT_TRUE(prompts.records().empty());
}

// The program exits with 1 when its model cannot be read; the document has
// said why, and no document or window is left behind.
TEST(TeskraApp, AModelThatCannotBeReadEndsStartUpWithTheDocumentsMessage) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  EXPECT_FALSE(app.InitInstance({Example("no_such_model.tkx")}));
  EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
  EXPECT_TRUE(app.GetMainFrame()->GetMdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(prompts.MessageTexts().size(), 1u);
}

// The Help menu's update commands and the Developer menu's file commands
// are in the command table; the update checks are greyed in a build without
// an update host, the history page without its address, and the file
// commands follow the document's path.
TEST(TeskraApp, RegistersTheUpdateAndDeveloperFileCommands) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
  const CCommandTable& commands = app.GetRegistry().Commands();
  const struct {
    int id;
    const char* text;
    bool enabled;
  } rows[] = {
      {kIdCheckForTeskraUpdates, "Check for Te&skra Updates", !ConfiguredUpdateHost().empty()},
      {kIdCheckForStravikUpdates, "Check for Stravik &Updates", false},
      {kIdCheckForUpdatesAutomatically, "Check for Updates &Automatically", !ConfiguredUpdateHost().empty()},
      {kIdDeveloperOpenInWordPad, "Open in WordPad", true},
      {kIdDeveloperWindowsExplorer, "Windows Explorer", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    ASSERT_NE(commands.Find(row.id), nullptr);
    EXPECT_EQ(commands.Find(row.id)->text, row.text);
    EXPECT_EQ(app.GetMainFrame()->GetRouter().IsCommandEnabled(row.id), row.enabled);
  }
  // Help > Product Updates, as the user opens it.
  QMenu* help = nullptr;
  for (QAction* action : app.GetMainFrame()->menuBar()->actions()) {
    if (action->text() == "&Help") help = action->menu();
  }
  ASSERT_NE(help, nullptr);
  QMenu* updates = nullptr;
  for (QAction* action : help->actions()) {
    if (action->text() == "Product &Updates") updates = action->menu();
  }
  ASSERT_NE(updates, nullptr);
  QStringList items;
  for (QAction* action : updates->actions()) items << action->text();
  EXPECT_EQ(items, (QStringList{"Check for Te&skra Updates", "Check for Stravik &Updates",
                                "Check for Updates &Automatically"}));
  EXPECT_FALSE(app.GetUpdateChecker().IsChecking()) << "start-up itself starts no check";
  EXPECT_TRUE(prompts.records().empty());
}

// "WriteResults" typed on the prompt line of the shown main window: the
// folder prompt, the listing beside the model, and a new document after it.
TEST(TeskraApp, WriteResultsTypedOnThePromptLineWritesTheListings) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder results;
  std::filesystem::copy_file(Example("tunnel_square_three_joints.tkx").toStdString(),
                             results.path() / "square.tkx");
  teskra::platform::RecordingPrompts prompts;
  prompts.AnswerFolder(results.path().string());
  prompts.AnswerMessage(teskra::platform::MessageAnswer::Ok);
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
  CMainFrame& main = *app.GetMainFrame();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QLineEdit* edit = main.GetPromptBar()->GetEdit();
  edit->setFocus();
  QTest::keyClicks(edit, "WriteResults");
  QTest::keyClick(edit, Qt::Key_Return);

  ASSERT_EQ(prompts.records().size(), 2u);
  EXPECT_EQ(prompts.records()[0].folder.title,
            "Pick the folder for version " + app.GetDocumentHost().GetVersionText() +
                " results\n (i.e. this version of program)");
  EXPECT_TRUE(teskra::platform::ReadFileText(results.path() / "square.tkr").starts_with("Wedge Information\n"));
  EXPECT_EQ(app.GetDocumentHost().GetDocuments().size(), 2u) << "a new document follows";
  EXPECT_EQ(main.GetPromptHistory().GetEntries(), std::vector<std::string>{"WriteResults"});
  EXPECT_EQ(edit->text(), "");
}

}  // namespace
