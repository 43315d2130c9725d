#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/dock_form.h"
#include "app/view_selection.h"
#include "dialogs/tunnel_axis_plot_settings_command.h"
#include "dialogs/tunnel_axis_plot_settings_dialog.h"
#include "dialogs/user_data_command.h"
#include "dialogs/user_data_dialog.h"
#include "dialogs/user_data_equation_dialog.h"
#include "document/optimization_data.h"
#include "document/user_data_equations.h"
#include "foundation/expression/quantity_source.h"
#include "platform/memory_registry_store.h"
#include "foundation/registry/registry_store_access.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/orientation_plot_view.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/whole_text.h"

namespace {

constexpr int kSettingsButton = 16555;
constexpr int kUserDataButton = 16528;
// Study quantities by their codes.
constexpr int kRequiredPressure = 8216;
constexpr int kFallingWedges = 8206;
constexpr int kFactorOfSafety = 8204;

// An orientation plot that remembers what the side bar asks it to show. A
// new one starts with the quantity the document keeps for the next plot.
class CRecordingPlot : public QWidget, public CMasterView, public IOrientationPlotView {
 public:
  CRecordingPlot(const CViewContext& context, int kind) : QWidget(context.parent) {
    SetViewKind(kind);
    Bind(&context.document, context.main_frame);
    data_to_plot = context.document.GetSupportDefaults().side_bar_axis_quantity;
  }
  QWidget* GetWidget() override { return this; }
  int GetDataToPlot() const override { return data_to_plot; }
  void SetDataToPlot(int code) override { data_to_plot = code; }
  int GetBubbleSize() const override { return bubble_size; }
  void SetBubbleSize(int code) override { bubble_size = code; }

  int data_to_plot;
  int bubble_size = kQuantityCodeConstantSize;
};

// The user's settings, in memory from before the main window is made.
struct SettingsInMemory {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
};

// The square example studied over trend 0, 180, 360 and plunge 0, 90, its
// window showing one of the orientation plots; the side bar's buttons run
// the real commands and dialogs, driven from a script. The document's
// switch between the plots is the frame's own switch.
class SideBarOrientationTest : public testing::Test, public SettingsInMemory, public BasicMainFrameFixture<> {
 protected:
  SideBarOrientationTest()
      : BasicMainFrameFixture<>({}, [this](CAppRegistry& registry) {
          for (int kind : {kViewOptimizationContours, kViewOptimizationChart}) {
            registry.ViewKinds().RegisterView(
                kind, [kind](const CViewContext& context) { return new CRecordingPlot(context, kind); }, {});
          }
          RegisterTunnelAxisPlotSettingsCommand(registry);
          RegisterUserDataCommand(registry);
          for (const auto& [command, kind] : {std::pair{kIdViewTunnelAxisContours, kViewOptimizationContours},
                                              std::pair{kIdViewTunnelAxisHistogram, kViewOptimizationChart}}) {
            registry.DocumentCommands().On(command, [this, kind = kind](CTeskraDoc&) { Switch(frame, kind); });
          }
        }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    document->SetScanThreadCount(2);
    COptimizationSettings& settings = document->GetContent().optimization;
    settings.SetNumTrend(3);
    settings.SetNumPlunge(2);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    form = main->GetDockForm();
  }

  // The plot's window; the study's results are made first unless asked not to.
  void Open(int kind, bool scanned = true) {
    if (scanned) {
      ASSERT_TRUE(document->RunOrientationScan());
    }
    frame = OpenFrame(kind);
    ASSERT_NE(frame, nullptr);
    main->GetRouter().RunUpdatePass();
  }

  CRecordingPlot* Plot() const { return dynamic_cast<CRecordingPlot*>(form->GetActiveView()); }
  QComboBox* List(int id) const { return qobject_cast<QComboBox*>(form->GetControl(id)); }

  // The items of a list as (text, code), in order.
  static std::vector<std::pair<std::string, int>> Items(const QComboBox* list) {
    std::vector<std::pair<std::string, int>> items;
    for (int k = 0; k < list->count(); ++k) items.emplace_back(list->itemText(k).toStdString(), list->itemData(k).toInt());
    return items;
  }

  // What the results offer: every set but the axis sets, by short name.
  std::vector<std::pair<std::string, int>> Quantities() const {
    const COptimizationData& data = *document->GetOptimizationData();
    std::vector<std::pair<std::string, int>> items;
    for (int k = 0; k < data.GetDataSetCount(); ++k) {
      const COptimizationDataSet& set = *data.GetDataSet(k);
      if (!set.IsAxisSet()) items.emplace_back(set.GetName(true), set.GetCode());
    }
    return items;
  }

  // The item with the code picked from the open list, as a click on it
  // does: one choice, whatever lies between. (Arrow keys on the closed
  // list choose every item they pass.)
  static void Choose(QComboBox* list, int code) {
    const int wanted = list->findData(code);
    ASSERT_GE(wanted, 0) << code;
    list->setCurrentIndex(wanted);
    emit list->activated(wanted);
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CUniversalFrame* frame = nullptr;
  CDockForm* form = nullptr;
};

}  // namespace

// "Data to Plot:" waits for the study's results, then lists their
// quantities with the plot's own selected; the choice goes to the plot and
// is kept for the next plot. "Bubble Size:" shows with a single-angle
// study only.
TEST_F(SideBarOrientationTest, TheListsShowAndSetThePlotsQuantities) {
  Open(kViewOptimizationChart, false);
  ASSERT_NE(Plot(), nullptr);
  QComboBox* data = List(CDockForm::kDataToPlotList);
  EXPECT_FALSE(data->isEnabled()) << "nothing to choose from without results";
  ASSERT_TRUE(document->RunOrientationScan());
  EXPECT_TRUE(data->isEnabled());
  EXPECT_EQ(Items(data), Quantities());
  EXPECT_EQ(data->currentData().toInt(), kRequiredPressure);
  EXPECT_FALSE(List(CDockForm::kBubbleSizeList)->isVisible()) << "both angles studied";

  Choose(data, kFactorOfSafety);
  EXPECT_EQ(Plot()->data_to_plot, kFactorOfSafety);
  EXPECT_EQ(document->GetSupportDefaults().side_bar_axis_quantity, kFactorOfSafety);
}

// "Settings" runs the document's Tunnel Axis Plot Settings: OK with a
// trend-only study rescans (5 trend samples, one plunge) and the side bar
// then offers "Bubble Size:" with its constant-size entry.
TEST_F(SideBarOrientationTest, SettingsRunsThePlotSettingsAndTheListsFollowTheRescan) {
  Open(kViewOptimizationChart);
  CFlatButton* settings = form->GetPanelButton(kSettingsButton);
  ASSERT_TRUE(settings->isVisible());
  ASSERT_TRUE(settings->isEnabled());
  runner.Then([](QDialog& shown) {
    auto& dialog = dynamic_cast<CTunnelAxisPlotSettingsDialog&>(shown);
    QComboBox* range = dialog.RangeTypeList();
    range->setCurrentIndex(range->findData(kRangeOfTrend));
    QLineEdit* intervals = dialog.GetEdit(CTunnelAxisPlotSettingsDialog::kTrendOnlyIntervals);
    intervals->selectAll();
    QTest::keyClicks(intervals, "4");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(settings, Qt::LeftButton);
  EXPECT_EQ(runner.titles(), QStringList{"Tunnel Axis Plot Settings"});
  ASSERT_NE(document->GetOptimizationData(), nullptr);
  EXPECT_EQ(document->GetOptimizationData()->GetTrendCount(), 5);
  EXPECT_EQ(document->GetOptimizationData()->GetPlungeCount(), 1);

  QComboBox* bubbles = List(CDockForm::kBubbleSizeList);
  ASSERT_TRUE(bubbles->isVisible());
  std::vector<std::pair<std::string, int>> expected = Quantities();
  expected.emplace_back("Constant Size (no scaling)", kQuantityCodeConstantSize);
  EXPECT_EQ(Items(bubbles), expected);
  EXPECT_EQ(bubbles->currentData().toInt(), kQuantityCodeConstantSize);
  // The panel is narrower than "Constant Size (no scaling)" with most fonts:
  // the box shows it whole, or resting the mouse on the box does.
  ASSERT_TRUE(MakeActive(*main));
  const QPoint inside(10, bubbles->height() / 2);
  const QString seen = IsComboTextCut(*bubbles) ? HoverTip(*bubbles, inside) : bubbles->currentText();
  EXPECT_EQ(seen, "Constant Size (no scaling)");
  EXPECT_LE(bubbles->geometry().right(), bubbles->parentWidget()->contentsRect().right()) << "past the panel";
  GrabPicture(*form, "side_bar_bubble_size.png");
  Choose(bubbles, kFactorOfSafety);
  EXPECT_EQ(Plot()->bubble_size, kFactorOfSafety);
}

// "User Data" edits the user's equations; after OK the settings hold
// exactly the list and the rescan offers the new equation as 8218 in
// "Data to Plot:".
TEST_F(SideBarOrientationTest, UserDataBecomesAQuantityOfTheStudy) {
  ASSERT_TRUE(StoreUserDataEquations({}));
  Open(kViewOptimizationChart);
  CFlatButton* user_data = form->GetPanelButton(kUserDataButton);
  ASSERT_TRUE(user_data->isEnabled());
  runner.Then([this](QDialog& shown) {
    auto& dialog = dynamic_cast<CUserDataDialog&>(shown);
    runner.Then([](QDialog& asked) {
      auto& equation = dynamic_cast<CUserDataEquationDialog&>(asked);
      QTest::keyClicks(equation.NameEdit(), "Twice");
      QTest::keyClicks(equation.EquationEdit(), "t*2");
      QTest::mouseClick(equation.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(user_data, Qt::LeftButton);
  EXPECT_EQ(runner.titles(), (QStringList{"User Data", "Define User Data Equation"}));
  const CNameValueList stored = LoadUserDataEquations();
  ASSERT_EQ(stored.GetSize(), 1);
  EXPECT_EQ(stored[0], CNameValuePair("Twice", "t*2"));
  QComboBox* data = List(CDockForm::kDataToPlotList);
  const int twice = data->findData(kFirstEquationQuantityCode);
  ASSERT_GE(twice, 0);
  EXPECT_EQ(data->itemText(twice), "Twice");
}

// With both angles studied and the plots picked by quantity, a count of
// wedges chosen in the contour plot switches the window to the chart, and
// both plots show it; a value quantity chosen in the chart goes back.
TEST_F(SideBarOrientationTest, AQuantityOfTheOtherPlotSwitchesTheWindow) {
  Open(kViewOptimizationContours);
  CRecordingPlot* contours = Plot();
  ASSERT_NE(contours, nullptr);
  Choose(List(CDockForm::kDataToPlotList), kFallingWedges);
  ASSERT_EQ(form->GetActiveView()->GetViewKind(), kViewOptimizationChart);
  EXPECT_EQ(Plot()->data_to_plot, kFallingWedges);
  EXPECT_EQ(contours->data_to_plot, kFallingWedges);
  EXPECT_EQ(List(CDockForm::kDataToPlotList)->currentData().toInt(), kFallingWedges);

  Choose(List(CDockForm::kDataToPlotList), kFactorOfSafety);
  EXPECT_EQ(form->GetActiveView()->GetViewKind(), kViewOptimizationContours);
  EXPECT_EQ(Plot()->data_to_plot, kFactorOfSafety);

  document->GetDisplayOptions().m_optimization_pick_views = 0;
  Choose(List(CDockForm::kDataToPlotList), kFallingWedges);
  EXPECT_EQ(form->GetActiveView()->GetViewKind(), kViewOptimizationContours) << "switching is off";
  EXPECT_EQ(Plot()->data_to_plot, kFallingWedges);
}
