// Changes made by no command of their own, in the program's main window: a
// trend typed in the side bar, an axis picked by a double click in the
// contour view, the study settings. Each was once folded into the next
// step, so that the Undo of "Define stresses" took it back too. Each is now
// a step of its own: Undo takes back the stresses alone, a second Undo the
// change.

#include <functional>
#include <string>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "app/dock_form.h"
#include "app/prompt_bar.h"
#include "app/view_selection.h"
#include "dialogs/field_stress_dialog.h"
#include "dialogs/tunnel_axis_plot_settings_dialog.h"
#include "dialogs/warning_dialog.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/widgets/active_window.h"
#include "widgets/flat_button.h"
#include "widgets/master_view.h"

namespace {

constexpr int kContourViewButton = 16558;

struct Axis {
  double trend;
  double plunge;
  bool operator==(const Axis&) const = default;
};

class DirectChangeUndoFrameTest : public StartedProgramTest {
 protected:
  CTeskraDoc& Document() { return ActiveFrame()->GetDocument(); }
  Axis AxisOf() { return {Document().GetTunnelTrend(), Document().GetTunnelPlunge()}; }
  bool HasStresses() { return Document().GetFieldStressSettings().IsFieldStressOn(); }

  bool ChooseFromMenu(const QString& menu_title, const std::function<bool(const QString&)>& item) {
    QMenu* menu = OpenMenuBarMenu(*main, menu_title);
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !item(action->text())) continue;
      if (!action->isEnabled()) break;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      Settle();
      return true;
    }
    menu->close();
    return false;
  }
  bool ChooseFromMenu(const QString& menu_title, const QString& item) {
    return ChooseFromMenu(menu_title, [&item](const QString& text) { return text == item; });
  }
  // Edit > Undo, whatever step it names.
  bool Undo() {
    return ChooseFromMenu("&Edit", [](const QString& text) { return text.startsWith("&Undo"); });
  }

  // The user selects the trend's text, types over it and clicks the prompt
  // line; the side bar applies the trend once the typing pause has passed.
  void TypeTrend(const QString& text) {
    QLineEdit* edit = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QLineEdit* prompt = main->GetPromptBar()->GetEdit();
    QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
    ASSERT_FALSE(edit->hasFocus());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Document().GetTunnelTrend() == text.toDouble(); }, 5000));
    Settle();
  }

  // Analysis > Field Stress...: the warning first, then a constant stress
  // with sigma 1 of 20, OK.
  void DefineStresses() {
    dialogs.Then([](QDialog& shown) {
      ASSERT_TRUE(MakeActive(shown));
      QTest::mouseClick(dynamic_cast<CWarningDialog&>(shown).OkButton(), Qt::LeftButton);
    });
    dialogs.Then([](QDialog& shown) {
      auto& dialog = dynamic_cast<CFieldStressDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      QCheckBox* use = dialog.UseStressesBox();
      QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(6, use->height() / 2));
      ASSERT_TRUE(use->isChecked());
      QLineEdit* sigma1 = dialog.Edit(CFieldStressDialog::kSigma1);
      sigma1->selectAll();
      QTest::keyClicks(sigma1, "20");
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Field Stress..."));
    ASSERT_TRUE(dialogs.AllStepsUsed());
    ASSERT_TRUE(HasStresses());
    ASSERT_EQ(Document().GetUndoManager().GetActionName(true), "Define stresses");
  }

  // Analysis > Tunnel Axis Plot Settings...: a study of 3 trends and 3
  // plunges (2 intervals each, the fewest the dialog takes), OK.
  void ChooseSmallStudy() {
    dialogs.Then([](QDialog& shown) {
      auto& dialog = dynamic_cast<CTunnelAxisPlotSettingsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      for (const auto field : {CTunnelAxisPlotSettingsDialog::kGridTrendIntervals,
                               CTunnelAxisPlotSettingsDialog::kGridPlungeIntervals}) {
        QLineEdit* edit = dialog.GetEdit(field);
        edit->selectAll();
        QTest::keyClicks(edit, "2");
      }
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Tunnel Axis Plot Settings..."));
    ASSERT_TRUE(dialogs.AllStepsUsed());
    ASSERT_EQ(Document().GetOptimizationSettings().GetNumTrend(), 3);
  }
  bool SmallStudy() { return Document().GetOptimizationSettings().GetNumTrend() == 3; }
};

}  // namespace

// Side bar: trend 120, then 122, then Define stresses. Undo: trend 122 and
// no stresses; Undo again: 120.
TEST_F(DirectChangeUndoFrameTest, UndoAfterASideBarTrendTakesBackOnlyTheStresses) {
  TypeTrend("120");
  TypeTrend("122");
  EXPECT_EQ(Document().GetUndoManager().GetActionName(true), CTeskraDoc::kStepTunnelAxis);
  DefineStresses();

  ASSERT_TRUE(Undo());
  EXPECT_EQ(Document().GetTunnelTrend(), 122.0);
  EXPECT_FALSE(HasStresses());
  EXPECT_EQ(main->GetDockForm()->GetInputEdit(CDockForm::kTrend)->text(), "122") << "the side bar follows";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Document().GetTunnelTrend(), 120.0);
  EXPECT_FALSE(HasStresses());
}

// The contour view of a small study: a double click in the plot picks an
// axis, then Define stresses. Undo keeps the picked axis; Undo again goes
// back to the axis of the file.
TEST_F(DirectChangeUndoFrameTest, UndoAfterAnAxisPickedInTheContourViewTakesBackOnlyTheStresses) {
  ChooseSmallStudy();
  ClickButton(1, kIdViewTunnelAxisPlot);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOptimizationChart);
  CFlatButton* contours = main->GetDockForm()->GetPanelButton(kContourViewButton);
  ASSERT_NE(contours, nullptr);
  QTest::mouseClick(contours, Qt::LeftButton);
  Settle();
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOptimizationContours);
  const Axis opened = AxisOf();
  QWidget* view = ActiveFrame()->GetActiveView()->GetWidget();
  QTest::mouseDClick(view, Qt::LeftButton, {}, view->rect().center());
  Settle();
  const Axis picked = AxisOf();
  ASSERT_NE(picked, opened) << "the double click picks an axis";
  EXPECT_EQ(Document().GetUndoManager().GetActionName(true), CTeskraDoc::kStepTunnelAxis);
  DefineStresses();

  ASSERT_TRUE(Undo());
  EXPECT_EQ(AxisOf(), picked);
  EXPECT_FALSE(HasStresses());
  ASSERT_TRUE(Undo());
  EXPECT_EQ(AxisOf(), opened);
  EXPECT_TRUE(SmallStudy());
}

// Study settings, then Define stresses. Undo keeps the settings; Undo again
// gives the file's study.
TEST_F(DirectChangeUndoFrameTest, UndoAfterTheStudySettingsTakesBackOnlyTheStresses) {
  ChooseSmallStudy();
  EXPECT_EQ(Document().GetUndoManager().GetActionName(true), CTeskraDoc::kStepStudySettings);
  DefineStresses();

  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SmallStudy());
  EXPECT_FALSE(HasStresses());
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Document().GetOptimizationSettings().GetNumTrend(), 37);
  EXPECT_FALSE(HasStresses());
}
