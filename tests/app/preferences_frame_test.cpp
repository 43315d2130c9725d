#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

#include "app/preferences_command.h"
#include "app/settings_menu_places.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/settings_dialog_commands.h"
#include "document/registry_paths.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/whole_text.h"

namespace {

constexpr const char* kWarningValues[] = {"DoNotShowElevationWater", "DoNotShowGravityFieldStress",
                                          "DoNotShowFieldStressWarning", "GettingStartedScreen"};

// The settings live in a registry of the test's own.
struct OwnRegistry {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
};

QAction* ViewMenuItem(CMainFrame& main, int id) {
  for (QAction* top : main.menuBar()->actions()) {
    if (top->text() != "&View" || top->menu() == nullptr) continue;
    emit top->menu()->aboutToShow();
    for (QAction* action : top->menu()->actions())
      if (action->data().toInt() == id) return action;
  }
  return nullptr;
}

// The square example in the main window, Preferences on the View menu.
class PreferencesFrame : public testing::Test, public OwnRegistry, public MainFrameFixture {
 protected:
  PreferencesFrame()
      : MainFrameFixture({}, [](CAppRegistry& r) {
          RegisterPreferencesCommand(r);
          RegisterSettingsDialogCommands(r);
        }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", std::string(kAppRegistryKey) + "\\Preferences");
    ASSERT_TRUE(opened);
    ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
    main->show();
  }

  // The undo settings are the process's: later tests start from none.
  void TearDown() override { ResetUndoFileSettings(); }

  // Preferences from the View menu, with one scripted step.
  void RunFromMenu(const std::function<void(CPreferencesDialog&)>& act) {
    main->GetRouter().RunUpdatePass();
    QAction* item = ViewMenuItem(*main, 44087);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "P&references...");
    runner.Then([&](QDialog& shown) { act(dynamic_cast<CPreferencesDialog&>(shown)); });
    item->trigger();
    EXPECT_TRUE(runner.AllStepsUsed());
  }

  int WarningValuesLeft() {
    CRegistryKey key(&store);
    if (!key.OpenKey(kWarningsRegistryKey, false)) return 0;
    int left = 0;
    for (const char* name : kWarningValues) left += key.ReadBool(name, -1) == 1 ? 1 : 0;
    return left;
  }

  std::string Stored(const char* key_name, const char* value) {
    CRegistryKey key(&store);
    if (!key.OpenKey(std::string(kAppRegistryKey) + key_name, false)) return "missing key";
    return key.ReadString(value, "missing");
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
};

// "Reset" then Cancel restores nothing; "Reset" then OK deletes the four
// warning values and the run's warned flags, so the field-stress warning
// shows again at the next Field Stress command.
TEST_F(PreferencesFrame, ResetTakesEffectOnlyAfterOk) {
  {
    CRegistryKey key(&store);
    ASSERT_TRUE(key.OpenKey(kWarningsRegistryKey, true));
    for (const char* name : kWarningValues) key.WriteBool(name, 1);
  }
  main->ElevationWaterWarned() = true;
  main->GravityStressWarned() = true;
  // Field Stress, as a user chooses it: its dialog alone while the warning is switched off.
  const auto field_stress = [this] {
    main->GetRouter().RunUpdatePass();
    runner.Then([](QDialog& shown) { shown.reject(); });
    registry.Commands().GetAction(44201)->trigger();
    return runner.titles().back();
  };
  EXPECT_NE(field_stress(), "Warning");
  RunFromMenu([](CPreferencesDialog& dialog) {
    QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(WarningValuesLeft(), 4);
  EXPECT_TRUE(main->ElevationWaterWarned());
  EXPECT_NE(field_stress(), "Warning");

  RunFromMenu([](CPreferencesDialog& dialog) {
    QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(WarningValuesLeft(), 0);
  EXPECT_FALSE(main->ElevationWaterWarned());
  EXPECT_FALSE(main->GravityStressWarned());
  const int before = static_cast<int>(runner.titles().size());
  runner.Then([](QDialog& warning) { warning.accept(); });
  field_stress();
  ASSERT_EQ(runner.titles().size(), before + 2);
  EXPECT_EQ(runner.titles()[before], "Warning") << "the field-stress warning first";
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The Chart Copy Format list showed "Enhanced MetaF": the dialog fills its
// lists as it shows, after its layout had sized each box for no items. Now
// the user opens the list with a click, sees every choice whole, clicks
// "Enhanced MetaFile" and the closed box shows all of it, as every other
// box of the dialog shows each of its choices.
TEST_F(PreferencesFrame, EveryListShowsItsChoicesWhole) {
  RunFromMenu([](CPreferencesDialog& dialog) {
    ASSERT_TRUE(MakeActive(dialog));
    QApplication::processEvents();
    QComboBox* formats = dialog.ChartCopyList();
    QTest::mouseClick(formats, Qt::LeftButton, {}, QPoint(10, formats->height() / 2));
    QAbstractItemView* list = formats->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 2000));
    const QModelIndex enhanced = formats->model()->index(formats->findText("Enhanced MetaFile"), 0);
    ASSERT_TRUE(enhanced.isValid());
    EXPECT_GE(list->visualRect(enhanced).width(), formats->fontMetrics().horizontalAdvance("Enhanced MetaFile"));
    SavePicture(list->window()->grab().toImage(), "preferences_chart_copy_list.png");
    // The list takes a release at once after its opening for the end of
    // the opening click; a user reads before clicking.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(enhanced).center());
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 2000));
    EXPECT_EQ(formats->currentText(), "Enhanced MetaFile");
    EXPECT_GE(ComboTextRoom(*formats), formats->fontMetrics().horizontalAdvance("Enhanced MetaFile"))
        << "not \"Enhanced MetaF\"";
    EXPECT_EQ(HoverTip(*formats, QPoint(10, formats->height() / 2)), "") << "the whole text needs no tip";
    GrabPicture(dialog, "preferences_dialog.png");
    for (QComboBox* box : {dialog.InitialViewList(), dialog.DataTipsList(), dialog.SideBarList()}) {
      for (int k = 0; k < box->count(); ++k) {
        SCOPED_TRACE(box->itemText(k).toStdString());
        EXPECT_GE(ComboTextRoom(*box), ComboItemTextWidth(*box, k));
      }
    }
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
}

// Each choice is stored under its name in the words of earlier runs, and
// the side bar moves to its side at once.
TEST_F(PreferencesFrame, ChoicesAreKeptStoredAndTheSideBarMoves) {
  ASSERT_FALSE(main->IsSideBarOnLeft());
  RunFromMenu([](CPreferencesDialog& dialog) {
    dialog.ChartCopyList()->setCurrentIndex(dialog.ChartCopyList()->findText("Enhanced MetaFile"));
    dialog.SideBarList()->setCurrentIndex(dialog.SideBarList()->findText("Left Side"));
    dialog.DataTipsList()->setCurrentIndex(dialog.DataTipsList()->findText("None"));
    dialog.InitialViewList()->setCurrentIndex(dialog.InitialViewList()->findText("Stereonet"));
    dialog.ArcEdit()->setText("10000");
    QTest::mouseClick(dialog.ClearUndoBox(), Qt::LeftButton, {}, QPoint(6, dialog.ClearUndoBox()->height() / 2));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(main->IsSideBarOnLeft());
  QCoreApplication::processEvents();
  const QImage window = main->grab().toImage();
  window.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/preferences_side_bar_left.png"));
  EXPECT_LT(main->GetSideBarDock()->geometry().right(), main->GetMdiArea()->mapTo(main.get(), QPoint(0, 0)).x())
      << "the side bar lies left of the windows";
  EXPECT_EQ(Stored("\\Preferences", "ChartCopyFormat"), "EnhancedMetaFile");
  EXPECT_EQ(Stored("\\Preferences", "m_initial_data_tip_state"), "None");
  EXPECT_EQ(Stored("\\Preferences", "InitialView"), "Stereonet");
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", false));
  EXPECT_EQ(key.ReadInt("DxfArcDisc", 0), 10000);
  CRegistryKey side(&store);
  ASSERT_TRUE(side.OpenKey(std::string(kAppRegistryKey) + "\\DocForm", false));
  EXPECT_EQ(side.ReadBool("OnLeft", 0), 1);
  EXPECT_TRUE(GetClearUndosAfterSave());
  EXPECT_EQ(key.ReadBool("Clear Undos After Save", 0), 1);
  EXPECT_EQ(main->GetPreferences().initial_view_kind, kViewStereonet);
  EXPECT_EQ(main->GetPreferences().dxf_arc_disc, 10000);

  int shown_side = -1;
  RunFromMenu([&](CPreferencesDialog& dialog) {
    shown_side = dialog.GetValues().side_bar_location;
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(shown_side, 1) << "the dialog opens on the side the bar is on";
}

// An arc count of 0 keeps the dialog open; nothing is stored until a valid
// value is given.
TEST_F(PreferencesFrame, ARefusedValueStoresNothing) {
  RunFromMenu([](CPreferencesDialog& dialog) {
    dialog.ArcEdit()->setText("0");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 10000."});
  EXPECT_EQ(Stored("\\Preferences", "ChartCopyFormat"), "missing key");
}

}  // namespace
