#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/app_commands.h"
#include "app/mail_sender.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "foundation/registry/registry_key.h"
#include "model/view_kinds.h"
#include "platform/config_folder.h"
#include "platform/recording_prompts.h"
#include "platform_qt/qt_prompts.h"
#include "tests/app/menu_clicks.h"
#include "tests/platform/access_time.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/gl_required.h"
#include "tests/qt_support/menu_path.h"
#include "tests/qt_support/real_dialog_answers.h"
#include "view3d/opengl_view.h"
#include "widgets/scripted_modal_runner.h"

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;
using teskra::platform::PromptRecord;

namespace {

fs::path Example(const char* name) { return fs::path(TESKRA_SOURCE_DIR) / "examples" / name; }

// A started program with a settings folder and a data folder of its own; the
// models it opens are copies in a folder of the test.
class AppFileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(data.path() / "Examples");
    app.GetDocumentHost().SetProgramFolder(data.path().string());
    {
      // The welcome dialog of a start without a model goes at once.
      CScriptedModalRunner welcome;
      CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
      ASSERT_TRUE(app.InitInstance({}));
    }
    // The new model of start-up is not needed here.
    for (CTeskraDoc* document : app.GetDocumentHost().GetDocuments()) app.GetDocumentHost().CloseDocument(*document);
  }

  fs::path CopyExample(const char* name, const std::string& as) {
    const fs::path path = models.path() / as;
    fs::copy_file(Example(name), path);
    return path;
  }
  fs::path Damaged(const std::string& as) {
    const fs::path path = models.path() / as;
    std::ofstream(path) << "not a model\n";
    return path;
  }
  bool Run(int id) { return app.GetMainFrame()->GetRouter().RouteCommand(id); }
  std::size_t Documents() { return app.GetDocumentHost().GetDocuments().size(); }
  std::string StoredOpenFolder() {
    CRegistryKey key;
    if (!key.OpenKey(kAppRegistryKey, false)) return "<none>";
    return key.ReadString("OpenFileDir", "<none>");
  }
  int Count(const std::string& text) {
    const std::vector<std::string> texts = prompts.MessageTexts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder data;
  teskra::platform::TempFolder models;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app{prompts};
};

// Three files chosen, the second unreadable: the question comes once; Yes
// opens the third and stores the files' folder, No stops and stores nothing.
TEST_F(AppFileCommandsTest, OpenAsksOnceAfterAFailureAndStoresTheFolderOnlyWhenItGoesOn) {
  struct Row {
    MessageAnswer answer;
    std::size_t documents;
    bool stored;
  };
  for (const Row row : {Row{MessageAnswer::Yes, 2, true}, Row{MessageAnswer::No, 1, false}}) {
    SCOPED_TRACE(row.answer == MessageAnswer::Yes ? "Yes" : "No");
    const std::string tag = row.stored ? "yes" : "no";
    const fs::path first = CopyExample("tunnel_square_three_joints.tkx", tag + "_a.tkx");
    const fs::path second = Damaged(tag + "_b.tkx");
    const fs::path third = CopyExample("tunnel_horseshoe_rock_bolts.tkx", tag + "_c.tkx");
    prompts.AnswerFiles(std::vector<std::string>{first.string(), second.string(), third.string()});
    prompts.AnswerMessage(MessageAnswer::Ok);  // the document's own message on the damaged file
    prompts.AnswerMessage(row.answer);
    ASSERT_TRUE(Run(kIdFileOpen));
    EXPECT_EQ(Count("Continue opening files?"), 1);
    EXPECT_EQ(Documents(), row.documents);
    EXPECT_EQ(StoredOpenFolder(), row.stored ? models.path().string() : "<none>");
    EXPECT_TRUE(prompts.AllAnswersUsed());
    for (CTeskraDoc* document : app.GetDocumentHost().GetDocuments()) app.GetDocumentHost().CloseDocument(*document);
    prompts = teskra::platform::RecordingPrompts();
    CRegistryKey key;
    if (key.OpenKey(kAppRegistryKey, false)) key.DeleteValue("OpenFileDir");
  }
}

// A single file that fails asks nothing and stores its folder; the first
// Open of a run without a stored folder starts in the data folder's examples,
// and the next Open where the files were.
TEST_F(AppFileCommandsTest, TheFirstOpenStartsInTheExamplesAndASingleFailureAsksNothing) {
  const fs::path bad = Damaged("bad.tkx");
  prompts.AnswerFiles(std::vector<std::string>{bad.string()});
  prompts.AnswerMessage(MessageAnswer::Ok);
  ASSERT_TRUE(Run(kIdFileOpen));
  EXPECT_EQ(Count("Continue opening files?"), 0);
  EXPECT_EQ(Documents(), 0u);
  EXPECT_EQ(StoredOpenFolder(), models.path().string());
  ASSERT_EQ(prompts.records().front().kind, PromptRecord::Kind::OpenFiles);
  const teskra::platform::FilePromptRequest& request = prompts.records().front().file;
  EXPECT_EQ(fs::path(request.folder), data.path() / "Examples");
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters.front().description, "Teskra Files (*.tkx)");
}

// A file that is open already brings its window forward; a path ending in
// "/" is a folder, whose Open prompt opens nothing itself.
TEST_F(AppFileCommandsTest, AnOpenFileIsActivatedAndAFolderPathShowsTheOpenPrompt) {
  const fs::path square = CopyExample("tunnel_square_three_joints.tkx", "square.tkx");
  const fs::path horseshoe = CopyExample("tunnel_horseshoe_rock_bolts.tkx", "horseshoe.tkx");
  CTeskraDoc* first = app.OpenDocumentFile(square);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(app.OpenDocumentFile(horseshoe), nullptr);
  EXPECT_EQ(app.OpenDocumentFile(models.path() / "." / "square.tkx"), first);
  EXPECT_EQ(Documents(), 2u);
  auto* current = dynamic_cast<CUniversalFrame*>(app.GetMainFrame()->GetMdiArea()->currentSubWindow());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(&current->GetDocument(), first);

  prompts.AnswerFiles(std::nullopt);
  EXPECT_EQ(app.OpenDocumentFile(models.path().string() + "/"), nullptr);
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records().front().file.folder, models.path().string() + "/");
  EXPECT_EQ(Documents(), 2u);
}

// Close asks "Save changes to <title>?" for a modified model: Cancel keeps
// it, No drops the changes, Yes saves through the Save As prompt first.
TEST_F(AppFileCommandsTest, CloseAsksToSaveAModifiedModel) {
  ASSERT_TRUE(Run(kIdFileNew));
  ASSERT_EQ(Documents(), 1u);
  CTeskraDoc* document = app.GetDocumentHost().GetDocuments().front();
  document->SetModifiedFlag(true);
  const std::string question = "Save changes to " + document->GetTitle() + "?";

  prompts.AnswerMessage(MessageAnswer::Cancel);
  ASSERT_TRUE(Run(kIdFileClose));
  EXPECT_EQ(Documents(), 1u);
  EXPECT_EQ(Count(question), 1);

  const fs::path saved = models.path() / "saved.tkx";
  prompts.AnswerMessage(MessageAnswer::Yes);
  prompts.AnswerFile(saved.string(), 0);
  ASSERT_TRUE(Run(kIdFileClose));
  EXPECT_EQ(Documents(), 0u);
  EXPECT_TRUE(fs::exists(saved));

  ASSERT_TRUE(Run(kIdFileNew));
  app.GetDocumentHost().GetDocuments().front()->SetModifiedFlag(true);
  prompts.AnswerMessage(MessageAnswer::No);
  ASSERT_TRUE(Run(kIdFileClose));
  EXPECT_EQ(Documents(), 0u);
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// Save As with the DOS filter writes the older format and leaves the
// document's path, title and modified flag; the Teskra filter takes the path.
TEST_F(AppFileCommandsTest, SaveAsByFilterWritesTheModelOrExportsTheDosFile) {
  const fs::path square = CopyExample("tunnel_square_three_joints.tkx", "square.tkx");
  CTeskraDoc* document = app.OpenDocumentFile(square);
  ASSERT_NE(document, nullptr);
  document->SetModifiedFlag(true);

  const fs::path dos = models.path() / "dos.tkx";
  prompts.AnswerMessage(MessageAnswer::Ok);  // what the DOS format cannot hold, if anything
  prompts.AnswerFile(dos.string(), 1);
  ASSERT_TRUE(Run(kIdFileSaveAs));
  EXPECT_TRUE(fs::exists(dos));
  EXPECT_EQ(document->GetPathName(), square);
  EXPECT_TRUE(document->IsModified());

  const fs::path copy = models.path() / "copy.tkx";
  prompts.AnswerFile(copy.string(), 0);
  ASSERT_TRUE(Run(kIdFileSaveAs));
  EXPECT_EQ(document->GetPathName(), copy);
  EXPECT_FALSE(document->IsModified());
  const PromptRecord& save_prompt = prompts.records().back();
  ASSERT_EQ(save_prompt.file.filters.size(), 2u);
  EXPECT_EQ(save_prompt.file.filters[1].description, "Teskra 2.3 for DOS (*.tkx)");
  EXPECT_EQ(fs::path(save_prompt.file.folder), models.path());

  // Save of a document with a path asks nothing.
  const std::size_t before = prompts.records().size();
  document->SetModifiedFlag(true);
  ASSERT_TRUE(Run(kIdFileSave));
  EXPECT_EQ(prompts.records().size(), before);
  EXPECT_FALSE(document->IsModified());
}

// A model file of 2 GiB (one that only begins as a model does) chosen in
// File > Open was read whole to stamp it before the reader refused it by
// its size: seconds and gigabytes, or the end of the program with every
// model open in it. It is refused by its size, unread, with one message.
TEST_F(AppFileCommandsTest, OpenRefusesAFileOfTwoGibibytesByItsSizeUnread) {
  if (!teskra::platform::AccessTimesShowReads(models.path())) GTEST_SKIP() << "the file system keeps no access times";
  const fs::path huge = CopyExample("tunnel_square_three_joints.tkx", "huge.tkx");
  fs::resize_file(huge, 2ull << 30);
  ASSERT_TRUE(teskra::platform::SetAccessTimeBack(huge));
  prompts.AnswerFiles(std::vector<std::string>{huge.string()});
  prompts.AnswerMessage(MessageAnswer::Ok);
  ASSERT_TRUE(Run(kIdFileOpen));
  EXPECT_EQ(Documents(), 0u);
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<std::string>{"The file " + huge.string() +
                                     " is too large to be a Teskra model or DOS input file: it is 2147483648 bytes "
                                     "(2048.0 MiB), and such a file holds at most 67108864 bytes (64.0 MiB)."});
  EXPECT_FALSE(teskra::platform::ReadSinceSetBack(huge)) << "the file was read";
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// A name of `length` bytes ending in ".tkx".
std::string ModelNameOfLength(std::size_t length, char letter) { return std::string(length - 4, letter) + ".tkx"; }

// A model whose name was longer than about 227 bytes opened but could not
// be saved ("Cannot create a temporary file in the folder ...: File name too
// long"), by Save or by Save As. A model of the longest name the file
// system allows saves by both; a name one byte longer is refused as too
// long, naming the file, and the model stays modified under its name.
TEST_F(AppFileCommandsTest, AModelOfTheLongestNameSavesAndALongerNameIsNamedTooLong) {
  const long limit = ::pathconf(models.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(limit, 40);
  const std::size_t longest = static_cast<std::size_t>(limit);
  const fs::path model = CopyExample("tunnel_square_three_joints.tkx", ModelNameOfLength(longest, 'a'));
  CTeskraDoc* document = app.OpenDocumentFile(model);
  ASSERT_NE(document, nullptr);
  const auto change = [&](double trend) {
    document->GetContent().project_settings.SetTrend(trend);
    document->RecordUndoableAction("Project Settings");
    ASSERT_TRUE(document->IsModified());
  };

  change(39.0);
  ASSERT_TRUE(Run(kIdFileSave));
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(teskra::platform::ReadFileText(model), document->GetModelText());

  change(41.0);
  const fs::path copy = models.path() / ModelNameOfLength(longest, 'b');
  prompts.AnswerFile(copy.string(), 0);
  ASSERT_TRUE(Run(kIdFileSaveAs));
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->GetPathName(), copy);
  EXPECT_EQ(teskra::platform::ReadFileText(copy), document->GetModelText());
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{});

  change(43.0);
  const fs::path longer = models.path() / ModelNameOfLength(longest + 1, 'c');
  prompts.AnswerFile(longer.string(), 0);
  prompts.AnswerMessage(MessageAnswer::Ok);
  ASSERT_TRUE(Run(kIdFileSaveAs));
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<std::string>{"Could not open file for writing\nCannot write \"" + longer.string() +
                                     "\": the file name is too long (" + std::to_string(longest + 1) +
                                     " bytes; the file system allows at most " + std::to_string(longest) + ")"});
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document->GetPathName(), copy);
  EXPECT_EQ(std::distance(fs::directory_iterator(models.path()), fs::directory_iterator()), 2);
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

QStringList MenuTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

QMenu* TopMenu(CMainFrame& frame, const QString& title) {
  for (QAction* action : frame.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

QAction* MenuItem(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// File > Save As onto a write-protected model: the save is refused with a
// message that names the file, the file keeps every byte, no temporary file
// stays beside it, and the model stays modified under its old name.
TEST_F(AppFileCommandsTest, SaveAsOntoAWriteProtectedFileIsRefusedAndKeepsTheModelModified) {
  const fs::path square = CopyExample("tunnel_square_three_joints.tkx", "square.tkx");
  CTeskraDoc* document = app.OpenDocumentFile(square);
  ASSERT_NE(document, nullptr);
  document->GetContent().joint_sets.GetJointSet(0)->SetDip(71.0);
  document->RecordUndoableAction("Joint Orientations");
  ASSERT_TRUE(document->IsModified());
  const fs::path protected_model = CopyExample("tunnel_horseshoe_rock_bolts.tkx", "colleague.tkx");
  fs::permissions(protected_model, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = teskra::platform::ReadFileText(protected_model);

  prompts.AnswerFile(protected_model.string(), 0);
  prompts.AnswerMessage(MessageAnswer::Ok);
  // The menu bar follows the child windows when the event loop comes round.
  QCoreApplication::processEvents();
  QMenu* file_menu = TopMenu(*app.GetMainFrame(), "&File");
  ASSERT_NE(file_menu, nullptr);
  QAction* save_as = MenuItem(file_menu, "Save &As...");
  ASSERT_NE(save_as, nullptr);
  save_as->trigger();

  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  const std::string message = prompts.MessageTexts().front();
  EXPECT_NE(message.find("write-protected"), std::string::npos) << message;
  EXPECT_NE(message.find(protected_model.string()), std::string::npos) << message;
  EXPECT_EQ(teskra::platform::ReadFileText(protected_model), before);
  EXPECT_EQ(fs::status(protected_model).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document->GetPathName(), square);
  EXPECT_EQ(std::distance(fs::directory_iterator(models.path()), fs::directory_iterator()), 2);
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// File > Save As onto the file of a model open in another window, under
// either format and by any name the system reads as that file: refused with
// a message naming that window; the file and both models stay as they were.
// The saving model's own windows do not count: Save As onto its own file,
// with a second window of it open, saves.
TEST_F(AppFileCommandsTest, SaveAsOntoTheFileOfAModelOpenInAnotherWindowIsRefused) {
  const fs::path other = CopyExample("tunnel_horseshoe_rock_bolts.tkx", "colleague.tkx");
  const fs::path own = CopyExample("tunnel_square_three_joints.tkx", "square.tkx");
  fs::create_directory_symlink(models.path(), models.path() / "here");
  CTeskraDoc* open_elsewhere = app.OpenDocumentFile(other);
  ASSERT_NE(open_elsewhere, nullptr);
  CTeskraDoc* saving = app.OpenDocumentFile(own);
  ASSERT_NE(saving, nullptr);
  app.GetViewSelection().OnWindowNew(*saving);
  saving->GetContent().joint_sets.GetJointSet(0)->SetDip(71.0);
  saving->RecordUndoableAction("Joint Orientations");
  ASSERT_TRUE(saving->IsModified());
  QCoreApplication::processEvents();
  const auto window_titles = [this] {
    std::vector<std::string> titles;
    for (QMdiSubWindow* window : app.GetMainFrame()->GetMdiArea()->subWindowList())
      titles.push_back(window->windowTitle().toStdString());
    return titles;
  };
  const std::vector<std::string> titles_before = window_titles();
  ASSERT_EQ(titles_before.size(), 3u);
  const std::string other_window = app.GetDocumentHost().GetFrames(*open_elsewhere).front()->windowTitle().toStdString();
  const std::string other_text = teskra::platform::ReadFileText(other);
  const struct {
    const char* name;
    fs::path chosen;
    int filter;  // 0 the model file, 1 the DOS file
  } rows[] = {
      {"model file", other, 0},
      {"DOS file", other, 1},
      {"through a link and a dot", models.path() / "here" / "." / "colleague.tkx", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prompts = teskra::platform::RecordingPrompts();
    prompts.AnswerFile(row.chosen.string(), row.filter);
    prompts.AnswerMessage(MessageAnswer::Ok);
    ASSERT_TRUE(Run(kIdFileSaveAs));
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Cannot save to \"" + row.chosen.string() +
                                       "\": it is the file of the model open in the window \"" + other_window +
                                       "\". Close that window first, or save under another name."});
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_EQ(teskra::platform::ReadFileText(other), other_text);
    EXPECT_EQ(saving->GetPathName(), own);
    EXPECT_TRUE(saving->IsModified());
    EXPECT_EQ(open_elsewhere->GetPathName(), other);
    EXPECT_FALSE(open_elsewhere->IsModified());
    EXPECT_EQ(window_titles(), titles_before);
  }

  prompts = teskra::platform::RecordingPrompts();
  prompts.AnswerFile(own.string(), 0);
  ASSERT_TRUE(Run(kIdFileSaveAs));
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_FALSE(saving->IsModified());
  EXPECT_NE(teskra::platform::ReadFileText(own), teskra::platform::ReadFileText(Example("tunnel_square_three_joints.tkx")));
}

// Open of "d1/link/../x.tkx", with d1/link a link to d2/sub: the model
// opened is d2/x.tkx, and the next run's first Open starts in d2, where
// the file was; the stored folder holds no "..", which read back as text
// once led to d1 and its own x.tkx.
TEST(AppOpenFolder, TheNextRunsFirstOpenStartsInTheFolderOfTheFileOpened) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder models;
  const fs::path root = fs::canonical(models.path());
  fs::create_directories(root / "d1");
  fs::create_directories(root / "d2" / "sub");
  fs::create_directory_symlink("../d2/sub", root / "d1" / "link");
  fs::copy_file(Example("tunnel_square_three_joints.tkx"), root / "d2" / "x.tkx");
  fs::copy_file(Example("tunnel_horseshoe_rock_bolts.tkx"), root / "d1" / "x.tkx");
  CScriptedModalRunner welcome;
  CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
  {
    SCOPED_TRACE("the run that opens");
    teskra::platform::RecordingPrompts prompts;
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({}));
    prompts.AnswerFiles(std::vector<std::string>{(root / "d1" / "link" / ".." / "x.tkx").string()});
    ASSERT_TRUE(app.GetMainFrame()->GetRouter().RouteCommand(kIdFileOpen));
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(kAppRegistryKey, false));
    const std::string stored = key.ReadString("OpenFileDir", "");
    EXPECT_EQ(stored, (root / "d2").string());
    EXPECT_EQ(stored.find(".."), std::string::npos);
  }
  {
    SCOPED_TRACE("the next run");
    teskra::platform::RecordingPrompts prompts;
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({}));
    prompts.AnswerFiles(std::nullopt);
    ASSERT_TRUE(app.GetMainFrame()->GetRouter().RouteCommand(kIdFileOpen));
    ASSERT_FALSE(prompts.records().empty());
    EXPECT_EQ(prompts.records().back().kind, PromptRecord::Kind::OpenFiles);
    EXPECT_EQ(fs::path(prompts.records().back().file.folder), root / "d2");
  }
}

// Answers the next file dialog, once it is up, with a name typed into its
// name field, where the focus is, and Enter, as a user would.
void TypeIntoTheNextFileDialog(const QString& typed, int tries_left = 500) {
  QTimer::singleShot(10, [typed, tries_left] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      if (tries_left > 0) {
        TypeIntoTheNextFileDialog(typed, tries_left - 1);
      } else {
        ADD_FAILURE() << "no file dialog came up";
      }
      return;
    }
    TypeIntoFileDialog(*dialog, typed);
  });
}

// File > Open and File > Save As in the real file dialogs, a name typed
// there: work/sub is a relative link to shared/deep/sub, so
// "work/sub/../real.tkx" is shared/deep/real.tkx, the horseshoe example;
// work/real.tkx, where the text cleaned leads, holds the square example.
// Open opens the file the system reads and remembers its folder; Save As
// writes there, and the decoy keeps its bytes.
TEST(AppTypedPaths, ANameTypedThroughALinkAndDotDotIsTheFileTheSystemReads) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder models;
  const fs::path root = fs::canonical(models.path());
  fs::create_directories(root / "work");
  fs::create_directories(root / "shared" / "deep" / "sub");
  fs::create_directory_symlink("../shared/deep/sub", root / "work" / "sub");
  const fs::path real = root / "shared" / "deep" / "real.tkx";
  const fs::path decoy = root / "work" / "real.tkx";
  fs::copy_file(Example("tunnel_horseshoe_rock_bolts.tkx"), real);
  fs::copy_file(Example("tunnel_square_three_joints.tkx"), decoy);
  const std::string decoy_text = teskra::platform::ReadFileText(decoy);

  CQtPrompts file_dialogs;
  const MessageBoxesAnswered messages(QMessageBox::Cancel);
  CTeskraApp app(file_dialogs);
  ASSERT_TRUE(app.InitInstance({QString::fromStdString(Example("tunnel_square_three_joints.tkx").string())}));
  {
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(kAppRegistryKey, true));
    key.WriteString("OpenFileDir", root.string());
  }
  TypeIntoTheNextFileDialog("work/sub/../real.tkx");
  ASSERT_TRUE(app.GetMainFrame()->GetRouter().RouteCommand(kIdFileOpen));
  ASSERT_EQ(app.GetDocumentHost().GetDocuments().size(), 2u);
  CTeskraDoc* opened = app.GetDocumentHost().GetDocuments().back();
  EXPECT_EQ(opened->GetPathName(), real);
  EXPECT_EQ(opened->GetTitle(), "real.tkx");
  const double square_trend = app.GetDocumentHost().GetDocuments().front()->GetContent().project_settings.GetTrend();
  EXPECT_NE(opened->GetContent().project_settings.GetTrend(), square_trend) << "the horseshoe, not the decoy";
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(kAppRegistryKey, false));
  EXPECT_EQ(key.ReadString("OpenFileDir", ""), (root / "shared" / "deep").string());

  TypeIntoTheNextFileDialog("../../work/sub/../saved");
  ASSERT_TRUE(app.GetMainFrame()->GetRouter().RouteCommand(kIdFileSaveAs));
  EXPECT_EQ(opened->GetPathName(), root / "shared" / "deep" / "saved.tkx");
  EXPECT_TRUE(fs::exists(root / "shared" / "deep" / "saved.tkx"));
  EXPECT_FALSE(fs::exists(root / "work" / "saved.tkx"));
  EXPECT_EQ(teskra::platform::ReadFileText(decoy), decoy_text);
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
}

// Without a model the frame menu offers only what needs none; with one, the
// document menu adds Close, Save and Save As, which the router enables.
TEST_F(AppFileCommandsTest, TheFileMenuFollowsWhetherAModelIsOpen) {
  CMainFrame& frame = *app.GetMainFrame();
  // The menu bar follows the child windows when the event loop comes round.
  QCoreApplication::processEvents();
  QMenu* file = TopMenu(frame, "&File");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(MenuTexts(file), (QStringList{"&New", "&Open...", "&Example Folder", "Recent &Files", "&Recent Folders", "E&xit"}));
  EXPECT_FALSE(frame.GetRouter().IsCommandEnabled(kIdFileSave));

  ASSERT_NE(app.OpenDocumentFile(CopyExample("tunnel_square_three_joints.tkx", "square.tkx")), nullptr);
  QCoreApplication::processEvents();
  file = TopMenu(frame, "&File");
  ASSERT_NE(file, nullptr);
  const QStringList texts = MenuTexts(file);
  for (const char* text : {"&New", "&Open...", "&Close", "&Save", "Save &As...", "&Example Folder", "E&xit"}) {
    EXPECT_TRUE(texts.contains(text)) << text;
  }
  for (const int id : {kIdFileSave, kIdFileSaveAs, kIdFileClose, kIdFileNew, kIdFileOpen}) {
    EXPECT_TRUE(frame.GetRouter().IsCommandEnabled(id)) << id;
  }
  EXPECT_FALSE(frame.GetRouter().IsCommandEnabled(kIdHomePage)) << "no home page configured";
}

// Two models of one folder leave one recent folder; the menus name the
// files, most recent first, and hide the unused places; choosing a folder
// shows the Open prompt there.
TEST_F(AppFileCommandsTest, OpenedModelsAndTheirFolderEnterTheRecentLists) {
  const fs::path a = CopyExample("tunnel_square_three_joints.tkx", "a.tkx");
  const fs::path b = CopyExample("tunnel_horseshoe_rock_bolts.tkx", "b.tkx");
  ASSERT_NE(app.OpenDocumentFile(a), nullptr);
  ASSERT_NE(app.OpenDocumentFile(b), nullptr);
  const std::string folder = models.path().lexically_normal().string() + "/";
  EXPECT_EQ(app.GetRecentFolders().Entries(), std::vector<std::string>{folder});
  EXPECT_EQ(app.GetRecentFiles().Entries(), (std::vector<std::string>{b.string(), a.string()}));

  QCoreApplication::processEvents();
  QMenu* file = TopMenu(*app.GetMainFrame(), "&File");
  ASSERT_NE(file, nullptr);
  QMenu* recent = nullptr;
  for (QAction* action : file->actions()) {
    if (action->text() == "Recent &Files") recent = action->menu();
  }
  ASSERT_NE(recent, nullptr);
  app.GetMainFrame()->GetRouter().RunUpdatePass();
  QStringList shown;
  for (QAction* action : recent->actions()) {
    if (action->isVisible()) shown << action->text();
  }
  EXPECT_EQ(shown, (QStringList{QString::fromStdString("&1 " + b.string()),
                                QString::fromStdString("&2 " + a.string())}));

  prompts.AnswerFiles(std::nullopt);
  ASSERT_TRUE(Run(kIdFirstRecentFolder));
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records().front().file.folder, folder);
  EXPECT_EQ(Documents(), 2u);
}

// A model opened through a symbolic link is listed as the link the user
// chose, as the window title names it, not as the file the link names; its
// folder is the link's folder. Saving keeps it so.
TEST_F(AppFileCommandsTest, AModelOpenedThroughALinkIsListedAsTheLink) {
  CopyExample("tunnel_square_three_joints.tkx", "real.tkx");
  const fs::path links = models.path() / "links";
  fs::create_directory(links);
  const fs::path link = links / "link.tkx";
  fs::create_symlink("../real.tkx", link);
  // Named as a user may type it, through "." and "..".
  const fs::path typed = links / ".." / "links" / "." / "link.tkx";
  CTeskraDoc* document = app.OpenDocumentFile(typed);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetTitle(), "link.tkx");
  EXPECT_EQ(app.GetRecentFiles().Entries(), std::vector<std::string>{link.string()});
  EXPECT_EQ(app.GetRecentFolders().Entries(), std::vector<std::string>{links.string() + "/"});
  document->SetModifiedFlag(true);
  ASSERT_TRUE(Run(kIdFileSave));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(app.GetRecentFiles().Entries(), std::vector<std::string>{link.string()});
  EXPECT_EQ(app.GetRecentFolders().Entries(), std::vector<std::string>{links.string() + "/"});
}

// "dir/link/../x.tkx", with link a link to a folder elsewhere, opens the
// x.tkx above the folder the link names, as the system resolves the path.
// The list once named "dir/x.tkx", another model here, which Recent Files
// then opened instead. Chosen in File > Open, the model is listed as the
// file opened, and its entry opens that file again.
TEST_F(AppFileCommandsTest, AModelOpenedThroughALinkAndDotDotIsListedAsTheFileOpened) {
  const fs::path root = fs::canonical(models.path());
  fs::create_directories(root / "dir");
  fs::create_directories(root / "elsewhere" / "sub");
  fs::create_directory_symlink("../elsewhere/sub", root / "dir" / "link");
  const fs::path opened = root / "elsewhere" / "x.tkx";
  fs::copy_file(Example("tunnel_square_three_joints.tkx"), opened);
  fs::copy_file(Example("tunnel_horseshoe_rock_bolts.tkx"), root / "dir" / "x.tkx");
  prompts.AnswerFiles(std::vector<std::string>{(root / "dir" / "link" / ".." / "x.tkx").string()});
  ASSERT_TRUE(Run(kIdFileOpen));
  ASSERT_EQ(Documents(), 1u);
  CTeskraDoc* document = app.GetDocumentHost().GetDocuments().front();
  const std::string model_text = document->GetModelText();
  EXPECT_EQ(app.GetRecentFiles().Entries(), std::vector<std::string>{opened.string()});
  EXPECT_EQ(app.GetRecentFolders().Entries(), std::vector<std::string>{(root / "elsewhere").string() + "/"});

  app.GetDocumentHost().CloseDocument(*document);
  ASSERT_TRUE(Run(app.GetRecentFiles().FirstCommand()));
  ASSERT_EQ(Documents(), 1u);
  EXPECT_EQ(app.GetDocumentHost().GetDocuments().front()->GetModelText(), model_text) << "the model opened before";
}

// A stand-in for the desktop's mail program in a folder of the test: it
// writes the arguments it was started with, one a line, and renames the
// list into place once it is whole. `starts` false gives a program that the
// system cannot start (its interpreter does not exist).
fs::path WriteMailStub(const fs::path& folder, bool starts) {
  const fs::path stub = folder / CMailSender::kMailProgram;
  const fs::path list = folder / "arguments";
  teskra::platform::WriteFileText(
      stub, std::string(starts ? "#!/bin/sh\n" : "#!/no/such/interpreter\n") + "printf '%s\\n' \"$@\" > '" +
                list.string() + ".part' && /bin/mv '" + list.string() + ".part' '" + list.string() + "'\n");
  fs::permissions(stub, fs::perms::owner_all);
  return list;
}

// The arguments the stub was started with, waiting for it up to 10 s.
std::vector<std::string> StubArguments(const fs::path& list) {
  for (int i = 0; i < 200 && !fs::exists(list); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<std::string> arguments;
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);) arguments.push_back(line);
  return arguments;
}

// File > Send by e-mail, chosen from the menu: a saved model goes to
// xdg-email as its own file; a model with changes not saved goes as a copy
// under its title that holds the changes, the document keeping its path and
// its modified flag. Without xdg-email on PATH, or when it cannot start, a
// message says so.
TEST_F(AppFileCommandsTest, SendByEmailStartsTheMailProgramWithTheModelAttached) {
  struct Row {
    const char* name;
    bool modified;
    std::optional<bool> stub_starts;  // nullopt: no xdg-email on PATH
    std::string message;               // "" when the mail program starts
  };
  const Row rows[] = {
      {"saved model", false, true, ""},
      {"model with changes", true, true, ""},
      {"no mail program", false, std::nullopt, CMailSender::NoMailProgramMessage()},
      {"mail program that cannot start", true, false, CMailSender::kMailNotStartedMessage},
  };
  const fs::path model = CopyExample("tunnel_square_three_joints.tkx", "square.tkx");
  CTeskraDoc* document = app.OpenDocumentFile(model);
  ASSERT_NE(document, nullptr);
  QCoreApplication::processEvents();
  QMenu* file = TopMenu(*app.GetMainFrame(), "&File");
  ASSERT_NE(file, nullptr);
  QAction* send = nullptr;
  for (QAction* action : file->actions()) {
    if (action->text() == "Sen&d by e-mail...") send = action;
  }
  ASSERT_NE(send, nullptr);
  app.GetMainFrame()->GetRouter().RunUpdatePass();
  ASSERT_TRUE(send->isEnabled());

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    teskra::platform::TempFolder programs;
    const fs::path list = WriteMailStub(programs.path(), row.stub_starts.value_or(true));
    if (!row.stub_starts) fs::remove(programs.path() / CMailSender::kMailProgram);
    teskra::platform::ScopedEnv path("PATH", programs.path().string());
    const std::size_t prompted = prompts.records().size();
    if (row.modified) {
      document->GetContent().joint_sets.GetJointSet(1)->SetDip(61.5);
      document->SetModifiedFlag(true);
    } else {
      ASSERT_TRUE(document->OnSaveDocument(model));
    }
    const std::string saved_text = teskra::platform::ReadFileText(model);
    send->trigger();

    EXPECT_EQ(document->GetPathName(), model);
    EXPECT_EQ(document->IsModified(), row.modified);
    const std::vector<std::string> messages = prompts.MessageTexts();
    if (!row.message.empty()) {
      ASSERT_EQ(prompts.records().size(), prompted + 1);
      EXPECT_EQ(messages.back(), row.message);
      continue;
    }
    EXPECT_EQ(prompts.records().size(), prompted);
    const std::vector<std::string> arguments = StubArguments(list);
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "--attach");
    const fs::path attached = arguments[1];
    if (!row.modified) {
      EXPECT_EQ(attached, model);
      continue;
    }
    EXPECT_NE(attached, model);
    EXPECT_EQ(attached.filename(), "square.tkx") << "the copy carries the model's title";
    EXPECT_EQ(teskra::platform::ReadFileText(attached), document->GetModelText());
    EXPECT_EQ(teskra::platform::ReadFileText(model), saved_text) << "the user's file stays as it was";
  }
}

// The copy of a changed model that Send by e-mail, chosen from the menu,
// attached goes when the program ends, with its folder; the user's model
// stays as it was.
TEST(AppSendByEmailCopies, GoWhenTheProgramEnds) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder models;
  teskra::platform::TempFolder programs;
  teskra::platform::RecordingPrompts prompts;
  const fs::path model = models.path() / "square.tkx";
  fs::copy_file(Example("tunnel_square_three_joints.tkx"), model);
  const std::string saved_text = teskra::platform::ReadFileText(model);
  const fs::path list = WriteMailStub(programs.path(), true);
  fs::path attached;
  {
    CTeskraApp app(prompts);
    ASSERT_TRUE(app.InitInstance({QString::fromStdString(model.string())}));
    app.GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.GetMainFrame()));
    ASSERT_EQ(app.GetDocumentHost().GetDocuments().size(), 1u);
    CTeskraDoc& document = *app.GetDocumentHost().GetDocuments().front();
    document.GetContent().joint_sets.GetJointSet(1)->SetDip(61.5);
    document.SetModifiedFlag(true);
    const teskra::platform::ScopedEnv path("PATH", programs.path().string());
    QMenu* file = OpenMenuBarMenu(*app.GetMainFrame(), "&File");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(ClickMenuItem(*file, "Sen&d by e-mail..."));
    const std::vector<std::string> arguments = StubArguments(list);
    ASSERT_EQ(arguments.size(), 2u);
    attached = arguments[1];
    EXPECT_EQ(teskra::platform::ReadFileText(attached), document.GetModelText());
  }
  EXPECT_FALSE(fs::exists(attached));
  EXPECT_FALSE(fs::exists(attached.parent_path()));
  EXPECT_EQ(teskra::platform::ReadFileText(model), saved_text);
}

// A model opened through File > Open shows "4 Views" with the perspective
// pane active, as a start from the command line does: Reset Rotation is
// offered at once, and File > Export > Export Image... writes the
// perspective pane's picture, not the top view's.
TEST_F(AppFileCommandsTest, FileOpenActivatesThePerspectivePane) {
  TESKRA_REQUIRE_GL();
  CMainFrame& frame = *app.GetMainFrame();
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  prompts.AnswerFiles(std::vector<std::string>{CopyExample("tunnel_square_three_joints.tkx", "square.tkx").string()});
  QAction* open = MenuPathAction(*frame.menuBar(), {"&File", "&Open..."});
  ASSERT_NE(open, nullptr);
  open->trigger();
  // The window system's activation and focus events arrive as a user waits.
  QTest::qWait(200);
  auto* child = dynamic_cast<CUniversalFrame*>(frame.GetMdiArea()->currentSubWindow());
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->GetViewKind(), kView3DWedges);
  const std::vector<CMasterView*> panes = child->GetStore().GetViews(kView3DWedges);
  ASSERT_EQ(panes.size(), 4u);
  auto* perspective = dynamic_cast<COpenGLView*>(panes[1]);
  auto* top = dynamic_cast<COpenGLView*>(panes[0]);
  ASSERT_TRUE(perspective && top);
  ASSERT_EQ(perspective->GetRenderer().GetCamera().GetProjectionCode(), 104);
  EXPECT_EQ(child->GetActiveView(), perspective);
  EXPECT_EQ(child->windowTitle().toStdString(), "square.tkx - 3D Wedge View");
  EXPECT_TRUE(frame.GetRouter().IsCommandEnabled(kCommandResetRotation));

  const fs::path written = models.path() / "shown.bmp";
  prompts.AnswerFile(written.string(), 1);
  QAction* image = MenuPathAction(*frame.menuBar(), {"&File", "&Export", "Export &Image..."});
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->isEnabled());
  image->trigger();
  const QImage exported(QString::fromStdString(written.string()));
  ASSERT_FALSE(exported.isNull());
  const QImage pane = perspective->grabFramebuffer();
  EXPECT_EQ(exported.size(), pane.size());
  EXPECT_NE(exported.size(), top->grabFramebuffer().size());
  EXPECT_EQ(exported.convertToFormat(QImage::Format_RGB32), pane.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
