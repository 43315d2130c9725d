#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform_qt/qt_prompts.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/real_dialog_answers.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::FileFilter;
using teskra::platform::FilePromptRequest;
using teskra::platform::MessageAnswer;
using teskra::platform::MessageButtons;
using teskra::platform::MessageIcon;
using teskra::platform::MessageRequest;

// Runs `user` on the modal dialog once it is up, as a person at the screen
// would answer it. A dialog that never comes fails the test instead of
// leaving it waiting.
void WhenModalShows(std::function<void(QWidget*)> user, int tries_left = 200) {
  QTimer::singleShot(10, [user, tries_left] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
      user(modal);
      return;
    }
    if (tries_left > 0) {
      WhenModalShows(user, tries_left - 1);
      return;
    }
    ADD_FAILURE() << "no modal dialog came up";
  });
}

// Clicks the box's button of that text, or presses Escape for "Escape".
void Press(QMessageBox* box, const char* press) {
  if (QString(press) == "Escape") {
    QTest::keyClick(box, Qt::Key_Escape);
    return;
  }
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == press) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no button " << press;
  box->reject();
}

struct MessageCase {
  const char* name;
  MessageButtons buttons;
  const char* press;  // a button's text to click, or "Escape"
  MessageAnswer expected;
};

// Each box offers its own buttons, and closing one with Escape gives the
// answer the program treats as "not now" (Cancel, else No, else the only one).
TEST(QtPrompts, MessageBoxAnswersTheClickedButtonAndEscapeDismisses) {
  const MessageCase cases[] = {
      {"Yes of three", MessageButtons::YesNoCancel, "&Yes", MessageAnswer::Yes},
      {"No of three", MessageButtons::YesNoCancel, "&No", MessageAnswer::No},
      {"Escape with Cancel", MessageButtons::YesNoCancel, "Escape", MessageAnswer::Cancel},
      {"Escape without Cancel", MessageButtons::YesNo, "Escape", MessageAnswer::No},
      {"Escape on OK alone", MessageButtons::Ok, "Escape", MessageAnswer::Ok},
      {"Retry", MessageButtons::RetryCancel, "Retry", MessageAnswer::Retry},
  };
  for (const MessageCase& row : cases) {
    SCOPED_TRACE(row.name);
    QString shown_text;
    QString shown_caption;
    int button_count = 0;
    WhenModalShows([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      shown_text = box->text();
      shown_caption = box->windowTitle();
      button_count = static_cast<int>(box->buttons().size());
      Press(box, row.press);
    });
    CQtPrompts prompts;
    MessageRequest request;
    request.text = "Save changes to Tunnel?";
    request.buttons = row.buttons;
    request.icon = MessageIcon::Question;
    EXPECT_EQ(prompts.ShowMessage(request), row.expected);
    EXPECT_EQ(shown_text.toStdString(), "Save changes to Tunnel?");
    EXPECT_EQ(shown_caption.toStdString(), CQtPrompts::kProgramTitle);
    EXPECT_EQ(button_count, static_cast<int>(teskra::platform::AnswersOf(row.buttons).size()));
  }
}

TEST(QtPrompts, EnterTakesTheRequestedDefaultButton) {
  WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
  CQtPrompts prompts;
  MessageRequest request;
  request.text = "Replace?";
  request.caption = "Export";
  request.buttons = MessageButtons::YesNo;
  request.default_button = 1;
  EXPECT_EQ(prompts.ShowMessage(request), MessageAnswer::No);
}

// A question whose answers are no plain Yes and No (the save over a file
// another program changed) names them on its buttons; a click answers as the
// button it renames, and Escape still cancels.
TEST(QtPrompts, ButtonsShowTheTextsGivenAndAnswerAsTheButtonsTheyRename) {
  struct Row {
    const char* press;
    MessageAnswer expected;
  };
  for (const Row row : {Row{"&Overwrite", MessageAnswer::No}, Row{"Save &As...", MessageAnswer::Yes},
                        Row{"Escape", MessageAnswer::Cancel}}) {
    SCOPED_TRACE(row.press);
    QStringList texts;
    WhenModalShows([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* button : box->buttons()) texts << button->text();
      Press(box, row.press);
    });
    CQtPrompts prompts;
    MessageRequest request;
    request.text = "The file has been changed by another program.";
    request.buttons = MessageButtons::YesNoCancel;
    request.button_texts = {"Save &As...", "&Overwrite", "Cancel"};
    EXPECT_EQ(prompts.ShowMessage(request), row.expected);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"&Overwrite", "Cancel", "Save &As..."}));
  }
}

// Types a name into the dialog's name field and presses Enter.
void TypeFileNameAndAccept(QWidget* modal, const QString& name) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  ASSERT_NE(dialog, nullptr);
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, name);
  QTest::keyClick(edit, Qt::Key_Return);
}

// A prompt asked for without a title says what it does: "Save As".
TEST(QtPrompts, SaveAddsTheDefaultExtensionAndOpensInTheGivenFolder) {
  teskra::platform::TempFolder folder;
  QString shown_folder;
  QString shown_title;
  WhenModalShows([&](QWidget* modal) {
    shown_folder = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
    shown_title = modal->windowTitle();
    TypeFileNameAndAccept(modal, "wedges");
  });
  CQtPrompts prompts;
  FilePromptRequest request;
  request.folder = folder.path().string();
  request.filters = {{"Teskra Files (*.tkx)", {"*.tkx"}}};
  request.default_extension = "tkx";
  const auto chosen = prompts.PromptSaveFile(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, (folder.path() / "wedges.tkx").string());
  EXPECT_EQ(chosen->filter_index, 0);
  EXPECT_EQ(shown_folder.toStdString(), folder.path().string());
  EXPECT_EQ(shown_title, "Save As");
}

// The exported format follows the filter the user picked, not the one the
// prompt opened with.
TEST(QtPrompts, SaveTellsTheFilterTheUserChose) {
  teskra::platform::TempFolder folder;
  WhenModalShows([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->selectedNameFilter(), "JPEG (*.jpg)");
    dialog->selectNameFilter("Windows Bitmap (*.bmp)");
    TypeFileNameAndAccept(modal, "view.bmp");
  });
  CQtPrompts prompts;
  FilePromptRequest request;
  request.folder = folder.path().string();
  request.filters = teskra::platform::FileFiltersFromText("JPEG (*.jpg)|*.jpg|Windows Bitmap (*.bmp)|*.bmp||");
  const auto chosen = prompts.PromptSaveFile(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, (folder.path() / "view.bmp").string());
  EXPECT_EQ(chosen->filter_index, 1);
}

TEST(QtPrompts, OpenSeveralGivesEveryChosenFile) {
  teskra::platform::TempFolder folder;
  teskra::platform::WriteFileText(folder.path() / "a.obp", "1\n");
  teskra::platform::WriteFileText(folder.path() / "b.obp", "2\n");
  FilePromptRequest request;
  request.folder = folder.path().string();
  request.filters = {{"Planes (*.obp)", {"*.obp"}}};
  CQtPrompts prompts;
  WhenModalShows([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    // Several names as the dialog writes them when the user picks them in its list.
    edit->setText("\"a.obp\" \"b.obp\"");
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog refused the two files";
      dialog->reject();
    }
  });
  const auto chosen = prompts.PromptOpenFiles(request);
  ASSERT_TRUE(chosen.has_value());
  std::vector<std::string> paths = *chosen;
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{(folder.path() / "a.obp").string(), (folder.path() / "b.obp").string()}));

  WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(prompts.PromptOpenFiles(request), std::nullopt);
}

// The title is the request's, or "Open" for a request without one.
TEST(QtPrompts, OpenGivesTheChosenFileAndCancelGivesNothing) {
  teskra::platform::TempFolder folder;
  teskra::platform::WriteFileText(folder.path() / "a.tkx", "teskra model:\n");
  FilePromptRequest request;
  request.folder = folder.path().string();
  request.filters = {{"Teskra Files (*.tkx)", {"*.tkx"}}, {"All Files (*.*)", {"*.*"}}};
  CQtPrompts prompts;

  QString shown_title;
  WhenModalShows([&](QWidget* modal) {
    shown_title = modal->windowTitle();
    TypeFileNameAndAccept(modal, "a.tkx");
  });
  EXPECT_EQ(prompts.PromptOpenFile(request), (folder.path() / "a.tkx").string());
  EXPECT_EQ(shown_title, "Open");

  request.title = "Import DXF";
  WhenModalShows([&](QWidget* modal) {
    shown_title = modal->windowTitle();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(prompts.PromptOpenFile(request), std::nullopt);
  EXPECT_EQ(shown_title, "Import DXF");
}

// Folders where a typed name read as the system reads it and the same name
// cleaned as text lead to different files: work/sub is a relative link to
// shared/deep/sub, so "work/sub/../x" is shared/deep/x, while the cleaned
// text gives work/x, a decoy.
class LinkedFolders {
 public:
  LinkedFolders() {
    fs::create_directories(base / "work");
    fs::create_directories(base / "shared" / "deep" / "sub");
    fs::create_directory_symlink("../shared/deep/sub", base / "work" / "sub");
  }
  // The file the system reads for "work/sub/../<name>", and the decoy.
  fs::path Real(const std::string& name) const { return base / "shared" / "deep" / name; }
  fs::path Decoy(const std::string& name) const { return base / "work" / name; }

  teskra::platform::TempFolder root;
  fs::path base = fs::canonical(root.path());
};

// A name typed with ".." after a link names the file the system reads, in
// the Open prompts, the Save prompt (which asks about replacing that file,
// and only that one) and the folder prompt: Qt's dialog cleaned the text
// and took the decoy beside the link.
TEST(QtPrompts, ATypedNameStepsUpFromTheFolderALinkNames) {
  const LinkedFolders folders;
  for (const char* name : {"real.tkx", "new.tkx"}) teskra::platform::WriteFileText(folders.Decoy(name), "decoy\n");
  teskra::platform::WriteFileText(folders.Real("real.tkx"), "real\n");
  teskra::platform::WriteFileText(folders.Real("kept.tkx"), "kept\n");
  CQtPrompts prompts;
  FilePromptRequest request;
  request.folder = folders.base.string();
  request.filters = {{"Teskra Files (*.tkx)", {"*.tkx"}}};
  request.default_extension = "tkx";
  const auto open_one = [&] { return prompts.PromptOpenFile(request).value_or(""); };
  const auto open_several = [&] {
    const auto chosen = prompts.PromptOpenFiles(request);
    return chosen && chosen->size() == 1 ? chosen->front() : std::string();
  };
  const auto save = [&] {
    const auto chosen = prompts.PromptSaveFile(request);
    return chosen ? chosen->path : std::string();
  };
  const auto pick_folder = [&] {
    return prompts.PickFolder({"Choose a Folder", folders.base.string()}).value_or("");
  };
  const struct {
    const char* name;
    std::function<std::string()> prompt;
    QString typed;
    fs::path expected;
    int questions;  // "replace?" asked
    bool by_button = false;
  } rows[] = {
      {"Open", open_one, "work/sub/../real.tkx", folders.Real("real.tkx"), 0},
      {"Open, by its button", open_one, "work/sub/../real.tkx", folders.Real("real.tkx"), 0, true},
      {"Open, typed whole", open_one, QString::fromStdString((folders.base / "work/sub/../real.tkx").string()),
       folders.Real("real.tkx"), 0},
      {"Open several", open_several, "work/sub/../real.tkx", folders.Real("real.tkx"), 0},
      {"Open several, quoted", open_several, "\"work/sub/../real.tkx\"", folders.Real("real.tkx"), 0},
      {"Save As a new file beside a decoy", save, "work/sub/../new", folders.Real("new.tkx"), 0},
      {"Save As, by its button", save, "work/sub/../new", folders.Real("new.tkx"), 0, true},
      {"Save As onto the file the system reads", save, "work/sub/../kept.tkx", folders.Real("kept.tkx"), 1},
      {"a folder", pick_folder, "work/sub/..", folders.base / "shared" / "deep", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const MessageBoxesAnswered questions(QMessageBox::Yes);
    WhenModalShows([&row](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      TypeIntoFileDialog(*dialog, row.typed, row.by_button);
    });
    EXPECT_EQ(fs::path(row.prompt()), row.expected);
    EXPECT_EQ(questions.Texts().size(), row.questions) << questions.Texts().join('\n').toStdString();
  }
  EXPECT_EQ(teskra::platform::ReadFileText(folders.Decoy("new.tkx")), "decoy\n");
}

// A folder to start in that steps up after a link starts where the system
// leads: a setting stored by an earlier build may hold one.
TEST(QtPrompts, AStartingFolderStepsUpFromTheFolderALinkNames) {
  const LinkedFolders folders;
  QString shown_folder;
  WhenModalShows([&](QWidget* modal) {
    shown_folder = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  CQtPrompts prompts;
  FilePromptRequest request;
  request.folder = (folders.base / "work" / "sub" / "..").string();
  EXPECT_EQ(prompts.PromptOpenFile(request), std::nullopt);
  EXPECT_EQ(shown_folder.toStdString(), (folders.base / "shared" / "deep").string());
}

TEST(QtPrompts, FilterTextWritesEachDescriptionWithItsOwnPatterns) {
  struct Row {
    const char* name;
    std::vector<FileFilter> filters;
    const char* expected;
  };
  const Row rows[] = {
      {"named already", {{"Teskra Files (*.tkx)", {"*.tkx"}}}, "Teskra Files (*.tkx)"},
      {"not named", {{"Windows Bitmap", {"*.bmp"}}}, "Windows Bitmap (*.bmp)"},
      {"semicolons become blanks", {{"Images (*.jpg;*.bmp)", {"*.jpg", "*.bmp"}}}, "Images (*.jpg *.bmp)"},
      {"no patterns: everything", {{"Anything", {}}}, "Anything (*)"},
      {"two entries", {{"JPEG (*.jpg)", {"*.jpg"}}, {"All Files (*.*)", {"*.*"}}},
       "JPEG (*.jpg);;All Files (*.*)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CQtPrompts::FilterText(row.filters).toStdString(), row.expected);
  }
}

}  // namespace
