// Undo and Redo in the program's main window, in every kind of view. A row
// chosen in the lists under the toolbar's arrows once ran the steps inside
// the list's own mouse handler: an undo that ran the tunnel axis plot's scan
// let events through its progress window, and the program vanished (a crash
// closing the list). The list now closes first and the steps follow once the
// click or the key has returned. The list also shows the history as it is:
// a trend typed and not yet applied is applied and listed before the list
// fills, so each row takes back exactly the steps it shows as chosen. And
// the windows after an Undo or Redo that leaves the model without a section:
// as after Delete Opening Section, no support designer stays on show.

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "app/app_commands.h"
#include "app/dock_form.h"
#include "app/prompt_bar.h"
#include "app/undo_commands.h"
#include "app/universal_frame.h"
#include "app/view_selection.h"
#include "document/optimization_settings.h"
#include "model/view_kinds.h"
#include "tests/app/side_bar_typing.h"
#include "tests/app/started_program.h"
#include "tests/widgets/tool_button_arrow.h"
#include "views/olectra_view.h"
#include "widgets/undo_list_box.h"
#include "widgets/undo_list_wnd.h"

namespace {

constexpr int kContourViewButton = 16558;

class UndoViewsFrameTest : public StartedProgramTest {
 protected:
  CTeskraDoc& Document() { return ActiveFrame()->GetDocument(); }
  double Trend() { return Document().GetTunnelTrend(); }
  double Plunge() { return Document().GetTunnelPlunge(); }
  std::vector<std::string> UndoSteps() { return Document().GetUndoManager().GetActionList(true); }

  void TypeInto(CDockForm::Input input, const QString& text) { TypeIntoSideBar(*main, input, text); }
  // The same, then a click on the prompt line: the box applies what it
  // holds as it loses the focus, as a step of its own.
  void EnterInto(CDockForm::Input input, const QString& text) {
    TypeInto(input, text);
    QLineEdit* prompt = main->GetPromptBar()->GetEdit();
    QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
    Settle();
  }

  // A click on the arrow of the Undo or Redo button; the list it opens, or
  // null.
  QPointer<CUndoListWnd> OpenList(int id) {
    main->GetRouter().RunUpdatePass();
    QToolButton* button = Button(0, id);
    if (button == nullptr || !button->isEnabled()) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, ArrowOf(*button));
    return main->GetUndoList();
  }
  // The row chosen as a user chooses it: the pointer moves onto it, then a
  // click there, or Enter with the rows down to it highlighted.
  void ChooseRow(CUndoListWnd& list, int row, bool by_click) {
    CUndoListBox* rows = list.GetList();
    const QPoint at(10, rows->GetRowHeight() * row + rows->GetRowHeight() / 2);
    QTest::mouseMove(rows, at);
    if (by_click) {
      QTest::mouseClick(rows, Qt::LeftButton, {}, at);
    } else {
      ASSERT_EQ(rows->GetSelection(), row);
      QTest::keyClick(rows, Qt::Key_Return);
    }
    Settle();
  }
  // The list of `id` opened, its row 0 chosen; false when no list opened.
  bool TakeOneStep(int id, bool by_click) {
    QPointer<CUndoListWnd> list = OpenList(id);
    if (list.isNull()) return false;
    ChooseRow(*list, 0, by_click);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return list.isNull();
  }

  // A study of three trends and three plunges (or of three trends alone):
  // few samples, so that every scan the steps run is quick.
  void ChooseSmallStudy(bool trend_only) {
    COptimizationSettings settings = Document().GetOptimizationSettings();
    if (trend_only) {
      settings.SetRangeType(kRangeOfTrend);
      ASSERT_TRUE(settings.SetNumTrendOnly(3));
    } else {
      settings.SetRangeType(kRangeOfTrendAndPlunge);
      settings.SetNumTrend(3);
      settings.SetNumPlunge(3);
    }
    Document().SetOptimizationSettings(settings);
    Settle();
  }
};

// Each kind of view in the active window: a trend step, then the Undo
// list's row by a click, the Redo list's by Enter, the Undo list's by Enter
// and the Redo list's by a click. Each takes back or redoes the trend, the
// window keeps its view and the program runs on. The tunnel axis plot's
// surface with a typed trend and a row of the Undo list is the one that
// crashed.
TEST_F(UndoViewsFrameTest, ARowOfEitherListTakesItsStepInEveryView) {
  struct Case {
    const char* name;
    std::function<void()> show;
    int kind;
  };
  const auto button = [this](int id) { return [this, id] { ClickButton(1, id); }; };
  const Case cases[] = {
      {"3D Wedge View", [] {}, kView3DWedges},
      {"Opening Section", button(kIdViewOpeningSection), kViewOpeningSection},
      {"Perimeter Support", button(kIdViewPerimeterSupport), kViewPerimeterDesigner},
      {"End Support", button(kIdViewEndSupport), kViewEndSupportDesigner},
      {"Stereonet", button(kIdViewStereonet), kViewStereonet},
      {"Info Viewer", button(kIdViewInfoViewer), kViewInfoViewer},
      {"Tunnel Axis Plot surface",
       [this] {
         ChooseSmallStudy(false);
         ClickButton(1, kIdViewTunnelAxisPlot);
       },
       kViewOptimizationChart},
      {"Tunnel Axis Plot contours",
       [this] {
         QTest::mouseClick(main->GetDockForm()->GetPanelButton(kContourViewButton), Qt::LeftButton);
         Settle();
       },
       kViewOptimizationContours},
      {"3D Wedge View beside a window of the surface",
       [this] {
         ClickButton(1, kIdViewTunnelAxisPlot);
         ASSERT_TRUE(main->GetRouter().RouteCommand(kIdWindowNew));
         Settle();
         ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 2);
         ClickButton(1, kIdView3DWedgeView);
       },
       kView3DWedges},
      {"Tunnel Axis Plot chart",
       [this] {
         ChooseSmallStudy(true);
         ClickButton(1, kIdViewTunnelAxisPlot);
       },
       kViewOptimizationChart},
  };
  double trend = 10.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    ASSERT_EQ(ActiveFrame()->GetViewKind(), c.kind);
    const double before = Trend();
    trend += 5.0;
    const QString typed = QString::number(trend);
    EnterInto(CDockForm::kTrend, typed);
    ASSERT_EQ(Trend(), trend);

    ASSERT_TRUE(TakeOneStep(kIdEditUndo, true));
    EXPECT_EQ(Trend(), before);
    ASSERT_TRUE(TakeOneStep(kIdEditRedo, false));
    EXPECT_EQ(Trend(), trend);
    ASSERT_TRUE(TakeOneStep(kIdEditUndo, false));
    EXPECT_EQ(Trend(), before);
    ASSERT_TRUE(TakeOneStep(kIdEditRedo, true));
    EXPECT_EQ(Trend(), trend);
    EXPECT_EQ(ActiveFrame()->GetViewKind(), c.kind);
    EXPECT_EQ(main->GetDockForm()->GetInputEdit(CDockForm::kTrend)->text(), typed) << "the side bar follows";
    if (c.kind == kViewOptimizationChart) {
      auto* chart = dynamic_cast<COlectraView*>(ActiveFrame()->GetActiveView());
      ASSERT_NE(chart, nullptr);
      EXPECT_EQ(chart->GetChart2D() == nullptr, std::string(c.name).ends_with("surface"));
    }
  }
}

// Plunge 5 and plunge 7, each a step of its own, then trend 40 typed and,
// within the side bar's pause, the Undo arrow. The list once showed the two
// plunges alone, and its second row took back the unlisted trend and plunge
// 7, leaving plunge 5 that it showed as chosen. Now the trend is applied
// first and listed, and the second row takes back the trend and plunge 7.
TEST_F(UndoViewsFrameTest, AListOpenedWithinTheSideBarsPauseListsTheTypedStep) {
  EnterInto(CDockForm::kPlunge, "5");
  EnterInto(CDockForm::kPlunge, "7");
  const std::vector<std::string> steps = UndoSteps();
  ASSERT_EQ(steps.size(), 2u);
  TypeInto(CDockForm::kTrend, "40");

  QPointer<CUndoListWnd> list = OpenList(kIdEditUndo);
  ASSERT_FALSE(list.isNull());
  EXPECT_EQ(Trend(), 40.0) << "the typed trend went in before the list was filled";
  QStringList shown{CTeskraDoc::kStepTunnelAxis};
  for (const std::string& step : steps) shown << QString::fromStdString(step);
  EXPECT_EQ(list->GetList()->GetActions(), shown);
  ChooseRow(*list, 1, true);
  EXPECT_EQ(Trend(), 30.0);
  EXPECT_EQ(Plunge(), 5.0) << "the third row, not chosen, stays";
  EXPECT_EQ(UndoSteps(), std::vector<std::string>{steps.back()});
  EXPECT_EQ(Document().GetUndoManager().GetActionList(false).size(), 2u);
}

// With a step to redo, trend 40 typed and, within the pause, the Redo
// arrow: the typed step ends what Redo offered, and once the list offered
// that step all the same, and choosing it did nothing. No list opens now,
// and the Redo button turns grey; Redo offers nothing while the edit goes
// on. (The edit ended with its change, so the redo steps are gone.)
TEST_F(UndoViewsFrameTest, ARedoListOpenedWithinThePauseOffersNothingTheTypedStepEnded) {
  EnterInto(CDockForm::kPlunge, "5");
  ASSERT_TRUE(TakeOneStep(kIdEditUndo, true));
  ASSERT_EQ(Plunge(), 0.0);
  ASSERT_TRUE(Button(0, kIdEditRedo)->isEnabled());
  TypeInto(CDockForm::kTrend, "40");

  EXPECT_TRUE(OpenList(kIdEditRedo).isNull());
  EXPECT_EQ(Trend(), 40.0);
  EXPECT_EQ(Plunge(), 0.0) << "nothing redone";
  EXPECT_FALSE(Button(0, kIdEditRedo)->isEnabled());
  QLineEdit* prompt = main->GetPromptBar()->GetEdit();
  QTest::mouseClick(prompt, Qt::LeftButton, {}, prompt->rect().center());
  Settle();
  EXPECT_FALSE(Button(0, kIdEditRedo)->isEnabled());
  EXPECT_TRUE(Document().GetUndoManager().GetActionList(false).empty());
}

// The horseshoe example in three windows: the 3D view, the perimeter and
// the end support designers. Delete Opening Section sends both designers to
// the Opening Section view; Undo gives the section back, and the user
// switches two windows to the designers again. Redo, by Ctrl+Y with the
// perimeter designer's window active, once left it a designer with no
// section to design on (an empty drawing, its commands grey). Now it leaves
// every window as the Delete did; the Undo after it keeps them there.
class HorseshoeUndoViewsFrameTest : public UndoViewsFrameTest {
 protected:
  const char* StartExample() const override { return "tunnel_horseshoe_rock_bolts.tkx"; }
  std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (QMdiSubWindow* window : main->GetMdiArea()->subWindowList())
      kinds.push_back(dynamic_cast<CUniversalFrame&>(*window).GetViewKind());
    return kinds;
  }
  void Activate(int window) {
    main->GetMdiArea()->setActiveSubWindow(main->GetMdiArea()->subWindowList()[window]);
    Settle();
  }
};

TEST_F(HorseshoeUndoViewsFrameTest, AnUndoOrRedoThatTakesTheSectionLeavesNoDesignerOnShow) {
  for (const int id : {kIdViewPerimeterSupport, kIdViewEndSupport}) {
    ASSERT_TRUE(main->GetRouter().RouteCommand(kIdWindowNew));
    Settle();
    ClickButton(1, id);
  }
  const std::vector<int> designers{kView3DWedges, kViewPerimeterDesigner, kViewEndSupportDesigner};
  ASSERT_EQ(Kinds(), designers);
  const std::vector<int> section_only(3, kViewOpeningSection);
  Document().DeleteOpeningSection();
  Settle();
  ASSERT_EQ(Kinds(), section_only);

  ASSERT_TRUE(ChooseFromMenu("&Edit", "&Undo Delete Opening Section "));
  ASSERT_TRUE(Document().HasOpeningSection());
  EXPECT_EQ(Kinds(), section_only) << "the windows stay where the Delete left them";
  Activate(1);
  ClickButton(1, kIdViewPerimeterSupport);
  Activate(2);
  ClickButton(1, kIdViewEndSupport);
  Activate(1);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewPerimeterDesigner);
  ASSERT_TRUE(MakeActive(*main));
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
  Settle();
  EXPECT_FALSE(Document().HasOpeningSection());
  EXPECT_EQ(Kinds(), section_only);

  ASSERT_TRUE(ChooseFromMenu("&Edit", "&Undo Delete Opening Section "));
  ASSERT_TRUE(Document().HasOpeningSection());
  EXPECT_EQ(Kinds(), section_only);
}

}  // namespace
