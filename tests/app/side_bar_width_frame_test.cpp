// The side bar's width as the user drags its edge: it stops at the width its
// controls need, so that none is cut, and the wedge information box keeps
// its margin to the bar's right edge at every width from there on.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include "app/dock_form.h"
#include "tests/app/started_program.h"
#include "tests/widgets/widget_pictures.h"

namespace {

class SideBarWidthFrameTest : public StartedProgramTest {
 protected:
  QDockWidget& Dock() const { return *main->GetSideBarDock(); }
  QScrollArea& Scroller() const { return *Dock().findChild<QScrollArea*>("SideBarScroller"); }

  // A press on the gap between the views and the side bar, a drag by `dx`
  // in steps of 20 pixels, and the release.
  void DragSideBarEdge(int dx) {
    const QRect bar = Dock().geometry();
    const QRect views = main->centralWidget()->geometry();
    QPoint at((views.right() + bar.left()) / 2, bar.center().y());
    QTest::mouseMove(main, at);
    QTest::mousePress(main, Qt::LeftButton, {}, at);
    for (int moved = 0; moved != dx;) {
      const int step = std::clamp(dx - moved, -20, 20);
      moved += step;
      at.rx() += step;
      QTest::mouseMove(main, at);
    }
    QTest::mouseRelease(main, Qt::LeftButton, {}, at);
    Settle();
  }

  // The controls the form shows that the scroller's viewport does not show
  // whole from left to right.
  QStringList CutControls() const {
    QStringList cut;
    const QWidget* viewport = Scroller().viewport();
    for (QWidget* control : main->GetDockForm()->findChildren<QWidget*>()) {
      const bool kind = qobject_cast<QAbstractButton*>(control) != nullptr || qobject_cast<QLineEdit*>(control) ||
                        qobject_cast<QComboBox*>(control) != nullptr || qobject_cast<QTextEdit*>(control) != nullptr ||
                        qobject_cast<QAbstractSlider*>(control) != nullptr;
      if (!kind || !control->isVisible()) continue;
      const QPoint left = control->mapTo(viewport, QPoint(0, 0));
      if (left.x() < 0 || left.x() + control->width() > viewport->width())
        cut << control->objectName() + " " + control->metaObject()->className();
    }
    return cut;
  }
};

// Dragged towards the window's edge as far as the mouse goes, the bar stops
// where its controls still show whole: the form never scrolls sideways, and
// the wedge information box ends 10 pixels left of the form's visible right
// edge, as it does at a wider width.
TEST_F(SideBarWidthFrameTest, TheNarrowestSideBarCutsNoControl) {
  ASSERT_FALSE(main->IsSideBarOnLeft());
  QWidget* box = main->GetDockForm()->GetControl(16029);
  ASSERT_NE(box, nullptr);
  const auto box_margin = [&] {
    const QWidget* viewport = Scroller().viewport();
    return viewport->width() - (box->mapTo(viewport, QPoint(0, 0)).x() + box->width());
  };
  const int start = Dock().width();
  for (const int dx : {-60, 400, 200}) {
    SCOPED_TRACE(dx);
    DragSideBarEdge(dx);
    EXPECT_FALSE(Scroller().horizontalScrollBar()->isVisible());
    EXPECT_EQ(main->GetDockForm()->width(), Scroller().viewport()->width());
    EXPECT_TRUE(CutControls().isEmpty()) << CutControls().join(", ").toStdString();
    EXPECT_EQ(box_margin(), CDockForm::kBoxRightMargin);
  }
  const int narrowest = Dock().width();
  EXPECT_LE(narrowest, start) << "the drag narrowed the bar";
  DragSideBarEdge(100);
  EXPECT_EQ(Dock().width(), narrowest) << "no narrower than that";
  GrabPicture(Dock(), "side_bar_narrowest.png");
  // The viewport reaches the bar's right edge but for a vertical scroll bar.
  const QScrollBar* vertical = Scroller().verticalScrollBar();
  const int right = Scroller().viewport()->mapTo(&Dock(), QPoint(Scroller().viewport()->width(), 0)).x();
  EXPECT_EQ(Dock().width() - right, vertical->isVisible() ? vertical->width() : 0);

  // Shrunk and back, the strip is the 14 pixels it always was.
  main->ToggleSideBarShrink();
  Settle();
  EXPECT_EQ(Dock().width(), CMainFrame::kShrunkSideBarWidth);
  main->ToggleSideBarShrink();
  Settle();
  EXPECT_GE(Dock().width(), narrowest);
  EXPECT_TRUE(CutControls().isEmpty()) << CutControls().join(", ").toStdString();
}

}  // namespace
