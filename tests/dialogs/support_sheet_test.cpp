#include <cmath>
#include <functional>
#include <numbers>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/support_sheet.h"
#include "dialogs/support_sheet_pages.h"
#include "dialogs/support_sheet_text.h"
#include "foundation/text/edit_number.h"
#include "platform/recording_prompts.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/support_sheet_clicks.h"
#include "tests/widgets/active_window.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/guarded_tab_bar.h"

using teskra::platform::MessageIcon;
using teskra::platform::RecordingPrompts;

namespace {

const CPoint2DArray kSquare{{-3, 0}, {3, 0}, {3, 6}, {-3, 6}};

// The sheet shown on its own, its messages kept.
class SupportSheetTest : public testing::Test {
 protected:
  void Show(CSupportSheet& sheet) { ASSERT_TRUE(MakeActive(sheet)); }
  // Shotcrete half a day old (kind 6: 0.6 / D MPa) added on its page.
  static void AddYoungestShotcrete(CSupportSheet& sheet) {
    ClickTab(sheet.Tabs(), 2);
    QTest::mouseClick(sheet.ShotcretePage()->AddSupportButton(), Qt::LeftButton);
    ClickRow(sheet.ShotcretePage()->List(), 6);
  }
  std::string LastMessage() const {
    return prompts.records().empty() ? std::string() : prompts.records().back().message.text;
  }

  RecordingPrompts prompts;
  CScopedDialogEnvironment environment{&prompts};
};

// Totals and diameters are shown with three decimals, or none when those
// are all zero; what is handed on is exactly what is shown.
TEST(SupportSheetText, ThreeDecimalsOrNone) {
  const struct {
    double value;
    const char* text;
  } rows[] = {{0.0, "0"},        {0.454, "0.454"}, {6.0, "6"},         {7.5, "7.500"},
              {9.99962, "10"},   {8.85, "8.850"},  {0.0004, "0"},      {35.4, "35.400"},
              {1234.5678, "1234.568"}, {0.1, "0.100"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(FormatEstimateNumber(row.value), row.text);
  }
  EXPECT_EQ(ShownEstimateNumber(0.45449), 0.454);
  EXPECT_EQ(ShownEstimateNumber(9.99962), 10.0);
}

// A diameter reads back as the one in use. With three decimals always,
// 0.0001 showed "0", which OK then refused as no positive number, and a
// typed 6.12345 came back as 6.123 while 6.12345 was used.
TEST(SupportSheetText, DiameterReadsBackAsTheOneInUse) {
  const struct {
    double value;
    const char* text;
  } rows[] = {{6.0, "6"},           {7.5, "7.500"},         {0.454, "0.454"},   {0.0001, "0.0001"},
              {0.0004, "0.0004"},   {6.12345, "6.12345"},   {1e-300, "1e-300"}, {1234.5678, "1234.5678"},
              {0.0005, "0.0005"},   {12345.0, "12345"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(FormatEstimateDiameter(row.value), row.text);
  }
  // Values whose shortest text is long.
  for (const double value : {1.0 / 3.0, 0.1 + 0.2, 2.0 / 3e-5, 9.999619230641714}) {
    SCOPED_TRACE(value);
    double read = 0.0;
    ASSERT_TRUE(ParseDouble(FormatEstimateDiameter(value), read));
    EXPECT_EQ(read, value);
  }
}

CPoint2DArray ClosedRegularPolygon(int sides, double radius) {
  CPoint2DArray points;
  for (int i = 0; i <= sides; ++i) {
    const double angle = 2.0 * std::numbers::pi * (i % sides) / sides;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

// The diameter the sheet opens with is 4A/P of the section.
TEST_F(SupportSheetTest, OpensWithTheEquivalentDiameterAndNoSupport) {
  const struct {
    const char* name;
    CPoint2DArray points;
    const char* diameter;
  } rows[] = {
      // 4 x 36 / 24 = 6.
      {"6 m square", kSquare, "6"},
      // 4 x 60 / 32 = 7.5, counter-clockwise, no closing point.
      {"10 x 6 rectangle", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "7.500"},
      // 2 r cos(π/n) = 10 cos(0.5°) = 9.99962, shown as 10 and used as shown.
      {"360-gon of radius 5, closed", ClosedRegularPolygon(360, 5.0), "10"},
      // No area: the estimate's own diameter of 1.
      {"two points", {{0, 0}, {4, 0}}, "1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSupportSheet sheet("Support Pressure", row.points);
    Show(sheet);
    EXPECT_EQ(sheet.windowTitle(), "Support Pressure");
    EXPECT_EQ(sheet.DiameterEdit()->text(), row.diameter);
    CSupportEstimate used;
    sheet.CopyEstimateTo(used);
    double shown = 0.0;
    ASSERT_TRUE(ParseDouble(row.diameter, shown));
    EXPECT_EQ(used.GetDiameter(), shown) << "the diameter shown is the one in use";
    EXPECT_EQ(sheet.ResultEdit()->text(), "0");
    EXPECT_TRUE(sheet.ResultEdit()->isReadOnly());
    EXPECT_EQ(sheet.ResultLabel()->text(), "Max. Support Pressure (MPa) :");
    EXPECT_EQ(sheet.DiameterLabel()->text(), "Tunnel Diameter (m) :");
    EXPECT_EQ(sheet.Tabs()->tabText(0), "Rockbolts");
    EXPECT_EQ(sheet.Tabs()->tabText(1), "Steelsets");
    EXPECT_EQ(sheet.Tabs()->tabText(2), "Shotcrete");
    for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(sheet.Tabs()->tabIcon(tab).isNull()) << tab;
    EXPECT_FALSE(sheet.RockboltsPage()->List()->isEnabled());
  }
}

// A row is chosen by clicking it or its check box; the check mark and the
// selection always move together, and clearing the box gives the choice up.
TEST_F(SupportSheetTest, BoltListKeepsOneChoice) {
  CSupportSheet sheet("Support Pressure", kSquare);
  Show(sheet);
  CSupportRockboltsPage* page = sheet.RockboltsPage();
  COneChoiceList* list = page->List();
  QTest::mouseClick(page->AddSupportButton(), Qt::LeftButton);
  EXPECT_EQ(CheckedRows(list), std::vector<int>{0});

  // 19 mm bolt, C = 0.184: 0.184 / 1² = 0.184 MPa.
  ClickRow(list, 2);
  EXPECT_EQ(CheckedRows(list), std::vector<int>{2});
  EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(2)});
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.184");

  // Birdcage cable by its box, C = 0.3.
  ClickCheckBox(list, 9);
  EXPECT_EQ(CheckedRows(list), std::vector<int>{9});
  EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(9)});
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.300");

  ClickCheckBox(list, 9);
  EXPECT_TRUE(CheckedRows(list).empty());
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(sheet.ResultEdit()->text(), "0");

  // The space bar ticks the current row; the arrow keys move the choice.
  list->setFocus();
  list->setCurrentItem(list->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(CheckedRows(list), std::vector<int>{1});
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.267");
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(CheckedRows(list), std::vector<int>{2});
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.184");
}

// Typing a spacing updates the total at once; text that is no number, or 0,
// counts as nothing and keeps the user on the page with the reason.
TEST_F(SupportSheetTest, SpacingIsCheckedBeforeThePageIsLeft) {
  CSupportSheet sheet("Support Pressure", kSquare);
  Show(sheet);
  CSupportRockboltsPage* page = sheet.RockboltsPage();
  QTest::mouseClick(page->AddSupportButton(), Qt::LeftButton);
  // 0.354 / 1.5² = 0.157333, shown and handed on with three decimals.
  TypeInto(page->SpacingEdit(), "1.5");
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.157");
  EXPECT_EQ(sheet.GetMaxSupportPressure(), 0.157);

  for (const char* typed : {"abc", "0", "-1"}) {
    SCOPED_TRACE(typed);
    TypeInto(page->SpacingEdit(), typed);
    EXPECT_EQ(sheet.ResultEdit()->text(), "0");
    EXPECT_TRUE(page->AddSupportButton()->isChecked());
    ClickTab(sheet.Tabs(), 2);
    EXPECT_EQ(sheet.ActivePage(), 0);
    EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
    ASSERT_FALSE(prompts.records().empty());
    EXPECT_EQ(LastMessage(), CSupportRockboltsPage::kMessageSpacing);
    EXPECT_EQ(prompts.records().back().message.caption, "Input Error");
    EXPECT_EQ(prompts.records().back().message.icon, MessageIcon::Error);
    EXPECT_EQ(page->SpacingEdit()->selectedText(), typed);
  }
  TypeInto(page->SpacingEdit(), "1");
  ClickTab(sheet.Tabs(), 2);
  EXPECT_EQ(sheet.ActivePage(), 2);
}

// Another steel set type preselects its first size; a set without a size
// counts as nothing and is refused at OK.
TEST_F(SupportSheetTest, SteelSetTypeAndSize) {
  CSupportSheet sheet("Support Pressure", kSquare);
  Show(sheet);
  ClickTab(sheet.Tabs(), 1);
  CSupportSteelsetsPage* page = sheet.SteelsetsPage();
  QTest::mouseClick(page->AddSupportButton(), Qt::LeftButton);
  EXPECT_EQ(page->List()->topLevelItemCount(), 3);
  EXPECT_EQ(page->List()->headerItem()->text(0), "Flange width (mm)");
  EXPECT_EQ(page->List()->topLevelItem(1)->text(0), "203");
  EXPECT_EQ(page->List()->topLevelItem(1)->text(2), "67");
  // 19.9 x 6^-1.23 = 19.9 x e^(-1.23 x 1.791759) = 19.9 x 0.110376 = 2.196 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "2.196");

  page->TypeCombo()->setFocus();
  QTest::keyClick(page->TypeCombo(), Qt::Key_Down);
  QTest::keyClick(page->TypeCombo(), Qt::Key_Down);
  ASSERT_EQ(page->TypeCombo()->currentIndex(), 2);
  EXPECT_EQ(page->List()->topLevelItemCount(), 2);
  EXPECT_EQ(CheckedRows(page->List()), std::vector<int>{0});
  EXPECT_EQ(page->List()->topLevelItem(0)->text(1), "138");
  // TH section 171 x 138, C = 15.5, k = 1.24: 6^-1.24 = e^(-1.24 x 1.791759)
  // = 0.108417; x 15.5 = 1.680 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "1.680");
  GrabPicture(sheet, "support_sheet_steelsets.png");

  ClickCheckBox(page->List(), 0);
  EXPECT_EQ(sheet.ResultEdit()->text(), "0");
  QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(LastMessage(), CSupportSteelsetsPage::kMessageNoSize);
  EXPECT_EQ(sheet.ActivePage(), 1);
}

// A model in feet and ksf: every length label, name and column speaks feet
// and inches, and a bolt at 1 ft gives 0.354 / 0.3048² = 3.810425 MPa
// = 3.810425 x 20.885434 = 79.582 ksf.
TEST_F(SupportSheetTest, ImperialUnits) {
  CSupportSheet sheet("Support Pressure", kSquare);
  sheet.SetUnitKsf();
  sheet.SetImperialUnits();
  Show(sheet);
  EXPECT_EQ(sheet.ResultLabel()->text(), "Max. Support Pressure (ksf) :");
  EXPECT_EQ(sheet.DiameterLabel()->text(), "Tunnel Diameter (ft) :");
  EXPECT_EQ(sheet.RockboltsPage()->SpacingLabel()->text(), "Pattern Spacing (ft x ft)");
  EXPECT_EQ(sheet.SteelsetsPage()->SpacingLabel()->text(), "Out of Plane Spacing (ft)");
  EXPECT_EQ(sheet.RockboltsPage()->List()->topLevelItem(0)->text(0), "1.33 in Rockbolt");
  COneChoiceList* sizes = sheet.SteelsetsPage()->List();
  EXPECT_EQ(sizes->headerItem()->text(2), "Weight (lb/ft)");
  EXPECT_EQ(sizes->topLevelItem(1)->text(0), "7.99");
  EXPECT_EQ(sizes->topLevelItem(1)->text(2), "44");
  COneChoiceList* linings = sheet.ShotcretePage()->List();
  EXPECT_EQ(linings->headerItem()->text(0), "Thickness (in)");
  EXPECT_EQ(linings->headerItem()->text(2), "UCS (ksf)");
  EXPECT_EQ(linings->topLevelItem(6)->text(1), "0.5");
  EXPECT_EQ(linings->topLevelItem(6)->text(2), "125");

  QTest::mouseClick(sheet.RockboltsPage()->AddSupportButton(), Qt::LeftButton);
  EXPECT_EQ(sheet.ResultEdit()->text(), "79.582");
  GrabPicture(sheet, "support_sheet_imperial_rockbolts.png");
}

// A typed diameter counts one second after the last keystroke, or at once
// when the edit is left.
TEST_F(SupportSheetTest, TypedDiameterCountsAfterAPause) {
  CSupportSheet sheet("Support Pressure", kSquare);
  Show(sheet);
  AddYoungestShotcrete(sheet);
  // 0.6 / 6 = 0.1 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.100");

  TypeInto(sheet.DiameterEdit(), "12");
  EXPECT_TRUE(sheet.DiameterTimer().isActive());
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.100");
  QTest::qWait(CSupportSheet::kDiameterDelayMs + 300);
  EXPECT_FALSE(sheet.DiameterTimer().isActive());
  // 0.6 / 12 = 0.05 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.050");

  TypeInto(sheet.DiameterEdit(), "3");
  QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(sheet.isVisible());
  // 0.6 / 3 = 0.2 MPa: the diameter typed just before OK counts.
  EXPECT_EQ(sheet.GetMaxSupportPressure(), 0.2);
  CSupportEstimate kept;
  sheet.CopyEstimateTo(kept);
  EXPECT_EQ(kept.GetDiameter(), 3.0);
  EXPECT_EQ(kept.GetShotcrete().GetKind(), 6);
}

// A diameter that cannot count (no number, not finite, not above 0) used
// to be put back silently. Leaving the field for another one (a click on
// the result) or OK refuses it with the input error; the field keeps the
// text as typed, selected, with the focus, and the diameter in use and the
// total stay. A pause while typing refuses nothing: "0" is on its way to
// "0.0001", which counts once the field is left.
TEST_F(SupportSheetTest, AnUnusableDiameterIsRefusedOnLeavingTheFieldAndAtOk) {
  CSupportSheet sheet("Support Pressure", kSquare);
  Show(sheet);
  AddYoungestShotcrete(sheet);
  // 0.6 / 6 = 0.1 MPa.
  ASSERT_EQ(sheet.ResultEdit()->text(), "0.100");
  const char* kMessage = "Tunnel diameter must be a positive number";
  for (const char* typed : {"-5", "0", "abc", "nan", "1e400", "inf"}) {
    SCOPED_TRACE(typed);
    const std::size_t before = prompts.records().size();
    TypeInto(sheet.DiameterEdit(), typed);
    QTest::mouseClick(sheet.ResultEdit(), Qt::LeftButton);
    ASSERT_EQ(prompts.records().size(), before + 1) << "refused on leaving the field";
    EXPECT_EQ(prompts.records().back().message.text, kMessage);
    EXPECT_EQ(prompts.records().back().message.caption, "Input Error");
    EXPECT_EQ(prompts.records().back().message.icon, MessageIcon::Error);
    EXPECT_EQ(sheet.DiameterEdit()->text(), typed) << "kept for mending";
    EXPECT_EQ(sheet.DiameterEdit()->selectedText(), typed);
    EXPECT_TRUE(sheet.DiameterEdit()->hasFocus());
    EXPECT_EQ(sheet.ResultEdit()->text(), "0.100");

    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.records().size(), before + 2) << "refused at OK, once";
    EXPECT_EQ(prompts.records().back().message.text, kMessage);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.DiameterEdit()->text(), typed);
    EXPECT_TRUE(sheet.DiameterEdit()->hasFocus());
  }

  const std::size_t before = prompts.records().size();
  TypeInto(sheet.DiameterEdit(), "0");
  QTest::qWait(CSupportSheet::kDiameterDelayMs + 300);
  EXPECT_FALSE(sheet.DiameterTimer().isActive()) << "the pause has passed";
  QTest::keyClicks(sheet.DiameterEdit(), ".0001");
  QTest::mouseClick(sheet.ResultEdit(), Qt::LeftButton);
  EXPECT_EQ(prompts.records().size(), before) << "no message while typing";
  // 0.6 / 0.0001 = 6000 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "6000");
  QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(sheet.GetMaxSupportPressure(), 6000.0);
  CSupportEstimate kept;
  sheet.CopyEstimateTo(kept);
  EXPECT_EQ(kept.GetDiameter(), 0.0001);
}

// A diameter below 0.0005 showed "0" after the next recalculation (Add
// Support here), and OK then refused "0", a value the user never typed.
TEST_F(SupportSheetTest, ATinyDiameterStaysShownAndOkTakesIt) {
  CSupportSheet sheet("Support Pressure", kSquare);
  Show(sheet);
  TypeInto(sheet.DiameterEdit(), "0.0001");
  AddYoungestShotcrete(sheet);
  EXPECT_EQ(sheet.DiameterEdit()->text(), "0.0001");
  // 0.6 / 0.0001 = 6000 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "6000");
  QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_TRUE(prompts.records().empty()) << LastMessage();
  EXPECT_EQ(sheet.GetMaxSupportPressure(), 6000.0);
  CSupportEstimate kept;
  sheet.CopyEstimateTo(kept);
  EXPECT_EQ(kept.GetDiameter(), 0.0001);
}

// A move out of the diameter field by the keyboard checks it wherever the
// focus goes: Tab onto OK used to pass an unusable diameter without a word.
// A mouse press on Cancel, Esc and the close box leave without a check.
TEST_F(SupportSheetTest, KeyboardMovesOutOfTheDiameterCheckItButCancellingNeverDoes) {
  const struct {
    const char* name;
    std::function<void(CSupportSheet&)> act;
    bool refused;
  } rows[] = {
      {"Tab onto OK", [](CSupportSheet& sheet) { QTest::keyClick(sheet.DiameterEdit(), Qt::Key_Tab); }, true},
      {"Backtab onto the result",
       [](CSupportSheet& sheet) { QTest::keyClick(sheet.DiameterEdit(), Qt::Key_Backtab); }, true},
      {"mouse on Cancel",
       [](CSupportSheet& sheet) { QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton); }, false},
      {"Esc", [](CSupportSheet& sheet) { QTest::keyClick(sheet.DiameterEdit(), Qt::Key_Escape); }, false},
      {"close box", [](CSupportSheet& sheet) { sheet.close(); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSupportSheet sheet("Support Pressure", kSquare);
    Show(sheet);
    AddYoungestShotcrete(sheet);
    const std::size_t before = prompts.records().size();
    TypeInto(sheet.DiameterEdit(), "-5");
    row.act(sheet);
    if (row.refused) {
      ASSERT_EQ(prompts.records().size(), before + 1);
      EXPECT_EQ(LastMessage(), "Tunnel diameter must be a positive number");
      EXPECT_TRUE(sheet.isVisible());
      EXPECT_TRUE(sheet.DiameterEdit()->hasFocus());
      EXPECT_EQ(sheet.DiameterEdit()->selectedText(), "-5");
      // 0.6 / 6 = 0.1 MPa: D stays.
      EXPECT_EQ(sheet.ResultEdit()->text(), "0.100");
    } else {
      EXPECT_EQ(prompts.records().size(), before) << LastMessage();
      EXPECT_FALSE(sheet.isVisible());
      EXPECT_EQ(sheet.result(), QDialog::Rejected);
    }
  }
}

// Reopened on the document's last estimate, the sheet shows its parts, its
// choices and its diameter rather than the section's.
TEST_F(SupportSheetTest, StartsFromAnEarlierEstimate) {
  CSupportEstimate earlier;
  earlier.GetSteelSets().SetEnabled(true);
  earlier.GetSteelSets().SetType(1);
  earlier.GetSteelSets().SetSize(1);
  earlier.GetSteelSets().SetSpacing(2.0);
  earlier.SetDiameter(8.0);
  CSupportSheet sheet("Support Pressure", kSquare);
  sheet.CopyEstimateFrom(earlier);
  Show(sheet);
  EXPECT_EQ(sheet.DiameterEdit()->text(), "8");
  CSupportSteelsetsPage* page = sheet.SteelsetsPage();
  EXPECT_TRUE(page->AddSupportButton()->isChecked());
  EXPECT_EQ(page->TypeCombo()->currentText(), "I section rib");
  EXPECT_EQ(CheckedRows(page->List()), std::vector<int>{1});
  EXPECT_EQ(page->SpacingEdit()->text(), "2");
  EXPECT_FALSE(sheet.RockboltsPage()->AddSupportButton()->isChecked());
  // I section 152 x 203, C = 11.1, k = 1.33: 8^-1.33 = e^(-1.33 x 2.079442)
  // = e^-2.765657 = 0.062935; x 11.1 / 2 = 0.349 MPa.
  EXPECT_EQ(sheet.ResultEdit()->text(), "0.349");
  QImage picture = GrabPicture(sheet, "support_sheet_reopened.png");
  EXPECT_FALSE(TabShowsTick(picture, sheet, 0));
  EXPECT_TRUE(TabShowsTick(picture, sheet, 1));
}

}  // namespace
