// A title read from a model file with one of the five bytes Windows-1252
// leaves undefined (here 0x81) could not be edited at all: every change was
// refused, naming the invisible character "\u0081", which the user never
// typed. A typed title is now refused only for a character the file's
// single-byte text has no byte for: the title, one character added in
// Analysis > Project Settings... of the program's main window, is saved with
// its byte as read, while a typed Greek sigma is still refused.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "dialogs/project_settings_dialog.h"
#include "document/teskra_doc.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/typed_characters.h"
#include "widgets/flat_button.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitleKey = "  title: ";

// The model file's line that holds the title, as bytes, without its line end.
std::string TitleLine(const std::string& file_text) {
  const std::size_t start = file_text.find(std::string("\r\n") + kTitleKey);
  if (start == std::string::npos) return {};
  const std::size_t end = file_text.find("\r\n", start + 2);
  return file_text.substr(start + 2, end - start - 2);
}

class UndefinedByteTitleFrameTest : public StartedProgramTest {
 protected:
  // The square example with the title as the bytes given.
  fs::path ModelTitled(const std::string& title_bytes) {
    std::string text = teskra::platform::ReadFileText(Example("tunnel_square_three_joints.tkx").toStdString());
    const std::string old_line = TitleLine(text);
    EXPECT_FALSE(old_line.empty());
    text.replace(text.find(old_line), old_line.size(), kTitleKey + ("\"" + title_bytes + "\""));
    const fs::path model = folder.path() / "north portal.tkx";
    teskra::platform::WriteFileText(model, text);
    return model;
  }

  // Analysis > Project Settings..., the caret put at the title's end by a
  // click and the End key, the text typed there and OK clicked; `after`
  // sees the dialog once OK was clicked.
  void AppendToTitle(const QString& typed, const std::function<void(CProjectSettingsDialog&)>& after) {
    dialogs.Then([typed, after](QDialog& shown) {
      auto& dialog = dynamic_cast<CProjectSettingsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      QLineEdit* title = dialog.TitleEdit();
      QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
      QTest::keyClick(title, Qt::Key_End);
      TypeCharacters(title, typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      after(dialog);
    });
    // The item as the 3D view's menu shows it, without a mnemonic.
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "Project Settings..."));
    ASSERT_TRUE(dialogs.AllStepsUsed());
  }

  // Ctrl+S as the user presses it: on whatever has the focus.
  void PressCtrlS() {
    ASSERT_TRUE(MakeActive(*main));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    Settle();
  }

  teskra::platform::TempFolder folder;
};

TEST_F(UndefinedByteTitleFrameTest, ATitleWithAnUndefinedByteIsEditedAndSavedWithThatByteWhileASigmaIsRefused) {
  const fs::path model = ModelTitled("North \x81 portal");
  CTeskraDoc* opened = OpenFromFileMenu(model.string());
  ASSERT_NE(opened, nullptr);
  CTeskraDoc& document = *opened;
  // The byte reads as the C1 control of its number, which keeps it.
  ASSERT_EQ(document.GetProjectSettings().GetTitle(), "North \xC2\x81 portal");
  const std::size_t shown = prompts.MessageTexts().size();

  AppendToTitle("!", [](CProjectSettingsDialog& dialog) { EXPECT_FALSE(dialog.isVisible()) << "the title is taken"; });
  EXPECT_EQ(prompts.MessageTexts().size(), shown) << "no refusal";
  EXPECT_EQ(document.GetProjectSettings().GetTitle(), "North \xC2\x81 portal!");
  PressCtrlS();
  ASSERT_FALSE(document.IsModified()) << "saved";
  const std::string saved = teskra::platform::ReadFileText(model);
  EXPECT_EQ(TitleLine(saved), std::string(kTitleKey) + "\"North \x81 portal!\"");

  const QString sigma = QString::fromUtf8("\xCF\x83");
  AppendToTitle(sigma, [](CProjectSettingsDialog& dialog) {
    EXPECT_TRUE(dialog.isVisible()) << "the refusal keeps the dialog open";
    EXPECT_TRUE(dialog.TitleEdit()->text().endsWith(QString::fromUtf8("portal!\xCF\x83")));
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
  EXPECT_EQ(prompts.MessageTexts().back(),
            "The title holds the character \"\xCF\x83\", which the single-byte text of model files "
            "(Windows-1252) lacks.\nPlease type another character.");
  EXPECT_EQ(document.GetProjectSettings().GetTitle(), "North \xC2\x81 portal!");
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(teskra::platform::ReadFileText(model), saved);
}

}  // namespace
