/*
 * Drives the view base class through a bare widget: the title that goes with a view kind, the one
 * time it reaches the caption, the conditions for being ready, and what a recording main frame
 * hears when views are activated. The last two tests need no view. They check mouse records and
 * the folding of Qt buttons and modifiers into one flag word.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QWidget>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/qt_support/recording_main_frame.h"
#include "widgets/input_events.h"
#include "widgets/master_view.h"
#include "widgets/mouse_action.h"

namespace {

// GetWidget hands the base class the widget half of the same object, so a caption the base writes
// can be read back with windowTitle().
class CPlainView : public QWidget, public CMasterView {
 public:
  explicit CPlainView(int kind) { SetViewKind(kind); }
  QWidget* GetWidget() override { return this; }
};

TEST(MasterView, EachKindCarriesItsTitleAndOtherCodesNone) {
  struct Row {
    int kind;
    const char* title;
  };
  const Row rows[] = {
      {110, ""},
      {111, "Stereonet"},
      {112, "InfoViewer"},
      {113, "Optimization Contours"},
      {114, "Optimization Chart"},
      {115, "Opening Section"},
      {116, "Perimeter Support Designer"},
      {117, "End Support Designer"},
      {118, "Multi Perspective"},
      {119, "End Wedges"},
      {120, "3D Wedge View"},
      {121, "Front, Perspective"},
      {125, ""},
      {0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // Starting from kind 115, which has a title, shows that a later kind replaces it: 115 then 125
    // must give an empty title, not "Opening Section".
    CPlainView view(115);
    view.SetViewKind(row.kind);
    EXPECT_EQ(view.GetViewKind(), row.kind);
    EXPECT_EQ(view.GetTitle(), row.title);
  }
}

// The caption is set once: a view that is parked and shown again must not
// lose a caption that was changed since, and a view without a kind never
// writes one, though its first update still counts.
TEST(MasterView, TheInitialTitleIsAppliedOnceAndOnlyForAKind) {
  struct Row {
    int kind;
    const char* caption_after_first_call;
  };
  const Row rows[] = {{111, "Stereonet"}, {110, "before"}, {125, "before"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    CPlainView view(row.kind);
    view.setWindowTitle("before");
    EXPECT_TRUE(view.ApplyInitialTitle());
    EXPECT_EQ(view.windowTitle().toStdString(), row.caption_after_first_call);
    view.setWindowTitle("renamed");
    EXPECT_FALSE(view.ApplyInitialTitle());
    // The first update shares its once-only state with ApplyInitialTitle, so coming after it, it
    // must leave the new caption alone.
    view.OnInitialUpdate();
    EXPECT_EQ(view.windowTitle().toStdString(), "renamed");
  }
}

TEST(MasterView, ReadyOnlyWithDocumentMainFrameAndTheFirstUpdate) {
  CRecordingMainFrame frame;
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  CPlainView view(115);
  EXPECT_FALSE(view.IsReady());
  view.Bind(&document, &frame);
  EXPECT_FALSE(view.IsReady());
  view.OnInitialUpdate();
  EXPECT_TRUE(view.IsReady());
  // Readiness is not latched: the first update has already happened, yet taking the document away
  // ends it.
  view.Bind(nullptr, &frame);
  EXPECT_FALSE(view.IsReady());
}

// The menus follow the view that became active, not one that was merely
// told about another's activation; the side bar hears of both.
TEST(MasterView, ActivationSwapsTheMenusOnlyForTheActivatedView) {
  CRecordingMainFrame frame;
  CPlainView section(116);
  CPlainView other(111);
  section.Bind(nullptr, &frame);
  // The arguments are the flag, the view becoming active and the one losing activation. Only this
  // first call names section as the activated view, so three calls reach the frame but one swaps
  // the menus, to kind 116.
  section.OnActivateView(true, &section, &other);
  section.OnActivateView(true, &other, &section);
  section.OnActivateView(false, &other, &section);
  EXPECT_EQ(frame.menu_swaps, std::vector<int>{116});
  ASSERT_EQ(frame.activations.size(), 3u);
  EXPECT_EQ(frame.activations[0], std::make_pair(static_cast<CMasterView*>(&section), true));
  EXPECT_EQ(frame.activations[2], std::make_pair(static_cast<CMasterView*>(&section), false));
}

TEST(MouseAction, ARecordWithoutAPointHasNoneAndNoKeyFlags) {
  QWidget window;
  const CMouseAction done(&window, kInputDone);
  // INT_MAX in both coordinates stands for a missing point, and HasPoint is false for such a
  // record.
  EXPECT_EQ(done.GetPoint(), QPoint(INT_MAX, INT_MAX));
  EXPECT_FALSE(done.HasPoint());
  EXPECT_TRUE(done.HasKeyFlags(0));
  EXPECT_FALSE(done.HasKeyFlags(MK_SHIFT));
  EXPECT_EQ(done.GetWindow(), &window);

  const CMouseAction click(&window, kInputLeftDown, MK_LBUTTON | MK_SHIFT, 12, 40);
  EXPECT_EQ(click.GetPoint(), QPoint(12, 40));
  EXPECT_TRUE(click.HasKeyFlags(MK_LBUTTON | MK_SHIFT));
  // Every bit asked for must be set: the record holds 0x01 | 0x04 = 0x05, and 0x05 & 0x09 is 0x01,
  // not 0x09. By the same rule a mask of 0 passes even on a record without flags.
  EXPECT_FALSE(click.HasKeyFlags(MK_LBUTTON | MK_CONTROL));
  EXPECT_TRUE(click.HasKeyFlags(0));
}

// The stored interaction modes test the bits the window system gave them.
TEST(MouseAction, KeyFlagsKeepTheirBits) {
  struct Row {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    int flags;
  };
  // Each input adds its own bit: the last row is 0x01 + 0x10 + 0x04 + 0x08 = 0x1D, and Alt adds
  // nothing.
  const Row rows[] = {
      {Qt::LeftButton, Qt::NoModifier, 0x01},
      {Qt::RightButton, Qt::NoModifier, 0x02},
      {Qt::NoButton, Qt::ShiftModifier, 0x04},
      {Qt::NoButton, Qt::ControlModifier, 0x08},
      {Qt::MiddleButton, Qt::NoModifier, 0x10},
      {Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 0x1D},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flags);
    EXPECT_EQ(MouseKeyFlags(row.buttons, row.modifiers), row.flags);
  }
}

}  // namespace
