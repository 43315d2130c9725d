#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "dialogs/page_setup_dialog.h"
#include "dialogs/set_defaults_dialog.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "platform/print_prompts.h"
#include "platform/recording_prompts.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/app_print_manager.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/scripted_modal_runner.h"

namespace {

constexpr const char* kAppKey = "Software\\Stravik\\Teskra 3.0";
constexpr const char* kAllViewsKey = "Software\\Stravik\\Teskra 3.0\\Print Settings\\All Views";
constexpr const char* kInfoviewerKey = "Software\\Stravik\\Teskra 3.0\\Print Settings\\Infoviewer View";
constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;

// US letter at 100 dpi: 850 x 1100 px standing, 1100 x 850 lying.
class CLetterPrinter : public IDefaultPrinter {
 public:
  std::optional<CDefaultPrinterPage> GetPage() const override {
    if (no_paper_size) return CDefaultPrinterPage{{0, 0, 100, 100, 0, 0, 0, 0}, portrait};
    if (portrait) return CDefaultPrinterPage{{25, 25, 100, 100, 850, 1100, 800, 1050}, true};
    return CDefaultPrinterPage{{25, 25, 100, 100, 1100, 850, 1050, 800}, false};
  }
  bool SetOrientation(bool landscape) override {
    if (portrait == !landscape || !turns) return false;
    portrait = !landscape;
    return true;
  }
  bool portrait = true;
  bool no_paper_size = false;
  // A printer whose driver keeps its orientation.
  bool turns = true;
};

class PageSetupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.SetRegistryKey(kAppKey);
    manager.SetDefaultPrinter(&printer);
    manager.SetPreviewHooks([this] { return preview_shown; }, [this] { ++redraws; });
    manager.ResetLayouts();
    CPageSetupData data = manager.GetPageSetupData();
    data.margins = {1, 1, 1, 1};
    manager.ApplyPageSetupData(data, false);
    dialog.SetData(manager.GetPageSetupData());
  }
  QLineEdit* Margin(int side) const { return dialog.MarginEdit(side); }
  // A radio button takes clicks on its circle and its text only.
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
  CLetterPrinter printer;
  CAppPrintManager manager{true};
  teskra::platform::RecordingPrintPrompts prompts;
  bool preview_shown = false;
  int redraws = 0;
  CScriptedModalRunner runner;
  teskra::platform::RecordingPrompts messages;
  CScopedDialogEnvironment scripted{&messages, runner.AsRunner()};
  CPageSetupDialog dialog{manager, prompts};
};

// "All Views" lies, and the printer with it: 11 x 8.5 in. 1 in = 25.4 mm;
// the paper's 279.4 x 215.9 mm shows without decimals in millimetres and
// with one in inches.
TEST_F(PageSetupDialogTest, MillimetersConvertTheMarginsAndTheSpinSteps) {
  runner.Then([&](QDialog&) {
    GrabPicture(dialog, "page_setup_dialog.png");
    EXPECT_EQ(dialog.windowTitle(), "Page Setup");
    EXPECT_EQ(Margin(kLeft)->text(), "1");
    EXPECT_EQ(dialog.PageWidthEdit()->text(), "11");
    EXPECT_EQ(dialog.PageHeightEdit()->text(), "8.5");
    EXPECT_TRUE(dialog.LandscapeButton()->isChecked()) << "the printer's orientation";
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kLeft)->GetStep(), 0.25);
    // The paper's 8.5 in less 10 mm (0.3937 in) and the 1 in bottom margin,
    // and 0.2 mm (0.0079 in) of slack, rounded down to the spin's decimals.
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kTop)->GetMaximum(), 7.11);
    Click(dialog.MillimetersButton());
    EXPECT_EQ(Margin(kLeft)->text(), "25.4");
    EXPECT_EQ(dialog.WedgeWidthEdit()->text(), "76.2");
    EXPECT_EQ(dialog.PageWidthEdit()->text(), "279");
    EXPECT_EQ(dialog.PageHeightEdit()->text(), "216");
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kLeft)->GetStep(), 5.0);
    EXPECT_DOUBLE_EQ(manager.GetPageSetupData().margins.top, 25.4) << "applied at once";
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_FALSE(manager.GetLayout(kLayoutAllViews).IsInches());
}

// A click on the orientation already chosen keeps it chosen: neither button
// is ever left unchecked, so OK takes the paper shown. (A click on the
// checked Portrait once cleared it, and OK then took Landscape.)
TEST_F(PageSetupDialogTest, AClickOnTheChosenOrientationKeepsIt) {
  runner.Then([&](QDialog&) {
    Click(dialog.PortraitButton());
    ASSERT_TRUE(dialog.PortraitButton()->isChecked());
    Click(dialog.PortraitButton());
    EXPECT_TRUE(dialog.PortraitButton()->isChecked());
    EXPECT_FALSE(dialog.LandscapeButton()->isChecked());
    EXPECT_EQ(dialog.PageHeightEdit()->text(), "11");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(manager.GetPageSetupData().portrait);
}

// A number that does not read keeps the value; a margin off the paper
// becomes the largest that fits: 11 - 0.3937 - 1 + 0.0079 = 9.6142 in
// beside the 1 in right margin, cut to the spin's two decimals.
TEST_F(PageSetupDialogTest, TypedNumbersApplyOnOkAndMarginsOffThePageAreLimited) {
  runner.Then([&](QDialog&) {
    Type(Margin(kLeft), "12");  // wider than the 11 in paper
    Type(Margin(kTop), "2");
    Type(dialog.WedgeWidthEdit(), "inf");
    EXPECT_TRUE(dialog.DelayTimer().isActive());
    EXPECT_EQ(dialog.DelayTimer().interval(), CPageSetupDialog::kTypingDelayMs);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  const CPageSetupData data = manager.GetPageSetupData();
  EXPECT_EQ(data.margins.left, 9.61);
  EXPECT_EQ(data.margins.top, 2.0) << "OK before the timer still applies the typed value";
  EXPECT_EQ(data.wedge_info.width, 3.0);
}

// A margin that would leave less than 10 mm of paper across or down becomes
// the largest that leaves 10 mm beside the one opposite (or its unprintable
// strip), and its field shows it as soon as it is taken; each spin stops
// there too.
// The paper lies: 11 x 8.5 in, margins 1 in, strips 0.25 in; 10 mm is
// 0.3937 in, less 0.2 mm (0.0079 in) of slack for a paper size in points.
TEST_F(PageSetupDialogTest, MarginsLeavingLessThanTenMillimetresAreLimitedAndShown) {
  const auto applied = [&] { return !dialog.DelayTimer().isActive(); };
  runner.Then([&](QDialog&) {
    // 11 - 0.3937 - 1 + 0.0079 = 9.6142: the spin shows two decimals, so 9.61.
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kLeft)->GetMaximum(), 9.61);
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kRight)->GetMaximum(), 9.61);
    // 11 - 9.803 - 1 = 0.197 in, 5 mm: limited to 9.61.
    Type(Margin(kLeft), "9.803");
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.left, 9.61);
    EXPECT_EQ(Margin(kLeft)->text(), "9.61");
    // 0.4 in = 10.16 mm is left: taken, and the right spin now stops at
    // 11 - 0.3937 - 9.6 + 0.0079 = 1.0142, shown as 1.01.
    Type(Margin(kLeft), "9.6");
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.left, 9.6);
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kRight)->GetMaximum(), 1.01);
    QTest::mouseClick(dialog.MarginSpin(kRight)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Margin(kRight)->text(), "1.01") << "the spin stops at the largest that fits";
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.right, 1.01) << "and that is taken";
    // Two typed at once that together leave enough are both taken.
    Type(Margin(kLeft), "5");
    Type(Margin(kRight), "5.5");
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.left, 5.0);
    EXPECT_EQ(manager.GetPageSetupData().margins.right, 5.5);
    // A bottom margin of 0 prints from the 0.25 in strip: the top may take
    // 8.5 - 0.3937 - 0.25 + 0.0079 = 7.8642, shown as 7.86, and no more.
    // Typed after the bottom one, the top one gives way to it.
    Type(Margin(kBottom), "0");
    Type(Margin(kTop), "7.9");
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.bottom, 0.0);
    EXPECT_EQ(manager.GetPageSetupData().margins.top, 7.86);
    EXPECT_EQ(Margin(kTop)->text(), "7.86");
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kTop)->GetMaximum(), 7.86);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  EXPECT_EQ(manager.GetLayout(kLayoutAllViews).GetMargins(), (CPageMargins{5.0, 7.86, 5.5, 0.0}));
}

// Portrait after Landscape: the fields kept the lying paper's 8.5 x 11 in
// and the margins were checked against its 11 in across, so margins wider
// than the standing page were taken. Now the paper stands at once, the
// spins stop at what leaves 10 mm of it (0.3937 in, less 0.2 mm = 0.0079
// in of slack) and a margin typed just before the switch is taken on the
// page it was typed on, then fitted to the page it will print on.
TEST_F(PageSetupDialogTest, PortraitAfterLandscapeShowsAndChecksTheStandingPaper) {
  const auto applied = [&] { return !dialog.DelayTimer().isActive(); };
  runner.Then([&](QDialog&) {
    ASSERT_TRUE(dialog.LandscapeButton()->isChecked());
    EXPECT_EQ(dialog.PageHeightEdit()->text(), "8.5");
    EXPECT_EQ(dialog.PageWidthEdit()->text(), "11");
    // 8 in fits the lying page beside the 1 in right margin, not the
    // standing one: typed, then Portrait before it applies.
    Type(Margin(kLeft), "8");
    Click(dialog.PortraitButton());
    EXPECT_EQ(dialog.PageHeightEdit()->text(), "11");
    EXPECT_EQ(dialog.PageWidthEdit()->text(), "8.5");
    EXPECT_TRUE(manager.GetPageSetupData().portrait);
    // Beyond their 0.25 in strips 7.75 + 0.75 in may hold 8.5 - 0.3937 -
    // 0.5 = 7.6063 in: each keeps 0.89486 of its part, left 0.25 + 6.9352 =
    // 7.1852 and right 0.25 + 0.6711 = 0.9211, cut to 7.18 and 0.92.
    EXPECT_EQ(manager.GetPageSetupData().margins.left, 7.18) << "8 + 1 in on an 8.5 in page";
    EXPECT_EQ(manager.GetPageSetupData().margins.right, 0.92);
    EXPECT_EQ(Margin(kLeft)->text(), "7.18");
    EXPECT_EQ(Margin(kRight)->text(), "0.92");
    // 8.5 - 0.3937 - 0.92 + 0.0079 = 7.1942 across, 11 - 0.3937 - 1 +
    // 0.0079 = 9.6142 down, at the spins' two decimals.
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kLeft)->GetMaximum(), 7.19);
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kTop)->GetMaximum(), 9.61);
    // 5 + 4.5 in leave 1.5 in of the lying page and none of the standing
    // one: the left margin fits beside the right one's 0.92 in and is
    // taken; the right one, typed last, gives way to it: 8.5 - 0.3937 - 5 +
    // 0.0079 = 3.1142, cut to 3.11.
    Type(Margin(kLeft), "5");
    Type(Margin(kRight), "4.5");
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.left, 5.0);
    EXPECT_EQ(manager.GetPageSetupData().margins.right, 3.11);
    EXPECT_EQ(Margin(kRight)->text(), "3.11");
    // The right spin climbs no further.
    EXPECT_DOUBLE_EQ(dialog.MarginSpin(kRight)->GetMaximum(), 3.11);
    for (int click = 0; click < 12; ++click)
      QTest::mouseClick(dialog.MarginSpin(kRight)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Margin(kRight)->text(), "3.11");
    EXPECT_TRUE(QTest::qWaitFor(applied, 5000));
    EXPECT_EQ(manager.GetPageSetupData().margins.right, 3.11);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  EXPECT_TRUE(printer.portrait) << "the printer stands with the layout";
  EXPECT_EQ(manager.GetLayout(kLayoutAllViews).GetMargins(), (CPageMargins{5.0, 1.0, 3.11, 1.0}));
}

// "Infoviewer View" chosen in the combo while the printer lies for the
// drawing's layout: its paper stands, whether the printer turns with it or
// keeps lying (a driver without orientation). The fields showed 8.5 x 11
// and let the right spin climb to the lying page's width.
TEST_F(PageSetupDialogTest, ALayoutChosenInTheComboBringsItsOwnPaper) {
  for (const bool turns : {true, false}) {
    SCOPED_TRACE(turns ? "the printer turns" : "the printer keeps lying");
    printer.turns = turns;
    manager.SetCurrentLayout(kLayoutAllViews, true);
    CPageSetupDialog setup(manager, prompts);
    setup.SetData(manager.GetPageSetupData());
    runner.Then([&](QDialog&) {
      ASSERT_FALSE(printer.portrait);
      EXPECT_EQ(setup.PageWidthEdit()->text(), "11");
      setup.LayoutCombo()->setFocus();
      QTest::keyClick(setup.LayoutCombo(), Qt::Key_Down);
      EXPECT_EQ(setup.LayoutCombo()->currentText(), "Infoviewer View");
      EXPECT_EQ(manager.GetCurrentLayoutIndex(), kLayoutInfoviewer);
      EXPECT_TRUE(setup.PortraitButton()->isChecked());
      EXPECT_EQ(setup.PageHeightEdit()->text(), "11");
      EXPECT_EQ(setup.PageWidthEdit()->text(), "8.5");
      // 4 in taken; 4 + 4.3 in leave 0.2 in (5 mm): the right margin
      // becomes 8.5 - 0.3937 - 4 + 0.0079 = 4.1142, cut to 4.11.
      Type(setup.MarginEdit(kLeft), "4");
      Type(setup.MarginEdit(kRight), "4.3");
      EXPECT_TRUE(QTest::qWaitFor([&] { return !setup.DelayTimer().isActive(); }, 5000));
      EXPECT_EQ(manager.GetPageSetupData().margins.left, 4.0);
      EXPECT_EQ(manager.GetPageSetupData().margins.right, 4.11);
      EXPECT_EQ(setup.MarginEdit(kRight)->text(), "4.11");
      EXPECT_DOUBLE_EQ(setup.MarginSpin(kRight)->GetMaximum(), 4.11);
      for (int click = 0; click < 20; ++click) QTest::mouseClick(setup.MarginSpin(kRight)->UpButton(), Qt::LeftButton);
      EXPECT_EQ(setup.MarginEdit(kRight)->text(), "4.11");
      // Back to the drawing's layout: its paper lies again.
      QTest::keyClick(setup.LayoutCombo(), Qt::Key_Up);
      EXPECT_EQ(manager.GetCurrentLayoutIndex(), kLayoutAllViews);
      EXPECT_TRUE(setup.LandscapeButton()->isChecked());
      EXPECT_EQ(setup.PageHeightEdit()->text(), "8.5");
      EXPECT_EQ(setup.PageWidthEdit()->text(), "11");
      QTest::mouseClick(setup.OkButton(), Qt::LeftButton);
    });
    RunModal(setup);
    EXPECT_EQ(manager.GetLayout(kLayoutInfoviewer).GetMargins(), (CPageMargins{4.0, 0.0, 4.11, 0.0}));
    // The next row starts from the preset's margins again.
    manager.SetCurrentLayout(kLayoutInfoviewer, false);
    manager.ResetCurrentLayout(false);
  }
}

// Portrait, a top margin that fits the standing page, Tab, Landscape: the
// margin stayed as it was on the lying page, 10 in on 8.5 in paper, when the
// delay had run out, and went back to the previous value, without a word,
// when the switch came first. Now it is taken on the page it was typed on
// and then shrunk to fit the lying one, either way. After Reset to Zero
// only the top margin reaches past its 0.25 in strip; beyond the strips
// 9.75 in (247.65 mm) may hold 8.5 - 0.3937 - 0.5 = 7.6063 in (215.9 - 10 -
// 12.7 = 193.2 mm): the top margin becomes 0.25 + 7.6063 = 7.8563 in, cut to
// 7.85, or 6.35 + 193.2 = 199.55 mm, cut to 199.5.
TEST_F(PageSetupDialogTest, AnOrientationSwitchSoonOrLateAfterTypingFitsTheMarginsToTheNewPaper) {
  const struct {
    const char* name;
    bool inches;
    bool wait;
    const char* typed;
    const char* standing_height;
    const char* lying_height;
    const char* shown;
  } rows[] = {
      {"inches, at once", true, false, "10", "11", "8.5", "7.85"},
      {"inches, after the delay", true, true, "10", "11", "8.5", "7.85"},
      {"millimetres, at once", false, false, "254", "279", "216", "199.5"},
      {"millimetres, after the delay", false, true, "254", "279", "216", "199.5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CPageSetupDialog setup(manager, prompts);
    setup.SetData(manager.GetPageSetupData());
    runner.Then([&](QDialog&) {
      Click(row.inches ? setup.InchesButton() : setup.MillimetersButton());
      QTest::mouseClick(setup.ResetToZeroButton(), Qt::LeftButton);
      Click(setup.PortraitButton());
      ASSERT_EQ(setup.PageHeightEdit()->text(), row.standing_height);
      QLineEdit* top = setup.MarginEdit(kTop);
      top->setFocus();
      Type(top, row.typed);
      QTest::keyClick(top, Qt::Key_Tab);
      if (row.wait) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !setup.DelayTimer().isActive(); }, 5000));
        EXPECT_EQ(top->text(), row.typed) << "it fits the standing page";
      } else {
        EXPECT_TRUE(setup.DelayTimer().isActive()) << "the switch comes before the delay runs out";
      }
      Click(setup.LandscapeButton());
      EXPECT_EQ(setup.PageHeightEdit()->text(), row.lying_height);
      EXPECT_EQ(top->text(), row.shown);
      EXPECT_EQ(setup.MarginEdit(kBottom)->text(), "0");
      EXPECT_EQ(QString::number(manager.GetPageSetupData().margins.top), row.shown) << "applied with the switch";
      EXPECT_FALSE(setup.DelayTimer().isActive());
      QTest::mouseClick(setup.OkButton(), Qt::LeftButton);
    });
    RunModal(setup);
    EXPECT_FALSE(manager.GetPageSetupData().portrait);
  }
}

// A margin typed too large beside the one opposite, or off the paper, was
// put back to its previous value (or left at 0) without a word. Now it
// becomes the largest that leaves 10 mm and the field shows that as soon as
// the delay has run out; one that fits keeps the text typed. Standing letter, 8.5 in (215.9 mm) across, 0.25 in
// strips, margins 1 in (25.4 mm); 10 mm is 0.3937 in, and 0.2 mm (0.0079 in)
// of slack is granted for a paper measured in points:
//   beside a 5 in left margin: 8.5 - 0.3937 - 5 + 0.0079 = 3.1142 -> 3.11;
//   beside the 1 in right one: 8.5 - 0.3937 - 1 + 0.0079 = 7.1142 -> 7.11;
//   beside a 150 mm left one: 215.9 - 10 - 150 + 0.2 = 56.1;
//   beside the 25.4 mm right one: 215.9 - 10 - 25.4 + 0.2 = 180.7.
TEST_F(PageSetupDialogTest, ATypedMarginThatDoesNotFitShowsTheLargestThatFits) {
  const struct {
    const char* name;
    bool inches;
    const char* left_first;  // typed and applied before, or null
    int side;
    const char* typed;
    const char* shown;
  } rows[] = {
      {"right beside the left", true, "5", kRight, "4.5", "3.11"},
      {"left off the paper", true, nullptr, kLeft, "11.2", "7.11"},
      {"bottom below 0", true, nullptr, kBottom, "-2", "0"},
      {"top not a number keeps its value", true, nullptr, kTop, "abc", "1"},
      {"a margin that fits keeps its text", true, nullptr, kLeft, "1.50", "1.50"},
      {"right beside the left, millimetres", false, "150", kRight, "130", "56.1"},
      {"left off the paper, millimetres", false, nullptr, kLeft, "284.48", "180.7"},
  };
  const auto applied = [&] { return !dialog.DelayTimer().isActive(); };
  runner.Then([&](QDialog&) {
    Click(dialog.PortraitButton());
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      Click(row.inches ? dialog.InchesButton() : dialog.MillimetersButton());
      for (int side = 0; side < 4; ++side) Type(Margin(side), row.inches ? "1" : "25.4");
      ASSERT_TRUE(QTest::qWaitFor(applied, 5000));
      if (row.left_first != nullptr) {
        Type(Margin(kLeft), row.left_first);
        ASSERT_TRUE(QTest::qWaitFor(applied, 5000));
      }
      Type(Margin(row.side), row.typed);
      ASSERT_TRUE(QTest::qWaitFor(applied, 5000));
      EXPECT_EQ(Margin(row.side)->text().toStdString(), row.shown);
      const CPageMargins& taken = manager.GetPageSetupData().margins;
      const double margins[] = {taken.left, taken.top, taken.right, taken.bottom};
      EXPECT_EQ(margins[row.side], QString(row.shown).toDouble());
    }
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
}

// Margins stored as an earlier build let them be, 5 + 5 in on the report's
// standing 8.5 in page, showed as stored when the dialog opened on that
// layout or when it was chosen in the combo. Now they show shrunk in
// proportion: beyond the 0.25 in strips 4.75 + 4.75 in may hold 8.5 -
// 0.3937 - 0.5 = 7.6063 in, each 0.25 + 3.8031 = 4.0531, cut to 4.05.
TEST_F(PageSetupDialogTest, StoredMarginsThatLeaveTooLittleShowShrunkOnEveryWayIn) {
  CPageSetupData report = manager.GetPageSetupData();
  report.layout_index = kLayoutInfoviewer;
  report.portrait = true;
  report.margins = {5, 0, 5, 0};
  manager.ApplyPageSetupData(report, false);
  manager.SetCurrentLayout(kLayoutAllViews, true);
  dialog.SetData(manager.GetPageSetupData());
  runner.Then([&](QDialog&) {
    dialog.LayoutCombo()->setFocus();
    QTest::keyClick(dialog.LayoutCombo(), Qt::Key_Down);
    ASSERT_EQ(dialog.LayoutCombo()->currentText(), "Infoviewer View");
    EXPECT_EQ(Margin(kLeft)->text(), "4.05");
    EXPECT_EQ(Margin(kRight)->text(), "4.05");
    QTest::keyClick(dialog.LayoutCombo(), Qt::Key_Up);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  EXPECT_EQ(manager.GetLayout(kLayoutInfoviewer).GetMargins(), (CPageMargins{4.05, 0, 4.05, 0}));

  manager.ApplyPageSetupData(report, false);
  CPageSetupDialog opened_on_the_report(manager, prompts);
  opened_on_the_report.SetData(manager.GetPageSetupData());
  runner.Then([&](QDialog&) {
    EXPECT_EQ(opened_on_the_report.MarginEdit(kLeft)->text(), "4.05");
    EXPECT_EQ(opened_on_the_report.MarginEdit(kRight)->text(), "4.05");
    QTest::mouseClick(opened_on_the_report.OkButton(), Qt::LeftButton);
  });
  RunModal(opened_on_the_report);
  EXPECT_EQ(manager.GetLayout(kLayoutInfoviewer).GetMargins(), (CPageMargins{4.05, 0, 4.05, 0}));
}

TEST_F(PageSetupDialogTest, ASpinStepAppliesAfterHalfASecond) {
  runner.Then([&](QDialog&) {
    QTest::mouseClick(dialog.MarginSpin(kTop)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Margin(kTop)->text(), "1.25");
    EXPECT_EQ(dialog.DelayTimer().interval(), CPageSetupDialog::kSpinDelayMs);
    EXPECT_EQ(manager.GetPageSetupData().margins.top, 1.0) << "not before the delay";
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.GetPageSetupData().margins.top == 1.25; }, 2000));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
}

TEST_F(PageSetupDialogTest, InfoviewerViewHasNoWedgeInformationAndAPreviewKeepsTheLayout) {
  runner.Then([&](QDialog&) {
    EXPECT_TRUE(dialog.PrintWedgeInfoCheck()->isEnabled());
    dialog.LayoutCombo()->setCurrentIndex(kLayoutInfoviewer);
    emit dialog.LayoutCombo()->activated(kLayoutInfoviewer);
    EXPECT_EQ(manager.GetCurrentLayoutIndex(), kLayoutInfoviewer);
    for (QWidget* control : std::initializer_list<QWidget*>{dialog.PrintWedgeInfoCheck(), dialog.RightSideButton(),
                                                            dialog.LeftSideButton(), dialog.WedgeWidthEdit()})
      EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(dialog.PortraitButton()->isChecked()) << "the report's layout stands";
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  EXPECT_EQ(manager.GetLayout(kLayoutAllViews).GetMargins().left, 1.0) << "the first layout kept its values";

  preview_shown = true;
  CPageSetupDialog during_preview(manager, prompts);
  during_preview.SetData(manager.GetPageSetupData());
  runner.Then([&](QDialog&) {
    EXPECT_FALSE(during_preview.LayoutCombo()->isEnabled());
    Click(during_preview.LandscapeButton());
    EXPECT_EQ(redraws, 1) << "the preview follows the orientation";
    QTest::mouseClick(during_preview.OkButton(), Qt::LeftButton);
  });
  RunModal(during_preview);
}

TEST_F(PageSetupDialogTest, ResetToZeroAppliesOnlyWhenAMarginWasSet) {
  preview_shown = true;
  runner.Then([&](QDialog&) {
    QTest::mouseClick(dialog.ResetToZeroButton(), Qt::LeftButton);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Margin(kLeft)->text(), "0");
    EXPECT_EQ(manager.GetPageSetupData().margins, CPageMargins{});
    QTest::mouseClick(dialog.ResetToZeroButton(), Qt::LeftButton);
    EXPECT_EQ(redraws, 1) << "all margins 0 already: nothing applied";
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
}

TEST_F(PageSetupDialogTest, RestoringDefaultsDeletesOnlyTheCurrentLayoutsKey) {
  manager.SaveAllLayouts();
  CRegistryKey key;
  ASSERT_TRUE(key.KeyExists(kAllViewsKey));
  ASSERT_TRUE(key.KeyExists(kInfoviewerKey));
  runner.Then([&](QDialog&) {
    QTest::mouseClick(dialog.DefaultsButton(), Qt::LeftButton);
    EXPECT_EQ(Margin(kLeft)->text(), "0") << "the built-in margins";
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  runner.Then([&](QDialog& shown) {
    auto& defaults = static_cast<CSetDefaultsDialog&>(shown);
    EXPECT_EQ(defaults.GetText(), "Set defaults for All Views layout");
    Click(defaults.RestoreButton());
    QTest::mouseClick(defaults.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  EXPECT_FALSE(key.KeyExists(kAllViewsKey));
  EXPECT_TRUE(key.KeyExists(kInfoviewerKey));
  EXPECT_EQ(runner.unscripted_count(), 0);
}

// A paper without width or height is refused and the set-up opens again;
// the paper confirmed then brings its orientation.
TEST_F(PageSetupDialogTest, PrinterSetupRefusesPaperWithoutSize) {
  printer.portrait = true;
  prompts.AnswerPrinterSetup(true, [&] { printer.no_paper_size = true; });
  prompts.AnswerPrinterSetup(true, [&] {
    printer.no_paper_size = false;
    printer.portrait = false;
  });
  runner.Then([&](QDialog&) {
    QTest::mouseClick(dialog.PrinterSetupButton(), Qt::LeftButton);
    EXPECT_EQ(messages.MessageTexts(), std::vector<std::string>{"Please select different paper size settings"});
    EXPECT_TRUE(dialog.LandscapeButton()->isChecked()) << "the printer's orientation comes in";
    EXPECT_EQ(dialog.PageWidthEdit()->text(), "11");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  EXPECT_FALSE(manager.GetLayout(kLayoutAllViews).IsPortrait());
  EXPECT_EQ(prompts.SetupCount(), 2);

  prompts.AnswerPrinterSetup(false, [&] { printer.portrait = true; });
  CPageSetupDialog again(manager, prompts);
  again.SetData(manager.GetPageSetupData());
  runner.Then([&](QDialog&) {
    QTest::mouseClick(again.PrinterSetupButton(), Qt::LeftButton);
    EXPECT_TRUE(again.LandscapeButton()->isChecked()) << "a cancelled set-up changes nothing";
    QTest::mouseClick(again.OkButton(), Qt::LeftButton);
  });
  RunModal(again);
}

}  // namespace
