#include <utility>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/perimeter_pressure_dialogs.h"
#include "dialogs/support_dialog_runs.h"
#include "dialogs/support_sheet.h"
#include "dialogs/support_sheet_pages.h"
#include "foundation/units/unit_system.h"
#include "widgets/one_choice_list.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/dialogs/support_sheet_clicks.h"
#include "tests/widgets/active_window.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"

namespace {

// The square example (6 m x 6 m, MPa): D = 4 x 36 / 24 = 6. A 34 mm bolt at
// 1 m gives 0.354 / 1² = 0.354 MPa; shotcrete half a day old gives
// 0.6 / 6 = 0.1 MPa; both together 0.454 MPa.
class SupportEstimatorEndToEnd : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_square_three_joints.tkx");
  }

  // Add Pressure, whose estimator button opens the sheet the next step
  // drives; then `after_sheet` acts on Add Pressure again.
  std::optional<CNewPressureChoice> RunAddPressure(const std::function<void(CSupportSheet&)>& on_sheet,
                                                   const std::function<void(CAddPressureDialog&)>& after_sheet) {
    Script<CAddPressureDialog>([this, after_sheet](CAddPressureDialog& d) {
      EXPECT_TRUE(d.EstimatorButton()->isVisible());
      EXPECT_TRUE(d.EstimatorButton()->isEnabled());
      QTest::mouseClick(d.EstimatorButton(), Qt::LeftButton);
      ASSERT_TRUE(MakeActive(d));
      after_sheet(d);
    });
    Script<CSupportSheet>(on_sheet);
    return RunAddPressureDialog(*document, 0.1, true);
  }
};

TEST_F(SupportEstimatorEndToEnd, EstimateBecomesThePressureAndIsKept) {
  const std::optional<CNewPressureChoice> chosen = RunAddPressure(
      [](CSupportSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Support Pressure");
        EXPECT_EQ(sheet.DiameterEdit()->text(), "6");
        EXPECT_EQ(sheet.ResultEdit()->text(), "0");
        QTest::mouseClick(sheet.RockboltsPage()->AddSupportButton(), Qt::LeftButton);
        EXPECT_EQ(sheet.ResultEdit()->text(), "0.354");
        EXPECT_FALSE(sheet.Tabs()->tabIcon(0).isNull());

        ClickTab(sheet.Tabs(), 2);
        ASSERT_EQ(sheet.ActivePage(), 2);
        QTest::mouseClick(sheet.ShotcretePage()->AddSupportButton(), Qt::LeftButton);
        ClickRow(sheet.ShotcretePage()->List(), 6);
        EXPECT_EQ(sheet.ResultEdit()->text(), "0.454");

        const QImage picture = GrabPicture(sheet, "support_sheet_bolts_and_shotcrete.png");
        EXPECT_TRUE(TabShowsTick(picture, sheet, 0));
        EXPECT_FALSE(TabShowsTick(picture, sheet, 1));
        EXPECT_TRUE(TabShowsTick(picture, sheet, 2));
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
      },
      [](CAddPressureDialog& d) {
        EXPECT_EQ(d.PressureEdit()->text(), "0.454");
        GrabPicture(d, "add_pressure_after_estimate.png");
        QTest::mouseClick(d.OkButton(), Qt::LeftButton);
      });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->pressure, 0.454);
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(runner.unscripted_count(), 0);

  ASSERT_TRUE(document->IsSupportEstimateValid());
  const CSupportEstimate& kept = document->GetSupportEstimate();
  EXPECT_TRUE(kept.GetRockbolts().IsEnabled());
  EXPECT_EQ(kept.GetRockbolts().GetType(), 0);
  EXPECT_FALSE(kept.GetSteelSets().IsEnabled());
  EXPECT_TRUE(kept.GetShotcrete().IsEnabled());
  EXPECT_EQ(kept.GetShotcrete().GetKind(), 6);
  EXPECT_EQ(kept.GetDiameter(), 6.0);

  // Reopened, the sheet shows the same parts. A diameter of 0 is refused on
  // leaving the field, which keeps it for mending: D and the total stay.
  // With the bolt row cleared the bolts count nothing (0.1 MPa of shotcrete
  // is left), and OK refuses the incomplete page.
  const std::optional<CNewPressureChoice> again = RunAddPressure(
      [this](CSupportSheet& sheet) {
        CSupportRockboltsPage* bolts = sheet.RockboltsPage();
        EXPECT_TRUE(bolts->AddSupportButton()->isChecked());
        EXPECT_EQ(CheckedRows(bolts->List()), std::vector<int>{0});
        EXPECT_FALSE(sheet.SteelsetsPage()->AddSupportButton()->isChecked());
        EXPECT_TRUE(sheet.ShotcretePage()->AddSupportButton()->isChecked());
        EXPECT_EQ(CheckedRows(sheet.ShotcretePage()->List()), std::vector<int>{6});
        EXPECT_EQ(sheet.ResultEdit()->text(), "0.454");
        EXPECT_EQ(sheet.DiameterEdit()->text(), "6");

        ::TypeInto(sheet.DiameterEdit(), "0");
        bolts->List()->setFocus();
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "Tunnel diameter must be a positive number");
        EXPECT_EQ(sheet.DiameterEdit()->text(), "0");
        EXPECT_EQ(sheet.ResultEdit()->text(), "0.454");
        ::TypeInto(sheet.DiameterEdit(), "6");
        bolts->List()->setFocus();

        ClickCheckBox(bolts->List(), 0);
        EXPECT_EQ(sheet.ResultEdit()->text(), "0.100");
        EXPECT_TRUE(bolts->AddSupportButton()->isChecked());
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.ActivePage(), 0);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "Please select a rockbolt type");
        EXPECT_EQ(host.prompts.records().back().message.caption, "Input Error");
        QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
      },
      [](CAddPressureDialog& d) {
        // Cancel changed nothing.
        EXPECT_EQ(d.PressureEdit()->text(), "0.1");
        QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
      });
  EXPECT_FALSE(again);
  EXPECT_EQ(document->GetSupportEstimate().GetRockbolts().GetType(), 0);
  EXPECT_EQ(document->GetSupportEstimate().GetDiameter(), 6.0);
}

// The estimator speaks the model's units: tonnes give t/m² (1 MPa = 100 t/m²),
// the imperial systems feet with t/ft² or ksf. A 34 mm bolt on a 1 x 1
// pattern: 0.354 MPa = 35.4 t/m²; at 1 ft, 0.354 / 0.3048² = 3.810425 MPa =
// 3.810425 x 10.439138 = 39.778 t/ft² = 3.810425 x 20.885434 = 79.582 ksf.
TEST_F(SupportEstimatorEndToEnd, UnitsFollowTheModel) {
  const struct {
    int unit_system;
    const char* result_label;
    const char* diameter_label;
    const char* first_bolt;
    const char* total;
    double pressure;
    const char* pressure_field;
  } rows[] = {
      {kUnitsMetricTonnes, "Max. Support Pressure (t/m2) :", "Tunnel Diameter (m) :", "34 mm Rockbolt", "35.400",
       35.4, "35.4"},
      {kUnitsMetricMPa, "Max. Support Pressure (MPa) :", "Tunnel Diameter (m) :", "34 mm Rockbolt", "0.354", 0.354,
       "0.354"},
      {kUnitsImperialTons, "Max. Support Pressure (t/ft2) :", "Tunnel Diameter (ft) :", "1.33 in Rockbolt", "39.778",
       39.778, "39.778"},
      {kUnitsImperialKsf, "Max. Support Pressure (ksf) :", "Tunnel Diameter (ft) :", "1.33 in Rockbolt", "79.582",
       79.582, "79.582"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.unit_system);
    document->GetContent().project_settings.SetUnitSystem(row.unit_system, false);
    const std::optional<CNewPressureChoice> chosen = RunAddPressure(
        [&row](CSupportSheet& sheet) {
          EXPECT_EQ(sheet.ResultLabel()->text(), row.result_label);
          EXPECT_EQ(sheet.DiameterLabel()->text(), row.diameter_label);
          EXPECT_EQ(sheet.RockboltsPage()->List()->topLevelItem(0)->text(0), row.first_bolt);
          // Each run starts from the last confirmed choice: bolts on.
          if (!sheet.RockboltsPage()->AddSupportButton()->isChecked())
            QTest::mouseClick(sheet.RockboltsPage()->AddSupportButton(), Qt::LeftButton);
          EXPECT_EQ(sheet.ResultEdit()->text(), row.total);
          QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        },
        [&row](CAddPressureDialog& d) {
          EXPECT_EQ(d.PressureEdit()->text(), row.pressure_field);
          QTest::mouseClick(d.OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->pressure, row.pressure);
  }
}

// The dark pixels of the text a line edit shows in the picture: the first
// and last column that holds one, inside the edit's frame.
std::pair<int, int> TextColumns(const QImage& picture, const QLineEdit& edit, const QWidget& window) {
  const QRect inside = QRect(edit.mapTo(&window, QPoint(0, 0)), edit.size()).adjusted(3, 3, -3, -3);
  int first = -1;
  int last = -1;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (picture.pixelColor(x, y).lightness() >= 96) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

// A tunnel diameter of 0.1 mm under a metre of concrete (kind 0:
// C = 57.8, k = 0.92) gives 57.8 x 0.0001^-0.92 = 57.8 x 10^3.68
// = 57.8 x 4786.3009 = 276648.19 MPa, x 100 = 27664819.336 t/m2. The field
// showed "64819.336", its first digits cut at its edge: it shows the whole
// number (its tip too), and Add Pressure gets it as shown. The diameter is
// typed with a pause after "0", which raises no message.
TEST_F(SupportEstimatorEndToEnd, ALargeTotalShowsWholeAndReachesAddPressure) {
  document->GetContent().project_settings.SetUnitSystem(kUnitsMetricTonnes, false);
  const QString kTotal = "27664819.336";
  int text_width = 0;
  std::pair<int, int> columns;
  const std::optional<CNewPressureChoice> chosen = RunAddPressure(
      [&](CSupportSheet& sheet) {
        ClickTab(sheet.Tabs(), 2);
        QTest::mouseClick(sheet.ShotcretePage()->AddSupportButton(), Qt::LeftButton);
        ClickRow(sheet.ShotcretePage()->List(), 0);
        const std::size_t messages = Messages().size();
        ::TypeInto(sheet.DiameterEdit(), "0");
        QTest::qWait(CSupportSheet::kDiameterDelayMs + 300);
        QTest::keyClicks(sheet.DiameterEdit(), ".0001");
        ClickRow(sheet.ShotcretePage()->List(), 0);
        EXPECT_EQ(Messages().size(), messages);
        ASSERT_EQ(sheet.ResultEdit()->text(), kTotal);
        EXPECT_EQ(sheet.ResultEdit()->toolTip(), kTotal);
        QCoreApplication::processEvents();
        const QImage picture = GrabPicture(sheet, "support_sheet_large_total.png");
        text_width = sheet.ResultEdit()->fontMetrics().tightBoundingRect(kTotal).width();
        columns = TextColumns(picture, *sheet.ResultEdit(), sheet);
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
      },
      [&](CAddPressureDialog& d) {
        EXPECT_EQ(d.PressureEdit()->text(), kTotal);
        QTest::mouseClick(d.OkButton(), Qt::LeftButton);
      });
  ASSERT_GE(columns.first, 0) << "the field shows text";
  // Cut at the field's edge, the text's pixels would span less than the text.
  EXPECT_GE(columns.second - columns.first + 1, text_width - 2) << "the whole number is drawn";
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->pressure, 27664819.336);
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The same tiny diameter typed before Add Support, without a pause: the
// recalculation showed it as "0" and OK refused it as no positive number.
// It stays "0.0001" and Add Pressure gets 27664819.336 t/m2 (derived
// above). Reopened, "-5" left by Tab (onto OK) is refused; "-5" then a
// mouse press on Cancel closes the sheet without a word, and Add Pressure
// keeps its pressure.
TEST_F(SupportEstimatorEndToEnd, ATinyDiameterIsTakenAndTabChecksItButCancelDoesNot) {
  document->GetContent().project_settings.SetUnitSystem(kUnitsMetricTonnes, false);
  const std::optional<CNewPressureChoice> chosen = RunAddPressure(
      [this](CSupportSheet& sheet) {
        ClickTab(sheet.Tabs(), 2);
        ::TypeInto(sheet.DiameterEdit(), "0.0001");
        QTest::mouseClick(sheet.ShotcretePage()->AddSupportButton(), Qt::LeftButton);
        EXPECT_EQ(CheckedRows(sheet.ShotcretePage()->List()), std::vector<int>{0}) << "the 1000 mm lining";
        EXPECT_EQ(sheet.DiameterEdit()->text(), "0.0001");
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_TRUE(Messages().empty()) << Messages().back();
      },
      [](CAddPressureDialog& d) {
        EXPECT_EQ(d.PressureEdit()->text(), "27664819.336");
        QTest::mouseClick(d.OkButton(), Qt::LeftButton);
      });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->pressure, 27664819.336);
  EXPECT_EQ(document->GetSupportEstimate().GetDiameter(), 0.0001);

  const std::optional<CNewPressureChoice> again = RunAddPressure(
      [this](CSupportSheet& sheet) {
        EXPECT_EQ(sheet.DiameterEdit()->text(), "0.0001");
        ::TypeInto(sheet.DiameterEdit(), "-5");
        QTest::keyClick(sheet.DiameterEdit(), Qt::Key_Tab);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages().back(), "Tunnel diameter must be a positive number");
        EXPECT_TRUE(sheet.DiameterEdit()->hasFocus());
        QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(Messages().size(), 1u) << "Cancel checks nothing";
      },
      [](CAddPressureDialog& d) {
        EXPECT_EQ(d.PressureEdit()->text(), "0.1");
        QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
      });
  EXPECT_FALSE(again);
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(document->GetSupportEstimate().GetDiameter(), 0.0001);
}

// A spacing or a tunnel diameter so small that the total runs beyond what a
// support pressure can hold (5.78e+277 MPa of the stiffest shotcrete at
// D = 1e-300, infinity from bolts at a spacing of 1e-200) is refused on
// leaving the page (a click on the Steelsets tab) and on OK with the page's
// "Input Error" message; the page and the sheet stay, and after Cancel Add
// Pressure still holds the pressure it had.
TEST_F(SupportEstimatorEndToEnd, ATotalBeyondAnyPressureIsRefusedAndNothingReachesAddPressure) {
  const char* kMessage =
      "Max. Support Pressure is out of range. The valid value range is [0,1e9]. "
      "Please check the spacing and the tunnel diameter.";
  const struct {
    const char* name;
    std::function<void(CSupportSheet&)> enter;
  } rows[] = {
      {"bolt spacing 1e-200",
       [](CSupportSheet& sheet) {
         QTest::mouseClick(sheet.RockboltsPage()->AddSupportButton(), Qt::LeftButton);
         ::TypeInto(sheet.RockboltsPage()->SpacingEdit(), "1e-200");
       }},
      {"diameter 1e-300",
       [](CSupportSheet& sheet) {
         ClickTab(sheet.Tabs(), 2);
         QTest::mouseClick(sheet.ShotcretePage()->AddSupportButton(), Qt::LeftButton);
         ClickRow(sheet.ShotcretePage()->List(), 0);
         ::TypeInto(sheet.DiameterEdit(), "1e-300");
         sheet.ShotcretePage()->List()->setFocus();
         // A result this large shows in exponent form, not as 280 digits.
         EXPECT_EQ(sheet.ResultEdit()->text(), "5.78e+277");
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t records = host.prompts.records().size();
    bool stayed_open = false;
    int page_left = -1;
    const std::optional<CNewPressureChoice> chosen = RunAddPressure(
        [&](CSupportSheet& sheet) {
          row.enter(sheet);
          const int page = sheet.Tabs()->currentIndex();
          ClickTab(sheet.Tabs(), 1);
          page_left = sheet.Tabs()->currentIndex() == page ? -1 : page;
          QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
          stayed_open = sheet.isVisible();
          QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
        },
        [](CAddPressureDialog& d) {
          EXPECT_EQ(d.PressureEdit()->text(), "0.1");
          QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
        });
    EXPECT_EQ(page_left, -1) << "the page was left";
    EXPECT_TRUE(stayed_open);
    EXPECT_FALSE(chosen);
    ASSERT_EQ(host.prompts.records().size(), records + 2);
    for (std::size_t at = records; at < records + 2; ++at) {
      const teskra::platform::MessageRequest& shown = host.prompts.records()[at].message;
      EXPECT_EQ(shown.text, kMessage);
      EXPECT_EQ(shown.caption, "Input Error");
    }
    EXPECT_TRUE(runner.AllStepsUsed());
  }
  EXPECT_FALSE(document->IsSupportEstimateValid());
}

}  // namespace
