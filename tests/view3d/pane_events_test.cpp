#include "tests/view3d/shown_layout.h"

#include "document/scene/wedges_entity.h"
#include "widgets/cmd_ui.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

using PaneEvents = ShownLayoutTest;

// Qt's own events reach the interaction: a left drag of 30 pixels to the
// right in the shown perspective pane turns it 10 degrees about y and draws
// the pane anew (its picture changes); a wheel notch zooms in by 0.02, two
// half notches of a touchpad do the same, and the middle-button double click
// puts moved wedges back.
TEST_F(PaneEvents, MouseAndWheelEventsTurnZoomAndResetThePerspectivePane)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    COpenGLView& pane = *layout.GetPane(0, 1);
    CCamera3D& camera = pane.GetRenderer().GetCamera();
    ASSERT_TRUE(camera.IsPerspective());
    const QImage before = pane.grabFramebuffer();
    const std::array<double, 3> angles = camera.GetViewAngles();

    const QPoint start(5, 5);
    QTest::mousePress(&pane, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 5), pane.mapToGlobal(QPointF(35, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pane, &move);
    QTest::mouseRelease(&pane, Qt::LeftButton, Qt::NoModifier, QPoint(35, 5));
    EXPECT_NEAR(camera.GetViewAngles()[1] - angles[1], 10.0, 1e-12);
    EXPECT_EQ(camera.GetViewAngles()[0], angles[0]);
    const QImage turned = pane.grabFramebuffer();
    Keep(turned, "perspective_turned_10_degrees");
    EXPECT_NE(turned, before);

    const double zoom = camera.GetZoom();
    const auto wheel = [&pane](int delta) {
        const QPointF at(100, 100);
        QWheelEvent event(at, pane.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&pane, &event);
    };
    wheel(120);
    EXPECT_NEAR(camera.GetZoom(), zoom - 0.02, 1e-12);
    wheel(60);
    EXPECT_NEAR(camera.GetZoom(), zoom - 0.02, 1e-12);
    wheel(60);
    EXPECT_NEAR(camera.GetZoom(), zoom - 0.04, 1e-12);

    CEnt_Wedges& wedges = *document->GetWedges();
    wedges.SetWedgeMovement(1.5, kSelectAllWedges);
    QTest::mouseDClick(&pane, Qt::MiddleButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(wedges.GetWedgeMovement(kSelectAllWedges), 0.0);
}

// Reset Rotation is a command of the perspective pane only; run there, its
// timer brings the pane back to the default angles.
TEST_F(PaneEvents, ResetRotationCommandAnimatesBackToTheDefaultAngles)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    COpenGLView& perspective = *layout.GetPane(0, 1);
    COpenGLView& top = *layout.GetPane(0, 0);
    CCmdUi on_top(kCommandResetRotation);
    ASSERT_TRUE(top.OnUpdateCommand(on_top));
    EXPECT_FALSE(on_top.IsEnabled());
    CCmdUi on_perspective(kCommandResetRotation);
    ASSERT_TRUE(perspective.OnUpdateCommand(on_perspective));
    EXPECT_TRUE(on_perspective.IsEnabled());

    CCamera3D& camera = perspective.GetRenderer().GetCamera();
    camera.SetViewAngles({-300.0, 0.0, 0.0});
    ASSERT_TRUE(perspective.OnCommand(kCommandResetRotation));
    EXPECT_TRUE(perspective.GetInteraction().GetRotationAnimation().IsRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !perspective.GetInteraction().GetRotationAnimation().IsRunning(); }));
    EXPECT_DOUBLE_EQ(camera.GetViewAngles()[0], -340.0);
    EXPECT_DOUBLE_EQ(camera.GetViewAngles()[1], 20.0);
}

}  // namespace
