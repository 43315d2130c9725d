#include <algorithm>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/set_defaults_dialog.h"
#include "dialogs/tunnel_axis_plot_settings_command.h"
#include "dialogs/tunnel_axis_plot_settings_dialog.h"
#include "document/orientation_scan.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/wedge_image_combo.h"

namespace {

using Dialog = CTunnelAxisPlotSettingsDialog;

// The square example's settings: trend 0-360 in 37 samples, plunge 0-90 in
// 10, single axes 361 and 91, both angles varied, the perimeter wedges; its
// axis is trend 30, plunge 0.
class TunnelAxisPlotSettingsTest : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    document->SetScanThreadCount(2);
  }

  std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }
  std::vector<std::string> MessagesSince(std::size_t seen) const {
    const std::vector<std::string> all = Messages();
    return {all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()};
  }
  const COptimizationSettings& Settings() const { return document->GetOptimizationSettings(); }

  static void Type(Dialog& dialog, Dialog::Field field, const char* text) { TypeInto(dialog.GetEdit(field), text); }
};

// What a user types before OK, and the one message that must refuse it
// (empty: accepted). Every refusal keeps the dialog open and the document's
// settings as they were.
struct TypedCase {
  const char* name;
  const char* range_type;
  std::vector<std::pair<Dialog::Field, const char*>> typed;
  std::string refusal;
};

TEST_F(TunnelAxisPlotSettingsTest, OkRefusesInconsistentRangesAndGridsTheScanCannotRun) {
  const std::vector<TypedCase> cases = {
      {"a whole turn", "Trend and Plunge", {{Dialog::kTrendMin, "0"}, {Dialog::kTrendMax, "360"}}, ""},
      // -10 to 360 spans 370 degrees.
      {"more than a turn",
       "Trend and Plunge",
       {{Dialog::kTrendMin, "-10"}, {Dialog::kTrendMax, "360"}},
       "The range of trend cannot exceed 360\n( it is currently 370 )"},
      {"an empty trend range",
       "Trend and Plunge",
       {{Dialog::kTrendMin, "100"}, {Dialog::kTrendMax, "100"}},
       "The minimum trend must be less than\nthe maximum trend"},
      // A plunge study does not use the trend range at all.
      {"a plunge study ignores the trend range", "Plunge", {{Dialog::kTrendMin, "100"}, {Dialog::kTrendMax, "100"}}, ""},
      {"a trend study ignores the plunge range", "Trend", {{Dialog::kPlungeMin, "50"}, {Dialog::kPlungeMax, "20"}}, ""},
      {"a reversed plunge range",
       "Trend and Plunge",
       {{Dialog::kPlungeMin, "50"}, {Dialog::kPlungeMax, "20"}},
       "The minimum plunge must be less than\nthe maximum plunge"},
      // -60 to 60 spans 120 degrees.
      {"more than a quarter turn of plunge",
       "Trend and Plunge",
       {{Dialog::kPlungeMin, "-60"}, {Dialog::kPlungeMax, "60"}},
       "The range of plunge cannot exceed 90\n( it is currently 120 )"},
      // Both wrong: the trend is told first.
      {"the trend first",
       "Trend and Plunge",
       {{Dialog::kTrendMin, "200"}, {Dialog::kTrendMax, "100"}, {Dialog::kPlungeMin, "-60"}, {Dialog::kPlungeMax, "60"}},
       "The minimum trend must be less than\nthe maximum trend"},
      {"one interval", "Trend and Plunge", {{Dialog::kGridTrendIntervals, "1"}},
       "Please enter an integer between 2 and 10000."},
      {"a plunge below the pole", "Trend and Plunge", {{Dialog::kPlungeMin, "-91"}},
       "Please enter an integer between -90 and 90."},
      // 401 x 401 = 160801 orientations, more than the scan's 100000.
      {"a grid of 400 by 400",
       "Trend and Plunge",
       {{Dialog::kGridTrendIntervals, "400"}, {Dialog::kGridPlungeIntervals, "400"}},
       COrientationScan::kMessageTooManySamples},
      // 316 x 316 = 99856: just inside.
      {"a grid of 315 by 315",
       "Trend and Plunge",
       {{Dialog::kGridTrendIntervals, "315"}, {Dialog::kGridPlungeIntervals, "315"}},
       ""},
      // A trend study samples its own count only: 200001 orientations.
      {"a trend study of 200000 intervals", "Trend", {{Dialog::kTrendOnlyIntervals, "200000"}},
       COrientationScan::kMessageTooManySamples},
  };
  for (const TypedCase& row : cases) {
    SCOPED_TRACE(row.name);
    const std::size_t seen = Messages().size();
    const COptimizationSettings before = Settings();
    bool stayed_open = false;
    Then<Dialog>([&](Dialog& dialog) {
      ChooseListItem(dialog.RangeTypeList(), row.range_type);
      for (const auto& [field, text] : row.typed) Type(dialog, field, text);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      stayed_open = dialog.isVisible();
    });
    // No scan is wanted here: the accepted cases are checked on the dialog alone.
    Dialog dialog(*document);
    dialog.SetSettings(before);
    const int result = RunModal(dialog);
    if (row.refusal.empty()) {
      EXPECT_EQ(result, QDialog::Accepted);
      EXPECT_EQ(Messages().size(), seen);
    } else {
      EXPECT_TRUE(stayed_open);
      EXPECT_EQ(result, QDialog::Rejected);
      EXPECT_EQ(MessagesSince(seen), std::vector<std::string>{row.refusal});
      EXPECT_TRUE(dialog.GetSettings().IsEqual(before)) << "a refused OK stores nothing";
    }
  }
}

// The fields show intervals, the settings keep samples, one more: the
// default 37 x 10 grid reads 36 and 9, and typing 36 and 9 gives 37 x 10.
TEST_F(TunnelAxisPlotSettingsTest, FieldsShowIntervalsOneLessThanTheSampleCounts) {
  document->GetContent().optimization.SetNumTrend(5);
  document->GetContent().optimization.SetNumPlunge(4);
  Then<Dialog>([&](Dialog& dialog) {
    EXPECT_EQ(dialog.GetEdit(Dialog::kGridTrendIntervals)->text(), "4");
    EXPECT_EQ(dialog.GetEdit(Dialog::kGridPlungeIntervals)->text(), "3");
    EXPECT_EQ(dialog.GetEdit(Dialog::kTrendOnlyIntervals)->text(), "360");
    EXPECT_EQ(dialog.GetEdit(Dialog::kPlungeOnlyIntervals)->text(), "90");
    Type(dialog, Dialog::kGridTrendIntervals, "36");
    Type(dialog, Dialog::kGridPlungeIntervals, "9");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  Dialog dialog(*document);
  dialog.SetSettings(Settings());
  ASSERT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_EQ(dialog.GetSettings().GetNumTrend(), 37);
  EXPECT_EQ(dialog.GetSettings().GetNumPlunge(), 10);
  EXPECT_EQ(dialog.GetSettings().GetTrendCount() * dialog.GetSettings().GetPlungeCount(), 370);
}

// A single-axis study shows the angle it keeps, from the tunnel axis, and
// its own intervals; the range it does not vary is hidden.
TEST_F(TunnelAxisPlotSettingsTest, TheRangeTypeShowsItsOwnControls) {
  struct Shown {
    const char* type;
    int code;
    bool trend_range;
    bool plunge_range;
    bool fixed_trend;
    bool fixed_plunge;
  };
  const Shown rows[] = {{"Trend", kRangeOfTrend, true, false, false, true},
                        {"Plunge", kRangeOfPlunge, false, true, true, false},
                        {"Trend and Plunge", kRangeOfTrendAndPlunge, true, true, false, false}};
  Then<Dialog>([&](Dialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Tunnel Axis Plot Settings");
    EXPECT_EQ(dialog.FixedTrendLabel()->text(), "Trend = 30\u00B0 (from tunnel axis orientation)");
    EXPECT_EQ(dialog.FixedPlungeLabel()->text(), "Plunge = 0\u00B0 (from tunnel axis orientation)");
    EXPECT_EQ(dialog.WedgesList()->GetSelectedData(), 6504);
    for (const Shown& row : rows) {
      SCOPED_TRACE(row.type);
      ChooseListItem(dialog.RangeTypeList(), row.type);
      for (int code : {kRangeOfTrend, kRangeOfPlunge, kRangeOfTrendAndPlunge})
        EXPECT_EQ(dialog.IntervalGroup(code)->isVisible(), code == row.code) << code;
      EXPECT_EQ(dialog.GetEdit(Dialog::kTrendMax)->isVisible(), row.trend_range);
      EXPECT_EQ(dialog.GetEdit(Dialog::kPlungeMin)->isVisible(), row.plunge_range);
      EXPECT_EQ(dialog.FixedTrendLabel()->isVisible(), row.fixed_trend);
      EXPECT_EQ(dialog.FixedPlungeLabel()->isVisible(), row.fixed_plunge);
    }
    dialog.grab().save("tunnel_axis_plot_settings.png");
    Type(dialog, Dialog::kPlungeOnlyIntervals, "3");
    ChooseListItem(dialog.RangeTypeList(), "Plunge");
    ChooseListItem(dialog.WedgesList(), "All Wedges");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(RunTunnelAxisPlotSettings(*document, nullptr));
  EXPECT_EQ(Settings().GetRangeType(), kRangeOfPlunge);
  EXPECT_EQ(Settings().GetNumPlungeOnly(), 4);
  EXPECT_EQ(Settings().GetWedgeSelection(), 6500);
}

// OK hands the copy to the document: unchanged settings start no scan, and
// Cancel changes nothing; changed ones replace the document's and scan the
// new grid (3 x 2 samples of plunge 0-90 and trend 0-360: 0, 180, 360 by
// 0, 90), as one undo step of their own, so that undoing a later step never
// takes them back with it.
TEST_F(TunnelAxisPlotSettingsTest, OnlyChangedSettingsReachTheDocumentAndScan) {
  const std::vector<std::string> undo = UndoSteps();
  Then<Dialog>([](Dialog& dialog) { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); });
  EXPECT_TRUE(RunTunnelAxisPlotSettings(*document, nullptr));
  EXPECT_EQ(document->GetOptimizationData(), nullptr);
  EXPECT_EQ(host.progress_ends, 0) << "no scan for unchanged settings";

  Then<Dialog>([](Dialog& dialog) {
    Type(dialog, Dialog::kGridTrendIntervals, "2");
    dialog.reject();
  });
  EXPECT_FALSE(RunTunnelAxisPlotSettings(*document, nullptr));
  EXPECT_EQ(Settings().GetNumTrend(), 37);
  EXPECT_EQ(host.progress_ends, 0);
  EXPECT_EQ(UndoSteps(), undo) << "unchanged settings and Cancel record nothing";

  Then<Dialog>([](Dialog& dialog) {
    Type(dialog, Dialog::kGridTrendIntervals, "2");
    Type(dialog, Dialog::kGridPlungeIntervals, "1");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "one interval is refused";
    Type(dialog, Dialog::kGridPlungeIntervals, "2");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(RunTunnelAxisPlotSettings(*document, nullptr));
  EXPECT_EQ(Settings().GetNumTrend(), 3);
  EXPECT_EQ(Settings().GetNumPlunge(), 3);
  ASSERT_NE(document->GetOptimizationData(), nullptr);
  EXPECT_EQ(document->GetOptimizationData()->GetTrendCount(), 3);
  EXPECT_EQ(document->GetOptimizationData()->GetPlungeCount(), 3);
  EXPECT_EQ(host.progress_ends, 1);
  std::vector<std::string> stepped = undo;
  stepped.insert(stepped.begin(), "Tunnel Axis Plot Settings");
  EXPECT_EQ(UndoSteps(), stepped);
}

// "Defaults..." stores the defaults at once: the values typed, or the
// program's own after "Restore original program defaults", which the dialog
// then shows; the document keeps its settings until OK.
TEST_F(TunnelAxisPlotSettingsTest, DefaultsAreStoredAtOnceAndTheDocumentWaitsForOk) {
  Then<Dialog>([this](Dialog& dialog) {
    Type(dialog, Dialog::kGridTrendIntervals, "12");
    runner.Then([](QDialog& asked) {
      auto& defaults = dynamic_cast<CSetDefaultsDialog&>(asked);
      QTest::mouseClick(defaults.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.DefaultsButton(), Qt::LeftButton);
    COptimizationSettings stored;
    stored.SetNumTrend(2);
    stored.LoadDefaults();
    EXPECT_EQ(stored.GetNumTrend(), 13);

    runner.Then([](QDialog& asked) {
      auto& defaults = dynamic_cast<CSetDefaultsDialog&>(asked);
      ClickIndicator(defaults.RestoreButton());
      QTest::mouseClick(defaults.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.DefaultsButton(), Qt::LeftButton);
    stored.LoadDefaults();
    EXPECT_EQ(stored.GetNumTrend(), 37);
    EXPECT_EQ(dialog.GetEdit(Dialog::kGridTrendIntervals)->text(), "36");
    EXPECT_EQ(document->GetOptimizationSettings().GetNumTrend(), 37);

    Type(dialog, Dialog::kGridTrendIntervals, "400");
    Type(dialog, Dialog::kGridPlungeIntervals, "400");
    QTest::mouseClick(dialog.DefaultsButton(), Qt::LeftButton);
    dialog.reject();
  });
  RunTunnelAxisPlotSettings(*document, nullptr);
  EXPECT_EQ(Messages(), std::vector<std::string>{COrientationScan::kMessageTooManySamples})
      << "a grid the scan refuses is no default either";
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(runner.unscripted_count(), 0);
}

// The Analysis menu offers the command whenever the document could show an
// orientation plot, before any plot is open; without an opening section
// there is nothing to plot.
TEST_F(TunnelAxisPlotSettingsTest, TheCommandIsOfferedWhereAnOrientationPlotCouldShow) {
  CAppRegistry registry;
  RegisterTunnelAxisPlotSettingsCommand(registry);
  const auto& items = registry.Menus().Items("6003/&Analysis");
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [](const auto& item) { return item.command_id == kIdTunnelAxisPlotSettings; }));
  CCmdUi offered(kIdTunnelAxisPlotSettings);
  ASSERT_TRUE(registry.DocumentCommands().Update(*document, offered));
  EXPECT_TRUE(offered.IsEnabled());

  Then<Dialog>([](Dialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(registry.DocumentCommands().Execute(*document, kIdTunnelAxisPlotSettings));
  EXPECT_EQ(runner.titles(), QStringList{"Tunnel Axis Plot Settings"});

  CTeskraDoc empty(host);
  ASSERT_TRUE(empty.OnNewDocument());
  ASSERT_FALSE(empty.HasOpeningSection());
  CCmdUi without_section(kIdTunnelAxisPlotSettings);
  registry.DocumentCommands().Update(empty, without_section);
  EXPECT_FALSE(without_section.IsEnabled());
}

}  // namespace
