#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "app/settings_menu_places.h"
#include "dialogs/data_filter_dialog.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "views/info_viewer.h"
#include "views/views_registration.h"
#include "widgets/multi_check_list_box.h"
#include "widgets/printable_rich_edit.h"
#include "widgets/scripted_modal_runner.h"
#include "document/undo_files.h"
#include "foundation/settings/field_stress_settings.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/platform/temp_folder.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"

namespace {

constexpr int kFirstContour = 44001;
constexpr int kSigmaOne = 44004;
constexpr int kLastContour = 44008;
constexpr int kDisplayElements = 44223;

// The square example in the main window with the display and filter
// commands registered as at start-up; undo snapshots in a folder of the test.
class SettingsCommandsFrame : public testing::Test, public MainFrameFixture {
 protected:
  SettingsCommandsFrame()
      : MainFrameFixture({}, [](CAppRegistry& r) { RegisterSettingsCommands(r, MainWindowSettingsPlaces()); }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(snapshots.path());
    ASSERT_TRUE(opened);
    // The example as the first step, for the commands' steps to follow.
    document->RecordUndoableAction("Open");
    ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
    main->show();
  }
  void TearDown() override {
    host.CloseDocument(*document);
    ResetUndoFileSettings();
  }

  QAction* Action(int id) {
    main->GetRouter().RunUpdatePass();
    return registry.Commands().GetAction(id);
  }

  teskra::platform::TempFolder snapshots;
};

// Field Stress Visualization: grey while the model has no field stress;
// with one, the contour in force is checked and "Sigma 1" is one undo step
// named after the stress it contours.
TEST_F(SettingsCommandsFrame, ContourCommandsFollowTheFieldStress) {
  for (int id = kFirstContour; id <= kLastContour; ++id) EXPECT_FALSE(Action(id)->isEnabled()) << id;
  EXPECT_FALSE(Action(kDisplayElements)->isEnabled());

  document->GetContent().field_stress.SetStressType(kStressTypeConstant);
  document->GetContent().field_stress.SetContourDataType(kContourDataNone);
  for (int id = kFirstContour; id <= kLastContour; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Action(id)->isEnabled());
    EXPECT_EQ(Action(id)->isChecked(), id == kFirstContour);
  }
  EXPECT_FALSE(Action(kDisplayElements)->isEnabled()) << "no contours, no elements";

  Action(kSigmaOne)->trigger();
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Set contours to: Sigma One");
  EXPECT_EQ(document->GetFieldStressSettings().GetContourDataType(), 6303);
  EXPECT_TRUE(Action(kSigmaOne)->isChecked());
  EXPECT_FALSE(Action(kFirstContour)->isChecked());
  EXPECT_TRUE(Action(kDisplayElements)->isEnabled());
  EXPECT_TRUE(Action(kDisplayElements)->isChecked());
  Action(kDisplayElements)->trigger();
  EXPECT_FALSE(Action(kDisplayElements)->isChecked());
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Set contours to: Sigma One") << "no step of its own";
}

// The commands sit where a user looks for them: View > Display Options,
// Data Tips and Filter; the 3D popups' Field Stress Visualization; grayscale
// on the standard toolbar, checked while on; the data tips as radio marks.
TEST_F(SettingsCommandsFrame, CommandsOnTheMenusAndToolbar) {
  const auto texts = [this](const std::string& popup) {
    QStringList shown;
    for (const CMenuTable::Item& item : registry.Menus().Items(popup)) {
      // A command shows its text; a separator, a sub-menu and a command
      // under a caption of its own show their title.
      const CCommandEntry* entry = registry.Commands().Find(item.command_id);
      shown << (item.title.isEmpty() && entry != nullptr ? entry->text : item.title);
    }
    return shown;
  };
  EXPECT_TRUE(texts("6003/&View").contains("&Display Options..."));
  EXPECT_EQ(texts("6003/&View/Data &Tips"), (QStringList{"Ma&ximum", "Mi&nimum", "N&one"}));
  EXPECT_EQ(texts("6003/&View/&Filter"),
            (QStringList{"&Infoviewer Information...", "&Bolt Information...", "&Wedge Information..."}));
  for (const char* popup : {"Wedge", "MultiWedge"}) {
    SCOPED_TRACE(popup);
    EXPECT_EQ(texts(PanePopup(popup) + "/Field Stress Visualization"),
              (QStringList{"None", "Normal Stress", "Shear Stress", "Sigma 1", "Sigma 3", "Sigma X", "Sigma Y",
                           "Tau XY", "", "Display Elements"}));
  }
  EXPECT_TRUE(texts(PanePopup("Wedge")).contains("Wedge Information Filter..."));
  EXPECT_TRUE(texts(PanePopup("BoltsResults")).contains("Bolt Information Filter..."));

  QAction* grayscale = Action(44066);
  EXPECT_TRUE(main->GetToolbar(0)->actions().contains(grayscale));
  EXPECT_FALSE(grayscale->isChecked());
  grayscale->trigger();
  EXPECT_TRUE(document->GetDisplayOptions().IsGrayscale());
  EXPECT_TRUE(Action(44066)->isChecked());

  Action(44116)->trigger();
  EXPECT_EQ(document->GetDatabase().GetDataTipMode(), 117);
  EXPECT_TRUE(Action(44116)->isChecked());
  EXPECT_FALSE(Action(44115)->isChecked());
}

// The settings in a registry of the test's own, and the report's filter as
// the first document of a run finds it.
struct OwnFilterSettings {
  OwnFilterSettings() { CTeskraDoc::GetInfoViewerFilter() = CInfoFilterList(); }
  ~OwnFilterSettings() { CTeskraDoc::GetInfoViewerFilter() = CInfoFilterList(); }
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
};

// The real report view beside the side bar, its filter from View > Filter.
class ReportFilterFrame : public testing::Test, public OwnFilterSettings, public MainFrameFixture {
 protected:
  ReportFilterFrame()
      : MainFrameFixture({}, [](CAppRegistry& r) {
          RegisterViews(r);
          RegisterSettingsCommands(r, MainWindowSettingsPlaces());
        }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    CUniversalFrame* frame = OpenFrame(kViewInfoViewer);
    ASSERT_NE(frame, nullptr);
    main->show();
    view = dynamic_cast<CInfoViewer*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
  }

  QString Report() const { return view->GetRichEdit()->toPlainText(); }

  // Infoviewer Information... with one scripted step.
  void RunFilter(const std::function<void(CDataFilterDialog&)>& act) {
    main->GetRouter().RunUpdatePass();
    QAction* item = registry.Commands().GetAction(44144);
    ASSERT_TRUE(item->isEnabled());
    runner.Then([&](QDialog& shown) { act(dynamic_cast<CDataFilterDialog&>(shown)); });
    item->trigger();
    EXPECT_TRUE(runner.AllStepsUsed());
  }

  static void ClickCaption(CDataFilterDialog& dialog, const QString& caption) {
    CMultiCheckListBox* list = dialog.List();
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->text() == caption)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CheckBoxRect(i).center());
    }
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CInfoViewer* view = nullptr;
};

// Unticking "Wedge Information" takes the section out of the open report at
// once; Cancel brings it back and writes nothing; OK keeps it out and writes
// one "1" or "0" per caption.
TEST_F(ReportFilterFrame, TheOpenReportFollowsEachClick) {
  ASSERT_TRUE(Report().contains("Wedge Information"));
  RunFilter([&](CDataFilterDialog& dialog) {
    ClickCaption(dialog, "Wedge Information");
    EXPECT_FALSE(Report().contains("Wedge Information")) << "gone while the dialog is open";
    EXPECT_TRUE(Report().contains("Joint Orientations"));
    dialog.reject();
  });
  EXPECT_TRUE(Report().contains("Wedge Information"));
  CRegistryKey untouched(&store);
  EXPECT_FALSE(untouched.OpenKey(kInfoViewerFilterKey, false));

  RunFilter([&](CDataFilterDialog& dialog) {
    ClickCaption(dialog, "Wedge Information");
    dialog.accept();
  });
  EXPECT_FALSE(Report().contains("Wedge Information"));
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kInfoViewerFilterKey, false));
  EXPECT_EQ(key.ReadString("Wedge Information", "missing"), "0");
  EXPECT_EQ(key.ReadString("Joint Orientations", "missing"), "1");
  EXPECT_EQ(key.ReadString("Title", "missing"), "1");
}

}  // namespace
