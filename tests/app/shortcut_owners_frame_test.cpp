// Each key belongs to one enabled action at a time, wherever the focus is.
// A model's window held the Close of its window menu with Ctrl+W for the
// moments it had the focus itself (after a click on a view that takes no
// focus, or when it was reached by its tab): the main window's own Ctrl+W
// met it there, Qt wrote "QAction::event: Ambiguous shortcut overload:
// Ctrl+W" and the key did nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/dock_form.h"
#include "app/mdi_tab_bar.h"
#include "app/view_selection.h"
#include "model/view_kinds.h"
#include "tests/app/reachable_shortcuts.h"
#include "tests/app/small_study.h"
#include "tests/app/started_program.h"
#include "tests/qt_support/gl_required.h"
#include "widgets/master_view.h"

namespace {

constexpr int kContourViewButton = 16558;

// What Qt writes while a test runs, kept for the test to read and passed on.
class QtMessages {
 public:
  QtMessages() {
    std::lock_guard<std::mutex> lock(Mutex());
    Texts().clear();
    m_previous = qInstallMessageHandler(&Handle);
    Previous() = m_previous;
  }
  ~QtMessages() { qInstallMessageHandler(m_previous); }
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;

  static std::vector<std::string> Containing(const std::string& part) {
    std::lock_guard<std::mutex> lock(Mutex());
    std::vector<std::string> found;
    for (const std::string& text : Texts()) {
      if (text.find(part) != std::string::npos) found.push_back(text);
    }
    return found;
  }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
      std::lock_guard<std::mutex> lock(Mutex());
      Texts().push_back(text.toStdString());
    }
    if (Previous() != nullptr) Previous()(type, context, text);
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
  static QtMessageHandler& Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
  }
  QtMessageHandler m_previous = nullptr;
};

// How the user shows a kind in the model's window: by its button on the
// view toolbar, from the View menu's Select View, or (the contour plot) by
// the side bar's "Contour View" of the chart.
enum class Route { kViewButton, kSelectViewMenu, kContourButton };

struct KindRow {
  const char* name;
  int kind;
  Route route;
  int command;
};

class ShortcutOwnersFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
    UseSmallStudy(Document());
    Settle();
  }

  CTeskraDoc& Document() { return ActiveFrame()->GetDocument(); }

  void Show(const KindRow& row) {
    if (row.route == Route::kSelectViewMenu) {
      QMenu* view = OpenMenuBarMenu(*main, "&View");
      ASSERT_NE(view, nullptr);
      QMenu* select = OpenSubmenu(*view, "Sele&ct View");
      ASSERT_NE(select, nullptr);
      ASSERT_TRUE(ClickMenuItem(*select, row.name));
      Settle();
      return;
    }
    ClickButton(1, row.command);
    if (row.route != Route::kContourButton) return;
    CFlatButton* contours = main->GetDockForm()->GetPanelButton(kContourViewButton);
    ASSERT_TRUE(contours != nullptr && contours->isVisible());
    QTest::mouseClick(contours, Qt::LeftButton);
    Settle();
  }

  // The trend typed into the side bar and Enter pressed, as a user makes a
  // quick change there.
  void SideBarStep(const QString& trend) {
    ASSERT_TRUE(MakeActive(*main));
    QLineEdit* box = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, trend);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
  }

  // A click in the middle of the active view, which applies the side bar's
  // typing as the box loses the focus.
  void ClickIntoView() {
    CMasterView* view = ActiveFrame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    QWidget* widget = view->GetWidget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    Settle();
  }

  // No key reaches two enabled owners from where the focus is now.
  static void ExpectEveryKeyHasOneOwner() {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const std::string focus = QApplication::focusWidget()->metaObject()->className();
    for (const auto& [key, owners] : ReachableShortcutOwners()) {
      EXPECT_EQ(owners.size(), 1u) << key.toString().toStdString() << " with the focus on a " << focus << ": "
                                   << DescribeShortcutOwners(owners);
    }
  }

  static void PressCtrlWWhereTheFocusIs() {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
  }

  int Asked(const std::string& question) {
    const std::vector<std::string> texts = prompts.MessageTexts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), question));
  }

  QtMessages messages;
};

const KindRow kKinds[] = {
    {"Stereonet", kViewStereonet, Route::kViewButton, kIdViewStereonet},
    {"Info Viewer", kViewInfoViewer, Route::kViewButton, kIdViewInfoViewer},
    {"Opening Section", kViewOpeningSection, Route::kViewButton, kIdViewOpeningSection},
    {"Perimeter Support", kViewPerimeterDesigner, Route::kViewButton, kIdViewPerimeterSupport},
    {"End Support", kViewEndSupportDesigner, Route::kViewButton, kIdViewEndSupport},
    {"3D Wedge View", kView3DWedges, Route::kViewButton, kIdView3DWedgeView},
    {"Multi Perspective", kViewMultiPerspective, Route::kViewButton, kIdViewMultiPerspective},
    {"End Wedges", kViewEndWedges, Route::kViewButton, kIdViewEndWedges},
    {"Front, Perspective", kViewFrontPerspective, Route::kSelectViewMenu, kIdViewFrontPerspective},
    {"Tunnel Axis Plot", kViewOptimizationChart, Route::kViewButton, kIdViewTunnelAxisPlot},
    {"Contour View", kViewOptimizationContours, Route::kContourButton, kIdViewTunnelAxisPlot},
};

}  // namespace

// In every kind of view, after a trend typed in the side bar and a click
// into the view: no key reaches two enabled actions, and Ctrl+W asks about
// the modified model (Cancel keeps the window) with nothing ambiguous said.
TEST_F(ShortcutOwnersFrameTest, EveryKeyHasOneOwnerInEveryViewAfterASideBarStep) {
  int trend = 40;
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.name);
    Show(row);
    ASSERT_EQ(ActiveFrame()->GetViewKind(), row.kind);
    SideBarStep(QString::number(++trend));
    ClickIntoView();
    ASSERT_EQ(Document().GetTunnelTrend(), trend);
    ASSERT_TRUE(Document().IsModified());
    ExpectEveryKeyHasOneOwner();

    const std::string question = "Save changes to " + Document().GetTitle() + "?";
    const int asked = Asked(question);
    const QPointer<CUniversalFrame> frame(ActiveFrame());
    prompts.AnswerMessage(teskra::platform::MessageAnswer::Cancel);
    PressCtrlWWhereTheFocusIs();
    Settle();
    EXPECT_EQ(Asked(question), asked + 1) << "Ctrl+W asks about the modified model";
    ASSERT_FALSE(frame.isNull()) << "Cancel keeps the window";
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_EQ(QtMessages::Containing("Ambiguous shortcut"), std::vector<std::string>{});
  }
}

// A second window of the model on the Tunnel Axis Plot, the first reached
// by its tab and then the second: each key still has one owner, and Ctrl+W
// closes the second window (the model stays in the first) without a word
// about an ambiguous key.
TEST_F(ShortcutOwnersFrameTest, AWindowReachedByItsTabClosesByCtrlW) {
  ClickButton(1, kIdViewTunnelAxisPlot);
  ASSERT_TRUE(ChooseFromMenu("&Window", "&New Window"));
  CMdiTabBar* tabs = main->GetTabManager().GetTabBar();
  ASSERT_TRUE(tabs != nullptr && tabs->isVisible());
  ASSERT_EQ(tabs->count(), 2);
  for (const int index : {0, 1}) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    Settle();
  }
  const QPointer<CUniversalFrame> second(ActiveFrame());
  ASSERT_EQ(second.data(), tabs->GetWindow(1));
  ASSERT_EQ(second->GetViewKind(), kViewOptimizationChart);
  ExpectEveryKeyHasOneOwner();

  PressCtrlWWhereTheFocusIs();
  Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull()) << "Ctrl+W closes the window reached by its tab";
  EXPECT_EQ(app.GetDocumentHost().GetFrames(Document()).size(), 1u);
  EXPECT_EQ(QtMessages::Containing("Ambiguous shortcut"), std::vector<std::string>{});
}
