#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <vector>

#include "dialogs/animation_rollup.h"
#include "dialogs/set_defaults_dialog.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/pane_rollup_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using Animation = CAnimationRollup::Animation;

// The Animation roll-up over the perspective pane, shown as the main frame
// shows it. The tests call the timer's step themselves.
class AnimationRollupTest : public PaneRollupTest {
 protected:
  void SetUp() override {
    PaneRollupTest::SetUp();
    rollup = Open();
  }
  void TearDown() override {
    if (rollup) rollup->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PaneRollupTest::TearDown();
  }

  CAnimationRollup* Open() {
    auto* made = new CAnimationRollup();
    made->SetContext(pane.get(), document.get());
    made->SetMainFrame(&main_frame);
    made->SetBackPointer(&slot);
    slot = made;
    made->show();
    return made;
  }

  void Start(Animation animation) { QTest::mouseClick(rollup->GetStartButton(animation), Qt::LeftButton); }

  // The ticks (counted from 1) on which the shown wedge changed.
  std::vector<int> CycleTicks(int ticks) {
    std::vector<int> cycled;
    for (int tick = 1; tick <= ticks; ++tick) {
      const int before = Wedges().GetWedgeSelection();
      rollup->OnTimer();
      if (Wedges().GetWedgeSelection() != before) cycled.push_back(tick);
    }
    return cycled;
  }

  IModelessRollup* slot = nullptr;
  QPointer<CAnimationRollup> rollup;
};

TEST_F(AnimationRollupTest, OpensStoppedWithTheProgramsSpeedsAndNoTimer) {
  EXPECT_EQ(rollup->windowTitle(), "Animation");
  for (const Animation animation : {CAnimationRollup::kTranslation, CAnimationRollup::kRotation,
                                    CAnimationRollup::kCycling}) {
    SCOPED_TRACE(animation);
    EXPECT_EQ(rollup->GetStartButton(animation)->text(), "Start");
    EXPECT_EQ(rollup->GetTrackbar(animation)->maximum(), 200);
    // 0.15 of 200.
    EXPECT_EQ(rollup->GetTrackbar(animation)->value(), 30);
  }
  EXPECT_TRUE(rollup->GetDirectionButton(CAnimationSettings::kInsideAndOutside)->isChecked());
  EXPECT_FALSE(rollup->IsTimerRunning());
  GrabPicture(*rollup, "animation_rollup.png");
}

// The timer runs while any animation does and stops with the last one;
// each Start button reads "Stop" while its animation runs.
TEST_F(AnimationRollupTest, TheTimerRunsOnlyWhileAnAnimationRuns) {
  const Animation all[] = {CAnimationRollup::kTranslation, CAnimationRollup::kRotation, CAnimationRollup::kCycling};
  for (const Animation animation : all) {
    Start(animation);
    EXPECT_EQ(rollup->GetStartButton(animation)->text(), "Stop");
    EXPECT_TRUE(rollup->IsTimerRunning());
  }
  for (const Animation animation : all) {
    EXPECT_TRUE(rollup->IsTimerRunning());
    Start(animation);
    EXPECT_EQ(rollup->GetStartButton(animation)->text(), "Start");
  }
  EXPECT_FALSE(rollup->IsTimerRunning());
  // A trackbar moved while its animation is stopped starts it.
  QTest::keyClick(rollup->GetTrackbar(CAnimationRollup::kRotation), Qt::Key_Right);
  EXPECT_TRUE(rollup->IsRunning(CAnimationRollup::kRotation));
  EXPECT_EQ(rollup->GetStartButton(CAnimationRollup::kRotation)->text(), "Stop");
  EXPECT_TRUE(rollup->IsTimerRunning());
}

// The cycle counter rises by 0.12 a tick and the next wedge shows on the
// tick after it has passed (1 - speed) x 20:
//   fast end, speed 1: threshold 0; tick 1 lifts the counter to 0.12, tick 2
//     finds 0 < 0.12 and cycles: every 2nd tick;
//   middle, speed 0.5: threshold 10; 83 x 0.12 = 9.96, 84 x 0.12 = 10.08, so
//     tick 85 cycles: every 85th;
//   slow end, speed 0: threshold 20; 166 x 0.12 = 19.92, 167 x 0.12 = 20.04,
//     so tick 168 cycles: every 168th.
TEST_F(AnimationRollupTest, CyclingShowsTheNextWedgeEveryNthTickBySpeed) {
  const struct {
    int position;
    int period;
  } rows[] = {{200, 2}, {100, 85}, {0, 168}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.position);
    rollup->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rollup = Open();
    rollup->GetTrackbar(CAnimationRollup::kCycling)->setValue(row.position);
    Start(CAnimationRollup::kCycling);
    const int redraws = host.gl_redraws;
    const int refreshes = main_frame.side_bar_refreshes;
    const int wedge_refreshes = main_frame.wedge_information_refreshes;
    const std::vector<int> cycled = CycleTicks(3 * row.period);
    EXPECT_EQ(cycled, (std::vector<int>{row.period, 2 * row.period, 3 * row.period}));
    // Cycling alone redraws and refreshes the side bar's wedge information
    // on its steps only; the orientation boxes are left to the user typing.
    EXPECT_EQ(host.gl_redraws - redraws, 3);
    EXPECT_EQ(main_frame.wedge_information_refreshes - wedge_refreshes, 3);
    EXPECT_EQ(main_frame.side_bar_refreshes, refreshes);
  }
}

// The square opening is 6 m wide and 6 m high, so the wedges swing between
// +0.35 x 6 = 2.1 (into the opening) and -0.7 x 6 = -4.2 (back into the
// rock), each way only when the direction allows it. At the fast end a tick
// moves them 0.28 and turns the panes 0.12 (x 10 degrees).
TEST_F(AnimationRollupTest, TranslationSwingsWithinTheDirectionsRangeAndRotationTurns) {
  const struct {
    int direction;
    double lowest;
    double highest;
  } rows[] = {{CAnimationSettings::kInsideTunnel, 0.0, 2.1},
              {CAnimationSettings::kOutsideTunnel, -4.2, 0.0},
              {CAnimationSettings::kInsideAndOutside, -4.2, 2.1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.direction);
    Wedges().SetWedgeMovement(0.0, kSelectAllWedges);
    rollup->StopAll();
    ClickIndicator(rollup->GetDirectionButton(row.direction));
    EXPECT_EQ(rollup->GetSettings().direction, row.direction);
    rollup->GetTrackbar(CAnimationRollup::kTranslation)->setValue(200);
    Start(CAnimationRollup::kTranslation);
    double lowest = 0.0;
    double highest = 0.0;
    // 60 ticks of 0.28 cover 16.8 m: more than a whole swing each way.
    for (int tick = 0; tick < 60; ++tick) {
      rollup->OnTimer();
      const double movement = Wedges().GetWedgeMovement(kSelectAllWedges);
      lowest = std::min(lowest, movement);
      highest = std::max(highest, movement);
    }
    EXPECT_NEAR(lowest, row.lowest, 1e-9);
    EXPECT_NEAR(highest, row.highest, 1e-9);
  }

  rollup->StopAll();
  rollup->GetTrackbar(CAnimationRollup::kRotation)->setValue(100);
  Start(CAnimationRollup::kRotation);
  const double before = Wedges().GetRotation();
  const int redraws = host.gl_redraws;
  for (int tick = 0; tick < 10; ++tick) rollup->OnTimer();
  // Ten ticks at half speed: 10 x 0.5 x 0.12.
  EXPECT_NEAR(Wedges().GetRotation() - before, 0.6, 1e-12);
  EXPECT_EQ(host.gl_redraws - redraws, 10);
}

// A modal dialog in front stops every animation at the next tick, before
// anything moves; the roll-ups themselves do not count as such a dialog.
TEST_F(AnimationRollupTest, AModalDialogStopsEveryAnimation) {
  for (const Animation animation : {CAnimationRollup::kTranslation, CAnimationRollup::kRotation,
                                    CAnimationRollup::kCycling}) {
    Start(animation);
  }
  rollup->OnTimer();
  EXPECT_TRUE(rollup->IsTimerRunning()) << "the roll-up alone is no modal dialog";
  const double moved = Wedges().GetWedgeMovement(kSelectAllWedges);
  const double turned = Wedges().GetRotation();

  QDialog modal;
  modal.setWindowTitle("Some Settings");
  modal.setModal(true);
  modal.show();
  rollup->OnTimer();
  for (const Animation animation : {CAnimationRollup::kTranslation, CAnimationRollup::kRotation,
                                    CAnimationRollup::kCycling}) {
    EXPECT_FALSE(rollup->IsRunning(animation));
    EXPECT_EQ(rollup->GetStartButton(animation)->text(), "Start");
  }
  EXPECT_FALSE(rollup->IsTimerRunning());
  EXPECT_EQ(Wedges().GetWedgeMovement(kSelectAllWedges), moved);
  EXPECT_EQ(Wedges().GetRotation(), turned);
}

TEST_F(AnimationRollupTest, ResetPutsEveryWedgeBackAndRedraws) {
  Wedges().SetWedgeMovement(1.5, kSelectAllWedges);
  const int redraws = host.gl_redraws;
  QTest::mouseClick(rollup->GetResetButton(), Qt::LeftButton);
  EXPECT_EQ(Wedges().GetWedgeMovement(kSelectAllWedges), 0.0);
  EXPECT_EQ(host.gl_redraws - redraws, 1);
}

// "Defaults..." stores what the roll-up shows, or shows and stores the
// program's own; the next roll-up starts from what was stored.
TEST_F(AnimationRollupTest, DefaultsStoreTheShownSettingsOrRestoreTheProgramsOwn) {
  CScriptedModalRunner runner;
  CScopedDialogEnvironment scripted(nullptr, runner.AsRunner());
  rollup->GetTrackbar(CAnimationRollup::kRotation)->setValue(200);
  rollup->GetTrackbar(CAnimationRollup::kCycling)->setValue(50);
  ClickIndicator(rollup->GetDirectionButton(CAnimationSettings::kOutsideTunnel));
  runner.Then([](QDialog& dialog) {
    auto& defaults = dynamic_cast<CSetDefaultsDialog&>(dialog);
    EXPECT_EQ(defaults.windowTitle(), "Set Defaults for Animation");
    QTest::mouseClick(defaults.OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(rollup->GetDefaultsButton(), Qt::LeftButton);
  ASSERT_TRUE(runner.AllStepsUsed());
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(GetAppDefaultsRegistryKey() + "\\Animation", false));
  EXPECT_DOUBLE_EQ(key.ReadDouble("m_tunnel_fraction", -1.0), 1.0);
  EXPECT_DOUBLE_EQ(key.ReadDouble("m_cycle_fraction", -1.0), 0.25);
  EXPECT_DOUBLE_EQ(key.ReadDouble("m_wedge_fraction", -1.0), 0.15);
  EXPECT_EQ(key.ReadInt("m_wedge_direction_flag", -1), CAnimationSettings::kOutsideTunnel);

  rollup->DestroyWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  rollup = Open();
  EXPECT_EQ(rollup->GetTrackbar(CAnimationRollup::kRotation)->value(), 200);
  EXPECT_EQ(rollup->GetTrackbar(CAnimationRollup::kCycling)->value(), 50);
  EXPECT_TRUE(rollup->GetDirectionButton(CAnimationSettings::kOutsideTunnel)->isChecked());

  runner.Then([](QDialog& dialog) {
    auto& defaults = dynamic_cast<CSetDefaultsDialog&>(dialog);
    QTest::mouseClick(defaults.RestoreButton(), Qt::LeftButton);
    QTest::mouseClick(defaults.OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(rollup->GetDefaultsButton(), Qt::LeftButton);
  EXPECT_EQ(rollup->GetTrackbar(CAnimationRollup::kRotation)->value(), 30);
  EXPECT_TRUE(rollup->GetDirectionButton(CAnimationSettings::kInsideAndOutside)->isChecked());
  EXPECT_DOUBLE_EQ(key.ReadDouble("m_tunnel_fraction", -1.0), 0.15);
  EXPECT_EQ(key.ReadInt("m_wedge_direction_flag", -1), CAnimationSettings::kInsideAndOutside);
}

// Done, Cancel and the caption's close all stop the animations and tell
// the main frame the roll-up is gone.
TEST_F(AnimationRollupTest, EveryWayOfClosingStopsTheAnimations) {
  const struct {
    const char* name;
    void (*close)(CAnimationRollup&);
  } rows[] = {
      {"Done", [](CAnimationRollup& r) { QTest::mouseClick(r.GetDoneButton(), Qt::LeftButton); }},
      {"Cancel", [](CAnimationRollup& r) { QTest::mouseClick(r.GetCancelButton(), Qt::LeftButton); }},
      {"close", [](CAnimationRollup& r) { r.close(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (!rollup) rollup = Open();
    Start(CAnimationRollup::kRotation);
    CAnimationRollup& closing = *rollup;
    row.close(closing);
    EXPECT_FALSE(closing.IsTimerRunning());
    EXPECT_EQ(slot, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rollup.isNull());
  }
}

}  // namespace
