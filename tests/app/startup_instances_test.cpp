// Start-ups after a run that died, and beside a running instance: the
// recovery offer, the hand-over of a second launch's files, and files
// dropped on the main window.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "document/headless_document_host.h"
#include "document/recovery_entries.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "platform/private_folder.h"
#include "platform/recording_prompts.h"
#include "tests/platform/child_process.h"
#include "tests/platform/named_pipe.h"
#include "tests/platform/temp_folder.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/whole_text.h"

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

namespace {

constexpr const char* kSquare = "tunnel_square_three_joints.tkx";
constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
constexpr const char* kRecoverQuestion =
    "Previous instance of Teskra did not terminate correctly. Do you wish to recover unsaved file(s) you have been "
    "working on?\n\nNOTE: If you select No, you will not be able to recover these files at a later time"
    "\n\nOnly the files of a Teskra that has ended are offered; a Teskra that is still running keeps its own.";

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// The whole text of a model as the program writes its snapshots.
std::string ModelText(const char* example) {
  ResetUndoFileSettings();
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  EXPECT_TRUE(document.OnOpenDocument(Example(example).toStdString()));
  return document.GetModelText();
}

std::vector<std::string> Titles(CTeskraApp& app) {
  std::vector<std::string> titles;
  for (CTeskraDoc* document : app.GetDocumentHost().GetDocuments()) titles.push_back(document->GetTitle());
  return titles;
}

// The model files in a snapshot folder.
std::vector<std::string> SnapshotFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Another program's run folder beside `own` holds a model snapshot.
bool OtherRunFolderWithSnapshot(const fs::path& own) {
  std::error_code error;
  for (const auto& run : fs::directory_iterator(own.parent_path(), error)) {
    if (run.path() == own || !run.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(run.path(), error))
      if (file.path().extension() == ".tkx") return true;
  }
  return false;
}

std::vector<std::string> RecoveryEntryNames() {
  CRegistryKey key;
  std::vector<std::string> names, paths;
  if (key.OpenKey(std::string(kAppRegistryKey) + "\\" + kRecoveryPathKey, false)) key.EnumStringValues(names, paths);
  return names;
}

QMenu* EditMenu(CMainFrame& frame) {
  for (QAction* action : frame.menuBar()->actions())
    if (action->text() == "&Edit") return action->menu();
  return nullptr;
}

// Settings, snapshots and the instance lock of each test in folders of its
// own, with the undo module set up as the program sets it.
class StartUpInstances : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<teskra::platform::FileRegistryStore>(teskra::platform::ConfigFolder());
    scope = std::make_unique<CRegistryStoreScope>(store.get());
  }
  void TearDown() override { ResetUndoFileSettings(); }

  // What a run that died left of an unsaved document: its snapshot, in the
  // folder of that run that nobody locks any more, and its entry.
  fs::path LeaveSnapshot(const std::string& name, const std::string& text, const std::string& title) {
    SetUndoTempFolder("StravikTempTeskra3", std::string(kAppRegistryKey) + "\\Preferences");
    SetRecoveryRegistryKey(std::string(kAppRegistryKey) + "\\");
    const fs::path run = GetUndoSharedFolder() / "run-gone01";
    fs::create_directories(run);
    const fs::path snapshot = run / name;
    std::ofstream(WithExtension(snapshot, "tkx")) << text;
    SetRecoveryEntry(snapshot, title);
    return snapshot;
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder temp;
  teskra::platform::ScopedEnv tmpdir{"TMPDIR", temp.path().string()};
  teskra::platform::TempFolder runtime;
  teskra::platform::ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
  std::unique_ptr<teskra::platform::FileRegistryStore> store;
  std::unique_ptr<CRegistryStoreScope> scope;
  // The welcome dialog of a start without a model goes at once.
  CScriptedModalRunner welcome;
  CScopedDialogEnvironment dialogs{nullptr, welcome.AsRunner()};
};

// Two documents of a run that died, and a model on the command line: Yes
// brings both back as "… (Recovered)", each in a maximised window as every
// model opens, and the model of the command line does not open; their old
// snapshots and entries are gone.
TEST_F(StartUpInstances, YesRecoversBothDocumentsMaximisedInsteadOfTheCommandLine) {
  const fs::path left = LeaveSnapshot("101010101", ModelText(kSquare), "Left.tkx");
  const fs::path right = LeaveSnapshot("202020202", ModelText(kHorseshoe), "Right.tkx");
  teskra::platform::RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::Yes);
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kHorseshoe)}));
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kRecoverQuestion});
  EXPECT_EQ(Titles(app), (std::vector<std::string>{"Left (Recovered)", "Right (Recovered)"}));
  for (CTeskraDoc* document : app.GetDocumentHost().GetDocuments()) {
    EXPECT_TRUE(document->GetPathName().empty());
    EXPECT_TRUE(document->IsModified());
  }
  // Each window fills the area, never at the few pixels of its caption, and
  // its views fill the window.
  const QMdiArea& area = *app.GetMainFrame()->GetMdiArea();
  const QList<QMdiSubWindow*> windows = area.subWindowList();
  ASSERT_EQ(windows.size(), 2);
  for (QMdiSubWindow* window : windows) {
    app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->size(), area.viewport()->size());
    EXPECT_EQ(window->widget()->size(), window->contentsRect().size()) << "the views fill the window";
  }
  // Recovered documents enter neither recent list.
  EXPECT_TRUE(app.GetRecentFiles().Entries().empty());
  EXPECT_TRUE(app.GetRecentFolders().Entries().empty());
  EXPECT_FALSE(fs::exists(WithExtension(left, "tkx")));
  EXPECT_FALSE(fs::exists(WithExtension(right, "tkx")));
  for (const CRecoveryFile& file : ReadRecoveryFiles()) {
    EXPECT_NE(file.path, left.string());
    EXPECT_NE(file.path, right.string());
  }
}

// Prompts answered as a message box answers: its own event loop runs while
// it asks, so the main window, shown first, lays out its side bar before
// the answer.
class ModalPrompts : public teskra::platform::RecordingPrompts {
 public:
  MessageAnswer ShowMessage(const teskra::platform::MessageRequest& request) override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<CMainFrame*>(window) != nullptr && window->isVisible()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
      }
    }
    QCoreApplication::processEvents();
    return RecordingPrompts::ShowMessage(request);
  }
};

// "Perimeter Wedges" shows whole in the side bar's Wedge Visibility list
// after a start without a model that recovers one, as after a start with a
// model: the main window showed its side bar without a model while it
// asked about recovery, and the list fitted to its text at that showing
// kept its last letter under the arrow.
TEST_F(StartUpInstances, TheWedgeVisibilityListShowsWholeAfterARecoveredStart) {
  const struct {
    const char* name;
    QStringList command_line;
    bool recovers;
  } rows[] = {
      {"no model, one recovered", {}, true},
      {"a model", {Example(kHorseshoe)}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.recovers) LeaveSnapshot("101010101", ModelText(kSquare), "Left.tkx");
    ModalPrompts prompts;
    prompts.AnswerMessage(MessageAnswer::Yes);
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance(row.command_line));
    CMainFrame& main = *app.GetMainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.MessageTexts().size(), row.recovers ? 1u : 0u);
    if (row.recovers) {
      EXPECT_EQ(Titles(app), std::vector<std::string>{"Left (Recovered)"});
    }
    auto* list = qobject_cast<QComboBox*>(main.GetDockForm()->GetControl(CDockForm::kWedgeVisibilityList));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentText(), "Perimeter Wedges");
    EXPECT_FALSE(IsComboTextCut(*list)) << list->width() << " pixels wide";
  }
}

// A snapshot that cannot be opened stays and is offered again at the next
// start; No there drops it for good, and the start after asks nothing.
TEST_F(StartUpInstances, ADamagedSnapshotIsOfferedAgainUntilNo) {
  LeaveSnapshot("101010101", ModelText(kSquare), "Good.tkx");
  const fs::path damaged = LeaveSnapshot("202020202", "not a model", "Damaged.tkx");
  {
    SCOPED_TRACE("first start: Yes");
    teskra::platform::RecordingPrompts prompts;
    prompts.AnswerMessage(MessageAnswer::Yes);
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(Titles(app), std::vector<std::string>{"Good (Recovered)"});
    ASSERT_EQ(prompts.MessageTexts().size(), 2u);
    EXPECT_EQ(prompts.MessageTexts()[0], kRecoverQuestion);
    EXPECT_EQ(prompts.MessageTexts()[1], "Could not load undo information. Undo file maybe corrupted");
  }
  {
    SCOPED_TRACE("second start: No");
    teskra::platform::RecordingPrompts prompts;
    prompts.AnswerMessage(MessageAnswer::No);
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kRecoverQuestion});
    // No: the command line's model opens.
    EXPECT_EQ(Titles(app), std::vector<std::string>{kSquare});
    EXPECT_FALSE(fs::exists(WithExtension(damaged, "tkx")));
  }
  {
    SCOPED_TRACE("third start");
    teskra::platform::RecordingPrompts prompts;
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
    EXPECT_TRUE(prompts.MessageTexts().empty());
  }
}

// While another program runs (another process holds the instance lock), a
// start still offers what a run that died left: its run folder is no longer
// locked, so the offer can only hold the dead run's models. With nobody
// answering on the socket it goes on as the first instance would, and Yes
// brings the dead run's model back in place of the command line's.
TEST_F(StartUpInstances, ASecondProgramOffersWhatARunThatDiedLeft) {
  const fs::path left = LeaveSnapshot("101010101", ModelText(kSquare), "Left.tkx");
  const teskra::platform::FolderResult folder = teskra::platform::PrivateRuntimeFolder();
  ASSERT_TRUE(folder.ok()) << folder.error;
  teskra::platform::ChildProcess holder("/usr/bin/flock",
                                        {(folder.path / "teskra-3.0.lock").string(), "-c", "echo held; sleep 60"});
  ASSERT_EQ(holder.ReadLine(), "held");

  teskra::platform::RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::Yes);
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kHorseshoe)}));
  EXPECT_FALSE(app.IsFirstInstance());
  EXPECT_FALSE(app.HandedOver());
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kRecoverQuestion});
  EXPECT_EQ(Titles(app), std::vector<std::string>{"Left (Recovered)"});
  EXPECT_FALSE(fs::exists(WithExtension(left, "tkx")));
  holder.Kill();
}

// The models of the running program, beside a second program started with
// a runtime folder of its own (as a test run or a fuzzer beside the user's
// program has) but the same temporary and settings folders: the second's
// start-up offers none of them and leaves their snapshots and entries, so
// Undo in the first still works.
TEST_F(StartUpInstances, ASecondProgramsStartUpLeavesTheRunningProgramsModels) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
  ASSERT_TRUE(app.IsFirstInstance());
  CTeskraDoc* document = app.GetDocumentHost().GetDocuments().front();
  document->GetContent().project_settings.SetTrend(77.0);
  document->RecordUndoableAction("Input Data");
  const fs::path own = GetUndoTempFolder();
  const auto files_before = SnapshotFiles(own);
  ASSERT_EQ(files_before.size(), 2u);
  const std::vector<std::string> entries = RecoveryEntryNames();
  ASSERT_EQ(entries.size(), 1u);

  {
    teskra::platform::TempFolder other_runtime;
    std::unique_ptr<teskra::platform::ChildProcess> second;
    {
      const teskra::platform::ScopedEnv xdg_other{"XDG_RUNTIME_DIR", other_runtime.path().string()};
      second = std::make_unique<teskra::platform::ChildProcess>(TESKRA_PROGRAM,
                                                                std::vector<std::string>{Example(kHorseshoe).toStdString()});
    }
    // Its start-up is over once its own model has its first snapshot; a
    // recovery question would have held it up before.
    EXPECT_TRUE(QTest::qWaitFor([&own] { return OtherRunFolderWithSnapshot(own); }, 60000));
    second->Kill();
    second->Wait();
  }
  EXPECT_EQ(SnapshotFiles(own), files_before);
  EXPECT_EQ(RecoveryEntryNames(), entries);

  // Edit > Undo, as the user opens the menu and picks it.
  QMenu* edit = EditMenu(*app.GetMainFrame());
  ASSERT_NE(edit, nullptr);
  Q_EMIT edit->aboutToShow();
  QAction* undo = nullptr;
  for (QAction* action : edit->actions())
    if (action->text().startsWith("&Undo")) undo = action;
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_NE(document->GetContent().project_settings.GetTrend(), 77.0);
  EXPECT_FALSE(document->IsModified());
}

// A program that edited a model (a commit, then the side bar) and was
// killed: the next start offers the model back as it was at the kill.
TEST_F(StartUpInstances, AfterAKillTheNextStartOffersTheModelBack) {
  {
    teskra::platform::ChildProcess editing(TESKRA_EDITING_CHILD, {Example(kSquare).toStdString()});
    ASSERT_EQ(editing.ReadLine(), "edited");
    editing.Kill();
    editing.Wait();
  }
  teskra::platform::RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::Yes);
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({}));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kRecoverQuestion});
  ASSERT_EQ(Titles(app), std::vector<std::string>{"tunnel_square_three_joints (Recovered)"});
  EXPECT_EQ(app.GetDocumentHost().GetDocuments().front()->GetContent().project_settings.GetTrend(), 88.0);
}

// teskra <horseshoe> while the program runs on the square example: the
// second launch exits 0 and the running program shows both models.
TEST_F(StartUpInstances, ASecondLaunchHandsItsFileToTheRunningProgram) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
  ASSERT_TRUE(app.IsFirstInstance());
  teskra::platform::ChildProcess second(TESKRA_PROGRAM, {Example(kHorseshoe).toStdString()});
  EXPECT_TRUE(QTest::qWaitFor([&app] { return app.GetDocumentHost().GetDocuments().size() == 2; }, 60000));
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(Titles(app), (std::vector<std::string>{kSquare, kHorseshoe}));
  EXPECT_EQ(app.GetMainFrame()->GetMdiArea()->subWindowList().size(), 2);
  EXPECT_EQ(app.GetInstanceChannel().ExchangesEnded(), 1);
  EXPECT_FALSE(OtherRunFolderWithSnapshot(GetUndoTempFolder())) << "the launch opened nothing itself";
}

// The running program busy past the launch's deadline: its loop is held here
// until the launch has given up and opened the model beside it. Free again,
// the running program finds the launch's message and opens nothing: one
// program, not two, holds the model, and no save of one overwrites the other's.
TEST_F(StartUpInstances, ALaunchThatGaveUpOpensTheModelAndTheRunningProgramDoesNot) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
  ASSERT_TRUE(app.IsFirstInstance());
  const fs::path own = GetUndoTempFolder();
  teskra::platform::ChildProcess second(TESKRA_PROGRAM, {Example(kHorseshoe).toStdString()});
  // No event of this program is handled while it waits for the file system.
  const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!OtherRunFolderWithSnapshot(own) && std::chrono::steady_clock::now() < patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(OtherRunFolderWithSnapshot(own)) << "the launch opened its model beside";
  second.Kill();
  second.Wait();
  ASSERT_TRUE(QTest::qWaitFor([&app] { return app.GetInstanceChannel().ExchangesEnded() == 1; }, 60000));
  QCoreApplication::processEvents();
  EXPECT_EQ(Titles(app), std::vector<std::string>{kSquare});
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

// teskra dir/link/../x.tkx, with link a link to a folder elsewhere, names the
// x.tkx above the folder the link leads to, as the shell and every program
// read it. The second launch cleaned the text before handing it over, so the
// running program opened dir/x.tkx, another model, and listed that one.
TEST_F(StartUpInstances, ASecondLaunchThroughALinkAndDotDotHandsOverTheFileItNames) {
  const fs::path root = fs::canonical(temp.path());
  fs::create_directories(root / "dir");
  fs::create_directories(root / "elsewhere" / "sub");
  fs::create_directory_symlink("../elsewhere/sub", root / "dir" / "link");
  fs::copy_file(Example(kHorseshoe).toStdString(), root / "elsewhere" / "x.tkx");
  fs::copy_file(Example(kSquare).toStdString(), root / "dir" / "x.tkx");
  const double horseshoe_trend = [] {
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    EXPECT_TRUE(document.OnOpenDocument(Example(kHorseshoe).toStdString()));
    return document.GetContent().project_settings.GetTrend();
  }();
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
  ASSERT_TRUE(app.IsFirstInstance());
  ASSERT_NE(app.GetDocumentHost().GetDocuments().front()->GetContent().project_settings.GetTrend(), horseshoe_trend)
      << "the two models tell apart";

  teskra::platform::ChildProcess second(TESKRA_PROGRAM, {(root / "dir" / "link" / ".." / "x.tkx").string()});
  ASSERT_TRUE(QTest::qWaitFor([&app] { return app.GetDocumentHost().GetDocuments().size() == 2; }, 60000));
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(app.GetDocumentHost().GetDocuments().back()->GetContent().project_settings.GetTrend(), horseshoe_trend);
  ASSERT_FALSE(app.GetRecentFiles().Entries().empty());
  EXPECT_EQ(app.GetRecentFiles().Entries().front(), (root / "elsewhere" / "x.tkx").string());
}

// teskra pipe.tkx froze in open() until someone wrote into the pipe, and a
// second launch, handing the pipe over to it, got no answer and froze too.
// Now the start refuses it within moments, naming it, and ends as a start
// with a file that cannot be opened ends.
TEST_F(StartUpInstances, AStartOnANamedPipeEndsAtOnceWithAMessageNamingIt) {
  const teskra::platform::NamedPipe pipe(temp.path() / "pipe.tkx");
  ASSERT_TRUE(pipe.made());
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(app.InitInstance({QString::fromStdString(pipe.path().string())}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "a start under sanitizers";
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + pipe.path().string() + "\": it is a named pipe"), std::string::npos)
      << messages[0];
  EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
}

// teskra pipe.tkx while the program runs: the second launch hands the pipe
// over and ends with 0; the running program says it cannot open it, within
// moments, and keeps its model.
TEST_F(StartUpInstances, ANamedPipeHandedOverByASecondLaunchIsRefusedAtOnce) {
  const teskra::platform::NamedPipe pipe(temp.path() / "pipe.tkx");
  ASSERT_TRUE(pipe.made());
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
  ASSERT_TRUE(app.IsFirstInstance());
  teskra::platform::ChildProcess second(TESKRA_PROGRAM, {pipe.path().string()});
  ASSERT_TRUE(QTest::qWaitFor([&prompts] { return !prompts.MessageTexts().empty(); }, 60000));
  EXPECT_EQ(second.Wait(), 0);
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + pipe.path().string() + "\": it is a named pipe"), std::string::npos)
      << messages[0];
  EXPECT_EQ(Titles(app), std::vector<std::string>{kSquare});
  // Still answering: the next launch's model opens.
  teskra::platform::ChildProcess third(TESKRA_PROGRAM, {Example(kHorseshoe).toStdString()});
  EXPECT_TRUE(QTest::qWaitFor([&app] { return app.GetDocumentHost().GetDocuments().size() == 2; }, 60000));
  EXPECT_EQ(third.Wait(), 0);
}

// A model file dropped on the main window opens as with Open; other things
// dragged over it are refused.
TEST_F(StartUpInstances, AModelDroppedOnTheMainWindowOpens) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example(kSquare)}));
  CMainFrame* main = app.GetMainFrame();
  ASSERT_TRUE(main->acceptDrops());

  QMimeData text;
  text.setText("not a file");
  QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(main, &refused);
  EXPECT_FALSE(refused.isAccepted());

  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(Example(kHorseshoe))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(main, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(main, &drop);
  QCoreApplication::processEvents();
  EXPECT_EQ(Titles(app), (std::vector<std::string>{kSquare, kHorseshoe}));
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

}  // namespace
