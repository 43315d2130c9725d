// The green rotation-axis indicator of the 3D panes shows only while X, Y or
// Z is held in the perspective pane. Alt+F, X (Exit) from the pane, then
// Cancel at the save question, once left it drawn in the Perspective, Top
// and Front panes for good: the menu took the X, the window system dropped
// its release while the question blocked the window, and the program took X
// for held until the next X. Each row works the keys as a user does, through
// the window system to wherever the focus or an open menu is, then reads
// every pane on the X server's screen and as the pane draws it now.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/prompt_bar.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform_qt/qt_prompts.h"
#include "tests/app/real_message_box.h"
#include "tests/app/started_program.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/opengl_view.h"

namespace {

// The indicator's colour: 0x64FF64 as the scene writes colours (red in the
// low byte), drawn unlit, so the pixels hold it exactly.
const QColor kIndicator(100, 255, 100);
// A drawn axis and circle cover hundreds of pixels; a few that happen to
// come near the colour elsewhere do not count.
constexpr int kShownPixels = 40;

int IndicatorPixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += NearColour(picture.pixelColor(x, y), kIndicator, 6) ? 1 : 0;
  }
  return count;
}

class RotationAxisIndicatorFrameTest : public StartedProgramTest {
 public:
  QWindow& Window() { return *main->windowHandle(); }
  COpenGLView& Perspective() { return *Panes().at(1); }
  QLineEdit& PromptLine() { return *main->GetPromptBar()->GetEdit(); }
  CMainFrame& Main() { return *main; }
  using StartedProgramTest::Settle;

  // "4 Views": Top, Perspective, Front, Side in the splitter's row order.
  std::vector<COpenGLView*> Panes() {
    std::vector<COpenGLView*> panes;
    for (CMasterView* view : ActiveFrame()->GetStore().GetViews(kView3DWedges)) {
      panes.push_back(dynamic_cast<COpenGLView*>(view));
    }
    return panes;
  }

  // A click in the perspective pane: a rotation press and release without
  // a move, after which every 3D pane of the model draws again.
  void ClickPerspective() {
    QTest::mouseClick(&Perspective(), Qt::LeftButton, {}, Perspective().rect().center() + QPoint(30, 30));
    Settle();
  }

  // The panes whose pixels on the X server's screen show the indicator.
  std::vector<int> PanesShownWithIndicator() {
    const QImage screen = main->screen()->grabWindow(main->winId()).toImage();
    std::vector<int> shown;
    const std::vector<COpenGLView*> panes = Panes();
    for (std::size_t i = 0; i < panes.size(); ++i) {
      const QRect area(panes[i]->mapTo(main, QPoint(0, 0)), panes[i]->size());
      if (IndicatorPixels(screen.copy(area)) >= kShownPixels) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }

  // The model changed as an edit changes it, so that closing asks.
  void ModifyModel() {
    CTeskraDoc& document = ActiveFrame()->GetDocument();
    document.GetContent().joint_sets.GetJointSet(0)->SetDip(71.0);
    document.RecordUndoableAction("Joint Orientations");
    Settle();
    ASSERT_TRUE(document.IsModified());
  }

  // The next question shown in the real message box over the main window;
  // `act` runs once it shows and must close it.
  void AnswerInTheRealMessageBox(std::function<void(QMessageBox&)> act) {
    ::AnswerInTheRealMessageBox(prompts, main, std::move(act));
  }

  // Waits for the screen to show the indicator in exactly those panes;
  // false when it does not come to that.
  bool ScreenShowsIndicatorIn(const std::vector<int>& panes) {
    return QTest::qWaitFor([&] { return PanesShownWithIndicator() == panes; }, 5000);
  }

 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
    ASSERT_EQ(ActiveFrame()->GetViewKind(), kView3DWedges);
    ASSERT_EQ(Panes().size(), 4u);
    ASSERT_TRUE(Perspective().GetRenderer().GetCamera().IsPerspective());
    ASSERT_TRUE(MakeActive(*main));
    Perspective().setFocus(Qt::MouseFocusReason);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), &Perspective());
  }
};

// Held X turns about the X axis: the indicator is that axis and a circle
// about it. Top and Front see both edge on, as a cross; the Side pane looks
// along the axis, which shows as a point, with the circle beyond its edges.
const std::vector<int> kWhereXShows{0, 1, 2};
const std::vector<int> kNoPane{};

// -- The rows: what the user does with the keys

// X held in the perspective pane shows the indicator there, through the
// release and press the window system repeats while a key stays down; a
// click while it is held draws every pane with it; X let go there ends it.
void HoldAndLetGoInThePane(RotationAxisIndicatorFrameTest& test) {
  QTest::keyPress(&test.Window(), Qt::Key_X);
  for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent repeat(type, Qt::Key_X, Qt::NoModifier, "x", true);
    QApplication::sendEvent(&test.Perspective(), &repeat);
  }
  test.Settle();
  EXPECT_TRUE(test.ScreenShowsIndicatorIn({1})) << "held, the perspective pane shows it";
  test.ClickPerspective();
  EXPECT_TRUE(test.ScreenShowsIndicatorIn(kWhereXShows)) << "a click while held draws every pane with it";
  GrabPicture(test.Main(), "rotation_axis_indicator_held.png");
  QTest::keyRelease(&test.Window(), Qt::Key_X);
}

// X held and drawn in every pane, the focus taken by a click into the
// prompt line, X let go there: the pane never sees the release.
void HoldThenClickThePromptLine(RotationAxisIndicatorFrameTest& test) {
  QTest::keyPress(&test.Window(), Qt::Key_X);
  test.ClickPerspective();
  EXPECT_TRUE(test.ScreenShowsIndicatorIn(kWhereXShows));
  QTest::mouseClick(&test.PromptLine(), Qt::LeftButton, {}, test.PromptLine().rect().center());
  ASSERT_EQ(QApplication::focusWidget(), &test.PromptLine());
  QTest::keyRelease(&test.Window(), Qt::Key_X);
}

// X held in the prompt line (an x typed there) is not held in the pane,
// even while the pane is clicked and every pane draws.
void HoldInThePromptLine(RotationAxisIndicatorFrameTest& test) {
  QTest::mouseClick(&test.PromptLine(), Qt::LeftButton, {}, test.PromptLine().rect().center());
  ASSERT_EQ(QApplication::focusWidget(), &test.PromptLine());
  QTest::keyPress(&test.Window(), Qt::Key_X);
  QTest::mouseClick(&test.Perspective(), Qt::LeftButton, {}, test.Perspective().rect().center());
  EXPECT_TRUE(test.ScreenShowsIndicatorIn(kNoPane));
  QTest::keyRelease(&test.Window(), Qt::Key_X);
}

// Alt+F opens File, X chooses Exit; the model is modified, so the question
// shows (the real message box). X is let go while it shows, and the window
// system drops that release at the blocked main window; Escape cancels.
// Then the user clicks the pane, which draws every pane again.
void ExitByMnemonicThenCancel(RotationAxisIndicatorFrameTest& test) {
  test.ModifyModel();
  bool asked = false;
  test.AnswerInTheRealMessageBox([&](QMessageBox& box) {
    asked = true;
    QTest::keyRelease(&test.Window(), Qt::Key_X);
    QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
  });
  QTest::keyClick(&test.Window(), Qt::Key_F, Qt::AltModifier);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->title(), "&File");
  QTest::keyPress(&test.Window(), Qt::Key_X);
  test.Settle();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(test.Main().isVisible()) << "cancelled, the program goes on";
  test.ClickPerspective();
}

struct Row {
  const char* name;
  void (*keys)(RotationAxisIndicatorFrameTest&);
};

const Row kRows[] = {
    {"X held and let go in the perspective pane", HoldAndLetGoInThePane},
    {"X held, the prompt line clicked, X let go there", HoldThenClickThePromptLine},
    {"X held in the prompt line, the pane clicked", HoldInThePromptLine},
    {"Alt+F, X (Exit), Cancel", ExitByMnemonicThenCancel},
};

TEST_F(RotationAxisIndicatorFrameTest, ShowsOnlyWhileAnAxisKeyIsHeldInThePerspectivePane) {
  ASSERT_TRUE(ScreenShowsIndicatorIn(kNoPane)) << "no key held at the start";
  int picture = 0;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(MakeActive(*main));
    Perspective().setFocus(Qt::MouseFocusReason);
    Settle();

    row.keys(*this);
    Settle();

    GrabPicture(*main, "rotation_axis_indicator_after_" + std::to_string(++picture) + ".png");
    EXPECT_TRUE(ScreenShowsIndicatorIn(kNoPane)) << "on screen";
    for (COpenGLView* pane : Panes()) {
      EXPECT_LT(IndicatorPixels(pane->grabFramebuffer()), kShownPixels) << "as the pane draws now";
    }
  }
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

}  // namespace
