/*
 * Runs the segment opacity dialog modally against a real document and checks what its buttons do
 * to the drawn opacity of the opening-surface segments. The fixture selects the segments and seeds
 * the dialog. Each test then queues a step on the scripted runner, and RunModal carries it out
 * while the dialog is open. Results are read back from the document's faces rather than from the
 * dialog alone, so a value shown but not applied fails the test.
 */
#include <QToolButton>

#include <set>

#include "dialogs/segment_properties_dialog.h"
#include "render3d/wedge_face_base.h"
#include "tests/dialogs/pane_rollup_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// The opacity every opening-surface segment is drawn with until changed.
constexpr int kStart = CWedgeFaceBase::kDefaultOpacity;

// Every opening-surface segment of the square example selected, as "Select
// All" of the pick-segments mode leaves them, and the dialog seeded as the
// 3D view seeds it.
class SegmentDialogTest : public PaneRollupTest {
 protected:
  // The order matters: the selection has to exist before GetSelectedSegmentValue reads the opacity
  // from it, and that value seeds the edit. The several flag is only there to receive the call's
  // second result and is not checked.
  void SetUp() override {
    PaneRollupTest::SetUp();
    Wedges().SelectAllSegments(true);
    bool several = false;
    dialog.SetAlphaBlend(Wedges().GetSelectedSegmentValue(several));
    dialog.SetView(pane.get());
  }

  // The opacities the segments have now (the wedges' and the opening's).
  std::multiset<int> Opacities() const {
    // A multiset keeps one entry per face, duplicates included, so AllAt can compare a count with
    // the total.
    std::multiset<int> found;
    const CEnt_Wedges& wedges = *document->GetWedges();
    const int frame = wedges.GetCoordinateSystem();
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot) {
      for (const CWedgeFace& face : wedges.GetWedge(slot)->GetSurfaceFaces(frame)) found.insert(face.GetOpacity());
    }
    for (const CWedgeFace& face : wedges.GetTunnel()->GetSurfaceFaces(frame)) found.insert(face.GetOpacity());
    return found;
  }
  // True when every face has this opacity: with six faces at 0, count(0) is 6 and so is the size.
  // No faces at all gives false, so a model without surfaces cannot pass by having nothing to
  // compare.
  bool AllAt(int percent) const {
    const std::multiset<int> found = Opacities();
    return !found.empty() && found.count(percent) == found.size();
  }

  // Members are built in this order: the runner must exist before the environment's initializer
  // takes AsRunner() from it, and the dialog is destroyed before both.
  CScriptedModalRunner runner;
  CScopedDialogEnvironment scripted{nullptr, runner.AsRunner()};
  CSegmentPropertiesDialog dialog;
};

// What is applied stays applied: Cancel closes without taking it back.
TEST_F(SegmentDialogTest, InvisibleThenCancelLeavesTheSelectedSegmentsInvisible) {
  ASSERT_TRUE(AllAt(kStart));
  runner.Then([&](QDialog&) {
    EXPECT_EQ(dialog.windowTitle(), "Segment Properties");
    EXPECT_EQ(dialog.GetAlphaBlendEdit()->text(), QString::number(kStart));
    GrabPicture(dialog, "segment_properties_dialog.png");
    QTest::mouseClick(dialog.GetInvisibleButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetAlphaBlendEdit()->text(), "0");
    EXPECT_TRUE(AllAt(0)) << "applied at once";
    QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  EXPECT_TRUE(AllAt(0));
  // One redraw for the one applied change; Cancel adds none.
  EXPECT_EQ(host.gl_redraws, 1);
}

// Each click of the arrows writes the edit's value plus or minus 10, kept
// within 0-100, and applies it at once; "Solid" puts back 100.
TEST_F(SegmentDialogTest, EveryArrowStepAndTheTransparencyButtonsApplyAtOnce) {
  // Replaces the seeded value in the edit only, leaving room to step both ways: 50, 60, 50, 40,
  // 50.
  dialog.SetAlphaBlend(50);
  runner.Then([&](QDialog&) {
    const struct {
      QToolButton* button;
      int expected;
    } clicks[] = {{dialog.GetSpin()->UpButton(), 60},   {dialog.GetSpin()->DownButton(), 50},
                  {dialog.GetSpin()->DownButton(), 40}, {dialog.GetSpin()->UpButton(), 50}};
    for (const auto& click : clicks) {
      QTest::mouseClick(click.button, Qt::LeftButton);
      EXPECT_EQ(dialog.GetAlphaBlendEdit()->text().toInt(), click.expected);
      EXPECT_TRUE(AllAt(click.expected)) << click.expected;
    }
    // 95 plus 10 would be 105 and is held at 100; below, 5 minus 10 would be -5 and is held at 0.
    TypeInto(dialog.GetAlphaBlendEdit(), "95");
    QTest::mouseClick(dialog.GetSpin()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetAlphaBlendEdit()->text(), "100");
    EXPECT_TRUE(AllAt(100));
    TypeInto(dialog.GetAlphaBlendEdit(), "5");
    QTest::mouseClick(dialog.GetSpin()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetAlphaBlendEdit()->text(), "0");
    EXPECT_TRUE(AllAt(0));
    QTest::mouseClick(dialog.GetSolidButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetAlphaBlendEdit()->text(), "100");
    EXPECT_TRUE(AllAt(100));
    QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
  });
  RunModal(dialog);
  // Reaching either limit by an arrow is no error, so no message appears.
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

TEST_F(SegmentDialogTest, ATypedValueOutsideZeroToHundredIsRefusedAndNothingApplied) {
  const struct {
    const char* typed;
    const char* message;
  } rows[] = {{"150", "Please enter an integer between 0 and 100."},
              {"-10", "Please enter an integer between 0 and 100."},
              {"half", "Please enter an integer."}};
  runner.Then([&](QDialog&) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.typed);
      // Apply and OK each check the edit, so every row adds two messages to this count.
      const std::size_t before = prompts.MessageTexts().size();
      TypeInto(dialog.GetAlphaBlendEdit(), row.typed);
      QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
      ASSERT_EQ(prompts.MessageTexts().size(), before + 1);
      EXPECT_EQ(prompts.MessageTexts().back(), row.message);
      QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
      EXPECT_EQ(prompts.MessageTexts().size(), before + 2);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(AllAt(kStart));
    }
    TypeInto(dialog.GetAlphaBlendEdit(), "30");
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(AllAt(30));
  // The six refused clicks drew nothing; only the accepted 30 did.
  EXPECT_EQ(host.gl_redraws, 1);
}

// Only the selected segments change.
TEST_F(SegmentDialogTest, SegmentsNotSelectedKeepTheirOpacity) {
  // Undoes the fixture's selection, so the clicks have no segment to act on and OK still closes
  // normally.
  Wedges().SelectAllSegments(false);
  runner.Then([&](QDialog&) {
    QTest::mouseClick(dialog.GetInvisibleButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(AllAt(kStart));
}

}  // namespace
