#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <set>
#include <string>

#include "app/dock_form.h"
#include "app/rollup_commands.h"
#include "dialogs/animation_rollup.h"
#include "dialogs/lighting_options_rollup.h"
#include "dialogs/segment_properties_dialog.h"
#include "document/scene/wedges_entity.h"
#include "platform_qt/qt_colour.h"
#include "render3d/wedge_face_base.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/qt_support/gl_required.h"
#include "tests/view3d/shown_layout.h"
#include "tests/widgets/active_window.h"
#include "view3d/pane_commands.h"
#include "view3d/pane_interaction.h"
#include "view3d/view3d_registration.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// The square example in "4 Views" in the main window, with the roll-up and
// segment commands registered as the program registers them with the
// developer menu on, and the developer's work-station switch as the test
// sets it.
class RollupFrame : public testing::Test, public MainFrameFixture {
 protected:
  RollupFrame()
      : MainFrameFixture({}, [](CAppRegistry& registry) {
          RegisterView3D(registry);
          RegisterRollupCommands(registry, true);
        }) {
    host.SetDeveloperFeatureBits(&features);
  }

  void SetUp() override {
    TESKRA_REQUIRE_GL();
    ASSERT_TRUE(opened);
    main->show();
    frame = OpenFrame(kView3DWedges);
    ASSERT_NE(frame, nullptr);
    pane = dynamic_cast<COpenGLView*>(main->GetActiveMasterView());
    ASSERT_NE(pane, nullptr);
  }
  void TearDown() override {
    main->CloseRollups();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  bool IsEnabled(int id) { return main->GetRouter().IsCommandEnabled(id); }
  QString TextOf(int id) {
    QAction* action = registry.Commands().GetAction(id);
    main->GetRouter().RunUpdatePass();
    return action->text();
  }

  static QImage Grab(COpenGLView* view, const std::string& name) {
    const QImage picture = view->grabFramebuffer();
    picture.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/" + name + ".png"));
    return picture;
  }

  int features = 0;
  CUniversalFrame* frame = nullptr;
  COpenGLView* pane = nullptr;
};

// "&Lighting Options..." is work in progress: "Under Development" and grey
// until the developer's work-station switch is on; then it opens one roll-up
// for the active pane, and asked again brings up the same one.
TEST_F(RollupFrame, LightingOptionsOpenOnlyOnADeveloperWorkStation) {
  EXPECT_FALSE(IsEnabled(kIdLightingOptions));
  EXPECT_EQ(TextOf(kIdLightingOptions), "Under Development");
  EXPECT_FALSE(main->RouteCommand(kIdLightingOptions));
  EXPECT_EQ(main->GetRollup(CMainFrame::kLightingRollup), nullptr);

  features = 1;
  EXPECT_TRUE(IsEnabled(kIdLightingOptions));
  EXPECT_EQ(TextOf(kIdLightingOptions), "&Lighting Options...");
  ASSERT_TRUE(main->RouteCommand(kIdLightingOptions));
  auto* rollup = dynamic_cast<CLightingOptionsRollup*>(main->GetRollup(CMainFrame::kLightingRollup));
  ASSERT_NE(rollup, nullptr);
  EXPECT_TRUE(rollup->isVisible());
  EXPECT_EQ(rollup->GetView(), pane);
  ASSERT_TRUE(main->RouteCommand(kIdLightingOptions));
  EXPECT_EQ(main->GetRollup(CMainFrame::kLightingRollup), rollup);

  // It follows the pane that takes the focus and shows that pane's lighting.
  auto* front = dynamic_cast<COpenGLView*>(frame->GetStore().GetViews(kView3DWedges).at(2));
  ASSERT_NE(front, nullptr);
  front->GetRenderer().GetLighting().SetAmbient(0.7);
  ASSERT_TRUE(MakeActive(*main));
  front->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(rollup->GetView(), front);
  EXPECT_EQ(rollup->GetAmbientEdit()->text(), "0.70");
}

// The roof wedge in the perspective pane under the lights the roll-up sets.
// The head light's ambient level adds the face's own colour times the level
// (OpenGL's lighting sum: global ambient 0.2 x material + light ambient x
// material + the diffuse and specular terms, which stay the same here), so
// raising the ambient level from 0 to 1 with no diffuse light brightens the
// face by its whole colour, while the white background stays white.
TEST_F(RollupFrame, ALightingChangeShowsInThePane) {
  features = 1;
  CEnt_Wedges& wedges = *document->GetWedges();
  wedges.SetWedgeSelection(kRoofWedge);
  document->GetDisplayOptions().m_opengl_tunnel = 0;
  ASSERT_TRUE(main->RouteCommand(kIdLightingOptions));
  auto* rollup = dynamic_cast<CLightingOptionsRollup*>(main->GetRollup(CMainFrame::kLightingRollup));
  ASSERT_NE(rollup, nullptr);

  const QImage before = Grab(pane, "lighting_head_light_only");
  const std::optional<QPoint> centre = PixelOf(*pane, BodyCentre(*wedges.GetWedge(kRoofWedge)));
  ASSERT_TRUE(centre && before.rect().contains(*centre));
  const QPoint corner(before.width() - 10, 10);
  ASSERT_EQ(before.pixelColor(corner), QColor(Qt::white));

  const auto lit = [&](const char* ambient, const std::string& name) {
    rollup->GetAmbientEdit()->setText(ambient);
    rollup->GetDiffuseEdit()->setText("0");
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    return Grab(pane, name);
  };
  const QImage dark = lit("0", "lighting_ambient_0");
  const QImage bright = lit("1", "lighting_ambient_1");
  EXPECT_TRUE(prompts.MessageTexts().empty());
  const QColor low = dark.pixelColor(*centre);
  const QColor high = bright.pixelColor(*centre);
  const QColor wedge = ToQColor(document->GetDisplayOptions().GetWedgeColour(kRoofWedge));
  SCOPED_TRACE(low.name().toStdString() + " -> " + high.name().toStdString());
  EXPECT_LT(low.red() + low.green() + low.blue(), before.pixelColor(*centre).red() + before.pixelColor(*centre).green() +
                                                      before.pixelColor(*centre).blue());
  // Wedge faces are drawn opaque, so the step is the wedge's colour itself.
  EXPECT_NEAR(high.red() - low.red(), wedge.red(), 4);
  EXPECT_NEAR(high.green() - low.green(), wedge.green(), 4);
  EXPECT_NEAR(high.blue() - low.blue(), wedge.blue(), 4);
  EXPECT_EQ(bright.pixelColor(corner), QColor(Qt::white));
  EXPECT_EQ(dark.pixelColor(corner), QColor(Qt::white));
}

// "Ani&mation..." in the View menu opens one roll-up for the 3D view; the
// Part's tick rules are the roll-up's own tests. A modal dialog the main
// frame runs (Segment Properties) stops every animation.
TEST_F(RollupFrame, AnimationOpensOnceAndAModalDialogStopsIt) {
  EXPECT_TRUE(IsEnabled(kIdAnimation));
  ASSERT_TRUE(main->RouteCommand(kIdAnimation));
  auto* animation = dynamic_cast<CAnimationRollup*>(main->GetRollup(CMainFrame::kAnimationRollup));
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(main->IsAnimationRollupShown());
  ASSERT_TRUE(main->RouteCommand(kIdAnimation));
  EXPECT_EQ(main->GetRollup(CMainFrame::kAnimationRollup), animation);

  // While it shows, the roll-up turns the panes: Reset Rotation waits.
  pane->GetRenderer().GetCamera().SetViewAngles({-300.0, 0.0, 0.0});
  ASSERT_TRUE(main->RouteCommand(kCommandResetRotation));
  EXPECT_FALSE(pane->GetInteraction().GetRotationAnimation().IsRunning());

  QTest::mouseClick(animation->GetStartButton(CAnimationRollup::kRotation), Qt::LeftButton);
  QTest::mouseClick(animation->GetStartButton(CAnimationRollup::kCycling), Qt::LeftButton);
  ASSERT_TRUE(animation->IsTimerRunning());
  const double turned = document->GetWedges()->GetRotation();
  // Its first tick may come late on a busy machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return document->GetWedges()->GetRotation() > turned; }, 5000))
      << "the timer turns the panes";

  CScriptedModalRunner runner;
  CScopedDialogEnvironment scripted(nullptr, runner.AsRunner());
  document->GetWedges()->SelectAllSegments(true);
  runner.Then([&](QDialog& dialog) {
    dialog.setModal(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    QTest::qWait(20);
  });
  ASSERT_TRUE(main->RouteCommand(kCommandSegmentProperties));
  EXPECT_FALSE(animation->IsTimerRunning());
  EXPECT_EQ(animation->GetStartButton(CAnimationRollup::kRotation)->text(), "Start");
  EXPECT_EQ(animation->GetStartButton(CAnimationRollup::kCycling)->text(), "Start");
}

// With the wedges cycling at the fast end (a step every second tick), a
// Trend typed into the side bar stays in its box and applies a second
// after the typing, as without the animation, while the side bar's wedge
// list goes on following the wedge shown. Each cycle step once reloaded
// the boxes: the model's trend came back and the pending apply was stopped.
TEST_F(RollupFrame, ATrendTypedWhileTheWedgesCycleAppliesAfterItsPause) {
  ASSERT_TRUE(main->RouteCommand(kIdAnimation));
  auto* animation = dynamic_cast<CAnimationRollup*>(main->GetRollup(CMainFrame::kAnimationRollup));
  ASSERT_NE(animation, nullptr);
  animation->GetTrackbar(CAnimationRollup::kCycling)->setValue(200);
  QTest::mouseClick(animation->GetStartButton(CAnimationRollup::kCycling), Qt::LeftButton);
  ASSERT_TRUE(animation->IsTimerRunning());

  CDockForm* form = main->GetDockForm();
  QLineEdit* trend = form->GetInputEdit(CDockForm::kTrend);
  auto* wedge_list = qobject_cast<QComboBox*>(form->GetControl(CDockForm::kWedgeVisibilityList));
  ASSERT_NE(wedge_list, nullptr);
  const double opened_trend = document->GetTunnelTrend();
  ASSERT_NE(opened_trend, 77.0);
  ASSERT_TRUE(MakeActive(*main));
  QTest::mouseClick(trend, Qt::LeftButton, {}, trend->rect().center());
  ASSERT_TRUE(trend->hasFocus());
  QTest::keyClick(trend, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(trend, "77");
  QElapsedTimer since_typing;
  since_typing.start();
  ASSERT_TRUE(form->GetApplyTimer().isActive());

  std::set<int> shown;
  bool list_followed = true;
  while (document->GetTunnelTrend() != 77.0 && since_typing.elapsed() < 5000) {
    QTest::qWait(10);
    if (document->GetTunnelTrend() == 77.0) break;
    const int selection = document->GetWedges()->GetWedgeSelection();
    shown.insert(selection);
    list_followed = list_followed && wedge_list->currentData().toInt() == selection;
    ASSERT_EQ(trend->text(), "77") << "after " << since_typing.elapsed() << " ms";
    ASSERT_TRUE(form->GetApplyTimer().isActive()) << "after " << since_typing.elapsed() << " ms";
  }
  EXPECT_EQ(document->GetTunnelTrend(), 77.0);
  EXPECT_GE(since_typing.elapsed(), 900) << "the apply waits for the typing pause";
  // A step every second tick makes many in the pause on an idle machine; on
  // a loaded one each redraw can take a good part of it, and one step is
  // what the test needs: the boxes kept the typing across a cycle step.
  EXPECT_GE(shown.size(), 2u) << "the wedges cycled meanwhile";
  EXPECT_TRUE(list_followed) << "the side bar's wedge list shows the wedge shown";
  EXPECT_EQ(trend->text(), "77");
}

// "Set Segment Properties" is offered in the "Default" popup with the
// developer menu and starts picking segments (chosen again: stops); the
// dialog then sets the selected segments' opacity, and after "Invisible"
// and Cancel they stay invisible, no longer selected.
TEST_F(RollupFrame, SegmentCommandsPickAndSetTheSegmentsOpacity) {
  bool offered = false;
  for (const CMenuTable::Item& item : registry.Menus().Items(PanePopup("Default")))
    offered = offered || item.command_id == kCommandSetSegmentProperties;
  EXPECT_TRUE(offered);
  CAppRegistry plain;
  RegisterView3D(plain);
  RegisterRollupCommands(plain, false);
  for (const CMenuTable::Item& item : plain.Menus().Items(PanePopup("Default")))
    EXPECT_NE(item.command_id, kCommandSetSegmentProperties) << "not without the developer menu";

  ASSERT_TRUE(main->RouteCommand(kCommandSetSegmentProperties));
  EXPECT_EQ(document->GetEditMode(), kMode3DPickSegments);
  CCmdUi check(kCommandSetSegmentProperties);
  main->GetRouter().UpdateCommandUi(check);
  EXPECT_TRUE(check.IsChecked());
  ASSERT_TRUE(main->RouteCommand(kCommandSetSegmentProperties));
  EXPECT_EQ(document->GetEditMode(), 0);

  CEnt_Wedges& wedges = *document->GetWedges();
  EXPECT_FALSE(IsEnabled(kCommandSegmentProperties)) << "nothing selected";
  wedges.SelectAllSegments(true);
  EXPECT_TRUE(IsEnabled(kCommandSegmentProperties));
  CScriptedModalRunner runner;
  CScopedDialogEnvironment scripted(nullptr, runner.AsRunner());
  runner.Then([](QDialog& dialog) {
    auto& segments = dynamic_cast<CSegmentPropertiesDialog&>(dialog);
    EXPECT_EQ(segments.GetAlphaBlendEdit()->text().toInt(), CWedgeFaceBase::kDefaultOpacity);
    QTest::mouseClick(segments.GetInvisibleButton(), Qt::LeftButton);
    QTest::mouseClick(segments.GetCancelButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(main->RouteCommand(kCommandSegmentProperties));
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_FALSE(wedges.HasSelectedSegments());
  wedges.SelectAllSegments(true);
  bool several = false;
  EXPECT_EQ(wedges.GetSelectedSegmentValue(several), 0);
  EXPECT_TRUE(several);
}

}  // namespace
