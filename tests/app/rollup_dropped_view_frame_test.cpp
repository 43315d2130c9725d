// The main frame's roll-ups keep the view they work on as a plain pointer.
// Opened on the contour view, they stayed open while User Data's new scan
// was cancelled and the window dropped that view (the plots go with their
// results); once it was freed, the Lighting roll-up's Done went to the freed
// view for its pane and the program died in the cast. A view that its window
// drops is now given up by every roll-up working on it at once: the roll-up
// turns to the view the window shows instead. The same holds when the drop
// comes from inside a roll-up's own Apply (the Input Data roll-up's new
// computation, its scan cancelled).

#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/dock_form.h"
#include "dialogs/input_data_rollup.h"
#include "dialogs/lighting_options_rollup.h"
#include "dialogs/progress_dialog.h"
#include "dialogs/user_data_dialog.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "tests/app/contour_view_frame.h"
#include "tests/app/menu_clicks.h"
#include "tests/widgets/active_window.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/master_view.h"

namespace {

// The orientation panel's "User Data" button.
constexpr int kUserDataButton = 16528;
// The Input Data roll-up's Seismic Force box on its General page.
constexpr int kSeismicBox = 16277;

// A roll-up as the user opens it (the menu bar's menu, then the items down
// to it) and the click that uses it once more and closes it. Input Data
// comes first: its command closes the other roll-ups.
struct RollupCase {
  const char* name;
  CMainFrame::RollupSlot slot;
  QStringList menu_path;
  void (*use_and_close)(IModelessRollup& rollup);
};

const RollupCase kRollups[] = {
    {"InputData", CMainFrame::kInputDataRollup, {"&Analysis", "&Input Data..."},
     [](IModelessRollup& rollup) {
       QTest::mouseClick(dynamic_cast<CInputDataRollup&>(rollup).GetOkButton(), Qt::LeftButton);
     }},
    {"LightingOptions", CMainFrame::kLightingRollup, {"&Developer", "Coming Soon", "&Lighting Options..."},
     [](IModelessRollup& rollup) {
       auto& lighting = dynamic_cast<CLightingOptionsRollup&>(rollup);
       lighting.GetAmbientEdit()->setText("0.5");
       QTest::mouseClick(lighting.GetDoneButton(), Qt::LeftButton);
     }},
};

class RollupDroppedViewFrameTest;

// An action, taken with the roll-ups open on the contour view, whose new scan
// is cancelled in its progress window, so that the window drops the view.
struct DropPath {
  const char* name;
  void (RollupDroppedViewFrameTest::*drive)();
};

// The program started with the developer menu, which offers the Lighting
// Options roll-up.
class RollupDroppedViewFrameTest : public ContourViewFrameTest, public testing::WithParamInterface<DropPath> {
 public:
  void CancelUserDataScan();
  void CancelInputDataApplyScan();

 protected:
  void SetUp() override {
    {
      teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
      CRegistryStoreScope scope(&store);
      CRegistryKey key;
      ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Developer", true));
      ASSERT_TRUE(key.WriteBool("DeveloperMenu", 1));
    }
    ContourViewFrameTest::SetUp();
  }

  // The menu bar's menu opened and its items clicked down the path.
  bool ChooseMenuPath(const QStringList& path) {
    QMenu* menu = OpenMenuBarMenu(*main, path.front());
    for (qsizetype i = 1; menu != nullptr && i + 1 < path.size(); ++i) menu = OpenSubmenu(*menu, path[i]);
    const bool chosen = menu != nullptr && ClickMenuItem(*menu, path.back());
    Settle();
    return chosen;
  }

  // The progress window's Cancel clicked once the scan that follows shows it.
  static void CancelTheComingScan() {
    QTimer::singleShot(0, [] {
      if (auto* progress = qobject_cast<CProgressDialog*>(QApplication::activeModalWidget()))
        QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
    });
  }
};

// User Data from the orientation panel, OK, and the new scan cancelled in
// its progress window.
void RollupDroppedViewFrameTest::CancelUserDataScan() {
  dialogs.Then([](QDialog& shown) {
    auto& user_data = dynamic_cast<CUserDataDialog&>(shown);
    ASSERT_TRUE(MakeActive(user_data));
    CancelTheComingScan();
    QTest::mouseClick(user_data.OkButton(), Qt::LeftButton);
  });
  main->GetRouter().RunUpdatePass();
  CFlatButton* button = main->GetDockForm()->GetPanelButton(kUserDataButton);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(dialogs.AllStepsUsed());
}

// In the Input Data roll-up, Seismic Force ticked on its General page and
// Apply: the model is computed again and the scan that follows is
// cancelled. The roll-up that dropped the view stays open on it.
void RollupDroppedViewFrameTest::CancelInputDataApplyScan() {
  auto* rollup = dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
  ASSERT_NE(rollup, nullptr);
  ASSERT_TRUE(MakeActive(*rollup));
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kGeneralPage);
  auto* seismic = qobject_cast<QCheckBox*>(FindControl(rollup, kSeismicBox));
  ASSERT_NE(seismic, nullptr);
  QTest::mouseClick(seismic, Qt::LeftButton, {}, QPoint(6, seismic->height() / 2));
  ASSERT_TRUE(seismic->isChecked());
  CancelTheComingScan();
  QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
  ASSERT_TRUE(Document().GetContent().seismic.IsEnabled());
}

// Each roll-up that the contour view opened, after the window dropped that
// view: it no longer works on it (before and after it is freed), and using
// it and closing it runs on under the sanitizers.
TEST_P(RollupDroppedViewFrameTest, ARollupGivesUpTheViewItsWindowDrops) {
  CSphereDataView* contours = ShowContourView();
  ASSERT_NE(contours, nullptr);
  const QPointer<QWidget> dropped = contours->GetWidget();
  std::vector<IModelessRollup*> rollups;
  for (const RollupCase& row : kRollups) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(ChooseMenuPath(row.menu_path));
    IModelessRollup* rollup = main->GetRollup(row.slot);
    ASSERT_NE(rollup, nullptr);
    ASSERT_EQ(rollup->GetView(), contours) << "opened on the contour view";
    rollups.push_back(rollup);
  }

  (this->*GetParam().drive)();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Document().GetOptimizationData(), nullptr);
  ASSERT_FALSE(dropped.isNull()) << "dropped, freed only once the click has been handled";
  EXPECT_FALSE(dropped->isVisible());
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  CMasterView* shown = ActiveFrame()->GetActiveView();
  ASSERT_NE(shown, nullptr);
  for (std::size_t i = 0; i < rollups.size(); ++i) {
    SCOPED_TRACE(kRollups[i].name);
    EXPECT_EQ(main->GetRollup(kRollups[i].slot), rollups[i]) << "still open";
    EXPECT_EQ(rollups[i]->GetView(), shown) << "the roll-up turns to the view the window shows";
    EXPECT_EQ(rollups[i]->GetDocument(), &Document());
  }

  SettleAndFree();
  ASSERT_TRUE(dropped.isNull());
  for (std::size_t i = 0; i < rollups.size(); ++i) {
    SCOPED_TRACE(kRollups[i].name);
    ASSERT_EQ(main->GetRollup(kRollups[i].slot), rollups[i]);
    kRollups[i].use_and_close(*rollups[i]);
    SettleAndFree();
    EXPECT_EQ(main->GetRollup(kRollups[i].slot), nullptr) << "closed";
  }
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
}

INSTANTIATE_TEST_SUITE_P(Paths, RollupDroppedViewFrameTest,
                         testing::Values(DropPath{"UserDataOk", &RollupDroppedViewFrameTest::CancelUserDataScan},
                                         DropPath{"InputDataApply",
                                                  &RollupDroppedViewFrameTest::CancelInputDataApplyScan}),
                         [](const testing::TestParamInfo<DropPath>& info) { return std::string(info.param.name); });

}  // namespace
