#include <QCoreApplication>
#include <QPointer>
#include <QSlider>
#include <QToolButton>

#include "dialogs/lighting_options_rollup.h"
#include "tests/dialogs/pane_rollup_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// The Lighting Options roll-up over the perspective pane, shown as the main
// frame shows it.
class LightingRollupTest : public PaneRollupTest {
 protected:
  void SetUp() override {
    PaneRollupTest::SetUp();
    rollup = new CLightingOptionsRollup();
    rollup->SetContext(pane.get(), document.get());
    rollup->SetBackPointer(&slot);
    slot = rollup;
    rollup->show();
  }
  void TearDown() override {
    if (rollup) rollup->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PaneRollupTest::TearDown();
  }

  const COpenGLDisplayOptions& PaneLighting() const { return pane->GetRenderer().GetLighting(); }

  IModelessRollup* slot = nullptr;
  QPointer<CLightingOptionsRollup> rollup;
};

TEST_F(LightingRollupTest, OpensShowingThePanesLightingAndFollowsItsChanges) {
  EXPECT_EQ(rollup->windowTitle(), "Lighting Options");
  EXPECT_EQ(rollup->GetAmbientEdit()->text(), "0.40");
  EXPECT_EQ(rollup->GetDiffuseEdit()->text(), "0.50");
  EXPECT_EQ(rollup->GetCutOffEdit()->text(), "45");
  EXPECT_EQ(rollup->GetExponentEdit()->text(), "20");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rollup->GetTrackbar(i)->maximum(), 100);
    EXPECT_EQ(rollup->GetTrackbar(i)->value(), 50);
  }
  // Opening applied nothing: the pane keeps its head light alone.
  EXPECT_FALSE(pane->GetRenderer().IsLightingEnabled());
  EXPECT_EQ(host.gl_redraws, 0);
  GrabPicture(*rollup, "lighting_options_rollup.png");

  pane->GetRenderer().GetLighting().SetAmbient(0.7);
  pane->GetRenderer().GetLighting().SetSpotExponent(64.0);
  rollup->OnContextChanged();
  EXPECT_EQ(rollup->GetAmbientEdit()->text(), "0.70");
  EXPECT_EQ(rollup->GetExponentEdit()->text(), "64");
}

// The grey levels of a light lie in [0, 1]: a level of -90 or 1.5 is no
// lighting at all, and the cut-off and exponent keep OpenGL's own ranges.
// A refused value shows its message and reaches neither the pane nor a redraw.
TEST_F(LightingRollupTest, ValuesOutsideTheirRangesAreRefusedAndNothingIsApplied) {
  const struct {
    const char* name;
    QLineEdit* (CLightingOptionsRollup::*edit)() const;
    const char* typed;
    const char* message;
  } rows[] = {
      {"cut-off 95", &CLightingOptionsRollup::GetCutOffEdit, "95",
       "Spot Cutoff is out of range. The valid value range is [0,90]."},
      {"exponent 129", &CLightingOptionsRollup::GetExponentEdit, "129",
       "Spot Exponent is out of range. The valid value range is [0,128]."},
      {"ambient 1.5", &CLightingOptionsRollup::GetAmbientEdit, "1.5",
       "Ambient is out of range. The valid value range is [0,1]."},
      {"ambient -90", &CLightingOptionsRollup::GetAmbientEdit, "-90",
       "Ambient is out of range. The valid value range is [0,1]."},
      {"diffuse -0.1", &CLightingOptionsRollup::GetDiffuseEdit, "-0.1",
       "Diffuse is out of range. The valid value range is [0,1]."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    rollup->OnContextChanged();
    // A valid change first, so a partial copy would show.
    TypeInto(rollup->GetDiffuseEdit(), "0.9");
    TypeInto((rollup->*row.edit)(), row.typed);
    const std::size_t before = prompts.MessageTexts().size();
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), before + 1);
    EXPECT_EQ(prompts.MessageTexts().back(), row.message);
    EXPECT_DOUBLE_EQ(PaneLighting().GetDiffuse(), 0.5);
    EXPECT_DOUBLE_EQ(PaneLighting().GetAmbient(), 0.4);
    EXPECT_FALSE(pane->GetRenderer().IsLightingEnabled());
    EXPECT_EQ(host.gl_redraws, 0);
    // Done is refused the same way and the roll-up stays.
    QTest::mouseClick(rollup->GetDoneButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.MessageTexts().size(), before + 2);
    EXPECT_TRUE(rollup->isVisible());
  }
}

TEST_F(LightingRollupTest, ApplyCopiesEveryValueIntoThePaneSwitchesItsLightingOnAndRedraws) {
  TypeInto(rollup->GetAmbientEdit(), "1");
  TypeInto(rollup->GetDiffuseEdit(), "0");
  TypeInto(rollup->GetCutOffEdit(), "90");
  TypeInto(rollup->GetExponentEdit(), "128");
  QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_TRUE(pane->GetRenderer().IsLightingEnabled());
  EXPECT_DOUBLE_EQ(PaneLighting().GetAmbient(), 1.0);
  EXPECT_DOUBLE_EQ(PaneLighting().GetDiffuse(), 0.0);
  EXPECT_DOUBLE_EQ(PaneLighting().GetSpotCutOff(), 90.0);
  EXPECT_DOUBLE_EQ(PaneLighting().GetSpotExponent(), 128.0);
  // The trackbars' middle positions: 50 of 100.
  EXPECT_DOUBLE_EQ(PaneLighting().GetFraction1(), 0.5);
  EXPECT_DOUBLE_EQ(PaneLighting().GetFraction2(), 0.5);
  EXPECT_DOUBLE_EQ(PaneLighting().GetFraction3(), 0.5);
  EXPECT_EQ(host.gl_redraws, 1);
  EXPECT_EQ(main_frame.modeless_updates, 1);
}

// Each step of the ambient or diffuse arrows writes the stepped value into
// the edit and applies it; the other two arrows only step their edits.
TEST_F(LightingRollupTest, GreyLevelArrowsApplyEveryStep) {
  QTest::mouseClick(rollup->GetAmbientSpin()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(rollup->GetAmbientEdit()->text(), "0.45");
  EXPECT_DOUBLE_EQ(PaneLighting().GetAmbient(), 0.45);
  QTest::mouseClick(rollup->GetDiffuseSpin()->DownButton(), Qt::LeftButton);
  QTest::mouseClick(rollup->GetDiffuseSpin()->DownButton(), Qt::LeftButton);
  EXPECT_EQ(rollup->GetDiffuseEdit()->text(), "0.40");
  EXPECT_DOUBLE_EQ(PaneLighting().GetDiffuse(), 0.40);
  EXPECT_EQ(host.gl_redraws, 3);

  QTest::mouseClick(rollup->GetCutOffSpin()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(rollup->GetCutOffEdit()->text(), "46");
  EXPECT_DOUBLE_EQ(PaneLighting().GetSpotCutOff(), 45.0);
  EXPECT_EQ(host.gl_redraws, 3);
}

// A trackbar applies when its position changes, at every step of a drag or
// key; it paints far more often, and painting must not apply: with a value
// refused in an edit every paint would otherwise show the message again.
TEST_F(LightingRollupTest, TrackbarsApplyOnEveryNewPositionAndNeverOnPaint) {
  QSlider* shine = rollup->GetTrackbar(0);
  for (const int expected : {51, 52, 53}) {
    QTest::keyClick(shine, Qt::Key_Right);
    EXPECT_EQ(shine->value(), expected);
    EXPECT_DOUBLE_EQ(PaneLighting().GetFraction1(), expected / 100.0);
  }
  EXPECT_EQ(host.gl_redraws, 3);

  TypeInto(rollup->GetCutOffEdit(), "95");
  for (int i = 0; i < 3; ++i) {
    for (int t = 0; t < 3; ++t) rollup->GetTrackbar(t)->repaint();
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(host.gl_redraws, 3);
}

TEST_F(LightingRollupTest, DoneAppliesAndClosesAndTheMainFrameForgetsTheRollup) {
  TypeInto(rollup->GetAmbientEdit(), "0.25");
  QTest::mouseClick(rollup->GetDoneButton(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(PaneLighting().GetAmbient(), 0.25);
  EXPECT_TRUE(pane->GetRenderer().IsLightingEnabled());
  EXPECT_EQ(slot, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(rollup.isNull());
}

// A roll-up whose view is no 3D pane (the report, a 2D view, none) shows and
// applies nothing.
TEST_F(LightingRollupTest, WithoutA3DPaneNothingIsApplied) {
  rollup->SetContext(nullptr, document.get());
  TypeInto(rollup->GetAmbientEdit(), "0.9");
  EXPECT_FALSE(rollup->Apply());
  rollup->OnContextChanged();
  EXPECT_EQ(rollup->GetAmbientEdit()->text(), "0.9");
  EXPECT_DOUBLE_EQ(PaneLighting().GetAmbient(), 0.4);
  EXPECT_EQ(host.gl_redraws, 0);
}

}  // namespace
