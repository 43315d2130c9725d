// Moving spot bolts in the 3D view of the main window: a bolt grabbed and
// let go without a move once recorded a "Move Spot Bolt" step that changed
// nothing and marked the model modified.

#include <gtest/gtest.h>

#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "app/universal_frame.h"
#include "document/scene/wedges_entity.h"
#include "engine/bolts/bolt_model.h"
#include "model/spot_bolts_entity.h"
#include "model/view_kinds.h"
#include "render3d/gl_matrix.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/gl_required.h"
#include "tests/view3d/wedge_points.h"
#include "view3d/opengl_view.h"
#include "view3d/pane_commands.h"
#include "view3d/pane_interaction.h"
#include "view3d/view3d_registration.h"

namespace {

// The square example with one spot bolt 3 m up from the middle of the roof,
// through the roof wedge, saved as it is; its 3D view in a window.
class SpotBoltDropFrameTest : public testing::Test, public MainFrameFixture {
 protected:
  SpotBoltDropFrameTest() { RegisterView3D(registry); }

  void SetUp() override {
    TESKRA_REQUIRE_GL();
    ASSERT_TRUE(opened);
    const CSpotBolt spot = SpotBoltUpFromTheRoof(*document);
    document->GetSpotBolts()->SetSpotBolts({spot});
    document->RecordUndoableAction("Add spot bolt");
    ASSERT_TRUE(document->OnSaveDocument(folder.path() / "bolted.tkx"));
    main->show();
    frame = OpenFrame(kView3DWedges);
    ASSERT_NE(frame, nullptr);
  }

  // The perspective pane of the view and the point (its logical pixels)
  // where it shows the tip of the spot bolt. The top pane, listed first,
  // looks down the upright bolt end on, where no end can be told apart.
  struct Spot {
    COpenGLView* pane;
    QPoint at;
  };
  std::optional<Spot> BoltTip() {
    const CEnt_Wedges& wedges = *document->GetWedges();
    for (CMasterView* view : frame->GetStore().GetViews(kView3DWedges)) {
      auto* pane = dynamic_cast<COpenGLView*>(view);
      if (pane == nullptr || !pane->isVisible() || !pane->GetRenderer().GetCamera().IsPerspective()) continue;
      const QImage picture = pane->grabFramebuffer();
      for (int i = 0; i < wedges.GetBoltCount(); ++i) {
        const CBoltModel& bolt = *wedges.GetBolt(i);
        if (bolt.GetSpotBoltIndex() != 0) continue;
        CPoint3D collar, toe;
        bolt.GetEndPoints(collar, toe);
        const CGLMatrixSnapshot& pass = pane->GetRenderer().GetPassSnapshot();
        const std::optional<CPoint3D> window =
            ProjectPoint(wedges.GetFrame().MapPoint(toe), pass.modelview, pass.projection, pass.viewport);
        if (!window) continue;
        const QPoint pixel(static_cast<int>(window->x), pass.viewport.height - 1 - static_cast<int>(window->y));
        if (picture.rect().contains(pixel)) return Spot{pane, pixel / pane->devicePixelRatioF()};
      }
    }
    return std::nullopt;
  }

  std::vector<std::string> Steps() const { return document->GetUndoManager().GetActionList(true); }

  teskra::platform::TempFolder folder;
  CUniversalFrame* frame = nullptr;
};

// Move Spot Bolts, the tip pressed and let go on the spot: the bolt is
// grabbed, no step is recorded and the model stays as saved; the mode goes on.
TEST_F(SpotBoltDropFrameTest, ABoltLetGoWhereItWasGrabbedIsNoStep) {
  const std::vector<std::string> before = Steps();
  ASSERT_TRUE(main->GetRouter().RouteCommand(kCommandMoveSpotBolts));
  ASSERT_EQ(document->GetEditMode(), kMode3DMoveSpotBolts);
  const std::optional<Spot> tip = BoltTip();
  ASSERT_TRUE(tip);
  const CSpotBolt placed = *document->GetSpotBolts()->GetSpotBolt(0);

  QTest::mousePress(tip->pane, Qt::LeftButton, {}, tip->at);
  ASSERT_EQ(document->GetEditStep(), 35) << "the press grabs the tip";
  QTest::mouseRelease(tip->pane, Qt::LeftButton, {}, tip->at);
  EXPECT_EQ(document->GetEditStep(), 0);
  EXPECT_EQ(Steps(), before);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->GetSpotBolts()->GetSpotBolt(0)->GetRockPoint(), placed.GetRockPoint());
  EXPECT_EQ(document->GetEditMode(), kMode3DMoveSpotBolts);

  // Done ends the mode with nothing to record either.
  document->GetHost().EndInteractiveCommand();
  EXPECT_EQ(Steps(), before);
  EXPECT_FALSE(document->IsModified());
}

}  // namespace
