/*
 * Drives the Add Property dialog through simulated clicks and typing and checks what it accepts,
 * refuses and hands back. The dialog tests queue a step on the scripted runner and then call
 * RunModal, which runs that step against the shown dialog. Once RunModal has returned, they read
 * the result, the recorded messages and the dialog's getters. The fixture supplies the prompts,
 * the runner and a temporary model file. The last test shows no dialog and calls the name maker
 * directly.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/add_property_dialog.h"
#include "platform/recording_prompts.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::RecordingPrompts;

// Sends key presses instead of calling setText, so the edit handles the text as user input. The
// old text is selected first so that the first key replaces it; an empty string sends no key and
// would leave the old text in place.
void TypeInto(QLineEdit* edit, const std::string& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromStdString(text));
}

// The reference cast throws std::bad_cast if a step meets another kind of dialog, so a step can't
// go on with the wrong one.
CAddPropertyDialog& AsAddProperty(QDialog& dialog) { return dynamic_cast<CAddPropertyDialog&>(dialog); }

class AddPropertyDialog : public testing::Test {
 protected:
  AddPropertyDialog() {
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before a test body starts. This one line of text is enough for the dialog to accept the
    // file.
    std::ofstream(model_file) << "teskra model:\n";
  }
  RecordingPrompts prompts;
  CScriptedModalRunner runner;
  // Members are built in declaration order: the environment needs prompts and runner above it, and
  // model_file needs folder.
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  teskra::platform::TempFolder folder;
  const std::string model_file = (folder.path() / "other.tkx").string();
};

// The dialog opens on copies of one property: the count takes input, the
// file name does not; choosing the import turns that round.
TEST_F(AddPropertyDialog, OpensOnOneCopyAndEnablesTheControlsOfTheChosenOption) {
  CAddPropertyDialog dialog;
  dialog.SetCaption("Add Bolt Property");
  // The step has to be queued before RunModal, which returns only when the dialog is finished.
  runner.Then([](QDialog& shown) {
    CAddPropertyDialog& add = AsAddProperty(shown);
    EXPECT_EQ(shown.windowTitle(), "Add Bolt Property");
    EXPECT_TRUE(add.GetOptionButton(CAddPropertyDialog::kCopyCurrent)->isChecked());
    EXPECT_EQ(add.GetCountEdit()->text(), "1");
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&shown, 16246))->text(), "Number of properties to add:");
    EXPECT_TRUE(add.GetCountEdit()->isEnabled());
    EXPECT_TRUE(FindControl(&shown, 16118)->isEnabled());
    EXPECT_FALSE(add.GetFileEdit()->isEnabled());
    EXPECT_FALSE(add.GetBrowseButton()->isEnabled());
    GrabPicture(shown, "add_property_dialog.png");
    ClickIndicator(add.GetOptionButton(CAddPropertyDialog::kImportFromFile));
    EXPECT_FALSE(add.GetCountEdit()->isEnabled());
    EXPECT_FALSE(FindControl(&shown, 16118)->isEnabled());
    EXPECT_TRUE(add.GetFileEdit()->isEnabled());
    EXPECT_TRUE(add.GetBrowseButton()->isEnabled());
    ClickIndicator(add.GetOptionButton(CAddPropertyDialog::kAddDefaults));
    EXPECT_TRUE(add.GetCountEdit()->isEnabled());
    EXPECT_FALSE(add.GetFileEdit()->isEnabled());
  });
  // The step presses neither OK nor Cancel, and a dialog left open this way is expected to come
  // back as Rejected.
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  // Without this check, a step that never ran would skip its expectations and the test would still
  // pass.
  EXPECT_TRUE(runner.AllStepsUsed());
}

// OK checks what the chosen option uses and nothing else: the count only
// for copies and defaults, the file only for the import.
TEST_F(AddPropertyDialog, OkRefusesWhatTheChosenOptionCannotUse) {
  struct Case {
    const char* name;
    int option;
    std::string count;
    std::string file;
    const char* message;  // null: accepted
    // Id of the control that must hold the focus after a refusal; accepted rows carry 0, which is
    // not read.
    int focus_id;
  };
  const Case cases[] = {
      {"import without a file", CAddPropertyDialog::kImportFromFile, "1", "", "Please enter a valid file name", 16534},
      {"import of a missing file", CAddPropertyDialog::kImportFromFile, "1", model_file + ".gone",
       "Please enter a valid file name", 16534},
      {"import of a folder", CAddPropertyDialog::kImportFromFile, "1", folder.path().string(),
       "Please enter a valid file name", 16534},
      {"no copies", CAddPropertyDialog::kCopyCurrent, "0", "", "Enter a positive number", 16353},
      {"fewer than no defaults", CAddPropertyDialog::kAddDefaults, "-3", "", "Enter a positive number", 16353},
      {"letters for a count", CAddPropertyDialog::kCopyCurrent, "two", "", "Please enter an integer.", 16353},
      // Above the spin's range: a million copies once froze the window for
      // a minute and took gigabytes.
      {"40000 copies", CAddPropertyDialog::kCopyCurrent, "40000", "", "Please enter an integer between 1 and 32767.",
       16353},
      {"one default more than the spin offers", CAddPropertyDialog::kAddDefaults, "32768", "",
       "Please enter an integer between 1 and 32767.", 16353},
      {"import with a count of 0", CAddPropertyDialog::kImportFromFile, "0", model_file, nullptr, 0},
      {"import with a count of 40000", CAddPropertyDialog::kImportFromFile, "40000", model_file, nullptr, 0},
      {"three defaults", CAddPropertyDialog::kAddDefaults, "3", "", nullptr, 0},
      {"as many copies as the spin offers", CAddPropertyDialog::kCopyCurrent, "32767", "", nullptr, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A fresh recorder for each row keeps an earlier row's messages out of the comparison. The
    // inner scope names only the prompts, and the steps still go through the fixture's runner.
    RecordingPrompts answers;
    CScopedDialogEnvironment scope{&answers};
    CAddPropertyDialog dialog;
    runner.Then([&row](QDialog& shown) {
      CAddPropertyDialog& add = AsAddProperty(shown);
      // The application reports a focus widget only while one of its windows is active, so the
      // focus check below depends on this. A failed ASSERT here leaves the lambda only, not the
      // test.
      ASSERT_TRUE(MakeActive(shown));
      // The count is typed before the option is chosen because the import disables this edit, and
      // a disabled edit takes no focus. The file goes in through setText, which works on a
      // disabled edit too.
      TypeInto(add.GetCountEdit(), row.count);
      ClickIndicator(add.GetOptionButton(row.option));
      add.GetFileEdit()->setText(QString::fromStdString(row.file));
      add.GetOkButton()->click();
      if (row.message != nullptr) {
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), FindControl(&shown, row.focus_id));
      }
    });
    const int result = RunModal(dialog);
    if (row.message == nullptr) {
      EXPECT_EQ(result, QDialog::Accepted);
      EXPECT_TRUE(answers.MessageTexts().empty());
      EXPECT_EQ(dialog.GetResultOption(), row.option);
      // This holds for the import rows as well: their counts of 0 and 40000 come back unchanged
      // although no range was applied, so the number means something only together with the
      // option.
      EXPECT_EQ(dialog.GetNumberToAdd(), std::stoi(row.count));
      EXPECT_EQ(dialog.GetFileName(), row.file);
    } else {
      EXPECT_EQ(result, QDialog::Rejected);
      EXPECT_EQ(answers.MessageTexts(), std::vector<std::string>{row.message});
      // A refused OK leaves the option the caller reads as it was.
      EXPECT_EQ(dialog.GetResultOption(), CAddPropertyDialog::kCopyCurrent);
    }
  }
}

// Beside a list of 9995 joint properties (limit 10000) a count the spin
// offers but the room does not is refused with the room left; a count
// outside the spin's range keeps its range message; the import's count is
// not read.
TEST_F(AddPropertyDialog, OkRefusesACountPastTheRoomLeft) {
  struct Case {
    const char* name;
    int option;
    std::string count;
    const char* message;  // null: accepted
  };
  // The room is 10000 - 9995 = 5, so 6 is refused and 5 is accepted. 40000 breaks both limits and
  // gets the range message, which shows that the range is checked before the room.
  const Case cases[] = {
      {"one copy more than fits", CAddPropertyDialog::kCopyCurrent, "6",
       "The list holds 9995 of 10000 joint properties; at most 5 more can be added."},
      {"defaults by the thousand", CAddPropertyDialog::kAddDefaults, "1000",
       "The list holds 9995 of 10000 joint properties; at most 5 more can be added."},
      {"more than the spin offers", CAddPropertyDialog::kAddDefaults, "40000",
       "Please enter an integer between 1 and 32767."},
      {"as many as fit", CAddPropertyDialog::kCopyCurrent, "5", nullptr},
      {"an import", CAddPropertyDialog::kImportFromFile, "1000", nullptr},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    RecordingPrompts answers;
    CScopedDialogEnvironment scope{&answers};
    CAddPropertyDialog dialog;
    // Takes the limit first and the number already held second, and must be set before the dialog
    // runs.
    dialog.SetRoom(kJointPropertyLimit, 9995);
    runner.Then([&row, this](QDialog& shown) {
      CAddPropertyDialog& add = AsAddProperty(shown);
      ASSERT_TRUE(MakeActive(shown));
      TypeInto(add.GetCountEdit(), row.count);
      ClickIndicator(add.GetOptionButton(row.option));
      // Every row gets an existing file, so the import row can't fail on its file and tests only
      // that its count of 1000 is ignored.
      add.GetFileEdit()->setText(QString::fromStdString(model_file));
      add.GetOkButton()->click();
      if (row.message != nullptr) {
        EXPECT_EQ(QApplication::focusWidget(), add.GetCountEdit());
      }
    });
    const int result = RunModal(dialog);
    EXPECT_EQ(result, row.message == nullptr ? QDialog::Accepted : QDialog::Rejected);
    // Comparing the whole list also catches a second message after a refusal and a stray one after
    // an acceptance.
    EXPECT_EQ(answers.MessageTexts(),
              row.message == nullptr ? std::vector<std::string>{} : std::vector<std::string>{row.message});
  }
}

// "..." asks for a model file and puts the chosen path into the file edit,
// the caret after it.
TEST_F(AddPropertyDialog, BrowsePutsTheChosenModelFileIntoTheEdit) {
  CAddPropertyDialog dialog;
  // Choosing the import before the dialog is shown makes it open with the browse button enabled;
  // with the initial option the click below would do nothing.
  dialog.SetResultOption(CAddPropertyDialog::kImportFromFile);
  // The answer is queued ahead of the click, since the browse button asks for the file while the
  // click is being handled.
  prompts.AnswerFile(model_file);
  runner.Then([this](QDialog& shown) {
    CAddPropertyDialog& add = AsAddProperty(shown);
    EXPECT_TRUE(add.GetOptionButton(CAddPropertyDialog::kImportFromFile)->isChecked());
    add.GetBrowseButton()->click();
    EXPECT_EQ(add.GetFileEdit()->text().toStdString(), model_file);
    EXPECT_EQ(add.GetFileEdit()->cursorPosition(), add.GetFileEdit()->text().size());
    add.GetOkButton()->click();
  });
  ASSERT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_EQ(dialog.GetFileName(), model_file);
  // Exactly one request was recorded, so OK did not ask for the file again.
  ASSERT_EQ(prompts.records().size(), 1u);
  const auto& request = prompts.records().front().file;
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Teskra Files (*.tkx)");
  // The extension is given without a dot, unlike the pattern in the filter's description.
  EXPECT_EQ(request.default_extension, "tkx");
}

// The caller's names: one new name per property, each added to the names in
// use before the next is made.
TEST_F(AddPropertyDialog, MakesNamesThatDifferFromTheNamesInUse) {
  CAddPropertyDialog dialog;
  dialog.SetBaseName("Bolt Property");
  dialog.NamesInUse() = {"Bolt Property 1", "Bolt Property 2"};
  // A null format numbers the name in the same way as "%s %d". With true the name always gets a
  // number, and 1 and 2 are taken, so the result is 3.
  EXPECT_EQ(dialog.MakeUniqueName(nullptr, true), "Bolt Property 3");
  // The test adds the name itself, as a caller must, so that the next call moves on to 4.
  dialog.NamesInUse().push_back("Bolt Property 3");
  EXPECT_EQ(dialog.MakeUniqueName("%s %d", true), "Bolt Property 4");
  dialog.SetBaseName("X");
  dialog.NamesInUse().clear();
  // With false the bare base name is returned while it is free; once "X" is in use, the format
  // applies and numbering starts at 1, giving "X (1)".
  EXPECT_EQ(dialog.MakeUniqueName("%s (%d)", false), "X");
  dialog.NamesInUse() = {"X"};
  EXPECT_EQ(dialog.MakeUniqueName("%s (%d)", false), "X (1)");
}

}  // namespace
