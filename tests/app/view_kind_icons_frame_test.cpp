// The child windows carry the icons of the kinds they show, on their frames
// and on their tabs, through the program as the user works it: opening a
// model, a second window with Shift, switching kinds from the View menu.

#include <gtest/gtest.h>

#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "app/main_frame.h"
#include "app/mdi_tab_bar.h"
#include "app/program_pictures.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "app/view_selection.h"
#include "model/view_kinds.h"
#include "platform/key_state.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/view_kind_icons.h"
#include "widgets/view_kind_registry.h"

namespace {

QImage Rgba(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// The picture a window of the kind should carry at the size: its own, or the
// program's for a kind without one.
QImage ExpectedPicture(int kind, int size) {
  const QPixmap own = DrawViewKindPicture(kind, size);
  return Rgba(own.isNull() ? MakeProgramIcon(size) : own);
}

QImage FrameIcon(const QMdiSubWindow& frame) { return Rgba(frame.windowIcon().pixmap(16, 16)); }

// Whether the picture shows inside the rectangle of the image: every opaque
// pixel of it at one place, exactly (the edges blend with what is behind).
bool ShowsPicture(const QImage& shown, const QImage& picture, const QRect& within) {
  const QRect places = within.adjusted(0, 0, -picture.width() + 1, -picture.height() + 1) & shown.rect();
  for (int top = places.top(); top <= places.bottom(); ++top) {
    for (int left = places.left(); left <= places.right(); ++left) {
      bool same = true;
      for (int y = 0; same && y < picture.height(); ++y) {
        for (int x = 0; same && x < picture.width(); ++x) {
          const QRgb pixel = picture.pixel(x, y);
          same = qAlpha(pixel) < 255 || (shown.pixel(left + x, top + y) & 0xFFFFFF) == (pixel & 0xFFFFFF);
        }
      }
      if (same) return true;
    }
  }
  return false;
}

bool Eventually(const std::function<bool()>& holds) {
  for (int attempt = 0; attempt < 50 && !holds(); ++attempt) QTest::qWait(20);
  return holds();
}

class ViewKindIconsFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.InitInstance({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
    main = app.GetMainFrame();
    main->resize(1200, 900);
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  }

  void Trigger(int id) {
    app.GetRegistry().Commands().GetAction(id)->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  CUniversalFrame* Frame(int index) const {
    const QList<QMdiSubWindow*> frames = main->GetMdiArea()->subWindowList();
    return index < frames.size() ? dynamic_cast<CUniversalFrame*>(frames[index]) : nullptr;
  }

  CMdiTabBar* Tabs() const { return main->GetTabManager().GetTabBar(); }

  // Whether the frame's tab shows the picture, as grabbed from the screen.
  bool TabShows(const QMdiSubWindow* frame, const QImage& picture) const {
    for (int index = 0; index < Tabs()->count(); ++index) {
      if (Tabs()->GetWindow(index) != frame) continue;
      const QImage shown = Tabs()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      return ShowsPicture(shown, picture, Tabs()->tabRect(index));
    }
    return false;
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app{prompts};
  CMainFrame* main = nullptr;
};

}  // namespace

// The model opens on the four-pane 3D view, whose window carries the
// program's icon; a second window on the section carries the section's, and
// each tab shows its window's. Switching the second window to the stereonet
// changes its frame's icon and its tab's picture in place; back on the
// four-pane view it carries the program's icon again, not the stereonet's.
TEST_F(ViewKindIconsFrameTest, FramesAndTabsFollowTheKindsTheyShow) {
  CUniversalFrame* first = Frame(0);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetViewKind(), kView3DWedges);
  const QImage program = ExpectedPicture(kView3DWedges, 16);
  EXPECT_EQ(FrameIcon(*first), program);
  GrabPicture(*main, "view_kind_icons_one_frame.png");

  teskra::platform::ManualKeyState keys;
  keys.Press(teskra::platform::Key::Shift);
  {
    teskra::platform::KeyStateScope held(keys);
    Trigger(kIdViewOpeningSection);
  }
  CUniversalFrame* second = Frame(1);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->GetViewKind(), kViewOpeningSection);
  const QImage section = ExpectedPicture(kViewOpeningSection, 16);
  EXPECT_EQ(FrameIcon(*second), section);
  ASSERT_NE(Tabs(), nullptr);
  ASSERT_TRUE(Eventually([&] { return Tabs()->isVisible() && Tabs()->count() == 2; }));
  EXPECT_TRUE(Eventually([&] { return TabShows(first, program) && TabShows(second, section); }));

  Trigger(kIdViewStereonet);
  ASSERT_EQ(Frame(1), second);
  ASSERT_EQ(second->GetViewKind(), kViewStereonet);
  const QImage stereonet = ExpectedPicture(kViewStereonet, 16);
  EXPECT_EQ(FrameIcon(*second), stereonet);
  EXPECT_TRUE(Eventually([&] { return TabShows(second, stereonet); }));
  EXPECT_FALSE(TabShows(second, section));
  EXPECT_TRUE(TabShows(first, program));
  EXPECT_FALSE(TabShows(first, stereonet));
  GrabPicture(*main, "view_kind_icons_two_frames.png");

  Trigger(kIdView3DWedgeView);
  ASSERT_EQ(second->GetViewKind(), kView3DWedges);
  EXPECT_EQ(FrameIcon(*second), program);
  EXPECT_TRUE(Eventually([&] { return TabShows(second, program); }));
  EXPECT_FALSE(TabShows(second, stereonet));
}

// Every kind the View menu reaches puts its own picture on the window (the
// program's for the four-pane view), whichever kind the window showed
// before: the registrations give each kind its own, none a neighbour's. The
// window is maximised, so the menu bar shows the picture of each kind.
TEST_F(ViewKindIconsFrameTest, EveryKindPutsItsOwnPictureOnTheWindow) {
  CUniversalFrame* frame = Frame(0);
  ASSERT_NE(frame, nullptr);
  const int commands[] = {kIdViewStereonet,        kIdViewInfoViewer,  kIdViewOpeningSection,
                          kIdViewPerimeterSupport, kIdViewEndSupport,  kIdViewMultiPerspective,
                          kIdViewEndWedges,        kIdView3DWedgeView, kIdViewFrontPerspective,
                          kIdViewTunnelAxisPlot};
  for (const int id : commands) {
    SCOPED_TRACE(id);
    Trigger(id);
    ASSERT_EQ(Frame(0), frame);
    const int kind = frame->GetViewKind();
    ASSERT_TRUE(IsViewKind(kind));
    EXPECT_EQ(FrameIcon(*frame), ExpectedPicture(kind, 16));
    EXPECT_EQ(Rgba(frame->windowIcon().pixmap(32, 32)), ExpectedPicture(kind, 32));
    // The maximised window's icon stands at the menu bar's left end.
    ASSERT_TRUE(frame->isMaximized());
    const QImage bar = main->menuBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ShowsPicture(bar, ExpectedPicture(kind, 16), QRect(0, 0, 40, bar.height())));
  }
  GrabPicture(*main, "view_kind_icons_maximised.png");
  EXPECT_TRUE(IsOrientationViewKind(frame->GetViewKind()));
  // The registry holds a picture for every kind but the four-pane view.
  const CViewKindRegistry& kinds = app.GetRegistry().ViewKinds();
  for (int kind = kViewStereonet; kind <= kViewFrontPerspective; ++kind) {
    EXPECT_EQ(kinds.GetIcon(kind).isNull(), kind == kView3DWedges) << kind;
  }
}
