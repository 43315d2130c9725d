#include <gtest/gtest.h>

#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/prompt_bar.h"
#include "app/undo_commands.h"
#include "dialogs/field_stress_dialog.h"
#include "dialogs/project_settings_dialog.h"
#include "dialogs/scale_wedges_dialog.h"
#include "dialogs/settings_command_ids.h"
#include "dialogs/settings_dialog_commands.h"
#include "dialogs/warning_dialog.h"
#include "document/undo_files.h"
#include "platform/shell.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/app/without_desktop_programs.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "views/views_registration.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/wedge_image_combo.h"

namespace {

// The real main frame on the square example with the settings commands
// registered as at start-up, their dialogs run from a script.
class SettingsDialogsMenuTest : public testing::Test, public MainFrameFixture {
 protected:
  SettingsDialogsMenuTest()
      : MainFrameFixture({}, [](CAppRegistry& registry) {
          RegisterViews(registry);
          RegisterSettingsDialogCommands(registry);
          RegisterUndoCommands(registry);
        }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(snapshots.path());
    ASSERT_TRUE(opened);
    // The example as the first step, for undo to come back to.
    document->RecordUndoableAction("Open");
    ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
    main->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    host.CloseDocument(*document);
    ResetUndoFileSettings();
  }

  QMenu* AnalysisMenu() const {
    for (QAction* action : main->menuBar()->actions()) {
      if (action->text() == "&Analysis") return action->menu();
    }
    return nullptr;
  }
  // The menu's item with that text, as the user picks it.
  QAction* Item(const QString& text) const {
    QMenu* menu = AnalysisMenu();
    if (menu == nullptr) return nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }

  // Project Settings from the menu, its title changed and OK clicked.
  void RetitleProject(const QString& title) {
    runner.Then([title](QDialog& shown) {
      auto& dialog = dynamic_cast<CProjectSettingsDialog&>(shown);
      dialog.TitleEdit()->setText(title);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    ASSERT_NE(Item("&Project Settings..."), nullptr);
    Item("&Project Settings...")->trigger();
    ASSERT_EQ(document->GetProjectSettings().GetTitle(), title.toStdString());
  }
  // F1 as the user presses it in a dialog, on whatever has its focus; then
  // a click on the button that closes it.
  static void PressF1AndClose(QDialog& shown, QAbstractButton* close) {
    ASSERT_TRUE(MakeActive(shown));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(shown.isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_F1);
    QTest::mouseClick(close, Qt::LeftButton);
  }
  // The help folder the build lays out.
  static std::filesystem::path BuiltHelpFolder() {
    return std::filesystem::path(TESKRA_BINARY_DIR) / "share" / "teskra" / "WebHelp";
  }
  // Ctrl+Z as the user presses it: on whatever has the focus. The window is
  // made active first, as a closed dialog gives the activation back only
  // through a window manager; its focus stays where the program put it.
  void PressCtrlZ() {
    ASSERT_TRUE(MakeActive(*main));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
  }

  teskra::platform::TempFolder snapshots;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
};

// Analysis > Field Stress... warns first, then opens the dialog on the active
// model, whose OK commits one step; Analysis > Project Settings... opens on
// the model's title.
TEST_F(SettingsDialogsMenuTest, TheAnalysisMenuOpensTheDialogsOnTheActiveModel) {
  QMenu* menu = AnalysisMenu();
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (QAction* action : menu->actions()) texts.push_back(action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(texts,
            (QStringList{"&Input Data...", "&Project Settings...", "-", "&Field Stress...", "&Scale Wedges..."}));

  runner.Then([](QDialog& shown) {
    auto& warning = dynamic_cast<CWarningDialog&>(shown);
    QTest::mouseClick(warning.OkButton(), Qt::LeftButton);
  });
  runner.Then([](QDialog& shown) {
    auto& dialog = dynamic_cast<CFieldStressDialog&>(shown);
    dialog.UseStressesBox()->click();
    dialog.Edit(CFieldStressDialog::kSigma1)->setText("20");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_NE(Item("&Field Stress..."), nullptr);
  ASSERT_TRUE(Item("&Field Stress...")->isEnabled());
  Item("&Field Stress...")->trigger();
  EXPECT_EQ(runner.titles(), (QStringList{"Warning", "Field Stress"}));
  EXPECT_EQ(document->GetFieldStressSettings().GetSigma1(), 20.0);
  EXPECT_EQ(document->GetUndoManager().GetActionList(true), std::vector<std::string>{"Define stresses"});

  runner.Then([this](QDialog& shown) {
    auto& dialog = dynamic_cast<CProjectSettingsDialog&>(shown);
    EXPECT_EQ(dialog.TitleEdit()->text().toStdString(), document->GetProjectSettings().GetTitle());
    dialog.TitleEdit()->setText("Drift 7");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_NE(Item("&Project Settings..."), nullptr);
  Item("&Project Settings...")->trigger();
  EXPECT_EQ(document->GetProjectSettings().GetTitle(), "Drift 7");

  // Scale Wedges opens on the wedge the model's settings showed last.
  runner.Then([](QDialog& shown) {
    auto& dialog = dynamic_cast<CScaleWedgesDialog&>(shown);
    EXPECT_EQ(dialog.WedgeList()->currentText(), "All Wedges");
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  ASSERT_NE(Item("&Scale Wedges..."), nullptr);
  EXPECT_TRUE(main->GetRouter().IsCommandEnabled(kIdScaleWedges)) << "the model can show its 3D view";
  Item("&Scale Wedges...")->trigger();
  EXPECT_EQ(runner.titles().back(), "Scale Wedges");
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Every step sends the focus to the prompt line, which once kept Ctrl+Z for
// its own empty text: only the first press undid anything. Now each press
// undoes one of three Project Settings changes, and Ctrl+Y redoes one.
TEST_F(SettingsDialogsMenuTest, CtrlZUndoesEveryStepWhereverTheFocusIs) {
  ASSERT_TRUE(MakeActive(*main));
  const std::string original = document->GetProjectSettings().GetTitle();
  for (const char* title : {"Drift 1", "Drift 2", "Drift 3"}) RetitleProject(title);
  QLineEdit* prompt_line = main->GetPromptBar()->GetEdit();
  ASSERT_TRUE(MakeActive(*main));
  EXPECT_EQ(QApplication::focusWidget(), prompt_line) << "the program puts the focus on the prompt line";

  for (const std::string& expected : {std::string("Drift 2"), std::string("Drift 1"), original}) {
    SCOPED_TRACE(expected);
    PressCtrlZ();
    EXPECT_EQ(document->GetProjectSettings().GetTitle(), expected);
  }
  EXPECT_EQ(QApplication::focusWidget(), prompt_line);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(document->GetProjectSettings().GetTitle(), "Drift 1");
}

// While the prompt line holds typed text, Ctrl+Z takes back the typing; once
// it is empty again, Ctrl+Z undoes the model's step.
TEST_F(SettingsDialogsMenuTest, ThePromptLineKeepsCtrlZForItsTypedText) {
  ASSERT_TRUE(MakeActive(*main));
  RetitleProject("Drift 1");
  QLineEdit* prompt_line = main->GetPromptBar()->GetEdit();
  ASSERT_TRUE(MakeActive(*main));
  ASSERT_EQ(QApplication::focusWidget(), prompt_line);
  QTest::keyClicks(prompt_line, "12");
  PressCtrlZ();
  EXPECT_EQ(prompt_line->text(), "");
  EXPECT_EQ(document->GetProjectSettings().GetTitle(), "Drift 1");
  PressCtrlZ();
  EXPECT_NE(document->GetProjectSettings().GetTitle(), "Drift 1");
}

// The side bar's Trend box, clicked and left as it was, has no typing of
// its own to take back: it once kept Ctrl+Z all the same, and nothing
// happened. Now Ctrl+Z there undoes the model's last step and Ctrl+Y redoes
// it, while a typed digit is still the box's to take back.
TEST_F(SettingsDialogsMenuTest, CtrlZInTheUntouchedTrendBoxUndoesTheLastStep) {
  ASSERT_TRUE(MakeActive(*main));
  const std::string original = document->GetProjectSettings().GetTitle();
  RetitleProject("Drift 1");
  CDockForm* side_bar = main->GetDockForm();
  ASSERT_NE(side_bar, nullptr);
  QLineEdit* trend = side_bar->GetInputEdit(CDockForm::kTrend);
  const auto click_trend = [&] {
    ASSERT_TRUE(MakeActive(*main));
    ASSERT_TRUE(trend->isVisible());
    ASSERT_TRUE(trend->isEnabled());
    QTest::mouseClick(trend, Qt::LeftButton, {}, trend->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), trend);
  };
  const QString shown = trend->text();
  ASSERT_FALSE(shown.isEmpty());

  click_trend();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(document->GetProjectSettings().GetTitle(), original) << "Ctrl+Z undid the last step";
  click_trend();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(document->GetProjectSettings().GetTitle(), "Drift 1") << "Ctrl+Y redid it";

  click_trend();
  QTest::keyClick(trend, Qt::Key_End);
  QTest::keyClick(trend, Qt::Key_5);
  ASSERT_EQ(trend->text(), shown + "5");
  QTest::keyClick(trend, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(trend->text(), shown) << "the typed digit is taken back";
  EXPECT_EQ(document->GetProjectSettings().GetTitle(), "Drift 1") << "and the model's step stays";
  // The box applies what it holds a second after the typing.
  QTRY_VERIFY_WITH_TIMEOUT(!side_bar->GetApplyTimer().isActive(), 5000);
}

// Without a program of the desktop to hand a page to (no xdg-open on PATH,
// no desktop named), F1 in Project Settings once did nothing visible; now a
// message names the page and the missing program.
TEST_F(SettingsDialogsMenuTest, F1WithoutTheDesktopsHandOverProgramNamesThePage) {
  main->SetHelpFolder(BuiltHelpFolder());
  const WithoutDesktopPrograms no_desktop;
  runner.Then([](QDialog& shown) {
    PressF1AndClose(shown, dynamic_cast<CProjectSettingsDialog&>(shown).CancelButton());
  });
  ASSERT_NE(Item("&Project Settings..."), nullptr);
  Item("&Project Settings...")->trigger();
  EXPECT_EQ(runner.titles(), QStringList{"Project Settings"});
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("Project_Settings.htm"), std::string::npos) << messages.front();
  EXPECT_NE(messages.front().find("(xdg-open)"), std::string::npos) << messages.front();
}

// F1 in the Field Stress dialog, on whatever has its focus, asks the desktop
// to open the dialog's page of the help folder the build lays out.
TEST_F(SettingsDialogsMenuTest, F1InTheFieldStressDialogOpensItsHelpPage) {
  main->SetHelpFolder(BuiltHelpFolder());
  teskra::platform::RecordingShell shell;
  main->SetShell(shell);
  runner.Then([](QDialog& shown) { QTest::mouseClick(dynamic_cast<CWarningDialog&>(shown).OkButton(), Qt::LeftButton); });
  runner.Then([](QDialog& shown) {
    PressF1AndClose(shown, dynamic_cast<CFieldStressDialog&>(shown).CancelButton());
  });
  ASSERT_NE(Item("&Field Stress..."), nullptr);
  Item("&Field Stress...")->trigger();
  EXPECT_EQ(runner.titles(), (QStringList{"Warning", "Field Stress"}));
  ASSERT_EQ(shell.opened_urls.size(), 1u);
  const QUrl opened(QString::fromStdString(shell.opened_urls.front()));
  EXPECT_EQ(opened.fileName(), "Field_Stress.htm");
  EXPECT_TRUE(std::filesystem::is_regular_file(opened.toLocalFile().toStdString()));
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

}  // namespace
