// Shift held, a click on the view toolbar's Tunnel Axis Plot opens the plot
// in a second window, as Shift asks. The scan shows its progress window, and
// Shift let go at once goes to the main window, which the progress window
// blocks: the window system drops the release there. Once, the program took
// Shift for held from then on, until it was pressed again: every plain
// click on a view button opened one more window, and a zoom key in a 3D
// pane zoomed every pane. Keys and clicks go through the window system's
// interface to the main window, as the user's do.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

#include "app/view_selection.h"
#include "model/view_kinds.h"
#include "tests/app/progress_watch.h"
#include "tests/app/started_program.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/opengl_view.h"

namespace {

constexpr const char* kScanCaption = "Analyzing Tunnel Orientations...";

// Counts the releases of Shift that reach any widget of the program.
class ShiftReleases : public QObject {
 public:
  ShiftReleases() { qApp->installEventFilter(this); }
  ~ShiftReleases() override { qApp->removeEventFilter(this); }
  int Count() const { return m_count; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) ++m_count;
    return QObject::eventFilter(watched, event);
  }

 private:
  int m_count = 0;
};

class ShiftAfterProgressFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
    ASSERT_TRUE(MakeActive(*main));
  }

  QWindow& Window() { return *main->windowHandle(); }
  int Windows() const { return static_cast<int>(main->GetMdiArea()->subWindowList().size()); }
  // A click at the point of the widget, through the main window.
  void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(&Window(), Qt::LeftButton, modifiers, widget.mapTo(main, point));
    Settle();
  }
  void ClickViewButton(int id, Qt::KeyboardModifiers modifiers) {
    main->GetRouter().RunUpdatePass();
    QToolButton* button = Button(1, id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    ClickAt(*button, QPoint(4, button->height() / 2), modifiers);
  }
  static std::vector<COpenGLView*> Panes(CUniversalFrame& frame) {
    std::vector<COpenGLView*> panes;
    for (CMasterView* view : frame.GetStore().GetViews(kView3DWedges)) panes.push_back(dynamic_cast<COpenGLView*>(view));
    return panes;
  }
  static std::vector<double> Zooms(const std::vector<COpenGLView*>& panes) {
    std::vector<double> zooms;
    for (const COpenGLView* pane : panes) zooms.push_back(pane->GetRenderer().GetCamera().GetZoom());
    return zooms;
  }
};

}  // namespace

// Shift+click on Tunnel Axis Plot, Shift let go under the scan's progress
// window: the plot opens in a second window; then the keypad's plus in the
// first window's Top pane zooms that pane alone (a zoom step is 0.1), and a
// plain click on Opening Section switches that window in place.
TEST_F(ShiftAfterProgressFrameTest, AShiftLetGoUnderTheScansProgressWindowIsNotHeldAfterwards) {
  CUniversalFrame* first = ActiveFrame();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetViewKind(), kView3DWedges);
  const std::vector<COpenGLView*> panes = Panes(*first);
  ASSERT_EQ(panes.size(), 4u);

  bool blocked = false;
  int releases_seen = -1;
  ProgressWatch scan(kScanCaption, [&](CProgressDialog& progress) {
    blocked = QGuiApplication::modalWindow() == progress.windowHandle();
    const ShiftReleases releases;
    QTest::keyRelease(&Window(), Qt::Key_Shift, Qt::ShiftModifier);
    releases_seen = releases.Count();
  });
  QTest::keyPress(&Window(), Qt::Key_Shift);
  ClickViewButton(kIdViewTunnelAxisPlot, Qt::ShiftModifier);
  ASSERT_TRUE(scan.Seen()) << "the scan showed its progress window";
  EXPECT_TRUE(blocked) << "the progress window blocked the main window";
  EXPECT_EQ(releases_seen, 0) << "the window system dropped the release";
  ASSERT_EQ(Windows(), 2) << "Shift asked for a new window";
  CUniversalFrame* plot = ActiveFrame();
  ASSERT_NE(plot, first);
  EXPECT_TRUE(IsOrientationViewKind(plot->GetViewKind())) << plot->GetViewKind();

  COpenGLView& top = *panes[0];
  ClickAt(top, QPoint(4, 4), Qt::NoModifier);
  ASSERT_EQ(ActiveFrame(), first);
  ASSERT_EQ(QApplication::focusWidget(), &top);
  const std::vector<double> before = Zooms(panes);
  QTest::keyClick(&Window(), Qt::Key_Plus, Qt::KeypadModifier);
  Settle();
  const std::vector<double> after = Zooms(panes);
  for (std::size_t i = 0; i < panes.size(); ++i) {
    EXPECT_NEAR(after[i], before[i] - (panes[i] == &top ? 0.1 : 0.0), 1e-9) << "pane " << i;
  }

  ClickViewButton(kIdViewOpeningSection, Qt::NoModifier);
  EXPECT_EQ(Windows(), 2) << "a plain click opens no window";
  EXPECT_EQ(ActiveFrame(), first);
  EXPECT_EQ(first->GetViewKind(), kViewOpeningSection);
  EXPECT_TRUE(IsOrientationViewKind(plot->GetViewKind()));
  GrabPicture(*main, "shift_after_progress_windows.png");
}
