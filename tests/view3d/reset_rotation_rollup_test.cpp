#include "tests/view3d/pane_fixture.h"

namespace {

// While the Animation roll-up shows, it turns the panes itself: Reset
// Rotation, forced (the command) or not (the side bar after a selection
// change), starts no animation of its own and leaves the angles; once the
// roll-up is gone the command turns the pane again.
TEST_F(PaneInteractionTest, ResetRotationWaitsWhileTheAnimationRollupShows)
{
    CPaneInteraction& pane = Perspective();
    document->GetDisplayOptions().m_auto_rotate = 1;
    renderer.GetCamera().SetViewAngles({-300.0, 0.0, 0.0});
    window.animation_rollup_shown = true;
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced);
        pane.ResetRotation(forced);
        EXPECT_FALSE(pane.GetRotationAnimation().IsRunning());
        EXPECT_EQ(window.starts, 0);
        EXPECT_EQ(Angles(), (std::array<double, 3>{-300.0, 0.0, 0.0}));
    }
    window.animation_rollup_shown = false;
    pane.ResetRotation(true);
    EXPECT_TRUE(pane.GetRotationAnimation().IsRunning());
    EXPECT_EQ(window.starts, 1);
}

}  // namespace
