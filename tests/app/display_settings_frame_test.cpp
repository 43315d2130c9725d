#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <string>

#include "app/settings_menu_places.h"
#include "dialogs/display_options_dialog.h"
#include "dialogs/display_options_table.h"
#include "dialogs/set_defaults_dialog.h"
#include "document/registry_paths.h"
#include "document/settings_defaults_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/qt_support/gl_required.h"
#include "view3d/opengl_view.h"
#include "view3d/view3d_registration.h"
#include "widgets/app_registry.h"
#include "widgets/flat_combo_box.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/scripted_modal_runner.h"

namespace {

constexpr int kBackgroundPicker = 16342;
constexpr int kShowJointColours = 16598;
constexpr int kWireFrame = 16597;
constexpr int kVertexMarkers = 16113;
constexpr int kVertexLines = 16114;
constexpr int kVolumeDecimals = 16111;
constexpr int kSideBarFontButton = 16576;

// The settings live in a registry of the test's own, with the program's
// defaults key, before the document reads its display options.
struct OwnSettings {
  OwnSettings() { SetSettingsDefaultsKey(kAppDefaultsRegistryKey); }
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
};

QMenu* SubMenu(const QList<QAction*>& actions, const QString& title) {
  for (QAction* action : actions) {
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  }
  return nullptr;
}

// The menu bar's View menu as the user opens it, and its item of the command.
QAction* ViewMenuItem(CMainFrame& main, int id) {
  QMenu* view = SubMenu(main.menuBar()->actions(), "&View");
  if (view == nullptr) return nullptr;
  emit view->aboutToShow();
  for (QAction* action : view->actions()) {
    if (action->data().toInt() == id) return action;
  }
  return nullptr;
}

// The square example in "4 Views" of the main window, with the display
// commands on the menus as at start-up.
class DisplaySettingsFrame : public testing::Test, public OwnSettings, public MainFrameFixture {
 protected:
  DisplaySettingsFrame()
      : MainFrameFixture({}, [](CAppRegistry& r) {
          RegisterView3D(r);
          RegisterSettingsCommands(r, MainWindowSettingsPlaces());
        }) {}

  void SetUp() override {
    TESKRA_REQUIRE_GL();
    ASSERT_TRUE(opened);
    main->show();
    frame = OpenFrame(kView3DWedges);
    ASSERT_NE(frame, nullptr);
    front = dynamic_cast<COpenGLView*>(frame->GetStore().GetViews(kView3DWedges).at(2));
    ASSERT_NE(front, nullptr);
  }

  // The pane's picture now, written for a person to look at; the colour of
  // its top right corner, clear of the title at the top left.
  QColor Corner(const std::string& name) const {
    const QImage picture = front->grabFramebuffer();
    picture.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/" + name + ".png"));
    return picture.pixelColor(picture.width() - 11, 10);
  }

  // Display Options chosen from the View menu, with one scripted step.
  void RunFromMenu(const std::function<void(CDisplayOptionsDialog&)>& act) {
    main->GetRouter().RunUpdatePass();
    QAction* item = ViewMenuItem(*main, 44038);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    runner.Then([&](QDialog& shown) { act(dynamic_cast<CDisplayOptionsDialog&>(shown)); });
    item->trigger();
    EXPECT_TRUE(runner.AllStepsUsed());
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CUniversalFrame* frame = nullptr;
  COpenGLView* front = nullptr;
};

}  // namespace

// From the menu: the 3D background turns black in the pane while the dialog
// is open; joint colours clear the wire frames, markers off with lines off
// sets the lines; Cancel gives the pane its white corner and the document
// its fonts and decimals back, and the page opens again next time.
TEST_F(DisplaySettingsFrame, ChangesShowInThePaneAtOnceAndCancelPutsThemBack) {
  CDisplayOptions start = document->GetDisplayOptions();
  start.m_wireframe_wedges = 1;
  start.SetVertexLines(false);
  document->ApplyDisplayOptions(start);
  EXPECT_EQ(Corner("display_options_corner_before"), QColor(Qt::white));

  QColor while_open;
  RunFromMenu([&](CDisplayOptionsDialog& dialog) {
    ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
    PickPaletteColour(dialog.Picker(kBackgroundPicker), PaletteIndexOf(0x000000));
    while_open = Corner("display_options_corner_black");
    ClickTab(dialog.Tabs(), kDisplayPageGeneral);
    ClickIndicator(dialog.CheckBox(kShowJointColours));
    EXPECT_EQ(document->GetDisplayOptions().m_wireframe_wedges, 0);
    EXPECT_FALSE(dialog.CheckBox(kWireFrame)->isChecked());
    QComboBox* volume = dialog.DecimalList(kVolumeDecimals);
    volume->setCurrentIndex(9);
    emit volume->activated(9);
    runner.Then([](QDialog& fonts) {
      QFont chosen("DejaVu Sans");
      chosen.setPointSize(12);
      static_cast<QFontDialog&>(fonts).setCurrentFont(chosen);
      fonts.accept();
    });
    QTest::mouseClick(dialog.Button(kSideBarFontButton), Qt::LeftButton);
    ClickTab(dialog.Tabs(), kDisplayPageTunnelAxisPlot);
    ClickIndicator(dialog.CheckBox(kVertexMarkers));
    EXPECT_TRUE(dialog.CheckBox(kVertexLines)->isChecked());
    EXPECT_EQ(document->GetDisplayOptions().GetVertexLines(), 1);
    EXPECT_EQ(document->GetDisplayOptions().m_decimal_places.GetDecimals(kQuantityVolume), 9);
    dialog.reject();
  });
  EXPECT_EQ(while_open, QColor(Qt::black));
  EXPECT_EQ(Corner("display_options_corner_after_cancel"), QColor(Qt::white));
  EXPECT_EQ(document->GetDisplayOptions(), start) << "fonts, decimals and switches back";

  int page = -1;
  RunFromMenu([&](CDisplayOptionsDialog& dialog) {
    page = dialog.Tabs()->currentIndex();
    dialog.reject();
  });
  EXPECT_EQ(page, kDisplayPageTunnelAxisPlot);
}

// "Restore original program defaults" then Cancel: the pane and the
// document keep their options; the stored defaults are the program's, and a
// new document starts from them.
TEST_F(DisplaySettingsFrame, RestoringProgramDefaultsThenCancelOnlyResetsTheStoredDefaults) {
  CDisplayOptions stored;
  stored.m_colour_background_opengl = 0x0000FF;
  stored.SaveToRegistry();
  CDisplayOptions start = document->GetDisplayOptions();
  start.m_colour_background_opengl = 0x00FF00;
  document->ApplyDisplayOptions(start);
  EXPECT_EQ(Corner("display_options_green"), QColor(Qt::green));

  RunFromMenu([&](CDisplayOptionsDialog& dialog) {
    runner.Then([](QDialog& ask) {
      auto& defaults = dynamic_cast<CSetDefaultsDialog&>(ask);
      ClickIndicator(defaults.RestoreButton());
      defaults.accept();
    });
    QTest::mouseClick(dialog.Button(kDisplayDefaultsId), Qt::LeftButton);
    EXPECT_EQ(Corner("display_options_restored"), QColor(Qt::white)) << "the program's white, at once";
    dialog.reject();
  });
  EXPECT_EQ(document->GetDisplayOptions(), start);
  EXPECT_EQ(Corner("display_options_green_again"), QColor(Qt::green));
  CDisplayOptions reread;
  reread.LoadFromRegistry();
  EXPECT_EQ(reread, CDisplayOptions());
  EXPECT_EQ(host.AddDocument().GetDisplayOptions().m_colour_background_opengl, 0xFFFFFFu);
}
