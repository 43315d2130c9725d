#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>

#include "app/universal_frame.h"
#include "dialogs/bolt_properties_command.h"
#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/end_pattern_bolts_dialog.h"
#include "dialogs/perimeter_pattern_bolts_dialog.h"
#include "dialogs/spot_bolt_dialog.h"
#include "document/scene/wedges_entity.h"
#include "engine/bolts/bolt_model.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/view_kinds.h"
#include "render3d/gl_matrix.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/qt_support/gl_required.h"
#include "view3d/opengl_view.h"
#include "view3d/pane_commands.h"
#include "view3d/view3d_registration.h"
#include "views/picked_bolt_commands.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// The horseshoe example in "4 Views" with the wedges and the tunnel hidden
// and every bolt shown, so a right click lands on a bolt.
class PickedBoltMenu : public testing::Test, public MainFrameFixture {
 protected:
  PickedBoltMenu() {
    RegisterView3D(registry);
    RegisterPickedBoltCommands(registry);
    RegisterBoltPropertiesCommand(registry);
  }

  void SetUp() override {
    TESKRA_REQUIRE_GL();
    ASSERT_TRUE(document->OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_horseshoe_rock_bolts.tkx"));
    CDisplayOptions& options = document->GetDisplayOptions();
    options.m_show_wedges = 0;
    options.m_opengl_tunnel = 0;
    options.SetBoltVisibility(kBoltVisibilityAll);
    main->show();
    frame = OpenFrame(kView3DWedges);
    ASSERT_NE(frame, nullptr);
    pane = dynamic_cast<COpenGLView*>(frame->GetStore().GetViews(kView3DWedges).at(1));
    ASSERT_NE(pane, nullptr);
    picture = pane->grabFramebuffer();
  }

  // The screen point (in the pane's logical pixels) of the middle of the
  // first bolt that `wanted` accepts.
  template <typename Wanted>
  std::optional<QPoint> BoltPoint(Wanted wanted) const {
    const CEnt_Wedges& wedges = *document->GetWedges();
    for (int i = 0; i < wedges.GetBoltCount(); ++i) {
      const CBoltModel& bolt = *wedges.GetBolt(i);
      if (!wanted(bolt)) continue;
      CPoint3D collar, toe;
      bolt.GetEndPoints(collar, toe);
      const CPoint3D middle = wedges.GetFrame().MapPoint((collar + toe) * 0.5);
      const CGLMatrixSnapshot& pass = pane->GetRenderer().GetPassSnapshot();
      const std::optional<CPoint3D> window = ProjectPoint(middle, pass.modelview, pass.projection, pass.viewport);
      if (!window) continue;
      const QPoint pixel(static_cast<int>(window->x), pass.viewport.height - 1 - static_cast<int>(window->y));
      if (picture.rect().contains(pixel)) return pixel / pane->devicePixelRatioF();
    }
    return std::nullopt;
  }

  // Right click at the point; while the popup is open, the text of the item
  // of `command`, which is then chosen.
  QString RightClickAndChoose(const QPoint& point, int command) {
    QString text;
    QTimer::singleShot(0, [&text, command] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions())
        if (action->data().toInt() == command) chosen = action;
      menu->close();
      if (chosen == nullptr) return;
      text = chosen->text();
      chosen->trigger();
    });
    QTest::mousePress(pane, Qt::RightButton, Qt::NoModifier, point);
    // QTest keeps the button held until it is released, and later tests
    // would drag with it.
    QTest::mouseRelease(pane, Qt::RightButton, Qt::NoModifier, point);
    return text;
  }

  std::size_t UndoCount() const { return document->GetUndoManager().GetActionList(true).size(); }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CUniversalFrame* frame = nullptr;
  COpenGLView* pane = nullptr;
  QImage picture;
};

// Without a picked bolt Edit and Delete are off. A pattern bolt's Edit reads "&Edit Perimeter Bolt Pattern..." and opens the
// pattern dialog with Apply but without "Adjust installation points"; its
// Cancel leaves the pattern and the undo list alone.
TEST_F(PickedBoltMenu, PatternBoltOpensThePatternDialog) {
  // Before any right click no bolt is picked: both commands are off.
  for (const int id : {kIdEditPickedBolt, kIdDeletePickedBolt}) {
    CCmdUi ui(id);
    UpdatePickedBoltCommand(*document, ui, id == kIdEditPickedBolt);
    EXPECT_FALSE(ui.IsEnabled()) << id;
  }
  const std::optional<QPoint> at =
      BoltPoint([](const CBoltModel& bolt) { return bolt.GetPatternIndex() == 0 && !bolt.IsEndBolt(); });
  ASSERT_TRUE(at);
  const CBoltPattern before = *document->GetBoltPatterns()->GetPattern(0);
  const std::size_t steps = UndoCount();
  bool shown = false;
  runner.Then([&](QDialog& dialog) {
    auto* pattern = dynamic_cast<CPatternBoltsDialog*>(&dialog);
    ASSERT_NE(pattern, nullptr);
    shown = true;
    EXPECT_TRUE(pattern->ApplyButton()->isVisible());
    EXPECT_FALSE(pattern->AdjustButton()->isVisible());
    pattern->LengthEdit()->setText("4");
    QTest::mouseClick(pattern->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RightClickAndChoose(*at, kIdEditPickedBolt), "&Edit Perimeter Bolt Pattern...");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(document->GetBoltPatterns()->GetPattern(0)->IsSameAs(before));
  EXPECT_EQ(UndoCount(), steps);
}

// An end bolt's Edit reads "&Edit End Bolt Pattern..." and opens the end
// pattern dialog; Cancel changes nothing. Its Delete removes the end
// pattern's bolts.
TEST_F(PickedBoltMenu, EndBoltOpensTheEndPatternDialogAndDeletes) {
  const auto end_bolt = [](const CBoltModel& bolt) { return bolt.IsEndBolt() && bolt.GetSpotBoltIndex() == -1; };
  const std::optional<QPoint> at = BoltPoint(end_bolt);
  ASSERT_TRUE(at);
  const CEndBoltPattern before = document->GetEndBoltPattern()->GetPattern();
  const std::size_t steps = UndoCount();
  bool shown = false;
  runner.Then([&](QDialog& dialog) {
    auto* pattern = dynamic_cast<CEndPatternBoltsDialog*>(&dialog);
    ASSERT_NE(pattern, nullptr);
    shown = true;
    EXPECT_EQ(pattern->windowTitle(), "Edit Bolt Pattern On Ends");
    pattern->LengthEdit()->setText("4");
    QTest::mouseClick(pattern->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RightClickAndChoose(*at, kIdEditPickedBolt), "&Edit End Bolt Pattern...");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(document->GetEndBoltPattern()->GetPattern().IsEqual(before));
  EXPECT_EQ(UndoCount(), steps);

  picture = pane->grabFramebuffer();
  const std::optional<QPoint> again = BoltPoint(end_bolt);
  ASSERT_TRUE(again);
  EXPECT_EQ(RightClickAndChoose(*again, kIdDeletePickedBolt), "&Delete End Bolt Pattern");
  EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());
  EXPECT_TRUE(document->GetEndBoltPattern()->GetBoltPoints().empty());
}

}  // namespace

namespace {

// The model's only bolt a spot bolt on the right wall: its Edit reads
// "&Edit Spot Bolt..."
// and opens the spot bolt dialog on that bolt; its Delete removes it.
TEST_F(PickedBoltMenu, SpotBoltOpensTheSpotBoltDialogAndDeletes) {
  CSpotBolt bolt;
  bolt.SetExcavationPoint(2.5, 1.5, 0.0, false);
  bolt.SetRockPoint(4.5, 1.5, 0.0);
  bolt.SetBoltLength(2.0, false);
  document->GetSpotBolts()->SetSpotBolts({bolt});
  document->GetBoltPatterns()->DeleteAllPatterns();
  document->GetEndBoltPattern()->ClearBolts();
  document->Compute();
  pane->update();
  picture = pane->grabFramebuffer();
  const auto spot_bolt = [](const CBoltModel& model) { return model.GetSpotBoltIndex() == 0; };
  const std::optional<QPoint> at = BoltPoint(spot_bolt);
  ASSERT_TRUE(at);
  bool shown = false;
  runner.Then([&](QDialog& dialog) {
    auto* spot = dynamic_cast<CSpotBoltDialog*>(&dialog);
    ASSERT_NE(spot, nullptr);
    shown = true;
    EXPECT_EQ(spot->windowTitle(), "Edit Spot Bolt");
    EXPECT_EQ(spot->LengthEdit()->text(), "2");
    QTest::mouseClick(spot->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RightClickAndChoose(*at, kIdEditPickedBolt), "&Edit Spot Bolt...");
  EXPECT_TRUE(shown);

  picture = pane->grabFramebuffer();
  const std::optional<QPoint> again = BoltPoint(spot_bolt);
  ASSERT_TRUE(again);
  EXPECT_EQ(RightClickAndChoose(*again, kIdDeletePickedBolt), "&Delete Spot Bolt");
  EXPECT_EQ(document->GetSpotBolts()->GetLastIndex(), -1);
}

}  // namespace

namespace {

// "Bolt Properties..." on a picked bolt opens the dialog on that bolt's
// property: here the second one, after an unused property put first.
TEST_F(PickedBoltMenu, BoltPropertiesOpensOnThePickedBoltsProperty) {
  CBoltPropertyList properties = document->GetBoltProperties();
  CBoltPropertyList with_spare;
  with_spare.GetProperty(0)->SetName("Spare");
  with_spare.Add(*properties.GetProperty(0));
  ASSERT_TRUE(document->CommitBoltProperties(with_spare, {-1, 0}));
  ASSERT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltPropertyIndex(), 1);
  document->GetSupportDefaults().current_bolt_property = 0;
  pane->update();
  picture = pane->grabFramebuffer();
  const std::optional<QPoint> at =
      BoltPoint([](const CBoltModel& bolt) { return bolt.GetPatternIndex() == 0 && !bolt.IsEndBolt(); });
  ASSERT_TRUE(at);
  const std::size_t steps = UndoCount();
  QString shown_name;
  runner.Then([&](QDialog& dialog) {
    auto* properties_dialog = dynamic_cast<CBoltPropertiesDialog*>(&dialog);
    ASSERT_NE(properties_dialog, nullptr);
    shown_name = properties_dialog->NameEdit()->text();
    EXPECT_EQ(properties_dialog->Tabs()->currentIndex(), 1);
    QTest::mouseClick(properties_dialog->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RightClickAndChoose(*at, kCommandBoltProperties), "Bolt Properties...");
  EXPECT_EQ(shown_name, "Grouted dowel 25 mm");
  EXPECT_EQ(UndoCount(), steps) << "Cancel records nothing";
}

}  // namespace
