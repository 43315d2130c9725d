// Changes made by no command of their own, in the program's main window: a
// trend typed in the side bar, an axis picked by a double click in the
// contour view, the study settings. Each was once folded into the next
// step, so that the Undo of "Define stresses" took it back too. Each is now
// a step of its own: Undo takes back the stresses alone, a second Undo the
// change.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "app/dock_form.h"
#include "app/prompt_bar.h"
#include "app/undo_commands.h"
#include "app/view_selection.h"
#include "dialogs/advanced_stress_dialog.h"
#include "dialogs/field_stress_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "dialogs/project_settings_dialog.h"
#include "dialogs/scale_wedges_dialog.h"
#include "dialogs/tunnel_axis_plot_settings_dialog.h"
#include "dialogs/warning_dialog.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "document/wedge_selection.h"
#include "model/joint_set_list.h"
#include "model/scale_data_type.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/tool_button_arrow.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/master_view.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/undo_list_box.h"
#include "widgets/undo_list_wnd.h"
#include "widgets/wedge_image_combo.h"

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
  // Edit > Undo and Edit > Redo, whatever step they name.
  bool Undo() {
    return ChooseFromMenu("&Edit", [](const QString& text) { return text.startsWith("&Undo"); });
  }
  bool Redo() {
    return ChooseFromMenu("&Edit", [](const QString& text) { return text.startsWith("&Redo"); });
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

  // The Advanced button of the open Field Stress dialog; `step` works the
  // Advanced dialog.
  void OpenAdvanced(CFieldStressDialog& dialog, const std::function<void(CAdvancedStressDialog&)>& step) {
    dialogs.Then([step](QDialog& shown) {
      auto& advanced = dynamic_cast<CAdvancedStressDialog&>(shown);
      ASSERT_TRUE(MakeActive(advanced));
      step(advanced);
    });
    QTest::mouseClick(dialog.AdvancedButton(), Qt::LeftButton);
  }
  // Field Stress > Advanced: the number of intervals it shows; both closed
  // with Cancel.
  QString ShownIntervals() {
    QString shown;
    OpenFieldStress([&](CFieldStressDialog& dialog) {
      // Advanced is offered while stresses are used; Cancel takes the tick back.
      if (!dialog.UseStressesBox()->isChecked()) dialog.UseStressesBox()->click();
      OpenAdvanced(dialog, [&shown](CAdvancedStressDialog& advanced) {
        shown = advanced.IntervalEdit()->text();
        QTest::mouseClick(advanced.CancelButton(), Qt::LeftButton);
      });
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    return shown;
  }

  // Analysis > Field Stress...: the warning first, then a constant stress
  // with sigma 1 of 20, OK. With `intervals`, Advanced first: Sigma One
  // contoured in that many intervals, OK.
  void DefineStresses(const char* intervals = nullptr) {
    OpenFieldStress([this, intervals](CFieldStressDialog& dialog) {
      QCheckBox* use = dialog.UseStressesBox();
      QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(6, use->height() / 2));
      ASSERT_TRUE(use->isChecked());
      QLineEdit* sigma1 = dialog.Edit(CFieldStressDialog::kSigma1);
      sigma1->selectAll();
      QTest::keyClicks(sigma1, "20");
      if (intervals != nullptr) {
        OpenAdvanced(dialog, [intervals](CAdvancedStressDialog& advanced) {
          ChooseListItem(advanced.ContourDataList(), "Sigma One");
          TypeInto(advanced.IntervalEdit(), intervals);
          QTest::mouseClick(advanced.OkButton(), Qt::LeftButton);
        });
      }
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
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

  // The steps Undo offers, the latest first.
  std::vector<std::string> Steps() { return Document().GetUndoManager().GetActionList(true); }
  QLineEdit* TrendBox() { return main->GetDockForm()->GetInputEdit(CDockForm::kTrend); }
  const QTimer& ApplyTimer() { return main->GetDockForm()->GetApplyTimer(); }
  // A click into the Trend box, its text selected and typed over; no pause
  // follows, so the side bar has not applied it yet.
  void ClickTrendAndType(const QString& text) {
    ASSERT_TRUE(MakeActive(*main));
    QTest::mouseClick(TrendBox(), Qt::LeftButton, {}, TrendBox()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), TrendBox());
    QTest::keyClick(TrendBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(TrendBox(), text);
    ASSERT_TRUE(ApplyTimer().isActive()) << "the typing still waits for its pause";
  }
  // A key as the user presses it: on whatever has the focus.
  static void PressWhereTheFocusIs(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // Analysis > Project Settings..., the title changed, OK. The item is
  // known by its words: the program's menu shows it with the support
  // designers' text, which has no mnemonic.
  void RetitleProject(const QString& title) {
    dialogs.Then([title](QDialog& shown) {
      auto& dialog = dynamic_cast<CProjectSettingsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      dialog.TitleEdit()->setText(title);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&Analysis", [](const QString& text) {
      return QString(text).remove('&') == "Project Settings...";
    }));
    ASSERT_TRUE(dialogs.AllStepsUsed());
    ASSERT_EQ(Document().GetProjectSettings().GetTitle(), title.toStdString());
  }
  bool HasSeismicLoad() { return Document().GetContent().seismic.IsEnabled(); }
  CInputDataRollup* InputData() {
    return dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
  }
  // Analysis > Input Data...: on the General page the Seismic Force box
  // ticked, Apply; the roll-up stays open.
  void ApplySeismicLoad() {
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Input Data..."));
    CInputDataRollup* rollup = InputData();
    ASSERT_NE(rollup, nullptr);
    ASSERT_TRUE(MakeActive(*rollup));
    rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kGeneralPage);
    auto* seismic = qobject_cast<QCheckBox*>(FindControl(rollup, 16277));
    ASSERT_NE(seismic, nullptr);
    QTest::mouseClick(seismic, Qt::LeftButton, {}, QPoint(6, seismic->height() / 2));
    ASSERT_TRUE(seismic->isChecked());
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(HasSeismicLoad());
    ASSERT_EQ(InputData(), rollup) << "Apply leaves the roll-up open";
  }
  // The Edit menu's Undo or Redo item as the open menu shows it: its text
  // and whether it can be chosen.
  struct ShownItem {
    QString text;
    bool enabled = false;
    bool operator==(const ShownItem&) const = default;
    friend void PrintTo(const ShownItem& item, std::ostream* out) {
      *out << '"' << item.text.toStdString() << '"' << (item.enabled ? "" : " (grey)");
    }
  };
  ShownItem EditItem(const QString& command) {
    QMenu* menu = OpenMenuBarMenu(*main, "&Edit");
    if (menu == nullptr) return {};
    ShownItem shown;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->text().startsWith(command)) continue;
      shown = {action->text(), action->isEnabled()};
      break;
    }
    menu->close();
    Settle();
    return shown;
  }
  // A click near the top-left corner of the window's view, where the user
  // clicks to work in it.
  void ClickIntoView() {
    ASSERT_TRUE(MakeActive(*main));
    QWidget* view = ActiveFrame()->GetActiveView()->GetWidget();
    const QPoint corner(12, 12);
    QWidget* target = view->childAt(corner) != nullptr ? view->childAt(corner) : view;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(view, corner));
    Settle();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == view || view->isAncestorOf(focus)) << "the click puts the focus into the view";
  }
  // The contour view of a small study, the window's view.
  void ShowContourView() {
    ChooseSmallStudy();
    ClickButton(1, kIdViewTunnelAxisPlot);
    ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOptimizationChart);
    CFlatButton* contours = main->GetDockForm()->GetPanelButton(kContourViewButton);
    ASSERT_NE(contours, nullptr);
    QTest::mouseClick(contours, Qt::LeftButton);
    Settle();
    ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOptimizationContours);
  }
  // A double click in the middle of the contour plot picks an axis.
  Axis PickAxisInTheContourView() {
    QWidget* view = ActiveFrame()->GetActiveView()->GetWidget();
    QTest::mouseDClick(view, Qt::LeftButton, {}, view->rect().center());
    Settle();
    return AxisOf();
  }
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
  ShowContourView();
  const Axis opened = AxisOf();
  const Axis picked = PickAxisInTheContourView();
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

// Field Stress with Sigma One contoured in 40 intervals, then a side-bar
// trend. The contour count has no key in a saved model, and Undo of the
// trend read the snapshot back without it: the 3D legend and Field Stress >
// Advanced fell back to 16. Each snapshot now carries the count of its step.
TEST_F(DirectChangeUndoFrameTest, UndoAndRedoGiveBackTheContourIntervalsOfEachStep) {
  DefineStresses("40");
  TypeTrend("125");
  ASSERT_EQ(Document().GetUndoManager().GetActionName(true), CTeskraDoc::kStepTunnelAxis);
  const auto legend_bands = [this] { return Document().GetWedges()->GetStressLegend().GetEntryCount(); };
  ASSERT_EQ(legend_bands(), 40);

  ASSERT_TRUE(Undo());
  EXPECT_NE(Document().GetTunnelTrend(), 125.0);
  EXPECT_EQ(legend_bands(), 40);
  EXPECT_EQ(ShownIntervals(), "40");
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(HasStresses());
  EXPECT_EQ(ShownIntervals(), "16") << "the count before Define stresses";
  ASSERT_TRUE(Redo());
  EXPECT_EQ(legend_bands(), 40);
  EXPECT_EQ(ShownIntervals(), "40");
  ASSERT_TRUE(Redo());
  EXPECT_EQ(Document().GetTunnelTrend(), 125.0);
  EXPECT_EQ(legend_bands(), 40);
  EXPECT_EQ(ShownIntervals(), "40");
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

// Analysis > Scale Wedges...: a wedge chosen, its volume limited and Apply,
// then the limit unticked and OK. Then a side-bar trend, and Undo: the
// dialog opens on the wedge chosen, and the unticked limit is still there.
TEST_F(DirectChangeUndoFrameTest, TheScaleWedgesChoiceAndAnUntickedLimitSurviveTheUndoOfAnotherStep) {
  constexpr int kVolumeRow = kScaleWedgeVolume - 1;
  int slot = -1;
  dialogs.Then([&slot](QDialog& shown) {
    auto& dialog = dynamic_cast<CScaleWedgesDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    CWedgeImageCombo* list = dialog.WedgeList();
    for (int i = 0; i < list->count() && slot < 0; ++i)
      if (!list->IsItemDisabled(i) && list->itemData(i).toInt() != kWedgeSelectionAll) slot = list->itemData(i).toInt();
    ASSERT_GE(slot, 0) << "a wedge formed";
    ChooseListItem(list, list->itemText(list->findData(slot)));
    ClickIndicator(dialog.RowBox(kVolumeRow));
    TypeInto(dialog.ScalingEdit(kVolumeRow), "0.75");
    QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
    ClickIndicator(dialog.RowBox(kVolumeRow));
    ASSERT_FALSE(dialog.RowBox(kVolumeRow)->isChecked());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Scale Wedges..."));
  ASSERT_TRUE(dialogs.AllStepsUsed());
  ASSERT_EQ(Document().GetUndoManager().GetActionName(true), "Scale Wedges");
  const auto volume = [this, &slot] {
    return Document().GetScaleWedgeSettings().GetInfo(slot)->GetScaleEntry(kScaleWedgeVolume);
  };
  ASSERT_EQ(volume().GetScaledValue(), 0.75);
  TypeTrend("125");

  ASSERT_TRUE(Undo());
  EXPECT_NE(Document().GetTunnelTrend(), 125.0);
  EXPECT_EQ(volume().GetScaledValue(), 0.75);
  EXPECT_FALSE(volume().IsEnabled());
  int shown_slot = -1;
  dialogs.Then([&shown_slot](QDialog& shown) {
    auto& dialog = dynamic_cast<CScaleWedgesDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    shown_slot = dialog.WedgeList()->GetSelectedData();
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Scale Wedges..."));
  ASSERT_TRUE(dialogs.AllStepsUsed());
  EXPECT_EQ(shown_slot, slot) << "the dialog opens on the wedge chosen last";
}

// A trend typed and at once (no pause, no Enter) Analysis > Project
// Settings..., a new title, OK: the dialog once wrote back the trend it read
// as it opened. The typed trend goes in first, as its own step.
TEST_F(DirectChangeUndoFrameTest, ATrendTypedJustBeforeProjectSettingsIsKept) {
  ClickTrendAndType("77");
  RetitleProject("Drift 7");
  EXPECT_EQ(Document().GetTunnelTrend(), 77.0);
  EXPECT_EQ(TrendBox()->text(), "77");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Project Settings", CTeskraDoc::kStepTunnelAxis}));
  EXPECT_FALSE(ApplyTimer().isActive()) << "nothing is left to apply later";

  ASSERT_TRUE(Undo());
  EXPECT_EQ(Document().GetTunnelTrend(), 77.0) << "Undo takes back the title alone";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0);
}

// The same with Analysis > Input Data...: the roll-up once showed the trend
// of before the typing, and its OK wrote that back. It shows the typed trend,
// and a change there is a step after the trend's.
TEST_F(DirectChangeUndoFrameTest, ATrendTypedJustBeforeInputDataIsShownThere) {
  ClickTrendAndType("77");
  ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Input Data..."));
  CInputDataRollup* rollup = InputData();
  ASSERT_NE(rollup, nullptr);
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kGeneralPage);
  auto* trend = qobject_cast<QLineEdit*>(FindControl(rollup, 16452));
  ASSERT_NE(trend, nullptr);
  EXPECT_EQ(trend->text(), "77");
  auto* rock = qobject_cast<QLineEdit*>(FindControl(rollup, 16460));
  ASSERT_NE(rock, nullptr);
  ASSERT_TRUE(MakeActive(*rollup));
  rock->selectAll();
  QTest::keyClicks(rock, "0.03");
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(InputData(), nullptr);
  EXPECT_EQ(Document().GetTunnelTrend(), 77.0);
  EXPECT_EQ(Document().GetProjectSettings().GetRockUnitWeight(), 0.03);
  EXPECT_EQ(Steps(), (std::vector<std::string>{CTeskraDoc::kStepInputData, CTeskraDoc::kStepTunnelAxis}));
}

// One edit, one step: 1, 2, 2 typed into the Trend box with a pause of 1.5 s
// after each key, each applied, the focus kept in the box, once left three
// steps (trend 1, 12 and 122). Now it is one step holding 122, so Ctrl+Z in
// the box gives the old trend, and the next Ctrl+Z undoes the step before.
// Once applied the typing is no longer the box's to take back: Ctrl+Z there
// once undid the typing and applied the old trend as a new step.
TEST_F(DirectChangeUndoFrameTest, TypingWithPausesInOneBoxIsOneStep) {
  const std::string original = Document().GetProjectSettings().GetTitle();
  RetitleProject("Drift 1");
  ClickTrendAndType("1");
  for (const char* key : {"2", "2", ""}) {
    QTest::qWait(1500);
    ASSERT_FALSE(ApplyTimer().isActive());
    ASSERT_EQ(QApplication::focusWidget(), TrendBox()) << "the focus stays in the box";
    QTest::keyClicks(TrendBox(), key);
  }
  EXPECT_EQ(Document().GetTunnelTrend(), 122.0);
  EXPECT_EQ(Steps(), (std::vector<std::string>{CTeskraDoc::kStepTunnelAxis, "Project Settings"}));

  PressWhereTheFocusIs(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0) << "the whole edit taken back";
  EXPECT_EQ(TrendBox()->text(), "30");
  EXPECT_EQ(Document().GetProjectSettings().GetTitle(), "Drift 1");
  EXPECT_FALSE(ApplyTimer().isActive()) << "no typing taken back to apply again";
  PressWhereTheFocusIs(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Document().GetProjectSettings().GetTitle(), original);
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0);
  QTest::qWait(1500);
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0);
  EXPECT_TRUE(Steps().empty());
}

// A click elsewhere ends the edit: typing after it is a step of its own.
TEST_F(DirectChangeUndoFrameTest, AClickElsewhereEndsTheEdit) {
  ClickTrendAndType("40");
  QTest::qWait(1500);
  ASSERT_EQ(Document().GetTunnelTrend(), 40.0);
  QLineEdit* prompt = main->GetPromptBar()->GetEdit();
  QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
  ClickTrendAndType("50");
  QTest::qWait(1500);
  ASSERT_EQ(Document().GetTunnelTrend(), 50.0);
  EXPECT_EQ(Steps(), (std::vector<std::string>{CTeskraDoc::kStepTunnelAxis, CTeskraDoc::kStepTunnelAxis}));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Document().GetTunnelTrend(), 40.0);

  // The box loses the focus before the pause is over: what it holds goes in
  // at once, as the edit's step.
  ClickTrendAndType("60");
  QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
  EXPECT_EQ(Document().GetTunnelTrend(), 60.0);
  EXPECT_FALSE(ApplyTimer().isActive());
  EXPECT_EQ(Steps().size(), 2u);
}

// The Input Data roll-up holds an applied seismic load that waits for its
// OK; an axis picked on the contour plot once went into one step with it.
// The pick closes the roll-up, which records its step first: each Undo
// takes back its own change.
TEST_F(DirectChangeUndoFrameTest, AnAxisPickedBesideAppliedInputDataIsAStepAfterIt) {
  ShowContourView();
  const Axis opened = AxisOf();
  ApplySeismicLoad();
  const Axis picked = PickAxisInTheContourView();
  ASSERT_NE(picked, opened);
  EXPECT_EQ(InputData(), nullptr) << "the roll-up closes";
  EXPECT_FALSE(main->IsInputDataRollupShown());
  EXPECT_EQ(Steps(), (std::vector<std::string>{CTeskraDoc::kStepTunnelAxis, CTeskraDoc::kStepInputData,
                                               CTeskraDoc::kStepStudySettings}));

  ASSERT_TRUE(Undo());
  EXPECT_EQ(AxisOf(), opened);
  EXPECT_TRUE(HasSeismicLoad()) << "the axis step alone is taken back";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(AxisOf(), opened);
  EXPECT_FALSE(HasSeismicLoad());
  EXPECT_TRUE(SmallStudy());
}

// The same with Analysis > Field Stress... OK in place of the pick: once one
// "Define stresses" step held both.
TEST_F(DirectChangeUndoFrameTest, StressesDefinedBesideAppliedInputDataAreAStepAfterIt) {
  ApplySeismicLoad();
  DefineStresses();
  EXPECT_EQ(InputData(), nullptr) << "the roll-up closes";
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Define stresses", CTeskraDoc::kStepInputData}));

  ASSERT_TRUE(Undo());
  EXPECT_FALSE(HasStresses());
  EXPECT_TRUE(HasSeismicLoad());
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(HasStresses());
  EXPECT_FALSE(HasSeismicLoad());
}

// Apply, then Cancel, then another step: no Undo or Redo brings back the
// seismic load the user cancelled.
TEST_F(DirectChangeUndoFrameTest, ACancelledSeismicLoadNeverComesBack) {
  ApplySeismicLoad();
  QTest::mouseClick(InputData()->GetCancelButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(InputData(), nullptr);
  ASSERT_FALSE(HasSeismicLoad());
  EXPECT_TRUE(Steps().empty()) << "Cancel records no step";
  DefineStresses();
  EXPECT_EQ(Steps(), std::vector<std::string>{"Define stresses"});
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(HasStresses());
  EXPECT_FALSE(HasSeismicLoad());
  ASSERT_FALSE(Undo()) << "nothing more to undo";
  EXPECT_FALSE(HasSeismicLoad());
  EXPECT_TRUE(ChooseFromMenu("&Edit", [](const QString& text) { return text.startsWith("&Redo"); }));
  EXPECT_TRUE(HasStresses());
  EXPECT_FALSE(HasSeismicLoad());
}

// Input Data: the seismic load ticked, Apply, the roll-up left open, with a
// trend undone and waiting to be redone. The Edit menu once read "Undo
// Tunnel Axis Orientation / Redo Tunnel Axis Orientation" there: its Undo
// took back the seismic load instead and threw the offered Redo away, and
// its Redo closed the roll-up and redid nothing. The menu, the toolbar's tip
// and the drop-down now name the applied data first, and Redo is grey; Edit
// > Undo takes back the applied data alone.
TEST_F(DirectChangeUndoFrameTest, AppliedInputDataIsTheStepUndoNamesFirst) {
  RetitleProject("Drift 2");
  TypeTrend("120");
  ASSERT_TRUE(Undo());
  ASSERT_EQ(EditItem("&Redo"), (ShownItem{"&Redo Tunnel Axis Orientation ", true}));
  ApplySeismicLoad();

  EXPECT_EQ(EditItem("&Undo"), (ShownItem{"&Undo Change Input Data ", true}));
  EXPECT_EQ(EditItem("&Redo"), (ShownItem{"&Redo ", false}));
  QToolButton* undo = Button(0, kIdEditUndo);
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(HoverTip(*undo, QPoint(4, undo->height() / 2)), "Undo Change Input Data");
  EXPECT_FALSE(Button(0, kIdEditRedo)->isEnabled()) << "the Redo button and its arrow are grey";
  QTest::mouseClick(undo, Qt::LeftButton, {}, ArrowOf(*undo));
  QPointer<CUndoListWnd> list = main->GetUndoList();
  ASSERT_FALSE(list.isNull());
  EXPECT_EQ(list->GetList()->GetActions(), QStringList({"Change Input Data", "Project Settings"}));
  GrabPicture(*list, "undo_list_applied_input_data.png");
  QTest::keyClick(list->GetList(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(list.isNull());
  ASSERT_NE(InputData(), nullptr) << "looking at the lists closes nothing";
  EXPECT_TRUE(HasSeismicLoad());

  ASSERT_TRUE(Undo());
  EXPECT_EQ(InputData(), nullptr);
  EXPECT_FALSE(HasSeismicLoad());
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0);
  EXPECT_EQ(Document().GetProjectSettings().GetTitle(), "Drift 2") << "the step before stays";
  // The applied data became a step, and a new step ends the redo history.
  EXPECT_EQ(EditItem("&Redo"), (ShownItem{"&Redo Change Input Data ", true}));
  EXPECT_EQ(EditItem("&Undo"), (ShownItem{"&Undo Project Settings ", true}));
}

// Apply, then Cancel: the roll-up puts the data back and records no step,
// so nothing ends the redo history: Redo offers the trend it offered before
// the roll-up opened, and Ctrl+Y in the view redoes it.
TEST_F(DirectChangeUndoFrameTest, ApplyThenCancelLeavesRedoAsItWas) {
  TypeTrend("120");
  ASSERT_TRUE(Undo());
  ApplySeismicLoad();
  ASSERT_EQ(EditItem("&Redo"), (ShownItem{"&Redo ", false}));
  ASSERT_TRUE(MakeActive(*InputData()));
  QTest::mouseClick(InputData()->GetCancelButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(InputData(), nullptr);
  EXPECT_FALSE(HasSeismicLoad());
  EXPECT_EQ(EditItem("&Redo"), (ShownItem{"&Redo Tunnel Axis Orientation ", true}));
  EXPECT_EQ(EditItem("&Undo"), (ShownItem{"&Undo ", false}));
  EXPECT_FALSE(Document().IsModified());

  ClickIntoView();
  PressWhereTheFocusIs(Qt::Key_Y, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Document().GetTunnelTrend(), 120.0);
  EXPECT_FALSE(HasSeismicLoad());
}

// Ctrl+Y and Ctrl+Z where the user's focus is while the roll-up holds
// applied data: on the roll-up's Apply, just clicked, or in the view,
// clicked after it. Ctrl+Y does nothing (it once closed the roll-up and
// redid nothing); Ctrl+Z takes back the applied data alone.
class AppliedInputDataKeysTest : public DirectChangeUndoFrameTest, public testing::WithParamInterface<bool> {};

TEST_P(AppliedInputDataKeysTest, CtrlYWaitsAndCtrlZTakesBackTheAppliedData) {
  const bool in_view = GetParam();
  TypeTrend("120");
  ASSERT_TRUE(Undo());
  ApplySeismicLoad();
  if (in_view) {
    ClickIntoView();
  } else {
    ASSERT_EQ(QApplication::focusWidget(), InputData()->GetApplyButton()) << "where the click on Apply left it";
  }

  PressWhereTheFocusIs(Qt::Key_Y, Qt::ControlModifier);
  Settle();
  EXPECT_NE(InputData(), nullptr) << "the roll-up stays open";
  EXPECT_TRUE(HasSeismicLoad());
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0) << "nothing redone";
  EXPECT_EQ(Document().GetUndoManager().GetCurrentIndex(), 0) << "no step written";
  EXPECT_EQ(Steps(), std::vector<std::string>{CTeskraDoc::kStepInputData});

  PressWhereTheFocusIs(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(InputData(), nullptr);
  EXPECT_FALSE(HasSeismicLoad());
  EXPECT_EQ(Document().GetTunnelTrend(), 30.0);
  EXPECT_FALSE(Document().IsModified()) << "back at the opened model";
  EXPECT_EQ(Document().GetUndoManager().GetActionList(false),
            std::vector<std::string>{CTeskraDoc::kStepInputData});
}

INSTANTIATE_TEST_SUITE_P(Focus, AppliedInputDataKeysTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "InTheView" : "OnTheRollUpsApply";
                         });

// Side bar: trend 30 (the file's), 5 typed and applied, 30 typed back in the
// same box, a click elsewhere. Once that left a "Tunnel Axis Orientation"
// step that changed nothing and the model marked modified, so closing asked
// to save an unchanged model. It is no step now, and the model is as
// modified as it was before: unmodified as opened, modified after a step.
TEST_F(DirectChangeUndoFrameTest, ATrendTypedBackInOneBoxIsNoStep) {
  const struct {
    const char* name;
    const char* title;  // a new project title first, as its own step; null for none
    ShownItem undo;
  } rows[] = {
      {"as opened", nullptr, {"&Undo ", false}},
      {"after another step", "Drift 4", {"&Undo Project Settings ", true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.title != nullptr) RetitleProject(row.title);
    const std::vector<std::string> steps = Steps();
    const bool modified = Document().IsModified();
    ClickTrendAndType("5");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Document().GetTunnelTrend() == 5.0; }, 5000));
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    ASSERT_EQ(QApplication::focusWidget(), TrendBox()) << "the focus stays in the box";
    QTest::keyClick(TrendBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(TrendBox(), "30");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Document().GetTunnelTrend() == 30.0; }, 5000));
    QLineEdit* prompt = main->GetPromptBar()->GetEdit();
    QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
    Settle();

    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Document().IsModified(), modified);
    EXPECT_EQ(ActiveFrame()->windowTitle().endsWith('*'), modified) << ActiveFrame()->windowTitle().toStdString();
    EXPECT_EQ(EditItem("&Undo"), row.undo);
  }
}

// Project Settings undone, so Redo offers it; then one side-bar edit: a
// value typed over and typed back, or stepped up by the box's arrows and,
// once applied, down again, then a click elsewhere. The edit that ended
// where it began once took Redo away all the same, and the arrows made two
// steps and marked the model modified (the arrows never gave the box the
// focus, so each step was an edit of its own). While the edit is open Redo
// offers nothing; ended where it began, it is no step, the model is as
// modified as it was and Redo offers what it offered. An edit that ends
// with a change is a step, and ends Redo as any step does.
TEST_F(DirectChangeUndoFrameTest, AnEditEndingWhereItBeganLeavesRedoAsItWas) {
  struct Row {
    const char* name;
    int view_button;  // 0: the view already shown
    CDockForm::Input input;
    bool arrows;
    bool back_where_it_began;
  };
  const Row rows[] = {
      {"trend typed back", 0, CDockForm::kTrend, false, true},
      {"dip typed back on the stereonet", kIdViewStereonet, CDockForm::kDip1, false, true},
      {"trend stepped up and down by its arrows", 0, CDockForm::kTrend, true, true},
      {"trend typed and left changed", 0, CDockForm::kTrend, false, false},
  };
  const auto value = [this](CDockForm::Input input) {
    if (input == CDockForm::kTrend) return Document().GetTunnelTrend();
    const CJointSetList& joints = Document().GetContent().joint_sets;
    return joints.GetJointSet(joints.GetSelectedJoint(1))->GetDip();
  };
  const auto applied = [&](CDockForm::Input input, double wanted) {
    return QTest::qWaitFor([&] { return !ApplyTimer().isActive() && value(input) == wanted; }, 5000);
  };
  int title = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.view_button != 0) ClickButton(1, row.view_button);
    RetitleProject(QString("Drift %1").arg(++title));
    ASSERT_TRUE(Undo());
    const ShownItem redo = EditItem("&Redo");
    ASSERT_TRUE(redo.enabled);
    const std::vector<std::string> steps = Steps();
    const bool modified = Document().IsModified();
    QLineEdit* box = main->GetDockForm()->GetInputEdit(row.input);
    CNumericSpinCtrl* arrows = main->GetDockForm()->GetInputSpin(row.input);
    const double start = value(row.input);
    ASSERT_TRUE(MakeActive(*main));

    if (row.arrows) {
      QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
      EXPECT_EQ(QApplication::focusWidget(), box) << "the arrows give their box the focus";
      ASSERT_TRUE(applied(row.input, start + 1.0));
    } else {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, "5");
      ASSERT_TRUE(applied(row.input, 5.0));
    }
    EXPECT_EQ(EditItem("&Redo"), (ShownItem{"&Redo ", false})) << "nothing to redo while the edit is open";
    ASSERT_TRUE(MakeActive(*main));
    if (row.back_where_it_began) {
      if (row.arrows) {
        QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
      } else {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(start));
      }
      ASSERT_TRUE(applied(row.input, start));
    }
    QLineEdit* prompt = main->GetPromptBar()->GetEdit();
    QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
    Settle();

    if (row.back_where_it_began) {
      EXPECT_EQ(Steps(), steps);
      EXPECT_EQ(Document().IsModified(), modified);
      EXPECT_EQ(ActiveFrame()->windowTitle().endsWith('*'), modified);
      EXPECT_EQ(EditItem("&Redo"), redo);
    } else {
      EXPECT_EQ(Steps().size(), steps.size() + 1);
      EXPECT_TRUE(Document().IsModified());
      EXPECT_EQ(EditItem("&Redo"), (ShownItem{"&Redo ", false}));
    }
  }
}
