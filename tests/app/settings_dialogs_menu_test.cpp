#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "dialogs/field_stress_dialog.h"
#include "dialogs/project_settings_dialog.h"
#include "dialogs/scale_wedges_dialog.h"
#include "dialogs/settings_command_ids.h"
#include "dialogs/settings_dialog_commands.h"
#include "dialogs/warning_dialog.h"
#include "document/undo_files.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/platform/temp_folder.h"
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

}  // namespace
